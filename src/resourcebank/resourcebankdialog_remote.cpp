// The Remote category of the resource bank: choosing an online source, signing in to it,
// browsing its folders and searching it.
#include "resourcebankdialog.h"

#include "core/notification.h"
#include "resources/resourcecontroller.h"
#include "widgets/controls/customlineedit.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>

// Makes the source with this id the current one: it takes over the dialog's connections, gets a
// fresh layout and, where it needs one, a sign-in. An id the controller does not know leaves the
// present source untouched. Choosing the current source again changes nothing while it is shown
// and otherwise goes through showChosenSourceAgain().
void ResourceBankDialog::setRemoteResource(int managerID)
{
    ResourceController *controller = ResourceController::instance();
    if (!controller->hasRemoteManager(managerID))
        return;
    // The pointer is compared as well as the id, because setCurrentRemoteManager() replaces
    // remoteManager without touching remoteType.
    if (managerID == remoteType && remoteManager
        && remoteManager == controller->remoteManager(managerID)) {
        qDebug() << "Info: current resource manager already set, skipping.";
        // Back in the Remote category the source is shown again; while shown, nothing changes.
        if (!remoteSourceShown)
            showChosenSourceAgain(managerID, remoteManager);
        return;
    }
    RemoteResourceManager *manager = controller->remoteManager(managerID);
    if (!manager) {
        qDebug() << "Error: requested resource manager not supported:" << managerID;
        remoteType = 0;
        return;
    }
    // cancelRemoteSearch() leaves the manager marked as cancelled, and in that state
    // finalizePagedRequest() drops the request, so the mark goes before anything is asked.
    manager->clearSearchCancelled();
    qDebug() << "Setting resource: " << manager->backendId();
    remoteType = managerID;
    const QMap<int, RemoteResourceManager *> sources = controller->remoteManagers();
    for (RemoteResourceManager *source : sources)
        removeRemoteResourceConnections(source);
    // setCurrentRemoteManager() can install a manager that is not in the controller's map, so the
    // current one is disconnected by itself; doing it twice does no harm.
    if (remoteManager)
        removeRemoteResourceConnections(remoteManager);
    remoteManager = manager;
    initRemoteResourceConnections(manager);

    // The layout comes before signIn(): it empties the content and hides the sign-out button,
    // which would undo what remoteResourceSignedIn() shows if the answer came at once.
    layRemoteSource(managerID, manager);
    remoteSourceShown = true;
    if (manager->needsSignIn()) {
        showItemsLoadingWidget();
        manager->signIn();
    }
}

void ResourceBankDialog::layRemoteSource(int managerID, RemoteResourceManager *manager)
{
    clearContent();
    ui->stackedWidget->show();
    ui->signOut->hide();
    ui->remoteResourceTitle->setText(manager->displayName());
    const int e = ui->widgetLinePath->height();
    const int h = ui->splitter->height();
    if (managerID == ResourceController::SMART || managerID == ResourceController::CLASSFLOW) {
        ui->stackedWidget->hide();
        ui->widgetTotalItems->show();
        // The first pane shrinks to the height of the path line, for example 30 and 470 of 500.
        // Dropbox below gets 200 and 300 of the same height, and other sources keep the sizes they
        // find.
        ui->splitter->setSizes({e, h - e});
    } else if (managerID == ResourceController::DROPBOX) {
        ui->splitter->setSizes({int(0.4 * h), int(0.6 * h)});
    }
    // QSplitter::setSizes() does not emit splitterMoved, so the new pane sizes are followed up by
    // a direct call, before the page size goes to the manager.
    splitterPosChanged();
    manager->setPageSize(itemsPerPage);
}

// Brings the current source back when remoteSourceShown is false, as after a sign-out. The
// connections are made anew because cancelRemoteSearch() may have cut them. A source without
// sign-in is only laid out.
void ResourceBankDialog::showChosenSourceAgain(int managerID, RemoteResourceManager *manager)
{
    manager->clearSearchCancelled();
    const QMap<int, RemoteResourceManager *> sources
            = ResourceController::instance()->remoteManagers();
    for (RemoteResourceManager *source : sources)
        removeRemoteResourceConnections(source);
    initRemoteResourceConnections(manager);
    layRemoteSource(managerID, manager);
    remoteSourceShown = true;
    if (!manager->needsSignIn())
        return;
    showItemsLoadingWidget();
    if (!signedInSources.contains(manager)) {
        // Signed out or refused: asked again as at the first choice.
        manager->signIn();
        return;
    }
    // Still signed in: the folder the teacher was in is listed again, nothing is asked.
    ui->signOut->show();
    // The dialog counts pages from 1 and the manager from 0. reset() drops the cached results, so
    // the listing is fetched anew instead of served from the cache.
    currentPage = 1;
    manager->reset();
    manager->requestPagedResults(0, itemsPerPage);
}

// Swaps the manager and its connections only: no layout, no sign-in, and remoteType stays. Null
// leaves the dialog without a source, which searchRemote() and the folder list test for.
void ResourceBankDialog::setCurrentRemoteManager(RemoteResourceManager *manager)
{
    if (remoteManager)
        removeRemoteResourceConnections(remoteManager);
    remoteManager = manager;
    if (manager)
        initRemoteResourceConnections(manager);
}

void ResourceBankDialog::setRemoteSourceSMART()
{
    setRemoteResource(ResourceController::SMART);
}

void ResourceBankDialog::setRemoteSourceDropBox()
{
    setRemoteResource(ResourceController::DROPBOX);
}

void ResourceBankDialog::setRemoteSourceGoogleDrive()
{
    setRemoteResource(ResourceController::GOOGLE_DRIVE);
}

void ResourceBankDialog::setRemoteSourceClassFlow()
{
    setRemoteResource(ResourceController::CLASSFLOW);
}

void ResourceBankDialog::showRemoteSources()
{
    ResourceController *controller = ResourceController::instance();
    ui->sourceSMART->setVisible(controller->hasRemoteManager(ResourceController::SMART));
    ui->sourceDropbox->setVisible(controller->hasRemoteManager(ResourceController::DROPBOX));
    ui->sourceClassFlow->setVisible(controller->hasRemoteManager(ResourceController::CLASSFLOW));
    ui->sourceGoogleDrive->setVisible(
            controller->hasRemoteManager(ResourceController::GOOGLE_DRIVE));
}

void ResourceBankDialog::hideRemoteSources()
{
    for (CustomWidget *source :
         {ui->sourceSMART, ui->sourceClassFlow, ui->sourceDropbox, ui->sourceGoogleDrive})
        source->hide();
}

// Qt::UniqueConnection makes a repeated call harmless; a second connection would run each slot
// twice per signal.
void ResourceBankDialog::initRemoteResourceConnections(RemoteResourceManager *manager)
{
    connect(manager, &RemoteResourceManager::filesLoaded, this,
            &ResourceBankDialog::remoteFilesLoaded, Qt::UniqueConnection);
    connect(manager, &RemoteResourceManager::searchResultsCountKnown, this,
            &ResourceBankDialog::setFoundItemCount, Qt::UniqueConnection);
    connect(manager, &RemoteResourceManager::signedIn, this,
            &ResourceBankDialog::remoteResourceSignedIn, Qt::UniqueConnection);
    connect(manager, &RemoteResourceManager::dirsLoaded, this,
            &ResourceBankDialog::remoteDirsLoaded, Qt::UniqueConnection);
    connect(manager, &RemoteResourceManager::authorizationFailed, this,
            &ResourceBankDialog::remoteResourceAuthFailed, Qt::UniqueConnection);
    // A request that cannot reach its service ends here, not in "Loading..." for ever.
    connect(manager, &RemoteResourceManager::searchError, this,
            &ResourceBankDialog::remoteSearchFailed, Qt::UniqueConnection);
}

// Cuts the connections from this manager to the dialog, so a late answer from a source left behind
// cannot fill the list of the new one.
void ResourceBankDialog::removeRemoteResourceConnections(RemoteResourceManager *manager)
{
    if (manager)
        manager->disconnect(this);
}

void ResourceBankDialog::remoteDirsLoaded(QStringList dirs)
{
    ui->remoteDirs->clear();
    ui->remoteDirs->addItems(dirs);
}

void ResourceBankDialog::remoteDirDoubleClicked(QListWidgetItem *item)
{
    if (!remoteManager || !item)
        return;
    currentPage = 1;
    remoteManager->loadDir(item->text(), itemsPerPage);
}

// The source is remembered so that showChosenSourceAgain() can list it without asking again; the
// contains() test keeps a repeated sign-in from adding it twice.
void ResourceBankDialog::remoteResourceSignedIn()
{
    if (remoteManager && !signedInSources.contains(remoteManager))
        signedInSources.append(remoteManager);
    ui->signOut->show();
    currentPage = 1;
    if (remoteManager)
        remoteManager->loadDir(QString(), itemsPerPage);
}

void ResourceBankDialog::remoteResourceSignedOut()
{
    signedInSources.removeAll(remoteManager);
    // Pressing the source's button again asks for a sign-in as a first choice does.
    remoteSourceShown = false;
    ui->signOut->hide();
    if (remoteManager)
        remoteManager->signOut();
    clearContent();
}

void ResourceBankDialog::remoteResourceAuthFailed()
{
    Notification::instance()->addNotification(Notification::Warning, tr("Error"),
                                              tr("Authorization failed"));
    signedInSources.removeAll(remoteManager);
    remoteSourceShown = false;
    clearContent();
    ui->signOut->hide();
}

void ResourceBankDialog::remoteSearchFailed(QString error)
{
    // Without a text the source has told the teacher itself.
    if (!error.isEmpty())
        Notification::instance()->addNotification(Notification::Warning, tr("Error"), error);
    // The search row stays, with the text, so that the teacher can try again.
    clearLayout(ui->layoutItems);
    fileList.clear();
    setFoundItemCount(0);
    ui->lineSearch->setSearchButtonEnabled(true);
}

// Stops the search in the manager and stops listening to it. Both last until setRemoteResource()
// or showChosenSourceAgain() clears the mark and connects again.
void ResourceBankDialog::cancelRemoteSearch()
{
    if (!remoteManager)
        return;
    remoteManager->cancelSearch();
    removeRemoteResourceConnections(remoteManager);
}

void ResourceBankDialog::searchRemote()
{
    showItemsLoadingWidget();
    if (!remoteManager) {
        qDebug() << "Remote resource manager has not been selected";
        clearContent(true, false);
        ui->lineSearch->setSearchButtonEnabled(true);
        return;
    }
    // reset() also clears the query, so it has to run before setSearchQuery(). It drops the old
    // results too, which requestPagedResults() would otherwise serve from the cache.
    remoteManager->reset();
    remoteManager->setSearchQuery(ui->lineSearch->text());
    remoteManager->requestPagedResults(0, itemsPerPage);
}
