/*
 * Runs a callback once a window has something to show. watch() either calls it at once or creates
 * a watcher that filters the window's events; the first expose event with a non-empty region
 * queues fire(), which schedules the watcher's deletion and then runs the callback.
 */
#include "firstexposewatcher.h"

#include <QExposeEvent>

FirstExposeWatcher::FirstExposeWatcher(QWindow *window, std::function<void()> onExposed)
    : QObject(window)
    , m_window(window)
    , m_onExposed(std::move(onExposed))
{
    window->installEventFilter(this);
}

void FirstExposeWatcher::watch(QWindow *window, std::function<void()> onExposed)
{
    if (!onExposed)
        return;
    if (!window || window->isExposed()) {
        onExposed();
        return;
    }
    new FirstExposeWatcher(window, std::move(onExposed));
}

bool FirstExposeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose
        && !static_cast<QExposeEvent *>(event)->region().isEmpty()) {
        // Removed before queueing, so that a second expose event cannot queue fire() again.
        m_window->removeEventFilter(this);
        // Queued, so that the window paints itself first and the screen never shows the
        // desktop between the splash and the window.
        QMetaObject::invokeMethod(this, &FirstExposeWatcher::fire, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstExposeWatcher::fire()
{
    // Moved to a local, so the callback stays alive even if it destroys the window and this
    // watcher with it.
    const std::function<void()> onExposed = std::move(m_onExposed);
    m_onExposed = nullptr;
    deleteLater();
    if (onExposed)
        onExposed();
}

#include "moc_firstexposewatcher.cpp"
