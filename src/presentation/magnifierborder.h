#ifndef MAGNIFIERBORDER_H
#define MAGNIFIERBORDER_H

#include "widgets/base/customwidget.h"

#include <QPoint>

class MagnifierWidget;

// The grey circular frame of the magnifier's lens: dragging inside it moves the lens,
// dragging on its outer ring resizes it around its centre.
class MagnifierBorder : public CustomWidget
{
    Q_OBJECT
public:
    explicit MagnifierBorder(QWidget *parent = nullptr);

    MagnifierWidget *innerWidget() const { return m_inner; }
    int minimumRadius() const { return m_minimumRadius; }
    double borderScale() const { return m_borderScale; }

    // Insets the inner circle by the ring's width and lines its view up again.
    void layoutLens();

signals:
    void resized();

public slots:
    void setCurrentScale(int scale);
    void setBorderScale(double scale);
    void viewMoved(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MagnifierWidget *m_inner = nullptr;
    QPoint m_centre;
    QPoint m_dragAnchor;
    bool m_resizing = false;
    int m_minimumRadius = 100;
    double m_borderScale = 1.0;
};

#endif // MAGNIFIERBORDER_H
