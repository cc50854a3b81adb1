/*
 * Paints a picture with marked areas and turns mouse input into changes to the area list. Areas,
 * the grab point and the highlight are held in unzoomed picture pixels: the mouse handlers convert
 * through toPicture and paintEvent scales the painter, so a zoom change leaves them untouched. A
 * press takes an area out of the list into m_current, or starts a new one there; moves change it,
 * and the release clamps it, orders its edges and appends it to m_areas. hitTest records the part
 * under the pointer, which both dragging and hover painting use. setPixmap has to come before
 * setScale, which multiplies the size stored there.
 */
#include "imagepreview.h"

#include "core/settings.h"

#include <QDebug>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include <cstdlib>

namespace {
// Counted in screen pixels; setScale divides it by the zoom to get m_grip.
constexpr int kGripDistance = 10;
constexpr int kLabelOffset = 3;
constexpr double kMinimumZoom = 0.01;

QString typeName(ImagePreview::DrawType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<ImagePreview::DrawType>().valueToKey(type));
}
} // namespace

ImagePreview::ImagePreview(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    m_current.rect = QRect();
    setMouseTracking(true);
    m_menu = new QMenu(tr("Menu"), this);
    QFont menuFont = font();
    // A font sized in pixels reports -1 here, so it is left unscaled.
    if (menuFont.pointSizeF() > 0)
        menuFont.setPointSizeF(menuFont.pointSizeF() * Settings::instance()->uiScale);
    m_menu->setFont(menuFont);
    m_menu->addAction(tr("Expand"), this, &ImagePreview::expand);
    m_menu->addAction(tr("Delete"), this, &ImagePreview::deleteRect);
}

// Areas drawn on the former picture are dropped. Zoom and grip go back together, because m_grip
// has to match m_zoom.
void ImagePreview::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_areas.clear();
    m_zoom = 1.0;
    m_grip = kGripDistance;
    m_pictureSize = pixmap.size();
    resize(m_pictureSize);
    setMinimumSize(m_pictureSize);
    update();
}

// Keeps areas, zoom and m_pictureSize, so the new pixmap should have the size of the old one;
// otherwise clamping and the widget size would still follow the former picture.
void ImagePreview::replacePixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

// Only the widget size and the grip change; the pixmap stays unscaled and the painter does the
// zooming. Factors below kMinimumZoom are ignored, which also keeps toPicture from dividing by
// zero.
void ImagePreview::setScale(double factor)
{
    if (factor < kMinimumZoom)
        return;
    m_zoom = factor;
    // Keeps the grip about equally wide on screen: zoom 2 gives 5 picture pixels, zoom 0.5 gives
    // 20.
    m_grip = int(kGripDistance / factor);
    const QSize size(qRound(m_pictureSize.width() * factor),
                     qRound(m_pictureSize.height() * factor));
    resize(size);
    setMinimumSize(size);
    update();
}

QVector<QRect> ImagePreview::areaRects() const
{
    QVector<QRect> rects;
    rects.reserve(m_areas.size());
    for (const MarkArea &area : m_areas)
        rects.append(area.rect);
    return rects;
}

void ImagePreview::addTextRect(const QRect &rect)
{
    // Rejects empty rectangles, including a default QRect, whose right edge is -1. A rectangle of
    // one pixel passes, as its left and right are equal.
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) {
        qDebug() << "ImagePreview: error added invalid text rect" << rect;
        return;
    }
    MarkArea area;
    // In select mode the middle of the new area is painted as hovered until a later hitTest sets
    // the real part.
    area.hovered = MT_CENTER;
    area.rect = rect;
    area.type = DT_TEXT;
    m_areas.append(area);
}

void ImagePreview::setMode(DrawType mode)
{
    m_mode = mode;
    // Without tracking, Qt sends move events only while a button is held, so hover parts are
    // refreshed in select mode alone.
    setMouseTracking(mode == DT_SELECT);
}

void ImagePreview::setMarkAreaSelect()
{
    setMode(DT_SELECT);
}

void ImagePreview::setMarkAreaText()
{
    setMode(DT_TEXT);
}

void ImagePreview::setMarkAreaImage()
{
    setMode(DT_IMAGE);
}

void ImagePreview::setMarkAreaDelete()
{
    setMode(DT_DELETE);
}

void ImagePreview::clearRects()
{
    m_areas.clear();
    update();
}

// Finds the area by m_grabPoint, the point kept from the mouse handlers, because a menu action
// runs after they have returned. If no area holds that point, nothing changes.
void ImagePreview::expand()
{
    const int index = firstAreaAt(m_grabPoint);
    if (index >= 0)
        m_areas[index].rect = QRect(QPoint(0, 0), m_pictureSize);
    update();
}

void ImagePreview::deleteRect()
{
    const int index = firstAreaAt(m_grabPoint);
    if (index >= 0)
        m_areas.remove(index);
    update();
}

// Parses text such as "bbox 10 20 30 40; more" into a highlight with corners (10, 20) and (30,
// 40). The old highlight is cleared first, so an empty or malformed string simply removes it.
void ImagePreview::selectRect(QString coords)
{
    m_highlight = QRect();
    if (!coords.isEmpty() && coords.startsWith(QLatin1String("bbox"))) {
        const int end = coords.indexOf(QLatin1Char(';'));
        // With no semicolon, end is -1 and left() returns the whole string. The first piece, which
        // holds the bbox keyword, is then dropped so that four numbers remain.
        QStringList pieces = coords.left(end).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        pieces.removeFirst();
        if (pieces.size() == 4) {
            bool ok[4];
            const int x0 = pieces[0].toInt(&ok[0]);
            const int y0 = pieces[1].toInt(&ok[1]);
            const int x1 = pieces[2].toInt(&ok[2]);
            const int y1 = pieces[3].toInt(&ok[3]);
            if (ok[0] && ok[1] && ok[2] && ok[3])
                m_highlight = QRect(QPoint(x0, y0), QPoint(x1, y1));
        }
    }
    update();
}

// Inverse of the painter scale: at zoom 2, widget x 101 becomes 50.5 and rounds to 51.
QPoint ImagePreview::toPicture(const QPoint &widgetPos) const
{
    return QPoint(qRound(widgetPos.x() / m_zoom), qRound(widgetPos.y() / m_zoom));
}

// Where areas overlap, the one with the lowest index wins. Returns -1 when no area holds the
// point.
int ImagePreview::firstAreaAt(const QPoint &p) const
{
    for (int i = 0; i < m_areas.size(); ++i) {
        if (m_areas.at(i).rect.contains(p))
            return i;
    }
    return -1;
}

// Classifies p against the area and also stores the result in area.hovered, which mouseMoveEvent
// and paintHovered read later. Corners are tested before edges, since a point in a corner is near
// two edges as well. In an area narrower than the grip zones, left corners win over right ones and
// top over bottom.
ImagePreview::MoveType ImagePreview::hitTest(MarkArea &area, const QPoint &p) const
{
    const QRect &r = area.rect;
    const int d = m_grip;
    // The comparison is strict: with a grip of 10 and a left edge at 0, x 9 is near and x 10 is
    // not.
    const auto near = [d](int a, int b) { return std::abs(a - b) < d; };
    MoveType part = MT_CENTER;
    if (!r.contains(p))
        part = MT_NONE;
    else if (near(r.left(), p.x()) && near(r.top(), p.y()))
        part = MT_CORNER_TOPLEFT;
    else if (near(r.right(), p.x()) && near(r.top(), p.y()))
        part = MT_CORNER_TOPRIGHT;
    else if (near(r.left(), p.x()) && near(r.bottom(), p.y()))
        part = MT_CORNER_BOTTOMLEFT;
    else if (near(r.right(), p.x()) && near(r.bottom(), p.y()))
        part = MT_CORNER_BOTTOMRIGHT;
    else if (near(r.top(), p.y()))
        part = MT_EDGE_TOP;
    else if (near(r.right(), p.x()))
        part = MT_EDGE_RIGHT;
    else if (near(r.bottom(), p.y()))
        part = MT_EDGE_BOTOM;
    else if (near(r.left(), p.x()))
        part = MT_EDGE_LEFT;
    area.hovered = part;
    return part;
}

void ImagePreview::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = toPicture(event->pos());
    switch (m_mode) {
    case DT_SELECT: {
        const int index = firstAreaAt(p);
        if (index < 0)
            return;
        // The area leaves the list while it is held, so paintEvent draws it once, as m_current and
        // without a number. The release appends it at the end: pressing area 0 of three makes the
        // others 0 and 1, and it returns as 2.
        m_current = m_areas.takeAt(index);
        m_grabPoint = p;
        m_dragging = true;
        // Fixes the grabbed part for the whole drag; later moves read hovered and do not test
        // again.
        hitTest(m_current, p);
        break;
    }
    case DT_TEXT:
    case DT_IMAGE:
        m_current.type = m_mode;
        // Both corners are p, so the rectangle covers one pixel and is not null, which lets
        // paintEvent show it at once.
        m_current.rect = QRect(p, p);
        update();
        break;
    default:
        break;
    }
}

void ImagePreview::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = toPicture(event->pos());
    if (event->buttons() == Qt::NoButton) {
        for (MarkArea &area : m_areas) {
            hitTest(area, p);
            // Rounds outwards so that a fractional edge is repainted too: at zoom 0.5, x 3 and
            // width 5 cover 1.5 to 4.0 on screen, and the update spans pixels 1 to 4.
            const QRect onScreen(qFloor(area.rect.x() * m_zoom), qFloor(area.rect.y() * m_zoom),
                                 qCeil(area.rect.width() * m_zoom) + 1,
                                 qCeil(area.rect.height() * m_zoom) + 1);
            update(onScreen);
        }
        return;
    }
    QRect &r = m_current.rect;
    if (m_mode == DT_SELECT && m_dragging) {
        switch (m_current.hovered) {
        case MT_CENTER:
            r.moveCenter(r.center() + (p - m_grabPoint));
            // Moving the reference point along makes each event add only the distance since the
            // previous one.
            m_grabPoint = p;
            break;
        case MT_CORNER_TOPLEFT:
            r.setTopLeft(p);
            break;
        case MT_CORNER_TOPRIGHT:
            r.setTopRight(p);
            break;
        case MT_CORNER_BOTTOMLEFT:
            r.setBottomLeft(p);
            break;
        case MT_CORNER_BOTTOMRIGHT:
            r.setBottomRight(p);
            break;
        case MT_EDGE_TOP:
            r.setTop(p.y());
            break;
        case MT_EDGE_RIGHT:
            r.setRight(p.x());
            break;
        case MT_EDGE_BOTOM:
            r.setBottom(p.y());
            break;
        case MT_EDGE_LEFT:
            r.setLeft(p.x());
            break;
        default:
            break;
        }
    } else if (m_mode == DT_TEXT || m_mode == DT_IMAGE) {
        // The corner may pass left of or above the starting point; the release handler puts the
        // edges in order.
        r.setBottomRight(p);
    }
    update();
}

void ImagePreview::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = toPicture(event->pos());
    // Deletion happens on release, at the point where the button comes up, and never involves
    // m_current.
    if (m_mode == DT_DELETE) {
        const int index = firstAreaAt(p);
        if (index >= 0)
            m_areas.remove(index);
        update();
        return;
    }
    // A press that hit no area leaves m_current at its default type, so there is nothing to store.
    if (m_current.type == DT_NONE)
        return;
    // Clamped first, ordered second: an area dragged leftwards past the border keeps its
    // negative left edge, and recognition later discards it.
    QRect &r = m_current.rect;
    if (r.left() < 0)
        r.setLeft(0);
    if (r.top() < 0)
        r.setTop(0);
    // QRect::right() is the last column inside the rectangle, hence the -1: in a picture 100 wide,
    // 130 becomes 99.
    if (r.right() > m_pictureSize.width() - 1)
        r.setRight(m_pictureSize.width() - 1);
    if (r.bottom() > m_pictureSize.height() - 1)
        r.setBottom(m_pictureSize.height() - 1);
    // A drag from x 50 to x 20 leaves left 50 and right 20; swapping gives 20 to 50. Labels and
    // hover strips are measured from left and top as the smaller edges.
    if (r.right() < r.left()) {
        const int left = r.left();
        r.setLeft(r.right());
        r.setRight(left);
    }
    if (r.bottom() < r.top()) {
        const int top = r.top();
        r.setTop(r.bottom());
        r.setBottom(top);
    }
    m_areas.append(m_current);
    // Resets the type to DT_NONE, so that a release without a matching press stops at the check
    // above.
    m_current = MarkArea();
    m_dragging = false;
    update();
    // Tested after the append, so the area just released counts as well. popup() returns at once
    // and wants global coordinates, hence QCursor::pos().
    if (m_mode == DT_SELECT && event->button() == Qt::RightButton && firstAreaAt(p) >= 0)
        m_menu->popup(QCursor::pos());
}

void ImagePreview::wheelEvent(QWheelEvent *event)
{
    // The base class ignores the event, so it passes on to the parent widget, for instance to
    // scroll.
    if (!m_wheelZoom) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    if (event->angleDelta().isNull())
        return;
    // The step is added, not multiplied: 1.0 goes to 1.05. One step down from 0.05 lands near
    // zero, which setScale refuses.
    setScale(event->angleDelta().y() > 0 ? m_zoom + m_wheelStep : m_zoom - m_wheelStep);
}

// Fills the same zones that hitTest tells apart, with strips m_grip wide along the edges.
void ImagePreview::paintHovered(QPainter &painter, const MarkArea &area) const
{
    const QRect &r = area.rect;
    const int d = m_grip;
    QRect part;
    switch (area.hovered) {
    case MT_CENTER:
        part = r.adjusted(d, d, -d, -d);
        break;
    case MT_CORNER_TOPLEFT:
        part = QRect(r.left(), r.top(), d, d);
        break;
    case MT_CORNER_TOPRIGHT:
        // The +1 is due to the inclusive right edge: with right 99 and a grip of 10 the strip
        // covers 90 to 99, the columns that hitTest calls near.
        part = QRect(r.right() - d + 1, r.top(), d, d);
        break;
    case MT_CORNER_BOTTOMLEFT:
        part = QRect(r.left(), r.bottom() - d + 1, d, d);
        break;
    case MT_CORNER_BOTTOMRIGHT:
        part = QRect(r.right() - d + 1, r.bottom() - d + 1, d, d);
        break;
    case MT_EDGE_TOP:
        part = QRect(r.left(), r.top(), r.width(), d);
        break;
    case MT_EDGE_RIGHT:
        part = QRect(r.right() - d + 1, r.top(), d, r.height());
        break;
    case MT_EDGE_BOTOM:
        part = QRect(r.left(), r.bottom() - d + 1, r.width(), d);
        break;
    case MT_EDGE_LEFT:
        part = QRect(r.left(), r.top(), d, r.height());
        break;
    default:
        return;
    }
    painter.fillRect(part, area.type == DT_TEXT ? m_textColor : m_imageColor);
}

void ImagePreview::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(50, 50, 50, 50));
    if (m_pixmap.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("Load image"));
        return;
    }
    // From here on all drawing is in picture pixels, so areas, labels and highlight grow with the
    // zoom. The background and the hint above are drawn before scaling, in widget coordinates.
    painter.scale(m_zoom, m_zoom);
    painter.drawPixmap(0, 0, m_pixmap);

    // Shows the area being drawn or dragged, which is not in m_areas yet.
    if (!m_current.rect.isNull()) {
        painter.setBrush(m_current.type == DT_IMAGE ? m_imageColor : m_textColor);
        painter.drawRect(m_current.rect);
        painter.setBrush(Qt::NoBrush);
    }
    const QFontMetrics metrics(font());
    for (const MarkArea &area : qAsConst(m_areas)) {
        if (area.type != DT_TEXT && area.type != DT_IMAGE) {
            qDebug() << "OCR ImagePreview: error wrong area type." << typeName(area.type);
            continue;
        }
        painter.fillRect(area.rect, area.type == DT_TEXT ? m_textColor : m_imageColor);
        // Identical areas share the number of the first of them.
        const QString number = QString::number(m_areas.indexOf(area));
        const QRect label(area.rect.left() + kLabelOffset, area.rect.top() + kLabelOffset,
                          metrics.horizontalAdvance(number), metrics.height());
        painter.fillRect(label, m_labelColor);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignCenter, number);
    }
    if (m_mode == DT_SELECT) {
        // Opacity and pen are restored afterwards so that they do not affect the highlight below.
        painter.save();
        painter.setOpacity(0.75);
        painter.setPen(Qt::NoPen);
        for (const MarkArea &area : qAsConst(m_areas)) {
            if (area.hovered != MT_NONE)
                paintHovered(painter, area);
        }
        painter.restore();
    }
    // A cleared highlight has its right edge at -1 and its left at 0, so it fails this test.
    if (m_highlight.right() >= m_highlight.left() && m_highlight.bottom() >= m_highlight.top())
        painter.fillRect(m_highlight, m_highlightColor);
}

#include "moc_imagepreview.cpp"
