#ifndef STTWIDGET_H
#define STTWIDGET_H

#include "widgets/base/customwidget.h"

class CustomComboBox;
class CustomDialogHeader;
class CustomProgressBar;
class QLabel;
class STTAudioInput;

// The small floating window in which the user picks a microphone and speaks text onto the
// board: automatically, one text per utterance, or manually from Start to Stop. It shows the
// input level and the recogniser's state; each recognised text goes out as textRecognized.
class STTWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit STTWidget(QWidget *parent = nullptr);

    STTAudioInput *audioInput() const { return m_audioInput; }

public slots:
    // Stops any recording (a manual one is still recognised) and hides the window.
    void closeSTTWidget();

signals:
    void textRecognized(QString text);

private slots:
    void updateAudioDevices();
    void sttStatusChanged(bool working);
    void textFound(QString text);
    void toggleAutoDetect();
    void toggleManualDetect();
    void audioValueChanged(int value);
    void initAudioInput();

private:
    void buildForm();
    void initUi();
    void showState(const QString &text, const QString &icon);

    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_body = nullptr;
    CustomComboBox *m_comboDevices = nullptr;
    CustomWidget *m_buttonUpdateDevices = nullptr;
    CustomWidget *m_progressWidget = nullptr;
    CustomWidget *m_micro = nullptr;
    CustomProgressBar *m_progressBar = nullptr;
    CustomWidget *m_buttonManual = nullptr;
    CustomWidget *m_buttonAuto = nullptr;
    QLabel *m_labelSttStatus = nullptr;
    CustomWidget *m_iconSttStatus = nullptr;
    STTAudioInput *m_audioInput = nullptr;
};

#endif // STTWIDGET_H
