#ifndef DESKTOPMODERNMENU_H
#define DESKTOPMODERNMENU_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPoint>
#include <QRect>

class QParallelAnimationGroup;
class QPropertyAnimation;

// The touch interface's menu over the desktop: a hub that can be dragged anywhere and, when
// tapped, slides out a straight row of tool buttons up, down, left or right, whichever fits
// the hub's place. Two docks at the screen's side edges fly the hub next to them.
class DesktopModernMenu : public CustomWidget
{
    Q_OBJECT
public:
    // The parent is the desktop view the menu floats over.
    explicit DesktopModernMenu(QWidget *parent);
    ~DesktopModernMenu() override;

    // Where the row opens.
    enum Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    int direction() const { return m_direction; }
    int buttonSize() const { return m_buttonSize; }
    int spacing() const { return m_spacing; }
    QPoint hubPosition() const { return m_hubPosition; }
    bool isRowOpen() const { return m_opened; }
    bool isRowMoving() const;
    bool isFlying() const;

    // The buttons in the order they were made: hub, one touch, highlighter, select, pen,
    // eraser, clear page, screenshot, home and, when started in desktop mode, quit.
    QList<CustomWidget *> buttons() const { return m_buttons; }
    CustomWidget *hubButton() const { return m_moveButton; }
    CustomWidget *leftDock() const { return m_leftDock; }
    CustomWidget *rightDock() const { return m_rightDock; }

signals:
    void closeApplication();
    void hideApplicationRequest();

public slots:
    void showMenu();
    void hideMenu();

private slots:
    void moveMenuRequest(QPoint delta);
    void moveMenuFinished();
    void groupAnimationFinished();
    void moveButtonClicked();
    void backToAppMode();
    void screenshotButtonClicked();
    void selectButtonClicked();
    void penButtonClicked();
    void highlighterButtonClicked();
    void eraserButtonClicked();
    void oneTouchButtonClicked();
    void onCurrentToolChanged();
    void updateDocksVisibility(bool visible);
    void moveToSideDock();
    void sideDockMoveRequest(QPoint point);
    void moveToDockAnimationFinished();
    void updateScale();

private:
    void makeOwnWindow();
    CustomWidget *createButton(const QString &icon, const QString &checkedIcon);
    CustomWidget *createDock(const QString &picture);
    // The place of a button in the row, counted from the hub (the hub is 0).
    int slotOf(CustomWidget *button) const;
    QRect openRect(int slot) const;
    QRect hubRect() const;
    void updateGeometryValues();
    void moveToParentLeft();
    void prepareButtonAnimations(bool opening);
    void closeRow();
    void placeDocks();
    void chooseDirection();
    // Starts the drawing tool with its own width and colour, or none when it was current.
    void toggleDrawingTool(CustomWidget *button, int tool, int width, const QColor &color,
                           bool setColor);

    CustomWidget *m_moveButton = nullptr;
    CustomWidget *m_oneTouchButton = nullptr;
    CustomWidget *m_highlighterButton = nullptr;
    CustomWidget *m_selectButton = nullptr;
    CustomWidget *m_penButton = nullptr;
    CustomWidget *m_eraserButton = nullptr;
    CustomWidget *m_clearPageButton = nullptr;
    CustomWidget *m_screenshotButton = nullptr;
    CustomWidget *m_homeButton = nullptr;
    CustomWidget *m_quitButton = nullptr;
    QList<CustomWidget *> m_buttons;
    CustomWidget *m_leftDock = nullptr;
    CustomWidget *m_rightDock = nullptr;
    QParallelAnimationGroup *m_buttonAnimations = nullptr;
    int m_buttonSize = 0;
    int m_spacing = 0;
    QPoint m_hubPosition;
    bool m_expanded = false;
    int m_direction = Right;
    bool m_backToAppPending = false;
    bool m_opened = false;
    QRect m_screen;
    QPropertyAnimation *m_moveAnimation = nullptr;
    bool m_leftDockPending = false;
    bool m_rightDockPending = false;
    bool m_showPending = false;
};

#endif // DESKTOPMODERNMENU_H
