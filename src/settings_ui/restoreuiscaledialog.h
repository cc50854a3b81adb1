#ifndef RESTOREUISCALEDIALOG_H
#define RESTOREUISCALEDIALOG_H

#include "widgets/base/customwidget.h"

#include <QTimer>

class CustomProgressBar;
class QLabel;

// Asks the teacher to keep a new interface scale and goes back to the previous one by itself
// after 15 seconds without an answer, so that a scale that makes the program unusable undoes
// itself. The new scale reaches the settings file only when it is accepted.
class RestoreUiScaleDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit RestoreUiScaleDialog(QWidget *parent = nullptr);
    ~RestoreUiScaleDialog() override;

signals:
    void changesAccepted();
    void changesRejected();

public slots:
    void showDialog(double previousScale, double currentScale);

private slots:
    void onVisibleChanged(bool visible);
    void onTimeOut();
    void applyChanged();
    void rejectChanges();

private:
    void buildForm();
    void retranslate();
    void scaleTo(double scale);
    // Sets the texts and buttons to the scale and answers the size they then need.
    QSize sizeAt(double scale);

    QTimer countdownTimer;
    double currentScale = 1.0;
    double previousScale = 1.0;

    QLabel *labelQuestion = nullptr;
    QLabel *label1 = nullptr;
    QLabel *labelTimeLeft = nullptr;
    QLabel *label2 = nullptr;
    CustomProgressBar *progressBar = nullptr;
    CustomWidget *buttonAccept = nullptr;
    CustomWidget *buttonCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;
};

#endif // RESTOREUISCALEDIALOG_H
