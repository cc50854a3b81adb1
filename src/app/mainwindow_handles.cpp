#include "mainwindow.h"

#include "core/settings.h"
#include "widgets/controls/pulloutwidget.h"

#include <QResizeEvent>

void MainWindow::buildHandles()
{
    // The touch menu hands the two panel handles their panels (setHandlePanels) once it
    // exists; until then only the desktop handle acts.
    const QPair<int, int> heights = menuHeights();
    resourceBankHandle = new PullOutWidget(this);
    resourceBankHandle->setKind(PullOutWidget::ResourceBank, heights.first, heights.second,
                                nullptr);
    sessionToolsHandle = new PullOutWidget(this);
    sessionToolsHandle->setKind(PullOutWidget::SessionTools, heights.first, heights.second,
                                nullptr);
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
    // Neither menu interface is part of this build yet: no menu takes height from the board.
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
    updatePullOutButtonsPos();
}
