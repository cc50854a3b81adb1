#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QFileDialog;

// Where the program's windows, palettes and questions open. Watching every top-level widget
// as it shows, it centres one that has no place of its own on the part of the main window that
// no bar or pull-out handle covers, inside the screen, keeps a question that its owner placed
// inside that part where it fits, and brings each in front of the window that asked for it. A
// window told what it must not cover (the window or field a message is about) opens beside it.
// A window is never larger than that part where its layout can be smaller, and is placed again
// when a window manager frames it after it showed.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // The free part of the screen, in global coordinates; empty when there is none to use.
    using AreaProvider = std::function<QRect()>;

    // Places the windows shown from now on around host; a later call takes over. The
    // placement ends with host.
    static WindowPlacement *install(QWidget *host, AreaProvider freeArea);
    static WindowPlacement *instance();

    // The window opens where it covers neither avoided nor, when there is no room for that,
    // avoided's focused field; null forgets it.
    static void setAvoided(QWidget *window, QWidget *avoided);
    // The field of its window that the next message is about, which the message leaves in
    // sight when it cannot stand beside the whole window.
    static void setMessageSubject(QWidget *field);
    // A window shown while a modal window is open takes that window as its parent, so that
    // the teacher can use and close it, and goes back to its own parent when that one closes.
    static void followActiveModal(QWidget *window);
    // Where a window without a place of its own opens: in the middle of the free area, or
    // along its top edge (a palette that works on the board, which it leaves in sight).
    enum Spot { Middle, TopEdge };
    // Places a window now, by the rule its showing follows; anew forgets where it stood, so
    // that it opens centred (or beside what it must not cover) again. A palette that is a
    // child of the main window is placed by the same rule when its opener calls this.
    static void place(QWidget *window, bool anew = false, Spot spot = Middle);

    // The frame a window manager puts round the window: its own once framed, else the one it
    // put round the program's last framed window (or its main window); none for a window that
    // is not framed.
    static QMargins expectedFrame(const QWidget *window);
    // Moves a window so that its frame's corner stands at to, also while the toolkit does not
    // know the frame the window manager put round it yet.
    static void moveFrameTo(QWidget *window, const QPoint &to);

    // The part of the screen windows open in: the host's free area inside its screen, or the
    // screen's available area without a host.
    QRect freeArea() const;
    QRect screenArea() const;

    // A size centred on centre inside free where it fits there, else inside screen.
    static QRect centredRect(const QSize &size, const QPoint &centre, const QRect &free,
                             const QRect &screen);
    // A size beside avoid (to its right, left, below or above), inside free where it fits,
    // nearest centre; an empty rectangle when every side is too small.
    static QRect besideRect(const QSize &size, const QRect &avoid, const QPoint &centre,
                            const QRect &free);
    // A pop-out column of size that opens beside opener, its top at top: on the side where
    // lines end (the left in a mirrored layout, or first where towardsLeft says so), on the
    // other side where that leaves bounds, and held inside bounds when neither side has room.
    static QRect columnBeside(const QSize &size, const QRect &opener, int top, const QRect &bounds,
                              bool towardsLeft);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowPlacement(QWidget *host, AreaProvider freeArea);
    static QRect leastCovering(const QSize &size, const QWidget *avoided, const QPoint &centre,
                               const QRect &free, const QRect &screen, bool *coversSubject);
    bool takesPlacement(const QWidget *window) const;
    void placeWindow(QWidget *window, Spot spot = Middle);
    // Bounds the window's size by the room, down to what its layout needs; the size it took.
    static QSize fitSize(QWidget *window, const QSize &room);
    // Places a window again, from where it stands, once its frame has changed since.
    void placeFramedAgain(QWidget *window);
    void returnFollowers(QWidget *modal);
    static void keepFileDialogClicks(QFileDialog *dialog);

    QPointer<QWidget> m_host;
    AreaProvider m_freeArea;
    QHash<const QWidget *, QPointer<QWidget>> m_avoided;
    // Windows lent to a modal window, with the parent each goes back to.
    QHash<QWidget *, QPointer<QWidget>> m_followers;
};

#endif // WINDOWPLACEMENT_H
