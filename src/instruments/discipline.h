#ifndef DISCIPLINE_H
#define DISCIPLINE_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRectF>
#include <QTransform>
#include <QWidget>

class DisciplineControlIcon;
class QPainter;

// The common base of the instruments laid over the board (ruler, set squares, compass): a
// transparent square child widget in which the instrument's body picture is drawn turned
// about a pivot, masked to the body's outline so that the board around it stays usable.
// It holds the geometry, dragging, turning, the mask and the millimetre scale.
class Discipline : public QWidget
{
    Q_OBJECT
public:
    explicit Discipline(QWidget *parent);

    // Degrees, positive clockwise on screen, kept in [-360, 0].
    double angle() const { return m_angle; }
    // The unturned body and the point it turns about, in widget coordinates.
    QRectF bodyRect() const { return m_bodyRect; }
    QPointF pivot() const { return m_pivot; }
    QPointF bodyCentre() const { return m_bodyCentre; }
    QTransform bodyTransform() const { return m_transform; }
    // Whether scale numbers and readouts are drawn.
    bool labelsVisible() const { return m_labelsVisible; }
    double pxPerMm() const { return m_pxPerMm; }

public slots:
    // Starts from the default instrument, masks it, places it (the body centred on the
    // parent for (0, 0), else with its top-left at pos) and shows it.
    virtual void showAt(QPoint pos);
    virtual void resetGeometry();
    virtual void updateControls();
    virtual void renderBody();
    virtual void drawBody(QPainter *painter);
    virtual void rotateBy(double delta);
    // Hides the instrument; it is kept for the next showAt.
    void closeDiscipline();

protected slots:
    // A click on the rotate icon without a drag hides or shows the numbers and readouts.
    void rotationFinished();
    void _clearMask();
    void _updateMask();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void rebuildTransforms();
    // Turns the instrument by the angle the rotate icon's last move swept around the pivot.
    void rotateWithIcon(DisciplineControlIcon *rotateIcon,
                        const QList<DisciplineControlIcon *> &icons);
    void drawScale(QPainter *painter, const QRectF &rect, bool ticksFromTop);
    void drawLabel(QPainter *painter, const QRectF &rect, int alignment, const QString &text);
    // The angle the readouts show: between 0 and 180 degrees.
    double shownAngle() const;

    static const QColor lightGrey;
    static const QColor midGrey;
    static const QColor highlight;
    static const QColor labelFieldGrey;
    static const QColor outlineGrey;
    static const QColor scaleBlack;

    double m_pxPerMm = 96.0 / 25.4;
    QPointF m_bodyCentre;
    QPointF m_pivot;
    QRectF m_minimumRect;
    QRectF m_bodyRect;
    QRectF m_localRect;
    QPixmap m_bodyPixmap;
    QTransform m_transform;
    QTransform m_inverseTransform;
    double m_opacity = 1.0;
    QPoint m_dragAnchor;
    QPoint m_position;
    double m_angle = 0.0;
    bool m_moving = false;
    bool m_rotating = false;
    bool m_labelsVisible = true;
    QPolygon m_maskPolygon;
};

#endif // DISCIPLINE_H
