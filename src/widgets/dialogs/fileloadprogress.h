#ifndef FILELOADPROGRESS_H
#define FILELOADPROGRESS_H

#include "widgets/base/customwidget.h"

#include <QPointer>

class QLabel;

// The small dark "please wait" box shown while a document loads, naming the file.
class FileLoadProgress : public CustomWidget
{
    Q_OBJECT
public:
    explicit FileLoadProgress(QWidget *parent = nullptr);

    // Shows the box with the path; an empty path leaves only the waiting line.
    void showProgress(const QString &path);
    // How many pages of the document are read; shown from the first call on.
    void setPageProgress(int pagesRead, int pageCount);
    // The waiting line, for work other than a load (a save), and the line below the file
    // that tells how far it is.
    void setDescription(const QString &text);
    void setDetail(const QString &text);

    QString pageProgress() const;

    QString description() const;
    QString filePath() const;
    bool isFilePathShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_description = nullptr;
    QLabel *m_pathDescription = nullptr;
    QLabel *m_path = nullptr;
    QLabel *m_pages = nullptr;
    // The modal question (a lesson's password) the box stepped aside for, to come back after.
    QPointer<QWidget> m_question;
    bool m_steppingAside = false;
};

#endif // FILELOADPROGRESS_H
