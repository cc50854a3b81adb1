/*
 * Shows a time as text and steps it with four buttons that share one slot. Both setTime() and the
 * buttons end in showTime(), which folds the hour into 1 to 12, stores the result and writes the
 * text, so the stored time and the display agree. Only a button press emits timeChanged(), which
 * lets an owner set the time from outside without being called back. The children have no layout;
 * arrange() places them from the widget's size at construction and on each resize.
 */
#include "teachingclockdigital.h"

#include <QResizeEvent>

namespace {
const QString kDisplayPicture = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/TeachingClock/DigitalBg.png");
const QString kUpPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/ToggleUp.png");
const QString kDownPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/ToggleDown.png");
const QString kTimeFormat = QStringLiteral("HH : mm");
constexpr int kBoldWeight = 75;
constexpr int kGap = 5;
constexpr double kButtonWidthRatio = 0.1;
constexpr double kButtonHeightRatio = 0.66;
constexpr double kTextRatio = 0.65;
constexpr int kHourSeconds = 3600;
constexpr int kMinuteSeconds = 60;
} // namespace

TeachingClockDigital::TeachingClockDigital(QWidget *parent)
    : CustomWidget(parent)
{
    m_display = new CustomWidget(this);
    m_display->setObjectName(QStringLiteral("display"));
    m_hourUp = new CustomWidget(this);
    m_hourUp->setObjectName(QStringLiteral("hourUp"));
    m_hourDown = new CustomWidget(this);
    m_hourDown->setObjectName(QStringLiteral("hourDown"));
    m_minuteUp = new CustomWidget(this);
    m_minuteUp->setObjectName(QStringLiteral("minuteUp"));
    m_minuteDown = new CustomWidget(this);
    m_minuteDown->setObjectName(QStringLiteral("minuteDown"));

    for (CustomWidget *button : {m_hourUp, m_minuteUp}) {
        button->setIconPath(kUpPicture);
        connect(button, &CustomWidget::clicked, this, &TeachingClockDigital::onButtonClicked);
    }
    for (CustomWidget *button : {m_hourDown, m_minuteDown}) {
        button->setIconPath(kDownPicture);
        connect(button, &CustomWidget::clicked, this, &TeachingClockDigital::onButtonClicked);
    }

    m_display->setBackgroundImagePath(kDisplayPicture);
    // The face places the display itself; a wide font must not stretch it past the face.
    m_display->setElideText(true);
    QFont font = m_display->getTextFont();
    font.setWeight(kBoldWeight);
    m_display->setTextFont(font);
    m_display->setTextColor(Qt::white);

    arrange();
    setTime(QTime(3, 0));
}

QString TeachingClockDigital::displayText() const
{
    return m_display->text();
}

void TeachingClockDigital::setTime(QTime time)
{
    if (!time.isValid())
        return;
    showTime(time);
}

void TeachingClockDigital::onButtonClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call matches no button
    // and returns without changing or signalling anything.
    const QObject *button = sender();
    int step = 0;
    if (button == m_hourUp)
        step = kHourSeconds;
    else if (button == m_hourDown)
        step = -kHourSeconds;
    else if (button == m_minuteUp)
        step = kMinuteSeconds;
    else if (button == m_minuteDown)
        step = -kMinuteSeconds;
    else
        return;

    // Minutes carry into the hour, and the fold in showTime() closes the circle: 12:59 plus a
    // minute is 13:00 and reads 01:00, while 01:00 minus a minute is 00:59 and reads 12:59.
    showTime(m_time.addSecs(step));
    emit timeChanged();
}

void TeachingClockDigital::showTime(QTime time)
{
    // Twelve-hour clock: 0 and 12 read 12, 13 reads 1.
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    // The stored time is the folded one with its seconds dropped, so getTime() gives 3:20 after
    // setTime() with 15:20:45; morning and afternoon can't be told apart afterwards.
    m_time = QTime(hour, time.minute(), 0, 0);
    m_display->setText(m_time.toString(kTimeFormat), Qt::AlignCenter);
}

void TeachingClockDigital::arrange()
{
    const int w = width();
    const int h = height();
    const int buttonWidth = int(w * kButtonWidthRatio);
    const int buttonHeight = int(buttonWidth * kButtonHeightRatio);

    // The buttons and gaps take equal strips above and below the display. At 200 by 100 a button
    // is 20 by 13, the display starts at y = 18 and is 64 high, and the lower buttons start at 87
    // and end at 100.
    const QRect display(0, buttonHeight + kGap, w, h - 2 * buttonHeight - 2 * kGap);
    m_display->setGeometry(display);
    // On a very low face the display's height can reach zero or less; the floor of 1 keeps the
    // pixel size valid for QFont.
    m_display->setTextPixelSize(qMax(1, int(display.height() * kTextRatio)));

    // The buttons are centred on the quarter points of the width, over the two halves of the text:
    // for a width of 200, at x = 40 and x = 140.
    const int hourX = int(display.x() + display.width() * 0.25 - buttonWidth * 0.5);
    const int minuteX = int(display.x() + display.width() * 0.75 - buttonWidth * 0.5);
    const int upY = display.y() - kGap - buttonHeight;
    const int downY = display.y() + display.height() + kGap;
    m_hourUp->setGeometry(hourX, upY, buttonWidth, buttonHeight);
    m_minuteUp->setGeometry(minuteX, upY, buttonWidth, buttonHeight);
    m_hourDown->setGeometry(hourX, downY, buttonWidth, buttonHeight);
    m_minuteDown->setGeometry(minuteX, downY, buttonWidth, buttonHeight);
}

void TeachingClockDigital::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    arrange();
}

#include "moc_teachingclockdigital.cpp"
