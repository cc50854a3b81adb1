#ifndef WINDOWDISMISSAL_H
#define WINDOWDISMISSAL_H

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// How a window of the program is put away without its own close button: Escape pressed in
// it, or a press on another window of the program (a window that covers the whole screen
// has no outside, and closes by Escape only). A window that holds input not yet applied stays
// at a press outside and asks at Escape; the teacher's "no" keeps it open with what was typed.
class WindowDismissal : public QObject
{
    Q_OBJECT
public:
    // True while the window holds input that closing would lose.
    using UnsavedCheck = std::function<bool()>;
    // What closing the window does; by default QWidget::close().
    using Closer = std::function<void()>;

    // Watches window from now on; the helper ends with the window.
    static WindowDismissal *install(QWidget *window, UnsavedCheck unsaved = {}, Closer closer = {});
    static WindowDismissal *of(const QWidget *window);

    void setUnsavedCheck(UnsavedCheck unsaved) { m_unsaved = std::move(unsaved); }
    // A window that covers the whole screen has no outside: a press on a window it opened
    // beside it (a pad, a keypad) must not put it away. Only Escape does then.
    void setEscapeOnly(bool escapeOnly) { m_escapeOnly = escapeOnly; }
    // Puts the window away as Escape does: asks first where input would be lost. False when
    // the window stays.
    bool dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowDismissal(QWidget *window, UnsavedCheck unsaved, Closer closer);
    // Whether a press on widget stands outside the window and what it opened.
    bool isOutside(const QWidget *widget) const;

    QPointer<QWidget> m_window;
    UnsavedCheck m_unsaved;
    Closer m_closer;
    bool m_asking = false;
    bool m_escapeOnly = false;
};

#endif // WINDOWDISMISSAL_H
