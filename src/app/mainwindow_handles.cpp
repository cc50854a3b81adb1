#include "mainwindow.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "model/bdocument.h"
#include "pages/pagesdialog.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/pulloutwidget.h"

#include <QResizeEvent>

void MainWindow::buildTouchMenu()
{
    Settings *settings = Settings::instance();
    // The one-touch palette belongs to the window; the bar's button only shows and hides it.
    OneTouchTool *palette = OneTouchTool::instance(this);
    modernMenu = new ModernMenu(this, 0, static_cast<ModernMenuPos>(settings->modernMenuPos),
                                ToolSelection::instance());
    // A page asked for on the palette is added as the bar's add-page button adds it, to the
    // document bound when it is asked for.
    connect(palette, &OneTouchTool::addPageRequest, this, [this]() {
        if (PagesDialog *pages = modernMenu ? modernMenu->pagesDialog() : nullptr)
            pages->addEmptyPage(false);
    });
    modernMenu->setObjectName(QStringLiteral("modernMenu"));
    // Its six tool dialogs would hold the first window back; nothing shows them at start.
    modernMenu->toolsPanel()->setToolDialogsAfterFirstShow(true);
    connect(modernMenu, &ModernMenu::zoomInRequest, this, &MainWindow::zoomIn);
    connect(modernMenu, &ModernMenu::zoomOutRequest, this, &MainWindow::zoomOut);
    connect(modernMenu, &ModernMenu::updatePullOutButtonsPosRequest, this,
            &MainWindow::updatePullOutButtonsPos);
    connect(modernMenu, &ModernMenu::resetPageTransform, this, &MainWindow::resetPageTransform);
    // The resource bank is made on first use; whoever asks first, all its holders get it.
    connect(modernMenu, &ModernMenu::resourceBankDialogMade, this, &MainWindow::takeUpResourceBank);
    // So is the session tools panel, which the handle slides as well.
    connect(modernMenu, &ModernMenu::sessionToolsDialogMade, this,
            [this](SessionToolsDialog *panel) {
                if (sessionToolsHandle && sessionToolsHandle->kind() == PullOutWidget::SessionTools)
                    sessionToolsHandle->adoptPanel(panel);
            });
}

void MainWindow::takeUpResourceBank(ResourceBankDialog *bank)
{
    connect(bank, &ResourceBankDialog::userMessage, this,
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    // Pictures of a collection land as one undo step, and the page list shows them.
    connect(bank, &ResourceBankDialog::collectionObjectsPlaced, this,
            [this](const BObjectList &objects) {
                controller->requestObjectPropertiesChanged(objects);
                controller->updatePagesList();
                controller->requestObjectPropertiesChanged();
            });
    if (resourceBankHandle && resourceBankHandle->kind() == PullOutWidget::ResourceBank)
        resourceBankHandle->adoptPanel(bank);
    if (classicMenu)
        classicMenu->setResourceBankDialog(bank);
    if (desktopModeShown)
        placeResourceBank(true);
}

void MainWindow::buildClassicMenu()
{
    classicMenu = new ClassicMenu(this);
    classicMenu->setObjectName(QStringLiteral("classicMenu"));
    // Shown only while the classic interface is on (setClassicMode).
    classicMenu->hide();
    if (modernMenu) {
        classicMenu->setResourceBankDialog(modernMenu->resourceBankDialog());
        classicMenu->setPagesDialog(modernMenu->pagesDialog());
    }
    connect(classicMenu, &ClassicMenu::zoomInRequest, this, &MainWindow::zoomIn);
    connect(classicMenu, &ClassicMenu::zoomOutRequest, this, &MainWindow::zoomOut);
    connect(classicMenu, &ClassicMenu::resetPageTransform, this, &MainWindow::resetPageTransform);
    // The bar's questions go to the message hub, which answers the bar's own slot.
    connect(classicMenu, &ClassicMenu::questionRequested, this,
            [](const QString &message, QObject *caller, const char *answerSlot) {
                MessageHubForm::instance()->addQuestion(message, caller, answerSlot, true);
            });
    controller->_classicMenu = classicMenu;
    if (constructing)
        return;
    // Made after the start: the bar catches up with the document and a painting block.
    BDocument *document = documentManager->document();
    classicMenu->setDocument(document);
    // The bar counts pages from its page changes; made late, it is told the page shown now.
    if (document)
        QMetaObject::invokeMethod(classicMenu, "currentPagesChanged",
                                  Q_ARG(int, document->currentPageIndex() + 1));
    if (Settings::instance()->paintingUiBlocked)
        classicMenu->setUiBlocked(true);
}

ClassicMenu *MainWindow::classicBar()
{
    if (!classicMenu)
        buildClassicMenu();
    return classicMenu;
}

void MainWindow::buildHandles()
{
    // The handles slide the touch menu's own session tools and resource bank panels, so both
    // interfaces share one of each.
    const QPair<int, int> heights = menuHeights();
    resourceBankHandle = new PullOutWidget(this);
    resourceBankHandle->setKind(PullOutWidget::ResourceBank, heights.first, heights.second,
                                modernMenu ? modernMenu->madeResourceBankDialog() : nullptr);
    if (modernMenu)
        resourceBankHandle->setPanelMaker([this] { return modernMenu->resourceBankDialog(); });
    sessionToolsHandle = new PullOutWidget(this);
    sessionToolsHandle->setKind(PullOutWidget::SessionTools, heights.first, heights.second,
                                modernMenu ? modernMenu->madeSessionToolsDialog() : nullptr);
    if (modernMenu)
        sessionToolsHandle->setPanelMaker([this] { return modernMenu->sessionToolsDialog(); });
    desktopHandle = new PullOutWidget(this);
    desktopHandle->setKind(PullOutWidget::DesktopMode, heights.first, heights.second, nullptr);

    Settings *settings = Settings::instance();
    connect(settings, &Settings::modernMenuButtonsDescriptionChanged, this,
            &MainWindow::updatePullOutButtonsPos);
    connect(settings, &Settings::scaleUpdateRequest, this, &MainWindow::updatePullOutButtonsScale);
}

void MainWindow::setHandlePanels(QWidget *sessionTools, QWidget *resourceBank)
{
    const QPair<int, int> heights = menuHeights();
    const auto give = [heights](PullOutWidget *handle, int kind, QWidget *panel) {
        if (!panel)
            return;
        // Setting the kind connects the handle's input again; a locked handle stays locked.
        const bool locked = handle->isDisabled();
        handle->setKind(kind, heights.first, heights.second, panel);
        if (locked)
            handle->disconnectHandle();
        handle->raise();
    };
    give(sessionToolsHandle, PullOutWidget::SessionTools, sessionTools);
    give(resourceBankHandle, PullOutWidget::ResourceBank, resourceBank);
}

QPair<int, int> MainWindow::menuHeights() const
{
    if (isClassicMode)
        return qMakePair(classicMenu ? classicMenu->height() : 0, 0);
    // Asked before the window is first shown too, so the bar's own hidden flag decides. A tool
    // band opened along the bar does not move the handles: a second tap where a handle was
    // must still find it.
    if (modernMenu && !modernMenu->isHidden())
        return qMakePair(modernMenu->height(), 0);
    return qMakePair(0, 0);
}

QList<PullOutWidget *> MainWindow::handles() const
{
    QList<PullOutWidget *> list;
    for (PullOutWidget *handle : {resourceBankHandle, sessionToolsHandle, desktopHandle}) {
        if (handle)
            list.append(handle);
    }
    return list;
}

void MainWindow::updatePullOutButtonsPos()
{
    const QPair<int, int> heights = menuHeights();
    for (PullOutWidget *handle : handles())
        handle->updatePos(heights.first, heights.second);
}

void MainWindow::updatePullOutButtonsScale()
{
    const QPair<int, int> heights = menuHeights();
    for (PullOutWidget *handle : handles())
        handle->updateScaledPos(heights.first, heights.second);
}

bool MainWindow::setOneTouchToolAside()
{
    OneTouchTool *palette = OneTouchTool::instance();
    if (!palette->isVisible())
        return false;
    palette->hide();
    return true;
}

void MainWindow::bringOneTouchToolBack(bool wasVisible)
{
    if (wasVisible)
        OneTouchTool::instance()->showWidgetOnScreen();
}

void MainWindow::moveOneTouchTool(QWidget *parent)
{
    OneTouchTool *palette = OneTouchTool::instance();
    const bool wasVisible = palette->isVisible();
    palette->close();
    palette->reparent(parent);
    bringOneTouchToolBack(wasVisible);
}

void MainWindow::disableConnections()
{
    OneTouchTool::instance()->setLocked(true);
    if (modernMenu)
        modernMenu->disableConnections(false);
    if (classicMenu)
        classicMenu->disableConnections();
    disableHandles();
}

void MainWindow::enableConnections()
{
    OneTouchTool::instance()->setLocked(false);
    if (modernMenu)
        modernMenu->enableConnections();
    if (classicMenu)
        classicMenu->enableConnections();
    enableHandles();
}

void MainWindow::disableHandles()
{
    for (PullOutWidget *handle : handles())
        handle->disconnectHandle();
}

void MainWindow::enableHandles()
{
    for (PullOutWidget *handle : handles())
        handle->connectHandle();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The classic bar first: the touch bar's pass places the pages beside the bar shown.
    if (classicMenu)
        classicMenu->updateMenu();
    if (modernMenu)
        modernMenu->updateMenu();
    followBoardArea();
}

void MainWindow::followBoardArea()
{
    if (modernMenu)
        modernMenu->placePagesDialog();
    updatePullOutButtonsPos();
    MessageHubForm *hub = MessageHubForm::instance();
    if (hub && hub->isVisible())
        hub->keepOnTheBoard();
}
