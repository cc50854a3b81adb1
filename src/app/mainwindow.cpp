#include "mainwindow.h"

#include "autosaver.h"
#include "board/graphicsview.h"
#include "board/keypadformulainput.h"
#include "board/viewcontroller.h"
#include "core/crashhandler.h"
#include "core/devicenotificator.h"
#include "core/logger.h"
#include "core/mediakitloader.h"
#include "core/notification.h"
#include "core/settings.h"
#include "core/theme.h"
#include "dialogfocusreturn.h"
#include "formatbar/texteditui.h"
#include "model/bdocument.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesmanager.h"
#include "orvixmainwindowaccess.h"
#include "presentation/slideshow.h"
#include "records/toolselection.h"
#include "splitscreen/splitscreencontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "textinput/keyboard.h"
#include "textsearch/textsearchdialog.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui_mainwindow.h"
#include "webview/webviewloader.h"
#include "widgets/base/windowplacement.h"
#include "widgets/dialogs/aboutdialog.h"
#include "widgets/dialogs/proxyauthdialog.h"

#include <QScreen>
#include <QTextCodec>

namespace {
const QString kProductName = QStringLiteral("Tavrin");
// The board scene is unbounded for every practical purpose: the whole int range.
const QRectF kBoardSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);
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
    // The window's menu bar is never shown. A native one would first ask the session bus,
    // and wait for its answer, whether the desktop has a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);

    Settings *settings = Settings::instance();
    baseTitle = kProductName + QStringLiteral(" (") + settings->installedVersion()
                + QStringLiteral(")");
    setWindowTitle(lessonTitle(QString()));

    ui->menu_File->hide();
    ui->menuBar->hide();
    Notification::instance(this);
    settings->mainWindow = this;
    // Before anything is laid out or shown: the parts are built for the size it opens at.
    restoreWindowGeometry();
    // The touch bar's Home dialog and message dot follow the hub, so it exists before them.
    // Windows, palettes and questions open over the board the bars and handles leave free.
    WindowPlacement::install(this, [this]() { return windowArea(); });
    MessageHubForm *hub = MessageHubForm::instance(this);
    hub->hide();
    connect(Theme::instance(), &Theme::userMessage, hub,
            [hub](const QString &message) { hub->addMessage(message); });
    buildKeyboard();
    // A proxy that wants a login asks over this window, the keyboard serving its fields.
    const QPointer<MainWindow> window(this);
    ProxyAuthDialog::setKeyboardMonitor([window](QWidget *widget, bool alsoSelf) {
        Keyboard::instance(window)->monitorWidget(widget, alsoSelf);
    });
    ProxyAuthDialog::installCredentialsPrompt(this);
    AboutDialog::setMessageReporter(
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    // The board of the mode shown takes the keyboard back when a dialog closes.
    new DialogFocusReturn(this, [window]() -> QWidget * {
        if (!window)
            return nullptr;
        if (window->desktopBoardView() && window->desktopBoardView()->isVisible())
            return window->desktopBoardView();
        return window->isVisible() ? window->boardView() : nullptr;
    });

    // The board makes the windows of the layers above it through its factory.
    // The browser is a plugin, loaded on the first request; when it cannot be, the teacher
    // reads why in the message panel.
    WebViewLoader::registerWithBoard(
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    // Sounds and the cameras' list come through the media plugin on their first use; a
    // feature with no place of its own to show that it cannot start tells it there.
    MediaKitLoader::setReport(
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    NotesManager::registerWithBoard();
    TextSearchDialog::registerWithBoard();
    TextEditUi::registerWithBoard(
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    SplitScreenController::registerWithBoard();
    // The plotter keypad's handwriting key writes on a formula pad of its own.
    KeypadFormulaInput::registerWithKeypad();
    buildBoard();
    buildAutoSaver();
    connectLoading();
    connectDocumentRequests();
    connectQuit();
    connectOutputRequests();
    connectModes();
    DeviceNotificator::instance();
    // The settings window, whose panel shows what the automatic check finds, is made when
    // the check starts, not for the start itself.
    scheduleUpdateCheck();

    constructing = false;
}

MainWindow::~MainWindow()
{
    Settings *settings = Settings::instance();
    // A normal end leaves no copy behind to be offered at the next start.
    if (autoSaver)
        autoSaver->removeAutoSaveFile();
    if (saveDialog)
        settings->saveDialogState = saveDialog->saveState();
    settings->saveSettings();
    if (settings->mainWindow == this)
        settings->mainWindow = nullptr;
    if (controller) {
        controller->cleanUp();
        // The split boards are windows of their own; they go before the board they left.
        controller->destroySplitScreen();
    }
    delete view;
    view = nullptr;
    // The controller may live under the desktop view; the guarded pointer notices.
    delete desktopView;
    desktopView = nullptr;
    ui.reset();
    delete controller;
    settings->removeTempFolder();
    Logger::instance()->close();
}

void MainWindow::buildBoard()
{
    controller = ViewController::instance(this);
    // What the board has to tell the teacher goes to the message panel, without blocking.
    connect(controller, &ViewController::userMessage, this,
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    connect(controller, &ViewController::questionRequested, this,
            [](const QString &message, QObject *caller, const char *answerSlot) {
                MessageHubForm::instance()->addQuestion(message, caller, answerSlot, true);
            });
    connect(controller, &ViewController::loadDocument, this, &MainWindow::openLinkedDocument);
    documentManager = new BDocumentManager(controller, this);
    controller->setDocumentManager(documentManager);
    slideShow = new SlideShow(this);
    slideShow->setDocumentManager(documentManager);
    // A running show hides the menus and the handles, and gives them back when it stops.
    connect(slideShow, &SlideShow::toggleUi, this, &MainWindow::toggleMenuVisibility);
    controller->setSlideShow(slideShow);
    // A cache document left by an earlier run is of no use to this one.
    onClearDocumentCache();

    ToolSelection *tools = ToolSelection::instance();
    view = new GraphicsView(this, tools);
    connect(tools, &ToolSelection::menuToTop, view, &GraphicsView::menuOnTop);
    // The classic bar moved to the other edge: what floats over the board follows.
    connect(tools, &ToolSelection::menuToTop, this, &MainWindow::followBoardArea);
    connect(tools, &ToolSelection::requestNextPage, this, &MainWindow::nextPage);
    connect(tools, &ToolSelection::requestPreviousPage, this, &MainWindow::previousPage);
    view->setObjectName(QStringLiteral("view"));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSceneRect(kBoardSceneRect);
    buildTouchMenu();
    if (Settings::instance()->classicMode)
        buildClassicMenu();
    buildHandles();
    controller->_modernMenu = modernMenu;
    controller->setView(view);

    // The board document is current at start; its first page is shown.
    changeMode(BDocument::BoardDocument);
    controller->updateDefaultScene();
    ui->viewLayout->addWidget(view);
    setClassicMode(Settings::instance()->classicMode);
}

#include "moc_mainwindow.cpp"
