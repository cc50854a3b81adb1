#ifndef SCREENWIDGET_H
#define SCREENWIDGET_H

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

// Takes a picture of the screen that shows the main window: the whole screen at once, a
// rectangle drawn and adjusted on a veiled overlay, or a free-hand outline whose inside becomes
// the picture with transparency outside. The screen recorder uses it to choose its area only.
class ScreenWidget : public QWidget
{
    Q_OBJECT
public:
    enum ScreenshotType { ST_DESKTOP = 0, ST_RECT = 1, ST_SELECTED = 2, ST_NONE = 3 };
    Q_ENUM(ScreenshotType)

    explicit ScreenWidget(QWidget *parent = nullptr);

    // The chosen rectangle becomes the result alone, as selectedRectangle; for the recorder.
    void setRectangleOnly();
    // A rectangle in logical pixels in the current screen's device pixels.
    virtual QRect toDevicePixels(const QRect &rect) const;

    ScreenshotType mode() const { return m_mode; }
    QRect selection() const { return m_selection; }
    QVector<QRect> handles() const { return m_handles; }
    QRect acceptButton() const { return m_acceptButton; }
    QRect closeButton() const { return m_closeButton; }
    // The screen area (desktop coordinates) of the last rectangle or outline taken; null for
    // a picture of the whole screen.
    QRect capturedArea() const { return m_capturedArea; }
    // The screen as it showed when the overlay opened, where no compositing manager runs.
    QPixmap backdrop() const { return m_backdrop; }

signals:
    void newScreenshot(QPixmap picture);
    void selectedRectangle(QRect rect);

public slots:
    virtual void makeScreenshot(ScreenWidget::ScreenshotType type);
    virtual void acceptDesktopScreenshot();
    virtual void acceptRectScreenshot();
    virtual void acceptSelectedScreenshot();
    virtual void clearAndClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The screen's device pixel ratio, which the picture is read in.
    virtual double devicePixelRatioOfScreen() const;
    // The screen's pixels in the area; null when the session refuses to give them.
    virtual QPixmap grabScreen(const QRect &area) const;

private:
    enum DragState { DrawingNew = 0, Moving = 1, Resizing = 2, Idle = 3 };

    void placeControls();
    void showOverlay();
    QPixmap screenPicture() const;
    void whenOverlayGone(const std::function<void()> &capture);
    void cutOutline(const QPixmap &picture);

    bool m_pressed = false;
    QPoint m_anchor;
    QRect m_selection;
    QVector<QRect> m_handles;
    QRect m_acceptButton;
    QRect m_closeButton;
    ScreenshotType m_mode = ST_NONE;
    QPixmap m_acceptPicture;
    QPixmap m_closePicture;
    int m_dragState = Idle;
    int m_handleIndex = 0;
    bool m_cancelled = false;
    bool m_rectangleOnly = false;
    QVector<QPoint> m_outline;
    int m_outlineLeft = 0;
    int m_outlineTop = 0;
    int m_outlineRight = 0;
    int m_outlineBottom = 0;
    QRect m_capturedArea;
    QPixmap m_backdrop;
};

#endif // SCREENWIDGET_H
