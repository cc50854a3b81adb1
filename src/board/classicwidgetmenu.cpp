/*
 * Leaves out QMenu's own release handling, which would trigger an action and close the menu.
 */
#include "classicwidgetmenu.h"

#include <QMouseEvent>

ClassicWidgetMenu::ClassicWidgetMenu(QWidget *parent)
    : QMenu(parent)
{
}

void ClassicWidgetMenu::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

#include "moc_classicwidgetmenu.cpp"
