#ifndef VIEWCONTROLLER_H
#define VIEWCONTROLLER_H

#include "boardviewaccess.h"
#include "bproperties.h"
#include "viewcontrollerbase.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTimer>

class BDocument;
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
    // Records the edit of these objects as one undo step and publishes their new records.
    void requestObjectPropertiesChanged(BObjectList objects);
    void requestObjectPropertiesChanged()
    {
        requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
    }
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
    void animationAction(QString action, QString value, BPropertiesList animation);
    void viewResizeFinished();
    void invalidatePropertyBrowserObject(BObject *object);
    void invalidatePropertyBrowser();
    void invalidateAndHidePropertyBrowser();

public slots:
    void updatePagesList() override;

    // Classroom hooks: change sets out and in, and the whole document.
    void arbitraryPropertiesChanged(BPropertiesList props);
    void onDocumentUpdate(BPropertiesList propertiesList, bool isFull);
    void onFullDocumentUpdateRequest();
    BPropertiesList getDocumentProperties();
    // False, with the document untouched, when the change set cannot be a whole document.
    bool setDocumentProperties(BPropertiesList propertiesList);
    void addSmartAnimationUndo(QString objects, QString values);
    void requestFullDocumentPropertyChanged();
    void onNewDocument(BPropertiesList oldProperties);
    // An animation action from a peer; applied here and never sent back.
    void onAnimationAction(QString action, QString value, BPropertiesList properties);
    // A stroke-eraser change set with history tags: one undo step, applied here.
    void setEraserUpdate(BPropertiesList propertiesList);
    void remoteScreenFrameReceived(QImage frame);
    void setCurrentPageTo(int pageIndex);
    void clearPage();
    // Classroom notifications; the board has nothing to do on them.
    void classCreated() { }
    void classClosed() { }
    void studentPresentStarted() { }
    void studentWatchStarted() { }
    void sendMessage(QString text);
    void sendMessages(QStringList texts);
    void onResize();
    void resizeFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ViewController(QObject *parent);
    void recordObjectsRemoved(BPage *page, const BObjectList &objects);
    void applyPartialChangeSet(const BPropertiesList &records);
    void recordObjectEdit(const BPropertiesList &oldRecords, const BPropertiesList &newRecords,
                          bool verbose);
    bool isAcceptableRecord(const BProperties &record, const QStringList &pageIds) const;
    BDocument *currentDocument() const;

    QGraphicsPathItem *_crossMarker = nullptr;
    double _viewScale = 1.0;
    bool _mousePressed = false;
    bool _cloneStarted = false;
    bool _pointerMoved = false;
    bool _tableCellEditing = false;
    QTimer _resizeTimer;
    BPath *_eraserFrame = nullptr;
    // Set while a received change set is applied, so that nothing is sent back.
    bool _applyingIncoming = false;
};

#endif // VIEWCONTROLLER_H
