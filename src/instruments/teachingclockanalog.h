#ifndef TEACHINGCLOCKANALOG_H
#define TEACHINGCLOCKANALOG_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QTime>

// The analogue face of the teaching clock: a clock picture with an hour and a minute hand
// that the pupils drag. A hand moves in whole steps, minutes by 6 degrees and hours by 30,
// and dragging one hand never moves the other.
class TeachingClockAnalog : public CustomWidget
{
    Q_OBJECT
public:
    explicit TeachingClockAnalog(QWidget *parent = nullptr);

    // Clockwise degrees from 12 o'clock of a point in widget coordinates, 0 to 359.
    int getAngle(int x, int y) const;

signals:
    // A drag moved a hand.
    void timeChanged();

public slots:
    // Shows the time as it is given (any hour 0 to 23), without signalling.
    void setTime(QTime time);
    QTime getTime() const { return m_time; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();
    void loadHands();
    void updateCentre();
    // The angle that the hour windows are laid out against: the hour hand leans forward by
    // half a degree a minute.
    int hourAngleAt(int angle) const;

    QTime m_time;
    QPixmap m_hourHand;
    QPixmap m_minuteHand;
    QList<double> m_hourAngles;
    QList<double> m_minuteAngles;
    QMap<int, QList<int>> m_hourHits;
    QMap<int, QList<int>> m_minuteHits;
    int m_centreX = 0;
    int m_centreY = 0;
    int m_hourHandX = 0;
    int m_minuteHandX = 0;
    bool m_minuteDrag = false;
    bool m_hourDrag = false;
};

#endif // TEACHINGCLOCKANALOG_H
