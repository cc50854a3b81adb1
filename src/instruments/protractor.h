#ifndef PROTRACTOR_H
#define PROTRACTOR_H

#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include <memory>

#include <QPainter>

// A floating half-circle protractor with a double degree scale and two arms. The teacher
// sets the arms to an angle and reads it in the badge; OK hands both arms over as lines from
// the centre in screen coordinates. It turns about its centre and is dragged as a whole.
// It is also the base of the full-circle protractors.
class Protractor : public QWidget
{
    Q_OBJECT
public:
    explicit Protractor(QWidget *parent);

    // 0 the half circle, 1 the full-circle geo protractor, 2 the switchable one.
    int kind() const { return m_kind; }
    // Degrees, positive clockwise on screen, unbounded.
    double angle() const { return m_angle; }
    bool isAngleShown() const { return m_showAngle; }
    // What the badge shows (also while it is hidden), such as "90°".
    QString angleText() const;
    QPointF centre() const { return m_centre; }
    QTransform bodyTransform() const { return m_transform; }
    // Unturned widget coordinates.
    QRect handleARect() const { return m_handleARect; }
    QRect handleBRect() const { return m_handleBRect; }
    QRect angleBadgeRect() const { return m_angleBadgeRect; }
    QRect okRect() const { return m_okRect; }
    QRect rotateRect() const { return m_rotateRect; }
    QRect closeRect() const { return m_closeRect; }
    QPolygonF maskPolygon() const { return m_maskPolygon; }

public slots:
    // Starts from the untouched instrument (no turn, arms on the base line), masks it,
    // places it (centred on the parent for (0, 0), else with its top-left at pos) and shows it.
    void showAt(QPoint pos);

signals:
    void createAngle(const QList<QLineF> &lines);

protected:
    enum DraggedHandle { NoHandle, HandleA, HandleB };
    // Where a number stands against its circle.
    enum NumberPlacement { InsideCircle, OutsideCircle, OutsideUpsideDown };

    // Lays the buttons and handles out and renders the scale picture.
    virtual void renderPicture();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void resetToStart();
    void layoutControls();
    void updateMaskPolygon();
    void applyMask();
    // The three steps of a move: the whole widget, an arm, a turn.
    void dragWidget(QMouseEvent *event);
    void dragHandle(const QPoint &pos, bool keepAboveBaseLine);
    void rotateStep(const QPoint &pos);

    // A painter on a fresh transparent picture of the widget's size, pen width 1.
    std::unique_ptr<QPainter> beginPicture(QPixmap *picture);
    QPointF onCircle(double degrees, double radius) const;
    void drawTick(QPainter *painter, double degrees, double radius);
    void drawNumber(QPainter *painter, double degrees, double radius, const QString &text,
                    int pixelSize, NumberPlacement placement);

    static constexpr double kRadius = 346;

    int m_kind = 0;
    QPixmap m_scalePicture;
    QTransform m_transform;
    QPolygonF m_outlinePolygon;
    QPolygonF m_maskPolygon;
    QRect m_bodyRect;
    QPointF m_centre;
    QRect m_handleARect;
    QRect m_handleBRect;
    QRect m_angleBadgeRect;
    QRect m_okRect;
    QRect m_rotateRect;
    QRect m_closeRect;
    DraggedHandle m_draggedHandle = NoHandle;
    QPoint m_lastPos;
    int m_penWidth = 1;
    bool m_showAngle = true;
    bool m_draggingHandle = false;
    bool m_rotating = false;
    double m_angle = 0;

    QPixmap m_handleAPicture;
    QPixmap m_handleBPicture;
    QPixmap m_badgePicture;
    QPixmap m_closePicture;
    QPixmap m_rotatePicture;
    QPixmap m_okPicture;
};

#endif // PROTRACTOR_H
