/*
 * Paints an analogue clock whose hands stand at angles looked up in tables filled by the
 * constructor. The timer only asks for a repaint; the time itself is read while painting, from a
 * source that can be replaced. setScale has to run before the first paint, because it alone loads
 * the hand pictures and sets the centre they turn about.
 */
#include "clockwidget.h"

#include <QPainter>

namespace {
const QString kFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/ClockAnalogue/");
constexpr int kTickMsecs = 1000;
constexpr int kFaceSide = 240;
constexpr int kHoursADay = 24;
constexpr int kMinutesAnHour = 60;

QPixmap scaledHand(const QString &name, double scale)
{
    // Always from the resource, so that repeated scale changes do not blur the picture.
    const QPixmap source(kFolder + name);
    if (source.isNull())
        return source;
    return source.scaled(int(source.width() * scale), int(source.height() * scale),
                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

ClockWidget::ClockWidget(QWidget *parent)
    : CustomWidget(parent)
    , m_now(&QTime::currentTime)
{
    for (int k = 0; k < kMinutesAnHour; ++k)
        m_minuteAngles.append(6.0 * k);
    // The hour hand creeps on with the minutes: at 14:30 it stands at 2 * 30 + 30 * 0.5 = 75
    // degrees.
    for (int h = 0; h < kHoursADay; ++h) {
        QList<double> hour;
        for (int m = 0; m < kMinutesAnHour; ++m)
            hour.append((h % 12) * 30.0 + m * 0.5);
        m_hourAngles.append(hour);
    }
    setBackgroundImagePath(kFolder + QStringLiteral("background.png"));
    m_timer.setInterval(kTickMsecs);
    connect(&m_timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
}

// The time must be valid: an invalid QTime reports -1 for its parts, which is no index into the
// tables.
double ClockWidget::hourAngle(const QTime &time) const
{
    return m_hourAngles.at(time.hour()).at(time.minute());
}

double ClockWidget::minuteAngle(const QTime &time) const
{
    return m_minuteAngles.at(time.minute());
}

// Shares the minute table, as both hands advance 6 degrees a step.
double ClockWidget::secondAngle(const QTime &time) const
{
    return m_minuteAngles.at(time.second());
}

void ClockWidget::setTimeSource(std::function<QTime()> now)
{
    // An empty function would throw when paintEvent calls it, so it selects the system clock
    // instead.
    m_now = now ? std::move(now) : std::function<QTime()>(&QTime::currentTime);
    update();
}

void ClockWidget::startClock()
{
    m_timer.start();
}

void ClockWidget::stopClock()
{
    m_timer.stop();
}

void ClockWidget::setScale(double scale)
{
    const int side = int(kFaceSide * scale);
    // The height limit changes first, otherwise setGeometry would be held to the old one when
    // growing. The centre below is taken from the new size, so it must come after both.
    setMaximumHeight(side);
    setGeometry(0, 0, side, side);
    setBackgroundImagePath(kFolder + QStringLiteral("background.png"));
    m_secondHand = scaledHand(QStringLiteral("clockSecHand.png"), scale);
    m_minuteHand = scaledHand(QStringLiteral("clockMinHand.png"), scale);
    m_hourHand = scaledHand(QStringLiteral("clockHourHand.png"), scale);
    m_centre = QPoint(width() / 2, height() / 2);
    m_secondOffset = m_centre.x() - m_secondHand.width() / 2;
    m_minuteOffset = m_centre.x() - m_minuteHand.width() / 2;
    m_hourOffset = m_centre.x() - m_hourHand.width() / 2;
}

void ClockWidget::paintEvent(QPaintEvent *event)
{
    CustomWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Read once, so that all three hands show the same instant.
    const QTime now = m_now();
    const double radius = qMin(width(), height()) / 2.0;
    drawHand(painter, m_hourHand, m_hourOffset, hourAngle(now), radius * 0.5, radius * 0.06);
    drawHand(painter, m_minuteHand, m_minuteOffset, minuteAngle(now), radius * 0.75, radius * 0.04);
    drawHand(painter, m_secondHand, m_secondOffset, secondAngle(now), radius * 0.85,
             radius * 0.015);
}

void ClockWidget::drawHand(QPainter &painter, const QPixmap &hand, int offset, double angle,
                           double length, double width)
{
    painter.save();
    painter.translate(m_centre);
    painter.rotate(angle);
    // Moving back after the turn makes m_centre the pivot. The picture starts at the face's top
    // edge, so its own pivot must lie half a face height down, 120 pixels at scale 1.
    painter.translate(-m_centre);
    if (!hand.isNull()) {
        painter.drawPixmap(offset, 0, hand);
    } else {
        // Without its picture a hand is still drawn, as a plain bar from the centre up.
        painter.setPen(QPen(Qt::black, qMax(1.0, width), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(m_centre), QPointF(m_centre.x(), m_centre.y() - length));
    }
    painter.restore();
}

#include "moc_clockwidget.cpp"
