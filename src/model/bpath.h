#ifndef BPATH_H
#define BPATH_H

#include "bobject.h"
#include "records/toolselection.h"
#include "texturestamp.h"

#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QVariantAnimation>
#include <QVector>

class QPainter;

// A stroke or a geometric shape on a page: freehand pens, highlighter, brushes, laser,
// texture and picture pens, the lasso, lines, closed shapes and flow-chart symbols. The
// object type decides how it is set up, extended by pointer moves, painted and released.
class BPath : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
    Q_PROPERTY(double drawProgress READ drawProgress WRITE setDrawProgress)

public:
    // controller is the board controller that creates the stroke (may be null); a null tool
    // state means the program's one.
    // Largest side of a stroke picture or stamp; a larger stroke is painted from its outline.
    static constexpr int MaxPictureSide = 8192;

    explicit BPath(ToolSelection::Tools type, const QString &id = QString(),
                   QObject *controller = nullptr, ToolSelection *toolSelection = nullptr);
    BPath(const BPath &other);
    ~BPath() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    bool containsScenePoint(const QPointF &scenePoint) const override;
    QRectF objectRect() const override;
    void setupItem() override;
    void penChanged(const QPen &oldPen) override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QObject *controller() const { return m_controller; }
    ToolSelection *toolSelection() const { return m_toolSelection; }

    // Outline.
    const QPainterPath &path() const { return m_path; }
    // The texture pen's centre line, or the outline for every other kind.
    QPainterPath currentPath() const;
    QRectF shapeRect() const { return m_shapeInitRect; }
    void setPath(const QPainterPath &path, bool flatten = true);
    // The outline as far as the document being read may still take its points (all of it
    // outside a load): what every reader of a lesson gives a stroke or shape.
    void setBoundedPath(const QPainterPath &path);
    // A polyline and a closed polygon through the points, bounded as setBoundedPath() is.
    void setPoints(const QVector<QPointF> &points);
    void setPolygon(const QVector<QPointF> &points);
    const QPainterPath &texturedLine() const { return m_texturedLine; }
    const QPainterPath &magicShape() const { return m_magicShape; }
    void setMagicShape(const QPainterPath &shape) { m_magicShape = shape; }
    QList<QPointF> points() const { return m_points; }
    void setPointList(const QList<QPointF> &points) { m_points = points; }

    double penWidth() const { return pen().widthF(); }
    // Changes the width without rebuilding or repainting anything.
    void setPenWidth(double width);
    double taperWidth() const { return m_endStrokeWidth; }
    void setTaperWidth(double width) { m_endStrokeWidth = width; }

    QPixmap &pattern() { return m_pattern; }
    QList<TextureStamp> &penInks() { return m_penInks; }
    void addTextureStamp(const TextureStamp &stamp) { m_penInks.append(stamp); }

    bool circleShowCenter() const { return m_circleShowCenter; }
    bool circleShowRadius() const { return m_circleShowRadius; }
    bool triangleShowInscribedCircle() const { return m_triangleShowInscribedCircle; }
    void setCircleShowCenter(bool show);
    void setCircleShowRadius(bool show);
    void setTriangleShowInscribedCircle(bool show);

    QString animationEraserParent() const { return m_animationEraserParent; }
    void setAnimationEraserParent(const QString &id) { m_animationEraserParent = id; }
    int animationDuration() const { return m_animationDuration; }
    double lastWidth() const { return m_lastWidth; }
    double strokeOpacity() const { return m_strokeOpacity; }

    bool isDrawing() const { return m_drawing; }
    // Ends drawing; objects built from data call it before their record is applied.
    void finishDrawing();

    // Stroke building, one call per pointer move (item coordinates). Only the top-left corner
    // of r is used, as the press position, while the outline is still empty.
    void addPenSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position);
    void addHighlighterSegment(const QRectF &r, const QPointF &lastPosition,
                               const QPointF &position);
    void addLaserSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position);
    void addPolylineSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position);
    void addBrushSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position);
    void addChineseBrushSegment(const QRectF &r, const QPointF &lastPosition,
                                const QPointF &position)
    {
        addBrushSegment(r, lastPosition, position);
    }
    void addTextureSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position);
    // The segment a brush adds for this move.
    QPainterPath brushSegmentPath(const QRectF &r, const QPointF &lastPosition,
                                  const QPointF &position) const;
    // An elliptic tip in the pen colour, size high and size * ratio wide, turned by angle.
    void makeBrushTip(double size, double ratio, double angle);
    void stampTail(bool force);
    void updateBrushStartAngle();
    QPixmap stampPixmap() const { return m_scaledStamp; }
    // What a paint brush or Chinese brush stroke covers, as a filled outline (non-zero fill,
    // item coordinates) of the tip swept along the stroke; empty for any other kind. Formats
    // without brush strokes keep their thick-and-thin shape so.
    QPainterPath brushOutline() const;

    // Shapes from a rectangle (see shapeoutlines.h for the geometry).
    // The outline that the object type draws in the rectangle; false for a type without one.
    bool makeShapeOutline(const QRectF &rect);
    void makeLine(const QRectF &rect, bool mirror = false);
    void makeArcLine(const QRectF &rect);
    void makeArrowLine(const QRectF &rect);
    void makeDotLine(const QRectF &rect);
    void makeParallelLines(const QRectF &rect);
    void makeSegmentLine(const QRectF &rect);
    void makeWaveLine(const QRectF &rect);
    void makeCircle(const QRectF &rect);
    // An arc of the circle of half the rectangle's width, from startAngle over spanAngle
    // (degrees, counter-clockwise on screen), and the same arc closed through the centre.
    void makeArc(const QRectF &rect, qreal startAngle, qreal spanAngle);
    void makePie(const QRectF &rect, qreal startAngle, qreal spanAngle);
    void makeEllipse(const QRectF &rect);
    void makeHexagon(const QRectF &rect);
    void makeParallelogram(const QRectF &rect, bool mirror = false);
    void makePentacle(const QRectF &rect, bool flip = false);
    void makePentagon(const QRectF &rect, bool flip = false);
    void makeRectangle(const QRectF &rect);
    void makeRightTriangle(const QRectF &rect, bool mirrorHorizontal = false,
                           bool mirrorVertical = false);
    void makeTrapezoid(const QRectF &rect, bool flip = false);
    void makeTriangle(const QRectF &rect, double rotation = 0.0, bool pointLeft = false);
    void makeFlowTerminator(const QRectF &rect);
    void makeFlowConnector(const QRectF &rect);
    void makeFlowData(const QRectF &rect);
    void makeFlowDecision(const QRectF &rect);
    void makeFlowDelay(const QRectF &rect);
    void makeFlowDocument(const QRectF &rect);
    void makeFlowLoopStart(const QRectF &rect);
    void makeFlowLoopEnd(const QRectF &rect);
    void makeFlowManualInput(const QRectF &rect);
    void makeFlowManualLoop(const QRectF &rect);
    void makeFlowPreparation(const QRectF &rect);
    void makeFlowStoredData(const QRectF &rect);
    void setArc(const QRectF &rect, double startAngle, double sweepAngle);
    void setPie(const QRectF &rect, double startAngle, double sweepAngle);

    // Drawing caches.
    bool usesCache() const { return m_usesCache; }
    int cacheSlot() const { return m_cacheSlot; }
    bool pictureComplete() const { return m_pictureComplete; }
    // The buffers lent while the stroke is drawn; null once it gave its slot back.
    const QPixmap *frontBuffer() const;
    const QPixmap *backBuffer() const;
    // The finished stroke's picture, drawn here when it was not drawn yet.
    const QPixmap &strokePicture() const;
    QPoint strokePictureOrigin() const { return m_strokePictureOrigin; }
    // True when the finished stroke is too large for a picture and is painted from its outline.
    bool paintsDirectly() const { return m_paintDirectly; }
    static void resizeGlobalCaches();
    static void updateGlobalCacheOffset();
    void acquireCacheSlot();
    void releaseCacheSlot();
    void rebuildPicture();
    void capturePicture();

    // Line-end decorations: position 0 is the start, 2 the end.
    void setLineEnd(int position, const QPainterPath &decoration);
    void drawLineEnds(QPainter *painter) const;
    void paintLineEnd(const QPainterPath &decoration, QPainter *painter, const QPointF &position,
                      double angle) const;
    static void stampAlongPath(const QPixmap &pixmap, const QPainterPath &path, QPainter *painter);

    // Laser fade and animation hooks.
    void startLaserFade(bool fromRelease);
    QVariantAnimation *laserAnimation() const { return m_laserAnimation; }
    void animateBrushStep(const QPainterPath &piece);
    void restoreAnimatedPath();
    double drawProgress() const { return m_drawProgress; }
    void setDrawProgress(double progress) { m_drawProgress = progress; }

    // Path utilities.
    void simplifyPath();
    // One new copy per subpath, owned by the caller.
    QVector<BPath *> splitSubpaths(bool flattenCurves) const;
    bool hasSeveralSubpaths() const;

public slots:
    void clearAnimatedPath();

signals:
    void selectionArea(QPainterPath area);
    void detectShape(QPainterPath path, int creationTime, BPath *item);
    void detectInkform(QPainterPath path, int creationTime, BPath *item);
    void deleteLaser(BObject *object);
    void itemMoved(QPointF positionDelta);
    void itemResized();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private slots:
    void deleteLaserObject();
    void updateAnimation(const QVariant &value);

private:
    bool isPenGroup() const;
    bool isInkform() const;
    // The first two elements of a new stroke: a tap without movement stays visible as a dot.
    static void startWithDot(QPainterPath &path, const QPointF &start, const QPointF &delta);
    void applyShapeOutline(const QRectF &rect, const QPainterPath &outline, bool keepRect = true);
    void rescaleStamp();
    // Clears the lent buffers before their first use: a stroke built from data gives its slot
    // back without ever drawing into it.
    void clearLentBuffers() const;
    void redrawFrontBuffer(const QRect &previousTailArea);
    QRect tailArea() const;
    void touchLiveArea(const QRectF &area);
    QRectF strokeArea(const QPainterPath &piece) const;
    QPainterPath visiblePart(const QRectF &exposed) const;
    void drawStamp(QPainter &painter, const QPointF &center) const;
    static void drawStamp(QPainter &painter, const QPointF &center, const QPixmap &stamp);

    // Finished-stroke renderers: each draws the stroke into a picture, or leaves it to paint()
    // when the picture would be too large.
    void renderPenPicture();
    void renderTexturePicture();
    void renderPaintBrushPicture();
    void renderChineseBrushPicture();
    void renderMagicPicture();
    bool beginPicture(const QRect &area);
    // Takes the picture's place and what it is drawn from; the picture itself is drawn when
    // the stroke is first painted. False when the stroke is painted from its outline.
    bool reservePicture(const QRect &area, const QPixmap &stamp = QPixmap());
    void drawPendingPicture() const;
    void drawFinishedStroke(QPainter &painter);
    static void drawPenStroke(QPainter &painter, const QPainterPath &path, const QPen &pen);
    static void drawTextureStroke(QPainter &painter, const QPainterPath &path, const QPen &pen,
                                  const QPixmap &pattern);
    static void drawStampedStroke(QPainter &painter, const QPainterPath &path,
                                  const QPixmap &stamp);
    void drawChineseBrushStroke(QPainter &painter);
    static void drawMagicStroke(QPainter &painter, const QPainterPath &path, const QPixmap &stamp);
    // The rebuild without the geometry notice, for callers that gave it already.
    void renderPicture();
    void drawShapeExtras(QPainter *painter);

    mutable QRectF m_boundsCache;
    QPainterPath m_path;
    QList<TextureStamp> m_penInks;
    QPainterPath m_magicShape;
    QPainterPath m_texturedLine;
    QPixmap m_pattern;
    bool m_circleShowCenter = false;
    bool m_circleShowRadius = false;
    bool m_triangleShowInscribedCircle = false;
    QRectF m_shapeInitRect;
    bool m_drawing = true;
    double m_lastWidth = 0.0;
    QPointer<QVariantAnimation> m_laserAnimation;
    int m_animationDuration = 0;
    QList<QPointF> m_points;
    mutable QPixmap m_strokePicture;
    QPoint m_strokePictureOrigin;
    QPainterPath m_tail;
    QPixmap m_scaledStamp;
    bool m_pictureComplete = false;
    double m_strokeOpacity = 1.0;
    int m_cacheSlot = -1;
    QPixmap *m_frontBuffer = nullptr;
    QPixmap *m_backBuffer = nullptr;
    bool m_usesCache = false;
    bool m_penCache = false;
    bool m_optimizeCache = false;
    QPointF m_lastBrushPoint;
    QHash<int, QPainterPath> m_lineEnds;
    QString m_animationEraserParent;
    double m_endStrokeWidth = -1.0;
    bool m_brushAngleFixed = false;
    double m_brushAngle = -20.0;
    QPainterPath m_animatedPath;
    double m_drawProgress = 0.0;
    QObject *m_controller = nullptr;
    ToolSelection *m_toolSelection = nullptr;

    // The buffer offset taken with the slot, so a later stroke's offset cannot shift this one.
    QPoint m_cacheOffset;
    // Buffer area the live pen tail covered at its last redraw.
    QRect m_tailArea;
    bool m_paintDirectly = false;
    QRect m_directArea;
    bool m_itemBound = false;
    // A reserved picture not drawn yet: its place, and the outline, pen and stamp it shows.
    mutable bool m_picturePending = false;
    QRect m_pendingArea;
    mutable QPainterPath m_pendingPath;
    QPen m_pendingPen;
    mutable QPixmap m_pendingStamp;
    mutable bool m_buffersToClear = false;
};

#endif // BPATH_H
