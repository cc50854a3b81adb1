/*
 * Drives a hub and the row of tool buttons that slides out of it, inside a square child window
 * laid over the desktop view. Taps, drags and flights to a dock lead to showMenu or closeRow,
 * which set up one shared group of animations. When that group ends, groupAnimationFinished masks
 * the window to what is showing and carries out whatever had to wait until the row stood still;
 * the pending flags hold those steps. The drawing buttons only pass their choice to ToolSelection,
 * and its change signal brings the check marks into line.
 */
#include "desktopmodernmenu.h"

#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "records/toolselection.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRegion>
#include <QSurfaceFormat>
#include <QWindow>

namespace {
// Button and dock sizes are for a scale of 1; they are multiplied by uiScale and cut to whole
// pixels, so at 1.25 a button of 87.5 becomes 87.
constexpr int kButtonSide = 70;
constexpr int kButtonSpacing = 5;
constexpr int kDockWidth = 40;
constexpr int kDockHeight = 116;
// The hub stops this far beside a dock it flies to.
constexpr int kDockGap = 10;
constexpr int kMoveAnimationMsecs = 600;
// Closing always takes as long as five steps of the row, however far it was open.
constexpr int kClosingSteps = 5;
// Stroke widths go to ToolSelection as they stand, without the interface scale.
constexpr int kDrawingWidth = 6;
constexpr int kEraserWidth = 40;
constexpr double kHighlighterAlpha = 0.5;
// Part of the menu's height left below the parent's last row when it is put back at the side.
constexpr double kParkedFraction = 0.75;
// Far outside the usual screen area, so the checks on the left dock's position find it not yet
// placed and call placeDocks.
constexpr int kOffScreen = 9999;

const QString kIconFolder = QStringLiteral(":/icons/icons/modernMenu/DesktopMenu/");

// Turns a bare name into a path in Qt's resource system: "Pen" gives
// ":/icons/icons/modernMenu/DesktopMenu/Pen.png".
QString menuIcon(const char *name)
{
    return kIconFolder + QLatin1String(name) + QStringLiteral(".png");
}
} // namespace

// The steps depend on each other: createButton reads the scaled button size, updateGeometryValues
// counts the finished button list, and the hub can be placed only after that. The animations are
// built from the same list, so a button added later than that loop would not slide with the row.
DesktopModernMenu::DesktopModernMenu(QWidget *parent)
    : CustomWidget(parent)
{
    Settings *settings = Settings::instance();
    ToolSelection *tools = ToolSelection::instance();
    makeOwnWindow();
    m_buttonSize = int(kButtonSide * settings->uiScale);
    m_spacing = int(kButtonSpacing * settings->uiScale);

    // The order of these calls is the order of the list and so of the row, apart from the swap in
    // slotOf. The last button made marks the far end of the row for the input mask.
    m_moveButton = createButton(menuIcon("Move"), menuIcon("MoveActive"));
    m_oneTouchButton = createButton(menuIcon("OneTouch"), menuIcon("OneTouchActive"));
    m_highlighterButton = createButton(menuIcon("Highlighter"), menuIcon("HighlighterActive"));
    m_selectButton = createButton(menuIcon("Select"), menuIcon("SelectActive"));
    m_penButton = createButton(menuIcon("Pen"), menuIcon("PenActive"));
    m_eraserButton = createButton(menuIcon("Eraser"), menuIcon("EraserActive"));
    m_clearPageButton = createButton(menuIcon("EraserPage"), menuIcon("EraserPageActive"));
    m_screenshotButton = createButton(menuIcon("ScreenGrab"), menuIcon("ScreenGrabActive"));
    m_homeButton = createButton(menuIcon("Home"), menuIcon("HomeActive"));
    // The quit button makes ten instead of nine, which lengthens the row and the square around it:
    // at scale 1 the side grows from 1305 to 1455 pixels.
    if (settings->startInDesktopMode) {
        m_quitButton = createButton(menuIcon("QuitApp"), menuIcon("QuitAppActive"));
        connect(m_quitButton, &CustomWidget::clicked, this, &DesktopModernMenu::closeApplication);
    }
    m_moveButton->setMoveRequestMode(true);
    // Only the hub shows until the row is opened.
    for (CustomWidget *button : qAsConst(m_buttons)) {
        if (button != m_moveButton)
            button->hide();
    }

    m_leftDock = createDock(menuIcon("Dock"));
    m_rightDock = createDock(menuIcon("Dock2"));

    updateGeometryValues();
    m_moveButton->move(m_hubPosition);
    moveToParentLeft();

    m_moveAnimation = new QPropertyAnimation(this, "pos", this);
    m_moveAnimation->setDuration(kMoveAnimationMsecs);
    // OutBack runs a little past the target and then settles back on it.
    m_moveAnimation->setEasingCurve(QEasingCurve::OutBack);

    // Not parented: the destructor stops it before the buttons it drives are gone.
    m_buttonAnimations = new QParallelAnimationGroup;
    for (CustomWidget *button : qAsConst(m_buttons)) {
        // The hub gets no animation: it stands still while the others slide out from its place.
        if (button == m_moveButton)
            continue;
        auto *animation = new QPropertyAnimation(button, "geometry", m_buttonAnimations);
        animation->setEasingCurve(QEasingCurve::Linear);
        m_buttonAnimations->addAnimation(animation);
    }

    connect(m_moveButton, &CustomWidget::moveRequest, this, &DesktopModernMenu::moveMenuRequest);
    connect(m_moveButton, &CustomWidget::moveFinished, this, &DesktopModernMenu::moveMenuFinished);
    connect(m_moveButton, &CustomWidget::clicked, this, &DesktopModernMenu::moveButtonClicked);
    connect(m_homeButton, &CustomWidget::clicked, this, &DesktopModernMenu::backToAppMode);
    connect(m_penButton, &CustomWidget::clicked, this, &DesktopModernMenu::penButtonClicked);
    connect(m_clearPageButton, &CustomWidget::clicked, tools, &ToolSelection::clearPage);
    connect(m_oneTouchButton, &CustomWidget::clicked, this,
            &DesktopModernMenu::oneTouchButtonClicked);
    connect(m_screenshotButton, &CustomWidget::clicked, this,
            &DesktopModernMenu::screenshotButtonClicked);
    connect(m_selectButton, &CustomWidget::clicked, this, &DesktopModernMenu::selectButtonClicked);
    connect(m_highlighterButton, &CustomWidget::clicked, this,
            &DesktopModernMenu::highlighterButtonClicked);
    connect(m_eraserButton, &CustomWidget::clicked, this, &DesktopModernMenu::eraserButtonClicked);
    connect(m_buttonAnimations, &QParallelAnimationGroup::finished, this,
            &DesktopModernMenu::groupAnimationFinished);
    connect(tools, &ToolSelection::currentToolChanged, this,
            &DesktopModernMenu::onCurrentToolChanged);
    // The docks follow the menu's visibility through this signal, so showMenu and hideWidget need
    // not handle them.
    connect(this, &CustomWidget::visibleChanged, this, &DesktopModernMenu::updateDocksVisibility);
    for (CustomWidget *dock : {m_leftDock, m_rightDock}) {
        connect(dock, &CustomWidget::moveRequest, this, &DesktopModernMenu::sideDockMoveRequest);
        connect(dock, &CustomWidget::clicked, this, &DesktopModernMenu::moveToSideDock);
    }
    connect(m_moveAnimation, &QPropertyAnimation::finished, this,
            &DesktopModernMenu::moveToDockAnimationFinished);
    connect(settings, &Settings::scaleUpdateRequest, this, &DesktopModernMenu::updateScale);
    // The check mark follows the tool's real visibility, not just taps on this button.
    connect(OneTouchTool::instance(), &CustomWidget::visibleChanged, m_oneTouchButton,
            &CustomWidget::setChecked);
}

void DesktopModernMenu::makeOwnWindow()
{
    // A window of its own makes the mask an X shape: outside the row the X server hands the
    // pointer straight to the desktop view. Qt would turn the view's other children (its
    // viewport among them) into opaque windows too, which ends the view's translucency, so
    // that is switched off for this one call.
    const bool siblingsStayAlien
            = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    setAttribute(Qt::WA_NativeWindow);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsStayAlien);
    setAttribute(Qt::WA_TranslucentBackground);
    // With an alpha channel the buttons' pictures stand on the translucent view, not on black.
    if (QWindow *window = windowHandle()) {
        QSurfaceFormat format = window->requestedFormat();
        format.setAlphaBufferSize(8);
        // A window's format counts when its platform window is created, so it is requested here,
        // at the start of the constructor.
        window->setFormat(format);
    }
}

// Deleting the group takes its button animations along. The flight animation, the buttons and the
// docks have the menu as parent, so Qt deletes them with it.
DesktopModernMenu::~DesktopModernMenu()
{
    m_buttonAnimations->stop();
    delete m_buttonAnimations;
}

// Appending to the list is what gives the button its slot in the row. The menu owns the button as
// its parent; the list only holds pointers.
CustomWidget *DesktopModernMenu::createButton(const QString &icon, const QString &checkedIcon)
{
    auto *button = new CustomWidget(this);
    button->setMinMaxDimensions(m_buttonSize, m_buttonSize);
    button->setIconPath(icon, checkedIcon, Qt::IgnoreAspectRatio);
    m_buttons.append(button);
    return button;
}

// The menu owns a dock as its parent, yet the window flag makes it a top-level window, so its
// position is in screen coordinates. It is kept out of m_buttons and therefore takes no slot in
// the row.
CustomWidget *DesktopModernMenu::createDock(const QString &picture)
{
    auto *dock = new CustomWidget(this);
    dock->setAttribute(Qt::WA_TranslucentBackground);
    dock->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::NoDropShadowWindowHint);
    dock->setMoveRequestMode(true);
    dock->setBackgroundImagePath(picture);
    dock->move(kOffScreen, kOffScreen);
    dock->hide();
    return dock;
}

// True during opening and closing alike; m_expanded tells which of the two is meant.
bool DesktopModernMenu::isRowMoving() const
{
    return m_buttonAnimations->state() == QAbstractAnimation::Running;
}

bool DesktopModernMenu::isFlying() const
{
    return m_moveAnimation->state() == QAbstractAnimation::Running;
}

int DesktopModernMenu::slotOf(CustomWidget *button) const
{
    // The list holds the one-touch button before the highlighter; the row shows them the
    // other way round.
    const int index = m_buttons.indexOf(button);
    if (index == 1)
        return 2;
    if (index == 2)
        return 1;
    return index;
}

QRect DesktopModernMenu::hubRect() const
{
    return QRect(m_hubPosition, QSize(m_buttonSize, m_buttonSize));
}

// Offsets are counted from the hub: with buttons of 70 and gaps of 5, slot 3 lies 225 pixels away,
// to the right as (225, 0) and upwards as (0, -225).
QRect DesktopModernMenu::openRect(int slot) const
{
    const int distance = slot * (m_buttonSize + m_spacing);
    QPoint offset;
    switch (m_direction) {
    case Up:
        offset = QPoint(0, -distance);
        break;
    case Down:
        offset = QPoint(0, distance);
        break;
    case Left:
        offset = QPoint(-distance, 0);
        break;
    default:
        offset = QPoint(distance, 0);
        break;
    }
    return hubRect().translated(offset);
}

// The square has room for the row in all four directions, so the hub never has to shift inside it
// when the direction changes. With nine buttons of 70 and gaps of 5 the row is 670 long, the hub's
// corner is at 635 and the side is 1305. Opened to the right, the last button covers columns 1235
// to 1304, the square's last one; opened to the left, it starts at 35.
void DesktopModernMenu::updateGeometryValues()
{
    const int count = m_buttons.size();
    const int length = (count - 1) * m_spacing + count * m_buttonSize;
    const int centre = int(length - m_buttonSize * 0.5);
    const int side = int(2 * length - m_buttonSize * 0.5);
    m_hubPosition = QPoint(centre, centre);
    setMinMaxDimensions(side, side);
}

// The square's left edge meets the parent's, so the hub itself stands further in. Three quarters
// of the square's height lie above the parent's bottom: with a height of 1305 in a parent 1080
// high, y is int(1079 - 978.75) = 100.
void DesktopModernMenu::moveToParentLeft()
{
    if (QWidget *parent = parentWidget())
        move(0, int(parent->rect().bottom() - height() * kParkedFraction));
}

// The values are set afresh before a run because the direction and the button size may have
// changed since the last one. With buttons of 70 and gaps of 5, slot 3 opens in 225 milliseconds
// and slot 8 in 600, while closing takes 375 for every button.
void DesktopModernMenu::prepareButtonAnimations(bool opening)
{
    for (int i = 0; i < m_buttonAnimations->animationCount(); ++i) {
        auto *animation = static_cast<QPropertyAnimation *>(m_buttonAnimations->animationAt(i));
        auto *button = static_cast<CustomWidget *>(animation->targetObject());
        if (opening) {
            const int slot = slotOf(button);
            // One pixel a millisecond: the farther buttons take longer.
            animation->setDuration(slot * (m_buttonSize + m_spacing));
            animation->setStartValue(hubRect());
            animation->setEndValue(openRect(slot));
        } else {
            animation->setDuration(kClosingSteps * (m_buttonSize + m_spacing));
            // Read from the button itself, not from openRect, so closing does not depend on
            // m_direction.
            animation->setStartValue(button->geometry());
            animation->setEndValue(hubRect());
        }
    }
}

// Callers choose m_direction beforehand; here it is only read, through openRect. The call returns
// while the row is still sliding, and m_opened follows at the end of the slide.
void DesktopModernMenu::showMenu()
{
    m_screen = Settings::instance()->currentScreenAvailableGeometry();
    if (QWidget *parent = parentWidget()) {
        const QRect own = geometry();
        const QPoint centre((own.left() + own.right()) / 2, (own.top() + own.bottom()) / 2);
        // The centre of the square falls within the hub, a quarter of a button from its corner. If
        // it is outside the parent, the hub could hardly be reached, so the menu goes back to its
        // parked place.
        if (!parent->rect().contains(centre))
            moveToParentLeft();
    }
    // Docks that are still on the screen keep the height they were dragged to.
    if (!m_screen.contains(m_leftDock->pos()))
        placeDocks();

    // The mask of the last run covers only the hub or the old row; left in place, it would cut off
    // the sliding buttons.
    clearMask();
    prepareButtonAnimations(true);
    showWidget(false, true);
    raise();
    m_expanded = true;
    for (CustomWidget *button : qAsConst(m_buttons))
        button->show();
    m_buttonAnimations->start();
}

// Closes the row only; the hub stays on the screen. The whole menu is hidden in
// groupAnimationFinished, and only when backToAppMode asked for it.
void DesktopModernMenu::hideMenu()
{
    closeRow();
}

// Starts the closing and returns at once, with the buttons still showing. m_expanded is cleared
// before the start so that groupAnimationFinished takes its closed path. Anything that needs the
// row to be in must wait behind a pending flag.
void DesktopModernMenu::closeRow()
{
    clearMask();
    prepareButtonAnimations(false);
    m_expanded = false;
    m_buttonAnimations->start();
}

// The hub's check mark stands for an open row. Taps during a slide are dropped, so a run in
// progress is not given new values from here.
void DesktopModernMenu::moveButtonClicked()
{
    if (isRowMoving())
        return;
    if (!m_moveButton->isChecked()) {
        m_moveButton->setChecked(true);
        showMenu();
    } else {
        m_moveButton->setChecked(false);
        closeRow();
    }
}

void DesktopModernMenu::groupAnimationFinished()
{
    // Only the row takes input; the rest of the square lets it through to the desktop view.
    const QRect hub = m_moveButton->geometry();
    const QRect last = m_buttons.last()->geometry();
    // Opened up or left, the last button is the top left end of the row, so the corners swap
    // roles. After closing it lies exactly on the hub and both forms give the hub alone. Nine
    // buttons of 70 with gaps of 5, opened to the right, give an area of 670 by 70.
    const QRect covered = (m_direction == Down || m_direction == Right)
                                  ? QRect(hub.topLeft(), last.bottomRight())
                                  : QRect(last.topLeft(), hub.bottomRight());
    setMask(QRegion(covered));

    m_oneTouchButton->setChecked(OneTouchTool::instance()->isVisible());

    // The hub was dropped while the row was still closing. Now that the row is in, it can open in
    // the new direction; the return skips the hiding of the buttons that ends a plain closing.
    if (m_showPending) {
        m_showPending = false;
        showMenu();
        return;
    }
    // m_opened is set only here, so it is still false during the opening slide, when m_expanded is
    // already true.
    if (m_expanded) {
        m_opened = true;
        m_moveButton->setChecked(true);
        emit hideApplicationRequest();
        return;
    }

    m_moveButton->setChecked(false);
    for (CustomWidget *button : qAsConst(m_buttons)) {
        if (button != m_moveButton)
            button->hide();
    }
    if (m_backToAppPending) {
        m_backToAppPending = false;
        hideWidget();
        Settings::instance()->appMode();
    }
    // Emitting the dock's own signal makes the dock the sender, which is how moveToSideDock tells
    // left from right. With m_opened now false, that call goes on to the flight.
    if (m_leftDockPending)
        emit m_leftDock->clicked();
    if (m_rightDockPending)
        emit m_rightDock->clicked();
}

// Each step of a drag is a change added to the menu's present position. The first step closes an
// open row and clears m_opened, so the following steps do not start the closing again.
void DesktopModernMenu::moveMenuRequest(QPoint delta)
{
    if (m_opened) {
        m_opened = false;
        closeRow();
    }
    QWidget *parent = parentWidget();
    QPoint target = pos() + delta;
    if (parent) {
        // The hub never leaves the parent, whatever the rest of the square does.
        const int hubX = m_hubPosition.x();
        const int hubY = m_hubPosition.y();
        // The limit is the hub's, not the square's: with the hub at 635 inside the square, the
        // menu's x may go down to -635, which puts the hub on the parent's left edge.
        if (target.x() + hubX < 0)
            target.setX(-hubX);
        if (target.x() + hubX + m_buttonSize - 1 > parent->width())
            target.setX(parent->width() - m_buttonSize - hubX);
        if (target.y() + hubY < 0)
            target.setY(-hubY);
        if (target.y() + hubY + m_buttonSize - 1 > parent->height())
            target.setY(parent->height() - m_buttonSize - hubY);
    }
    move(target);
}

// Near a side the row runs vertically, away from the closer of top and bottom, provided the square
// does not stick out of the parent at that end. In all other cases it runs horizontally towards
// the farther side. In a parent 1920 wide with a square of 1305, near a side means a centre left
// of 384 or right of 1659.
void DesktopModernMenu::chooseDirection()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QRect own = geometry();
    const QPoint menuCentre = own.center();
    const QPoint parentCentre = parent->rect().center();
    const int parentWidth = parent->width();
    const int parentHeight = parent->height();

    const bool nearSide
            = menuCentre.x() < parentWidth / 5 || menuCentre.x() > parentWidth - own.width() / 5;
    bool chosen = false;
    if (nearSide) {
        if (menuCentre.y() < parentCentre.y()) {
            m_direction = Down;
            chosen = own.y() + own.height() - 1 <= parentHeight;
        } else {
            m_direction = Up;
            chosen = own.y() >= 0;
        }
    }
    if (!chosen)
        m_direction = menuCentre.x() < parentCentre.x() ? Right : Left;
}

// Dropping the hub opens the row even if it was closed before the drag. If the row is still
// sliding, the opening waits for groupAnimationFinished. The direction can change right away,
// since a closing row heads for the hub whichever way it had opened.
void DesktopModernMenu::moveMenuFinished()
{
    chooseDirection();
    if (isRowMoving())
        m_showPending = true;
    else
        showMenu();
}

// The hub has landed in another part of the parent, so the direction is chosen anew before the row
// opens.
void DesktopModernMenu::moveToDockAnimationFinished()
{
    chooseDirection();
    showMenu();
}

// Relies on m_screen, which showMenu fills. QRect::right() is the last column inside the
// rectangle, hence the added 1: on a screen from 0 to 1919 a dock 40 wide starts at 1880 and ends
// flush with the edge.
void DesktopModernMenu::placeDocks()
{
    const double scale = Settings::instance()->uiScale;
    const int dockWidth = int(kDockWidth * scale);
    const int dockHeight = int(kDockHeight * scale);
    const int centreY = (m_screen.top() + m_screen.bottom()) / 2;
    const int y = int(centreY - dockHeight * 0.5);
    m_leftDock->setGeometry(m_screen.left(), y, dockWidth, dockHeight);
    m_rightDock->setGeometry(m_screen.right() - dockWidth + 1, y, dockWidth, dockHeight);
}

void DesktopModernMenu::updateDocksVisibility(bool visible)
{
    // With the side docks switched off in the settings, the docks are neither shown nor hidden
    // here.
    if (!Settings::instance()->modernModeSideDocks)
        return;
    if (!visible) {
        m_leftDock->hide();
        m_rightDock->hide();
        return;
    }
    if (!m_screen.contains(m_leftDock->pos()))
        placeDocks();
    m_leftDock->show();
    m_rightDock->show();
}

// Only the vertical part of the drag counts, and both docks move to the same height whichever one
// was dragged. The left dock's position speaks for the pair.
void DesktopModernMenu::sideDockMoveRequest(QPoint point)
{
    int y = m_leftDock->y() + point.y();
    y = qMax(y, m_screen.top());
    y = qMin(y, m_screen.bottom() - m_leftDock->height());
    m_leftDock->move(m_screen.left(), y);
    m_rightDock->move(m_screen.right() - m_rightDock->width() + 1, y);
}

// With the row open this runs twice: the first call sets the flag and closes the row, and
// groupAnimationFinished then repeats the tap. The flag is cleared once the flight has started.
void DesktopModernMenu::moveToSideDock()
{
    const bool left = sender() == m_leftDock;
    CustomWidget *dock = left ? m_leftDock : m_rightDock;
    (left ? m_leftDockPending : m_rightDockPending) = true;
    if (m_opened) {
        // The end of the closing taps the dock again.
        m_opened = false;
        closeRow();
        return;
    }
    QWidget *parent = parentWidget();
    const QRect dockRect = dock->geometry();
    const QPoint dockCentre = dockRect.center();
    // The hub is aimed at the dock's inner edge and the square is placed around it. The dock's
    // position is in screen coordinates and the menu's in its parent's, so the point is mapped
    // first. If the mapped edge of the left dock is 39 and the hub sits at 635, x is 39 - 635 + 10
    // = -586 and the hub starts at 49.
    const QPoint edge(left ? dockRect.right() : dockRect.left(), dockCentre.y());
    const QPoint mapped = parent ? parent->mapFromGlobal(edge) : edge;
    const QRect hub = hubRect();
    const int x = left ? mapped.x() - m_hubPosition.x() + kDockGap
                       : mapped.x() - m_buttonSize - m_hubPosition.x() - kDockGap;
    const int y = mapped.y() - (hub.top() + hub.bottom()) / 2;
    // A flight still under way is cut short, and the new one leaves from wherever the menu is.
    m_moveAnimation->stop();
    m_moveAnimation->setStartValue(pos());
    m_moveAnimation->setEndValue(QPoint(x, y));
    m_moveAnimation->start();
    (left ? m_leftDockPending : m_rightDockPending) = false;
}

// Tapping the checked button puts its tool away. Otherwise the parameters are handed over before
// the tool itself. The button is not checked here: onCurrentToolChanged does that, so the marks
// show what ToolSelection holds.
void DesktopModernMenu::toggleDrawingTool(CustomWidget *button, int tool, int width,
                                          const QColor &color, bool setColor)
{
    ToolSelection *tools = ToolSelection::instance();
    if (button->isChecked()) {
        button->setChecked(false);
        tools->setCurrentTool(ToolSelection::T_NONE);
        return;
    }
    ToolSelection::ToolParams params;
    params.width = width;
    // Without setColor the stroke colour stays as ToolParams creates it; the eraser relies on
    // this, and its empty QColor goes unused.
    if (setColor)
        params.strokeColor = color;
    tools->setCurrentParams(params, false);
    tools->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
}

void DesktopModernMenu::penButtonClicked()
{
    toggleDrawingTool(m_penButton, ToolSelection::T_PEN_PEN, kDrawingWidth, Qt::black, true);
}

void DesktopModernMenu::highlighterButtonClicked()
{
    QColor color(Qt::black);
    color.setAlphaF(kHighlighterAlpha);
    toggleDrawingTool(m_highlighterButton, ToolSelection::T_PEN_HIGHTLIGHTER, kDrawingWidth, color,
                      true);
}

void DesktopModernMenu::eraserButtonClicked()
{
    toggleDrawingTool(m_eraserButton, ToolSelection::T_ERASER_LINE, kEraserWidth, QColor(), false);
}

// Selecting means having no drawing tool at all.
void DesktopModernMenu::selectButtonClicked()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
}

// The wanted state is the opposite of the check mark, which the connection to the tool's
// visibleChanged keeps true to what is on the screen.
void DesktopModernMenu::oneTouchButtonClicked()
{
    OneTouchTool *oneTouch = OneTouchTool::instance();
    const bool show = !m_oneTouchButton->isChecked();
    m_oneTouchButton->setChecked(show);
    if (show)
        oneTouch->showWidget(false);
    else
        oneTouch->hideWidget();
}

// Emits a signal that belongs to ToolSelection; the screenshot is up to whoever is connected to
// it.
void DesktopModernMenu::screenshotButtonClicked()
{
    emit ToolSelection::instance()->showScreenshot();
}

// The switch waits for the row to close: groupAnimationFinished finds the flag, hides the menu and
// calls appMode.
void DesktopModernMenu::backToAppMode()
{
    m_backToAppPending = true;
    closeRow();
}

// All three marks are cleared first, so at most one is set afterwards. A tool without a button
// here, T_NONE included, leaves them all clear.
void DesktopModernMenu::onCurrentToolChanged()
{
    m_penButton->setChecked(false);
    m_highlighterButton->setChecked(false);
    m_eraserButton->setChecked(false);
    switch (ToolSelection::instance()->currentTool()) {
    case ToolSelection::T_PEN_PEN:
        m_penButton->setChecked(true);
        break;
    case ToolSelection::T_PEN_HIGHTLIGHTER:
        m_highlighterButton->setChecked(true);
        break;
    case ToolSelection::T_ERASER_LINE:
        m_eraserButton->setChecked(true);
        break;
    default:
        break;
    }
}

// The button size is renewed before updateGeometryValues, which derives the square and the hub's
// place from it, and the hub moves after that. The menu and the docks go back to their starting
// places, so positions reached by dragging are given up.
void DesktopModernMenu::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    m_buttonSize = int(kButtonSide * scale);
    m_spacing = int((m_buttons.size() - 3) * scale);
    for (CustomWidget *button : qAsConst(m_buttons))
        button->setMinMaxDimensions(m_buttonSize, m_buttonSize);
    updateGeometryValues();
    placeDocks();
    m_moveButton->move(m_hubPosition);
    moveToParentLeft();
}

#include "moc_desktopmodernmenu.cpp"
