#ifndef PROTRACTORTOGGLEABLE_H
#define PROTRACTORTOGGLEABLE_H

#include "geoprotractor.h"

#include <QPixmap>
#include <QRect>

// A protractor that switches between the half circle and a full circle with a toggle of its
// own beside the circle. Both modes keep the rotate button; switching puts the protractor
// back to the start, and the mode survives hiding and showing.
class ProtractorToggleable : public GeoProtractor
{
    Q_OBJECT
public:
    explicit ProtractorToggleable(QWidget *parent);

    bool isFullCircle() const { return m_fullCircle; }
    QRect toggleRect() const { return m_toggleRect; }

protected:
    void renderPicture() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_fullCircle = false;
    QPixmap m_toggleOffPicture;
    QPixmap m_toggleOnPicture;
    QRect m_toggleRect;
};

#endif // PROTRACTORTOGGLEABLE_H
