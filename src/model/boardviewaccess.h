#ifndef BOARDVIEWACCESS_H
#define BOARDVIEWACCESS_H

#include "records/bproperties.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

class BObject;
class BPage;
class PageBackground;
class QGraphicsView;
class QObject;
class QWidget;

// What page objects need of the board view and its controller. The board registers its
// implementation at start-up; until then (and in tools without a board) the static helpers
// answer as an unzoomed view at the screen origin would.
class BoardViewAccess
{
public:
    BoardViewAccess();
    virtual ~BoardViewAccess();

    // Zoom factor of the board view, 1.0 being 100 %.
    virtual double zoom() const = 0;
    // A scene point in global screen coordinates, through the board view.
    virtual QPoint mapSceneToGlobal(const QPointF &scenePoint) const = 0;
    // Takes the object off its page the way the board removes objects.
    virtual void removeSceneObject(BObject *object) = 0;
    // Re-attaches the object to the parent its record names, on the current page.
    virtual void restoreObjectParent(BObject *object) = 0;
    // Takes off its page an object that was never published: no undo step, no change set.
    // By default it is removed the way the board removes objects.
    virtual void discardUnpublishedObject(BObject *object);

    // What pages and documents need; each has a default for boards that do not offer it.
    // The controller object that strokes and mind-map nodes are made for; null by default.
    virtual QObject *controllerObject() const;
    // The page the board view shows, or null.
    virtual BPage *currentPage() const;
    // Shows the page in the board view; null lets go of the shown page.
    virtual void setPage(BPage *page);
    // Locks or unlocks the object and lets the selection forget an object being removed.
    virtual void onLockPropertyChange(BObject *object, bool locked);
    // Hands a mind-map node that is about to be destroyed to the mind-map bookkeeping.
    virtual void forgetMindMapNode(BObject *object);
    // The object is being destroyed, by whatever path: a board lets go of every pointer it
    // keeps to it. Nothing by default.
    virtual void forgetObject(BObject *object);
    // The page is being destroyed: a board that shows it lets go of it. Nothing by default.
    virtual void forgetPage(BPage *page);
    // Publishes records as a change set of the board document.
    virtual void publishChanges(const BPropertiesList &records);
    // Copies a page background into a view that shows the page.
    virtual void setViewBackground(QGraphicsView *view, const PageBackground &background);
    // The window that page shades belong to, and the touch menu that stays above them.
    virtual QWidget *shadeParent() const;
    virtual QWidget *touchMenu() const;
    // The size of a page as the board shows it at 100 %; empty by default.
    virtual QSize pageSize() const;

    // The drop format that asks the board to place the dropped files as it places inserted
    // items (centred on the drop point, clear of items already there), not at the point.
    static QString placeInViewFormat();

    // The registered access, or null. Registering does not pass ownership.
    static BoardViewAccess *registered();
    static void setRegistered(BoardViewAccess *access);

    static double currentZoom();
    static QPoint sceneToGlobal(const QPointF &scenePoint);
    // Without a board the object leaves its scene and, being nobody's any more, is deleted later.
    static void removeObject(BObject *object);
    static void discardUnpublished(BObject *object);
    static void restoreParent(BObject *object);

    static QObject *controller();
    static BPage *pageInView();
    static void showPageInView(BPage *page);
    // Without a board only the object's lock flag changes.
    static void changeLock(BObject *object, bool locked);
    static void forgetMindMap(BObject *object);
    // Tells every board that exists, registered or not, that the object goes.
    static void objectDestroyed(BObject *object);
    static void pageDestroyed(BPage *page);
    static void publish(const BPropertiesList &records);
    // Without a board the view gets the background colour as its background brush.
    static void applyViewBackground(QGraphicsView *view, const PageBackground &background);
    static QWidget *shadeParentWidget();
    static QWidget *touchMenuWidget();
    // Without a board a page is as large as the primary screen.
    static QSize boardPageSize();
};

#endif // BOARDVIEWACCESS_H
