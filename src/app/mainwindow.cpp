#include "mainwindow.h"

#include "crashhandler.h"
#include "devicenotificator.h"
#include "logger.h"
#include "messagehubform.h"
#include "notification.h"
#include "settings.h"
#include "theme.h"
#include "ui_mainwindow.h"

#include <QScreen>
#include <QTextCodec>

namespace {
const QString kProductName = QStringLiteral("Tavrin");
const QString kUntitled = QStringLiteral(" - Untitled.tavrin");
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
{
    CrashHandler::instance(this);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    startTime.start();
    constructing = true;
    firstShowPending = true;

    setObjectName(QStringLiteral("mainWindow"));
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);

    Settings *settings = Settings::instance();
    baseTitle = kProductName + QStringLiteral(" (") + settings->installedVersion() + QStringLiteral(")");
    setWindowTitle(baseTitle + kUntitled);

    ui->menu_File->hide();
    ui->menuBar->hide();
    ui->statusBar->hide();
    Notification::instance(this);
    settings->mainWindow = this;

    DeviceNotificator::instance();

    MessageHubForm *hub = MessageHubForm::instance(this);
    hub->hide();
    connect(Theme::instance(), &Theme::userMessage, hub,
            [hub](const QString &message) { hub->addMessage(message); });
    constructing = false;
}

MainWindow::~MainWindow()
{
    Settings *settings = Settings::instance();
    settings->saveSettings();
    if (settings->mainWindow == this)
        settings->mainWindow = nullptr;
    ui.reset();
    settings->removeTempFolder();
    Logger::instance()->close();
}

void MainWindow::showDesktopMode()
{
    // The desktop-annotation overlay comes with the window modes; until then the board
    // takes the whole screen, as in the full-screen start.
    showFullScreen();
}
