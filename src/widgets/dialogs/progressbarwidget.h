#ifndef PROGRESSBARWIDGET_H
#define PROGRESSBARWIDGET_H

#include "widgets/base/customwidget.h"

class CustomDialogHeader;
class CustomProgressBar;
class QCloseEvent;
class QLabel;
class QPushButton;

// A window that follows a long task (a download) with a bar, a status line and Cancel and
// OK buttons; every way of closing it reports exactly one of cancelled or confirmed.
class ProgressBarWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit ProgressBarWidget(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setCancelVisible(bool visible);
    bool isCancelVisible() const { return cancelVisible; }
    // With this on, reaching 100 % hides Cancel and shows OK.
    void setShowOkWhenDone(bool show);
    bool isShowOkWhenDone() const { return showOkWhenDone; }
    void setModal(bool modal);
    QString status() const;
    int progressValue() const;

public slots:
    void setProgressValue(int ratio);
    // done of total in 64 bits; a total of 0 or less shows 0 %.
    void setProgress(qlonglong done, qlonglong total);
    void setStatus(const QString &status);

signals:
    void cancelled();
    void confirmed();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_buttonCancel_clicked();
    void on_buttonOK_clicked();
    void requestClose();
    void updateScale();

private:
    CustomDialogHeader *m_header = nullptr;
    CustomProgressBar *m_progressBar = nullptr;
    QPushButton *m_buttonCancel = nullptr;
    QPushButton *m_buttonOK = nullptr;
    QLabel *m_status = nullptr;
    bool cancelVisible = true;
    bool showOkWhenDone = false;
};

#endif // PROGRESSBARWIDGET_H
