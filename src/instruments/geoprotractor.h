#ifndef GEOPROTRACTOR_H
#define GEOPROTRACTOR_H

#include "protractor.h"

// A full-circle protractor with a bearing scale (0 at the top, growing clockwise) and no
// rotate button. Its arms point in any direction and the badge reads the angle from arm A
// to arm B counter-clockwise over the whole circle.
class GeoProtractor : public Protractor
{
    Q_OBJECT
public:
    explicit GeoProtractor(QWidget *parent);

protected:
    void renderPicture() override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Where the scale starts: at the left end of the circle, else at its top.
    bool m_zeroAtLeft = false;
};

#endif // GEOPROTRACTOR_H
