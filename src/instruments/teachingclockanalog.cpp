/*
 * Keeps one QTime and draws it as two rotated pictures over the clock face. Construction builds,
 * for each hour and minute, a drawing angle and a list of whole degrees that count as pointing at
 * it. A press turns the mouse position into an angle and looks it up in the current time's lists
 * to decide which hand is held. Moves search the same lists for the new value, and the release
 * lets go. Painting reads only the stored time, so a change needs just a new m_time and an
 * update().
 */
#include "teachingclockanalog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>

namespace {
const QString kFacePicture = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/TeachingClock/AnalogClock.png");
const QString kMinuteHandPicture = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/TeachingClock/clockMinHand.png");
const QString kHourHandPicture = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/TeachingClock/clockHourHand.png");
constexpr int kHours = 24;
constexpr int kMinutes = 60;
constexpr int kDegreesPerHour = 30;
constexpr int kDegreesPerMinute = 6;
// A press within half a step of a hand grabs it.
constexpr int kHourReach = 15;
constexpr int kMinuteReach = 3;
constexpr double kHourLeanPerMinute = 0.5;
} // namespace

TeachingClockAnalog::TeachingClockAnalog(QWidget *parent)
    : CustomWidget(parent)
{
    init();
}

void TeachingClockAnalog::init()
{
    // The lists are indexed by m_time's hour and minute, so m_time must hold a valid time from
    // here on; setTime() keeps that true by ignoring invalid ones.
    m_time = QTime(3, 0, 0, 0);
    setBackgroundImagePath(kFacePicture);
    loadHands();

    for (int i = 0; i < kMinutes; ++i) {
        const int centre = i * kDegreesPerMinute;
        m_minuteAngles.append(centre);
        QList<int> window;
        for (int a = centre - kMinuteReach; a <= centre + kMinuteReach; ++a)
            window.append(a);
        m_minuteHits.insert(i, window);
    }
    // Hours 12 to 23 repeat the angles of 0 to 11, so an afternoon time can be drawn and grabbed
    // too: 15 gives (15 % 12) * 30 = 90, the same as 3.
    for (int j = 0; j < kHours; ++j) {
        const int centre = (j % 12) * kDegreesPerHour;
        m_hourAngles.append(centre);
        QList<int> window;
        for (int a = centre - kHourReach; a <= centre + kHourReach; ++a)
            window.append(a);
        m_hourHits.insert(j, window);
    }
    updateCentre();
}

void TeachingClockAnalog::loadHands()
{
    // Loaded afresh on each call, so that repeated resizing scales from the full picture and not
    // from an already scaled copy.
    m_hourHand = QPixmap(kHourHandPicture);
    m_minuteHand = QPixmap(kMinuteHandPicture);
    if (!m_hourHand.isNull())
        m_hourHand = m_hourHand.scaledToHeight(height(), Qt::SmoothTransformation);
    if (!m_minuteHand.isNull())
        m_minuteHand = m_minuteHand.scaledToHeight(height(), Qt::SmoothTransformation);
}

void TeachingClockAnalog::updateCentre()
{
    m_centreX = int(width() * 0.5);
    m_centreY = int(height() * 0.5);
    m_hourHandX = m_centreX - m_hourHand.width() / 2;
    m_minuteHandX = m_centreX - m_minuteHand.width() / 2;
}

// The y axis is flipped because widget coordinates grow downwards. Straight lines through the
// centre are answered first, and the centre itself gives 0. In the upper left, dx = -10 and dy =
// 10 make atan2 135 degrees, and 450 - 135 = 315.
int TeachingClockAnalog::getAngle(int x, int y) const
{
    const int dx = x - int(width() * 0.5);
    const int dy = int(height() * 0.5) - y;
    if (dx == 0)
        return dy >= 0 ? 0 : 180;
    if (dy == 0)
        return dx > 0 ? 90 : 270;
    const double a = qAtan2(dy, dx) * 180.0 / M_PI;
    // atan2 counts anticlockwise from 3 o'clock; the upper left quarter wraps past 360.
    return int(dx < 0 && dy > 0 ? 450.0 - a : 90.0 - a);
}

// Takes the lean off again: at 3:30 the hour hand is drawn at 105 degrees, and 105 - 15 = 90 is
// the centre of hour 3.
int TeachingClockAnalog::hourAngleAt(int angle) const
{
    return int(angle - m_time.minute() * kHourLeanPerMinute);
}

void TeachingClockAnalog::setTime(QTime time)
{
    // The hands need an hour and a minute to point at.
    if (!time.isValid())
        return;
    m_time = time;
    update();
}

void TeachingClockAnalog::mousePressEvent(QMouseEvent *event)
{
    CustomWidget::mousePressEvent(event);
    const int angle = getAngle(event->pos().x(), event->pos().y());
    if (m_hourHits.value(m_time.hour()).contains(hourAngleAt(angle)))
        m_hourDrag = true;
    // Where the hands overlap, the minute hand is the one taken.
    if (m_minuteHits.value(m_time.minute()).contains(angle)) {
        m_minuteDrag = true;
        m_hourDrag = false;
    }
}

void TeachingClockAnalog::mouseMoveEvent(QMouseEvent *event)
{
    const int angle = getAngle(event->pos().x(), event->pos().y());
    if (m_hourDrag) {
        const int hourAngle = hourAngleAt(angle);
        // The first match wins. Neighbouring windows share their edge degree, which goes to the
        // lower hour, and a dragged hour comes out as 0 to 11 because those windows are met before
        // their repeats.
        for (int k = 0; k < kHours; ++k) {
            if (m_hourHits.value(k).contains(hourAngle)) {
                m_time = QTime(k, m_time.minute(), 0, 0);
                update();
                emit timeChanged();
                return;
            }
        }
    }
    if (m_minuteDrag) {
        for (int k = 0; k < kMinutes; ++k) {
            if (m_minuteHits.value(k).contains(angle)) {
                m_time = QTime(m_time.hour(), k, 0, 0);
                update();
                emit timeChanged();
                return;
            }
        }
    }
}

void TeachingClockAnalog::mouseReleaseEvent(QMouseEvent *event)
{
    CustomWidget::mouseReleaseEvent(event);
    m_minuteDrag = false;
    m_hourDrag = false;
}

void TeachingClockAnalog::paintEvent(QPaintEvent *event)
{
    // Needed again here: resizeEvent() calls it before loadHands() has rescaled the pictures, so
    // the offsets from there rest on the old picture widths.
    updateCentre();
    CustomWidget::paintEvent(event);

    QPainter painter(this);
    // Qt 5.15 folds its high-quality antialiasing into the plain one.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    painter.save();
    // Moving the origin to the centre and back makes the rotation turn about the centre. Each hand
    // picture is as tall as the widget and drawn from y = 0, so its middle is the pivot.
    painter.translate(m_centreX, m_centreY);
    painter.rotate(m_time.minute() * kHourLeanPerMinute + m_hourAngles.at(m_time.hour()));
    painter.translate(-m_centreX, -m_centreY);
    painter.drawPixmap(m_hourHandX, 0, m_hourHand);
    painter.restore();

    painter.save();
    painter.translate(m_centreX, m_centreY);
    painter.rotate(m_minuteAngles.at(m_time.minute()));
    painter.translate(-m_centreX, -m_centreY);
    painter.drawPixmap(m_minuteHandX, 0, m_minuteHand);
    painter.restore();
}

void TeachingClockAnalog::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    updateCentre();
    loadHands();
}

#include "moc_teachingclockanalog.cpp"
