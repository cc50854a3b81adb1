#ifndef ONETOUCHTOOLRESIZER_H
#define ONETOUCHTOOLRESIZER_H

#include "widgets/base/customwidget.h"

// The thin ring along the one-touch palette's edge: dragging it resizes the palette. It moves
// nothing itself; the palette follows its press, moves and release.
class OneTouchToolResizer : public CustomWidget
{
    Q_OBJECT
public:
    explicit OneTouchToolResizer(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif // ONETOUCHTOOLRESIZER_H
