#include "tablecell.h"

#include "base/datastreamcodec.h"
#include "model/bgroup.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/objectkindregistry.h"
#include "objecteditingaccess.h"
#include "records/recordcodec.h"
#include "table.h"
#include "tableborder.h"
#include "tablecellbackground.h"
#include "tablecellcontextmenu.h"
#include "tablecellshade.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QRect>
#include <QTextDocument>

namespace {
constexpr int kBackgroundZ = 1;
constexpr int kContentZ = 2;
constexpr int kShadeZ = 3;
constexpr int kMenuIconZ = 10;
constexpr int kMenuIconWidth = 16;
constexpr int kMenuIconHeight = 8;
// Space kept free on each side of an object that is not a text.
constexpr double kContentMargin = 5.0;
const QString kGeometry = QStringLiteral("geometry");
const QString kIsShaded = QStringLiteral("isShaded");
const QString kContent = QStringLiteral("content");
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kParentItemId = QStringLiteral("parentItemId");
const QString kTimestamp = QStringLiteral("timestamp");

QRectF menuIconRect(const QRectF &cell)
{
    return QRectF(cell.x() + cell.width() - kMenuIconWidth, cell.y(), kMenuIconWidth,
                  kMenuIconHeight);
}
} // namespace

void TableCell::registerObjectKind()
{
    ObjectKindRegistry::Kind kind;
    kind.build = [](const ObjectKindRequest &request) -> BObject * {
        // A cell stands only inside a table: a record that names a cell but carries none of
        // its geometry is the mark of a cell's content in older files, not a cell to build.
        if (!request.record.isEmpty() && !request.record.contains(kGeometry))
            return nullptr;
        return new TableCell(nullptr, QRectF(), request.content, request.id);
    };
    kind.adoptChild = [](BObject *container, BObject *child) {
        if (auto *cell = dynamic_cast<TableCell *>(container))
            cell->setTextObject(child, false);
    };
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_TABLECELL, kind);
}

TableCell::TableCell(Table *table, const QRectF &rect, BObject *content, const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(table)
    , m_table(table)
    , m_rect(rect)
{
    setupItem();
    if (content)
        setTextObject(content, false);
}

TableCell::TableCell(const QRectF &rect, BObject *content, const QString &id)
    : TableCell(nullptr, rect, content, id)
{
}

TableCell::TableCell(const TableCell &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(other.m_table)
    , m_table(other.m_table)
    , m_rect(other.m_rect)
    , m_shaded(other.m_shaded)
    , m_selected(other.m_selected)
{
    setupItem();
    if (other.m_content)
        setTextObject(other.m_content->clone(), false);
}

TableCell::~TableCell()
{
    delete m_content;
    m_content = nullptr;
    delete m_background;
    delete m_shade;
    delete m_contextMenuIcon;
}

BObject *TableCell::clone() const
{
    return new TableCell(*this);
}

void TableCell::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_TABLECELL);
    m_removed = false;
    m_editing = false;
    m_background = new TableCellBackground(this, m_rect);
    m_background->setZValue(kBackgroundZ);
    m_background->setVisible(true);
    m_background->setHighlighted(false);
    m_shade = new TableCellShade(this, m_rect);
    m_shade->setZValue(kShadeZ);
    m_contextMenuIcon = new TableCellContextMenu(this, menuIconRect(m_rect));
    m_contextMenuIcon->setZValue(kMenuIconZ);
    m_contextMenuIcon->setVisible(false);
    acceptsDrops = true;
    setAcceptDrops(true);
    // The table takes the pointer over its area and hands it on to its cells itself.
    setAcceptedMouseButtons(Qt::NoButton);
    m_cellBorders = QVector<TableBorder *>(4, nullptr);
}

void TableCell::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The cell's background, shade and menu icon are items of their own.
}

void TableCell::setTable(Table *table, bool notify)
{
    m_table = table;
    setParentItem(table);
    if (notify && table)
        table->cellsChanged();
}

void TableCell::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    m_background->setRect(rect);
    m_shade->setRect(rect);
    m_contextMenuIcon->setRect(menuIconRect(rect));
    if (m_content)
        layoutContent();
}

void TableCell::setCellSelected(bool selected)
{
    m_selected = selected;
    m_background->update();
    m_shade->update();
}

void TableCell::setMenuIconVisible(bool visible)
{
    m_contextMenuIcon->setVisible(visible);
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
        item->setVisible(!m_shaded);
    }
    layoutContent();
}

void TableCell::layoutContent()
{
    QGraphicsItem *item = m_content ? m_content->graphicsItem() : nullptr;
    if (!item)
        return;
    if (m_content->objectTypeGroup() == ToolSelection::T_TEXT) {
        if (m_editing)
            return;
        if (auto *text = dynamic_cast<BText *>(m_content)) {
            text->moveTo(m_rect.topLeft());
            text->setLayoutWidth(qMax(0.0, m_rect.width()));
        } else {
            item->setTransform(QTransform::fromTranslate(m_rect.x(), m_rect.y()));
        }
        growToText();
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

void TableCell::growToText()
{
    QGraphicsItem *item = m_content ? m_content->graphicsItem() : nullptr;
    if (!item || m_content->objectTypeGroup() != ToolSelection::T_TEXT)
        return;
    // The text's margin under its last line is empty: a line that fits above it fits the row.
    const auto *text = dynamic_cast<BText *>(m_content);
    const double bottomMargin = text ? text->document()->documentMargin() : 0.0;
    const double overflow = item->boundingRect().height() - bottomMargin - m_rect.height();
    if (overflow <= 0)
        return;
    // The row makes room for the text and the rows below keep their heights. A border that
    // is being dragged shrank the cell; it pushes the far border as a drag does.
    if (m_table && !m_table->isBorderMoving()) {
        m_table->growRowEndingAt(m_rect.bottom(), overflow);
        return;
    }
    if (TableBorder *bottom = cellBorder(Bottom))
        bottom->moveBy(QPointF(0, overflow), false);
}

// Cell operations, handed to the table.

void TableCell::addColumn()
{
    if (m_table)
        m_table->addColumn(this);
}

void TableCell::addRow()
{
    if (m_table)
        m_table->addRow(this);
}

void TableCell::split2x2()
{
    if (m_table)
        m_table->split2x2(this);
}

void TableCell::removeCell()
{
    m_removed = true;
    if (m_table)
        m_table->deleteRemovedCells();
}

void TableCell::mergeCell()
{
    if (m_table)
        m_table->initMergeCell(this);
}

void TableCell::shadeCell()
{
    m_shaded = !m_shaded;
    if (m_content && m_content->graphicsItem())
        m_content->graphicsItem()->setVisible(!m_shaded);
    update();
    m_shade->update();
    if (m_table)
        m_table->cellsChanged();
    else
        qDebug() << "Info: calling TableCell::shadeCell() while table is null.";
}

void TableCell::editCell()
{
    if (m_content && m_content->objectType() != ToolSelection::T_TEXT)
        return;
    prepareGeometryChange();
    BText *text = nullptr;
    if (!m_content) {
        text = new BText(m_rect, QString(), QString());
        setTextObject(text, false);
    } else {
        auto *old = dynamic_cast<BText *>(m_content);
        if (!old)
            return;
        text = new BText(*old);
        setTextObject(text, true);
    }
    // While it is edited the text stands on the scene by itself, where the cell shows it.
    const QPointF corner = mapToScene(m_rect.topLeft());
    text->setParentItem(nullptr);
    text->setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
    m_editing = true;
    ObjectEditingAccess::current()->startCellTextEditing(this, text);
}

void TableCell::textChanged()
{
    growToText();
}

void TableCell::textEditFinished()
{
    ObjectEditingAccess::current()->finishCellTextEditing();
    m_editing = false;
    // The typing is over: the cell keeps no highlight and the table no marked border.
    deselectCell();
    if (QGraphicsItem *item = m_content ? m_content->graphicsItem() : nullptr) {
        item->setParentItem(this);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    layoutContent();
}

// The menu.

void TableCell::fillMenu(QMenu *menu)
{
    struct Entry
    {
        const char *text;
        void (TableCell::*slot)();
    };
    const Entry entries[] = {
            {QT_TR_NOOP("Add column"), &TableCell::addColumn},
            {QT_TR_NOOP("Add row"), &TableCell::addRow},
            {QT_TR_NOOP("Split 2x2"), &TableCell::split2x2},
            {QT_TR_NOOP("Remove cell"), &TableCell::removeCell},
            {m_shaded ? QT_TR_NOOP("Unshade") : QT_TR_NOOP("Shade"), &TableCell::shadeCell},
            {QT_TR_NOOP("Merge"), &TableCell::mergeCell},
            {QT_TR_NOOP("Edit"), &TableCell::editCell},
    };
    for (const Entry &entry : entries) {
        QAction *action = menu->addAction(tr(entry.text));
        // Queued: an entry may delete this cell, whose press handler runs the menu.
        connect(action, &QAction::triggered, this, entry.slot, Qt::QueuedConnection);
    }
    connect(menu, &QMenu::aboutToShow, this, &TableCell::menuAboutToShow);
    connect(menu, &QMenu::aboutToHide, this, &TableCell::menuAboutToHide);
}

void TableCell::showMenu()
{
    QMenu menu;
    fillMenu(&menu);
    menu.exec(QCursor::pos());
}

void TableCell::menuAboutToShow()
{
    m_menuHidden = false;
}

void TableCell::menuAboutToHide()
{
    m_menuHidden = true;
}

// Pointer input, forwarded by the table.

void TableCell::deselectCell()
{
    setCellSelected(false);
    if (m_table)
        m_table->setActiveBorder(nullptr);
    setMenuIconVisible(false);
}

void TableCell::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->ignore();
    if (!ObjectEditingAccess::current()->isSelectionVisible() || (m_table && m_table->isMerging()))
        return;
    if (event->button() == Qt::RightButton) {
        showMenu();
        ObjectEditingAccess::current()->objectMenuShown();
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_selected) {
        if (m_table)
            m_table->deselectAllCells();
        setCellSelected(true);
        if (m_table)
            m_table->setActiveBorder(nullptr);
        setMenuIconVisible(true);
    } else {
        const QPoint onIcon = mapToItem(m_contextMenuIcon, event->pos()).toPoint();
        if (m_contextMenuIcon->rect().contains(onIcon)) {
            event->accept();
            showMenu();
            return;
        }
        deselectCell();
    }
    event->ignore();
}

void TableCell::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_table && m_table->isMerging())
        return;
    editCell();
    event->accept();
}

void TableCell::setHighlighted(bool highlighted)
{
    m_background->setHighlighted(highlighted);
    m_background->update();
}

void TableCell::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    setHighlighted(true);
    event->accept();
}

void TableCell::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    setHighlighted(false);
    event->accept();
}

// Objects dragged with the selection frame.

void TableCell::dragEnterSelection(Selection *, QPointF)
{
    setCellSelected(true);
    ObjectEditingAccess::current()->setTableCellEditing(true);
    update();
}

void TableCell::dragLeaveSelection(Selection *, QPointF)
{
    setCellSelected(false);
    ObjectEditingAccess::current()->setTableCellEditing(false);
    update();
}

void TableCell::dropSelection(Selection *, QPointF)
{
    qDebug() << "Dropping selection on a table cell";
    ObjectEditingAccess *access = ObjectEditingAccess::current();
    if (m_content) {
        setCellSelected(false);
        return;
    }
    const BObjectList objects = access->selectedObjects();
    if (objects.size() > 1) {
        access->showMessage(tr(
                "Table cell support only single object.\nGroup selected objects and try again."));
        return;
    }
    BObject *object = nullptr;
    if (objects.size() == 1) {
        object = objects.first();
        // The object leaves the page it stands on, which owns it until the cell takes it.
        QGraphicsItem *item = object->graphicsItem();
        if (auto *page = dynamic_cast<BPage *>(item ? item->scene() : nullptr))
            page->removeObject(object, false);
    } else {
        object = new BGroup(QString());
    }
    setTextObject(object, true);
    layoutContent();
    access->clearSelection();
    setCellSelected(false);
    update();
    BObjectList changed{object};
    if (m_table)
        changed.append(m_table);
    access->reportObjectsChanged(changed);
    access->setTableCellEditing(false);
}

void TableCell::selectionDraggedOut(Selection *, QPointF)
{
    // The object the user dragged out of the cell goes back onto the page as it is.
    BObject *object = m_content;
    QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    if (!item || item->parentItem() == this)
        return;
    m_content = nullptr;
    object->setParentObject(nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setVisible(true);
    if (auto *page = dynamic_cast<BPage *>(scene()))
        page->addObject(object);
    BObjectList changed{object};
    if (m_table)
        changed.append(m_table);
    ObjectEditingAccess::current()->reportObjectsChanged(changed);
}

// Records.

BProperties TableCell::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    // A cell's record is always whole: the table writes every cell every time. The moment
    // of writing is the table's own; in the cells it would make every record a change.
    record.remove(kTimestamp);
    clearTrackedProperties();
    record.insert(kGeometry, rectToBase64(m_rect));
    record.insert(kIsShaded, QString::number(m_shaded ? 1 : 0));
    if (m_content) {
        // The page reads the content's own record from here and builds it with the cell.
        m_content->clearTrackedProperties();
        BProperties content = m_content->properties(mode);
        content.remove(kParentItemId);
        content.remove(kTimestamp);
        record.insert(kContent, propertiesToBase64(content));
    }
    return record;
}

void TableCell::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        if (it.key() == kGeometry)
            setRect(rectFromBase64(it.value()).toRect());
        else if (it.key() == kIsShaded)
            m_shaded = it.value().toInt() != 0;
    }
    const auto content = properties.constFind(kContent);
    if (content == properties.constEnd()) {
        // The record says the cell is empty: what it showed is gone with it, rather than
        // left behind in the cell as an item nobody owns.
        setTextObject(nullptr, true);
        return;
    }
    const BProperties record = propertiesFromBase64(content.value());
    const QString id = record.value(kObjectId);
    if (id.isEmpty())
        return;
    if (m_content && m_content->objectId() == id) {
        m_content->setProperties(record);
        layoutContent();
        return;
    }
    ObjectKindRequest request;
    request.type = ToolSelection::toolFromName(record.value(kObjectType));
    request.id = id;
    request.record = record;
    request.page = BoardViewAccess::pageInView();
    request.controller = BoardViewAccess::controller();
    request.toolSelection = ToolSelection::instance();
    BObject *object = ObjectKindRegistry::instance()->build(request);
    if (!object) {
        qDebug() << "Error, cell content object is null.";
        return;
    }
    object->setProperties(record);
    setTextObject(object, true);
}

#include "moc_tablecell.cpp"
