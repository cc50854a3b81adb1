#ifndef FIRSTEXPOSEWATCHER_H
#define FIRSTEXPOSEWATCHER_H

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

// Calls back once, as soon as a window is first exposed on the screen, and then deletes
// itself: the start-up uses it to take the splash screen away the moment the main window
// is there, instead of polling for it, and the touch bar to make its panels after that.
class FirstExposeWatcher : public QObject
{
    Q_OBJECT
public:
    // The watcher belongs to the window; when the window is exposed already the callback
    // runs at once.
    static void watch(QWindow *window, std::function<void()> onExposed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstExposeWatcher(QWindow *window, std::function<void()> onExposed);
    void fire();

    QPointer<QWindow> m_window;
    std::function<void()> m_onExposed;
};

#endif // FIRSTEXPOSEWATCHER_H
