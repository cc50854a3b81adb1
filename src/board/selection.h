#ifndef SELECTION_H
#define SELECTION_H

#include "model/bobject.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class BPage;
class ClassicContextMenu;
class GraphicsView;
class ImageSlicer;
class PropertyBrowser;
class QGraphicsView;
class QGraphicsSceneMouseEvent;
class QPainterPath;
class SelectionMenu;
class SelectionTextEditor;
class ToolSelection;

// The frame around the selected page objects: a dashed rectangle with eight handles, the
// rotation-snap toggle, the hyperlink badge and the icons of the reversal and mirror modes.
// The controller keeps one and moves it from page scene to page scene; further instances
// mark locked objects.
class Selection : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // Keys of the handle rectangles.
    enum HandleKey {
        TopLeft = 0,
        Top = 1,
        Rotate = 2,
        Left = 3,
        Right = 4,
        BottomLeft = 5,
        Bottom = 6,
        BottomRight = 7,
        Badge = 8,
        ReversalVertical = 9,
        ReversalHorizontal = 10,
        MirrorUp = 11,
        MirrorRight = 12,
        MirrorDown = 13,
        MirrorLeft = 14
    };

    explicit Selection(QObject *parent = nullptr);
    ~Selection() override;

    // Membership.
    void addObject(BObject *object, bool checkClone);
    void selectFromPage(BPage *page, bool checkClone);
    void prepareSelection(bool checkClone);
    void removeSelectedItems();
    void deleteSelectedObjects(BPage *page);
    BObjectList selectedObjects() const { return _selectedObjects; }
    BObjectList lastSelectedObjects() const { return lastSelected; }
    void forgetRemovedObject(BObject *object);
    // The tools of the board the frame belongs to: picking one of them ends a text's edit.
    void setToolSelection(ToolSelection *tools);
    static QList<int> objectTypesOf(const BObjectList &objects);
    void hideFrame();
    void hideWidgets();

    // State the controller's input dispatch asks for.
    bool isTableSelected() const { return tableSelected; }
    bool isEditTextMode() const { return editTextMode; }
    bool isInfiniteCloneArmed() const { return infiniteClone; }
    bool isTableEditing() const { return tableEditing; }
    bool hasHyperlink() const { return !_hyperLink.isEmpty(); }
    bool isBadgeVisible() const { return badgeVisible; }
    QString hyperlink() const { return _hyperLink; }
    int hyperlinkKind() const { return linkType; }
    bool hasLockedObjects() const { return !lockMarkers.isEmpty(); }

    // Hyperlink badge.
    void updateHyperlink(const QPointF &scenePoint);
    static int hyperlinkType(const QString &text);

    // Lock markers.
    void lockSelectedObjects();
    void unlock(bool keepLocked);
    bool unlockObject(BObject *object);
    void removeLockSelections();
    void clearLockSelections();
    bool toggleLockMarkersAt(const QPointF &scenePoint);
    void toggleLockMarkerAt(const QPointF &scenePoint);
    void selectLockMarkersInArea(const QPainterPath &area);
    BObjectList lockedSelectedObjects() const;
    QList<Selection *> lockMarkerFrames() const { return lockMarkers; }
    bool isLockMarkerFrame() const { return isLockMarker; }
    // The area of a marker's lock icon, in scene coordinates.
    QRectF lockIconArea() const;

    // Text editing in place.
    void setEditTextModePending(bool on) { editTextMode = on; }
    void setEditTextMode(bool on);
    void startTextEditing();
    void setTableEditing(bool on) { tableEditing = on; }
    void setTextEditUi(SelectionTextEditor *editor) { _textEditUi = editor; }
    // Makes the text format bar when text is first edited, not while the board starts.
    void setTextEditUiMaker(std::function<SelectionTextEditor *()> maker);
    // The format bar, made now if it is not yet.
    SelectionTextEditor *textEditUi();
    // The format bar if it was made; null before.
    SelectionTextEditor *madeTextEditUi() const { return _textEditUi; }

    // Picture slicing (selection_slice.cpp): the slicer overlay on the one selected picture.
    void startImageSlice();
    bool isImageSliceVisible() const;

    // Infinite cloning.
    void toggleInfiniteClone();
    void clearInfiniteClone();
    BObjectList armedCloneObjects() const { return cloneObjects; }

    // Handle interaction.
    void moveObjectsBy(const QPointF &delta);
    void rotateObjectsBy(double degrees);
    void resizeObjects(const QPointF &lastPos, const QPointF &pos);
    void scaleObjectsBy(double factor);
    static void bakeItemTransform(QGraphicsItem *item, const QPointF &centre);
    void dimObjectsForDrag();
    void restoreObjectsOpacity();
    void restoreCloneOpacity(BObject *object);
    void restoreSelectedCloneOpacity();
    void beginExternalMove(QGraphicsSceneMouseEvent *event);
    void forwardEventToObjects(QEvent *event);
    bool isRotating() const { return rotating; }
    bool isResizing() const { return resizing; }
    bool hasMoved() const { return moved; }
    double snappedRotation() const { return rotation; }
    double unsnappedRotation() const { return freeAngle; }

    // Style commands on every selected object.
    void setPenColor(const QColor &color);
    void setPenWidth(int width);
    void setFillColor(const QColor &color);
    void toggleShapeMarker(int kind);

    // Geometry and drawing.
    QRectF objectsRect() const;
    QRectF frameRect() const { return contentRect; }
    QRectF handleRect(int key) const { return handleRects.value(key); }
    QRectF snapToggleRectangle() const { return snapToggleRect; }
    void layoutHandles();
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    double handleScaleFactor() const { return handleScale; }
    void setHandleScale(double scale);
    void setMirrorMode(bool on);
    void setReversalMode(bool on);
    bool isMirrorMode() const { return mirrorMode; }
    bool isReversalMode() const { return reversalMode; }

    // View helpers.
    QGraphicsView *boardView() const;
    QPoint mapToView(const QPointF &itemPoint) const;
    // The touch interface's command column, owned by the board view; null in classic mode.
    void setSelectionMenu(SelectionMenu *menu);
    SelectionMenu *selectionMenu() const;
    // The classic interface's right-click menu; it replaces the touch command column.
    void setWidgetMenu(ClassicContextMenu *menu);
    ClassicContextMenu *widgetMenu() const { return _widgetMenu; }
    // Lets the classic menu's property entry open the property editor, now or once it exists.
    void connectClassicMenu(ClassicContextMenu *menu);
    // The classic menu's "Context Menu" panel: the selection survives a focus loss while the
    // pointer lies inside it.
    void setContextMenuPanel(QWidget *panel);
    QWidget *contextMenuPanel() const { return _contextMenuPanel; }
    // The bar under a selected audio or video object.
    void setMediaControls(QWidget *bar);
    QWidget *mediaControls() const { return _mediaControls; }
    // The property editor, made on the first selection of a single object; null until then.
    PropertyBrowser *propertyBrowser() const;
    // Where companion widgets go.
    void positionMenus();
    void positionMediaControls();
    // Shows the media bar under a single selected audio or video object, or hides it.
    void attachMediaControls();
    // A position of the command column kept inside the board view and clear of the touch
    // menu bar; also decides the side its pickers and edit menu open on.
    QPoint clampMenuPos(const QPoint &viewPoint);
    // The global corner of the frame beside which the edit menu opens, and that point kept
    // on the screen.
    QPoint editMenuAnchor() const;
    QPoint clampToScreen(const QPoint &globalPoint);
    void updateMenuPosition();
    void centreWidgetUnder(QWidget *widget);

    QColor selectedPenColor() const { return penColor; }
    QColor selectedBrushColor() const { return brushColor; }
    int selectedMinPenWidth() const { return minPenWidth; }

signals:
    void textSelectionDisabled();
    void hyperLinkClicked(QString hyperlink, int linkType);
    void reversalVertical();
    void reversalHorizontal();
    void mirroredUp();
    void mirroredRight();
    void mirroredBottom();
    void mirroredLeft();
    void isItemSelected(bool selected);

public slots:
    void updateContentRect();
    void stopImageSlice();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private slots:
    void deferredHyperlinkClick();
    // Picking a drawing tool while a text is edited ends the editing, as a click beside the
    // text does: an empty text goes, and nothing stays behind to take the next drag.
    void endTextEditingForTool();

private:
    void discardEmptyText(BObject *text);
    QPointer<ToolSelection> _tools;
    QList<QGraphicsItem *> dragCandidates(const QPointF &scenePoint, bool withChildObjects) const;
    // The handle pictures are read when the frame is first laid out, painted or pressed, not
    // when it is made: the board makes its frame at start, before anything is selected.
    void loadIcons();
    void ensureIcons();
    QPixmap icon(const QString &name, int sizeIndex) const;
    QSize scaledSize(int widthIndex, int heightIndex) const;

    QPen framePen;
    QBrush frameBrush;
    QRectF contentRect;
    QHash<int, QRectF> handleRects;
    int resizeHandle = -1;
    SelectionTextEditor *_textEditUi = nullptr;
    std::function<SelectionTextEditor *()> textEditUiMaker;
    BObjectList _selectedObjects;
    BObjectList lastSelected;
    BObjectList cloneObjects;
    QList<Selection *> lockMarkers;
    QList<Selection *> *ownerLockList = nullptr;
    QHash<int, QPixmap> linkIcons;
    int linkType = -1;
    int badgeGap = 10;
    QString _hyperLink;
    QHash<int, QPixmap> reversalIcons;
    QHash<int, QPixmap> mirrorIcons;
    int menuGap = 20;
    double minScaleX = 0.0;
    double minScaleY = 0.0;
    double maxScaleX = 999999999.0;
    double maxScaleY = 999999999.0;
    double handleScale = 1.0;
    QPixmap lockIcon;
    QPixmap circleIcon;
    QPixmap corner180Icon;
    QPixmap rotateIcon;
    QPixmap corner90Icon;
    QPixmap cornerIcon;
    QPixmap snapOnIcon;
    QPixmap snapOffIcon;
    QPixmap cloneIcon;
    bool iconsLoaded = false;
    QRectF snapToggleRect;
    int savedCursorShape = Qt::ArrowCursor;
    bool rotating = false;
    bool resizing = false;
    bool isLockMarker = false;
    bool editTextMode = false;
    bool badgeVisible = false;
    bool reversalMode = false;
    bool mirrorMode = false;
    bool tableEditing = false;
    bool tableSelected = false;
    bool infiniteClone = false;
    int minPenWidth = 0;
    QColor penColor;
    QColor brushColor;
    QList<QGraphicsItem *> dropTargets;
    bool moved = false;
    double rotation = 0.0;
    double freeAngle = 0.0;
    QPointF lastScenePos;
    bool externalMoveStarted = false;
    QPointer<SelectionMenu> _selectionMenu;
    ClassicContextMenu *_widgetMenu = nullptr;
    ClassicContextMenu *_classicMenu = nullptr;
    QPointer<QWidget> _contextMenuPanel;
    QPointer<QWidget> _mediaControls;
    QPointer<PropertyBrowser> _propertyBrowser;
    // Made on the first slice and kept; not owned by the frame it lies over.
    QPointer<ImageSlicer> imageSlicer;
    void detachImageSlicer();
    void preparePropertyBrowser();
    bool isPointerOver(QWidget *widget) const;
    // The room the touch menu bar and its open panel take on each side of the view.
    struct MenuRoom
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    static MenuRoom touchMenuRoom();
    void showMenuUnlessInMode(bool on);
    // Sets the column up for the selection and shows it beside the frame.
    void showSelectionMenuFor();
};

#endif // SELECTION_H
