#ifndef CLOCKWIDGET_H
#define CLOCKWIDGET_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTime>
#include <QTimer>

#include <functional>

// The face of the clock overlay: three hand pictures turned about the face's centre, repainted
// once a second while the clock runs.
class ClockWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit ClockWidget(QWidget *parent = nullptr);

    // Angles in degrees, clockwise from twelve o'clock, at which the hands stand at a time.
    double hourAngle(const QTime &time) const;
    double minuteAngle(const QTime &time) const;
    double secondAngle(const QTime &time) const;
    bool isRunning() const { return m_timer.isActive(); }
    // Where the face reads the time it shows; the system clock unless replaced.
    void setTimeSource(std::function<QTime()> now);

public slots:
    void startClock();
    void stopClock();
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawHand(QPainter &painter, const QPixmap &hand, int offset, double angle, double length,
                  double width);

    QPixmap m_secondHand;
    QPixmap m_minuteHand;
    QPixmap m_hourHand;
    QPoint m_centre;
    int m_secondOffset = 0;
    int m_minuteOffset = 0;
    int m_hourOffset = 0;
    QList<QList<double>> m_hourAngles;
    QList<double> m_minuteAngles;
    QTimer m_timer;
    std::function<QTime()> m_now;
};

#endif // CLOCKWIDGET_H
