// The classic full-screen mode, which lends the board view to a window of its own, and the
// one-touch palette's page requests.
#include "mainwindow.h"

#include "board/graphicsview.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/floatingmenu.h"
#include "ui/classic/fullscreenwidget.h"
#include "ui/touch/modernmenu.h"
#include "ui_mainwindow.h"
#include "pages/pagesdialog.h"

void MainWindow::showFullscreenMode()
{
    if (!fullScreenWidget) {
        fullScreenWidget = new FullScreenWidget(nullptr);
        connect(fullScreenWidget, &FullScreenWidget::appModeRequest, this,
                &MainWindow::showAppMode);
        // A window without a parent would outlive this one; it goes with it.
        FullScreenWidget *window = fullScreenWidget;
        connect(this, &QObject::destroyed, window, [window] { delete window; });
    }
    // A second request while the board is already lent only shows the window again.
    if (!viewInFullScreenWidget) {
        viewInFullScreenWidget = true;
        ui->viewLayout->removeWidget(view);
        fullScreenWidget->setView(view);
    }
    fullScreenWidget->setDocument(documentManager->document());
    hide();
    placeClassicMenuInFullScreen(fullScreenWidget);
    fullScreenWidget->showOverScreen();
}

void MainWindow::takeViewBackFromFullScreen()
{
    if (!viewInFullScreenWidget)
        return;
    viewInFullScreenWidget = false;
    if (!fullScreenWidget)
        return;
    fullScreenWidget->removeView();
    ui->viewLayout->insertWidget(0, view);
    view->show();
    fullScreenWidget->close();
}

// The palette is made by whoever first shows it; its page requests act on the document bound
// at the time of the request, so one connection serves every later rebinding.
void MainWindow::connectFloatingMenu()
{
    const QPointer<MainWindow> window(this);
    FloatingMenu::setMadeHandler([window](FloatingMenu *palette) {
        if (!window)
            return;
        MainWindow *self = window.data();
        self->connect(palette, &FloatingMenu::prevPageRequest, self, [self] {
            if (BDocument *document = self->documentManager->document())
                document->previousPage();
        });
        self->connect(palette, &FloatingMenu::nextPageRequest, self, [self] {
            if (BDocument *document = self->documentManager->document())
                document->nextPage();
        });
        self->connect(palette, &FloatingMenu::addPageRequest, self, [self] {
            if (PagesDialog *pages = self->modernMenu ? self->modernMenu->pagesDialog() : nullptr)
                pages->addEmptyPage(false);
        });
    });
}
