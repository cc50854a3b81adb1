#ifndef VIEWCONTROLLERBASE_H
#define VIEWCONTROLLERBASE_H

#include "graphicsview.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "records/bproperties.h"
#include "records/toolselection.h"

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QStringList>

class BDocument;
class BDocumentManager;
class BMultimedia;
class BPage;
class BPath;
class QGraphicsPathItem;
class QGraphicsSceneMouseEvent;
class Selection;
class StrokeEraser;

// The controller of one board view and the page shown in it: it knows the view, the current
// page, the object being drawn, the selection frame and the documents, and answers the page
// objects' questions about its view. The board's own controller and the split view's each
// provide the seven operations below.
class ViewControllerBase : public QObject, public BoardViewAccess
{
    Q_OBJECT
public:
    explicit ViewControllerBase(QObject *parent = nullptr);
    ~ViewControllerBase() override;

    // Tool dispatch of a pressed scene point; true stops the press from reaching the items.
    virtual bool checkTools(const QPointF &scenePoint) = 0;
    // Publishes an object's changed properties; null publishes the selected objects.
    virtual void requestObjectPropertiesChanged(BObject *object) = 0;
    // The object whose change is published, or the selected objects for null.
    BObjectList objectOrSelection(BObject *object) const;
    virtual Selection *selection() = 0;
    // The tool state this board's pointer input follows.
    virtual ToolSelection *toolSelection() const = 0;
    // Shows a page in the view, with the selection frame and the cross marker; the page left
    // behind loses them, its pointer input and its linked sounds.
    void setPage(BPage *page) override;
    virtual bool isActive() = 0;
    virtual void removeSceneObjects(BObjectList objects) = 0;
    // A text's edit begins: the board notes which step of its history made the text.
    void noteTextEditStarted(BObject *text);
    // A text left empty when its edit ended goes from the page: one that the edit made leaves
    // the history as it was before, one that held text goes as one step that Undo takes back.
    void removeEmptyText(BPage *page, BObject *text);
    // Takes objects off a page of this board's document as one undoable removal.
    virtual void removeObjectsFromPage(BPage *page, BObjectList objects) = 0;

    GraphicsView *view() const { return _view; }
    BPage *currentPage() const override { return _currentPage; }
    BObject *currentItem() const { return _currentItem; }
    void setCurrentItem(BObject *object) { _currentItem = object; }
    bool isInternalPageChange() const { return _internalPageChange; }
    void setInternalPageChange(bool internal) { _internalPageChange = internal; }
    void setDocumentManager(BDocumentManager *manager) { _documentManager = manager; }
    BDocumentManager *documentManager() const { return _documentManager; }

    void updateDefaultScene();

    // BoardViewAccess: the view's zoom and its mapping of a scene point to the screen; an
    // object goes back to its parent on the shown page.
    double zoom() const override;
    QPoint mapSceneToGlobal(const QPointF &scenePoint) const override;
    void restoreObjectParent(BObject *object) override;
    QObject *controllerObject() const override;
    // The object being drawn or placed stops being current when it is destroyed.
    void forgetObject(BObject *object) override;
    // A page destroyed while shown keeps neither the page marker nor the controller's pointer.
    void forgetPage(BPage *page) override;

    // Shows an object of the document (a page change when it is on another page) with the
    // anchor (0 top left, 1 top right, 2 centre, 3 bottom left, 4 bottom right) at the view's
    // top left; anchorsOnly: only an object that a place link may point at.
    void moveViewToObject(QString objectId, bool animated, int anchor, bool anchorsOnly);
    // Scrolls the view to a position, at once or in a short animation.
    void moveViewTo(QPointF position, bool animated);

    // Gives the locked objects among these their lock markers, as a page shows them.
    void restoreLockMarkers(BObjectList objects);
    // After an undo or redo on the shown page: its lock markers come back, and the objects
    // selected before it that are still there and free are selected again.
    void restorePageAfterHistory(const QStringList &selectedIds);

    // The page objects under a point of the view, lowest first.
    BObjectList objectsAtViewPoint(QPoint viewPoint) const;

    // The hidden player of sound links, made at the first sound link.
    BMultimedia *hyperlinkPlayer() const;
    // Stops the sound a link plays when its object is among those leaving the page.
    void stopHyperLinkPlayback(BObjectList removedItems);
    // The same for an object that undo or redo deleted in the page itself.
    void stopOrphanedHyperLinkPlayback();

signals:
    void requestPagesListUpdate();
    // A press showed the selection frame (true) or emptied it (false).
    void isItemSelected(bool selected);

public slots:
    void finalizeCurrentItem();
    void updatePagePreviews(QStringList pageIds);
    void updatePagePreview();
    void setViewCursor(QCursor cursor);
    // The page list and every preview are made anew, and the current page is shown afresh.
    virtual void updatePagesList();
    void updateCurrentPageBackground();
    void delSelection(QPainterPath path);
    // Selects the objects that the path touches; a path of at most two elements is a tap: it
    // starts a click animation, or follows the link of a locked object.
    void setSelection(QPainterPath path);
    // Follows a tapped object's link of the given kind (Selection::hyperlinkType).
    void followLink(QString link, int kind);
    // A text's edit has ended: a changed text is recorded and the frame lets go of it.
    void textEditHide();

protected slots:
    // A finished free-shape stroke, to be recognised as a shape.
    virtual void doShapeDetection(QPainterPath path, int creationTime, BPath *item) = 0;

protected:
    // Makes what a tool draws from a creation rectangle and puts it on the page: lassos,
    // erasers, free shapes and ink forms as passing strokes above the page objects, the rest
    // through addCreatedObject. complete: a line or shape is whole at once, not drawn by the
    // drag that follows. Null when the tool makes nothing on this board.
    BObject *createToolObject(const QRectF &rect, ToolSelection::Tools tool, bool complete,
                              int creationTime);
    // The objects of tools that only one board makes; null for none.
    virtual BObject *createOwnToolObject(ToolSelection::Tools tool, const QRectF &rect)
    {
        Q_UNUSED(tool)
        Q_UNUSED(rect)
        return nullptr;
    }
    // A press of a tool that makes objects (other tools are refused): the fill tool fills the
    // shape under the point when there is one; otherwise the tool's object starts there and
    // becomes the current item, and a vote leaves the board with no tool. True stops the press
    // from reaching the items.
    bool startObjectAtPress(const QPointF &scenePoint);
    // The object a pressed tool starts in the rectangle, on the page; null when none.
    virtual BObject *pressedToolObject(const QRectF &rect, ToolSelection::Tools tool);
    // An object made by the running gesture and not yet recorded: forgetting it answers
    // whether it was one.
    virtual bool forgetUnpublished(const QString &id)
    {
        Q_UNUSED(id)
        return false;
    }
    virtual bool isUnpublished(const QString &id) const
    {
        Q_UNUSED(id)
        return false;
    }
    // Takes a text that its own edit made, and left empty, off the page together with the
    // steps that made and edited it; peers hear of its removal. False when other steps came
    // between (the caller then removes it as an undoable step).
    bool withdrawTextMadeByEdit(BPage *page, BObject *text);
    // Takes a text that its edit emptied off the page as one undoable step, which brings back
    // what it held before the edit.
    void removeEmptiedText(BPage *page, BObject *text);
    // A page object a tool just made; an incomplete one is recorded when its gesture ends.
    virtual void addCreatedObject(BObject *object, bool complete) = 0;
    // A laser stroke has faded: it leaves the page without a history step.
    virtual void removeFadedLaser(BObject *laser) = 0;
    // Starts the animations of these objects that the trigger starts (or that run until
    // clicked); true when any started or stopped.
    virtual bool startClickAnimations(BObjectList objects, int trigger) = 0;
    // The document this board shows.
    virtual BDocument *boardDocument() const = 0;
    // Says something about a followed link where the teacher looks.
    virtual void showLinkMessage(const QString &text) = 0;
    // A web link shown by the desktop's browser switches the program to desktop mode first.
    virtual bool linksLeaveForTheDesktop() const { return true; }
    // A link to another lesson; the board that opens lessons opens it.
    virtual void openLinkedDocument(const QString &link) { Q_UNUSED(link) }
    // Starts an object's animation for a trigger; the record to publish when true.
    static bool startObjectAnimation(BObject *object, int trigger, BProperties &properties);
    // Starts the objects' animations; the running ones leave the selection. The records of
    // those that started or stopped.
    BPropertiesList startObjectAnimations(const BObjectList &objects, int trigger);

    // The line eraser's square around a point, for a width in view pixels.
    QRectF eraserSquare(const QPointF &centre, int width) const;
    // Cuts the strokes of the page under the square, noting the pieces and the removed
    // strokes in the eraser for one undo step. skipped: a stroke never cut (the eraser's frame).
    void cutStrokesUnder(StrokeEraser *eraser, const QRectF &square, const BObject *skipped);
    // Records what a line-eraser gesture cut as one undo step of this board's document and
    // empties the eraser; the records of the cut strokes' new state, empty when none was cut.
    BPropertiesList recordEraserGesture(StrokeEraser *eraser);
    // A stroke is about to be cut into pieces and removed.
    virtual void strokeAboutToBeCut(BPath *stroke) { Q_UNUSED(stroke) }
    // Puts the selected objects' copy (a group for several) on the page without recording it
    // and selects it, for the drag that follows; null without a selection.
    BObject *cloneSelectionForDrag();
    // A move while the pointer is pressed: the first move of a selection armed for endless
    // cloning makes the copy (startInfiniteClone), and from then on each move drags the copy.
    void dragCloneOnMove(QGraphicsSceneMouseEvent *event);
    // Makes the copy that a drag of the armed selection moves.
    virtual void startInfiniteClone() { cloneSelectionForDrag(); }
    // Puts an object on the page with nothing recorded; the gesture that follows records it.
    void addUnrecorded(BObject *object);
    // The topmost line or shape under a point takes the colour, as one recorded change.
    void fillBorderAt(const QPointF &pos, const QColor &color);

    // The steps of a page change that only one board takes: before the old page goes, while
    // its objects are still on it, once the new page has the frame, and once it is shown.
    virtual void pageLeaving() { }
    virtual void pageLeft(BPage *page) { Q_UNUSED(page) }
    virtual void pageEntered(BPage *page) { Q_UNUSED(page) }
    virtual void pageShown(BPage *page) { Q_UNUSED(page) }

    // Where a press falls for the selection frame. On the frame: the press drags what it holds.
    // On a lock marker: its object is selected. Elsewhere: the frame and the markers let go.
    enum FramePress { PressOnFrame, PressOnLockMarker, PressElsewhere };
    FramePress pressFrame(const QPointF &scenePos);
    // The fill tool with "fill objects" on: the topmost shape under the point takes the
    // colour, as one recorded change; false when no shape is there.
    bool fillShapeUnder(const QPointF &scenePoint, const QColor &color);

    // Starts a freehand stroke of a tool in the creation rectangle; false for other tools.
    static bool startStroke(BPath *path, ToolSelection::Tools tool, const QRectF &rect);
    // A press of the selection tool on an object selects the topmost one at once, so that
    // the same press drags it; false when no object there takes the press.
    bool selectTopmostAt(const QPointF &scenePoint);
    // The shape a finished free-shape stroke is recognised as, ready to be added: the stroke
    // leaves the page and the frame empties. Null without a page or when nothing is recognised.
    BPath *shapeFromStroke(const QPainterPath &path, int creationTime, BPath *stroke);
    // After the recognised shape was added: the frame shows it and a drawing cursor goes.
    void showRecognisedShape();
    // Plays a sound link; the same link again pauses it, another link replaces it.
    void playLinkedSound(const QString &link, BObject *object);
    // A web or file link: "ihttp://" and "ihttps://" open in the built-in browser, anything
    // else with the desktop's handler unless it would start a program. Empty when followed,
    // otherwise the refusal to show. The desktop mode comes first when asked, so that the
    // browser the desktop opens is not hidden under the board.
    QString followOutsideLink(const QString &link, bool desktopModeFirst);

    BObject *_currentItem = nullptr;
    // Guarded: the main window deletes its view before the controller.
    QPointer<GraphicsView> _view;
    BPage *_currentPage = nullptr;
    QPointer<Selection> _selectRect;
    // Marks a point of the page (the centre of a rotation, a zoom); kept on the shown page.
    QGraphicsPathItem *_crossMarker = nullptr;
    bool _internalPageChange = false;
    // A press on the scene is in progress; its drag has made a copy of the selection.
    bool _mousePressed = false;
    bool _cloneStarted = false;
    BDocumentManager *_documentManager = nullptr;
    QPointer<BMultimedia> _hyperlinkPlayer;
    // The object whose sound link plays; its id finds out whether undo deleted it.
    BObject *_hyperlinkObject = nullptr;
    QString _hyperlinkObjectId;
    // The text whose edit began right after the history step that made it, and that step.
    QString _editedTextId;
    int _editedTextMadeAt = -1;
    // The length of the history when that edit began.
    int _editedTextStart = -1;
};

#endif // VIEWCONTROLLERBASE_H
