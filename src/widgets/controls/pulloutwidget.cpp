/*
 * Stands a handle at the board's edge that slides a side panel in and out, or passes a click on to
 * the desktop mode. setKind comes first, since the wiring, the place and the panel's layout all
 * depend on the kind. A press, the moves and the release then drag or toggle the panel, while the
 * panel's own geometry and visibility signals carry the handle along with it. updatePos places the
 * handle first and then the panel, from the bar's position and the height the bars leave free.
 */
#include "pulloutwidget.h"

#include "core/settings.h"
#include "widgets/base/boardarea.h"
#include "widgets/controls/pulloutpanel.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

namespace {
constexpr int kHandleWidth = 40;
constexpr int kHandleHeight = 82;
// Horizontal travel in pixels after which the drag's running sum starts afresh, so that a release
// follows the last stretch of the drag and not its whole length.
constexpr int kDragReset = 10;
constexpr int kMinSlots = 3;
// The tab behind the picture: light with a grey edge, so that the dark picture stands out on a
// dark page and the tab's shape on a light one.
const QColor kTabFill(250, 250, 250, 235);
const QColor kTabOutline(112, 112, 112);
constexpr double kTabRadiusShare = 0.35;
const QString kSessionToolsPicture
        = QStringLiteral(":/icons/icons/modernMenu/pullOutSessionTools.png");
const QString kResourcePicture = QStringLiteral(":/icons/icons/modernMenu/pullOutResource.png");
const QString kDesktopPicture = QStringLiteral(":/icons/icons/modernMenu/pullOutDesktop.png");
const QString kClassroomPicture = QStringLiteral(":/icons/icons/Nelvora/PullOutNelvora.png");
const QString kClassroomPictureActive
        = QStringLiteral(":/icons/icons/Nelvora/PullOutNelvoraActive.png");
const QString kEscapeName = QStringLiteral("pullOutEscape");

// Compared with the setting modernMenuPos, so the numbers must stay those the setting holds.
enum MenuPosition { MenuBottom = 0, MenuTop = 1, MenuLeft = 2, MenuRight = 3 };

// The share of the free height at which the middle of a handle of that kind stands.
double ratioOfKind(int kind)
{
    switch (kind) {
    case PullOutWidget::ResourceBank:
        return 0.25;
    case PullOutWidget::DesktopMode:
        return 0.75;
    default:
        // The session tools, and the classroom handles that no window here creates, sit
        // half-way down.
        return 0.5;
    }
}
} // namespace

PullOutWidget::PullOutWidget(QWidget *parent)
    : CustomWidget(parent)
{
    applyFixedSize();
}

// The product is cut to whole pixels: at a scale of 1.25 the handle is 50 wide and 102 high, from
// 102.5.
void PullOutWidget::applyFixedSize()
{
    const double scale = Settings::instance()->uiScale;
    setFixedSize(int(kHandleWidth * scale), int(kHandleHeight * scale));
}

bool PullOutWidget::isOnRightEdge() const
{
    const Settings *settings = Settings::instance();
    const bool touch = !settings->classicMode;
    // The handles stand at the edge where a line starts reading, unless the touch bar is
    // docked there: the left edge, or the right one in a right-to-left language.
    if (isRightToLeft())
        return !(touch && settings->modernMenuPos == MenuRight);
    // In classic mode touch is false, so the reading direction alone picks the edge.
    return touch && settings->modernMenuPos == MenuLeft;
}

void PullOutWidget::retranslate()
{
    switch (m_kind) {
    case SessionTools:
        setToolTip(tr("Session Tools"));
        break;
    case ResourceBank:
        setToolTip(tr("Resource Bank"));
        break;
    case DesktopMode:
        setToolTip(tr("Desktop Mode"));
        break;
    default:
        break;
    }
}

void PullOutWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The kind and the panel are stored before the switch because the connecting methods read them. A
// null panel, or one that is not a CustomWidget, leaves the handle without a panel; it is still
// placed, and a press can have the panel made later. The connections are unique, so setting the
// same kind again does not double them.
void PullOutWidget::setKind(int kind, int modernMenuHeight, int submenuHeight,
                            QWidget *controlledWidget)
{
    m_kind = kind;
    this->controlledWidget = qobject_cast<CustomWidget *>(controlledWidget);
    switch (kind) {
    case SessionTools:
    case ResourceBank:
        setBackgroundImagePath(kind == SessionTools ? kSessionToolsPicture : kResourcePicture);
        retranslate();
        connectInput();
        introduceToBank();
        connectPanel();
        break;
    case DesktopMode:
        setBackgroundImagePath(kDesktopPicture);
        retranslate();
        connectInput();
        break;
    case Classroom:
        setBackgroundImagePath(kClassroomPicture, kClassroomPictureActive);
        setCheckable(true);
        setChecked(true);
        connectInput();
        connectPanel();
        break;
    case ClassroomIcon:
        setBackgroundImagePath(kClassroomPicture, kClassroomPictureActive);
        setCheckable(true);
        setChecked(true);
        break;
    default:
        break;
    }
    takeOverAutoHide();
    // Must precede updatePos, which places the handle by this ratio and by minSlots.
    updatePositionRatio();
    updatePos(modernMenuHeight, submenuHeight);
}

// Gives the panel one Escape shortcut, which works while the focus is in the panel or a child of
// it. The object name marks it, so a panel that already has one gets no second.
void PullOutWidget::closeOnEscape()
{
    if (!controlledWidget
        || controlledWidget->findChild<QShortcut *>(kEscapeName, Qt::FindDirectChildrenOnly))
        return;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), controlledWidget);
    escape->setObjectName(kEscapeName);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut belongs to the panel and outlasts a change of panel in the handle. The guarded
    // copy lets Escape do nothing once the handle controls another panel.
    const QPointer<CustomWidget> panel = controlledWidget;
    connect(escape, &QShortcut::activated, this, [this, panel]() {
        if (!panel || panel != controlledWidget || !panel->isVisible())
            return;
        if (PullOutPanel *bank = bankPanel())
            bank->stopKeepingOpen();
        panel->hideWidget();
    });
}

// Makes the handle follow the panel: its geometry and visibility signals end in slots that move
// the handle.
void PullOutWidget::connectPanel()
{
    if (!controlledWidget)
        return;
    closeOnEscape();
    controlledWidget->setAnimationType(CustomWidget::FREE_GEOMETRY);
    connect(controlledWidget, &CustomWidget::geometryChanged, this,
            &PullOutWidget::onGeomteryChanged, Qt::UniqueConnection);
    connect(controlledWidget, &CustomWidget::visibleChanged, this, &PullOutWidget::onVisibleChanged,
            Qt::UniqueConnection);
}

// The panel as a PullOutPanel, or null for another kind, for no panel and for a bank that does not
// implement the interface. Callers take null as a panel without a say of its own. The cast is
// dynamic_cast because PullOutPanel is not a QObject.
PullOutPanel *PullOutWidget::bankPanel() const
{
    if (m_kind != ResourceBank || !controlledWidget)
        return nullptr;
    return dynamic_cast<PullOutPanel *>(controlledWidget.data());
}

void PullOutWidget::introduceToBank()
{
    if (PullOutPanel *bank = bankPanel())
        bank->setPullOutWidget(this);
}

bool PullOutWidget::isBankKeptOpen() const
{
    const PullOutPanel *bank = bankPanel();
    return bank && bank->isKeptOpen();
}

void PullOutWidget::takeOverAutoHide()
{
    // The handle, not the panel, decides when a panel that loses the focus closes.
    if (!controlledWidget || !controlledWidget->isAutoHide())
        return;
    // Switched off so that the panel does not also close by itself; from here on its focusOut
    // signal goes to the handle. A panel that had no auto-hide is left out and does not close on
    // losing the focus through this path.
    controlledWidget->setAutoHide(false);
    connect(controlledWidget, &CustomWidget::focusOut, this,
            &PullOutWidget::onControlledWidgetFocusOut, Qt::UniqueConnection);
}

void PullOutWidget::setPanelMaker(std::function<QWidget *()> maker)
{
    m_panelMaker = std::move(maker);
}

// Takes the panel made at the first press through the same steps setKind uses. If it is null or
// not a CustomWidget, each step returns early and the next press calls the maker again.
void PullOutWidget::adoptPanel(QWidget *panel)
{
    controlledWidget = qobject_cast<CustomWidget *>(panel);
    // No panel is -1 wide, so fittedPanelWidth takes the new panel's present width as the wanted
    // one.
    m_fittedWidth = -1;
    introduceToBank();
    connectPanel();
    takeOverAutoHide();
    updateControlledWidgetPos();
}

void PullOutWidget::setControlledWidget(QWidget *panel)
{
    auto *widget = qobject_cast<CustomWidget *>(panel);
    // Unlike adoptPanel, an unsuitable widget is ignored here and the present panel stays.
    if (!widget)
        return;
    controlledWidget = widget;
    m_fittedWidth = -1;
    connect(controlledWidget, &CustomWidget::geometryChanged, this,
            &PullOutWidget::onGeomteryChanged, Qt::UniqueConnection);
    connect(controlledWidget, &CustomWidget::visibleChanged, this, &PullOutWidget::onVisibleChanged,
            Qt::UniqueConnection);
    introduceToBank();
    closeOnEscape();
    if (m_kind == Classroom)
        controlledWidget->setAnimationType(CustomWidget::FREE_GEOMETRY);
    takeOverAutoHide();
    updateControlledWidgetPos();
}

void PullOutWidget::updatePositionRatio()
{
    minSlots = kMinSlots;
    m_positionRatio = ratioOfKind(m_kind);
}

// The handles with a panel act on press and release, so that a drag can lie between the two; the
// desktop handle acts on a whole click. ClassroomIcon gets no input. Unique connections allow
// repeated calls, as from setKind and connectHandle.
void PullOutWidget::connectInput()
{
    if (m_kind == SessionTools || m_kind == ResourceBank || m_kind == Classroom) {
        connect(this, &CustomWidget::pressed, this, &PullOutWidget::onPressed,
                Qt::UniqueConnection);
        connect(this, &CustomWidget::released, this, &PullOutWidget::onReleased,
                Qt::UniqueConnection);
    } else if (m_kind == DesktopMode) {
        connect(this, &CustomWidget::clicked, Settings::instance(), &Settings::desktopMode,
                Qt::UniqueConnection);
    }
}

void PullOutWidget::disconnectInput()
{
    if (m_kind == SessionTools || m_kind == ResourceBank) {
        disconnect(this, &CustomWidget::pressed, this, &PullOutWidget::onPressed);
        disconnect(this, &CustomWidget::released, this, &PullOutWidget::onReleased);
    } else if (m_kind == DesktopMode) {
        disconnect(this, &CustomWidget::clicked, Settings::instance(), &Settings::desktopMode);
    }
}

void PullOutWidget::disconnectHandle()
{
    // Dragging arrives through mouseMoveEvent and not through a signal, so disconnecting alone
    // would not stop it; the flag does.
    m_disabled = true;
    disconnectInput();
}

void PullOutWidget::connectHandle()
{
    m_disabled = false;
    connectInput();
}

void PullOutWidget::updateScaledPos(int modernMenuHeight, int submenuHeight)
{
    // The size comes first, because the place is worked out from the handle's new width and
    // height.
    applyFixedSize();
    updatePos(modernMenuHeight, submenuHeight);
}

// Where the handle stands across the board: beside a visible panel, otherwise at the edge. On the
// right, with a parent 1000 wide and a handle of 40, that is 960 when closed and 660 beside a
// panel starting at 700. On the left, right() is the panel's last column, so a panel 300 wide at 0
// gives 299 and the two overlap by one pixel.
int PullOutWidget::edgeX() const
{
    const bool panelShown = controlledWidget && controlledWidget->isVisible();
    const int parentWidth = parentWidget() ? parentWidget()->width() : 0;
    if (isOnRightEdge())
        return panelShown ? controlledWidget->geometry().left() - width() : parentWidth - width();
    return panelShown ? controlledWidget->geometry().right() : 0;
}

void PullOutWidget::setWithdrawn(bool withdrawn)
{
    // Kept beyond this call, because place() would otherwise show the handle again at the next
    // updatePos.
    m_withdrawn = withdrawn;
    setVisible(!withdrawn);
}

// Shows and moves the handle, or hides it, by the height left free. shownY is its usual place,
// smallY the one for a classroom handle on a short board, and top is where the free height begins.
// With a handle 82 high and three slots, the usual places need 328 pixels, and the even stack at
// least 246.
void PullOutWidget::place(int freeHeight, int shownY, int smallY, int top)
{
    const bool classroom = m_kind == Classroom || m_kind == ClassroomIcon;
    if (m_withdrawn) {
        hide();
        return;
    }
    if (freeHeight < height() * (minSlots + 1)) {
        if (!classroom) {
            // Too short for the usual places (a large scale on a small screen): the handles
            // stand evenly one below the other, and leave only when not even that fits.
            if (freeHeight < height() * minSlots) {
                hide();
                return;
            }
            // One gap above, between and below the slots. For a free height of 300 the gap is (300
            // - 246) / 4 = 13, and the slots start 13, 108 and 203 pixels below top.
            const int gap = (freeHeight - height() * minSlots) / (minSlots + 1);
            // From the top: the resource bank, the session tools, the desktop mode, in the same
            // order as their usual ratios.
            const int slot = m_kind == ResourceBank ? 0 : m_kind == DesktopMode ? 2 : 1;
            setVisible(true);
            move(edgeX(), top + gap + slot * (height() + gap));
            return;
        }
        // A classroom handle goes to the middle of the free height, and its visibility is left as
        // it was.
        move(edgeX(), smallY);
        emit geometryChanged(QRect());
        return;
    }
    setVisible(true);
    move(edgeX(), shownY);
    if (m_kind == Classroom)
        emit geometryChanged(QRect());
}

void PullOutWidget::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, as a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double radius = width() * kTabRadiusShare;
        // Rounded on the board's side only: the side at the window's edge runs past it.
        QRectF tab = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Pushing the edge side out by the radius, 14 pixels for a width of 40, puts its two
        // rounded corners outside the widget, where they are clipped.
        if (backgroundFlipX)
            tab.setRight(tab.right() + radius);
        else
            tab.setLeft(tab.left() - radius);
        QPainterPath shape;
        shape.addRoundedRect(tab, radius, radius);
        painter.setPen(QPen(kTabOutline, 1.0));
        painter.setBrush(kTabFill);
        painter.drawPath(shape);
    }
    CustomWidget::paintEvent(event);
}

// Places the handle and then the panel, whose greatest width depends on the handle's. In classic
// mode the handle is hidden, but the panel is still laid out.
void PullOutWidget::updatePos(int modernMenuHeight, int submenuHeight)
{
    const Settings *settings = Settings::instance();
    if (settings->classicMode) {
        // The classic bar has items of its own for these panels and for the desktop mode; a
        // handle at the board's edge would only stand over the board for nothing.
        backgroundFlipX = isOnRightEdge();
        hide();
        updateControlledWidgetPos(modernMenuHeight);
        return;
    }
    switch (settings->modernMenuPos) {
    case MenuBottom:
        updatePosMenuOnBottom(modernMenuHeight + submenuHeight);
        break;
    case MenuTop:
        updatePosMenuOnTop(modernMenuHeight + submenuHeight);
        break;
    case MenuLeft:
        // A bar at the side takes nothing from the height, so neither menu height is passed on.
        updatePosMenuOnLeft();
        break;
    case MenuRight:
        updatePosMenuOnRight();
        break;
    default:
        break;
    }
    updateControlledWidgetPos(modernMenuHeight);
}

void PullOutWidget::updatePosMenuOnBottom(int modernMenuHeight)
{
    const int free = (parentWidget() ? parentWidget()->height() : 0) - modernMenuHeight;
    const int centre = (height() - 1) / 2;
    backgroundFlipX = isOnRightEdge();
    place(free, int(free * m_positionRatio - height() * 0.5), int(free * 0.5 - centre));
}

void PullOutWidget::updatePosMenuOnTop(int modernMenuHeight)
{
    const int free = (parentWidget() ? parentWidget()->height() : 0) - modernMenuHeight;
    const int centre = (height() - 1) / 2;
    backgroundFlipX = isOnRightEdge();
    // The same sum as for a bar at the bottom, moved down by the bars' height: 134 becomes 234
    // under bars of 100. That height is also the top for the stacked places.
    place(free, int(free * m_positionRatio + modernMenuHeight - height() * 0.5),
          int(free * 0.5 - centre + modernMenuHeight), modernMenuHeight);
}

void PullOutWidget::updatePosMenuOnLeft()
{
    const int free = parentWidget() ? parentWidget()->height() : 0;
    const int centre = (height() - 1) / 2;
    backgroundFlipX = isOnRightEdge();
    place(free, int(free * m_positionRatio - centre), int(free * 0.5 - centre));
}

void PullOutWidget::updatePosMenuOnRight()
{
    const int free = parentWidget() ? parentWidget()->height() : 0;
    const int centre = (height() - 1) / 2;
    backgroundFlipX = isOnRightEdge();
    place(free, int(free * m_positionRatio - centre), int(free * 0.5 - centre));
}

void PullOutWidget::updateControlledWidgetPos()
{
    updateControlledWidgetPos(-1);
}

// Lays out the panel's size and both ends of its slide for the present board. It does nothing
// without a panel or a parent, or for kinds that slide no panel.
void PullOutWidget::updateControlledWidgetPos(int mainMenuHeight)
{
    Q_UNUSED(mainMenuHeight)
    if (!controlledWidget || !parentWidget())
        return;
    if (m_kind != SessionTools && m_kind != ResourceBank && m_kind != Classroom)
        return;
    // The panel fills the board's height beside the bar, never over it, and is never wider
    // than the board less its handle, which stays on the board beside it.
    const bool right = isOnRightEdge();
    const int panelW = fittedPanelWidth(BoardArea::of(parentWidget()).width() - width());
    const BoardArea::SlideRects ends = BoardArea::sidePanel(parentWidget(), panelW, !right);
    if (Settings::instance()->classicMode) {
        // A bank kept open stays where it is; only its slide ends follow the window. An
        // open panel stays open at the new size.
        if (!isBankKeptOpen() && !controlledWidget->isAnimationRunning())
            controlledWidget->setGeometry(controlledWidget->isVisible() ? ends.shown : ends.hidden);
        controlledWidget->setAnimationGeometries(ends.hidden, ends.shown);
        return;
    }
    int x = controlledWidget->x();
    if (!controlledWidget->isVisible())
        x = ends.hidden.x();
    else if (m_kind == ResourceBank || m_kind == Classroom)
        x = ends.shown.x();
    // A hidden panel waits at its hidden end, and a visible bank or classroom panel goes to its
    // open end. Visible session tools keep their x, and so does a panel of theirs that is part-way
    // out.
    controlledWidget->setGeometry(x, ends.shown.y(), panelW, ends.shown.height());
    controlledWidget->setAnimationGeometries(ends.hidden, ends.shown);
}

// m_fittedWidth is the width set here last, so any other present width was set elsewhere and
// becomes the wanted one. A panel of 500 with room for 400 is narrowed to 400; when the room grows
// to 600, its width still equals the fitted one, 500 is still wanted, and it gets 500 back. The
// lower bound of 1 holds when there is no room at all.
int PullOutWidget::fittedPanelWidth(int room)
{
    // The panel sizes itself for the scale; the handle narrows it to the room it has, and
    // gives it its own width back when there is room again.
    const int now = controlledWidget->width();
    if (now != m_fittedWidth)
        m_wantedWidth = now;
    m_fittedWidth = qMax(1, qMin(m_wantedWidth, room));
    if (now != m_fittedWidth)
        controlledWidget->setFixedWidth(m_fittedWidth);
    return m_fittedWidth;
}

void PullOutWidget::mousePressEvent(QMouseEvent *event)
{
    // The drag measures from where the press happened, which the event knows exactly.
    pressGlobalPos = event->globalPos();
    // Called after the position is stored, so that onPressed finds this press's position and not
    // the one before.
    CustomWidget::mousePressEvent(event);
}

void PullOutWidget::onPressed()
{
    if (!controlledWidget && m_panelMaker) {
        QWidget *panel = m_panelMaker();
        // The maker may already have handed its panel over through setControlledWidget; then there
        // is nothing left to adopt.
        if (!controlledWidget)
            adoptPanel(panel);
    }
    if (!controlledWidget)
        return;
    // Tells a click from a drag: if no move follows, onReleased toggles the panel.
    moved = false;
    dragTotal = 0;
    lastCursorPos = pressGlobalPos;
}

void PullOutWidget::mouseMoveEvent(QMouseEvent *event)
{
    CustomWidget::mouseMoveEvent(event);
    if (!controlledWidget || m_disabled || m_kind == DesktopMode || m_kind == ClassroomIcon)
        return;
    if (isBankKeptOpen())
        return;
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget())
        return;
    // Set before the panel moves, so that onGeomteryChanged leaves the handle alone while this
    // method places both.
    moved = true;
    const QPoint cursor = event->globalPos();
    const int dx = cursor.x() - lastCursorPos.x();
    // The sum is cleared on the move after it passes the limit. Moves of 6, 6 and -3 give 6, 12
    // and then -3, so a short turn back at the end decides the release.
    if (dragTotal > kDragReset || dragTotal < -kDragReset)
        dragTotal = 0;
    dragTotal += dx;

    const int parentW = parentWidget()->width();
    const int panelW = controlledWidget->width();
    const bool right = isOnRightEdge();
    int d = x() + dx;
    // Held between the edge and the place beside the fully open panel: with a parent of 1000, a
    // handle of 40 and a panel of 300, from 660 to 960 on the right and from 0 to 300 on the left.
    if (right)
        d = qBound(parentW - width() - panelW, d, parentW - width());
    else
        d = qBound(0, d, panelW);
    // lastCursorPos stays as it was, so a cursor that ran past the limit must come back over that
    // point before the handle moves again.
    if (d == x())
        return;
    // The panel is shown once the handle really leaves the edge, not at the first movement of the
    // mouse.
    if (!controlledWidget->isVisible() && (right ? d < parentW - width() : d > 0)) {
        controlledWidget->show();
        controlledWidget->raise();
    }
    // The panel hangs off the handle's edge-side flank.
    const int panelX = right ? d + width() : d - panelW;
    controlledWidget->move(panelX, BoardArea::of(parentWidget()).top());
    move(d, y());
    lastCursorPos = cursor;
}

// Finishes a drag in the direction of its last stretch, or toggles the panel after a plain click.
// A running slide or a bank kept open is left alone.
void PullOutWidget::onReleased()
{
    if (!controlledWidget || controlledWidget->isAnimationRunning() || isBankKeptOpen())
        return;
    const bool right = isOnRightEdge();
    if (moved) {
        moved = false;
        const bool towardsEdge = right ? dragTotal >= 0 : dragTotal < 0;
        if (towardsEdge)
            controlledWidget->hideWidget();
        else
            controlledWidget->showWidget(false, true);
        return;
    }
    const int parentW = parentWidget() ? parentWidget()->width() : 0;
    const int panelW = controlledWidget->width();
    // A click judges by where the handle stands. On the right, with a parent of 1000 and a panel
    // of 300, 960 lies beyond 700 and opens, while 660 closes. On the left, 0 is below half the
    // panel's width, 150, and opens, while 299 closes.
    const bool open = right ? x() > parentW - panelW : panelW * 0.5 > x();
    if (open) {
        // The slide starts at the edge, wherever a drag left the panel.
        const QRect hidden(right ? parentW : -panelW, controlledWidget->y(), panelW,
                           controlledWidget->height());
        if (controlledWidget->geometry() != hidden)
            controlledWidget->setGeometry(hidden);
        controlledWidget->showWidget(false, true);
    } else if (m_kind != Classroom) {
        // A click beside an open classroom panel leaves it open; dragging it towards the edge
        // still closes it.
        controlledWidget->hideWidget();
    }
}

// Decides what a lost focus means, from the global point it comes with: the panel keeps or takes
// back the focus, the handle deals with it, or the panel closes.
void PullOutWidget::onControlledWidgetFocusOut(QPoint point)
{
    if (!controlledWidget || isBankKeptOpen())
        return;
    // A text field of the panel took the keys (a press into it): taking them back would leave the
    // teacher typing into nothing.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != controlledWidget && controlledWidget->isAncestorOf(focus)
        && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    const QRect panel(controlledWidget->mapToGlobal(QPoint(0, 0)), controlledWidget->size());
    if (panel.contains(point) && !controlledWidget->keyboardTakenInWindow()) {
        controlledWidget->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QRect handle(mapToGlobal(QPoint(0, 0)), size());
    // A press on the handle is answered by onReleased, or starts a drag; closing the panel here as
    // well would interfere with both.
    if (handle.contains(point))
        return;
    controlledWidget->hideWidget();
}

// Keeps the handle beside the panel as its geometry changes, at the same places edgeX gives.
// During a drag mouseMoveEvent places both, so the signal is ignored. With the panel hidden the
// handle returns to the edge, except a classroom handle on the left, which keeps its x.
void PullOutWidget::onGeomteryChanged(QRect rect)
{
    if (!controlledWidget || moved)
        return;
    const int parentW = parentWidget() ? parentWidget()->width() : 0;
    int newX = x();
    if (isOnRightEdge()) {
        newX = controlledWidget->isVisible() ? rect.left() - width() : parentW - width();
    } else if (controlledWidget->isVisible()) {
        newX = rect.right();
    } else if (m_kind != Classroom) {
        newX = 0;
    }
    move(newX, y());
}

void PullOutWidget::onVisibleChanged(bool visible)
{
    if (visible)
        return;
    const int parentW = parentWidget() ? parentWidget()->width() : 0;
    // A hidden panel leaves its handle at the edge, whatever place the last geometry signal gave
    // it.
    move(isOnRightEdge() ? parentW - width() : 0, y());
}

#include "moc_pulloutwidget.cpp"
