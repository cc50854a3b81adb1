/*
 * Blinks a laser stroke until it is given up, draws a brush stroke piece by piece into its
 * picture, and thins or splits an outline. A fade ends in deleteLaserObject(), reached when the
 * animation finishes or the tool selection signals a change, and is announced by deleteLaser.
 * Progressive drawing keeps two outlines: m_animatedPath gathers the steps while m_path holds the
 * latest one, so the order is clearAnimatedPath(), the animateBrushStep() calls, then
 * restoreAnimatedPath(). simplifyPath() replaces m_path, whereas splitSubpaths() leaves this
 * stroke alone and returns new ones.
 */
#include "bpath.h"

#include "base/pathgeometry.h"
#include "boardviewaccess.h"

#include <QDebug>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {
constexpr int kMillisecondsPerLoop = 1000;
constexpr double kPaintBrushRatio = 0.3;
constexpr double kBrushTipAngle = -45.0;
constexpr int kSimplifySamples = 5;

const QPainter::RenderHints kPictureHints
        = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
} // namespace

// Laser fade.

void BPath::startLaserFade(bool fromRelease)
{
    // Every laser stroke still fading listens to this and goes, so only the newest one stays.
    if (fromRelease && m_toolSelection)
        emit m_toolSelection->currentToolChanged();
    // A second animation would connect the same slots again. The signal above goes out before this
    // stroke connects to it, so a first fade does not end itself.
    if (m_laserAnimation)
        return;

    // Owned by the stroke: a stroke that goes mid-fade takes its fade with it.
    auto *animation = new QVariantAnimation(this);
    m_laserAnimation = animation;
    connect(animation, &QVariantAnimation::valueChanged, this, &BPath::updateAnimation);
    connect(animation, &QVariantAnimation::finished, this, &BPath::deleteLaserObject);
    if (m_toolSelection)
        connect(m_toolSelection, &ToolSelection::currentToolChanged, this,
                &BPath::deleteLaserObject);
    // Here the stroke is handed to removeObject() when the fade ends; after a release this
    // function connects no remover, so deleteLaser needs another listener.
    if (!fromRelease)
        connect(this, &BPath::deleteLaser, this,
                [](BObject *object) { BoardViewAccess::removeObject(object); });

    animation->setDuration(m_animationDuration);
    animation->setLoopCount(m_animationDuration / kMillisecondsPerLoop);
    animation->setStartValue(1.0);
    // Opacity falls from 1 to 0 at half of a loop and climbs back to 1, so it is 0.5 at a quarter
    // and the next loop starts without a jump.
    animation->setKeyValueAt(0.5, 0.0);
    animation->setEndValue(1.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void BPath::updateAnimation(const QVariant &value)
{
    // Sets the opacity of the whole graphics item, so neither pen nor picture has to change for a
    // frame.
    setOpacity(value.toDouble());
}

void BPath::deleteLaserObject()
{
    if (m_laserAnimation) {
        QVariantAnimation *animation = m_laserAnimation;
        // Cleared and disconnected before stop(), which can emit finished() and would lead back
        // into this function.
        m_laserAnimation = nullptr;
        animation->disconnect(this);
        animation->stop();
        // Deferred: this may run inside the animation's own finished signal.
        animation->deleteLater();
    }
    // Otherwise a stroke that outlives the signal below would announce its deletion again at the
    // next tool change.
    if (m_toolSelection)
        disconnect(m_toolSelection, &ToolSelection::currentToolChanged, this,
                   &BPath::deleteLaserObject);
    // Sent last, because a listener may delete the stroke and no member could be touched
    // afterwards.
    emit deleteLaser(this);
}

// Progressive drawing.

void BPath::clearAnimatedPath()
{
    m_animatedPath = QPainterPath();
}

// Needed after the last step, when m_path holds just that step's piece. With no steps gathered the
// outline becomes empty.
void BPath::restoreAnimatedPath()
{
    m_path = m_animatedPath;
}

// The first two elements of the piece are corners of the drawn area; the outline to stamp starts
// at the third. During one stroke the first corner and the pen width must stay the same, because
// the earlier picture is copied to pixel (0, 0) of the new one.
void BPath::animateBrushStep(const QPainterPath &piece)
{
    if (piece == m_path || piece.elementCount() == 2 || piece.elementCount() < 2)
        return;
    // Each step draws over the picture of the steps before.
    drawPendingPicture();
    if (m_animatedPath.isEmpty())
        m_strokePicture = QPixmap();

    // The scene must hear of the change while the old bounds still hold, so this precedes the
    // reset of m_boundsCache and m_path.
    prepareGeometryChange();
    makeBrushTip(pen().widthF(), kPaintBrushRatio, kBrushTipAngle);
    m_boundsCache = QRectF();
    m_lastWidth = pen().widthF();

    const int x0 = static_cast<int>(piece.elementAt(0).x);
    const int y0 = static_cast<int>(piece.elementAt(0).y);
    const int x1 = static_cast<int>(piece.elementAt(1).x);
    const int y1 = static_cast<int>(piece.elementAt(1).y);
    const QPixmap old = m_strokePicture;
    m_path = QPainterPath();

    // The third element should be a move: a line added to the empty m_path would start at (0, 0)
    // and be stamped from there.
    for (int i = 2; i < piece.elementCount(); ++i) {
        const QPainterPath::Element element = piece.elementAt(i);
        if (element.type == QPainterPath::MoveToElement) {
            m_animatedPath.moveTo(element);
            m_path.moveTo(element);
        } else if (element.type == QPainterPath::LineToElement) {
            m_animatedPath.lineTo(element);
            m_path.lineTo(element);
        } else if (element.type == QPainterPath::CurveToElement) {
            // Curves are left out of both outlines, so a piece has to be flattened beforehand.
            qDebug() << "Warning: animating curved element.";
        }
    }

    const int stampWidth = m_scaledStamp.width();
    const int stampHeight = m_scaledStamp.height();
    // The drawn area comes from outside; the picture never grows past the largest side.
    const int width = std::min(MaxPictureSide, std::max(1, stampWidth + x1 - x0 + 1));
    const int height = std::min(MaxPictureSide, std::max(1, stampHeight + y1 - y0 + 1));
    m_paintDirectly = false;
    m_strokePicture = QPixmap(width, height);
    m_strokePicture.fill(Qt::transparent);
    // With a stamp 12 high and corners at y 20 and 70, the picture has 12 + 70 - 20 + 1 = 63 rows,
    // from y 14 to 76, which holds a stamp centred on either corner.
    m_strokePictureOrigin = QPoint(x0 - stampWidth / 2, y0 - stampHeight / 2);
    QPainter painter(&m_strokePicture);
    painter.setRenderHints(kPictureHints);
    if (!old.isNull())
        painter.drawPixmap(0, 0, old);
    // Follows the copy of the old picture, which is placed in picture pixels, while the stamps use
    // item coordinates.
    painter.translate(-m_strokePictureOrigin);
    const QVector<QPointF> points = pointsAlongPath(m_path, 1.0);
    for (const QPointF &point : points)
        drawStamp(painter, point);
    m_pictureComplete = true;
}

// Path utilities.

void BPath::simplifyPath()
{
    if (m_path.isEmpty())
        return;
    const QPainterPath old = m_path;
    bool hasMove = false;
    for (int i = 0; i < old.elementCount() && !hasMove; ++i)
        hasMove = old.elementAt(i).type == QPainterPath::MoveToElement;
    if (!hasMove)
        return;

    QPainterPath simplified;
    simplified.moveTo(old.elementAt(0));
    int runStart = 1;
    int runLength = 0;
    for (int i = 1; i < old.elementCount(); ++i) {
        const QPainterPath::Element element = old.elementAt(i);
        if (element.type != QPainterPath::MoveToElement) {
            ++runLength;
            continue;
        }
        if (runLength > kSimplifySamples) {
            // A run of 23 elements gives a stride of 4 and takes those at offsets 0, 4, 8, 12 and
            // 16 from runStart.
            const int stride = runLength / kSimplifySamples;
            for (int j = 0; j < kSimplifySamples; ++j)
                simplified.lineTo(old.elementAt(runStart + j * stride));
        }
        simplified.lineTo(element);
        runStart = i;
        runLength = 0;
    }
    m_path = simplified;
    qDebug() << "Info: path simplificated, elements descreased from:" << old.elementCount()
             << "to:" << simplified.elementCount();
}

// Each move opens a new piece: move, line, move, line, line gives two, of two and three elements.
// An empty outline gives an empty list.
QVector<BPath *> BPath::splitSubpaths(bool flattenCurves) const
{
    QVector<QPainterPath> subpaths;
    const int count = m_path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = m_path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            subpaths.append(QPainterPath());
            subpaths.last().moveTo(element);
            break;
        case QPainterPath::LineToElement:
            if (subpaths.isEmpty())
                subpaths.append(QPainterPath());
            subpaths.last().lineTo(element);
            break;
        case QPainterPath::CurveToElement: {
            if (subpaths.isEmpty())
                subpaths.append(QPainterPath());
            // A cubic curve takes three elements: first control point, second control point, end.
            // For one at index 3 the start is element 2 and the end element 5; used is then 2, so
            // the loop goes on at 6.
            const QPointF start = i > 0 ? QPointF(m_path.elementAt(i - 1)) : QPointF();
            QPointF control2;
            QPointF end;
            int used = 0;
            if (i + 1 < count && m_path.elementAt(i + 1).type == QPainterPath::CurveToDataElement) {
                control2 = m_path.elementAt(i + 1);
                used = 1;
                if (i + 2 < count
                    && m_path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                    end = m_path.elementAt(i + 2);
                    used = 2;
                }
            }
            if (flattenCurves) {
                const QVector<QPointF> points = curvePoints(start, element, control2, end);
                for (const QPointF &point : points)
                    subpaths.last().lineTo(point);
            }
            i += used;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }

    QVector<BPath *> pieces;
    pieces.reserve(subpaths.size());
    for (const QPainterPath &subpath : qAsConst(subpaths)) {
        auto *piece = new BPath(*this);
        piece->setPath(subpath, true);
        pieces.append(piece);
    }
    return pieces;
}

bool BPath::hasSeveralSubpaths() const
{
    // Element 0 is the move that opens the first subpath, so a move counts from index 1 on, even
    // one with nothing after it.
    for (int i = 1; i < m_path.elementCount(); ++i) {
        if (m_path.elementAt(i).type == QPainterPath::MoveToElement)
            return true;
    }
    return false;
}
