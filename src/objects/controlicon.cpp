/*
 * Draws a 24 by 24 picture, plain or as a white glyph on a coloured disc, and turns mouse events
 * into signals that carry the icon's id. The position lives in m_rect, so moving the icon shifts
 * that rectangle and not the item's pos(). setBadgeColor prepares the glyph once, and paint
 * chooses between the two looks by whether the colour is valid.
 */
#include "controlicon.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

namespace {
constexpr int kIconSide = 24;
// The glyph inside a badge keeps clear of its rim.
constexpr int kBadgeGlyphSide = 16;
constexpr qreal kBadgeRimWidth = 2.0;
} // namespace

ControlIcon::ControlIcon(int id, QGraphicsItem *parent, const QString &pixmapPath)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_id(id)
    , m_rect(0, 0, kIconSide, kIconSide)
{
    const QPixmap pixmap(pixmapPath);
    if (!pixmap.isNull())
        m_pixmap = pixmap.scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void ControlIcon::setBadgeColor(const QColor &color)
{
    m_badgeColor = color;
    m_badgeGlyph = QPixmap();
    if (!color.isValid() || m_pixmap.isNull())
        return;
    // The picture's shape in white, whatever colour the picture itself has.
    QImage glyph = m_pixmap.toImage()
                           .scaled(kBadgeGlyphSide, kBadgeGlyphSide, Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter glyphPainter(&glyph);
    // SourceIn keeps the alpha already in the image and replaces its colour, so a half transparent
    // edge pixel becomes half transparent white.
    glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    glyphPainter.fillRect(glyph.rect(), Qt::white);
    glyphPainter.end();
    m_badgeGlyph = QPixmap::fromImage(glyph);
    update();
}

void ControlIcon::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_badgeColor.isValid()) {
        painter->drawPixmap(m_rect.topLeft(), m_pixmap);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, kBadgeRimWidth));
    painter->setBrush(m_badgeColor);
    // A pen is centred on the outline it draws; half its width of 2 as inset keeps the rim inside
    // m_rect.
    const qreal inset = kBadgeRimWidth / 2;
    painter->drawEllipse(QRectF(m_rect).adjusted(inset, inset, -inset, -inset));
    const int margin = (kIconSide - kBadgeGlyphSide) / 2;
    painter->drawPixmap(m_rect.topLeft() + QPoint(margin, margin), m_badgeGlyph);
    painter->restore();
}

void ControlIcon::moveTo(const QPoint &point)
{
    // boundingRect returns m_rect, so the scene must be told before it changes.
    prepareGeometryChange();
    m_rect.moveTopLeft(point);
}

void ControlIcon::moveBy(int dx, int dy)
{
    prepareGeometryChange();
    m_rect.translate(dx, dy);
}

void ControlIcon::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, which brings it the moves and the
    // release.
    event->accept();
    emit pressed(m_id);
}

void ControlIcon::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit moved(m_id, (event->scenePos() - event->lastScenePos()).toPoint());
}

void ControlIcon::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit released(m_id);
}

#include "moc_controlicon.cpp"
