// The resource bank's listing: scanning a folder, the pages of tiles and paging through them.
#include "resourcebankdialog.h"

#include "core/settings.h"
#include "customresourcefilewidget.h"
#include "direntries.h"
#include "resources/remoteresourcemanager.h"
#include "widgets/controls/customlineedit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeView>

namespace {
constexpr int kColumns = 4;
constexpr int kIconSide = 75;
const QString kDefaultKey = QStringLiteral("default");
const QString kFormatIconFolder = QStringLiteral(":/icons/icons/");

// Holds the wait cursor while a page of tiles is built.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each one set needs its own restore. The destructor
    // gives it on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// Fills the map from file extension to tile picture. Most keys ask the settings for their own
// picture; docx, xlsx and odf borrow those of doc, xls and odt. addFile calls this when the map is
// empty.
void ResourceBankDialog::loadFileIcons()
{
    const QStringList sameKeys = {
            QStringLiteral("avi"),      QStringLiteral("mp4"),       QStringLiteral("mpeg"),
            QStringLiteral("mpg"),      QStringLiteral("fla"),       QStringLiteral("flv"),
            QStringLiteral("mkv"),      QStringLiteral("ogm"),       QStringLiteral("ogg"),
            QStringLiteral("ogv"),      QStringLiteral("webm"),      QStringLiteral("mov"),
            QStringLiteral("wmv"),      QStringLiteral("f4v"),       QStringLiteral("swf"),
            QStringLiteral("wav"),      QStringLiteral("mp3"),       QStringLiteral("wma"),
            QStringLiteral("doc"),      QStringLiteral("xls"),       QStringLiteral("ppt"),
            QStringLiteral("pptx"),     QStringLiteral("txt"),       QStringLiteral("html"),
            QStringLiteral("htm"),      QStringLiteral("pdf"),       QStringLiteral("odt"),
            QStringLiteral("ods"),      QStringLiteral("odp"),       QStringLiteral("iwb"),
            QStringLiteral("notebook"), QStringLiteral("tavrin"),    QStringLiteral("galleryitem"),
            QStringLiteral("gallery"),  QStringLiteral("flipchart"), kDefaultKey};
    QMap<QString, QString> pictures;
    for (const QString &key : sameKeys)
        pictures.insert(key, Settings::instance()->fileFormatIcon(key));
    pictures.insert(QStringLiteral("docx"), Settings::instance()->fileFormatIcon("doc"));
    pictures.insert(QStringLiteral("xlsx"), Settings::instance()->fileFormatIcon("xls"));
    pictures.insert(QStringLiteral("odf"), Settings::instance()->fileFormatIcon("odt"));
    pictures.insert(QStringLiteral("dir"), kFormatIconFolder + QStringLiteral("dir.png"));
    pictures.insert(QStringLiteral("drive"), kFormatIconFolder + QStringLiteral("drive.png"));

    fileIcons.clear();
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        // Scaled to fit a 75 pixel square with the proportions kept: a picture of 150 x 100
        // becomes 75 x 50.
        fileIcons.insert(it.key(), QPixmap(it.value())
                                           .scaled(kIconSide, kIconSide, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation));
    }
}

// Walks the layout rather than the child widgets, which gives the order in which tiles were added.
// The "Loading..." label also sits in this layout and is dropped by the cast.
QList<CustomResourceFileWidget *> ResourceBankDialog::tiles() const
{
    QList<CustomResourceFileWidget *> found;
    for (int i = 0; i < ui->layoutItems->count(); ++i) {
        if (auto *tile
            = qobject_cast<CustomResourceFileWidget *>(ui->layoutItems->itemAt(i)->widget()))
            found.append(tile);
    }
    return found;
}

// Widgets are deleted at once, not later, so no pointer to a tile may be used after this. A nested
// layout is emptied first and then freed as the item it is.
void ResourceBankDialog::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        else if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

// Takes items from the end, so those that remain keep their grid cells. Asking for more than there
// are just empties the layout.
void ResourceBankDialog::clearLayout(QLayout *layout, int howManyLastItems)
{
    for (int i = 0; i < howManyLastItems && layout->count() > 0; ++i) {
        QLayoutItem *item = layout->takeAt(layout->count() - 1);
        if (QWidget *widget = item->widget())
            delete widget;
        else if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

// A click on the folder already remembered for the category does not scan it again. My Items and
// Collections share one model and so one remembered index; in the other categories a click on the
// tree does nothing here.
void ResourceBankDialog::dirClicked()
{
    const QModelIndex index = ui->dirTree->currentIndex();
    if (!index.isValid())
        return;
    if (ui->buttonMyComputer->isChecked()) {
        if (index == computerIndex)
            return;
        computerIndex = index;
        loadFiles(computerModel->filePath(index));
    } else if (ui->buttonMyResource->isChecked() || ui->buttonCollections->isChecked()) {
        if (index == bankIndex)
            return;
        bankIndex = index;
        loadFiles(bankModel->filePath(index));
    }
}

void ResourceBankDialog::loadFiles(QString path)
{
    // A folder chosen while the last one is still scanned is listed after it, not dropped; it is
    // the folder a search typed meanwhile is about, not the one being scanned.
    if (dirEntries->isRunning()) {
        pendingListing = path;
        currentPath = path;
        return;
    }
    // The path must be a parameter by value: listPendingFolder passes pendingListing itself, and
    // through a reference this line would blank the folder about to be scanned.
    pendingListing.clear();
    setFocus(Qt::OtherFocusReason);
    fileList.clear();
    if (ui->layoutItems->count() > 0)
        clearLayout(ui->layoutItems);
    currentPage = 1;
    // Set before the scan starts, because filesFound drops results whose path is not currentPath.
    currentPath = path;
    ui->lineSearch->clear();
    dirEntries->start(path, QString());
}

// Must run after the scanner has stopped; while it is running loadFiles could only put the folder
// back to wait.
void ResourceBankDialog::listPendingFolder()
{
    if (pendingListing.isEmpty() || dirEntries->isRunning())
        return;
    loadFiles(pendingListing);
}

void ResourceBankDialog::filesFound(const QString &path, const QStringList &files)
{
    // A later folder waits, or the teacher went on to an online source or another folder
    // meanwhile: this scan's files are no longer what is asked for.
    if (!pendingListing.isEmpty() || remoteMode || path != currentPath)
        return;
    // Brings itemsPerPage up to date with the present height before the first page is cut. After
    // loadFiles or searchItems the list is still empty here, so only the page size changes.
    splitterPosChanged();
    // The result replaces what is shown, so that a folder listed twice in a row (a stick
    // plugged in while it was scanned) shows its files once.
    if (ui->layoutItems->count() > 0)
        clearLayout(ui->layoutItems);
    listedPath = path;
    fileList = files;
    itemsCount = fileList.size();
    setFoundItemCount(itemsCount);
    if (itemsCount == 0)
        return;
    WaitCursor wait;
    // The last index is inclusive: with 12 per page, 30 files give 0 to 11 and 5 files give 0 to
    // 4.
    addPageOfFiles(0, qMin(itemsPerPage, itemsCount) - 1);
}

// Both ends are inclusive, and an end past the list is cut off. Tiles are added after those
// already in the layout, so a caller who wants a fresh page clears it first. Paths are built from
// listedPath, since currentPath may already name a folder that is still waiting to be scanned.
void ResourceBankDialog::addPageOfFiles(int first, int last)
{
    const QDir folder(listedPath);
    for (int i = first; i <= last && i < fileList.size(); ++i)
        addFile(fileList.at(i), folder.absoluteFilePath(fileList.at(i)));
}

void ResourceBankDialog::searchItems()
{
    ui->lineSearch->setSearchButtonEnabled(false);
    setFocus(Qt::OtherFocusReason);
    fileList.clear();
    currentPage = 1;
    if (ui->layoutItems->count() > 0)
        clearLayout(ui->layoutItems);
    if (remoteMode) {
        searchRemote();
        return;
    }
    if (dirEntries->isRunning())
        return;
    // Unlike loadFiles, this leaves the text in the field and passes it to the scan, which starts
    // at the folder last asked for.
    dirEntries->start(currentPath, ui->lineSearch->text());
}

// Rounds up: with 12 per page, 24 items give 2 pages and 25 give 3. A page size of zero gives no
// pages instead of a division by zero.
int ResourceBankDialog::pageCount(int count) const
{
    if (itemsPerPage <= 0)
        return 0;
    return count / itemsPerPage + (count % itemsPerPage ? 1 : 0);
}

// Writes the page label from currentPage, so callers set that first; 25 items at 12 per page on
// the first page give "1/3". Selecting files to copy is offered for My Computer only, and a count
// of zero hides the paging row.
void ResourceBankDialog::setFoundItemCount(int count)
{
    qDebug() << "Items found: " << count;
    itemsCount = count;
    fitFoundCount();
    if (count != 0) {
        const bool computer = ui->buttonMyComputer->isChecked();
        const bool items = ui->buttonMyResource->isChecked();
        ui->buttonAddToFavorite->setVisible(computer || items);
        ui->buttonSelectItems->setVisible(computer);
        ui->buttonAddItemsToResource->hide();
        ui->labelPage->setText(QStringLiteral("%1/%2").arg(currentPage).arg(pageCount(count)));
        ui->widgetItemsCount->show();
    } else {
        ui->labelPage->setText(QStringLiteral("0/0"));
        ui->widgetItemsCount->hide();
        ui->buttonAddToFavorite->hide();
    }
}

// The label is more than display: paging reads its position from it, so its "n/m" form must be
// kept. "2/5" gives 2 and 5. Text of another form gives zeros, at which both nextPage and backPage
// stop.
QPair<int, int> ResourceBankDialog::pageLabelNumbers() const
{
    const QStringList parts = ui->labelPage->text().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return {0, 0};
    return {parts.at(0).toInt(), parts.at(1).toInt()};
}

CustomResourceFileWidget *ResourceBankDialog::addFile(QString name, QString path, bool ignoreIcon)
{
    const int n = ui->layoutItems->count();
    auto *tile = new CustomResourceFileWidget(this);
    // The place follows from the number of items already there: the sixth tile has n = 5 and goes
    // to row 1, column 1, counted from zero.
    ui->layoutItems->addWidget(tile, n / kColumns, n % kColumns,
                               Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);
    const int m = n + 1;
    const int c = qMin(m, kColumns);
    const int available = panesWidth();
    // The width is shared by the columns in use so far. With 430 available and a spacing of 10, a
    // single tile gets 430 and each of four gets (430 - 30) / 4 = 100.
    const int w = (available - (c - 1) * ui->layoutItems->spacing()) / c;
    // The file-type pictures are read for the first tile, not at start, which shows none.
    if (fileIcons.isEmpty())
        loadFileIcons();
    // columnScale is zero until the column has been fitted; until then the plain scale is used.
    tile->setScale(columnScale > 0 ? columnScale : scale);
    tile->setFile(name, path, &fileIcons, w, ignoreIcon);
    connect(tile, &CustomWidget::clicked, this, &ResourceBankDialog::fileClicked);
    connect(tile, &CustomResourceFileWidget::doubleTapped, this,
            &ResourceBankDialog::tileDoubleTapped);
    if (ui->buttonSelectItems->isVisible() && ui->buttonSelectItems->isChecked())
        tile->setForSelect(true);
    // While the first row fills up, each new tile narrows the share of the others, so they are
    // resized too. From the fifth tile on the width no longer changes.
    if (m <= kColumns) {
        const QList<CustomResourceFileWidget *> shown = tiles();
        for (CustomResourceFileWidget *earlier : shown) {
            if (earlier != tile)
                earlier->setItemWidth(w);
        }
    }
    return tile;
}

void ResourceBankDialog::addFile(QString name, QString path)
{
    addFile(name, path, false);
}

void ResourceBankDialog::addRemoteResource(QString name, QString path, QString icon)
{
    const QString id = remoteManager ? remoteManager->backendId() : QString();
    // The source's id goes in front of the path, so id "x" and path "a" give "x>a". putOnPage and
    // the drag format below both send this joined text.
    CustomResourceFileWidget *tile = addFile(name, QStringLiteral("%1>%2").arg(id, path), true);
    tile->setIconFromLocalImage(icon.isEmpty() ? Settings::instance()->fileFormatIcon(kDefaultKey)
                                               : icon);
    // The board takes an online item only from the program's own drags.
    tile->iconWidget()->setDragFormat(RemoteResourceManager::dropMimeType(), tile->path().toUtf8());
}

// The label counts pages from 1, so its current number is also the zero-based index of the next
// page. From "2/3" with 12 per page and 30 items, it shows items 24 to 29.
void ResourceBankDialog::nextPage()
{
    const QPair<int, int> numbers = pageLabelNumbers();
    const int current = numbers.first;
    const int total = numbers.second;
    if (current >= total)
        return;
    ++currentPage;
    WaitCursor wait;
    // Unchecked before the tiles are built, because addFile reads this button to decide whether a
    // new tile starts in the selection mode.
    ui->buttonSelectItems->setChecked(false);
    clearLayout(ui->layoutItems);
    if (remoteMode) {
        showItemsLoadingWidget();
        // The buttons stay off until remoteFilesLoaded brings the page, so a second request cannot
        // be started from them meanwhile.
        ui->buttonNextPage->setEnabled(false);
        ui->buttonBackPage->setEnabled(false);
        ui->buttonAddToDocument->setEnabled(false);
        if (remoteManager)
            QMetaObject::invokeMethod(remoteManager, "requestPagedResults", Q_ARG(int, current),
                                      Q_ARG(int, itemsPerPage));
    } else {
        addPageOfFiles(current * itemsPerPage, qMin(itemsCount, (current + 1) * itemsPerPage) - 1);
    }
    ui->labelPage->setText(QStringLiteral("%1/%2").arg(current + 1).arg(total));
}

// The zero-based index of the page before is current - 2: from "3/3" with 12 per page it shows
// items 12 to 23. No cut at the item count is needed, as a page with another after it is full.
void ResourceBankDialog::backPage()
{
    const QPair<int, int> numbers = pageLabelNumbers();
    const int current = numbers.first;
    const int total = numbers.second;
    if (current < 2)
        return;
    --currentPage;
    WaitCursor wait;
    ui->buttonSelectItems->setChecked(false);
    clearLayout(ui->layoutItems);
    if (remoteMode) {
        showItemsLoadingWidget();
        ui->buttonNextPage->setEnabled(false);
        ui->buttonBackPage->setEnabled(false);
        ui->buttonAddToDocument->setEnabled(false);
        if (remoteManager)
            QMetaObject::invokeMethod(remoteManager, "requestPagedResults", Q_ARG(int, current - 2),
                                      Q_ARG(int, itemsPerPage));
    } else {
        addPageOfFiles((current - 2) * itemsPerPage, (current - 1) * itemsPerPage - 1);
    }
    ui->labelPage->setText(QStringLiteral("%1/%2").arg(current - 1).arg(total));
}

// Works out how many tiles fit the height and adjusts the page in place instead of listing the
// folder again. With a height of 500, no overflow, a spacing of 10 and rows of 120, 490 / 120
// gives 4 rows and so 16 tiles.
void ResourceBankDialog::splitterPosChanged()
{
    Settings::instance()->resourceDialogSplitter = ui->splitter->saveState();
    const int spacing = ui->layoutItems->spacing();
    const int rowHeight = tileRowHeight(columnScale > 0 ? columnScale : scale);
    if (rowHeight <= 0)
        return;
    // The rows the view has room for: where the panes stand taller than their view, the tile
    // area is held at the height of its rows, and a page that kept them would never shrink.
    const int overflow = ui->scrollArea->isVisible()
                                 ? qMax(0, ui->scrollAreaWidget->height()
                                                   - ui->scrollArea->viewport()->height())
                                 : 0;
    const int rows = (ui->widgetItems->height() - overflow - spacing) / rowHeight;
    // At least one row: a page of none would keep the last page size.
    const int d = kColumns * qMax(1, rows);
    if (d == itemsPerPage || d == 0)
        return;
    // With nothing listed there are no tiles to add or remove, so the new size just waits for the
    // next listing.
    if (fileList.isEmpty()) {
        itemsPerPage = d;
        return;
    }
    const int current = qMax(1, pageLabelNumbers().first);
    const int old = itemsPerPage;
    itemsPerPage = d;
    firstItemIndex = (current - 1) * old;
    if (d < old) {
        // Only the surplus goes: a full page of 16 cut to 12 loses its last four tiles, and a last
        // page with 10 keeps them all.
        const int count = ui->layoutItems->count();
        if (count > d)
            clearLayout(ui->layoutItems, count - d);
    } else if (remoteMode) {
        if (remoteManager)
            QMetaObject::invokeMethod(remoteManager, "requestPagedResults", Q_ARG(int, current - 1),
                                      Q_ARG(int, d));
    } else {
        // The page grows by the items that follow the ones shown.
        const int shownEnd = firstItemIndex + ui->layoutItems->count();
        // On the first page, growing from 12 to 16 adds items 12 to 15, or fewer where the list
        // ends sooner.
        addPageOfFiles(shownEnd, qMin(itemsCount, firstItemIndex + d) - 1);
    }
    currentPage = firstItemIndex / itemsPerPage + 1;
    ui->labelPage->setText(QStringLiteral("%1/%2").arg(currentPage).arg(pageCount(itemsCount)));
}

// Replaces the computer's folder model with a new one. The listed folder is remembered as a path,
// because an index does not outlive its model, and the tree is taken off the old model before that
// is deleted.
void ResourceBankDialog::updateDisks()
{
    // A bank never opened lists the drives afresh when it first opens.
    if (!computerModel)
        return;
    const bool computer = ui->buttonMyComputer->isChecked();
    QString remembered;
    if (computer) {
        remembered = computerIndex.isValid() ? computerModel->filePath(computerIndex) : QString();
        qDebug() << "Removable media changed; listed folder:" << remembered;
        ui->dirTree->setModel(nullptr);
    }
    delete computerModel;
    computerModel = makeFolderModel(QString());
    computerIndex = QModelIndex();
    if (!computer)
        return;
    showTreeModel(computerModel);
    if (remembered.isEmpty())
        return;
    const QModelIndex index = computerModel->index(remembered);
    if (index.isValid() && QDir(remembered).exists()) {
        // Remembered before the tree's current row is set, so that a dirClicked for the same row
        // finds nothing new and the folder is scanned once.
        computerIndex = index;
        ui->dirTree->setCurrentIndex(index);
        loadFiles(remembered);
    }
}

// Takes in one page from the online source, replacing the "Loading..." label or the old tiles, and
// turns the paging and search buttons back on. fileList receives the titles, which tells
// splitterPosChanged that something is listed.
void ResourceBankDialog::remoteFilesLoaded(RemoteResourcesVector files)
{
    qDebug() << "Requested files loaded: " << files.size();
    clearLayout(ui->layoutItems);
    fileList.clear();
    for (const RemoteResource &file : qAsConst(files)) {
        qDebug().noquote() << file.title + QStringLiteral(": >> ") + file.iconPath;
        addRemoteResource(file.title, file.url, file.iconPath);
        fileList.append(file.title);
    }
    ui->buttonNextPage->setEnabled(true);
    ui->buttonBackPage->setEnabled(true);
    ui->buttonAddToDocument->setEnabled(true);
    ui->lineSearch->setSearchButtonEnabled(true);
}

// The label lies in the tile layout, across all four columns, so the next clearLayout removes it.
// It must be gone before tiles are added, as addFile counts it like a tile.
void ResourceBankDialog::showItemsLoadingWidget()
{
    auto *label = new QLabel(tr("Loading..."), ui->widgetItems);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral("color:white;"));
    label->setMargin(20);
    ui->layoutItems->addWidget(label, 0, 0, 1, kColumns);
}

void ResourceBankDialog::clearContent(bool files, bool dirs)
{
    if (files) {
        // What is no longer shown is no longer listed: a later resize of the tile area (a
        // row hidden here) pages in nothing, not the items of a source signed out of.
        clearLayout(ui->layoutItems);
        fileList.clear();
        ui->lineSearch->clear();
        setFoundItemCount(0);
        ui->widgetTotalItems->hide();
        ui->widgetItemsCount->hide();
    }
    if (dirs)
        ui->remoteDirs->clear();
}

// The remote folder list is cleared in either case; passing false spares the files and clears that
// list alone.
void ResourceBankDialog::clearContent(bool files)
{
    clearContent(files, true);
}

void ResourceBankDialog::clearContent()
{
    clearContent(true, true);
}
