#include "mainwindow.h"

#include "core/notification.h"
#include "core/settings.h"
#include "storage/documents/bdocumentmanager.h"
#include "textinput/keyboard.h"
#include "ui/touch/messagehubform.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

namespace {
// The question waits for its answer; the save starts once the hub has let go of the window.
constexpr int kSaveBeforeQuitDelayMs = 100;
} // namespace

void MainWindow::connectQuit()
{
    connect(ui->action_Quit, &QAction::triggered, this, &MainWindow::quitApp);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug("MainWindow::closeEvent");
    // The page shows the replay's in-between states; the document is decided on as it was.
    closeOpenReplay();
    // A close between the pages of a load stops it and comes again once it has ended (timers
    // wait until then), so it decides on the document as the load left it.
    if (stopLoading()) {
        event->ignore();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // A save that is writing the file ends first; the close then comes again.
    if (documentManager->isSaving()) {
        event->ignore();
        closeAfterSave = true;
        return;
    }
    if (documentManager->isDocumentModified()) {
        event->ignore();
        continueCloseEvent();
        return;
    }
    storeWindowGeometry();
    if (MessageHubForm *hub = MessageHubForm::instance())
        hub->close();
    Notification::instance()->disable();
    Notification::instance()->removeAll();
    Keyboard::instance()->closeWidget();
    windowClosed = true;
    event->accept();
}

void MainWindow::continueCloseEvent()
{
    qDebug("MainWindow::continueCloseEvent");
    if (documentManager->isDocumentModified()) {
        MessageHubForm::instance()->addMessage(
                tr("The document has been modified. Do you want to save your changes?"), true,
                QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel, this,
                SLOT(finishCloseEvent(QDialogButtonBox::ButtonRole)));
        return;
    }
    quitting = true;
    documentManager->setDocumentModified(false);
    quitApp();
}

void MainWindow::finishCloseEvent(QDialogButtonBox::ButtonRole result)
{
    qDebug("MainWindow::finishCloseEvent");
    switch (result) {
    case QDialogButtonBox::AcceptRole:
        quitting = true;
        QTimer::singleShot(kSaveBeforeQuitDelayMs, this, &MainWindow::quickSave);
        break;
    case QDialogButtonBox::DestructiveRole:
        quitting = true;
        documentManager->setDocumentModified(false);
        quitApp();
        break;
    default:
        break;
    }
}

void MainWindow::quitApp()
{
    qDebug("MainWindow::quitApp");
    storeWindowGeometry();
    close();
}

void MainWindow::storeWindowGeometry()
{
    if (isFullScreen() || Settings::instance()->classicMode)
        return;
    qDebug("Closing app, saving geometry");
    Settings::instance()->mainWindowGeometry = saveGeometry();
}
