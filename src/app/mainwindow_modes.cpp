#include "mainwindow.h"

#include "instruments/onetouchtool.h"

#include "board/classiccontextmenu.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/screendetection.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/fullscreenwidget.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenubussines.h"
#include "ui_mainwindow.h"
#include "widgets/base/desktopbackdrop.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSplashScreen>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr double kZoomStep = 0.1;
const char kWasVisibleProperty[] = "wasVisbile";
const QString kDesktopViewName = QStringLiteral("desktopView");
// Time the windows under this one take to draw themselves again once it has left the screen.
constexpr int kDesktopSettleMsecs = 250;

// The message panel follows the board's tool windows, one level above their parent.
void moveMessageHub(QObject *controllerParent)
{
    auto *owner = qobject_cast<QWidget *>(controllerParent);
    QWidget *newParent = owner ? owner->parentWidget() : nullptr;
    MessageHubForm *hub = MessageHubForm::instance();
    if (!hub || hub->parentWidget() == newParent)
        return;
    const bool wasShown = !hub->isHidden();
    hub->setParent(newParent, hub->windowFlags());
    if (wasShown)
        hub->show();
}
} // namespace

void MainWindow::connectModes()
{
    // The right-click menu of the classic interface is made on its first use.
    ClassicContextMenu::setMaker([] { return ClassicAppMenu::instance(nullptr); });
    connectFloatingMenu();
    Settings *settings = Settings::instance();
    connect(settings, &Settings::switchToAppMode, this, &MainWindow::showAppMode);
    connect(settings, &Settings::switchToDesktopMode, this, &MainWindow::showDesktopMode);
    connect(settings, &Settings::switchToFullscreenMode, this, &MainWindow::showFullscreenMode);
    connect(settings, &Settings::sceneZoomFactoryChanged, this,
            &MainWindow::onSceneZoomFactorChanged);
    connect(view, &GraphicsView::sceneTransformChanged, this, &MainWindow::onSceneTransformChanged);
    connect(controller.data(), &ViewController::setBlockUi, this,
            &MainWindow::onBlockPaintingUiChanged);
}

// Which document is current: 0 the desktop document, 1 the board document.
void MainWindow::changeMode(int mode)
{
    Settings *settings = Settings::instance();
    // A window built after another one in the same process still binds its own documents.
    if (mode == settings->currentDocumentMode && !documentConnections.isEmpty())
        return;
    bindDocument(false);
    documentManager->setCurrentDocument(mode);
    settings->currentDocumentMode = mode;
    bindDocument(true);
    updatePage();
    qDebug("Done processing incoming message!");
    emit doneProcessingIncomingMessage();
}

void MainWindow::bindDocument(bool connectSignals)
{
    if (!connectSignals) {
        for (const QMetaObject::Connection &connection : qAsConst(documentConnections))
            disconnect(connection);
        documentConnections.clear();
        return;
    }
    BDocument *document = documentManager->document();
    if (modernMenu)
        modernMenu->setDocument(document);
    if (classicMenu)
        classicMenu->setDocument(document);
    if (!document)
        return;
    ViewController *board = controller.data();
    documentConnections << connect(document, &BDocument::previewUpdateRequest, board,
                                   &ViewControllerBase::updatePagePreview)
                        << connect(document, &BDocument::previewsUpdateRequest, board,
                                   &ViewControllerBase::updatePagePreviews)
                        << connect(document, &BDocument::pageChanged, this,
                                   &MainWindow::updatePage);
}

void MainWindow::changeAppMode(bool isDesktopMode)
{
    if (!isDesktopMode) {
        if (desktopView)
            desktopView->hide();
        placeResourceBank(false);
        controller->setParent(this);
        controller->setView(view);
        changeMode(BDocument::BoardDocument);
        if (constructing)
            return;
        const Qt::WindowStates state = windowState();
        if (state & Qt::WindowMaximized) {
            showMaximized();
        } else if (state & Qt::WindowFullScreen) {
            showFullScreen();
        } else {
            setWindowState(Qt::WindowNoState);
            fitWindowIntoScreen(this);
            showNormal();
        }
        return;
    }

    if (!desktopView)
        createDesktopView();
    // Tool windows follow the controller's parent, so they stay over the desktop view.
    controller->setParent(desktopView);
    controller->setView(desktopView);
    placeResourceBank(true);
    changeMode(BDocument::DesktopDocument);
    const QRect screen = Settings::instance()->currentScreenGeometry();
    desktopView->setGeometry(screen);
    desktopView->setSceneRect(0, 0, screen.width(), screen.height());
    // Without a compositing manager the translucent view would be black over the desktop: it
    // shows the desktop as it was just before instead, taken once this window has left it.
    if (!desktopView->isVisible()) {
        QPixmap backdrop;
        if (DesktopBackdrop::isNeeded()) {
            if (isVisible())
                hide();
            // A desktop start comes here while the splash still shows; it would stay in the
            // picture for the whole session.
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (auto *splash = qobject_cast<QSplashScreen *>(window);
                    splash && splash->isVisible())
                    splash->close();
            }
            QEventLoop settle;
            QTimer::singleShot(kDesktopSettleMsecs, &settle, &QEventLoop::quit);
            settle.exec(QEventLoop::ExcludeUserInputEvents);
            backdrop = DesktopBackdrop::take(screen);
        }
        // The viewport paints the picture as its own background, under the page.
        QWidget *viewport = desktopView->viewport();
        QPalette palette = viewport->palette();
        const QBrush brush = backdrop.isNull() ? QBrush(Qt::transparent) : QBrush(backdrop);
        palette.setBrush(QPalette::Base, brush);
        palette.setBrush(QPalette::Window, brush);
        viewport->setPalette(palette);
        viewport->setAutoFillBackground(!backdrop.isNull());
    }
    desktopView->show();
}

void MainWindow::createDesktopView()
{
    desktopView = new GraphicsView(nullptr, ToolSelection::instance());
    desktopView->setObjectName(kDesktopViewName);
    desktopView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desktopView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desktopView->setFrameShape(QFrame::NoFrame);
    desktopView->setWindowTitle(windowTitle());
    desktopView->setAttribute(Qt::WA_TranslucentBackground);
    desktopView->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                | Qt::NoDropShadowWindowHint);
    desktopView->viewport()->setAutoFillBackground(false);
}

void MainWindow::fitWindowIntoScreen(QWidget *window)
{
    fitWindowInto(window, Settings::instance()->currentScreenAvailableGeometry());
}

void MainWindow::fitWindowInto(QWidget *window, const QRect &available)
{
    if (!available.isValid() || available.contains(window->geometry()))
        return;
    window->move(available.topLeft());
    window->resize(qMin(window->width(), available.width()),
                   qMin(window->height(), available.height()));
}

void MainWindow::restoreWindowGeometry()
{
    const Settings *settings = Settings::instance();
    if (settings->startWindowed && !settings->classicMode
        && !settings->mainWindowGeometry.isEmpty())
        restoreGeometry(settings->mainWindowGeometry);
    // The form's size, or one saved on a larger screen, may be more than the screen the window
    // opens on holds: the chosen screen, else the one it lies on.
    QScreen *screen = ScreenDetection::instance()->screen(-1);
    if (!screen)
        screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        fitWindowInto(this, screen->availableGeometry());
}

void MainWindow::showDesktopMode()
{
    Settings *settings = Settings::instance();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        MessageHubForm::instance()->addMessage(
                tr("Desktop annotation is not available under Wayland."));
        return;
    }
    settings->desktopModeActive = true;
    if (sender() == settings)
        hide();
    // A second request while the overlay is up must not overwrite the board's own tool.
    if (!desktopModeShown) {
        ToolSelection *tools = ToolSelection::instance();
        savedTool = tools->currentTool();
        savedToolParams = tools->currentParams();
        tools->setCurrentTool(ToolSelection::T_NONE);
    }
    changeAppMode(true);
    showTouchDesktopMenu();
    showClassicDesktopMenu();
    controller->setDesktopMode(true);
    moveMessageHub(controller->parent());
    if (!desktopModeShown)
        moveOneTouchTool(desktopView);
    desktopModeShown = true;
    // Starting in the desktop mode never shows the window itself; its start-up work
    // (command-line actions, the restore offer) must still run.
    if (firstShowPending)
        runFirstShowWork();
}

void MainWindow::showAppMode()
{
    Settings::instance()->desktopModeActive = false;
    // Only the desktop mode put a tool aside; leaving the full-screen view keeps the current one.
    if (desktopModeShown) {
        ToolSelection *tools = ToolSelection::instance();
        tools->setCurrentTool(static_cast<ToolSelection::Tools>(savedTool));
        tools->setCurrentParams(savedToolParams, false);
    }
    takeViewBackFromFullScreen();
    hideTouchDesktopMenu();
    hideClassicDesktopMenu();
    changeAppMode(false);
    controller->setDesktopMode(false);
    moveMessageHub(controller->parent());
    if (desktopModeShown)
        moveOneTouchTool(nullptr);
    desktopModeShown = false;
}

void MainWindow::closeFromAnyMode()
{
    const bool desktopShown = desktopView && desktopView->isVisible();
    const bool fullScreenShown = fullScreenWidget && fullScreenWidget->isVisible();
    if (desktopShown || fullScreenShown)
        showAppMode();
    close();
}

void MainWindow::setClassicMode(bool isClassic)
{
    isClassicMode = isClassic;
    if (sessionToolsHandle)
        sessionToolsHandle->setVisible(!isClassic);
    QWidget *touchMenu = controller->_modernMenu;
    if (isClassic) {
        // The quick pens belong to the touch interface.
        if (SessionToolsDialog *tools = modernMenu ? modernMenu->madeSessionToolsDialog() : nullptr)
            tools->hideQuickPenToolbar();
        if (touchMenu)
            touchMenu->hide();
        if (!classicMenu)
            buildClassicMenu();
        if (classicMenu) {
            classicMenu->updateMenu();
            classicMenu->show();
            classicMenu->raise();
            emit ToolSelection::instance()->menuToTop(classicMenu->heightAtTop());
        }
        showMaximized();
    } else {
        if (touchMenu)
            touchMenu->show();
        if (classicMenu)
            classicMenu->hide();
        if (!constructing) {
            if (Settings::instance()->startWindowed)
                showNormal();
            else
                showFullScreen();
        }
    }
    if (classicMenu)
        controller->setSelectionContextMenuWidget(classicMenu->contextMenuItem());
    controller->setMenuMode(isClassic);
    qDebug("Done processing incoming message!");
    emit doneProcessingIncomingMessage();
    followBoardArea();
}

void MainWindow::toggleMenuVisibility(bool visible)
{
    for (QWidget *menu : {controller->_modernMenu, controller->_classicMenu}) {
        if (!menu)
            continue;
        if (!visible) {
            menu->setProperty(kWasVisibleProperty, menu->isVisible());
            menu->hide();
        } else if (menu->property(kWasVisibleProperty).toBool()) {
            menu->show();
        }
    }
    for (PullOutWidget *handle : handles())
        handle->setWithdrawn(!visible);
    // Shown again, each handle finds its place for the window as it is now.
    if (visible)
        updatePullOutButtonsPos();
}

void MainWindow::onBlockPaintingUiChanged(bool block)
{
    qDebug() << "Block painting UI changed to:" << block;
    ToolSelection *tools = ToolSelection::instance();
    // The first block remembers the tool; a repeated block must not replace it with none.
    if (block && blockedTool == -1)
        blockedTool = tools->takeCurrentTool();
    if (modernMenu)
        modernMenu->setUiBlocked(block);
    if (classicMenu)
        classicMenu->setUiBlocked(block);
    // The palettes that choose tools of their own take no choice while the board is held.
    OneTouchTool::instance()->setLocked(block);
    for (ModernMenuBussines *quickPens : findChildren<ModernMenuBussines *>())
        quickPens->setLocked(block);
    controller->setInkformLocked(block);
    if (block)
        disableHandles();
    else
        enableHandles();
    if (!block && blockedTool != -1) {
        tools->setCurrentTool(static_cast<ToolSelection::Tools>(blockedTool));
        blockedTool = -1;
    }
    ResourceBankDialog *bank = modernMenu ? modernMenu->madeResourceBankDialog() : nullptr;
    if (bank && bank->isVisible())
        bank->hideWidget();
    Settings::instance()->paintingUiBlocked = block;
    qDebug("Done processing incoming message!");
    emit doneProcessingIncomingMessage();
}

bool MainWindow::startViewingMode(bool setNewDocument)
{
    qDebug("Starting viewing mode.");
    if (desktopModeShown)
        showAppMode();
    toggleMenuVisibility(false);
    if (setNewDocument)
        resetToNewDocument();
    onBlockPaintingUiChanged(true);
    return true;
}

void MainWindow::stopViewingMode(bool setNewDocument)
{
    qDebug("Stoping viewing mode.");
    toggleMenuVisibility(true);
    if (setNewDocument)
        resetToNewDocument();
    onBlockPaintingUiChanged(false);
}

void MainWindow::onHideApplicationRequest()
{
    if (isVisible())
        hide();
}

void MainWindow::updatePage()
{
    BDocument *document = documentManager->document();
    BPage *page = document ? document->currentPage() : nullptr;
    controller->setPage(page);
    GraphicsView *shown = controller->view();
    if (page && shown)
        shown->restoreTransform(page->viewTransform(), page->scrollPosition());
    // The board keeps clear of the classic bar only while it stands along the top.
    if (classicMenu && classicMenu->isVisible())
        emit ToolSelection::instance()->menuToTop(classicMenu->heightAtTop());
}

void MainWindow::setViewScale(double viewScale)
{
    view->setZoom(viewScale, false);
}

void MainWindow::zoomIn()
{
    view->setZoom(kZoomStep, true);
}

void MainWindow::zoomOut()
{
    view->setZoom(-kZoomStep, true);
}

void MainWindow::resetPageTransform()
{
    view->resetView();
}

void MainWindow::onSceneTransformChanged()
{
    BDocument *document = documentManager->document();
    BPage *page = document ? document->currentPage() : nullptr;
    if (!page)
        return;
    page->setViewTransform(view->transform());
    page->setScrollPosition(
            QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()));
}

void MainWindow::onSceneZoomFactorChanged(double newZoom)
{
    const double zoom = qMin(qMax(newZoom, view->minimumZoom()), view->maximumZoom());
    const QTransform transform = QTransform::fromScale(zoom, zoom);
    for (BDocument *document : documentManager->documents()) {
        for (BPage *page : document->pages())
            page->setViewTransform(transform);
    }
    updatePage();
    controller->updatePagesList();
}

void MainWindow::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return;
    // Eighths of a degree to degrees; dividing by a real number rounds each coordinate.
    const QPoint degrees = event->angleDelta() / 8.0;
    if (!degrees.isNull())
        view->setZoom(degrees.y() > 0 ? kZoomStep : -kZoomStep, true);
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else if (event->type() == QEvent::LayoutDirectionChange)
        updatePullOutButtonsPos(); // the handles move to the edge where lines now start
    else if (event->type() == QEvent::WindowStateChange && isMinimized())
        showDesktopMode();
}
