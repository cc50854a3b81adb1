#ifndef KEYBOARDICON_H
#define KEYBOARDICON_H

#include "widgets/base/customwidget.h"

#include <QRect>

// The small keyboard picture offered beside the focused edit of a registered dialog. It is
// a window of its own that never takes the focus, so showing it leaves the typing where it is.
class KeyboardIcon : public CustomWidget
{
    Q_OBJECT
public:
    explicit KeyboardIcon(QWidget *parent = nullptr);

    // Where the icon goes for an edit at the global rectangle editRect: right-aligned with it,
    // 5 pixels below, or 5 pixels above when the screen has no room below.
    QPoint positionFor(const QRect &editRect) const;

public slots:
    void showKeyboardIcon(QRect lineEditRect);
};

#endif // KEYBOARDICON_H
