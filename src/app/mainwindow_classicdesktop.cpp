// The classic interface's side menu over the desktop and in the full-screen window.
#include "mainwindow.h"

#include "board/graphicsview.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/modernmenu.h"

// One side menu serves both modes; under another parent it is made anew, and the one it
// replaces takes its pop-ups with it.
DesktopClassicMenu *MainWindow::classicDesktopMenuUnder(QWidget *parent)
{
    if (desktopClassicMenu && desktopClassicMenu->parentWidget() == parent)
        return desktopClassicMenu;
    if (desktopClassicMenu) {
        desktopClassicMenu->hideMenu();
        desktopClassicMenu->deleteLater();
    }
    desktopClassicMenu = new DesktopClassicMenu(parent);
    return desktopClassicMenu;
}

DesktopClassicMenu *MainWindow::classicDesktopMenu() const
{
    return desktopClassicMenu;
}

void MainWindow::showClassicDesktopMenu()
{
    if (!isClassicMode || !desktopView)
        return;
    const bool made = !desktopClassicMenu || desktopClassicMenu->parentWidget() != desktopView;
    DesktopClassicMenu *menu = classicDesktopMenuUnder(desktopView);
    // Every menu made for the desktop answers its Close Application item, also one that
    // replaced the full-screen window's menu.
    if (made)
        connect(menu, &DesktopClassicMenu::closeApplication, this, &MainWindow::closeFromAnyMode);
    if (modernMenu)
        menu->setResourceBankDialog(modernMenu->resourceBankDialog());
    menu->setAutoFillBackground(false);
    menu->setDocument(documentManager->document());
    menu->showMenu();
}

void MainWindow::placeResourceBank(bool overDesktop)
{
    ResourceBankDialog *bank = modernMenu ? modernMenu->madeResourceBankDialog() : nullptr;
    QWidget *parent = overDesktop ? static_cast<QWidget *>(desktopView) : this;
    if (!bank || !parent || bank->parentWidget() == parent)
        return;
    const bool shown = !bank->isHidden();
    bank->setParent(parent, bank->windowFlags());
    if (shown && overDesktop) {
        bank->show();
        bank->raise();
    } else {
        bank->hide();
    }
}

void MainWindow::hideClassicDesktopMenu()
{
    if (desktopClassicMenu)
        desktopClassicMenu->hideMenu();
}

void MainWindow::placeClassicMenuInFullScreen(QWidget *fullScreenWindow)
{
    if (!fullScreenWindow)
        return;
    DesktopClassicMenu *menu = classicDesktopMenuUnder(fullScreenWindow);
    menu->setAutoFillBackground(true);
    menu->setDocument(documentManager->document());
    menu->showMenu();
    // The board is in this window, so the menu's zoom buttons zoom it; over the desktop they
    // have nothing to zoom.
    connect(menu, &DesktopClassicMenu::zoomInRequest, this, &MainWindow::zoomIn,
            Qt::UniqueConnection);
    connect(menu, &DesktopClassicMenu::zoomOutRequest, this, &MainWindow::zoomOut,
            Qt::UniqueConnection);
}
