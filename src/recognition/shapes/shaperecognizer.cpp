#include "shaperecognizer.h"

#include "inkdistancemap.h"

#include <QDebug>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>

namespace {
constexpr int kStrokePenWidth = 2;
constexpr double kTemplatePenWidth = 3.0;
constexpr int kOutlinePoints = 30;
constexpr int kEdgeSteps = 10;
// Boxes flatter or thinner than these ratios are straight lines.
constexpr double kMinLineRatio = 0.05;
constexpr double kMaxLineRatio = 20.0;
// A stroke that runs this many times the length of its box's rim is a scribble, whatever
// template its points lie near; a retraced outline stays well below it.
constexpr double kScribbleLength = 2.5;
// One that runs nearly twice round and keeps this far from its best template, as a share of
// its box's shorter side, is one too.
constexpr double kRetracedLength = 1.8;
constexpr double kLooseFit = 0.04;
// Templates are black on white, one byte a pixel: the ink test reads the first byte.
constexpr QImage::Format kTemplateFormat = QImage::Format_Grayscale8;

double meanDistance(const InkDistanceMap &ink, const QVector<QPoint> &points)
{
    if (points.isEmpty())
        return ShapeRecognizer::NoPointsScore;
    double sum = 0.0;
    for (const QPoint &p : points)
        sum += ink.distance(p);
    return sum / points.size();
}

QImage blankTemplate(QSize size)
{
    QImage image(size, kTemplateFormat);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

QPen templatePen()
{
    return QPen(QColor(Qt::black), kTemplatePenWidth);
}

// The i-th of the eleven steps along a side of the given length, the last on its far pixel.
int edgeStep(int i, int length)
{
    return i == kEdgeSteps ? length - 1 : int(i * (length * 0.1));
}
} // namespace

ShapeRecognizer::ShapeRecognizer(QObject *parent)
    : QObject(parent)
{
}

int ShapeRecognizer::recognize(const QPainterPath &stroke)
{
    const QVector<QPoint> strokePoints = rasterizeStroke(stroke);
    const int chosen = preClassify(stroke);
    if (chosen != -1)
        return chosen;
    // An empty box has nothing to match; a picture that could not be made matches nothing.
    if (m_strokeImage.isNull())
        return -1;

    const QSize size = m_strokeImage.size();
    const QHash<int, QImage> images = imageTemplates(size);
    const QHash<int, QVector<QPoint>> points = pointTemplates(size);
    const InkDistanceMap strokeInk(m_strokeImage);

    QList<int> indices = points.keys();
    std::sort(indices.begin(), indices.end());
    double best = ScoreLimit;
    int result = -1;
    for (int index : qAsConst(indices)) {
        const QImage templateImage = images.value(index);
        if (templateImage.isNull()) {
            qDebug() << "Shape recognition: no picture for template" << index;
            return -1;
        }
        const double pointScore = meanDistance(strokeInk, points.value(index));
        const double imageScore = meanDistance(InkDistanceMap(templateImage), strokePoints);
        const double score = (pointScore + imageScore) * 0.5;
        // A dense scribble lies on every template's points, so its mean alone would pass; the
        // stroke must also keep close to the template's ink.
        if (score < best && imageScore < ScoreLimit) {
            best = score;
            result = index;
        }
    }
    // A dense scribble lies near every template's points and keeps close enough to some
    // template's ink: its length tells it from an outline drawn once or twice.
    const QSizeF box = m_strokeRect.size();
    const double rim = 2 * (box.width() + box.height());
    const double runs = rim > 0 ? stroke.length() / rim : 0.0;
    const double shorter = std::min(size.width(), size.height());
    if (runs > kScribbleLength || (runs > kRetracedLength && best > kLooseFit * shorter))
        return -1;
    return result;
}

BPath *ShapeRecognizer::createShape(int index)
{
    Q_UNUSED(index)
    return nullptr;
}

int ShapeRecognizer::preClassify(const QPainterPath &stroke)
{
    Q_UNUSED(stroke)
    return -1;
}

QSize ShapeRecognizer::matchingSize(const QSizeF &boxSize)
{
    const double longer = std::max(boxSize.width(), boxSize.height());
    if (longer <= MaxMatchingSide)
        return boxSize.toSize();
    return (boxSize * (MaxMatchingSide / longer)).toSize();
}

int ShapeRecognizer::distanceToInk(const QImage &image, int px, int py)
{
    return InkDistanceMap::ringDistance(image, px, py);
}

double ShapeRecognizer::pointTemplateScore(const QImage &strokeImage, const QVector<QPoint> &points)
{
    return meanDistance(InkDistanceMap(strokeImage), points);
}

double ShapeRecognizer::imageTemplateScore(const QImage &templateImage,
                                           const QVector<QPoint> &strokePoints)
{
    return meanDistance(InkDistanceMap(templateImage), strokePoints);
}

QVector<QPoint> ShapeRecognizer::rasterizeStroke(const QPainterPath &stroke)
{
    m_strokeRect = stroke.controlPointRect().normalized();
    const QSize size = matchingSize(m_strokeRect.size());
    m_strokeImage = QImage();
    const double longer = std::max(m_strokeRect.width(), m_strokeRect.height());
    const bool scaled = longer > MaxMatchingSide;
    const double scale = scaled ? MaxMatchingSide / longer : 1.0;
    QTransform toPicture;
    toPicture.scale(scale, scale);
    toPicture.translate(-m_strokeRect.x(), -m_strokeRect.y());

    QVector<QPoint> points;
    points.reserve(stroke.elementCount());
    for (int i = 0; i < stroke.elementCount(); ++i) {
        const QPointF element = stroke.elementAt(i);
        points.append(scaled ? toPicture.map(element).toPoint()
                             : (element - m_strokeRect.topLeft()).toPoint());
    }

    // An empty box, or a picture that cannot be had, leaves the stroke image null.
    m_strokeImage = QImage(size, QImage::Format_RGB888);
    if (m_strokeImage.isNull())
        return points;
    m_strokeImage.fill(Qt::white);
    QPainter painter(&m_strokeImage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(Qt::black)};
    pen.setWidth(kStrokePenWidth);
    painter.setPen(pen);
    // A large stroke is scaled as a path, so that its line keeps the width of a small one.
    if (scaled) {
        painter.drawPath(toPicture.map(stroke));
    } else {
        painter.translate(-m_strokeRect.x(), -m_strokeRect.y());
        painter.drawPath(stroke);
    }
    return points;
}

QVector<QPoint> ShapeRecognizer::outlinePoints(const QPainterPath &outline)
{
    QVector<QPoint> points;
    points.reserve(kOutlinePoints);
    for (int i = 0; i < kOutlinePoints; ++i)
        points.append(outline.pointAtPercent(double(i) / (kOutlinePoints - 1)).toPoint());
    return points;
}

QImage ShapeRecognizer::outlineImage(QSize size, const QPainterPath &outline)
{
    QImage image = blankTemplate(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(templatePen());
    painter.drawPath(outline);
    return image;
}

QImage ShapeRecognizer::lineImage(QSize size, const QLine &line)
{
    QImage image = blankTemplate(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(templatePen());
    painter.drawLine(line);
    return image;
}

QVector<QPoint> ShapeRecognizer::edgeRectanglePoints(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    QVector<QPoint> points;
    points.reserve(4 * (kEdgeSteps + 1));
    for (int i = 0; i <= kEdgeSteps; ++i) {
        const int x = edgeStep(i, w);
        const int y = edgeStep(i, h);
        points << QPoint(x, 0) << QPoint(x, h - 1) << QPoint(0, y) << QPoint(w - 1, y);
    }
    return points;
}

QVector<QPoint> ShapeRecognizer::fallingLinePoints(QSize size)
{
    QVector<QPoint> points;
    points.reserve(kEdgeSteps + 1);
    for (int i = 0; i <= kEdgeSteps; ++i)
        points << QPoint(edgeStep(i, size.width()), edgeStep(i, size.height()));
    return points;
}

QVector<QPoint> ShapeRecognizer::risingLinePoints(QSize size)
{
    const int h = size.height();
    QVector<QPoint> points;
    points.reserve(kEdgeSteps + 1);
    for (int i = 0; i <= kEdgeSteps; ++i) {
        const double v = i == kEdgeSteps ? h - 1 : i * (h * 0.1);
        points << QPoint(edgeStep(i, size.width()), int((h - 1) - v));
    }
    return points;
}

QImage ShapeRecognizer::fallingLineImage(QSize size)
{
    return lineImage(size, QLine(0, 0, size.width() - 1, size.height() - 1));
}

QImage ShapeRecognizer::risingLineImage(QSize size)
{
    return lineImage(size, QLine(0, size.height() - 1, size.width() - 1, 0));
}

QRectF ShapeRecognizer::centreBox(const QRectF &box)
{
    const double radius = int(std::min(box.width(), box.height()) * 0.5);
    return QRectF(box.x() + box.width() * 0.5, box.y() + box.height() * 0.5, radius, radius);
}

bool ShapeRecognizer::isStraightLineBox(const QRectF &box)
{
    const double w = box.width();
    const double h = box.height();
    if (h == 0.0 || w == 0.0)
        return true;
    const double ratio = w / h;
    return ratio < kMinLineRatio || ratio > kMaxLineRatio;
}

#include "moc_shaperecognizer.cpp"
