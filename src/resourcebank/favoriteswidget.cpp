/*
 * Shows a tree of folders under two header rows and emits the path of the row that is clicked.
 * Each folder row keeps its path in the item's accessible text, which is how rows are found again.
 * Folders to add wait in dirsToInit and folders to read again in dirsToEdit; both queues share one
 * loader thread, which reads one folder at a time. When a read ends, modelLoaderFinished() puts
 * the result into the model on the window's thread and starts the next waiting folder. Changes
 * reported by the file system watcher enter the second queue after a quiet second.
 */
#include "favoriteswidget.h"

#include "core/settings.h"
#include "modelloader.h"

#include <QDebug>
#include <QDir>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

namespace {
constexpr int kChangeSettleMsecs = 1000;
constexpr int kFirstReadDelayMsecs = 500;
constexpr int kTreePixels = 20;
const QColor kHeaderColour(Qt::blue);

QString firstLocation(QStandardPaths::StandardLocation location)
{
    const QStringList found = QStandardPaths::standardLocations(location);
    return found.isEmpty() ? QString() : found.first();
}
} // namespace

FavoritesWidget::FavoritesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FavoritesWidget"));
    resize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    view = new QTreeView(this);
    view->setObjectName(QStringLiteral("treeView"));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAnimated(true);
    view->setHeaderHidden(true);
    grid->addWidget(view, 0, 0);

    dirChangedTimer.setInterval(kChangeSettleMsecs);
    loader = new ModelLoader(this);
    const bool watcherDisabled = Settings::instance()->disableFileWatcher;
    qDebug() << "Info: FavoritesWidget FileSystemWatcher is disabled:" << watcherDisabled;
    // With the watcher disabled the pointer is tested before each use, and the tree is read again
    // only through manualListUpdate().
    if (!watcherDisabled)
        watcher = new QFileSystemWatcher(this);

    // These texts are also lookup keys: rowOfTopText() finds the headers and the loading row by
    // comparing the text they show.
    placesHeader = tr("-------PLACES-------");
    favoritesHeader = tr("---Last 15 favorites---");
    loadingText = tr("Loading...");
    model = new QStandardItemModel(this);
    model->appendRow(makeHeader(placesHeader));
    model->appendRow(makeHeader(favoritesHeader));

    const QString desktop = firstLocation(QStandardPaths::DesktopLocation);
    const QString pictures = firstLocation(QStandardPaths::PicturesLocation);
    const QString documents = firstLocation(QStandardPaths::DocumentsLocation);
    const QList<QPair<QString, QString>> places
            = {{desktop, tr("Desktop")}, {pictures, tr("Pictures")}, {documents, tr("Documents")}};
    for (const auto &place : places) {
        // The map is keyed by path, so places are read in path order, and two locations that share
        // a folder give one row under the later name.
        if (!place.first.isEmpty())
            dirsToInit.insert(place.first, place.second);
    }

    view->setModel(model);
    view->setTextElideMode(Qt::ElideMiddle);
    QTimer::singleShot(kFirstReadDelayMsecs, this, &FavoritesWidget::checkIfDirsToInit);
    topPaths = QStringList{desktop, pictures, documents};

    updateScale();
    connect(loader, &QThread::finished, this, &FavoritesWidget::modelLoaderFinished);
    if (watcher)
        connect(watcher, &QFileSystemWatcher::directoryChanged, this,
                &FavoritesWidget::directoryChanged);
    connect(&dirChangedTimer, &QTimer::timeout, this, &FavoritesWidget::dirChangedTimerTimeOut);
    connect(view, &QTreeView::clicked, this, &FavoritesWidget::clickedItem);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &FavoritesWidget::updateScale);
}

FavoritesWidget::~FavoritesWidget()
{
    dirChangedTimer.stop();
    if (loader->isRunning()) {
        // The loader is a child of this widget, and a QThread must not be destroyed while it runs,
        // so the thread has to end before the destructor returns.
        closing = true;
        // The reader checks between two folders, so this waits for one folder at most.
        loader->requestInterruption();
        loader->wait();
    }
}

QStandardItem *FavoritesWidget::makeHeader(const QString &text) const
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(kHeaderColour);
    item->setEditable(false);
    // An empty path marks the row as no folder: findItem() passes over it, and clicking it reports
    // an empty text.
    item->setAccessibleText(QString());
    return item;
}

void FavoritesWidget::addFavorite(const QString &path)
{
    // An empty name marks a favorite, which checkIfDirsToInit() places below the favorites header
    // instead of above it. If the loader is busy the path stays queued until the current read has
    // finished.
    dirsToInit.insert(path, QString());
    checkIfDirsToInit();
    topPaths.append(path);
}

void FavoritesWidget::setFavorites(const QStringList &paths)
{
    for (const QString &path : paths)
        dirsToInit.insert(path, QString());
    checkIfDirsToInit();
    topPaths = paths;
}

QString FavoritesWidget::currentPath() const
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid())
        return QString();
    QStandardItem *item = model->itemFromIndex(index);
    return item ? item->accessibleText() : QString();
}

QString FavoritesWidget::currentText() const
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.data().toString() : QString();
}

void FavoritesWidget::manualListUpdate()
{
    for (const QString &path : qAsConst(topPaths)) {
        if (!dirsToEdit.contains(path))
            dirsToEdit.append(path);
    }
    checkIfDirsToEdit();
}

int FavoritesWidget::rowOfTopText(const QString &text) const
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->text() == text)
            return row;
    }
    return -1;
}

void FavoritesWidget::startLoader(const QString &path, const QString &name)
{
    loader->path = path;
    loader->name = name;
    // Set until modelLoaderFinished() has taken the result, so it also covers the time between the
    // thread's end and the delivery of its signal. The path and name are written before the start
    // because the thread works from them.
    loader->busy = true;
    loader->start();
}

void FavoritesWidget::checkIfDirsToInit()
{
    if (dirsToInit.isEmpty() || loader->busy)
        return;
    editMode = false;
    const QString path = dirsToInit.firstKey();
    const QString name = dirsToInit.take(path);

    const int row = qMax(0, rowOfTopText(favoritesHeader));
    auto *loading = new QStandardItem(loadingText);
    loading->setEditable(false);
    // A named place goes in at the header's row and pushes the header down; a favorite goes just
    // below it. With the headers at rows 0 and 1, a place lands on row 1 and moves the favorites
    // header to 2, and a favorite then lands on row 3.
    model->insertRow(name.isEmpty() ? row + 1 : row, loading);
    startLoader(path, name);
}

void FavoritesWidget::collectExpanded(QStandardItem *item, QStringList &paths) const
{
    if (view->isExpanded(item->index()))
        paths.append(item->accessibleText());
    // Children are visited even under a collapsed folder, so an expanded folder hidden inside it
    // is remembered too.
    for (int row = 0; row < item->rowCount(); ++row)
        collectExpanded(item->child(row), paths);
}

void FavoritesWidget::expandCollected(QStandardItem *item, const QStringList &paths)
{
    if (paths.contains(item->accessibleText()))
        view->expand(item->index());
    for (int row = 0; row < item->rowCount(); ++row)
        expandCollected(item->child(row), paths);
}

void FavoritesWidget::selectAndClick(QStandardItem *item)
{
    view->selectionModel()->clearSelection();
    view->setCurrentIndex(item->index());
    // Setting the current index from code does not emit the view's clicked signal, so the click is
    // passed on by hand.
    clickedItem(item->index());
}

void FavoritesWidget::modelLoaderFinished()
{
    if (closing)
        return;
    QStandardItem *result = loader->takeResult();
    loader->busy = false;
    if (!result) {
        qDebug() << "Error: model loader result is null"
                 << "void __thiscall FavoritesWidget::modelLoaderFinished(void)";
        return;
    }

    if (!editMode) {
        // The result takes the row of the loading text. If that row is gone, the model never takes
        // ownership of the result and it is deleted here.
        const int row = rowOfTopText(loadingText);
        if (row >= 0) {
            model->removeRow(row);
            model->insertRow(row, result);
        } else {
            delete result;
        }
    } else if (editItem) {
        // Expanded paths, parent and row are read first, because removing the row deletes the old
        // item and its whole subtree.
        QStringList expanded;
        collectExpanded(editItem, expanded);
        QStandardItem *parentItem = editItem->parent();
        QItemSelectionModel *selection = view->selectionModel();
        if (parentItem) {
            const int row = editItem->row();
            const bool selected = selection->isSelected(editItem->index());
            parentItem->removeRow(row);
            parentItem->insertRow(row, result);
            if (selected)
                selectAndClick(result);
        } else {
            const int row = editIndex.isValid() ? editIndex.row() : editItem->row();
            // The selected folder may lie inside the subtree about to be deleted, so it is
            // remembered by path. If /a is read again while /a/b is selected, the new /a/b is
            // looked up, selected and reported; if it no longer exists, the new /a becomes current
            // without a click.
            QString selectedPath;
            const QModelIndexList rows = selection->selectedRows();
            if (!rows.isEmpty())
                selectedPath = model->itemFromIndex(rows.first())->accessibleText();
            const bool selected = selection->isSelected(model->index(row, 0));
            model->removeRow(row);
            model->insertRow(row, result);
            if (selected) {
                selectAndClick(result);
            } else if (!selectedPath.isEmpty()) {
                QStandardItem *found = findItem(selectedPath);
                selection->clearSelection();
                view->setCurrentIndex(found ? found->index() : result->index());
                if (found)
                    clickedItem(found->index());
            }
        }
        editItem = nullptr;
        expandCollected(result, expanded);
    } else {
        delete result;
    }

    if (watcher && !loader->loadedPaths.isEmpty())
        watcher->addPaths(loader->loadedPaths);
    // New folders go before changed ones: if this starts a read, the loader is busy and the next
    // call leaves its queue alone.
    checkIfDirsToInit();
    checkIfDirsToEdit();
}

void FavoritesWidget::directoryChanged(const QString &path)
{
    if (!dirsToEdit.contains(path))
        dirsToEdit.append(path);
    // Each change restarts the wait, so changes at 0, 400 and 900 ms lead to a single pass at
    // about 1900 ms.
    dirChangedTimer.start();
}

void FavoritesWidget::dirChangedTimerTimeOut()
{
    dirChangedTimer.stop();
    checkIfDirsToEdit();
}

QStandardItem *FavoritesWidget::findItem(const QString &path) const
{
    QList<QStandardItem *> stack;
    // Rows are pushed last to first so that they are taken off in display order, and the first
    // match from the top is returned.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        stack.append(model->item(row));
    while (!stack.isEmpty()) {
        QStandardItem *item = stack.takeLast();
        const QString key = item->accessibleText();
        if (key.isEmpty())
            continue;
        if (key == path)
            return item;
        // This only prunes the search, as a match needs the whole path to be equal. Looking for
        // /d/ab/c also descends into /d/a, which costs time but cannot give a wrong item.
        if (!path.contains(key))
            continue;
        for (int row = item->rowCount() - 1; row >= 0; --row)
            stack.append(item->child(row));
    }
    return nullptr;
}

void FavoritesWidget::unwatch(QStandardItem *item)
{
    if (!watcher)
        return;
    // The whole subtree is dropped from the watcher before a new read; modelLoaderFinished() adds
    // the paths the loader then reports.
    watcher->removePath(item->accessibleText());
    for (int row = 0; row < item->rowCount(); ++row)
        unwatch(item->child(row));
}

void FavoritesWidget::checkIfDirsToEdit()
{
    while (!dirsToEdit.isEmpty() && !loader->busy) {
        editItem = nullptr;
        const QString path = dirsToEdit.takeFirst();
        // A path shown in full as a top row gets an empty name; otherwise the name is the part
        // after the last slash, so /a/b gives b.
        const QString name = rowOfTopText(path) >= 0
                                     ? QString()
                                     : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        QStandardItem *item = findItem(path);
        if (!item)
            continue;
        editItem = item;
        editIndex = item->index();
        unwatch(item);
        if (QDir(path).exists()) {
            editMode = true;
            startLoader(path, name);
            return;
        }
        // The folder no longer exists, so its row goes without a read and the loop moves on to the
        // next path. The removal deletes the item, hence the pointer is cleared.
        const QModelIndex index = item->index();
        model->removeRow(index.row(), index.parent());
        editItem = nullptr;
    }
}

void FavoritesWidget::clickedItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = model->itemFromIndex(index);
    emit selectedItem(item ? item->accessibleText() : QString());
}

void FavoritesWidget::updateScale()
{
    QFont font = view->font();
    // A font's pixel size must be above zero: a scale of 1.5 gives 30, while 0.04 would truncate
    // to 0 and is raised to 1.
    font.setPixelSize(qMax(1, int(kTreePixels * Settings::instance()->uiScale)));
    view->setFont(font);
}

#include "moc_favoriteswidget.cpp"
