#ifndef SCREENAREASELECTOR_H
#define SCREENAREASELECTOR_H

#include <QPoint>
#include <QRect>
#include <QWidget>

// A dimmed cover over one screen on which the user drags out the rectangle to record. The
// rectangle is handed over in the screen's device pixels, as the encoder captures them.
class ScreenAreaSelector : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenAreaSelector(QWidget *parent = nullptr);

    // Covers the screen area (logical pixels) and waits for a drag; Escape gives up.
    void startSelection(const QRect &screenGeometry, double devicePixelRatio);
    // The dragged rectangle in device pixels of the whole desktop.
    static QRect toDevicePixels(const QRect &local, const QPoint &screenOrigin, double ratio);

signals:
    void selectedRectangle(QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint m_anchor;
    QRect m_selection;
    bool m_dragging = false;
    double m_ratio = 1.0;
};

#endif // SCREENAREASELECTOR_H
