#include "mainwindow.h"

#include "core/settings.h"
#include "widgets/controls/pulloutwidget.h"

#include <QResizeEvent>

void MainWindow::buildHandles()
{
    // The touch menu's panels come with the touch interface; until then the two panel
    // handles carry no panel and only the desktop handle acts.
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
