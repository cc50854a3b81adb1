#ifndef MULTICLICK_H
#define MULTICLICK_H

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QTimer>

class QGraphicsView;

// One segment of a multi-click item: two node pictures placed by their top-left corners.
// A point (0, 0) counts as not set.
struct MultiClickLink
{
    QPointF start;
    QPointF end;
    QPixmap *startPicture = nullptr;
    QPixmap *endPicture = nullptr;

    QPointF startCentre() const;
    QPointF endCentre() const;
    bool centresCoincide() const;
    // Where the line from the start centre enters the end picture.
    QPointF tip() const;
};

// Geometry handed back to the controller when a multi-click item finishes.
struct MultiClickResult
{
    enum Kind { Segment = 0, Force = 1, Resultant = 2, Equilibrant = 3, ParallelogramSide = 4 };

    QPointF point;
    QPointF delta;
    int kind = Segment;
};

// A temporary scene item that collects several clicks or strokes for one object: the
// point-to-point pen, word handwriting, the rubber-band line and the force diagram.
class MultiClick : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit MultiClick(QObject *parent = nullptr);
    ~MultiClick() override;

    // Collecting input; the controller forwards mouse events while this is set. These hide
    // QGraphicsItem's activation calls on purpose: the controller means this flag.
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }

    void setToolType(int tool) { m_toolType = tool; }
    int toolType() const { return m_toolType; }
    void setActiveView(QGraphicsView *view) { activeView = view; }
    QGraphicsView *currentActiveView() const { return activeView; }

    void start(const QPointF &scenePos, double scale);
    void reset();

    QList<MultiClickResult> results() const;
    QPainterPath path() const { return m_path; }
    QList<QPainterPath> strokes() const { return m_strokes; }

    QPen mainPen() const { return pen; }
    QPen componentLinePen() const { return componentPen; }
    QPen resultantLinePen() const { return resultantPen; }
    QPen equilibrantLinePen() const { return equilibrantPen; }
    int currentNodeSize() const { return nodeSize; }
    double currentScale() const { return scale; }
    QSize nodePictureSize() const { return nodePicture.size(); }
    QSize okPictureSize() const { return okPicture.size(); }
    // Scene position of the OK button's top-left corner; (0, 0) before the first start.
    QPointF okPosition() const;
    // The segments after the OK button, as plain values.
    QList<MultiClickLink> segments() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void finishMultiClickAdd();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void loadPictures();
    void growBounds(const QRectF &rect);
    void addSegment(const QPointF &start, QPixmap *startPicture, const QPointF &end,
                    QPixmap *endPicture);
    void placeOkButton();
    QLineF resultantLine() const;
    void growForForces();

    bool active = true;
    QPen pen;
    QPen componentPen;
    QPen resultantPen;
    QPen equilibrantPen;
    int nodeSize = 15;
    int baseLineWidth = 4;
    double scale = 1.0;
    QPixmap nodePicture;
    QPixmap forceTipPicture;
    QPixmap okPicture;
    QRectF bounds;
    int m_toolType = 0;
    QList<MultiClickLink *> links;
    MultiClickLink *currentLink = nullptr;
    MultiClickLink *okLink = nullptr;
    QPainterPath m_path;
    QList<QPainterPath> m_strokes;
    QTimer finishTimer;
    QGraphicsView *activeView = nullptr;
};

#endif // MULTICLICK_H
