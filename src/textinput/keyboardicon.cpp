#include "keyboardicon.h"

#include "core/settings.h"
#include "widgets/base/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>

namespace {
constexpr int kIconSide = 40;
constexpr int kGapToEdit = 5;
const QString kIcon = QStringLiteral(":/icons/icons/Keyboard.png");
const QString kIconOn = QStringLiteral(":/icons/icons/KeyboardActive.png");

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// What a teacher sees and presses in the edit's window: its visible innermost widgets, apart
// from the edit, what holds it and what it holds.
QList<QRect> controlsBeside(const QWidget *edit)
{
    QList<QRect> controls;
    const QWidget *window = edit->window();
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget == edit || !widget->isVisible() || widget->window() != window
            || widget->isAncestorOf(edit) || edit->isAncestorOf(widget) || widget->width() <= 0
            || widget->height() <= 0)
            continue;
        bool innermost = true;
        for (const QObject *child : widget->children()) {
            const auto *childWidget = qobject_cast<const QWidget *>(child);
            if (childWidget && !childWidget->isWindow() && childWidget->isVisible()) {
                innermost = false;
                break;
            }
        }
        if (innermost)
            controls.append(globalRect(widget));
    }
    return controls;
}
} // namespace

KeyboardIcon::KeyboardIcon(QWidget *parent)
    : CustomWidget(parent)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::NoFocus);
    setIconPath(kIcon, kIconOn, Qt::IgnoreAspectRatio);
    const int side = qRound(kIconSide * Settings::instance()->uiScale);
    setGeometry(0, 0, side, side);
    retranslate();
}

void KeyboardIcon::retranslate()
{
    setToolTip(tr("On-screen keyboard"));
}

void KeyboardIcon::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

KeyboardIcon::~KeyboardIcon()
{
    stopFollowing();
}

QPoint KeyboardIcon::positionFor(const QRect &editRect) const
{
    const int screenHeight = Settings::instance()->currentScreenGeometry().height();
    const int x = editRect.right() - width();
    if (editRect.bottom() + kGapToEdit + height() > screenHeight)
        return QPoint(x, editRect.top() - height() - kGapToEdit);
    return QPoint(x, editRect.bottom() + kGapToEdit);
}

QPoint KeyboardIcon::placeFor(const QWidget *edit) const
{
    const QRect editRect = globalRect(edit);
    const QPoint usual = positionFor(editRect);
    const QRect screen = Settings::instance()->currentScreenGeometry();
    const QList<QRect> controls = controlsBeside(edit);
    const QRect frame = edit->window()->frameGeometry();
    const int x = usual.x();
    const int middle = editRect.center().y() - height() / 2;
    const bool below = usual.y() > editRect.top();
    const QList<QPoint> places{
            usual,
            below ? QPoint(x, editRect.top() - height() - kGapToEdit)
                  : QPoint(x, editRect.bottom() + kGapToEdit),
            QPoint(editRect.right() + kGapToEdit, middle),
            QPoint(editRect.left() - kGapToEdit - width(), middle),
            QPoint(x, frame.bottom() + kGapToEdit),
            QPoint(x, frame.top() - height() - kGapToEdit),
    };
    // Beside the edit within its own window where that covers none of its controls: the icon
    // then reads as the field's own button and moves with the window. Last, below or above the
    // edit it slides from the edit's right end towards its left one, past a box or a button.
    QList<QPoint> inside = places.mid(0, 4);
    const int step = qMax(1, width() / 4);
    for (const int y : {usual.y(), places.at(1).y()}) {
        for (int left = x - step; left >= editRect.left(); left -= step)
            inside.append(QPoint(left, y));
    }
    const QRect window = edit->window()->geometry();
    for (const QPoint &place : inside) {
        const QRect icon(place, size());
        if (window.contains(icon) && screen.contains(icon)
            && std::none_of(controls.cbegin(), controls.cend(),
                            [&icon](const QRect &control) { return control.intersects(icon); }))
            return place;
    }
    // Else the first place on the free board (off the bar and the handles) that covers no
    // control; where every place covers one (a window as large as the free board), the one
    // that hides the least share of what it covers, so that it lies over a list rather than
    // over a button or a box. A place beside the edit beyond the free board is brought onto
    // it, over the edit's window, rather than onto the bar; one beside the window's frame is
    // not, as it would then stand at the screen's edge, far from the edit it serves.
    const WindowPlacement *placement = WindowPlacement::instance();
    const QRect free = placement ? placement->freeArea() & screen : screen;
    const bool roomOnBoard = free.width() >= width() && free.height() >= height();
    QList<QPoint> candidates = inside;
    const int besideEdit = candidates.size();
    candidates += places.mid(4);
    QList<QPoint> ordered;
    QList<QPoint> broughtIn;
    for (int n = 0; n < candidates.size(); ++n) {
        const QPoint &place = candidates.at(n);
        if (free.contains(QRect(place, size())))
            ordered.append(place);
        else if (roomOnBoard && n < besideEdit)
            broughtIn.append(QPoint(qBound(free.left(), place.x(), free.right() + 1 - width()),
                                    qBound(free.top(), place.y(), free.bottom() + 1 - height())));
    }
    ordered += broughtIn;
    if (ordered.isEmpty())
        ordered = places;
    QPoint best = usual;
    double leastHidden = -1;
    for (const QPoint &place : qAsConst(ordered)) {
        const QRect icon(place, size());
        if (!screen.contains(icon))
            continue;
        double hidden = 0;
        for (const QRect &control : controls) {
            const QRect covered = control.intersected(icon);
            if (!covered.isEmpty())
                hidden += double(covered.width()) * covered.height()
                          / (double(control.width()) * control.height());
        }
        if (hidden == 0)
            return place;
        if (leastHidden < 0 || hidden < leastHidden) {
            leastHidden = hidden;
            best = place;
        }
    }
    return best;
}

void KeyboardIcon::serveWindowOf(QWidget *keyboardWindow, const QWidget *edit)
{
    static const char kUsualOwner[] = "usualTransientParent";
    if (!edit || !QApplication::activeModalWidget()) {
        // Back to the owner it had before a dialog borrowed it.
        const QVariant usual = keyboardWindow->property(kUsualOwner);
        if (usual.isValid() && keyboardWindow->windowHandle()) {
            keyboardWindow->windowHandle()->setTransientParent(
                    qobject_cast<QWindow *>(usual.value<QObject *>()));
        }
        keyboardWindow->setProperty(kUsualOwner, QVariant());
        return;
    }
    const QWidget *owner = edit->window();
    keyboardWindow->winId();
    QWindow *handle = keyboardWindow->windowHandle();
    if (!handle || owner == keyboardWindow || !owner->windowHandle())
        return;
    if (!keyboardWindow->property(kUsualOwner).isValid())
        keyboardWindow->setProperty(kUsualOwner,
                                    QVariant::fromValue<QObject *>(handle->transientParent()));
    // Qt lets a modal dialog's transient windows take the pointer; all others it blocks.
    handle->setTransientParent(owner->windowHandle());
}

void KeyboardIcon::showFor(QWidget *edit)
{
    if (!edit)
        return;
    if (edit != m_edit) {
        stopFollowing();
        m_edit = edit;
        connect(edit, &QObject::destroyed, this, &KeyboardIcon::editDestroyed);
        for (QWidget *widget = edit; widget; widget = widget->parentWidget()) {
            widget->installEventFilter(this);
            m_watched.append(widget);
            if (widget->isWindow())
                break;
        }
    }
    serveWindowOf(this, edit);
    move(placeFor(edit));
    // Without taking the focus: the edit beside it keeps the typing.
    showWidget(false, false);
}

void KeyboardIcon::showKeyboardIcon(QRect lineEditRect)
{
    stopFollowing();
    serveWindowOf(this, nullptr);
    move(positionFor(lineEditRect));
    showWidget(false, false);
}

bool KeyboardIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (m_edit && isVisible()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            move(placeFor(m_edit));
            break;
        case QEvent::Hide:
        case QEvent::Close:
            // The field went out of sight: its icon has nothing left to serve.
            if (!m_edit->isVisible() || watched == m_edit || event->type() == QEvent::Close)
                hide();
            break;
        default:
            break;
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void KeyboardIcon::hideEvent(QHideEvent *event)
{
    stopFollowing();
    CustomWidget::hideEvent(event);
}

void KeyboardIcon::stopFollowing()
{
    for (const QPointer<QWidget> &widget : qAsConst(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
    if (m_edit)
        disconnect(m_edit, &QObject::destroyed, this, &KeyboardIcon::editDestroyed);
    m_edit = nullptr;
}

void KeyboardIcon::editDestroyed()
{
    m_watched.clear();
    hide();
}

#include "moc_keyboardicon.cpp"
