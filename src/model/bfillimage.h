#ifndef BFILLIMAGE_H
#define BFILLIMAGE_H

#include "bimage.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

class QGraphicsView;
class ToolSelection;

// The layer the fill tool lays over a page: the connected area of exactly the pressed colour,
// found on what the view shows, painted in the fill colour on a transparent picture. Once
// placed it is an ordinary picture.
class BFillImage : public BImage
{
    Q_OBJECT
public:
    BFillImage(const QString &objectId, ToolSelection *tools);
    BFillImage(const BFillImage &other);
    ~BFillImage() override;

    BObject *clone() const override;

    // Fills the area under the scene point, or the whole view, and places the layer over
    // it. False when nothing was filled: the layer then stays marked for deletion.
    bool fill(const QPointF &scenePoint, QGraphicsView *view, bool wholeView);
    // The area of the target colour around the seed on the work images, cropped to what was
    // filled; null when the work images are unusable or the seed lies outside them.
    QPixmap floodFill(const QPoint &seed, const QRgb &target, const QRgb &fillColor);
    // The bounding rectangle of the last fill's pixels; invalid when nothing was filled.
    QRect fillRegion() const { return _fillRegion; }

private:
    void fillSpan();
    bool matchesTarget(const QRgb &value) const
    {
        return value == _targetColor && value != _fillColor;
    }
    // The layer's origin at the scene point under the view point, at its pixel size on screen.
    void placeAtViewPoint(QGraphicsView *view, const QPoint &viewPoint);

    QImage _sourceImage;
    QImage _outputImage;
    QRect _fillRegion;
    QRgb _targetColor = 0;
    QRgb _fillColor = 0;
    QList<QPoint> _seeds;
    ToolSelection *_toolSelection = nullptr;
};

#endif // BFILLIMAGE_H
