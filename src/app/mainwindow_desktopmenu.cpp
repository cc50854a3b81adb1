// The touch interface's floating menu over the desktop view.
#include "mainwindow.h"

#include "board/graphicsview.h"
#include "records/toolselection.h"
#include "ui/touch/desktopmodernmenu.h"

void MainWindow::showTouchDesktopMenu()
{
    // The classic interface brings its own side menu.
    if (isClassicMode || !desktopView)
        return;
    if (!desktopModernMenu) {
        desktopModernMenu = new DesktopModernMenu(desktopView);
        connect(desktopModernMenu, &DesktopModernMenu::closeApplication, this,
                &MainWindow::closeFromAnyMode);
        connect(desktopModernMenu, &DesktopModernMenu::hideApplicationRequest, this,
                &MainWindow::onHideApplicationRequest);
        desktopModernMenu->setAutoFillBackground(false);
    }
    // Every entry into the desktop mode comes here; the screenshot tool asks for the menu again
    // when it closes, once however often the mode was entered.
    connect(ToolSelection::instance(), &ToolSelection::showDesktopMenu, desktopModernMenu,
            &DesktopModernMenu::showMenu, Qt::UniqueConnection);
    desktopModernMenu->showMenu();
}

void MainWindow::hideTouchDesktopMenu()
{
    if (!desktopModernMenu)
        return;
    if (desktopModernMenu->isVisible())
        desktopModernMenu->hideMenu();
    // The docks are windows of their own, which hiding the desktop view leaves on the screen;
    // they follow the menu, so the menu itself goes too. The next entry shows it again.
    desktopModernMenu->hide();
}
