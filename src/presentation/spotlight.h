#ifndef SPOTLIGHT_H
#define SPOTLIGHT_H

#include "widgets/base/customwidget.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

class CustomSliderWidget;

// Darkens the whole screen except a circular or rectangular hole, the spot, which the teacher
// moves and resizes to direct the class's attention. A grey ring frames the hole; buttons
// beside it close the spotlight, switch the shape and open a darkness slider.
class Spotlight : public CustomWidget
{
    Q_OBJECT
public:
    explicit Spotlight(QWidget *parent = nullptr);

    QRect spot() const { return m_spot; }
    bool isCircle() const { return m_circle; }
    int darkness() const { return m_darkness; }

public slots:
    void showSpotlight();
    void updateMask();
    void borderRelased();
    void typeClicked();
    void settingsClicked();
    int getLengthToMid(QPoint p);
    void sliderMoved(int value);
    void updateScale();

protected:
    // The screen the spotlight darkens.
    virtual QRect screenGeometry() const;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void centreSpot();

    QRect m_spot;
    bool m_circle = true;
    int m_darkness = 255;
    CustomWidget *m_curtain = nullptr;
    CustomWidget *m_ring = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_shapeButton = nullptr;
    CustomWidget *m_settingsButton = nullptr;
    CustomWidget *m_optionBar = nullptr;
    CustomWidget *m_plusButton = nullptr;
    CustomWidget *m_minusButton = nullptr;
    CustomSliderWidget *m_slider = nullptr;
    QPoint m_centre;
    QPoint m_lastPosition;
    bool m_pressed = false;
    bool m_moving = false;
    double m_scale = 1.0;
    QPixmap m_backdrop;
};

#endif // SPOTLIGHT_H
