#ifndef COMPASS_H
#define COMPASS_H

#include "discipline.h"

#include <QPixmap>
#include <QPolygonF>

// A pair of compasses: the needle leg stays on the pivot while the pencil leg is dragged
// round it, and the release hands the swept arc (or pie sector) over in screen coordinates.
// The opening between the legs sets the radius.
class Compass : public Discipline
{
    Q_OBJECT
public:
    explicit Compass(QWidget *parent);

    double opening() const { return m_opening; }
    // The radius drawn: the distance between the needle and the pencil tip.
    double radius() const;
    bool isArcMode() const { return m_arcMode; }

signals:
    // rect bounds the circle, centred on the needle; angles in degrees, 0 at three o'clock
    // and positive counter-clockwise.
    void createArc(QRectF rect, qreal startAngle, qreal spanAngle);
    void createPie(QRectF rect, qreal startAngle, qreal spanAngle);

public slots:
    void resetGeometry() override;
    void updateControls() override;
    void renderBody() override;
    // Opens or closes the legs by the resize icon's last movement; the argument is not used.
    void resizeCompass(QPointF delta);
    void resizingFinished();
    // Turns about the needle: by the pointer's movement from its last position when manual,
    // else by the rotate icon's last movement.
    void rotateCompass(QPointF newPoint, bool _reinit = true, bool manual = false);
    void changeMode();
    void updateState();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setOpening(double opening, bool withControls);
    void updateMaskPolygon();
    void restoreMask();
    QPointF pencilTip() const;

    double m_opening = 60;
    bool m_arcMode = true;
    bool m_drawing = false;
    bool m_resizing = false;
    double m_startAngle = 0;
    double m_lastAngle = 0;
    double m_sweep = 0;
    QPoint m_lastPointerPos;
    QPixmap m_leftLeg;
    QPixmap m_rightLeg;
    QPixmap m_holder;
    QPolygonF m_leftLegPolygon;
    QPolygonF m_rightLegPolygon;
    QPolygonF m_holderPolygon;
    DisciplineControlIcon *m_closeIcon = nullptr;
    DisciplineControlIcon *m_rotateIcon = nullptr;
    DisciplineControlIcon *m_arcModeIcon = nullptr;
    DisciplineControlIcon *m_pieModeIcon = nullptr;
    DisciplineControlIcon *m_resizeIcon = nullptr;
};

#endif // COMPASS_H
