/*
 * Shows the speech-to-text window, in which the user picks a microphone, starts and stops
 * recording and sees the level and the recogniser's state. The constructor builds the form with
 * its controls off, and a timer later calls initAudioInput(), which makes the STTAudioInput and
 * turns the controls on if it is ready. The two checkable buttons start an automatic or a manual
 * capture, and while one runs the other is disabled. Levels, states and texts come back as signals
 * of the audio input, and recognised text leaves the window through textRecognized().
 */
#include "sttwidget.h"

#include "sttaudioinput.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customprogressbar.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>

namespace {
constexpr int kWindowWidth = 343;
constexpr int kWindowHeight = 182;
constexpr int kHeaderHeight = 45;
constexpr int kComboHeight = 28;
constexpr int kProgressHeight = 13;
constexpr int kManualButtonWidth = 80;
constexpr int kManualButtonHeight = 30;
constexpr int kAutoButtonSize = 50;
constexpr int kStatusIconSize = 28;
constexpr int kEngineStartDelayMs = 250;
constexpr int kStatusFontPointSize = 11;

// Pictures of the program's icon set that stand for the window's controls and states.
const QString kRefreshIcon = QStringLiteral(":/icons/icons/modernMenu/Reset.png");
const QString kMicrophoneIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/TextTools/STT.png");
const QString kStartIcon = QStringLiteral(":/icons/icons/PageReplay/Start.png");
const QString kStopIcon = QStringLiteral(":/icons/icons/PageReplay/Stop.png");
const QString kTalkIcon = QStringLiteral(":/icons/icons/classicMenu/Text/stt.png");
const QString kInitialisingIcon = QStringLiteral(":/notifyIcons/icons/notification/info.png");
const QString kReadyIcon = QStringLiteral(":/icons/icons/Settings/Success.png");
const QString kWorkingIcon = QStringLiteral(":/icons/icons/Settings/UpdateIcon.png");
const QString kErrorIcon = QStringLiteral(":/icons/icons/Settings/Failed.png");

// The stops at 0.4999 and 0.5 lie so close together that the two shades meet in a sharp edge in
// the middle instead of blending.
const QString kLevelStyle
        = QStringLiteral("QProgressBar::chunk {\n"
                         "background: QLinearGradient( x1: 0, y1: 0, x2: 1, y2: 0,\n"
                         "stop: 0 #8d7,\n"
                         "stop: 0.4999 #6a4,\n"
                         "stop: 0.5 #5a4,\n"
                         "stop: 1 #382 );\n"
                         "border: 1px solid black;\n"
                         "}");
} // namespace

// The form has to exist before initUi() styles it and before its buttons are connected.
// m_audioInput is not made here, so slots that can run before the timer fires check it for null.
STTWidget::STTWidget(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    initUi();
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &STTWidget::closeSTTWidget);
    connect(m_buttonUpdateDevices, &CustomWidget::clicked, this, &STTWidget::updateAudioDevices);
    connect(m_buttonAuto, &CustomWidget::clicked, this, &STTWidget::toggleAutoDetect);
    connect(m_buttonManual, &CustomWidget::clicked, this, &STTWidget::toggleManualDetect);
    // Loading the speech model takes a moment; the window shows first.
    QTimer::singleShot(kEngineStartDelayMs, this, &STTWidget::initAudioInput);
}

// Creates the widgets and layouts without pictures or colours, which initUi() adds. Each widget
// gets a parent that deletes it, so nothing here needs to be freed by hand.
void STTWidget::buildForm()
{
    setObjectName(QStringLiteral("STTWidget"));
    setWindowTitle(tr("Form"));
    resize(kWindowWidth, kWindowHeight);

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kHeaderHeight);
    // The header and the body each span both columns of the outer grid.
    gridLayout->addWidget(m_header, 0, 0, 1, 2);

    m_body = new CustomWidget(this);
    m_body->setObjectName(QStringLiteral("bgWidget"));
    gridLayout->addWidget(m_body, 1, 0, 1, 2);
    auto *bodyLayout = new QGridLayout(m_body);
    bodyLayout->setObjectName(QStringLiteral("gridLayout_2"));

    m_comboDevices = new CustomComboBox(m_body);
    m_comboDevices->setObjectName(QStringLiteral("comboDevices"));
    m_comboDevices->setFixedHeight(kComboHeight);
    bodyLayout->addWidget(m_comboDevices, 0, 0);

    m_buttonUpdateDevices = new CustomWidget(m_body);
    m_buttonUpdateDevices->setObjectName(QStringLiteral("buttonUpdateDevices"));
    m_buttonUpdateDevices->setMinMaxDimensions(36, kComboHeight);
    bodyLayout->addWidget(m_buttonUpdateDevices, 0, 1);

    m_progressWidget = new CustomWidget(m_body);
    m_progressWidget->setObjectName(QStringLiteral("progressWidget"));
    bodyLayout->addWidget(m_progressWidget, 1, 0);
    auto *levelLayout = new QHBoxLayout(m_progressWidget);
    levelLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    levelLayout->setSpacing(4);
    levelLayout->setContentsMargins(2, 0, 0, 0);
    m_micro = new CustomWidget(m_progressWidget);
    m_micro->setObjectName(QStringLiteral("wMicro"));
    m_micro->setMinMaxDimensions(15, 25);
    levelLayout->addWidget(m_micro);
    m_progressBar = new CustomProgressBar(m_progressWidget);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedHeight(kProgressHeight);
    // The range matches a level given in percent; audioValueChanged() passes its value on
    // unscaled.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    levelLayout->addWidget(m_progressBar);

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    // The buttons go into row 3 across both columns; row 2 holds nothing and takes no height.
    bodyLayout->addLayout(buttons, 3, 0, 1, 2);
    m_buttonManual = new CustomWidget(m_body);
    m_buttonManual->setObjectName(QStringLiteral("buttonManual"));
    m_buttonManual->setMinMaxDimensions(kManualButtonWidth, kManualButtonHeight);
    buttons->addWidget(m_buttonManual);
    m_buttonAuto = new CustomWidget(m_body);
    m_buttonAuto->setObjectName(QStringLiteral("buttonAuto"));
    m_buttonAuto->setMinMaxDimensions(kAutoButtonSize, kAutoButtonSize);
    buttons->addWidget(m_buttonAuto);
    // The expanding spacer takes the free width and so pushes the status text and its icon to the
    // right edge.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_labelSttStatus = new QLabel(m_body);
    m_labelSttStatus->setObjectName(QStringLiteral("labelSttStatus"));
    m_labelSttStatus->setFont(QFont(QStringLiteral("Source Sans Pro"), kStatusFontPointSize));
    m_labelSttStatus->setAlignment(Qt::AlignCenter);
    buttons->addWidget(m_labelSttStatus);
    auto *statusHolder = new QWidget(m_body);
    statusHolder->setObjectName(QStringLiteral("widget"));
    // With the Maximum policy the holder does not grow beyond its size hint, so the spacer gets
    // the spare room.
    statusHolder->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *statusLayout = new QGridLayout(statusHolder);
    statusLayout->setObjectName(QStringLiteral("gridLayout_3"));
    statusLayout->setSpacing(0);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    m_iconSttStatus = new CustomWidget(statusHolder);
    m_iconSttStatus->setObjectName(QStringLiteral("iconSttStatus"));
    m_iconSttStatus->setMinMaxDimensions(kStatusIconSize, kStatusIconSize);
    statusLayout->addWidget(m_iconSttStatus, 0, 1);
    buttons->addWidget(statusHolder);
}

void STTWidget::initUi()
{
    setFocusPolicy(Qt::NoFocus);
    setBackgroundColor(QColor(236, 240, 241));
    setMovable(true, true, true);
    m_header->setTitle(tr("Speech To Text"));
    m_header->setMoveRequestMode(true, this);

    m_buttonUpdateDevices->setIconPath(kRefreshIcon);
    m_buttonUpdateDevices->setBackgroundColor(QColor(255, 255, 255, 5));
    m_progressWidget->setBackgroundColor(QColor(230, 230, 230));
    m_micro->setIconPath(kMicrophoneIcon, QString(), Qt::KeepAspectRatio);
    m_progressBar->setProgressStyle(CustomProgressBar::BlockStyle);

    m_buttonAuto->setCheckable(true);
    m_buttonAuto->setIconPath(kTalkIcon, kTalkIcon, Qt::KeepAspectRatio);
    m_buttonAuto->setBackgroundColorChecked(QColor(141, 221, 119));
    m_buttonManual->setCheckable(true);
    // The two pictures stand for the unchecked and the checked state, in step with the text that
    // toggleManualDetect() sets.
    m_buttonManual->setIconPath(kStartIcon, kStopIcon, Qt::KeepAspectRatio);
    m_buttonManual->setText(tr("Start"));
    m_buttonManual->setTextColor(QColor(254, 254, 254));
    // The text height follows the button: 30 * 0.6 gives 18 pixels.
    m_buttonManual->setTextPixelSize(int(kManualButtonHeight * 0.6));

    showState(tr("Initializing"), kInitialisingIcon);
    // A click before the audio input exists could not start anything, so the controls wait for
    // initAudioInput().
    m_buttonAuto->setEnabled(false);
    m_buttonManual->setEnabled(false);
    m_buttonUpdateDevices->setEnabled(false);
}

void STTWidget::showState(const QString &text, const QString &icon)
{
    m_labelSttStatus->setText(text);
    m_iconSttStatus->setIconPath(icon, QString(), Qt::KeepAspectRatio);
}

// Runs once, from the timer. The constructor of STTAudioInput loads the speech model on this
// thread, so the window does not respond until it returns.
void STTWidget::initAudioInput()
{
    if (m_audioInput)
        return;
    m_audioInput = new STTAudioInput(this);
    // Fills the device list even when the engine turns out not to be ready.
    updateAudioDevices();
    connect(m_audioInput, &STTAudioInput::textFound, this, &STTWidget::textFound);
    connect(m_audioInput, &STTAudioInput::sttStatusChanged, this, &STTWidget::sttStatusChanged);
    connect(m_audioInput, &STTAudioInput::audioValueChanged, this, &STTWidget::audioValueChanged);

    if (m_audioInput->isReady()) {
        showState(tr("Ready"), kReadyIcon);
        m_buttonAuto->setEnabled(true);
        m_buttonManual->setEnabled(true);
        m_buttonUpdateDevices->setEnabled(true);
        // Has the last word on the buttons and the state: without a microphone it turns the two
        // start buttons off again and replaces "Ready" with "No microphone found". The refresh
        // button stays on, so that a microphone plugged in later can be found.
        updateAudioDevices();
    } else {
        showState(tr("STT Error"), kErrorIcon);
        // The label has room for a short text only; the full reason is in its tool tip.
        m_labelSttStatus->setToolTip(m_audioInput->errorString());
        m_buttonAuto->setEnabled(false);
        m_buttonManual->setEnabled(false);
    }
}

// Reads the devices afresh and passes the combo box's current entry to the audio input. The start
// buttons need both a device and a ready engine: two microphones with a failed engine still leave
// them off.
void STTWidget::updateAudioDevices()
{
    if (!m_audioInput)
        return;
    m_comboDevices->clear();
    m_comboDevices->addItems(STTAudioInput::deviceNames());
    m_audioInput->selectDevice(m_comboDevices->currentText());
    const bool hasDevice = m_comboDevices->count() > 0;
    // A window without the engine keeps its start buttons off for good.
    const bool canStart = hasDevice && m_audioInput->isReady();
    m_buttonAuto->setEnabled(canStart);
    m_buttonManual->setEnabled(canStart);
    // Leaves the "STT Error" state and its icon in place, which a found microphone would otherwise
    // cover with "Ready".
    if (!m_audioInput->isReady())
        return;
    if (hasDevice)
        showState(tr("Ready"), kReadyIcon);
    else
        showState(tr("No microphone found"), kErrorIcon);
}

// Acts on the state the button already has: checked means start, unchecked means stop.
// closeSTTWidget() relies on this when it unchecks the button and then calls this method.
void STTWidget::toggleAutoDetect()
{
    if (m_buttonAuto->isChecked()) {
        // The device is selected again at each start, so a new choice in the combo box takes
        // effect here and not while a recording runs. If the device has gone since the list was
        // read, selectDevice() fails and nothing is started.
        if (m_audioInput && m_audioInput->selectDevice(m_comboDevices->currentText())
            && m_audioInput->startAutoDetect()) {
            // The other mode and the refresh are locked during the recording, as both would reach
            // for the device in use.
            m_buttonManual->setEnabled(false);
            m_buttonUpdateDevices->setEnabled(false);
        } else {
            // A failed start puts the button back, so that it does not show a recording that is
            // not there.
            m_buttonAuto->setChecked(false);
            m_progressBar->setValue(0);
        }
        return;
    }
    m_buttonManual->setEnabled(true);
    m_buttonUpdateDevices->setEnabled(true);
    if (m_audioInput)
        m_audioInput->stop();
    // No more levels arrive after the stop, so the bar would keep showing the last one.
    m_progressBar->setValue(0);
}

// The counterpart of toggleAutoDetect(), with the same rules for starting, failing and stopping,
// plus a button text to keep up to date.
void STTWidget::toggleManualDetect()
{
    if (m_buttonManual->isChecked()) {
        if (m_audioInput && m_audioInput->selectDevice(m_comboDevices->currentText())
            && m_audioInput->startManualDetect()) {
            m_buttonAuto->setEnabled(false);
            m_buttonUpdateDevices->setEnabled(false);
        } else {
            m_buttonManual->setChecked(false);
            m_progressBar->setValue(0);
        }
    } else {
        m_buttonAuto->setEnabled(true);
        m_buttonUpdateDevices->setEnabled(true);
        if (m_audioInput)
            m_audioInput->stop();
        m_progressBar->setValue(0);
    }
    // Set after both branches from the final state: a start that failed has unchecked the button,
    // so it reads "Start" again.
    m_buttonManual->setText(m_buttonManual->isChecked() ? tr("Stop") : tr("Start"));
}

// Ends a running recording the way a click would. The button must be unchecked before the toggle
// method is called, since that method would start a new capture for a checked one.
void STTWidget::closeSTTWidget()
{
    if (m_buttonAuto->isChecked()) {
        m_buttonAuto->setChecked(false);
        toggleAutoDetect();
    }
    if (m_buttonManual->isChecked()) {
        m_buttonManual->setChecked(false);
        m_buttonManual->setText(tr("Start"));
        toggleManualDetect();
    }
    hideWidget();
}

// Follows the recogniser's thread, not the recording: "Working" appears when blocks are being
// decoded and "Ready" when the queue is empty, even if the microphone is still on.
void STTWidget::sttStatusChanged(bool working)
{
    if (working)
        showState(tr("Working"), kWorkingIcon);
    else
        showState(tr("Ready"), kReadyIcon);
}

void STTWidget::audioValueChanged(int value)
{
    m_progressBar->setValue(value);
    m_progressBar->setStyleSheet(kLevelStyle);
    // Draws the new level at once instead of waiting for the event loop to do it.
    m_progressBar->repaint();
}

// Passes the text on unchanged; the window itself neither shows nor keeps it.
void STTWidget::textFound(QString text)
{
    emit textRecognized(text);
}

#include "moc_sttwidget.cpp"
