#ifndef PULLOUTWIDGET_H
#define PULLOUTWIDGET_H

#include "widgets/base/customwidget.h"

#include <QPoint>
#include <QPointer>

#include <functional>

class PullOutPanel;

// The small tab at the side of the board that slides a panel in and out (session tools,
// resource bank, classroom), or, without a panel, switches to the desktop-annotation mode.
// It rides on the panel's outer edge and hides itself when the window is too low for it.
class PullOutWidget : public CustomWidget
{
    Q_OBJECT
public:
    enum Kind {
        SessionTools = 0,
        ResourceBank = 1,
        DesktopMode = 2,
        Classroom = 3,
        ClassroomIcon = 4
    };
    Q_ENUM(Kind)

    explicit PullOutWidget(QWidget *parent = nullptr);

    void setKind(int kind, int modernMenuHeight, int submenuHeight, QWidget *controlledWidget);
    void setControlledWidget(QWidget *panel);
    // A panel made only when it is needed: the handle asks for it when first pressed, and
    // the panel's owner may hand it over earlier with adoptPanel.
    void setPanelMaker(std::function<QWidget *()> maker);
    void adoptPanel(QWidget *panel);
    void updatePositionRatio();
    void disconnectHandle();
    void connectHandle();
    void updateScaledPos(int modernMenuHeight, int submenuHeight);

    int kind() const { return m_kind; }
    double positionRatio() const { return m_positionRatio; }
    bool isDisabled() const { return m_disabled; }
    // A withdrawn handle stays hidden however the window is laid out again (viewing mode).
    void setWithdrawn(bool withdrawn);
    bool isWithdrawn() const { return m_withdrawn; }
    bool isOnRightEdge() const;
    // The pictures are drawn for the left edge; at the right edge they are mirrored.
    bool isPictureMirrored() const { return backgroundFlipX; }

public slots:
    void updatePos(int modernMenuHeight, int submenuHeight);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onGeomteryChanged(QRect rect);
    void onVisibleChanged(bool visible);
    void onPressed();
    void onReleased();
    void onControlledWidgetFocusOut(QPoint point);
    void updateControlledWidgetPos(int mainMenuHeight);
    void updateControlledWidgetPos();
    void updatePosMenuOnLeft();
    void updatePosMenuOnRight();
    void updatePosMenuOnTop(int modernMenuHeight);
    void updatePosMenuOnBottom(int modernMenuHeight);

private:
    void applyFixedSize();
    // The tool tip naming what the handle opens, in the current language.
    void retranslate();
    void connectPanel();
    // Escape pressed in the panel closes it.
    void closeOnEscape();
    void takeOverAutoHide();
    void connectInput();
    void disconnectInput();
    // Shows the handle at y, or, when the free height is too small, hides it (or, for the
    // classroom kinds, parks it at smallY).
    // top is where the free height starts, below a bar at the window's top.
    void place(int freeHeight, int shownY, int smallY, int top = 0);
    int edgeX() const;
    // The panel's width inside the room: its own, or the room where that is narrower.
    int fittedPanelWidth(int room);
    // The resource bank's say over its handle; null for other kinds and plain panels.
    PullOutPanel *bankPanel() const;
    void introduceToBank();
    bool isBankKeptOpen() const;

    int m_kind = SessionTools;
    QPointer<CustomWidget> controlledWidget;
    std::function<QWidget *()> m_panelMaker;
    QPoint lastCursorPos;
    QPoint pressGlobalPos;
    int dragTotal = 0;
    int minSlots = 3;
    double m_positionRatio = 0.5;
    int m_wantedWidth = 0;
    int m_fittedWidth = -1;
    bool m_disabled = false;
    bool m_withdrawn = false;
    bool moved = false;
};

#endif // PULLOUTWIDGET_H
