#include "windowdismissal.h"

#include "widgets/dialogs/custommessagebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace {
const char kDismissalProperty[] = "windowDismissal";
} // namespace

WindowDismissal::WindowDismissal(QWidget *window, UnsavedCheck unsaved, Closer closer)
    : QObject(window)
    , m_window(window)
    , m_unsaved(std::move(unsaved))
    , m_closer(std::move(closer))
{
    window->installEventFilter(this);
    // Presses on other windows reach the application first.
    qApp->installEventFilter(this);
    window->setProperty(kDismissalProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

WindowDismissal *WindowDismissal::install(QWidget *window, UnsavedCheck unsaved, Closer closer)
{
    if (!window)
        return nullptr;
    if (WindowDismissal *existing = of(window)) {
        existing->m_unsaved = std::move(unsaved);
        if (closer)
            existing->m_closer = std::move(closer);
        return existing;
    }
    return new WindowDismissal(window, std::move(unsaved), std::move(closer));
}

WindowDismissal *WindowDismissal::of(const QWidget *window)
{
    return window ? qobject_cast<WindowDismissal *>(
                   window->property(kDismissalProperty).value<QObject *>())
                  : nullptr;
}

bool WindowDismissal::dismiss()
{
    if (!m_window || !m_window->isVisible() || m_asking)
        return false;
    if (m_unsaved && m_unsaved()) {
        m_asking = true;
        const QPointer<WindowDismissal> alive(this);
        const bool discard = CustomMessageBox::question(
                tr("Close"), tr("What you entered has not been applied. Close and lose it?"), true,
                m_window);
        if (!alive)
            return false;
        m_asking = false;
        if (!discard)
            return false;
    }
    if (m_closer)
        m_closer();
    else
        m_window->close();
    return true;
}

bool WindowDismissal::isOutside(const QWidget *widget) const
{
    if (!widget || !m_window)
        return false;
    // A window it opened (a list's pop-up, a question, a file dialog) is part of it.
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up == m_window)
            return false;
    }
    return true;
}

bool WindowDismissal::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_window || !m_window->isVisible() || m_asking)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // Without a window manager a window that opens is not given the keys: it takes them,
        // so that Escape and typing reach it rather than the board behind.
        // A window that hides as it loses the keys is handed them by its opener.
        if (watched == m_window && !m_window->property("isAutoHide").toBool())
            QTimer::singleShot(0, this, [this]() {
                if (!m_window || !m_window->isVisible())
                    return;
                m_window->activateWindow();
                if (!m_window->isAncestorOf(QApplication::focusWidget()))
                    m_window->setFocus(Qt::ActiveWindowFocusReason);
            });
        break;
    case QEvent::KeyPress:
        // Escape a field of the window did not take, or Escape on the window itself.
        if (watched == m_window && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            event->accept();
            QTimer::singleShot(0, this, &WindowDismissal::dismiss);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        // The press as the window system hands it to a window, once, before it goes to the
        // widget under it; never while a pop-up or a question takes the pointer.
        auto *surface = qobject_cast<QWindow *>(watched);
        if (m_escapeOnly || !surface || QApplication::activePopupWidget()
            || QApplication::activeModalWidget())
            break;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == surface) {
                if (isOutside(top))
                    QTimer::singleShot(0, this, [this]() {
                        // Typed input not yet applied keeps the window open at a press outside:
                        // the teacher may be choosing on the board what it is for. Escape asks.
                        if (m_unsaved && m_unsaved())
                            return;
                        dismiss();
                    });
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
