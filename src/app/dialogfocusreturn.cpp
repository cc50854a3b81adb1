#include "dialogfocusreturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

DialogFocusReturn::DialogFocusReturn(QWidget *window, std::function<QWidget *()> board)
    : QObject(window)
    , m_window(window)
    , m_board(std::move(board))
{
    qApp->installEventFilter(this);
}

bool DialogFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && passToBoard(watched, event))
        return true;
    if (event->type() == QEvent::Hide && watched->isWidgetType() && !m_pending) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        const bool dialog
                = widget->isWindow() && widget != m_window
                  && (type == Qt::Dialog || type == Qt::Sheet || qobject_cast<QDialog *>(widget));
        if (dialog) {
            m_pending = true;
            // Once the dialog's own hiding is over, and only where nothing else took the
            // keyboard meanwhile.
            QTimer::singleShot(0, this, &DialogFocusReturn::giveBack);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogFocusReturn::giveBack()
{
    m_pending = false;
    if (!m_window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    QWidget *active = QApplication::activeWindow();
    // Another window of the program (a dialog still open, a tool window) keeps the keyboard.
    if (active && active != m_window && active->isVisible())
        return;
    QWidget *board = m_board ? m_board() : nullptr;
    if (!board || !board->isVisible())
        return;
    QWidget *focused = QApplication::focusWidget();
    // A field of the window that has the keyboard keeps it.
    if (active && focused && focused != m_window && focused->window() == active)
        return;
    QWidget *window = board->window();
    window->activateWindow();
    board->setFocus(Qt::OtherFocusReason);
}

bool DialogFocusReturn::passToBoard(QObject *watched, QEvent *event)
{
    static bool passing = false;
    if (passing || !watched->isWidgetType())
        return false;
    QWidget *board = m_board ? m_board() : nullptr;
    // A key reaches the window itself only when every widget from the focused one up left it.
    if (!board || !board->isVisible() || watched != board->window())
        return false;
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused == board || board->isAncestorOf(focused))
        return false;
    const QScopedValueRollback<bool> guard(passing, true);
    auto *key = static_cast<QKeyEvent *>(event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), ushort(key->count()));
    QApplication::sendEvent(board, &copy);
    return copy.isAccepted();
}

#include "moc_dialogfocusreturn.cpp"
