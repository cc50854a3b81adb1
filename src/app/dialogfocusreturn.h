#ifndef DIALOGFOCUSRETURN_H
#define DIALOGFOCUSRETURN_H

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Gives the keyboard back to the board when a dialog of the program closes. Without a window
// manager (and with some) no window is active once a dialog has gone, so the next key, Ctrl+Z
// after a save for instance, would reach nothing until the board was clicked.
// Likewise a key that a bar button, a band or a panel of the board's window leaves unused
// (they keep the keyboard only to close when it goes elsewhere) reaches the board.
class DialogFocusReturn : public QObject
{
    Q_OBJECT
public:
    // board names the widget that should have the keyboard at that moment (the board view of
    // the mode shown), or null when none should.
    DialogFocusReturn(QWidget *window, std::function<QWidget *()> board);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveBack();
    // True when the board took a key that came up unused from a widget of its window.
    bool passToBoard(QObject *watched, QEvent *event);

    QPointer<QWidget> m_window;
    std::function<QWidget *()> m_board;
    bool m_pending = false;
};

#endif // DIALOGFOCUSRETURN_H
