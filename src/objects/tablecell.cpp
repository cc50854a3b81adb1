#include "tablecell.h"

#include <QGraphicsTextItem>
#include <QRect>

namespace {
constexpr int kContentZ = 2;
// Space kept free on each side of an object that is not a text.
constexpr double kContentMargin = 5.0;
} // namespace

TableCell::TableCell(const QRectF &rect, BObject *content, const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
    , m_rect(rect)
{
    setupItem();
    if (content)
        setTextObject(content, false);
}

TableCell::TableCell(const TableCell &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(other.parentItem())
    , m_rect(other.m_rect)
{
    setupItem();
    if (other.m_content)
        setTextObject(other.m_content->clone(), false);
}

TableCell::~TableCell()
{
    delete m_content;
}

BObject *TableCell::clone() const
{
    return new TableCell(*this);
}

void TableCell::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_TABLECELL);
}

void TableCell::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The cell's background, shade and borders are items of their own.
}

void TableCell::setTextObject(BObject *object, bool deleteOld)
{
    if (object == m_content)
        return;
    BObject *previous = m_content;
    m_content = object;
    if (previous) {
        if (deleteOld) {
            delete previous;
        } else if (previous->graphicsItem() && previous->graphicsItem()->parentItem() == this) {
            previous->graphicsItem()->setParentItem(nullptr);
        }
    }
    if (!m_content)
        return;
    m_content->setParentObject(this);
    if (QGraphicsItem *item = m_content->graphicsItem()) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->setParentItem(this);
        item->setZValue(kContentZ);
    }
    layoutContent();
}

void TableCell::layoutContent()
{
    QGraphicsItem *item = m_content ? m_content->graphicsItem() : nullptr;
    if (!item)
        return;
    if (m_content->objectTypeGroup() == ToolSelection::T_TEXT) {
        item->setTransform(QTransform::fromTranslate(m_rect.x(), m_rect.y()));
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            text->setTextWidth(m_rect.width());
        return;
    }
    const QRect bounds = item->boundingRect().toRect();
    // An object without area cannot be scaled to fit; it is only centred.
    double scale = 1.0;
    if (bounds.width() > 0 && bounds.height() > 0) {
        scale = (m_rect.height() - 2 * kContentMargin) / bounds.height();
        if (m_rect.width() - 2 * kContentMargin < bounds.width() * scale)
            scale = (m_rect.width() - 2 * kContentMargin) / bounds.width();
    }
    const QPointF center = QRectF(bounds).center();
    QTransform transform;
    transform.translate(m_rect.center().x(), m_rect.center().y());
    transform.scale(scale, scale);
    transform.translate(-center.x(), -center.y());
    item->setTransform(transform);
}
