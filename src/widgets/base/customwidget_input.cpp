// Pointer and keyboard input, moving, drag and drop, auto-hiding, animated showing and
// hiding, and placing the widget.
#include "customwidget.h"

#include "core/settings.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRegion>
#include <QUrl>

#include <limits>

namespace {
// Both durations are defaults that setAnimated gives to each new set of animations.
// setAnimationDuration replaces them with one common value, and a later setAnimated(true) brings
// these back.
constexpr int kOpacityAnimationMsecs = 200;
constexpr int kGeometryAnimationMsecs = 210;
// Taking the focus back at once would lose it again to the popup that just took it.
constexpr int kRefocusDelayMsecs = 5;
// The icon is fitted into this square with its aspect ratio kept: 200 by 50 becomes 100 by 25.
constexpr int kDragPictureSide = 100;
// A drag text whose fifth character is this is already in its final form.
constexpr int kMarkupMarkerIndex = 4;
const QChar kMarkupMarker = QLatin1Char('>');
} // namespace

// Settings -------------------------------------------------------------------------------

void CustomWidget::setMovable(bool movable, bool horizontal, bool vertical, bool centreOnPointer)
{
    // mouseMoveEvent tests the move request mode first, so that mode wins over these switches. The
    // horizontal and vertical switches hold for both ways of moving, by pointer centre and by
    // delta.
    m_isMovable = movable;
    m_moveHorizontal = horizontal;
    m_moveVertical = vertical;
    m_moveCentreOnPointer = centreOnPointer;
}

// The limit counts in the centre-on-pointer way of moving. With 0 or less, the parent's width less
// the widget's own width is the limit instead.
void CustomWidget::setMovableMaxX(int maxX)
{
    m_movableMaxX = maxX;
}

// Works like the x limit, except that y is also held to the parent's height less the widget's
// height, so a larger value here has no effect.
void CustomWidget::setMovableMaxY(int maxY)
{
    m_movableMaxY = maxY;
}

// With the mode on, a drag moves the target by the pointer's delta and leaves this widget to its
// parent. A null target is allowed: then the moveRequest signal alone reports the delta.
void CustomWidget::setMoveRequestMode(bool on, QWidget *target)
{
    m_moveRequestMode = on;
    m_moveTarget = target;
}

// Takes precedence over both kinds of moving, because mouseMoveEvent starts the drag and returns
// before it looks at them.
void CustomWidget::setDragAndDrop(bool dragAndDrop)
{
    m_isDragAndDrop = dragAndDrop;
}

// When on, the press, move and release handlers ignore the event, so Qt passes it on to the
// parent, while this widget still does its own handling.
void CustomWidget::setPropagateMouseEvents(bool propagate)
{
    m_propagateMouseEvents = propagate;
}

// A focus policy other than NoFocus is kept as it is, and passing false does not take ClickFocus
// back.
void CustomWidget::setCloseOnCtrlW(bool close)
{
    m_closeOnCtrlW = close;
    // A press on the window gives it the keys, so that its keys close it.
    if (close && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::ClickFocus);
}

// When off, losing the focus just emits focusOut; when on, focusOutEvent decides whether
// hideWidget follows.
void CustomWidget::setAutoHide(bool hide)
{
    m_isAutoHide = hide;
}

// Pointer and keyboard -------------------------------------------------------------------

void CustomWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_propagateMouseEvents)
        event->ignore();
    // The wait for a long press ends with a move, a release or the timeout, whichever comes first.
    m_longPressTimer.start();
    emit pressed();
    m_pressed = true;
    if (hasCheckedLook())
        update();
    // Base point for the first delta. The centre-on-pointer way works from the absolute pointer
    // position and does not need it.
    if (m_isMovable || m_moveRequestMode)
        m_lastGlobalPos = event->globalPos();
}

// Clearing m_pressed is what keeps the later release from emitting clicked as well.
void CustomWidget::onLongPressTimerTimeout()
{
    m_pressed = false;
    m_longPressTimer.stop();
    emit longPress();
}

void CustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_propagateMouseEvents)
        event->ignore();
    m_longPressTimer.stop();

    if (m_isDragAndDrop) {
        startDrag();
        return;
    }
    // With mouse tracking on, moves arrive without a button held, and they must not drag the
    // widget. The same test ends the moving after a long press.
    if (!m_pressed)
        return;
    emit pressedAndMoved();

    if (m_moveRequestMode) {
        // Global coordinates stay valid when the target carries this widget along; local ones
        // would shift with it. Renewing the base at once makes each delta count just the way since
        // the last event.
        const QPoint delta = event->globalPos() - m_lastGlobalPos;
        m_lastGlobalPos = event->globalPos();
        // Makes mouseReleaseEvent finish with moveFinished instead of a click.
        m_moved = true;
        if (m_moveTarget)
            m_moveTarget->move(m_moveTarget->pos() + delta);
        emit moveRequest(delta);
        return;
    }
    if (!m_isMovable)
        return;

    QWidget *parent = parentWidget();
    if (m_moveCentreOnPointer && parent) {
        // pos() is relative to the parent, so the pointer is mapped there too. An axis that is
        // switched off keeps its value but still passes through the limits below.
        const QPoint pointer = parent->mapFromGlobal(event->globalPos());
        int x = pos().x();
        int y = pos().y();
        if (m_moveHorizontal)
            x = pointer.x() - int(width() * 0.5);
        if (m_moveVertical)
            y = pointer.y() - int(height() * 0.5);
        // In a parent 800 wide, a widget 100 wide stops at x = 700, or at 300 if m_movableMaxX is
        // 300.
        x = qMin(x, m_movableMaxX > 0 ? m_movableMaxX : parent->width() - width());
        y = qMin(y, m_movableMaxY > 0 ? m_movableMaxY : parent->height() - height());
        // The lower bound is applied last so that it wins: a widget larger than its parent has a
        // negative upper limit and still ends at 0.
        x = qMax(x, 0);
        y = qMax(qMin(y, parent->height() - height()), 0);
        move(x, y);
    } else {
        // This branch also serves a widget without a parent. It applies no limits, so the maximum
        // values have no say here.
        const QPoint delta = event->globalPos() - m_lastGlobalPos;
        move(pos() + QPoint(m_moveHorizontal ? delta.x() : 0, m_moveVertical ? delta.y() : 0));
        m_lastGlobalPos = event->globalPos();
        m_moved = true;
    }
    emit widgetMoved();
}

void CustomWidget::setDragFormat(const QString &format, const QByteArray &data)
{
    m_dragFormats.insert(format, data);
}

// The caller owns the result; startDrag passes it to the QDrag, which takes it over.
QMimeData *CustomWidget::dragMimeData() const
{
    auto *mimeData = new QMimeData;
    // The size test guards at(), so a text needs at least five characters to count as final. Other
    // text is read as a URL the way a user would type it, so a bare host name gains a scheme.
    QString text = dragText;
    if (!(text.size() > kMarkupMarkerIndex && text.at(kMarkupMarkerIndex) == kMarkupMarker))
        text = QUrl::fromUserInput(text).toString();
    mimeData->setText(text);
    for (auto it = m_dragFormats.cbegin(); it != m_dragFormats.cend(); ++it)
        mimeData->setData(it.key(), it.value());
    return mimeData;
}

void CustomWidget::startDrag()
{
    qDebug() << "Debug: Init drag object";
    auto *drag = new QDrag(this);
    QMimeData *mimeData = dragMimeData();
    const QString text = mimeData->text();
    drag->setMimeData(mimeData);
    // Comes before the null test, so that an icon still waiting to be loaded gets into the drag
    // picture too.
    loadPendingIcon();
    if (!m_icon.isNull())
        drag->setPixmap(m_icon.scaled(kDragPictureSide, kDragPictureSide, Qt::KeepAspectRatio,
                                      Qt::FastTransformation));

    qDebug() << "Debug: before drag exec, mime text:" << text;
    // exec returns when the drag has ended, so the move handler that called this waits until then.
    // The action is just logged: a move removes nothing here.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction);
    qDebug() << "Debug: after drag exec, drop action is:" << action;
}

void CustomWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_propagateMouseEvents)
        event->ignore();
    m_longPressTimer.stop();
    emit released();
    if (hasCheckedLook())
        update();

    // Toggling, clicking and moveFinished belong to the left button. Other buttons emit released
    // and clear m_pressed.
    if (event->button() == Qt::LeftButton) {
        // Returning here keeps the end of a move from toggling or clicking the widget.
        if (m_moved) {
            emit moveFinished();
            m_moved = false;
            m_pressed = false;
            return;
        }
        // Qt sends the release to the widget that got the press even if the pointer has left it,
        // so the place has to be tested.
        const bool inside = rect().contains(event->pos());
        if (m_backgroundColor.isValid())
            emit colorClicked(m_backgroundColor);
        if (m_isCheckable && inside) {
            // The state changes before toggled is emitted, and toggled comes before clicked, so
            // receivers of both signals see the new value.
            m_isChecked = !m_isChecked;
            emit toggled(m_isChecked);
            update();
        }
        if (m_pressed && inside)
            emit clicked();
    }
    m_pressed = false;
}

void CustomWidget::enterEvent(QEvent *)
{
    m_hovered = true;
    emit mouseEnter();
    // Mouse tracking doubles as the switch for hover looks: without it, entering causes no
    // repaint.
    if (hasMouseTracking())
        update();
}

void CustomWidget::leaveEvent(QEvent *)
{
    m_hovered = false;
    emit mouseLeft();
    if (hasMouseTracking() || (m_pressed && hasCheckedLook())) {
        // Takes away the checked look that a held press shows, and also cancels the click, since
        // the release needs m_pressed.
        m_pressed = false;
        update();
    }
}

void CustomWidget::keyPressEvent(QKeyEvent *event)
{
    // A tool window that closes on Ctrl+W closes on Escape as well.
    QWidget::keyPressEvent(event);
    if (isModal() || !m_closeOnCtrlW)
        return;
    // The modifiers are compared as a whole, so Ctrl+Shift+W does not close the window.
    if ((event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_W)
        || (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape)) {
        // The base handler has usually ignored the event by now; accepting it keeps the key from
        // going on to the parent.
        event->accept();
        close();
    }
}

// True when another widget of the same window, neither this one nor a child of it, holds the focus
// and lies under the pointer. focusOutEvent asks before and after its delay, as the answer can
// change in between.
bool CustomWidget::keyboardTakenInWindow() const
{
    QWidget *taker = QApplication::focusWidget();
    if (!taker || taker == this || taker->window() != window() || isAncestorOf(taker))
        return false;
    // It stands where the teacher pointed, over this widget.
    return taker->rect().contains(taker->mapFromGlobal(QCursor::pos()));
}

void CustomWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    const QPoint pointer = QCursor::pos();
    if (!m_isAutoHide) {
        emit focusOut(pointer);
        return;
    }
    // A text field of this panel took the keys: the panel stays, and leaves them there. Other
    // children (a thumbnail, a button) hand the focus back so that a press outside still closes.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus)
        && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    // The pointer is in screen coordinates, so the widget's rectangle is brought there as well.
    const QRect globalRect(mapToGlobal(QPoint(0, 0)), size());
    if (globalRect.contains(pointer) && !keyboardTakenInWindow()) {
        // The focus went to something over this widget (a popup of a child, say).
        QTimer::singleShot(kRefocusDelayMsecs, this, [this] {
            // During the delay the widget may have been hidden or another widget may have taken
            // the keys. Passing this as context drops the call if the widget is deleted first.
            if (isVisible() && !keyboardTakenInWindow())
                setFocus();
        });
        return;
    }
    // Emitted before the hiding starts, so receivers still find the widget on the screen.
    emit focusOut(pointer);
    hideWidget();
}

// Animation ------------------------------------------------------------------------------

void CustomWidget::deleteAnimationObjects()
{
    if (m_showGroup) {
        // takeAnimation gives up the group's ownership, so each animation is deleted below through
        // its own pointer, whether or not it was in a group.
        m_showGroup->stop();
        while (m_showGroup->animationCount() > 0)
            m_showGroup->takeAnimation(0);
    }
    if (m_hideGroup) {
        m_hideGroup->stop();
        while (m_hideGroup->animationCount() > 0)
            m_hideGroup->takeAnimation(0);
    }
    delete m_geometryAnimation;
    delete m_opacityAnimation;
    delete m_windowOpacityAnimation;
    delete m_showGroup;
    delete m_hideGroup;
    // With null pointers a second call is harmless, since delete ignores null and both groups are
    // tested first.
    m_geometryAnimation = m_opacityAnimation = m_windowOpacityAnimation = nullptr;
    m_showGroup = m_hideGroup = nullptr;
    if (m_opacityEffect) {
        setGraphicsEffect(nullptr); // deletes the effect
        m_opacityEffect = nullptr;
    }
    // A stopped run never finishes: nothing is running any more.
    m_showAnimationRunning = false;
    m_hideAnimationRunning = false;
}

void CustomWidget::setAnimated(bool on)
{
    // Turning on what is already on rebuilds the whole set: a running animation is cut off without
    // its end signal, and the durations return to the defaults.
    if (m_isAnimated)
        deleteAnimationObjects();
    m_isAnimated = on;
    if (!on)
        return;

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);

    m_showGroup = new QParallelAnimationGroup(this);
    m_hideGroup = new QParallelAnimationGroup(this);

    m_opacityAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_opacityAnimation->setDuration(kOpacityAnimationMsecs);
    m_opacityAnimation->setEasingCurve(QEasingCurve::Linear);
    m_geometryAnimation = new QPropertyAnimation(this, "geometry", this);
    m_geometryAnimation->setDuration(kGeometryAnimationMsecs);
    m_geometryAnimation->setEasingCurve(QEasingCurve::Linear);
    m_windowOpacityAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    m_windowOpacityAnimation->setDuration(kOpacityAnimationMsecs);
    m_windowOpacityAnimation->setEasingCurve(QEasingCurve::Linear);

    connect(m_showGroup, &QParallelAnimationGroup::finished, this,
            &CustomWidget::showAnimationFinished);
    connect(m_hideGroup, &QParallelAnimationGroup::finished, this,
            &CustomWidget::hideAnimationFinished);
}

void CustomWidget::setAnimationType(AnimationType type)
{
    if (!m_isAnimated)
        setAnimated(true);
    // The type is read when a run is prepared, so a change during a run counts from the next one.
    m_animationType = type;
}

// The animation objects exist just while animation is on, so call this after setAnimated(true) or
// setAnimationType; earlier calls are dropped.
void CustomWidget::setAnimationDuration(int msecs)
{
    if (!m_isAnimated)
        return;
    m_opacityAnimation->setDuration(msecs);
    m_geometryAnimation->setDuration(msecs);
    m_windowOpacityAnimation->setDuration(msecs);
}

// Used by FREE_GEOMETRY, which runs to one of these from whatever geometry the widget has at that
// moment.
void CustomWidget::setAnimationGeometries(const QRect &hidden, const QRect &shown)
{
    m_hiddenGeometry = hidden;
    m_shownGeometry = shown;
}

bool CustomWidget::isAnimationRunning() const
{
    return m_showAnimationRunning || m_hideAnimationRunning;
}

// The finished slot is not reached this way, so the caller must clear the running flag itself.
void CustomWidget::interruptAnimation(QParallelAnimationGroup *group)
{
    // Stopping leaves the property where it stands and emits no end signal.
    group->stop();
    while (group->animationCount() > 0)
        group->takeAnimation(0)->setParent(this);
}

// Empties the group, finds the resting place for the sliding types, then sets the start and end of
// the single animation to run. With fromCurrent just the start changes, to the present state; the
// end is that of a full run.
void CustomWidget::prepareAnimation(bool show, bool fromCurrent)
{
    QParallelAnimationGroup *group = show ? m_showGroup : m_hideGroup;

    // A valid full size is kept between runs, because a slide can leave the widget 1 pixel high
    // and size() would then pass that on as the full height.
    if (m_fullSize.width() < 1 || m_fullSize.height() < 1)
        m_fullSize = size();

    // Take the reused animations out without deleting them; the widget stays their owner.
    while (group->animationCount() > 0)
        group->takeAnimation(0)->setParent(this);

    const int w = m_fullSize.width();
    const int h = m_fullSize.height();
    QRect reference;
    switch (m_animationType) {
    case TOP_TO_BOTTOM_SLIDE:
    case BOTTOM_TO_TOP_SLIDE:
    case LEFT_TO_RIGHT_OPACITY:
    case RIGHT_TO_LEFT_OPACITY:
        // Half-way through a slide the widget is not where it rests; the interrupted slide
        // already stored that place.
        reference = fromCurrent && savedGeometry.isValid()
                            ? QRect(savedGeometry.topLeft(), m_fullSize)
                            : QRect(geometry().topLeft(), m_fullSize);
        savedGeometry = reference;
        break;
    case LEFT_TO_RIGHT_OPACITY2:
    case RIGHT_TO_LEFT_OPACITY2:
        // The stored place is preferred even in a fresh run, because hiding leaves the widget
        // beside it. LEFT_TO_RIGHT_OPACITY2 hides a widget 200 wide from x = 50 to -150, and the
        // next show has to end at 50 again.
        reference = savedGeometry.isValid() ? savedGeometry : geometry();
        reference.setSize(m_fullSize);
        savedGeometry = reference;
        break;
    default:
        break;
    }

    QVariant from;
    QVariant to;
    QPropertyAnimation *animation = m_geometryAnimation;
    switch (m_animationType) {
    case TOP_TO_BOTTOM_SLIDE:
        from = show ? QRect(reference.x(), reference.y(), w, 0) : QRect(reference);
        to = show ? QRect(reference) : QRect(reference.x(), reference.y(), w, 1);
        break;
    case BOTTOM_TO_TOP_SLIDE:
        // y and height change together so that the lower edge stays put. With y = 20 and h = 200,
        // showing starts at y = 220 with height 0 and is at y = 120 with height 100 half-way.
        from = show ? QRect(reference.x(), reference.y() + h, w, 0) : QRect(reference);
        to = show ? QRect(reference) : QRect(reference.x(), reference.y() + h, w, 1);
        break;
    case LEFT_TO_RIGHT_OPACITY:
        // This type and the next slide the geometry and leave the opacity alone. Showing ends at
        // (0, 0) whatever the reference is; the stored place matters for hiding.
        from = show ? QRect(-w, 0, w, h) : QRect(reference);
        to = show ? QRect(0, 0, w, h) : QRect(reference.x() - w, reference.y(), w, h);
        break;
    case RIGHT_TO_LEFT_OPACITY:
        from = show ? QRect(w, 0, w, h) : QRect(reference);
        to = show ? QRect(0, 0, w, h) : QRect(reference.x() + w, reference.y(), w, h);
        break;
    case LEFT_TO_RIGHT_OPACITY2:
        from = show ? QRect(-w, reference.y(), w, h) : QRect(reference);
        to = show ? QRect(reference) : QRect(reference.x() - w, reference.y(), w, h);
        break;
    case RIGHT_TO_LEFT_OPACITY2:
        from = show ? QRect(reference.x() + w, reference.y(), w, h) : QRect(reference);
        to = show ? QRect(reference) : QRect(reference.x() + w, reference.y(), w, h);
        break;
    case OPACITY:
        animation = m_opacityAnimation;
        from = show ? 0.0 : 1.0;
        to = show ? 1.0 : 0.0;
        break;
    case FREE_GEOMETRY:
        from = geometry();
        to = show ? m_shownGeometry : m_hiddenGeometry;
        break;
    default:
        // No movement: the empty group finishes at once.
        return;
    }
    // Taking over from the opposite fade, the widget goes on from where that one left it.
    if (fromCurrent)
        from = animation == m_opacityAnimation ? QVariant(m_opacityEffect->opacity())
                                               : QVariant(geometry());
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The group now owns the animation, which is why it is given back to the widget after the run.
    group->addAnimation(animation);
}

void CustomWidget::showWidget(bool showLower, bool setFocus)
{
    m_pressed = false;
    if (m_isAnimated) {
        if (m_showAnimationRunning)
            return;
        // Asked back while it fades out: the fade turns round where it stands.
        const bool turning = m_hideAnimationRunning;
        if (turning) {
            interruptAnimation(m_hideGroup);
            m_hideAnimationRunning = false;
        }
        // Set before the group starts: an empty group finishes at once and its slot clears the
        // flag, which would otherwise stay set.
        m_showAnimationRunning = true;
        if (!turning || isHidden())
            setVisible(true);
        if (showLower)
            lower();
        else
            raise();
        // Comes after setVisible, since the first show can still settle the size that is taken as
        // the full size.
        prepareAnimation(true, turning);
        // The keyboard comes at once, so that a press elsewhere during the fade takes it away
        // as it would after the fade.
        if (setFocus)
            this->setFocus(Qt::OtherFocusReason);
        // showAnimationFinished compares the focus with this one to see whether it moved elsewhere
        // during the run.
        m_focusAtFadeStart = QApplication::focusWidget();
        m_showGroup->start();
        return;
    }
    show();
    if (showLower)
        lower();
    if (setFocus)
        this->setFocus(Qt::OtherFocusReason);
}

void CustomWidget::showWidget(bool showLower)
{
    showWidget(showLower, true);
}

void CustomWidget::showWidget()
{
    showWidget(false, true);
}

void CustomWidget::showAnimationFinished()
{
    while (m_showGroup->animationCount() > 0)
        m_showGroup->takeAnimation(0)->setParent(this);
    // Cleared before the signal, so a receiver may call hideWidget at once and get a fresh run.
    m_showAnimationRunning = false;
    // A text made on the board while the fade ran keeps the keys the teacher types into it.
    QWidget *focus = QApplication::focusWidget();
    // Having no focus widget counts as not moved away, as does a focus on this widget or one of
    // its children.
    const bool movedAway
            = focus && focus != m_focusAtFadeStart.data() && focus != this && !isAncestorOf(focus);
    if (!movedAway) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
    m_focusAtFadeStart = nullptr;
    emit showAnimationEnded();
}

void CustomWidget::hideWidget()
{
    m_pressed = false;
    if (!m_isAnimated) {
        setVisible(false);
        // The closed signal belongs to this direct path; an animated hide reports its end with
        // hideAnimationEnded.
        emit closed();
        return;
    }
    // A hidden pop-up has nothing to fade; a fade here would also fix its animated size at
    // whatever size it had before it was ever placed.
    if (m_hideAnimationRunning || isHidden())
        return;
    // Closed while it still fades in (a tap elsewhere): the fade turns round where it stands.
    const bool turning = m_showAnimationRunning;
    if (turning) {
        interruptAnimation(m_showGroup);
        m_showAnimationRunning = false;
    }
    m_hideAnimationRunning = true;
    prepareAnimation(false, turning);
    m_hideGroup->start();
    emit hideAnimationStarted();
}

void CustomWidget::hideAnimationFinished()
{
    while (m_hideGroup->animationCount() > 0)
        m_hideGroup->takeAnimation(0)->setParent(this);
    m_hideAnimationRunning = false;
    // Hidden just now, so that the run can be seen to its end. The widget keeps the end geometry
    // or opacity until the next run sets its own start.
    setVisible(false);
    emit hideAnimationEnded();
}

// Placing --------------------------------------------------------------------------------

void CustomWidget::showWidgetOnScreen()
{
    ensureOnScreen();
    showWidget(false, true);
}

void CustomWidget::ensureOnScreen()
{
    const QRect available = Settings::instance()->currentScreenAvailableGeometry();
    // A widget that sticks out even partly is centred on the screen, not pushed back to the
    // nearest edge.
    if (available.contains(geometry()))
        return;
    // A window larger than the screen keeps its header and top-left controls on it.
    const int least = isWindow() ? 0 : std::numeric_limits<int>::min();
    // On a screen 1000 wide at x = 0, a widget 1200 wide gets an offset of -100. A window is held
    // at 0 instead, while a child widget goes to -100.
    move(available.x() + qMax(least, int((available.width() - width()) * 0.5)),
         available.y() + qMax(least, int((available.height() - height()) * 0.5)));
}

void CustomWidget::centerInParent()
{
    if (parentWidget())
        centerOnWidget(parentWidget());
}

// The other widget's geometry is in the coordinates of its parent, or of the screen for a window.
// placeOverParentWindow centres one window on another, so there both are in screen coordinates.
void CustomWidget::centerOnWidget(QWidget *other)
{
    if (!other)
        return;
    const QPoint centre = other->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void CustomWidget::placeOverParentWindow()
{
    QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    // Qt sets WA_Moved once a window has been given a position, so a place already chosen is kept
    // and just checked against the screen.
    if (!isWindow() || !over || testAttribute(Qt::WA_Moved)) {
        ensureOnScreen();
        return;
    }
    // The size the window shows at: its layout would settle it only after the show.
    if (QLayout *own = layout()) {
        own->activate();
        // expandedTo can only enlarge, so a window already bigger than its layout needs keeps its
        // size.
        resize(size().expandedTo(own->totalMinimumSize()));
    }
    centerOnWidget(over);
    const QRect available = Settings::instance()->currentScreenAvailableGeometry();
    if (available.isEmpty())
        return;
    QRect placed = geometry();
    // right() is the last pixel inside, hence the + 1. With pixels 0 to 999 available and a window
    // 300 wide, left is at most 999 - 300 + 1 = 700, and the window ends at 999.
    placed.moveLeft(
            qBound(available.left(), placed.left(), available.right() - placed.width() + 1));
    placed.moveTop(qBound(available.top(), placed.top(), available.bottom() - placed.height() + 1));
    move(placed.topLeft());
}

void CustomWidget::setRoundedMask(int radius)
{
    // The mask is built for the present size, so it has to be set again after a resize.
    QRegion mask(rect());
    const int diameter = 2 * radius;
    const QRect corners[] = {
            QRect(0, 0, diameter, diameter),
            QRect(width() - diameter, 0, diameter, diameter),
            QRect(0, height() - diameter, diameter, diameter),
            QRect(width() - diameter, height() - diameter, diameter, diameter),
    };
    // Same order as the ellipses above, because the loop pairs the two arrays by index.
    const QRect squares[] = {
            QRect(0, 0, radius, radius),
            QRect(width() - radius, 0, radius, radius),
            QRect(0, height() - radius, radius, radius),
            QRect(width() - radius, height() - radius, radius, radius),
    };
    // A corner square less its ellipse is the sliver outside the curve, and that is cut from the
    // mask. With radius 10 the ellipse is 20 by 20 and the square 10 by 10, so one quarter of the
    // ellipse shapes each corner.
    for (int i = 0; i < 4; ++i)
        mask -= QRegion(squares[i]) - QRegion(corners[i], QRegion::Ellipse);
    setMask(mask);
}
