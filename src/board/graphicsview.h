#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include "records/pagebackground.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHash>
#include <QLineF>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QTouchEvent>
#include <QTransform>
#include <QVariant>

class BObject;
class BPage;
class GestureHandler;
class QGraphicsItem;
class QGraphicsScene;
class QTimer;
class Selection;
class ToolSelection;
class ViewControllerBase;

// The widget that shows one page of the board. Beside the standard view it paints the page
// background (colour, gradient or picture in five fill modes), owns the zoom and the pan mode,
// and turns touch input into drawing, pinch zoom and the palm eraser.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    GraphicsView(QWidget *parent, ToolSelection *toolSelection);
    ~GraphicsView() override;

    // While the board handles a mouse press or release: when the window system gave it
    // (milliseconds), 0 when unknown or outside such handling.
    ulong lastPointerTimestamp() const { return m_lastPointerTimestamp; }

    void setController(ViewControllerBase *controller) { this->controller = controller; }
    ViewControllerBase *viewController() const { return controller; }
    void setSelection(Selection *selection) { this->selection = selection; }
    Selection *currentSelection() const { return selection; }
    void setPage(BPage *page);
    BPage *currentPage() const { return page; }

    void setPageBackground(const PageBackground &background);
    const PageBackground &pageBackground() const { return background; }
    void paintBackground(QPainter *painter, const QRectF &rect);

    // Zoom and position.
    void setZoom(double value, bool relative);
    double zoom() const { return zoomFactor; }
    double minimumZoom() const { return minZoom; }
    double maximumZoom() const { return maxZoom; }
    void applyZoom(double z);
    void resetView();
    void restoreTransform(const QTransform &t, const QPoint &scroll);
    void moveViewportTo(const QPointF &scenePoint);

    // Pan mode follows the cruise tool; setPanModeEnabled overrides it until the next change.
    void setPanModeEnabled(bool enabled) { panMode = enabled; }
    bool isPanMode() const { return panMode; }

    // Touch state the controller reads.
    QPointF palmEraserCenter() const { return m_palmEraserCenter; }
    void resetTouchEraser();
    void finishTouchItems();
    bool isTouchBlocked() const { return touchBlocked; }
    // The three-finger recognisers; made on first use and owned by the view.
    GestureHandler *gestureHandler();

signals:
    void sceneTransformChanged();

public slots:
    void menuOnTop(int height);
    void moveViewportToVa(QVariant pos);
    void touchReleased();

private slots:
    void setPanMode();
    void sceneChanged(const QList<QRectF> &rects);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The painted page is kept in a layer of the viewport's size (graphicsview_layer.cpp): a
    // repaint copies it, and only the areas the page reported changed are painted again.
    void watchScene();
    void invalidateLayer();
    static bool sameBackground(const PageBackground &one, const PageBackground &other);
    void repaintLayer(const QRect &area);
    QPixmap layerArea(const QRect &area);
    QPixmap backgroundLayer();
    // Whether the kept picture can follow a move of the page by being scrolled: the same
    // scale, a shift of whole pixels and a background that moves with the page.
    bool canScrollLayerTo(const QTransform &transform, qreal ratio) const;
    void scrollLayerTo(const QTransform &transform, qreal ratio);
    // During a pinch the kept picture is scaled to the new zoom at once and painted afresh
    // when the steps stop.
    bool canScaleLayerTo(const QTransform &transform) const;
    void scaleLayerTo(const QTransform &transform, qreal ratio);
    void refineLayer();
    void drawTiles(QPainter *painter, const QRectF &rect);
    QGradient viewportGradient() const;
    QPointF touchPointToScene(const QTouchEvent::TouchPoint &point) const;
    bool touchPointsInSelection(const QTouchEvent *event) const;
    bool touchDrawing(QTouchEvent *event);
    void touchAsMouse(QEvent::Type type, const QTouchEvent::TouchPoint &point, QGraphicsItem *item);
    void finishTouchObject(BObject *object);
    bool touchManipulateItems(QTouchEvent *event);
    void selectionTouchAsMouse(QTouchEvent *event);
    bool touchPanAndPinch(QTouchEvent *event);
    void touchEraser(QTouchEvent *event);
    void emitTransformChanged();

    double zoomFactor = 1.0;
    QPointF backgroundOrigin;
    double backgroundScaleX = 0.0;
    double backgroundScaleY = 0.0;
    PageBackground background;
    Selection *selection = nullptr;
    GestureHandler *m_gestureHandler = nullptr;
    bool panMode = false;
    bool panDragging = false;
    ulong m_lastPointerTimestamp = 0;
    double minZoom = 0.5;
    double maxZoom = 10.0;
    QPointF panPressPos;
    QPointF panStartTranslation;
    QPointF m_palmEraserCenter;
    QLineF lastTouchLine;
    BPage *page = nullptr;
    bool touchBlocked = false;
    QHash<int, BObject *> touchItems;
    QTimer *touchReleaseTimer = nullptr;
    int lastTouchPointCount = 0;
    // A touch sequence that began on the selection belongs to the view, so that a second
    // finger reaches it; its first finger drags as the pointer would until a second lands.
    bool selectionTouch = false;
    int selectionMouseId = -1;
    bool selectionMouseDown = false;
    bool restoringTransform = false;
    // The shift menuOnTop gave an untouched view for a bar along the top; it goes again when
    // the bar leaves the top, also from a page view that was saved with it.
    QTransform menuShift;
    ToolSelection *toolSelection = nullptr;
    ViewControllerBase *controller = nullptr;

    QPixmap m_layer;
    QPixmap m_backgroundLayer;
    QRegion m_layerDirty;
    QTransform m_layerTransform;
    QPointer<QGraphicsScene> m_watchedScene;
    // The background the kept picture was painted with, and whether another page was shown
    // since (a page's preview is rendered through this view).
    PageBackground m_layerBackground;
    bool m_layerAway = false;
    bool m_layerValid = false;
    bool m_paintingLayerItems = false;
    // When the view last moved or zoomed: steps close together are one gesture.
    QElapsedTimer m_lastTransformStep;
    // The kept picture is a scaled copy, painted afresh once the gesture has ended.
    bool m_layerScaled = false;
    QTimer *m_refineTimer = nullptr;
};

#endif // GRAPHICSVIEW_H
