/*
 * Keeps the state that board objects share: id, pen, brush, bound graphics item and optional
 * animation. The pen setters check the lock bits, change the member and then pass the old pen to
 * penChanged(), so that a derived kind can react. An item has to be bound with setGraphicsItem()
 * before createAnimation() has any effect. The object owns its animation and deletes it, but it
 * does not delete the item.
 */
#include "bobject.h"

#include "base/idgenerator.h"
#include "boardviewaccess.h"
#include "core/settings.h"
#include "smartanimationinterface.h"

#include <QGraphicsItem>

namespace {
constexpr int kNewIdLength = 6;
constexpr int kCopyIdLength = 8;
// A drawing time above a minute is not a drawing time; the replay uses a short stand-in.
constexpr qint64 kLongestCreationTime = 60000;
constexpr int kCreationTimeStandIn = 50;
constexpr int kOpaque = 255;

QString newId(int length)
{
    return QString::fromLatin1(makeUniqueId(length));
}
} // namespace

BObject::BObject()
    : BObject(QString())
{
}

BObject::BObject(const QString &id)
    : m_objectId(id.isEmpty() ? newId(kNewIdLength) : id)
{
    // Drawing time counts from construction until recordCreationTime() reads it.
    m_creationTimer.start();
}

// The item, page id, tracked records and drawing time are not copied, so the first properties() of
// the copy reports every key. The timer stays unstarted, which recordCreationTime() checks for.
BObject::BObject(const BObject &other)
    : m_styleLocks(other.m_styleLocks)
    , m_brush(other.m_brush)
    , m_pen(other.m_pen)
    , m_hasEditor(other.m_hasEditor)
    , m_objectType(other.m_objectType)
    , m_objectId(newId(kCopyIdLength))
    , m_parentObject(other.m_parentObject)
    , m_hyperlink(other.m_hyperlink)
    , m_locked(other.m_locked)
    , m_replicate(other.m_replicate)
    , m_revealer(other.m_revealer)
{
    // The copy's animation is pointed at the copy once the copy binds its item.
    if (other.m_animation)
        m_animation = other.m_animation->clone();
}

BObject::~BObject()
{
    // The derived part is already gone here, so a virtual call on this pointer reaches only the
    // versions of this class.
    BoardViewAccess::objectDestroyed(this);
    delete m_animation;
}

bool BObject::containsScenePoint(const QPointF &scenePoint) const
{
    if (!m_item)
        return false;
    // The bounding rectangle is in item coordinates, so the point is mapped there first. A rotated
    // item is thus tested against its own rotated box, not against an upright one in the scene.
    return m_item->boundingRect().contains(m_item->mapFromScene(scenePoint));
}

void BObject::addedToPage() { }

QList<BObject *> BObject::childObjects() const
{
    return {};
}

QRectF BObject::objectRect() const
{
    return m_item ? m_item->boundingRect() : QRectF();
}

void BObject::penChanged(const QPen &) { }

void BObject::brushChanged(const QBrush &) { }

void BObject::setGraphicsItem(QGraphicsItem *item)
{
    if (item) {
        // setFlags() replaces all flags the item had, so a kind that needs others must set them
        // after this call.
        item->setFlags(QGraphicsItem::ItemIsSelectable);
        item->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    }
    m_item = item;
    // This also rebinds an animation cloned by the copy constructor, which still lacks its new
    // object until now.
    if (m_animation)
        m_animation->setObject(this);
}

void BObject::setPageId(const QString &id)
{
    if (m_pageId != id)
        m_pageId = id;
}

void BObject::setParentObject(BObject *parent)
{
    m_parentObject = parent;
    // A null parent clears the pointer but leaves the stored parent id as it was.
    if (parent)
        m_parentItemId = parent->objectId();
}

// Style.

void BObject::setPen(const QPen &pen)
{
    // The mask is 124, and one locked part is enough to leave the quick path. With only
    // LockPenWidth (8) set, 8 & 124 is not 0, so each setter below tests its own bit and
    // everything but the width changes.
    const quint32 penLocks = LockPenColor | LockPenWidth | LockPenCap | LockPenJoin | LockPenStyle;
    if (isStyleUnlocked(penLocks)) {
        const QPen old = m_pen;
        m_pen = pen;
        penChanged(old);
        return;
    }
    setPenColor(pen.color());
    setPenWidthF(pen.widthF());
    setPenCapStyle(pen.capStyle());
    setPenJoinStyle(pen.joinStyle());
    // setDashPattern() switches the pen to the custom style by itself, so setPenStyle() is not
    // needed in this case.
    if (pen.style() == Qt::CustomDashLine) {
        setPenDashPattern(pen.dashPattern());
        setPenDashOffset(pen.dashOffset());
    } else {
        setPenStyle(pen.style());
    }
}

void BObject::setPenColor(const QColor &color)
{
    if (!isStyleUnlocked(LockPenColor))
        return;
    QColor newColor = color;
    if (m_objectType == ToolSelection::T_PEN_HIGHTLIGHTER) {
        // A highlighter stays translucent whatever colour is chosen.
        const Settings *settings = Settings::instance();
        // Only the alpha is replaced, by that of the stored highlighter pen, or by 255 when the
        // settings hold no such pen.
        const auto row = settings->penTools.constFind(ToolSelection::T_PEN_HIGHTLIGHTER);
        newColor.setAlpha(row != settings->penTools.constEnd() ? row->pen.color().alpha()
                                                               : kOpaque);
    }
    const QPen old = m_pen;
    m_pen.setColor(newColor);
    penChanged(old);
}

void BObject::setPenWidth(int width)
{
    if (!isStyleUnlocked(LockPenWidth))
        return;
    const QPen old = m_pen;
    m_pen.setWidth(width);
    penChanged(old);
}

void BObject::setPenWidthF(qreal width)
{
    if (!isStyleUnlocked(LockPenWidth))
        return;
    const QPen old = m_pen;
    m_pen.setWidthF(width);
    penChanged(old);
}

void BObject::setPenCapStyle(Qt::PenCapStyle style)
{
    if (!isStyleUnlocked(LockPenCap))
        return;
    const QPen old = m_pen;
    m_pen.setCapStyle(style);
    penChanged(old);
}

void BObject::setPenJoinStyle(Qt::PenJoinStyle style)
{
    if (!isStyleUnlocked(LockPenJoin))
        return;
    const QPen old = m_pen;
    m_pen.setJoinStyle(style);
    penChanged(old);
}

void BObject::setPenStyle(Qt::PenStyle style)
{
    if (!isStyleUnlocked(LockPenStyle))
        return;
    const QPen old = m_pen;
    m_pen.setStyle(style);
    penChanged(old);
}

void BObject::setPenDashPattern(const QVector<qreal> &pattern)
{
    if (!isStyleUnlocked(LockPenStyle))
        return;
    const QPen old = m_pen;
    m_pen.setDashPattern(pattern);
    penChanged(old);
}

void BObject::setPenDashOffset(qreal offset)
{
    if (!isStyleUnlocked(LockPenStyle))
        return;
    const QPen old = m_pen;
    m_pen.setDashOffset(offset);
    penChanged(old);
}

void BObject::setBrush(const QBrush &brush)
{
    const bool colorFree = isStyleUnlocked(LockBrushColor);
    const bool styleFree = isStyleUnlocked(LockBrushStyle);
    // Whole assignment also carries over a texture or gradient, which the separate colour and
    // style steps do not.
    if (colorFree && styleFree) {
        const QBrush old = m_brush;
        m_brush = brush;
        brushChanged(old);
        return;
    }
    if (colorFree) {
        const QBrush old = m_brush;
        m_brush.setColor(brush.color());
        brushChanged(old);
    }
    if (styleFree) {
        const QBrush old = m_brush;
        m_brush.setStyle(brush.style());
        brushChanged(old);
    }
}

void BObject::setBrushColor(const QColor &color)
{
    if (!isStyleUnlocked(LockBrushColor))
        return;
    const QBrush old = m_brush;
    m_brush.setColor(color);
    brushChanged(old);
}

void BObject::setBrushStyle(Qt::BrushStyle style)
{
    if (!isStyleUnlocked(LockBrushStyle))
        return;
    const QBrush old = m_brush;
    m_brush.setStyle(style);
    brushChanged(old);
}

void BObject::setBrushAlpha(qreal alpha)
{
    // Alpha falls under the style lock, so it can change while the colour is locked.
    if (!isStyleUnlocked(LockBrushStyle))
        return;
    QColor color = m_brush.color();
    color.setAlphaF(qBound(0.0, alpha, 1.0));
    m_brush.setColor(color);
}

void BObject::copyStyle(const BObject *other)
{
    if (!other)
        return;
    // Assigned directly, so the object's own locks do not hold back the copy, and the other's
    // locks replace them.
    m_styleLocks = other->m_styleLocks;
    m_pen = other->m_pen;
    m_brush = other->m_brush;
    if (m_item && other->m_item)
        m_item->setTransform(other->m_item->transform());
}

// Animation and timing.

void BObject::createAnimation()
{
    if (m_animation || !m_item)
        return;
    m_animation = SmartAnimationInterface::create(this);
    if (m_animation)
        m_animation->setObject(this);
}

void BObject::setAnimation(SmartAnimationInterface *animation)
{
    // Without this test, setting the same animation again would delete it and keep a dangling
    // pointer.
    if (animation == m_animation)
        return;
    delete m_animation;
    m_animation = animation;
    if (m_animation)
        m_animation->setObject(this);
}

void BObject::recordCreationTime()
{
    // Zero stands for "not recorded yet", so a time loaded from a record is kept too.
    if (m_animationCreationTime != 0)
        return;
    // A copy never started its timer; it was not drawn, so it gets the stand-in.
    const qint64 elapsed
            = m_creationTimer.isValid() ? m_creationTimer.elapsed() : kLongestCreationTime + 1;
    m_creationTimer.invalidate();
    m_animationCreationTime = creationTimeFromElapsed(elapsed);
}

int BObject::creationTimeFromElapsed(qint64 elapsedMs)
{
    // 60000 is kept, while the 60001 passed for an unstarted timer gives 50. The limit also keeps
    // the cast to int lossless.
    if (elapsedMs < 0 || elapsedMs > kLongestCreationTime)
        return kCreationTimeStandIn;
    return static_cast<int>(elapsedMs);
}
