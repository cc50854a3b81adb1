#ifndef KEYBOARDICON_H
#define KEYBOARDICON_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QRect>

// The small keyboard picture offered beside the focused edit of a registered dialog. It is
// a window of its own that never takes the focus, so showing it leaves the typing where it is.
class KeyboardIcon : public CustomWidget
{
    Q_OBJECT
public:
    explicit KeyboardIcon(QWidget *parent = nullptr);
    ~KeyboardIcon() override;

    // Where the icon goes for an edit at the global rectangle editRect: right-aligned with it,
    // 5 pixels below, or 5 pixels above when the screen has no room below.
    QPoint positionFor(const QRect &editRect) const;
    // Where the icon goes for the edit itself: the usual place, else the other side of the
    // edit, its right or left, or below or above it slid towards its left end, the first that
    // lies in the edit's window clear of its other controls; only when none does, just outside
    // the window.
    QPoint placeFor(const QWidget *edit) const;
    // Shows the icon beside the edit and keeps it there while the edit or its window moves
    // or is laid out again; the icon goes when the edit is hidden or deleted.
    void showFor(QWidget *edit);
    QWidget *servedEdit() const { return m_edit; }
    // Makes the keyboard's window (the icon, the keyboard) belong to the window of the edit it
    // serves while a modal dialog runs, which would block it otherwise; afterwards it goes back
    // to the owner it had.
    static void serveWindowOf(QWidget *keyboardWindow, const QWidget *edit);

public slots:
    void showKeyboardIcon(QRect lineEditRect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void stopFollowing();
    void editDestroyed();

    QPointer<QWidget> m_edit;
    QList<QPointer<QWidget>> m_watched;
};

#endif // KEYBOARDICON_H
