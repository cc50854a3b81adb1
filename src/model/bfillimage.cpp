/*
 * Flood-fills the area around a pressed point as the view shows it and keeps the filled pixels as
 * an image object. fill() grabs the viewport, maps the press to a device pixel and hands it to
 * floodFill(), which drains a queue of seeds through fillSpan(). The spans share the images,
 * colours and bounding region held in members, so these must be set before the first seed is
 * taken. A whole-view fill skips the search, and both ways end in placeAtViewPoint().
 */
#include "bfillimage.h"

#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsView>

BFillImage::BFillImage(const QString &objectId, ToolSelection *tools)
    : BImage(objectId)
    , _toolSelection(tools)
{
    setupItem();
}

BFillImage::BFillImage(const BFillImage &other)
    : BImage(other)
    , _sourceImage(other._sourceImage)
    , _targetColor(other._targetColor)
    , _fillColor(other._fillColor)
    , _seeds(other._seeds)
    , _toolSelection(other._toolSelection)
{
    setupItem();
}

BFillImage::~BFillImage() = default;

BObject *BFillImage::clone() const
{
    return new BFillImage(*this);
}

bool BFillImage::fill(const QPointF &scenePoint, QGraphicsView *view, bool wholeView)
{
    // The controller publishes no object while this mark is set.
    setData(ToolSelection::ID_TODELETE, true);
    // Each return of false from here on leaves the mark set; it is taken off only once a pixmap
    // has been placed.
    if (!view)
        return false;
    const QColor color = _toolSelection ? _toolSelection->currentParams().fillColor : QColor();
    if (!color.isValid())
        qDebug() << "Warning: invalid fill color";
    // The viewport is what mapFromScene() and mapToScene() measure from.
    QWidget *surface = view->viewport();

    if (wholeView) {
        prepareGeometryChange();
        QPixmap whole(surface->size());
        whole.fill(color);
        _pixmap = whole;
        _contentRect = QRectF(0, 0, whole.width(), whole.height());
        placeAtViewPoint(view, _fillRegion.topLeft());
        setData(ToolSelection::ID_TODELETE, false);
        update();
        return true;
    }

    _pixmap = surface->grab();
    _sourceImage = _pixmap.toImage();
    if (_sourceImage.isNull()) {
        qDebug() << "Error: image is null";
        _pixmap = QPixmap();
        return false;
    }
    // The fill reads whole 32-bit pixels from the rows.
    if (_sourceImage.depth() != 32)
        _sourceImage = _sourceImage.convertToFormat(QImage::Format_ARGB32);

    // The grab is in device pixels while the view maps in logical ones: at a ratio of 1.5 a press
    // at view point (100, 50) becomes the seed (150, 75).
    const qreal ratio = view->devicePixelRatioF();
    const QPoint viewPoint = view->mapFromScene(QPointF(scenePoint.toPoint()));
    QPoint seed(qRound(viewPoint.x() * ratio), qRound(viewPoint.y() * ratio));
    // Rounding may put a press on the last pixel one step past it.
    if (seed.x() == _sourceImage.width())
        seed.rx() -= 1;
    if (seed.y() == _sourceImage.height())
        seed.ry() -= 1;

    bool placed = false;
    if (_sourceImage.rect().contains(seed)) {
        const QRgb target = _sourceImage.pixel(seed);
        _outputImage = QImage(_sourceImage.size(), QImage::Format_ARGB32);
        _outputImage.fill(Qt::transparent);
        const QPixmap filled = floodFill(seed, target, color.rgba());
        if (_fillRegion.isValid()) {
            // mapToScene() expects logical view coordinates, so the region is scaled back: at a
            // ratio of 1.5, a left edge of 150 and a width of 300 become 100 and 200. The pixmap
            // keeps its device pixels.
            if (!qFuzzyCompare(ratio, 1.0)) {
                const qreal k = 1.0 / ratio;
                const QPoint topLeft(qRound(_fillRegion.left() * k), qRound(_fillRegion.top() * k));
                const QSize size(qRound(_fillRegion.width() * k), qRound(_fillRegion.height() * k));
                _fillRegion = QRect(topLeft, size);
            }
            prepareGeometryChange();
            _pixmap = filled;
            _contentRect = QRectF(_fillRegion);
            placeAtViewPoint(view, _fillRegion.topLeft());
            setData(ToolSelection::ID_TODELETE, false);
            update();
            placed = true;
        }
    } else {
        qDebug() << "Warning: fill point outside the view:" << seed;
    }
    // Until a fill succeeds _pixmap still holds the grab of the viewport, which must not stay as
    // the object's picture.
    if (!placed)
        _pixmap = QPixmap();

    _sourceImage = QImage();
    _outputImage = QImage();
    return placed;
}

QPixmap BFillImage::floodFill(const QPoint &seed, const QRgb &target, const QRgb &fillColor)
{
    // fillSpan() indexes both images with the same coordinates through raw 32-bit rows, so size,
    // depth and seed are settled here.
    if (_sourceImage.isNull()) {
        qDebug() << "Warning: source image is null";
        return QPixmap();
    }
    if (_outputImage.isNull()) {
        qDebug() << "Warning: output image is null";
        return QPixmap();
    }
    if (_sourceImage.size() != _outputImage.size()) {
        qDebug() << "Warning: fill images has different size";
        return QPixmap();
    }
    if (!_sourceImage.rect().contains(seed) || _sourceImage.depth() != 32
        || _outputImage.depth() != 32) {
        qDebug() << "Warning: fill seed outside the image:" << seed;
        return QPixmap();
    }

    _targetColor = target;
    _fillColor = fillColor;
    _seeds.clear();
    // An empty region on the seed's row; every filled pixel widens it.
    _fillRegion.setCoords(seed.x(), seed.y(), seed.x() - 1, seed.y());
    _seeds.append(seed);
    while (!_seeds.isEmpty())
        fillSpan();

    // Cropping makes the pixmap's corner the region's corner, the point fill() places it by.
    if (_fillRegion.isValid())
        _outputImage = _outputImage.copy(_fillRegion);
    return QPixmap::fromImage(_outputImage);
}

void BFillImage::fillSpan()
{
    const QPoint seed = _seeds.takeFirst();
    const int x = seed.x();
    const int y = seed.y();
    if (y < _fillRegion.top())
        _fillRegion.setTop(y);
    else if (y > _fillRegion.bottom())
        _fillRegion.setBottom(y);

    const int width = _sourceImage.width();
    auto *row = reinterpret_cast<QRgb *>(_sourceImage.scanLine(y));
    auto *below = y + 1 < _sourceImage.height()
                          ? reinterpret_cast<const QRgb *>(_sourceImage.constScanLine(y + 1))
                          : nullptr;
    auto *above = y - 1 >= 0 ? reinterpret_cast<const QRgb *>(_sourceImage.constScanLine(y - 1))
                             : nullptr;
    auto *output = reinterpret_cast<QRgb *>(_outputImage.scanLine(y));

    // One seed per run of matching pixels that touches the span from below or above.
    int pendingBelow = -1;
    int pendingAbove = -1;
    auto queuePending = [&] {
        if (pendingBelow >= 0)
            _seeds.append(QPoint(pendingBelow, y + 1));
        if (pendingAbove >= 0)
            _seeds.append(QPoint(pendingAbove, y - 1));
        pendingBelow = -1;
        pendingAbove = -1;
    };
    auto visit = [&](int i) {
        output[i] = _fillColor;
        // The source doubles as the record of visited pixels: one overwritten with a colour that
        // does not match the target is not entered again.
        row[i] = _fillColor;
        if (below) {
            // The index moves along with the run, so only its last pixel is queued: going right
            // over matches at 4, 5 and 6 and a miss at 7 queues 6, and that seed's own span
            // reaches 5 and 4.
            if (matchesTarget(below[i])) {
                pendingBelow = i;
            } else if (pendingBelow >= 0) {
                _seeds.append(QPoint(pendingBelow, y + 1));
                pendingBelow = -1;
            }
        }
        if (above) {
            if (matchesTarget(above[i])) {
                pendingAbove = i;
            } else if (pendingAbove >= 0) {
                _seeds.append(QPoint(pendingAbove, y - 1));
                pendingAbove = -1;
            }
        }
    };

    for (int i = x; i < width && matchesTarget(row[i]); ++i) {
        visit(i);
        // With the seed at x 5 the region starts with its right edge at 4, so the first filled
        // pixel makes it one wide; if nothing matches it stays invalid and fill() places nothing.
        if (i > _fillRegion.right())
            _fillRegion.setRight(i);
    }
    // Runs still open at the right end are queued before turning left; otherwise a match beside
    // the seed would overwrite the pending index and a separate run further right would be lost.
    queuePending();
    for (int j = x - 1; j >= 0 && matchesTarget(row[j]); --j) {
        visit(j);
        if (j < _fillRegion.left())
            _fillRegion.setLeft(j);
    }
    queuePending();
}

void BFillImage::placeAtViewPoint(QGraphicsView *view, const QPoint &viewPoint)
{
    const QPointF scenePoint = view->mapToScene(viewPoint);
    // Undoes the view's zoom so that the picture keeps its size on screen: at a zoom of 2 the
    // scale is 0.5, and 200 pixels cover 100 scene units. Scaling comes first, so the translation
    // stays in scene units.
    const QTransform inverse = view->transform().inverted();
    setTransform(QTransform::fromScale(inverse.m11(), inverse.m22())
                 * QTransform::fromTranslate(scenePoint.x(), scenePoint.y()));
}

#include "moc_bfillimage.cpp"
