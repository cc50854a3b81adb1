#ifndef IMPORTOFFICEWINDOW_H
#define IMPORTOFFICEWINDOW_H

#include "widgets/base/customwidget.h"

#include <QPoint>

#include <memory>

namespace Ui {
class ImportOfficeWindow;
}

// The small window of an office import: while the converters run it shows their status;
// once the page count is known the teacher picks the page range, the resolution and font
// anti-aliasing and starts the rendering. Closing it stops the import and removes its files.
class ImportOfficeWindow : public CustomWidget
{
    Q_OBJECT
public:
    explicit ImportOfficeWindow(QWidget *parent = nullptr);
    ~ImportOfficeWindow() override;

    void isAbleToStartImport(bool able);
    // A progress maximum of 0 shows a busy bar, 1 an idle one.
    void setStatus(int progressMaximum, const QString &text);
    // While the pages render: how many of them are done.
    void setProgress(int pagesDone, int pages);
    // All three -1: the page count is not known yet. The range chosen at first holds no more
    // than a few hundred pages.
    void setPageRange(int start, int end, int total);
    // Free space of the temporary folder's drive, in whole megabytes; a negative value when it
    // cannot be read, which asks nothing.
    void setFreeSpace(qint64 megabytes);
    bool hasEnoughSpace() const;

signals:
    void import(int startPage, int endPage, int dpi, bool useFontAliasing);
    void cleanUp();
    // Texts and questions for the message hub, which lies above this window's library.
    void userMessage(QString text);
    void questionRequested(QString message, QObject *caller, const char *answerSlot);

public slots:
    void importOffice();
    void continueImportOffice(bool result);
    void closeWidget();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fillResolutions();

    std::unique_ptr<Ui::ImportOfficeWindow> ui;
    QPoint m_pressPoint;
    qint64 m_freeSpace = 0;
};

#endif // IMPORTOFFICEWINDOW_H
