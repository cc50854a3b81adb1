#include "mainwindow.h"

#include "storage/documents/bdocumentmanager.h"

#include <QDebug>

// A board document named by an object's link replaces the board's document, so unsaved work
// is offered for saving first, as a new document does.

void MainWindow::openLinkedDocument(QString path)
{
    openReplacingDocument(path);
}

void MainWindow::openReplacingDocument(QString path)
{
    if (path.isEmpty())
        return;
    if (!documentManager->isDocumentModified()) {
        openFile(path);
        return;
    }
    pendingLinkedDocument = path;
    askToSaveChanges(SLOT(continueOpenLinkedDocument(QDialogButtonBox::ButtonRole)));
}

void MainWindow::continueOpenLinkedDocument(QDialogButtonBox::ButtonRole result)
{
    const QString path = pendingLinkedDocument;
    pendingLinkedDocument.clear();
    if (path.isEmpty() || result == QDialogButtonBox::RejectRole)
        return;
    if (result == QDialogButtonBox::AcceptRole) {
        quickSave();
        // A save that needs the dialog, or that failed, has not secured the work yet.
        if (documentModified) {
            qDebug() << "Document not opened, the board's document is not saved:" << path;
            return;
        }
    }
    openFile(path);
}
