#ifndef TOOLDIALOGRIG_H
#define TOOLDIALOGRIG_H

// What the tool-dialog tests share: docking a dialog as the tools panel does, waiting for a
// fade, and a click in the middle of a widget.
#include "ui/touch/customtooldialog.h"

#include <QTest>

namespace ToolDialogRig {

// Docks the dialog above a 60-px bottom bar of the window, as a band along the whole bar
// when it is a docked dialog, and shows it.
inline void openDocked(CustomToolDialog *dialog, const QWidget *window)
{
    dialog->setMenuPosition(MP_BOTTOM);
    dialog->updateLayout();
    if (dialog->isDocked())
        dialog->setMinMaxWidth(window->width());
    dialog->setDialogGeometry(QRect(0, window->height() - 60 - dialog->minimumHeight(),
                                    dialog->minimumWidth(), dialog->minimumHeight()));
    dialog->setTool();
    dialog->showWidget(false, true);
}

// Shows and hides fade; a pop-up takes no new order while it fades.
inline void settle(CustomWidget *widget)
{
    QTRY_VERIFY(!widget->isAnimationRunning());
}

inline void click(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace ToolDialogRig

#endif // TOOLDIALOGRIG_H
