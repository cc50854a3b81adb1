#ifndef FILELOADPROGRESS_H
#define FILELOADPROGRESS_H

#include "widgets/base/customwidget.h"

class QLabel;

// The small dark "please wait" box shown while a document loads, naming the file.
class FileLoadProgress : public CustomWidget
{
    Q_OBJECT
public:
    explicit FileLoadProgress(QWidget *parent = nullptr);

    // Shows the box with the path; an empty path leaves only the waiting line.
    void showProgress(const QString &path);

    QString description() const;
    QString filePath() const;
    bool isFilePathShown() const;

private:
    QLabel *m_description = nullptr;
    QLabel *m_pathDescription = nullptr;
    QLabel *m_path = nullptr;
};

#endif // FILELOADPROGRESS_H
