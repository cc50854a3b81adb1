/*
 * Page code reaches the board view through static helpers that forward to the one registered
 * board, or fall back to a plain answer when there is none. The virtual methods defined here are
 * the defaults a board inherits when it does not override them, mostly doing nothing or returning
 * null or an empty size. Destruction notices take another path: they go to each constructed board
 * through a second list, so a board that was never registered also drops its pointers. Both
 * globals are plain pointers without locking.
 */
#include "boardviewaccess.h"

#include "bobject.h"
#include "records/pagebackground.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QScreen>

namespace {
// Not owned. The destructor of the registered board clears it, so the helpers then fall back
// instead of calling a destroyed object.
BoardViewAccess *g_access = nullptr;
// Every board that exists, in the GUI thread that makes and destroys page objects.
QList<BoardViewAccess *> g_boards;

// A plain view shows the background colour; the board view draws pictures and gradients too.
void setBackgroundBrush(QGraphicsView *view, const PageBackground &background)
{
    // An invalid colour sets an empty brush, which also clears a colour left by an earlier page.
    // The null check is needed because applyViewBackground() passes a null view on to here.
    if (view)
        view->setBackgroundBrush(background.color.isValid() ? QBrush(background.color) : QBrush());
}
} // namespace

BoardViewAccess::BoardViewAccess()
{
    g_boards.append(this);
}

BoardViewAccess::~BoardViewAccess()
{
    g_boards.removeOne(this);
    // Another board may have been registered since; that registration must survive this one's end.
    if (g_access == this)
        g_access = nullptr;
}

void BoardViewAccess::forgetObject(BObject *) { }

void BoardViewAccess::forgetPage(BPage *) { }

void BoardViewAccess::pageDestroyed(BPage *page)
{
    // Iterates over a copy because forgetPage() may destroy a board and so change g_boards. The
    // contains() test compares pointers only, so a board already gone is skipped without being
    // dereferenced.
    const QList<BoardViewAccess *> boards = g_boards;
    for (BoardViewAccess *board : boards) {
        if (g_boards.contains(board))
            board->forgetPage(page);
    }
}

void BoardViewAccess::objectDestroyed(BObject *object)
{
    // A copy: a board may go while it forgets.
    const QList<BoardViewAccess *> boards = g_boards;
    for (BoardViewAccess *board : boards) {
        if (g_boards.contains(board))
            board->forgetObject(object);
    }
}

QString BoardViewAccess::placeInViewFormat()
{
    return QStringLiteral("application/x-tavrin-place-in-view");
}

BoardViewAccess *BoardViewAccess::registered()
{
    return g_access;
}

void BoardViewAccess::setRegistered(BoardViewAccess *access)
{
    g_access = access;
}

double BoardViewAccess::currentZoom()
{
    if (!g_access)
        return 1.0;
    const double zoom = g_access->zoom();
    // Callers get a factor above zero and can divide by it: 0.25 stays 0.25, while 0 or -1 becomes
    // 1.0.
    return zoom > 0.0 ? zoom : 1.0;
}

QPoint BoardViewAccess::sceneToGlobal(const QPointF &scenePoint)
{
    // toPoint() rounds to the nearest integer, so (10.6, 4.2) gives (11, 4).
    if (!g_access)
        return scenePoint.toPoint();
    return g_access->mapSceneToGlobal(scenePoint);
}

void BoardViewAccess::removeObject(BObject *object)
{
    if (!object)
        return;
    if (g_access) {
        g_access->removeSceneObject(object);
        return;
    }
    QGraphicsItem *item = object->graphicsItem();
    if (item && item->scene())
        item->scene()->removeItem(item);
    // BObject need not be a QObject, hence the cast across. Deletion waits for the event loop, so
    // code still running on the object can finish.
    if (QObject *qobject = dynamic_cast<QObject *>(object))
        qobject->deleteLater();
}

void BoardViewAccess::discardUnpublished(BObject *object)
{
    if (!object)
        return;
    if (g_access) {
        g_access->discardUnpublishedObject(object);
        return;
    }
    // No board is registered at this point, so removeObject() takes its scene branch.
    removeObject(object);
}

void BoardViewAccess::discardUnpublishedObject(BObject *object)
{
    removeSceneObject(object);
}

void BoardViewAccess::restoreParent(BObject *object)
{
    if (g_access && object)
        g_access->restoreObjectParent(object);
}

QObject *BoardViewAccess::controllerObject() const
{
    return nullptr;
}

BPage *BoardViewAccess::currentPage() const
{
    return nullptr;
}

void BoardViewAccess::setPage(BPage *) { }

void BoardViewAccess::onLockPropertyChange(BObject *object, bool locked)
{
    if (object)
        object->setLocked(locked);
}

void BoardViewAccess::forgetMindMapNode(BObject *) { }

void BoardViewAccess::publishChanges(const BPropertiesList &) { }

void BoardViewAccess::setViewBackground(QGraphicsView *view, const PageBackground &background)
{
    setBackgroundBrush(view, background);
}

QWidget *BoardViewAccess::shadeParent() const
{
    return nullptr;
}

QWidget *BoardViewAccess::touchMenu() const
{
    return nullptr;
}

QSize BoardViewAccess::pageSize() const
{
    return QSize();
}

QObject *BoardViewAccess::controller()
{
    return g_access ? g_access->controllerObject() : nullptr;
}

BPage *BoardViewAccess::pageInView()
{
    return g_access ? g_access->currentPage() : nullptr;
}

void BoardViewAccess::showPageInView(BPage *page)
{
    if (g_access)
        g_access->setPage(page);
}

void BoardViewAccess::changeLock(BObject *object, bool locked)
{
    if (!object)
        return;
    if (g_access)
        g_access->onLockPropertyChange(object, locked);
    else
        object->setLocked(locked);
}

void BoardViewAccess::forgetMindMap(BObject *object)
{
    if (g_access && object)
        g_access->forgetMindMapNode(object);
}

void BoardViewAccess::publish(const BPropertiesList &records)
{
    if (g_access)
        g_access->publishChanges(records);
}

void BoardViewAccess::applyViewBackground(QGraphicsView *view, const PageBackground &background)
{
    // A null view never reaches the board; it takes the other branch, which ignores it.
    if (g_access && view)
        g_access->setViewBackground(view, background);
    else
        setBackgroundBrush(view, background);
}

QWidget *BoardViewAccess::shadeParentWidget()
{
    return g_access ? g_access->shadeParent() : nullptr;
}

QWidget *BoardViewAccess::touchMenuWidget()
{
    return g_access ? g_access->touchMenu() : nullptr;
}

QSize BoardViewAccess::boardPageSize()
{
    const QSize board = g_access ? g_access->pageSize() : QSize();
    // isEmpty() holds when either side is zero or less, so 800 by 0 also falls back to the screen.
    if (!board.isEmpty())
        return board;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
