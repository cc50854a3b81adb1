/*
 * Shows a question with a count-down and either saves the new interface scale or puts the previous
 * one back. showDialog() receives both scales, fits and centres the window and resets the
 * count-down; from then on the timer drives onTimeOut() once a second. The accept button leads to
 * applyChanged(), while the cancel button and the end of the count-down both lead to
 * rejectChanges(). The two scales must be stored before either answer can arrive, since rejecting
 * works from them.
 */
#include "restoreuiscaledialog.h"

#include "core/settings.h"
#include "widgets/base/windowplacement.h"
#include "widgets/controls/customprogressbar.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

namespace {
constexpr int kCountdownSeconds = 15;
constexpr int kTickMs = 1000;
constexpr int kDesignWidth = 380;
constexpr int kScaledHeight = 260;
constexpr int kButtonSize = 50;
constexpr int kProgressHeight = 22;
constexpr int kQuestionPixels = 26;
constexpr int kCountdownPixels = 16;
const QColor kBackground(254, 254, 254);
const QColor kBorder(66, 71, 82);
constexpr int kBorderWidth = 2;
const QString kFontFamily = QStringLiteral("Source Sans Pro");

// The spaces set the number apart from the labels on both sides, because the row itself has no
// horizontal spacing.
QString secondsText(int seconds)
{
    return QStringLiteral(" %1 ").arg(seconds);
}
} // namespace

RestoreUiScaleDialog::RestoreUiScaleDialog(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("RestoreUiScaleDialog"));
    // The form comes first: retranslate() and the icon calls below use the labels and buttons it
    // creates.
    buildForm();
    retranslate();
    hide();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    countdownTimer.setInterval(kTickMs);
    setBackgroundColor(kBackground);
    setBorder(true, kBorder, kBorderWidth);
    buttonAccept->setIconPath(QStringLiteral(":/icons/icons/Settings/Accept.png"),
                              QStringLiteral(":/icons/icons/Settings/AcceptActive.png"));
    buttonCancel->setIconPath(QStringLiteral(":/icons/icons/Settings/Remove.png"),
                              QStringLiteral(":/icons/icons/Settings/RemoveActive.png"));

    // Ties the timer to the dialog's visibility, so that a hidden dialog does not go on counting
    // and reject a scale that was already accepted.
    connect(this, &CustomWidget::visibleChanged, this, &RestoreUiScaleDialog::onVisibleChanged);
    connect(&countdownTimer, &QTimer::timeout, this, &RestoreUiScaleDialog::onTimeOut);
    connect(buttonAccept, &CustomWidget::clicked, this, &RestoreUiScaleDialog::applyChanged);
    connect(buttonCancel, &CustomWidget::clicked, this, &RestoreUiScaleDialog::rejectChanges);
}

RestoreUiScaleDialog::~RestoreUiScaleDialog() = default;

void RestoreUiScaleDialog::buildForm()
{
    resize(kDesignWidth, 200);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);

    labelQuestion = new QLabel(this);
    labelQuestion->setObjectName(QStringLiteral("labelQuestion"));
    QFont questionFont(kFontFamily);
    questionFont.setPointSize(15);
    labelQuestion->setFont(questionFont);
    labelQuestion->setAlignment(Qt::AlignCenter);
    labelQuestion->setWordWrap(true);
    grid->addWidget(labelQuestion, 1, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *countdown = new QGridLayout(frame);
    countdown->setObjectName(QStringLiteral("gridLayout_2"));
    countdown->setHorizontalSpacing(0);
    countdown->setVerticalSpacing(5);
    countdown->setContentsMargins(0, 0, 0, 0);
    countdown->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding), 0, 0);
    label1 = new QLabel(frame);
    label1->setObjectName(QStringLiteral("label1"));
    label1->setAlignment(Qt::AlignCenter);
    countdown->addWidget(label1, 0, 1);
    labelTimeLeft = new QLabel(secondsText(kCountdownSeconds), frame);
    labelTimeLeft->setObjectName(QStringLiteral("labelTimeLeft"));
    countdown->addWidget(labelTimeLeft, 0, 2);
    label2 = new QLabel(frame);
    label2->setObjectName(QStringLiteral("label2"));
    countdown->addWidget(label2, 0, 3);
    countdown->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding), 0, 4);
    progressBar = new CustomProgressBar(frame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMinimumHeight(kProgressHeight);
    // The bar holds the state of the count-down: its value is the number of seconds left, which
    // onTimeOut() reads back and lowers.
    progressBar->setMaximum(kCountdownSeconds);
    progressBar->setValue(kCountdownSeconds);
    progressBar->setTextVisible(false);
    countdown->addWidget(progressBar, 1, 0, 1, 5);
    grid->addWidget(frame, 3, 0);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    auto *row = new QHBoxLayout(buttons);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    buttonAccept = new CustomWidget(buttons);
    buttonAccept->setObjectName(QStringLiteral("buttonAccept"));
    buttonCancel = new CustomWidget(buttons);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    for (CustomWidget *button : {buttonAccept, buttonCancel}) {
        button->setFixedSize(kButtonSize, kButtonSize);
        row->addWidget(button);
    }
    grid->addWidget(buttons, 4, 0, Qt::AlignHCenter);
}

void RestoreUiScaleDialog::retranslate()
{
    setWindowTitle(tr("Form"));
    labelQuestion->setText(
            tr("The UI scale has been changed.\nDo you want to accept the changes?"));
    label1->setText(tr("The previous settings will be restored in"));
    label2->setText(tr("sec"));
}

void RestoreUiScaleDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The translated texts may need more or less room, so the window is measured again after
        // they are set, at the scale it was last shown for.
        scaleTo(currentScale);
    }
}

void RestoreUiScaleDialog::scaleTo(double scale)
{
    // The question stands where the board is free; a scale whose texts would not fit there
    // shows them smaller, so that they are whole and both buttons can be reached.
    const WindowPlacement *placement = WindowPlacement::instance();
    const QRect room = placement ? placement->freeArea()
                                 : Settings::instance()->currentScreenAvailableGeometry();
    // Starts at the wanted scale and goes down by a tenth each time, for instance 2.0, 1.8, 1.62,
    // until the size fits. sizeAt() also changes the fonts and buttons, so its last call must be
    // the one whose size is applied.
    double shown = scale;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const QSize size = sizeAt(shown);
        // With an empty area there is nothing to compare with, and the first size is taken.
        if (room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height())) {
            resize(size);
            return;
        }
        shown *= 0.9;
    }
    // After twelve sizes that did not fit, the scale is down to about 0.28 of the wanted one and
    // is used without another comparison.
    resize(sizeAt(shown));
}

QSize RestoreUiScaleDialog::sizeAt(double scale)
{
    // Everything here is set from the design constants and not from the present sizes, so
    // scaleTo() can call this again and again without the factors adding up.
    progressBar->setFixedHeight(int(kProgressHeight * scale));
    buttonAccept->setFixedSize(int(kButtonSize * scale), int(kButtonSize * scale));
    buttonCancel->setFixedSize(int(kButtonSize * scale), int(kButtonSize * scale));
    QFont question = labelQuestion->font();
    // QFont accepts only pixel sizes above zero, and int() can cut a small product down to 0.
    question.setPixelSize(qMax(1, int(kQuestionPixels * scale)));
    labelQuestion->setFont(question);
    for (QLabel *label : {label1, labelTimeLeft, label2}) {
        QFont font = label->font();
        font.setPixelSize(qMax(1, int(kCountdownPixels * scale)));
        label->setFont(font);
    }
    // The design size is a least size: a small scale or a long language needs more room than
    // it gives, and the question and the count-down show whole.
    layout()->invalidate();
    // The layout is worked out at once, because the sizes measured below must already belong to
    // the new fonts and button sizes.
    layout()->activate();
    const int width = qMax(int(kDesignWidth * scale), layout()->totalMinimumSize().width());
    // The question wraps, so its height depends on the width and has to be asked for the width
    // just chosen. At scale 0.5 the result is at least 190 by 130.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    return QSize(width, qMax(int(kScaledHeight * scale), needed));
}

void RestoreUiScaleDialog::showDialog(double previousScale, double currentScale)
{
    // Sized before it is moved, since the centring below uses width() and height().
    scaleTo(currentScale);
    // In the middle of the screen, where the teacher looks after pressing OK.
    const QRect area = Settings::instance()->currentScreenAvailableGeometry();
    // In an area 1920 wide that starts at 0, a dialog 380 wide gets its left edge at 770.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    // The parameters hide the members of the same names, so the members are reached through this.
    this->previousScale = previousScale;
    this->currentScale = currentScale;
    progressBar->setValue(kCountdownSeconds);
    labelTimeLeft->setText(secondsText(kCountdownSeconds));
    // A second change while the count-down runs starts it again from the top.
    countdownTimer.stop();
    showWidget(false, true);
    // Over the board beside the bar, in front of the settings window that asked, also when
    // it shows again while the count-down runs.
    WindowPlacement::place(this, true);
    raise();
    // Becoming visible starts the timer through onVisibleChanged(). A dialog that was already
    // visible may see no such change, and its timer was stopped above, so it is started here.
    if (isVisible() && !countdownTimer.isActive())
        countdownTimer.start();
}

void RestoreUiScaleDialog::onVisibleChanged(bool visible)
{
    if (visible)
        countdownTimer.start();
    else
        countdownTimer.stop();
}

void RestoreUiScaleDialog::onTimeOut()
{
    // The first tick comes a full second after the start and shows 14; the fifteenth reaches 0 and
    // rejects the change.
    const int left = progressBar->value() - 1;
    progressBar->setValue(left);
    labelTimeLeft->setText(secondsText(left));
    if (left <= 0) {
        countdownTimer.stop();
        rejectChanges();
    }
}

// Leaves uiScale as it is: the new value is already in use while the question is shown, and only
// rejectChanges() sets it back.
void RestoreUiScaleDialog::applyChanged()
{
    Settings *settings = Settings::instance();
    // Only now does the new scale reach the file.
    settings->confirmedUiScale = 0.0;
    settings->saveSettings();
    emit changesAccepted();
    hideWidget();
}

void RestoreUiScaleDialog::rejectChanges()
{
    Settings *settings = Settings::instance();
    settings->uiScale = previousScale;
    // The factor leads from the scale now shown to the previous one: back from 1.25 to 1.0 it is
    // 0.8. It and uiScale must both be set before scaleUpdateRequest() goes out, because the slots
    // connected to it read them; currentScale must not be zero.
    settings->scaleChangeFactor = previousScale / currentScale;
    // The file still holds the previous scale; nothing to write.
    settings->confirmedUiScale = 0.0;
    emit settings->scaleUpdateRequest();
    emit changesRejected();
    hideWidget();
}

#include "moc_restoreuiscaledialog.cpp"
