#ifndef SCREENSHOT_H
#define SCREENSHOT_H

#include "screenwidget.h"
#include "widgets/base/customwidget.h"

#include <QPixmap>
#include <QPoint>

// The small floating bar from which the teacher takes a screenshot into the current page:
// whole screen, a rectangle or a free-hand area. It hides while the capture runs, comes back
// afterwards and hands a picture taken to the board through the tool state.
class Screenshot : public CustomWidget
{
    Q_OBJECT
public:
    explicit Screenshot(QWidget *parent = nullptr);

    // Places the bar on the current screen and shows it.
    void showBar();

    ScreenWidget::ScreenshotType mode() const { return m_mode; }
    ScreenWidget *overlay() const { return m_overlay; }
    CustomWidget *moveButton() const { return m_moveButton; }
    CustomWidget *desktopButton() const { return m_desktopButton; }
    CustomWidget *rectangleButton() const { return m_rectangleButton; }
    CustomWidget *freeHandButton() const { return m_freeHandButton; }
    CustomWidget *closeButton() const { return m_closeButton; }

public slots:
    void buttonClicked();
    void prepareToScreenshot();
    void newScreenshot(QPixmap picture);

private slots:
    void updateScale();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ScreenWidget::ScreenshotType m_mode = ScreenWidget::ST_NONE;
    CustomWidget *m_moveButton = nullptr;
    CustomWidget *m_desktopButton = nullptr;
    CustomWidget *m_rectangleButton = nullptr;
    CustomWidget *m_freeHandButton = nullptr;
    CustomWidget *m_closeButton = nullptr;
    ScreenWidget *m_overlay = nullptr;
    bool m_moved = false;
    bool m_pressed = false;
    QPoint m_dragAnchor;
};

#endif // SCREENSHOT_H
