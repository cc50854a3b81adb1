/*
 * Turns pen strokes into a black-on-white image for text reading. A first pass over the strokes
 * gathers their common bounds and sizes, from which the scale, the line guess and the offset
 * follow; a second pass draws them with that mapping. Both passes skip the same strokes, empty or
 * with non-finite coordinates, so whatever is drawn lies within the measured bounds.
 */
#include "strokepicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kLetterPixels = 48.0;
constexpr double kInkPixels = 5.0;
constexpr int kMarginPixels = 24;
// Keeps a long text of small letters from making a picture the reader chokes on.
constexpr double kLargestSide = 4000.0;

QRectF boundsOf(const QList<QPointF> &stroke)
{
    double left = stroke.first().x(), right = left;
    double top = stroke.first().y(), bottom = top;
    for (const QPointF &p : stroke) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// QRectF::united drops rectangles without area, which a dot or a straight stroke has.
QRectF unionOf(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}
} // namespace

bool StrokePicture::isDrawable(const QList<QPointF> &stroke)
{
    return std::all_of(stroke.cbegin(), stroke.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

StrokePicture StrokePicture::render(const QList<QList<QPointF>> &strokes)
{
    StrokePicture picture;
    QRectF all;
    std::vector<double> sizes;
    for (const QList<QPointF> &stroke : strokes) {
        if (stroke.isEmpty() || !isDrawable(stroke))
            continue;
        const QRectF bounds = boundsOf(stroke);
        // The first bounds replace the default rectangle, which would otherwise pull the origin
        // into the union; sizes must therefore be tested before it grows.
        all = sizes.empty() ? bounds : unionOf(all, bounds);
        sizes.push_back(std::max(bounds.width(), bounds.height()));
    }
    if (sizes.empty())
        return picture;

    // The median stroke is about one letter; dots and long underlines do not move it.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    // With an even count this is the upper middle: sizes 0, 40, 60 and 300 give 60, hence a scale
    // of 0.8. Dots alone give 0 and keep scale 1.
    const double letter = sizes[sizes.size() / 2];
    double scale = letter > 0.0 ? kLetterPixels / letter : 1.0;
    const double side = std::max(all.width(), all.height());
    // Strokes 10000 units wide at scale 1 drop to 0.4. The margins are added later, beyond this
    // limit.
    if (side * scale > kLargestSide)
        scale = kLargestSide / side;
    picture.scale = scale;
    picture.singleLine = letter <= 0.0 || all.height() < 2.0 * letter;
    // A stroke point p lands at p * scale + offset. With the corner at (100, 50) and scale 0.5 the
    // offset is (-26, -1), which puts that corner at (24, 24).
    picture.offset = QPointF(kMarginPixels, kMarginPixels) - all.topLeft() * scale;

    const int width = static_cast<int>(std::ceil(all.width() * scale)) + 2 * kMarginPixels;
    const int height = static_cast<int>(std::ceil(all.height() * scale)) + 2 * kMarginPixels;
    picture.image = QImage(width, height, QImage::Format_RGB32);
    picture.image.fill(Qt::white);

    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kInkPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QList<QPointF> &stroke : strokes) {
        if (stroke.isEmpty() || !isDrawable(stroke))
            continue;
        // A path with no line in it would paint nothing; drawPoint leaves a round dot as wide as
        // the pen.
        if (stroke.size() == 1) {
            painter.drawPoint(stroke.first() * scale + picture.offset);
            continue;
        }
        QPainterPath path(stroke.first() * scale + picture.offset);
        for (int i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke.at(i) * scale + picture.offset);
        painter.drawPath(path);
    }
    return picture;
}
