// The application settings window that the menus ask for.
#include "mainwindow.h"

#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/updatewidget.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/base/boardarea.h"
#include "widgets/controls/pulloutwidget.h"

namespace {
// How near an edge a handle stands to count as standing on it.
constexpr int kEdgeSlack = 4;
} // namespace

ApplicationSettingsWidget *MainWindow::ensureSettingsWindow()
{
    if (settingsWidget)
        return settingsWidget;
    settingsWidget = new ApplicationSettingsWidget(this);
    settingsWidget->hide();
    settingsWidget->updatePanel()->setMainWindow(this);
    settingsWidget->setAreaProvider([this]() { return uncoveredArea(); });
    connect(settingsWidget, &ApplicationSettingsWidget::classicModeChanged, this,
            &MainWindow::setClassicMode);
    return settingsWidget;
}

void MainWindow::showSettings()
{
    ApplicationSettingsWidget *window = ensureSettingsWindow();
    window->loadValues();
    window->show();
    window->raise();
    window->activateWindow();
}

ApplicationSettingsWidget *MainWindow::settingsWindow() const
{
    return settingsWidget;
}

QRect MainWindow::uncoveredArea() const
{
    QRect area(mapToGlobal(QPoint(0, 0)), size());
    const QRect screen = Settings::instance()->currentScreenAvailableGeometry();
    if (screen.isValid())
        area &= screen;
    return areaBesideBars(area);
}

QRect MainWindow::areaBesideBars(QRect area) const
{
    // The board's own rule for what the shown bar leaves free, which the panels follow too.
    return area & BoardArea::globalOf(this);
}

QRect MainWindow::windowArea() const
{
    // The whole window, also where it reaches past the screen: palettes inside it are placed
    // on it, and windows of their own are kept inside the screen by their placement.
    QRect area = areaBesideBars(QRect(mapToGlobal(QPoint(0, 0)), size()));
    for (const PullOutWidget *handle : handles()) {
        if (!handle->isVisible() || handle->window() != this)
            continue;
        const QRect covered(handle->mapToGlobal(QPoint(0, 0)), handle->size());
        // A handle out on an open panel's edge stands over the board, not beside it.
        if (covered.left() <= area.left() + kEdgeSlack && covered.right() >= area.left())
            area.setLeft(covered.right() + 1);
        else if (covered.right() >= area.right() - kEdgeSlack && covered.left() <= area.right())
            area.setRight(covered.left() - 1);
    }
    return area;
}
