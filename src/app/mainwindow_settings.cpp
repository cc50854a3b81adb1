// The application settings window that the menus ask for.
#include "mainwindow.h"

#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/updatewidget.h"

ApplicationSettingsWidget *MainWindow::ensureSettingsWindow()
{
    if (settingsWidget)
        return settingsWidget;
    settingsWidget = new ApplicationSettingsWidget(this);
    settingsWidget->hide();
    settingsWidget->updatePanel()->setMainWindow(this);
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
