#ifndef VIEWCONTROLLER_H
#define VIEWCONTROLLER_H

#include "boardviewaccess.h"
#include "bproperties.h"
#include "viewcontrollerbase.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTimer>

class BPath;
class QGraphicsItem;
class QGraphicsPathItem;
class QWidget;

// The board's one controller: binds the pages of the document to the board view and the
// selection frame, and is how every other part of the program reaches the board. It also
// answers the page objects' questions about the view through BoardViewAccess.
class ViewController : public ViewControllerBase, public BoardViewAccess
{
    Q_OBJECT
public:
    // The controller, created with the parent on first call; later parents are ignored.
    static ViewController *instance(QObject *parent = nullptr);
    static ViewController *getInstance() { return instance(nullptr); }
    // The controller when one exists, without creating it.
    static ViewController *existingInstance();
    ~ViewController() override;

    // ViewControllerBase.
    bool checkTools(const QPointF &scenePoint) override;
    void requestObjectPropertiesChanged(BObject *object) override;
    Selection *selection() override;
    void setPage(BPage *page) override;
    bool isActive() override { return true; }
    void removeSceneObjects(BObjectList objects) override;

    // BoardViewAccess.
    double zoom() const override;
    QPoint mapSceneToGlobal(const QPointF &scenePoint) const override;
    void removeSceneObject(BObject *object) override;
    void restoreObjectParent(BObject *object) override;
    QObject *controllerObject() const override;
    BPage *currentPage() const override { return _currentPage; }
    void onLockPropertyChange(BObject *object, bool locked) override;
    void publishChanges(const BPropertiesList &records) override;
    void setViewBackground(QGraphicsView *view, const PageBackground &background) override;
    QWidget *shadeParent() const override;
    QWidget *touchMenu() const override { return _modernMenu; }

    void setView(GraphicsView *view);
    QRectF availableViewRect(bool full) const;
    void moveViewToPos(QPointF position, bool isAnimated = false);
    void updateMenuPos(bool updateSize = false);
    void releasePage();
    void setTableCellEditing(bool editing) { _tableCellEditing = editing; }
    bool isTableCellEditing() const { return _tableCellEditing; }
    QList<QGraphicsItem *> itemsAt(QPointF point) const;
    BObjectList objectsAt(QPointF point) const;
    void addToCurrentPage(BObject *object, bool silent);
    void addObjectToPage(BObject *object);
    void addObjectsToPage(BObjectList objects);
    // Takes objects off any page as one undoable removal that is also published.
    void removeObjectsFromPage(BPage *page, BObjectList objects);
    void restoreLockMarkers(BObjectList objects);

    QGraphicsPathItem *crossMarker() const { return _crossMarker; }
    BPath *eraserFrame() const { return _eraserFrame; }
    // The rectangle that shows the line eraser, made on first need in the current scene.
    BPath *ensureEraserFrame();
    void hideEraserFrame();
    double viewScale() const { return _viewScale; }

    void cleanUp();
    void destroySplitScreen();

    // The touch and classic menu bars, set by the main window once they exist.
    QWidget *_modernMenu = nullptr;
    QWidget *_classicMenu = nullptr;

signals:
    void loadDocument(QString fileName);
    void setBlockUi(bool block);
    void documentUpdate(BPropertiesList properties, bool isFull);
    void pasteAvailable();
    void pasteNotAvailable();
    void isItemSelected(bool selected);
    void reloadDocument();
    void pressEventTriggered();
    void objectPropertiesChangedNotify();
    void objectAboutToDeletedNotify(BObjectList objects);
    void doneProcessingIncomingMessage();
    void viewResizeFinished();
    void invalidatePropertyBrowserObject(BObject *object);
    void invalidatePropertyBrowser();
    void invalidateAndHidePropertyBrowser();

public slots:
    void updatePagesList() override;
    void onResize();
    void resizeFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ViewController(QObject *parent);
    void recordObjectsRemoved(BPage *page, const BObjectList &objects);

    QGraphicsPathItem *_crossMarker = nullptr;
    double _viewScale = 1.0;
    bool _mousePressed = false;
    bool _cloneStarted = false;
    bool _pointerMoved = false;
    bool _tableCellEditing = false;
    QTimer _resizeTimer;
    BPath *_eraserFrame = nullptr;
};

#endif // VIEWCONTROLLER_H
