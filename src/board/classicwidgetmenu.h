#ifndef CLASSICWIDGETMENU_H
#define CLASSICWIDGETMENU_H

#include <QMenu>

// The classic context menu's sub-menu that holds a colour or width picker: releasing the
// mouse inside it neither triggers an action nor closes it, so a slider can be dragged and
// several colours tried. It closes as any menu does otherwise (a click outside, Escape).
class ClassicWidgetMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ClassicWidgetMenu(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif // CLASSICWIDGETMENU_H
