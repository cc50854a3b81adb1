#ifndef PAGEFIXTURE_H
#define PAGEFIXTURE_H

#include "common/logcapture.h"
#include "records/toolselection.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/objectgroup.h"
#include "model/objectkindregistry.h"
#include "model/pageshade.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QMutex>
#include <QStringList>

// Object kinds that later layers register (groups, table cells, tables, pictures) in the
// smallest form that keeps the contract the page relies on.
namespace PageFixture {

// A plain 10 x 10 object of any type.
class Box : public BObject, public QGraphicsRectItem
{
public:
    explicit Box(int type = ToolSelection::T_IMAGE, const QString &id = QString())
        : BObject(id)
        , QGraphicsRectItem(0, 0, 10, 10)
    {
        setObjectType(type);
        // A virtual call inside a constructor resolves to this class's version, even while a Cell
        // or a Table is being built.
        setupItem();
    }
    // Graphics items cannot be copied, so the base is built afresh from the other's rectangle.
    // loadedFile and loadedRect are not carried over and start empty.
    Box(const Box &other)
        : BObject(other)
        , QGraphicsRectItem(other.rect())
    {
        setupItem();
    }
    BObject *clone() const override { return new Box(*this); }
    void setupItem() override { setGraphicsItem(this); }

    // What the last file load was given.
    QString loadedFile;
    QRectF loadedRect;
};

// A group as the page uses it: children's items hang under the group's item.
class Group : public BObject, public QGraphicsItem, public ObjectGroup
{
public:
    explicit Group(const QString &id = QString())
        : BObject(id)
    {
        setObjectType(ToolSelection::T_GROUP);
        setupItem();
    }
    Group(const Group &other)
        : BObject(other)
        , QGraphicsItem()
    {
        setupItem();
        // Going through addChild() makes the copy deep: each clone is owned by the new group and
        // hangs under its item. Nested groups are cloned the same way by their own clone().
        for (BObject *child : other.m_children)
            addChild(child->clone());
    }
    // Runs before the QGraphicsItem base is destroyed. Each deleted child takes its item off this
    // parent, so the base finds no children left to delete a second time.
    ~Group() override { qDeleteAll(m_children); }

    BObject *clone() const override { return new Group(*this); }
    void setupItem() override { setGraphicsItem(this); }
    QRectF boundingRect() const override { return childrenBoundingRect(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }
    void addedToPage() override
    {
        // Passed on to each child, and so down through nested groups.
        for (BObject *child : qAsConst(m_children))
            child->addedToPage();
    }

    // Takes ownership of the child and makes it unselectable by itself. Its position is left as it
    // is and is read relative to the group from now on: a child at (5, 5) under a group at (100,
    // 0) shows at (105, 5).
    void addChild(BObject *child) override
    {
        child->graphicsItem()->setFlag(QGraphicsItem::ItemIsSelectable, false);
        child->graphicsItem()->setParentItem(this);
        m_children.append(child);
    }
    // Ownership goes to the caller, as the destructor deletes only what is still in the list. The
    // index must be valid.
    BObject *takeChild(int index) override
    {
        BObject *child = m_children.takeAt(index);
        QGraphicsItem *item = child->graphicsItem();
        // Read while the child still hangs under the group; after setParentItem(nullptr) the
        // group's share of the transform would be lost.
        const QTransform placed = item->sceneTransform();
        item->setParentItem(nullptr);
        item->setTransform(placed);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return child;
    }
    int childCount() const override { return m_children.size(); }
    // Walks breadth first and lists nested groups as well as their contents: a group of a, G and
    // c, where G holds b, gives a, G, c, b. Contents of cells and tables are not entered.
    QList<BObject *> allChildren() const override
    {
        QList<BObject *> result;
        QList<const Group *> queue{this};
        while (!queue.isEmpty()) {
            const Group *group = queue.takeFirst();
            for (BObject *child : group->m_children) {
                result.append(child);
                if (auto *inner = dynamic_cast<Group *>(child))
                    queue.append(inner);
            }
        }
        return result;
    }
    QList<BObject *> children() const { return m_children; }

private:
    QList<BObject *> m_children;
};

// A table cell that shows one object, and a table of cells.
class Cell : public Box
{
public:
    // The cell owns its content, which may be null for an empty cell.
    Cell(BObject *content, const QString &id)
        : Box(ToolSelection::T_TABLECELL, id)
        , content(content)
    {
        if (content)
            content->graphicsItem()->setParentItem(this);
    }
    ~Cell() override { delete content; }
    BObject *content;
};

class Table : public Box
{
public:
    // Takes ownership of the cells. Unlike a cell's content, no entry may be null, since each
    // one's item is used at once.
    Table(const QList<BObject *> &cells, const QString &id)
        : Box(ToolSelection::T_TABLE, id)
        , cells(cells)
    {
        for (BObject *cell : cells)
            cell->graphicsItem()->setParentItem(this);
    }
    ~Table() override { qDeleteAll(cells); }
    QList<BObject *> cells;
};

inline void registerGroupKind()
{
    ObjectKindRegistry::instance()->registerKind(
            ToolSelection::T_GROUP,
            [](const ObjectKindRequest &request) -> BObject * { return new Group(request.id); });
}

inline void registerTableKinds()
{
    ObjectKindRegistry::Kind cell;
    cell.build = [](const ObjectKindRequest &request) -> BObject * {
        return new Cell(request.content, request.id);
    };
    // Does the constructor's work for content that arrives after the cell was built. The cast
    // holds only for containers made by the builder above.
    cell.adoptChild = [](BObject *container, BObject *child) {
        auto *target = static_cast<Cell *>(container);
        target->content = child;
        child->graphicsItem()->setParentItem(target);
    };
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_TABLECELL, cell);
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_TABLE,
                                                 [](const ObjectKindRequest &request) -> BObject * {
                                                     return new Table(request.cells, request.id);
                                                 });
}

// A picture kind that "loads" every file whose name does not contain "missing".
inline void registerImageKind()
{
    ObjectKindRegistry::Kind image;
    image.build = [](const ObjectKindRequest &request) -> BObject * {
        return new Box(ToolSelection::T_IMAGE, request.id);
    };
    image.loadFile = [](BObject *object, const QRectF &rect, const QString &file, bool) {
        auto *box = static_cast<Box *>(object);
        // Stored before the result is known, so a refused load leaves its traces too:
        // "missing.png" returns false, but loadedFile names it.
        box->loadedFile = file;
        box->loadedRect = rect;
        box->setPos(rect.topLeft());
        return !file.contains(QLatin1String("missing"));
    };
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_IMAGE, image);
}

// A shade that only keeps its state.
class Shade : public PageShade
{
public:
    void setDesktopMode(bool desktop) override { desktopMode = desktop; }
    void setShadeGeometry(const QRect &rect) override { geometry = rect; }
    QRect shadeGeometry() const override { return geometry; }
    void showShade() override { shown = true; }
    void hideShade() override { shown = false; }
    void stackUnder(QWidget *) override { }
    // What the user does with the shade's own controls.
    void resizeByUser(const QRect &rect)
    {
        // Set before the signal, so that a slot asking shadeGeometry() sees the new rectangle.
        // setShadeGeometry() emits nothing, which keeps the program's own changes apart from the
        // user's.
        geometry = rect;
        emit shadeResized();
    }
    // Only reports the wish to close; shown stays true until the receiver calls hideShade().
    void closeByUser() { emit shadeClosed(); }

    bool desktopMode = true;
    bool shown = false;
    QRect geometry;
};

// A board that shows one page and keeps what it was asked to do.
class Board : public BoardViewAccess
{
public:
    double zoom() const override { return 1.0; }
    // toPoint() rounds each coordinate to the nearest integer: (1.6, 2.4) becomes (2, 2).
    QPoint mapSceneToGlobal(const QPointF &point) const override { return point.toPoint(); }
    void removeSceneObject(BObject *) override { }
    void restoreObjectParent(BObject *object) override
    {
        // shown is null until the first setPage() call.
        if (shown)
            shown->restoreParent(object);
    }
    BPage *currentPage() const override { return shown; }
    void setPage(BPage *page) override
    {
        shown = page;
        // Keeps the order of the calls and repeated pages, whereas shown holds just the latest.
        pagesShown.append(page);
    }
    void onLockPropertyChange(BObject *object, bool locked) override
    {
        // The lock is really applied, not just noted, so the object's state agrees with the entry
        // added next.
        object->setLocked(locked);
        lockChanges.append(qMakePair(object->objectId(), locked));
    }
    void publishChanges(const BPropertiesList &records) override { published.append(records); }

    BPage *shown = nullptr;
    QList<BPage *> pagesShown;
    QList<QPair<QString, bool>> lockChanges;
    BPropertiesList published;
};


} // namespace PageFixture

#endif // PAGEFIXTURE_H
