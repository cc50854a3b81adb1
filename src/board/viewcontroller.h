#ifndef VIEWCONTROLLER_H
#define VIEWCONTROLLER_H

#include "objects/bsmartanimation.h"
#include "objects/chartdata.h"
#include "objects/objecteditingaccess.h"
#include "records/bproperties.h"
#include "records/toolselection.h"
#include "viewcontrollerbase.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QTransform>
#include <QVector>

#include <memory>

class BDocument;
class BMultimedia;
class BObjectAnimation;
class BText;
class ReplayWidget;
class EditHyperLink;
class ChartConfig;
class ClassicContextMenu;
class ItemSetAsBackgroundWidget;
class Compass;
class Calculator;
class PhysicalShowClassic;
class ScreenCamera;
class Calendar;
class Clock;
class BlackScreen;
class CoordinateSettingsWidget;
class FormulaRecognition;
class FunctionPlot;
class GeoProtractor;
class HandRecognitionText;
class IOfficeDocuments;
class Magnifier;
class Mandala;
class MandalaSettingsWidget;
class ModernInkformDialog;
class Protractor;
class ProtractorToggleable;
class Ruler;
class Screenshot;
class ScreenWrap;
class Shade;
class SlideShow;
class Spotlight;
class TableCell;
class TableConfig;
class TeachingClock;
class Timer;
class TextToSpeech;
class ImageOcrWidget;
class ThemeWidget;
class Triangle;
class MindMap;
class MindMapConfig;
class MindMapManager;
class Chart;
class Inkform;
class QPainter;

// Roles of a classroom member; their values belong to the classroom component.
namespace Nelv {
enum Role : int {};
}
class ObjectClipboard;
class BImage;
class PageBackground;
class BScratchCard;
class MultiClick;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QMimeData;
class RemoteResourceManager;
class SelectionMenu;
class StrokeEraser;
class BPath;
class QGraphicsItem;
class QGraphicsPathItem;
class QWidget;

// The board's one controller: binds the pages of the document to the board view and the
// selection frame, and is how every other part of the program reaches the board. It also
// answers the page objects' questions about the view through BoardViewAccess.
class ViewController : public ViewControllerBase, public ObjectEditingAccess
{
    Q_OBJECT
public:
    // The lines itemAlign can line the selection up on, in the order the context menu lists them.
    enum AlignEdge {
        AlignTop,
        AlignVerticalCentre,
        AlignBottom,
        AlignLeft,
        AlignHorizontalCentre,
        AlignRight
    };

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
    // Tells objectsDrawn() where the strokes, lines and shapes among the objects stand.
    void announceDrawn(const BObjectList &objects);
    // A slot, so that the classic menu's notices reach it by name.
    Q_SLOT void requestObjectPropertiesChanged()
    {
        requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
    }
    Selection *selection() override;
    bool isActive() override { return true; }
    void removeSceneObjects(BObjectList objects) override;

    // BoardViewAccess: what the whole program's page objects ask of the board.
    void removeSceneObject(BObject *object) override;
    void discardUnpublishedObject(BObject *object) override;
    void onLockPropertyChange(BObject *object, bool locked) override;
    void publishChanges(const BPropertiesList &records) override;
    void forgetMindMapNode(BObject *object) override;
    // The eraser's frame is the board's own, like the page marker: a page that goes leaves it.
    void forgetObject(BObject *object) override;
    void forgetPage(BPage *page) override;
    void setViewBackground(QGraphicsView *view, const PageBackground &background) override;
    QWidget *shadeParent() const override;
    QWidget *touchMenu() const override { return _modernMenu; }
    QSize pageSize() const override;

    // ObjectEditingAccess (viewcontroller_objectediting.cpp).
    bool isSelectionVisible() const override;
    void reportObjectsChanged(const BObjectList &objects) override;
    void updateSelectionFrame() override;
    void setTableCellEditing(bool editing) override { _tableCellEditing = editing; }
    BObjectList selectedObjects() const override;
    void clearSelection() override;
    void addToSelection(BObject *object) override;
    void startCellTextEditing(TableCell *cell, BObject *text) override;
    void finishCellTextEditing() override;
    void showMessage(const QString &message) override;

    void setView(GraphicsView *view);
    // Wires the touch interface's command column to the edit commands, once, and binds it to
    // the current view (viewcontroller_menus.cpp).
    void setModernMenu();
    SelectionMenu *selectionMenu() const;
    // The classic interface's right-click menu takes over from the touch column; the menu
    // itself is made on the first right click (viewcontroller_menus.cpp).
    void setClassicMenu();
    // Switches between the classic context menu and the touch column; nothing without a page.
    void setMenuMode(bool classic);
    // The classic bar's "Context Menu" entry, handed on to the selection frame.
    void setSelectionContextMenuWidget(QObject *widget);
    // Called after the main window switched between the board and the desktop overlay: the
    // tool windows follow the controller's new parent.
    void setDesktopMode(bool on);
    // The size of the panel open from the touch menu bar; 0 while the bar is hidden or no
    // panel is open.
    int openPanelWidth() const;
    int openPanelHeight() const;
    QRectF availableViewRect(bool full) const;
    void moveViewToPos(QPointF position, bool isAnimated = false);
    void updateMenuPos(bool updateSize = false);
    void releasePage();
    bool isTableCellEditing() const { return _tableCellEditing; }
    QList<QGraphicsItem *> itemsAt(QPointF point) const;
    BObjectList objectsAt(QPointF point) const;
    void addToCurrentPage(BObject *object, bool silent);
    void addObjectToPage(BObject *object);
    void addObjectsToPage(BObjectList objects);
    // Takes objects off any page as one undoable removal that is also published.
    void removeObjectsFromPage(BPage *page, BObjectList objects) override;

    QGraphicsPathItem *crossMarker() const { return _crossMarker; }
    // The rectangle that shows the line eraser, made on first need in the current scene.
    BPath *ensureEraserFrame();
    void hideEraserFrame();
    // The OCR window once it has been opened, else null.
    ImageOcrWidget *imageOcrWidget() const;
    double viewScale() const { return _viewScale; }

    // Scene input (viewcontroller_input.cpp).
    bool selectAt(const QPointF &scenePoint);
    void eraseAt(const QPointF &scenePoint);
    bool handleKeyPress(QKeyEvent *event);
    // A resource-bank item: "XXXX>id", XXXX naming a registered source.
    bool isResourceDrop(const QString &text) const;
    // The same, and the drop carries the program's own resource-item type.
    bool isResourceDrop(const QMimeData *mimeData) const;
    void processDroppedResource(const QString &text, const QPointF &scenePoint,
                                bool centred = false);
    void cancelResourceDownload(RemoteResourceManager *manager, const QString &itemId);
    void addDroppedFiles(const QString &text, const QPointF &scenePoint, bool centred = false);
    // The files of a drop: its addresses, or its text when it carries none.
    void addDroppedMimeData(const QMimeData *mimeData, const QPointF &scenePoint,
                            bool centred = false);
    // With centred, pos is the point the new object is centred on (placementTopLeft);
    // otherwise it is the object's top-left corner.
    BObject *addDropItem(const QPointF &pos, const QString &text, bool centred = false);
    // Stops every video among the objects (a page left, objects cut).
    void stopVideos(const BObjectList &objects);
    BObject *addSceneItemAt(const QPointF &scenePoint);
    MultiClick *multiClickItem() const;

    // Edit commands on the selection (viewcontroller_edit.cpp, viewcontroller_order.cpp).
    ObjectClipboard *objectClipboard() const { return _objectClipboard; }
    // Records the removal of objects of the current page before they leave it.
    void recordObjectsRemoved(BObjectList objects);
    void changeZOrder(BObjectList objects, bool up, bool toEnd);
    void flipObjects(BObjectList objects, bool vertical, QPointF centre);
    void mirrorCopies(BObjectList objects, QPointF point, bool vertical);
    // Where pasted objects go: the top-left corner of what the view shows.
    QPointF insertOrigin() const;

    void cleanUp();
    void destroySplitScreen();

    // The touch and classic menu bars, set by the main window once they exist.
    QWidget *_modernMenu = nullptr;
    QWidget *_classicMenu = nullptr;

    // Tool windows made so far (null until their first launch).
    Ruler *ruler() const;
    Triangle *triangleSquare() const;
    Triangle *setSquare() const;
    Compass *compass() const;
    Protractor *protractor() const;
    ChartConfig *chartConfig() const;
    TableConfig *tableConfig() const;
    ThemeWidget *themeWidget() const;
    Mandala *mandala() const;
    // The slide show the main window built; the controller follows its page changes.
    void setSlideShow(SlideShow *show);
    SlideShow *slideShow() const;
    // The handwriting recogniser whose texts land through textRecognized; set by the
    // recognition commands.
    void setHandwritingRecognizer(HandRecognitionText *recognizer);
    // The largest size a background picture is decoded at: what the board shows its page with
    // at the highest zoom. Invalid without a board view.
    QSize backgroundPictureBound() const;

signals:
    void loadDocument(QString fileName);
    void setBlockUi(bool block);
    void documentUpdate(BPropertiesList properties, bool isFull);
    void pasteAvailable();
    void pasteNotAvailable();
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
    // Shown to the user in the message panel by the window that owns it.
    void userMessage(QString text);
    // A question for the message panel; the answer goes to the caller's slot (a SLOT()
    // signature).
    void questionRequested(QString message, QObject *caller, const char *answerSlot);
    // The screen area of the strokes, lines and shapes a gesture has just drawn, for the
    // bars floating over the board that must not hide them.
    void objectsDrawn(QRect globalArea);

public slots:

    // Tool launchers (viewcontroller_tools.cpp): each window is made on its first launch.
    void showCoordinateWindow();
    void showPhysicalShow();
    void showScreenCamera();
    void showSTTWidget();
    void showCalculator();
    void showBlackScreen();
    void showTimer();
    void showTeachingClock();
    void showFormulaRecognition();
    void showShade();
    void showSpotlight();
    void showClock();
    void showScreenWrap();
    void showScreenshot();
    void showCalendar();
    void initBoardInBoard();
    void showBoardInBoard();
    void showFunctionPlot();
    void showMagnifier();
    void updateMagniferSize();
    void showInkform();
    // The Inkform palette takes no choice while the board is held, also when it is made then.
    void setInkformLocked(bool locked);
    void showWebView(QString url = QString());
    void showMandalaSettings();
    void showTextSearch();
    void showSlideShowUi();
    void showChart();
    void showTable();
    void showRuler(QPoint pos = QPoint());
    void showProtractor(QPoint pos = QPoint());
    void showGeoProtractor(QPoint pos = QPoint());
    void showProtractorToggleable(QPoint pos = QPoint());
    void showCompass(QPoint pos = QPoint());
    void showTriangleSquare(QPoint pos = QPoint());
    void showSetSquare();
    void hideRuler();
    void hideProtractor();
    void hideGeoProtractor();
    void hideProtractorToggleable();
    void hideCompass();
    void hideTriangleSquare();
    void showThemeWidget();
    void showVoteSettings();
    void voteEditingFinished(bool accepted);
    void readAloud(QString text);
    // The OCR window, with the first selected picture when there is one.
    void itemImageOcr();

    // Page backgrounds and object editors (viewcontroller_background.cpp).
    void setAsBackground();
    void setImageAsBackground(QString imgId);
    void setBackground();
    void updateDefaultBackground(bool save);
    void textEdit();
    void editObject();
    void chartEdit(BObject *object);
    void updateMediaPos();
    void updateObjectParent(BObject *object);
    // The classic right-click menu at the pointer; the point is not used.
    void classicAppContextMenu(QPoint pos);
    void classicAppContextMenu();

    // Objects from instrument results (viewcontroller_results.cpp).
    void createLine(QLineF line);
    void createArc(QRectF rect, qreal startAngle, qreal spanAngle);
    void createPie(QRectF rect, qreal startAngle, qreal spanAngle);
    void createAngle(QList<QLineF> lines);
    void createAngle(QList<QLineF> lines, bool asSeparate);
    void createChart(ChartData data);
    void createTable();
    void addCoordinateItem(int type, int scalex, int scaley, int scalez);
    void borderFill(QPointF pos, QColor color);
    void textRecognized(QString text);
    void startMandala();
    void onMandalaFinished();
    void startSplitScreen();
    // Text, pictures and links handed in by tool windows.
    void addTextItem(QString text);
    void addFileItem(QString file);
    void addFileItem(QString file, QPoint pos);
    void addScreenshot(QImage image);
    void addWebPageObjectLink(QString url);
    void createImage(QPixmap &image);
    void inserScreeens(QList<QImage> screens);
    // Formula pictures land in the middle of what the board shows, one under the other.
    void insertFormulaPictures(QList<QImage> pictures);
    // Pages rendered from an office document, one picture file each, in page order: each file
    // moves into the document's media folder and becomes the picture of a new page.
    void importedOfficePages(QStringList pageFiles);
    void onImageThreadedLoaded();
    void takeDesktopScreen();

    // Edit commands on the selection (viewcontroller_edit.cpp, viewcontroller_order.cpp).
    void itemCut();
    void itemCopy();
    void itemPaste();
    void itemPasteFromDesktop();
    void itemCopyToDocument();
    void itemDelete();
    void itemClone();
    void toggleInfiniteClone();
    void itemToFront();
    void itemToTop();
    void itemToBack();
    void itemToBottom();
    void itemGroup();
    void itemUnGroup();
    void itemMirrored();
    void itemMirroredUp();
    void itemMirroredRight();
    void itemMirroredBottom();
    void itemMirroredLeft();
    void itemReversal();
    void itemReversalVertical();
    void itemReversalHorizontal();
    // Moves the selected objects so that their bounding rectangles line up on one edge or
    // centre line of the selection's bounding rectangle (an AlignEdge); one undo step.
    void itemAlign(int edge);
    void itemCenter();
    void itemRadius();
    void itemInscribed();
    void itemLock();
    void itemSelectAll();
    void itemAddToResources();
    void checkOsClipboard();

    // The selected object handed to other tools (viewcontroller_export.cpp): saved as a
    // picture or PDF, a picture cut into pieces, a text read aloud, handwriting to text.
    void itemExport(QString saveName);
    void itemExport();
    void itemImageSlice();
    void onImageSlices(QVector<QPainterPath> slices, bool move);
    void itemReadAloud();
    void itemRecognizeHandwriting();
    // Paints the object as the page shows it, its scene coordinates mapped by the transform.
    void renderObject(QPainter *painter, BObject *object, QTransform transform);
    void paintItem(QPainter *painter, QGraphicsItem *item, QTransform transform);

    // Links and text editing started from the selection (viewcontroller_links.cpp).
    void itemHyperLinkClicked(QString link, int type);
    void itemEditHyperLink();
    // Around an undo or redo pass that may delete objects: the selection and the current item
    // let go of them first; after a pass that left the page list alone, the lock markers come
    // back and the objects still on the page are selected again (viewcontroller_changes.cpp).
    void beginHistoryPass();
    void endHistoryPass(bool pagesRebuilt);
    // Shows the object (searched on every page, group members too) at the anchor of the
    // view: 0 top-left, 1 top-right, 3 bottom-left, 4 bottom-right, otherwise the centre.
    EditHyperLink *hyperlinkEditor() const;

    // Style commands on the selection (viewcontroller_style.cpp).
    void itemSetPenWidth(int width);
    void itemSetPenColor(QColor color);
    void itemSetFillColor(QColor color);

    // Object creation per tool (viewcontroller_create.cpp).
    BObject *addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated,
                          int creationTime);
    BObject *addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated);
    BObject *addSceneItem(QRectF rect, ToolSelection::Tools tool);
    BObject *addSceneItem(ToolSelection::Tools tool, QRectF rect);
    ToolSelection *toolSelection() const override;

    // Ends of strokes and multi-click items (viewcontroller_strokes.cpp).
    void doShapeDetection(QPainterPath path, int creationTime, BPath *item) override;
    void doInkformDetection(QPainterPath path, int creationTime, BPath *item);
    void startMultiClickAdd(ToolSelection::Tools type, QPointF pos);
    void finishMultiClickAdd();
    void deselectAll();
    void desktopToolChanged();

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
    void studentRoleChanged(Nelv::Role role) { Q_UNUSED(role) }

    // Smart animations and page replay.
    // Starts or stops one object's animation for the trigger; properties gets the record to
    // publish, which is a start record only when the animation really started.
    bool startAnimation(BObject *object, BSmartAnimation::Trigger trigger, BProperties &properties);
    bool startAnimations(BObjectList objects, BSmartAnimation::Trigger type);
    bool startClickAnimations(BObjectList objects, int trigger) override;
    void stopAnimation(BObject *object);
    void stopAnimations(BObjectList objects);
    void itemSmartAnimation();
    void itemReplay();
    void showPageReplay();
    void cleanupAnimation();
    void clearPageReplay();
    BObjectAnimation *replayAnimation() const { return _replayAnimation; }
    // While a replay bar is open the page shows in-between states, never the document.
    bool isReplayOpen() const { return !_replayBar.isNull(); }
    ReplayWidget *replayBar() const;
    // Closes an open replay as its Close button does, leaving the page in its final state.
    void closeReplay();

    // Mind maps.
    MindMapManager *getMindMapManager();
    MindMap *createMindMap(QString id, QString pageId);
    void updateMindMaps(BPropertiesList records);
    void addMindMapToScene(MindMap *map) override;
    BPage *pageById(const QString &id) const override;
    void objectMenuShown() override;
    // Nodes that undo, redo or a change set brought back or changed: their lines follow.
    void mindMapNodesApplied(const BObjectList &nodes);
    void onMindMapNodeRemoved(BObject *node);
    // Restores every map of the page that no registered map holds yet.
    void restoreMindMaps(BPage *page);
    // The objects with every mind-map node's subtree on the page, parents before children.
    BObjectList withMindMapSubtrees(BPage *page, const BObjectList &objects);

    // Sketch recognition results, flow-chart notes, mind-map commands and charts as pictures
    // (viewcontroller_inkform.cpp).
    Inkform *getInkform();
    void onInkformrecognitionFinished(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void onInkformProcessAuxilaryObjects(BObjectList objectsToAdd, BObjectList objectsToRemove);
    void onInkformDescriptionTimerTimeout();
    void addNoteToFlowChartShape();
    void editMindMap();
    void selectMindMap();
    // Draws the chart alone, at its own scene coordinates; the pages stay untouched.
    void renderChart(QPainter *painter, Chart *chart);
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
    // The picture leaves the page and becomes its background, in one undo step each.
    void takeImageAsBackground(BImage *image, const PageBackground &background);

    double _viewScale = 1.0;
    bool _pointerMoved = false;
    bool _tableCellEditing = false;
    QTimer _resizeTimer;
    BPath *_eraserFrame = nullptr;
    // Scene input and object creation. The pointer handlers answer with one of these.
    enum SceneInputResult { kPassOn = 0, kConsume = 1, kUseDefault = 2, kContinue = 3 };
    int sceneGuards() const;
    bool sceneDoubleClick(QGraphicsSceneMouseEvent *event);
    int scenePress(QGraphicsSceneMouseEvent *event);
    int sceneMove(QGraphicsSceneMouseEvent *event);
    int sceneRelease(QGraphicsSceneMouseEvent *event);
    void sceneDrop(QGraphicsSceneDragDropEvent *event);
    // Records the objects that the gesture created; true when any was recorded.
    bool publishPendingObjects();
    void removeFadedLaser(BObject *laser) override;
    void pageLeaving() override;
    void pageLeft(BPage *page) override;
    void pageEntered(BPage *page) override;
    void pageShown(BPage *page) override;
    void openLinkedDocument(const QString &link) override;
    void showLinkMessage(const QString &text) override;
    BDocument *boardDocument() const override;
    void strokeAboutToBeCut(BPath *stroke) override;
    BObject *createOwnToolObject(ToolSelection::Tools tool, const QRectF &rect) override;
    // A pressed tool's object takes the drawing cursor; a scratch card is noted while it is drawn.
    BObject *pressedToolObject(const QRectF &rect, ToolSelection::Tools tool) override;
    // Objects made by the running gesture are not yet recorded nor published.
    bool forgetUnpublished(const QString &id) override;
    bool isUnpublished(const QString &id) const override;
    void addCreatedObject(BObject *object, bool complete) override;
    void finishPointerRelease(QGraphicsSceneMouseEvent *event);
    void finishEraserGesture();
    void finishScratchCardGesture();
    void forwardToMultiClick(QGraphicsSceneMouseEvent *event);
    // Ids of objects created by the running gesture and not yet recorded.
    QStringList _pendingObjectIds;
    QList<BScratchCard *> scratchCards() const;
    bool _strokePending = false;
    QPointer<MultiClick> _multiClickItem;
    std::unique_ptr<StrokeEraser> _strokeEraser;
    QPointer<BScratchCard> _creatingScratchCard;
    QPointer<BImage> _desktopSnapshot;
    QPointer<RemoteResourceManager> _resourceManager;
    // The item whose download runs, so that a later drop can cancel it through its source.
    QString _resourceItemId;
    QPointer<QWidget> _resourceProgress;
    QPointF _resourceDropPos;
    bool _resourceDropCentred = false;
    // A video placed at a point is centred there again when it reports its real size.
    QPointer<BMultimedia> _centringVideo;
    QPointF _centringVideoAt;
    QList<QMetaObject::Connection> _resourceConnections;
    // Inserting files (viewcontroller_insert.cpp).
    BObject *makeTextFileObject(const QPointF &pos, const QString &path, const QString &ext);
    void convertOfficeDocument(const QString &path);
    // Adds one page holding the picture file; false when no page could be added.
    bool addOfficePage(BDocument *document, const QString &mediaFolder, const QString &file,
                       const QPointF &origin);
    // Draws the preview of the next imported page still without one, one page per turn of the
    // event loop: each decodes a whole rendered page.
    void previewNextImportedPage();
    BImage *ensureDesktopSnapshot();
    void showResourceProgress(RemoteResourceManager *manager, const QString &itemId);
    void removeResourceProgress();
    void resourceDownloadFailed();
    void resourceDownloadComplete(const QString &path, bool ok);
    // Set while a received change set is applied, so that nothing is sent back.
    bool _applyingIncoming = false;
    // The replay a peer asked for; a replay started here belongs to its bar.
    BObjectAnimation *_replayAnimation = nullptr;
    void startReplay(const QStringList &objectIds);
    QPointer<ReplayWidget> _replayBar;
    // One undo step for new animation settings of these objects, undone to their old ones.
    void recordAnimationSettings(const QStringList &objectIds, const QString &values);
    MindMapManager *_mindMapManager = nullptr;
    // Objects of the removal in progress, which their nodes' signals must not remove again.
    BObjectList _removingObjects;
    // The press fell on the selection already shown: its release may be a tap on it.
    bool _pressOnSelection = false;
    Inkform *_inkform = nullptr;
    QPointer<MindMapConfig> _mindMapConfig;
    // Edit commands.
    ObjectClipboard *createObjectClipboard();
    void commitEditStep(const QString &text, const BPropertiesList &undoRecords,
                        const BPropertiesList &redoRecords);
    void toggleShapeMarker(int kind);
    BObjectList currentSelection() const;
    ObjectClipboard *_objectClipboard = createObjectClipboard();
    // Owned by the view it sits on; gone with that view.
    QPointer<SelectionMenu> _selectionMenu;

    // Tool windows: children of the main window, made on first launch and kept.
    QWidget *toolWindowParent() const;
    void connectToolLaunchers();
    // An instrument just opened at the default place moves aside from one already there.
    void offsetNewInstrument(QWidget *instrument, bool wasShown);
    void stackUnderTouchMenu(QWidget *instrument);
    QPointF screenToPage(const QPointF &screenPoint) const;
    QRectF screenToPage(const QRectF &screenRect) const;
    BPath *makeToolPath(ToolSelection::Tools type) const;
    QPointF viewportCentre() const;
    // Where a new item of this size goes when it is placed at a point rather than dropped:
    // centred on the point, or moved to the nearest spot in view clear of the items already
    // on the page. The item itself (ignored) may already stand on the page.
    QPointF placementTopLeft(const QPointF &centre, const QSizeF &size,
                             const BObjectList &ignored = BObjectList()) const;
    // Pasted objects that would land out of view, or that came from another program, go
    // together to the spot an insert of their size takes.
    void placePasted(const BObjectList &pasted, bool fromOtherProgram);
    // The size a picture is placed on the board at: its own, or, when larger than what the
    // board shows, fitted inside it with a margin, its proportions kept.
    QSizeF placedPictureSize(const QSizeF &natural) const;
    // The part of the page the board shows and no bar covers.
    QRectF placementArea() const;
    QRectF shownPageArea() const;
    void closeSpeechToText();
    // Desktop mode: an instrument follows the controller's parent and stays under the touch bar.
    void reparentToolWindow(QWidget *window);
    // The classic menu, made and wired on first need; null while none is registered.
    ClassicContextMenu *classicContextMenu();
    void wireClassicMenu();
    // The current page's record as a background change carries it.
    BProperties pageBackgroundRecord() const;
    ClassicContextMenu *_classicAppMenu = nullptr;
    bool _classicMenuActive = false;
    // Set while the right click that an object answered with its own menu is delivered.
    bool _objectMenuAnswered = false;
    QPointer<ItemSetAsBackgroundWidget> _itemAsBgWidget;
    QPointer<CoordinateSettingsWidget> _coordinateWidget;
    QPointer<Protractor> _protractor;
    QPointer<GeoProtractor> _geoProtractor;
    QPointer<ProtractorToggleable> _protractorToggleable;
    QPointer<ChartConfig> _chartConfig;
    QPointer<Calculator> _calculator;
    QPointer<PhysicalShowClassic> _physicalShow;
    // Made on the first office document, a child of the controller's parent.
    QPointer<IOfficeDocuments> _officeDocuments;
    QStringList _pagesAwaitingPreview;
    QPointer<ScreenCamera> _screenCamera;
    QPointer<BlackScreen> _blackScreen;
    QPointer<Timer> _timer;
    QPointer<TeachingClock> _teachingClock;
    QPointer<Shade> _shade;
    QPointer<Spotlight> _spotlight;
    QPointer<Clock> _clock;
    QPointer<ScreenWrap> _screenWrap;
    QPointer<Screenshot> _screenshot;
    QPointer<Calendar> _calendar;
    QPointer<QWidget> _boardInBoard;
    QPointer<FormulaRecognition> _formulaRecognition;
    QPointer<FunctionPlot> _functionPlot;
    QPointer<Magnifier> _magnifier;
    QPointer<QWidget> _sttWidget;
    QPointer<ModernInkformDialog> _inkformDialog;
    bool _inkformLocked = false;
    QPointer<QWidget> _textSearchDialog;
    QPointer<Mandala> _mandala;
    QPointer<MandalaSettingsWidget> _mandalaSettings;
    QPointer<SlideShow> _slideShow;
    QPointer<QObject> _notesManager;
    QPointer<HandRecognitionText> _handwritingRecognizer;
    // Where the text of each handwriting request still being read goes, in request order:
    // the reader answers after the next word may already be under way.
    // Each with the page its strokes were written on, which the teacher may have left since.
    struct HandwritingRequest
    {
        QPointer<BPage> page;
        QPointF position;
        // The writing's bounds, whose height the text takes.
        QRectF area;
        // The word tool's text of the same line that this reading of the whole line replaces.
        QString replacesId;
        // A later request reads these strokes again with more of their line: no text of its own.
        bool superseded = false;
    };
    QList<HandwritingRequest> _handwritingPositions;
    // The line the word tool wrote last: its strokes, read again whenever a word joins it,
    // and the text they became (empty while the reading runs).
    struct HandwrittenLine
    {
        QPointer<BPage> page;
        QList<QPainterPath> strokes;
        QRectF area;
        QString textId;
        QString text;
        QPointF textPosition;
    };
    HandwrittenLine _handwrittenLine;
    void readHandwriting(const QList<QPainterPath> &strokes);
    // Whether the word tool's new strokes continue the line it wrote last.
    bool continuesHandwrittenLine(BPage *page, const QRectF &area) const;
    // Adds the recognised text, or writes it over the text it replaces.
    BText *placeRecognizedText(const QString &text, const HandwritingRequest &request,
                               bool requested);
    QPointer<TableConfig> _tableConfig;
    QPointer<Ruler> _ruler;
    QPointer<Triangle> _triangleSquare;
    QPointer<Triangle> _setSquare;
    QPointer<Compass> _compass;
    QPointer<ThemeWidget> _themeWidget;
    QPointer<QObject> _splitScreen;
    QPointer<TextToSpeech> _textToSpeech;
    QPointer<ImageOcrWidget> _imageOcrWidget;
    // Links (viewcontroller_links.cpp).
    QPointer<EditHyperLink> _hyperlinkEditor;
    // Ids of the objects selected when an undo or redo pass began.
    QStringList _historySelection;
};

#endif // VIEWCONTROLLER_H
