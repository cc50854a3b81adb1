/*
 * Works out where the selection frame lies and draws it. updateContentRect() is the hub: it
 * measures the selected objects, adds a margin for the handles, has layoutHandles() place the
 * icons and then moves the companion menus. boundingRect() and paint() read the stored rectangles,
 * so a change of scale or mode has to pass through updateContentRect() before they agree with it.
 * The last methods find the view that shows the frame and map points into it.
 */
#include "selection.h"

#include "core/settings.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "selectionmenu.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace {
// A pen stroke is framed by its ink: its bounds leave room for the picture it is drawn from,
// which for a broad highlighter is far larger than the stroke.
QRectF framedArea(QGraphicsItem *item)
{
    const QRectF bounds = item->sceneBoundingRect();
    auto *stroke = dynamic_cast<BPath *>(item);
    if (!stroke || stroke->objectTypeGroup() != ToolSelection::T_PEN)
        return bounds;
    // The path is mapped to the scene first, because the bounds it is cut with are in scene
    // coordinates too.
    const QPainterPath outline = stroke->sceneTransform().map(stroke->path());
    if (outline.elementCount() == 0)
        return bounds;
    // Half the pen's width lies on each side of the path: a width of 20 adds 10 units all round,
    // and a width below one counts as one.
    const double half = qMax(1.0, stroke->pen().widthF()) / 2.0;
    const QRectF ink = outline.boundingRect().adjusted(-half, -half, half, half);
    const QRectF shared = ink.intersected(bounds);
    return shared.isEmpty() ? bounds : shared;
}
} // namespace

// Child items, when there are any, take the place of the object list. Objects without a graphics
// item are passed over, and an empty selection gives a null rectangle.
QRectF Selection::objectsRect() const
{
    QRectF rect;
    const QList<QGraphicsItem *> children = childItems();
    if (!children.isEmpty()) {
        for (QGraphicsItem *child : children)
            rect = rect.united(framedArea(child));
        return rect;
    }
    for (BObject *object : _selectedObjects) {
        if (QGraphicsItem *item = object->graphicsItem())
            rect = rect.united(framedArea(item));
    }
    return rect;
}

void Selection::updateContentRect()
{
    ensureIcons();
    // The scene must be told before contentRect changes, as boundingRect() is built from it.
    prepareGeometryChange();
    contentRect = objectsRect();
    // objectsRect() answers in scene coordinates. Clearing the shift a drag left on the frame lets
    // the rectangle serve as item coordinates unchanged.
    resetTransform();
    setPos(0, 0);

    const double c = snapOnIcon.width() * handleScale;
    // The margin is one circle handle plus half a snap icon, scaled. With both icons 20 wide at
    // scale 1, c is 20 and m is 30; an object 40 wide is below 4 * c = 80, so m becomes min(63, 30
    // + 20) = 50.
    double m = (circleIcon.width() + c / handleScale * 0.5) * handleScale;
    const double objectsWidth = contentRect.width();
    // Handles of a very narrow object would overlap; the margin widens up to 2.1 times.
    if (4 * c > objectsWidth)
        m = qMin(2.1 * m, m + (4 * c - objectsWidth) / 2);
    contentRect.adjust(-m, -m, m, m);
    if (isLockMarker) {
        const QSize lockSize = scaledSize(2, 3);
        contentRect.adjust(0, -lockSize.height() / 2.0, lockSize.width() / 2.0, 0);
    }
    layoutHandles();
    positionMenus();
}

// Rectangles of a mode or badge that has been switched off stay in handleRects, so a reader must
// check the flag before using them.
void Selection::layoutHandles()
{
    ensureIcons();
    const double X = contentRect.x();
    const double Y = contentRect.y();
    const double W = contentRect.width();
    const double H = contentRect.height();
    const double s = handleScale;
    const auto put = [&](int key, const QPixmap &pixmap, double x, double y) {
        handleRects.insert(key, QRectF(x, y, pixmap.width() * s, pixmap.height() * s));
    };
    const auto w = [s](const QPixmap &p) { return p.width() * s; };
    const auto h = [s](const QPixmap &p) { return p.height() * s; };

    put(TopLeft, corner180Icon, X, Y);
    put(Top, circleIcon, X + W / 2 - w(circleIcon) / 2, Y);
    put(Rotate, rotateIcon, X + W - w(rotateIcon), Y);
    put(Left, circleIcon, X, Y + H / 2 - h(circleIcon) / 2);
    put(Right, circleIcon, X + W - w(circleIcon), Y + H / 2 - h(circleIcon) / 2);
    put(BottomLeft, corner90Icon, X, Y + H - h(corner90Icon));
    put(Bottom, circleIcon, X + W / 2 - w(circleIcon) / 2, Y + H - h(circleIcon));
    put(BottomRight, cornerIcon, X + W - w(cornerIcon), Y + H - h(cornerIcon));
    const QRectF rotate = handleRects.value(Rotate);
    // Half an icon is left free beside the rotate handle: with the handle at x = 100 and an icon
    // 20 wide, the toggle spans 70 to 90.
    snapToggleRect
            = QRectF(rotate.x() - 1.5 * w(snapOnIcon), rotate.y(), w(snapOnIcon), h(snapOnIcon));
    if (reversalMode) {
        const QPixmap &up = reversalIcons[ReversalVertical];
        const QPixmap &side = reversalIcons[ReversalHorizontal];
        put(ReversalVertical, up, X + W / 2 - w(up) / 2, Y - h(up));
        put(ReversalHorizontal, side, X + W, Y + H / 2 - h(side) / 2);
    }
    if (mirrorMode) {
        const QPixmap &up = mirrorIcons[MirrorUp];
        const QPixmap &right = mirrorIcons[MirrorRight];
        const QPixmap &down = mirrorIcons[MirrorDown];
        const QPixmap &left = mirrorIcons[MirrorLeft];
        put(MirrorUp, up, X + W / 2 - w(up) / 2, Y - h(up));
        put(MirrorRight, right, X + W, Y + H / 2 - h(right) / 2);
        put(MirrorDown, down, X + W / 2 - w(down) / 2, Y + H);
        put(MirrorLeft, left, X - w(left), Y + H / 2 - h(left) / 2);
    }
    if (badgeVisible) {
        const QPixmap &badge = linkIcons[linkType];
        put(Badge, badge, X + W / 2 - w(badge) / 2, Y + H);
    }
}

// Mode icons and the badge lie outside contentRect, so they are added here; the scene repaints
// only what this rectangle covers.
QRectF Selection::boundingRect() const
{
    if (reversalMode)
        return contentRect.united(handleRects.value(ReversalVertical))
                .united(handleRects.value(ReversalHorizontal));
    if (mirrorMode) {
        QRectF rect = contentRect;
        for (int key = MirrorUp; key <= MirrorLeft; ++key)
            rect = rect.united(handleRects.value(key));
        return rect;
    }
    if (badgeVisible)
        return contentRect.adjusted(0, 0, 0, badgeGap + scaledSize(4, 5).height());
    return contentRect;
}

void Selection::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    ensureIcons();
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(framePen);
    painter->setBrush(frameBrush);
    const auto drawIcon = [painter](const QRectF &target, const QPixmap &pixmap) {
        painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    };
    const auto drawBadge = [&]() {
        if (badgeVisible && linkIcons.contains(linkType))
            drawIcon(handleRects.value(Badge), linkIcons[linkType]);
    };
    // An armed clone frame has no handles. Its outline is taken from objectsRect(), in scene
    // coordinates, so it is in place only while the frame has no transform of its own.
    if (infiniteClone) {
        const QRectF r = objectsRect().adjusted(-5, -5, 5, 5);
        painter->drawRect(r.translated(handleScale, handleScale));
        painter->drawPixmap(QPointF(r.right() - int(cloneIcon.width() / 2),
                                    r.top() - int(cloneIcon.height() / 2)),
                            cloneIcon);
        drawBadge();
        return;
    }
    if (isLockMarker) {
        if (data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool()) {
            const QRectF r = objectsRect().adjusted(-5, -5, 5, 5);
            painter->drawRect(r.translated(handleScale, handleScale));
            painter->drawPixmap(QPointF(r.right() - int(lockIcon.width() / 2),
                                        r.top() - int(lockIcon.height() / 2)),
                                lockIcon);
        }
        drawBadge();
        return;
    }
    if (editTextMode)
        return;
    if (reversalMode) {
        drawIcon(handleRects.value(ReversalVertical), reversalIcons[ReversalVertical]);
        drawIcon(handleRects.value(ReversalHorizontal), reversalIcons[ReversalHorizontal]);
    }
    if (mirrorMode) {
        for (int key = MirrorUp; key <= MirrorLeft; ++key)
            drawIcon(handleRects.value(key), mirrorIcons[key]);
    }
    drawBadge();
    // The inset puts the dashed line through the centres of the round handles: a circle 20 wide at
    // scale 1 has its centre 10 units inside contentRect.
    const double d = circleIcon.width() * 0.5 * handleScale;
    painter->drawRect(contentRect.adjusted(d, d, -d, -d));
    // The slicer's vertices and buttons would be hidden under the handles.
    if (isImageSliceVisible())
        return;
    drawIcon(handleRects.value(TopLeft), corner180Icon);
    drawIcon(handleRects.value(Top), circleIcon);
    drawIcon(handleRects.value(Rotate), rotateIcon);
    drawIcon(handleRects.value(Left), circleIcon);
    drawIcon(handleRects.value(Right), circleIcon);
    drawIcon(handleRects.value(BottomLeft), corner90Icon);
    drawIcon(handleRects.value(Bottom), circleIcon);
    drawIcon(handleRects.value(BottomRight), cornerIcon);
    drawIcon(snapToggleRect, Settings::instance()->rotationSnap ? snapOnIcon : snapOffIcon);
}

void Selection::setHandleScale(double scale)
{
    handleScale = scale;
    // A hidden frame only stores the scale; the next updateContentRect() applies it.
    if (isVisible())
        updateContentRect();
    // Zooming moves the column with the frame; the clamping waits for the next placement.
    if (_selectionMenu && _selectionMenu->isVisible())
        _selectionMenu->moveTo(mapToView(handleRects.value(Rotate).topRight()));
}

// Mirror and reversal exclude each other, so switching one on clears the other. The geometry
// notice precedes the flag because boundingRect() depends on it.
void Selection::setMirrorMode(bool on)
{
    prepareGeometryChange();
    mirrorMode = on;
    if (on)
        reversalMode = false;
    updateContentRect();
    showMenuUnlessInMode(on);
}

void Selection::setReversalMode(bool on)
{
    prepareGeometryChange();
    reversalMode = on;
    if (on)
        mirrorMode = false;
    updateContentRect();
    showMenuUnlessInMode(on);
}

void Selection::showMenuUnlessInMode(bool on)
{
    // The mode's icons stand where the column would.
    if (!_selectionMenu)
        return;
    if (on)
        _selectionMenu->hideSelectionMenu();
    else
        _selectionMenu->showSelectionMenu();
}

// A scene can have several views, so the right one is picked by object name. Callers must expect
// null when the frame is in no scene or no view carries the name.
QGraphicsView *Selection::boardView() const
{
    if (!scene())
        return nullptr;
    const QString name = Settings::instance()->desktopModeActive ? QStringLiteral("desktopView")
                                                                 : QStringLiteral("view");
    for (QGraphicsView *view : scene()->views()) {
        if (view->objectName() == name)
            return view;
    }
    return nullptr;
}

QPoint Selection::mapToView(const QPointF &itemPoint) const
{
    QGraphicsView *view = boardView();
    if (!view) {
        qDebug() << "View is null";
        return QPoint(0, 0);
    }
    return view->mapFromScene(mapToScene(itemPoint));
}
