#ifndef SHADE_H
#define SHADE_H

#include "widgets/base/customwidget.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QFrame;

// An opaque grey panel that covers the screen or part of the board, so that the teacher can
// reveal content step by step: four arrow handles pull one edge each, dragging anywhere else
// moves the panel, and a close button removes it.
class Shade : public CustomWidget
{
    Q_OBJECT
public:
    // Which edge a drag pulls, or whether it moves the whole panel.
    enum DragMode {
        DragNone = 0,
        DragTop = 1,
        DragBottom = 2,
        DragLeft = 3,
        DragRight = 4,
        DragMove = 5
    };

    explicit Shade(QWidget *parent = nullptr);

    // True: a frameless window over the desktop that stays on top; false: a child of the board.
    void setDesktopMode(bool desktop);
    bool isDesktopMode() const { return m_desktopMode; }
    void setShadeGeometry(const QRect &geometry);

signals:
    void shadeClosed();
    void shadeResized();

public slots:
    void showShade();
    void hideShade();
    void updateButtonsPos();
    void updateButtonsPos(QSize size);

protected:
    // The screen a shade over the desktop stays on.
    virtual QRect screenGeometry() const;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    CustomWidget *m_closeButton = nullptr;
    CustomWidget *m_upHandle = nullptr;
    CustomWidget *m_downHandle = nullptr;
    CustomWidget *m_leftHandle = nullptr;
    CustomWidget *m_rightHandle = nullptr;
    int m_dragMode = DragNone;
    QPoint m_lastPosition;
    bool m_desktopMode = true;
};

#endif // SHADE_H
