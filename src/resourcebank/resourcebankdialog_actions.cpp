// What the teacher does with the resource bank's listing: selecting tiles, putting files on
// the page, copying them into the bank, favourite folders and the folders of My Items.
#include "resourcebankdialog.h"

#include "core/settings.h"
#include "customresourcefilewidget.h"
#include "favoriteswidget.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "resources/remoteresourcemanager.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/dialogs/filepicker.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>

namespace {
// Handed to runFilePicker with the dialog when addItemsToResource asks for a target folder.
const QString kBankFolderPicker = QStringLiteral("bankFolders");
// Older favourites leave the tree once there are more than this many.
constexpr int kMaxShownFavorites = 15;
// A folder with this name gets no rename or delete question. showContextMenu compares the name
// alone, so the rule holds at any depth of the tree.
const QString kUserBank = QStringLiteral("UserBank");

// The largest board view that shows the page, or null.
QGraphicsView *largestView(BPage *page)
{
    // Views are compared by viewport area in pixels and hidden ones are passed over: 800 x 600
    // (480000) wins over 400 x 300 (120000). The comparison is strict, so of two equal views the
    // first in the page's list stays.
    QGraphicsView *largest = nullptr;
    const QList<QGraphicsView *> views = page->views();
    for (QGraphicsView *view : views) {
        const QSize size = view->viewport()->size();
        if (view->isVisible()
            && (!largest
                || size.width() * size.height()
                           > largest->viewport()->width() * largest->viewport()->height()))
            largest = view;
    }
    return largest;
}
} // namespace

// One tree view serves both folder models, so the index must be read through the model that
// belongs to the category: the computer's for My Computer, the bank's for all others. Without a
// current row it returns an empty path before either model is touched; both pointers are null
// until the trees are made.
QString ResourceBankDialog::getPath() const
{
    const QModelIndex index = ui->dirTree->currentIndex();
    if (!index.isValid())
        return QString();
    const QFileSystemModel *model = ui->buttonMyComputer->isChecked() ? computerModel : bankModel;
    return model->filePath(index);
}

QString ResourceBankDialog::getParentPath() const
{
    const QModelIndex index = ui->dirTree->currentIndex();
    if (!index.isValid())
        return QString();
    const QFileSystemModel *model = ui->buttonMyComputer->isChecked() ? computerModel : bankModel;
    // A top-level row has an invalid parent index, for which the model gives an empty path.
    return model->filePath(index.parent());
}

// Works only as a slot of a tile's signal, since the tile is found through sender(). Without the
// selection mode at most one tile stays checked; with it each tile toggles by itself.
void ResourceBankDialog::fileClicked()
{
    auto *clicked = qobject_cast<CustomResourceFileWidget *>(sender());
    if (!clicked)
        return;
    const bool multiple = ui->buttonSelectItems->isVisible() && ui->buttonSelectItems->isChecked();
    // Read before the loop below unchecks every tile. Otherwise a tap on the one checked tile
    // would always check it again instead of releasing it.
    const bool wasChecked = clicked->isChecked();
    if (!multiple) {
        const QList<CustomResourceFileWidget *> shown = tiles();
        for (CustomResourceFileWidget *tile : shown)
            tile->setChecked(false);
    }
    clicked->setChecked(!wasChecked);
}

// Brings the copy button and the tiles shown into line with the state of the select button. Code
// that changes that button itself must call this afterwards, as endMode in addItemsToResource
// does.
void ResourceBankDialog::selectItemsToResource()
{
    const bool mode = ui->buttonSelectItems->isChecked();
    ui->buttonAddItemsToResource->setVisible(mode);
    const QList<CustomResourceFileWidget *> shown = tiles();
    for (CustomResourceFileWidget *tile : shown)
        tile->setForSelect(mode);
}

// tiles() returns the grid order, so the drops are posted in the order in which the teacher sees
// the files.
void ResourceBankDialog::onFileAdd()
{
    QList<CustomResourceFileWidget *> chosen;
    const QList<CustomResourceFileWidget *> shown = tiles();
    for (CustomResourceFileWidget *tile : shown) {
        if (tile->isChecked())
            chosen.append(tile);
    }
    putOnPage(chosen);
}

void ResourceBankDialog::tileDoubleTapped()
{
    auto *tile = qobject_cast<CustomResourceFileWidget *>(sender());
    // In the selection mode taps choose files to copy into the bank, not to put on the page.
    if (!tile || (ui->buttonSelectItems->isVisible() && ui->buttonSelectItems->isChecked()))
        return;
    putOnPage({tile});
}

// Puts files on the page by posting one made-up drop event per tile, so they take the same way in
// as a real drag. It returns before any item exists, because the page handles the events later.
// Without a page nothing happens; without a visible view the drops go to scene point (0, 0).
void ResourceBankDialog::putOnPage(const QList<CustomResourceFileWidget *> &chosen)
{
    BPage *page = BoardViewAccess::pageInView();
    if (!page) {
        qDebug() << "No page to put the resources on";
        return;
    }
    QGraphicsView *view = largestView(page);
    const QPoint shownMiddle = view ? view->viewport()->rect().center() : QPoint();
    const QPointF centre = view ? view->mapToScene(shownMiddle) : QPointF(0, 0);
    // An online tile's path has the form "id>path" made by addRemoteResource. It is no file path,
    // so it travels as plain text, while local files travel as URLs.
    const bool remote = ui->buttonRemoteResources->isChecked();
    for (CustomResourceFileWidget *tile : chosen) {
        // The drop is posted, so the mime data must outlive this call: the page keeps it
        // until the queue has delivered the drop, then lets it go.
        auto *mime = new QMimeData;
        // Having the page as parent also frees the mime data if the page is destroyed before the
        // queue gets to it.
        mime->setParent(page);
        if (remote)
            mime->setText(tile->path());
        else
            mime->setUrls({QUrl::fromUserInput(tile->path())});
        // The board takes online items only from the program's own drops.
        mime->setData(RemoteResourceManager::dropMimeType(), tile->path().toUtf8());
        // The board centres the item on the view's centre, clear of those already there.
        mime->setData(BoardViewAccess::placeInViewFormat(), QByteArrayLiteral("1"));
        auto *event = new QGraphicsSceneDragDropEvent(QEvent::GraphicsSceneDrop);
        event->setMimeData(mime);
        event->setScenePos(centre);
        event->setDropAction(Qt::CopyAction);
        // From here the event queue owns the event and deletes it after delivery, so it must not
        // be touched or deleted here.
        QCoreApplication::postEvent(page, event);
        // Must come after postEvent: Qt delivers posted events of equal priority in posting order,
        // so the drop is handled before the mime data goes.
        mime->deleteLater();
    }
    // What was put on the page lands in the middle of the board: the classic bar's bank, wide
    // over it, steps aside so that the teacher sees it, unless it is pinned open. The touch
    // panel stays for the next item, as its handle keeps it.
    if (Settings::instance()->classicMode && !chosen.isEmpty() && view && !keepOpen
        && isVisible()) {
        // The view and the panel have different coordinate systems, so both the middle point and
        // the panel's rectangle are turned into screen coordinates before they are compared.
        const QPoint middle = view->viewport()->mapToGlobal(shownMiddle);
        if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(middle))
            hideWidget();
    }
}

// Canonical paths resolve links and "..", and are empty for a folder that does not exist, which
// then counts as outside. The slash added to the root keeps siblings out: with the root /a/bank,
// /a/bank/x is inside but /a/bank2 is not. The root itself counts as inside, so acceptDelete has
// to test for it separately.
bool ResourceBankDialog::isInsideBank(const QString &folder) const
{
    const QString root = QFileInfo(bankRootPath).canonicalFilePath();
    const QString chosen = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || chosen.isEmpty())
        return false;
    return chosen == root || chosen.startsWith(root + QLatin1Char('/'));
}

// Copies the checked files into a bank folder the teacher picks. The paths are gathered as strings
// before the picker opens, so the copying no longer depends on the tiles. With nothing checked it
// just ends the selection mode; a cancelled or refused folder leaves the selection as it was,
// ready for another try.
void ResourceBankDialog::addItemsToResource()
{
    QStringList paths;
    const QList<CustomResourceFileWidget *> all
            = ui->widgetItems->findChildren<CustomResourceFileWidget *>();
    for (CustomResourceFileWidget *tile : all) {
        if (tile->isChecked())
            paths << tile->path();
    }
    // The button is unchecked first because selectItemsToResource reads its state to know which
    // mode to show.
    const auto endMode = [this]() {
        ui->buttonSelectItems->setChecked(false);
        selectItemsToResource();
    };
    if (paths.isEmpty()) {
        endMode();
        return;
    }
    // The picker takes the focus, and a bank that is not kept open hides when it loses it. The
    // earlier value is put back once the picker closes, so a pinned bank stays pinned.
    const bool wasKeptOpen = keepOpen;
    keepOpen = true;
    // The folder is one of the bank's own, so this picker always starts at the bank's root.
    QFileDialog dialog(parentWidget() ? parentWidget()->window() : nullptr, tr("Choose folder"),
                       bankRootPath);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    const QString chosen
            = QDir::toNativeSeparators(runFilePicker(&dialog, parentWidget(), kBankFolderPicker));
    keepOpen = wasKeptOpen;
    // The picker starts at the bank's root but the chosen folder can still lie elsewhere, so it is
    // checked here before anything is copied.
    if (chosen.isEmpty() || !isInsideBank(chosen)) {
        if (!chosen.isEmpty())
            qDebug() << "Not a folder of the resource bank:" << chosen;
        return;
    }
    for (const QString &path : qAsConst(paths)) {
        const QString target = QDir(chosen).filePath(QFileInfo(path).fileName());
        // A file whose name is already taken in the target folder is skipped without a message and
        // never overwritten. A copy that fails is reported, and the loop goes on with the next
        // file.
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(path, target))
            emit userMessage(tr("The file %1 could not be copied into the resource bank.")
                                     .arg(QDir::toNativeSeparators(path)));
    }
    endMode();
}

// A folder already in the panel's list is not added twice. The limit applies to that list alone: a
// sixteenth folder pushes out the oldest there, while the settings list is only appended to. The
// button is unchecked in every case, so it does not stay pressed.
void ResourceBankDialog::addPathToFavorite()
{
    const QString path = getPath();
    if (!path.isEmpty() && !favoritePaths.contains(path)) {
        favoritePaths.append(path);
        if (favoritePaths.size() > kMaxShownFavorites)
            favoritePaths.removeFirst();
        Settings *settings = Settings::instance();
        settings->favoritePaths.append(path);
        settings->saveSettings();
        ui->favoriteWidget->addFavorite(path);
    }
    ui->buttonAddToFavorite->setChecked(false);
}

void ResourceBankDialog::addFavoriteItem(QString path)
{
    ui->favoriteWidget->addFavorite(path);
}

// Three questions share one panel and one OK button. The caller sets keepOpen first, and
// dialogCancel gives it back when the question ends.
void ResourceBankDialog::openQuestion(Question question, const QString &text, const QString &name)
{
    // The slot of the previous question is cut off before the new one is connected. If it stayed,
    // OK on a new folder could also run an earlier rename or delete.
    for (const char *slot : {SLOT(acceptNewDir()), SLOT(acceptRename()), SLOT(acceptDelete())})
        disconnect(ui->buttonDialogOk, SIGNAL(clicked()), this, slot);
    switch (question) {
    case Question::NewFolder:
        connect(ui->buttonDialogOk, SIGNAL(clicked()), this, SLOT(acceptNewDir()));
        break;
    case Question::Rename:
        connect(ui->buttonDialogOk, SIGNAL(clicked()), this, SLOT(acceptRename()));
        break;
    case Question::Delete:
        connect(ui->buttonDialogOk, SIGNAL(clicked()), this, SLOT(acceptDelete()));
        break;
    }
    ui->labelDialogError->clear();
    ui->labelDialogText->setText(text);
    ui->lineDialog->setText(name);
    ui->lineDialog->setVisible(question != Question::Delete);
    ui->widgetDialog->show();
    if (question != Question::Delete)
        ui->lineDialog->setFocus(Qt::OtherFocusReason);
}

void ResourceBankDialog::showContextMenu(QPoint point)
{
    if (!ui->buttonMyResource->isChecked())
        return;
    const QModelIndex index = ui->dirTree->indexAt(point);
    if (!index.isValid())
        return;
    QMenu menu(this);
    menu.addAction(tr("Export Resource Kit"));
    menu.addAction(tr("Import Resource Kit"));
    QAction *rename = menu.addAction(tr("Rename Folder"));
    QAction *remove = menu.addAction(tr("Delete Folder"));
    const bool wasKeptOpen = keepOpen;
    // The menu takes the focus while it is open, which would otherwise hide the bank.
    keepOpen = true;
    QAction *chosen = menu.exec(ui->dirTree->viewport()->mapToGlobal(point));
    keepOpen = wasKeptOpen;
    setFocus(Qt::OtherFocusReason);
    if (!chosen)
        return;
    // What an earlier question was about is forgotten here, so a choice that opens no question
    // leaves no old folder behind as a target.
    ui->labelDialogError->clear();
    editedFolderName.clear();
    editedFolderPath.clear();
    if (chosen != rename && chosen != remove)
        return;
    editedFolderName = bankModel->fileName(index);
    if (editedFolderName.isEmpty() || editedFolderName == kUserBank)
        return;
    editedFolderPath = bankModel->filePath(index);
    // Stays set after this method returns, for as long as the question is shown; dialogCancel sets
    // it back to the state of the pin.
    keepOpen = true;
    if (chosen == rename)
        openQuestion(Question::Rename, tr("Rename Folder"), editedFolderName);
    else
        openQuestion(Question::Delete,
                     tr("Do you want remove the folder '%1'?").arg(editedFolderName),
                     editedFolderName);
}

// No parent folder is stored here: acceptNewDir takes the tree's current folder at the moment OK
// is pressed.
void ResourceBankDialog::addResourceDir()
{
    keepOpen = true;
    editedFolderPath.clear();
    openQuestion(Question::NewFolder, tr("New Folder"), QString());
}

// An empty result means the name can be used: "Week 1" passes, "a/b" and ".." are refused. Names
// that only the file system rejects show up later as a failed mkdir or rename.
QString ResourceBankDialog::folderNameError(const QString &name)
{
    if (name.isEmpty())
        return tr("Folder name cannot be empty");
    // One name, never a path: it must not lead out of the folder it is made in.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return tr("Invalid folder name");
    return QString();
}

// Each failure writes its reason under the field and leaves the question open for another try;
// only success closes it.
void ResourceBankDialog::acceptNewDir()
{
    ui->labelDialogError->clear();
    const QString name = ui->lineDialog->text();
    const QString error = folderNameError(name);
    if (!error.isEmpty()) {
        ui->labelDialogError->setText(error);
        return;
    }
    // With no current folder in the tree the new one is made directly under the bank's root.
    const QString parent = getPath().isEmpty() ? bankRootPath : getPath();
    if (!isInsideBank(parent)) {
        ui->labelDialogError->setText(tr("Folder could not be created"));
        return;
    }
    const QString created = parent + QLatin1Char('/') + name;
    // Tested separately because mkdir just returns false for a name already taken, which would
    // give the less helpful message.
    if (QFileInfo::exists(created)) {
        ui->labelDialogError->setText(tr("Folder already exists"));
        return;
    }
    if (!QDir(parent).mkdir(name)) {
        ui->labelDialogError->setText(tr("Folder could not be created"));
        return;
    }
    // The trees are made on first use, so this makes sure bankModel exists before it is asked for
    // an index.
    ensureFolderTrees();
    const QModelIndex index = bankModel->index(created);
    if (index.isValid())
        ui->dirTree->setCurrentIndex(index);
    dialogCancel();
}

void ResourceBankDialog::acceptRename()
{
    ui->labelDialogError->clear();
    const QString name = ui->lineDialog->text();
    const QString error = folderNameError(name);
    if (!error.isEmpty()) {
        ui->labelDialogError->setText(error);
        return;
    }
    // An unchanged name closes the question without touching the disk. Further down it would find
    // the folder itself and be reported as already existing.
    if (name == editedFolderName) {
        dialogCancel();
        return;
    }
    // This also catches a folder that has disappeared since the question was opened, as
    // isInsideBank is false for a path that no longer exists.
    if (editedFolderPath.isEmpty() || !isInsideBank(editedFolderPath)) {
        ui->labelDialogError->setText(tr("Folder could not be renamed"));
        return;
    }
    const QString parent = QFileInfo(editedFolderPath).absolutePath();
    const QString renamed = parent + QLatin1Char('/') + name;
    if (QFileInfo::exists(renamed)) {
        ui->labelDialogError->setText(tr("Folder already exists"));
        return;
    }
    if (!QDir(parent).rename(QFileInfo(editedFolderPath).fileName(), name)) {
        ui->labelDialogError->setText(tr("Folder could not be renamed"));
        return;
    }
    dialogCancel();
}

// The bank's root is recognised by its canonical path, so another spelling of it or a link to it
// is turned away too. These cases close the question without a message.
void ResourceBankDialog::acceptDelete()
{
    ui->labelDialogError->clear();
    // Only a named folder of the bank is removed, never the bank or anything outside it.
    const QString folder = editedFolderPath;
    if (folder.isEmpty() || editedFolderName.isEmpty() || !isInsideBank(folder)
        || QFileInfo(folder).canonicalFilePath() == QFileInfo(bankRootPath).canonicalFilePath()) {
        dialogCancel();
        return;
    }
    // Deletes the folder with all it contains. On false some of the contents may already be gone,
    // and the question stays open with the error.
    if (!QDir(folder).removeRecursively()) {
        ui->labelDialogError->setText(tr("Folder could not be deleted"));
        return;
    }
    dialogCancel();
}

// Ends every question, answered or cancelled, as the accept slots also finish here. keepOpen
// follows the pin button rather than a saved value, which undoes the hold set when the question
// was opened.
void ResourceBankDialog::dialogCancel()
{
    ui->widgetDialog->hide();
    ui->labelDialogText->clear();
    keepOpen = ui->buttonPin->isChecked();
    setFocus(Qt::OtherFocusReason);
}
