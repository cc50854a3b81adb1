#ifndef RESOURCEBANKWINDOW_H
#define RESOURCEBANKWINDOW_H

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "resourcebank/resourcebankdialog.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QTest>

#include <memory>

// The real main window with its resource bank out, as the bank's window tests start.
namespace ResourceBankWindow {

// Makes and shows the window tall enough for three rows of tiles under the folder tree, and
// pulls the bank out by the left handle; null when either does not come in time.
inline ResourceBankDialog *open(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(1280, 1300);
    MainWindow *shown = window.get();
    if (!QTest::qWaitForWindowExposed(shown, kConditionDeadlineMs)
        || !QTest::qWaitFor([shown]() { return shown->height() == 1300; }, kConditionDeadlineMs))
        return nullptr;
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    MainWindowRig::clickThroughWindow(window->handles().at(0));
    if (!QTest::qWaitFor([bank]() { return bank->isVisible() && !bank->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return nullptr;
    return bank;
}

} // namespace ResourceBankWindow

#endif // RESOURCEBANKWINDOW_H
