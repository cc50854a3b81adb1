/*
 * Records the board's pages and objects in oldProperties, which cacheTimeout() hands to the
 * controller, and deletes the cache document from the temporary folder. The list holds whatever
 * rememberOldProperties() last gathered, so that must run first.
 */
#include "mainwindow.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {
const QString kCacheDocument = QStringLiteral("ulvekDocumentCache.tavrin");

void appendFullRecords(BPage *page, BPropertiesList &records)
{
    for (BObject *object : page->objectsByZ()) {
        // This resets tracking on the live objects, so gathering records also changes the
        // document's state.
        object->clearTrackedProperties();
        records.append(object->properties());
    }
}
} // namespace

void MainWindow::onClearDocumentCache()
{
    qDebug() << "Clear board cache";
    const QString cache = Settings::instance()->tempPath() + QLatin1Char('/') + kCacheDocument;
    if (QFile::exists(cache))
        QFile::remove(cache);
    qDebug() << "Done processing incoming message!";
    // Emitted even when no file existed, so a listener hears back either way.
    emit doneProcessingIncomingMessage();
}

void MainWindow::onCacheDocument(bool push)
{
    Q_UNUSED(push)
}

void MainWindow::macLoadFileHelper() { }

void MainWindow::cacheTimeout()
{
    if (controller)
        controller->onNewDocument(oldProperties);
}

void MainWindow::rememberOldProperties(bool clearDocument)
{
    // Cleared before the document check, so without a document no records of an earlier load
    // remain.
    oldProperties.clear();
    BDocument *document = documentManager->document();
    if (!document)
        return;
    if (!clearDocument) {
        if (BPage *page = document->currentPage())
            appendFullRecords(page, oldProperties);
        return;
    }
    // The assignment replaces the list, so it must precede the appended object records.
    oldProperties = document->pagesProperties();
    for (BPage *page : document->pages())
        appendFullRecords(page, oldProperties);
}
