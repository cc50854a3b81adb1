#ifndef RESOURCEBANKDIALOG_H
#define RESOURCEBANKDIALOG_H

#include "model/bobject.h"
#include "resources/remoteresource.h"
#include "resources/remoteresourcemanager.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/pulloutpanel.h"

#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class CustomLineEdit;
class CustomResourceFileWidget;
class DirEntries;
class FavoritesWidget;
class QFileSystemModel;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QSpacerItem;
class QSplitter;
class QStackedWidget;
class QTreeView;
class TreeItemDelegate;

// The resource bank: the tall side panel in which the teacher browses the computer's folders,
// the program's own resource folders, favourite folders, collections and online sources, and
// sees the chosen folder as pages of tiles to put on the board. It slides in on its side
// handle and hides itself when it loses the focus, unless it is kept open.
class ResourceBankDialog : public CustomWidget, public PullOutPanel
{
    Q_OBJECT
public:
    // The panel's widgets, by the names the theme and the tests know them by.
    struct Form
    {
        CustomWidget *widgetHeader = nullptr;
        QLabel *labelHeader = nullptr;
        QFrame *line = nullptr;
        CustomWidget *widgetMenu = nullptr;
        CustomWidget *buttonMyComputer = nullptr;
        CustomWidget *buttonMyResource = nullptr;
        CustomWidget *buttonCollections = nullptr;
        CustomWidget *buttonFavorite = nullptr;
        CustomWidget *buttonRemoteResources = nullptr;
        QScrollArea *scrollArea = nullptr;
        CustomWidget *scrollAreaWidget = nullptr;
        QSplitter *splitter = nullptr;
        QWidget *widget = nullptr;
        CustomWidget *widgetLinePath = nullptr;
        QSpacerItem *sourceSpacer = nullptr;
        CustomWidget *sourceSMART = nullptr;
        CustomWidget *sourceClassFlow = nullptr;
        CustomWidget *sourceDropbox = nullptr;
        CustomWidget *sourceGoogleDrive = nullptr;
        QLabel *remoteResourceTitle = nullptr;
        CustomWidget *signOut = nullptr;
        CustomWidget *buttonRefreshFavourite = nullptr;
        CustomWidget *buttonAddDir = nullptr;
        CustomWidget *buttonAddToFavorite = nullptr;
        CustomWidget *buttonPin = nullptr;
        QWidget *widgetPathOld = nullptr;
        QStackedWidget *stackedWidget = nullptr;
        QWidget *pageDir = nullptr;
        QTreeView *dirTree = nullptr;
        QWidget *pageResource = nullptr;
        FavoritesWidget *favoriteWidget = nullptr;
        QWidget *pageRemoteResources = nullptr;
        QListWidget *remoteDirs = nullptr;
        CustomWidget *widgetDialog = nullptr;
        QLabel *labelDialogText = nullptr;
        CustomLineEdit *lineDialog = nullptr;
        CustomWidget *buttonDialogCancel = nullptr;
        CustomWidget *buttonDialogOk = nullptr;
        QLabel *labelDialogError = nullptr;
        QWidget *widget_2 = nullptr;
        CustomWidget *widgetTotalItems = nullptr;
        CustomWidget *buttonSelectItems = nullptr;
        CustomWidget *buttonAddItemsToResource = nullptr;
        CustomLineEdit *lineSearch = nullptr;
        QLabel *labelTotalItems = nullptr;
        CustomWidget *widgetItemsCount = nullptr;
        CustomWidget *buttonBackPage = nullptr;
        QLabel *labelPage = nullptr;
        CustomWidget *buttonNextPage = nullptr;
        CustomWidget *buttonAddToDocument = nullptr;
        CustomWidget *widgetItems = nullptr;
        QGridLayout *layoutItems = nullptr;
        QFrame *frameItemsCount = nullptr;
    };

    explicit ResourceBankDialog(QWidget *parent = nullptr);
    ~ResourceBankDialog() override;

    void setPullOutWidget(QWidget *handle) override;
    QWidget *pullOutWidget() const { return m_pullOutWidget; }

    // Kept open, the bank ignores losing the focus and its handle leaves it alone.
    bool isKeptOpen() const override { return keepOpen; }
    void stopKeepingOpen() override;
    void setKeepOpen(bool keep);

    const Form &form() const { return *ui; }
    // The tiles of the page shown, in grid order.
    QList<CustomResourceFileWidget *> tiles() const;
    int pageSize() const { return itemsPerPage; }
    // The favourite folders the tree shows, the oldest first.
    QStringList favoriteFolders() const { return favoritePaths; }

    // The online source whose pages the panel shows; choosing a source makes it current.
    void setCurrentRemoteManager(RemoteResourceManager *manager);
    RemoteResourceManager *currentRemoteManager() const { return remoteManager; }

    // The folder the dir tree has current, in the model of the category shown, and its
    // parent; null when there is none.
    QString getPath() const;
    QString getParentPath() const;

signals:
    // A note for the message hub, such as a file that could not be copied into the bank.
    void userMessage(const QString &message);
    // Pictures the collection search put on the page, for the board to record as one step.
    void collectionObjectsPlaced(const BObjectList &objects);

public slots:
    void updateScale();

private slots:
    void categoryChanged();
    void clearLayout(QLayout *layout);
    void dirClicked();
    void loadFiles(QString path);
    CustomResourceFileWidget *addFile(QString name, QString path, bool ignoreIcon);
    void addFile(QString name, QString path);
    void addRemoteResource(QString name, QString path, QString icon);
    void backPage();
    void nextPage();
    void showFavorite(QString path);
    void showFavorite();
    void clickedFavorite();
    void pinClicked();
    void setFontColor(QColor c);
    void filesFound(const QString &path, const QStringList &files);
    void lineEditFocusChanged(bool focus);
    void searchItems();
    // Return or the search button: the collection's catalogue in Collections, else file names.
    void selectSearch();
    void splitterPosChanged();
    void clearLayout(QLayout *layout, int howManyLastItems);
    void updateDisks();
    void onFocusOut(QPoint globalPoint);
    void setFoundItemCount(int count);
    void remoteFilesLoaded(RemoteResourcesVector files);
    void showItemsLoadingWidget();
    void clearContent(bool files, bool dirs);
    void clearContent(bool files);
    void clearContent();
    void onRbUpdate();
    // What the teacher does with the listing: selecting, adding to the page, copying into the
    // bank, favourites and the folders of My Items.
    void fileClicked();
    void selectItemsToResource();
    void onFileAdd();
    // A double tap on a tile puts that file on the page, selected or not.
    void tileDoubleTapped();
    void addItemsToResource();
    void addPathToFavorite();
    void addFavoriteItem(QString path);
    void showContextMenu(QPoint point);
    void addResourceDir();
    void acceptNewDir();
    void acceptRename();
    void acceptDelete();
    void dialogCancel();
    // The Remote category's sources.
    void setRemoteResource(int managerID);
    void setRemoteSourceSMART();
    void setRemoteSourceDropBox();
    void setRemoteSourceGoogleDrive();
    void setRemoteSourceClassFlow();
    void showRemoteSources();
    void hideRemoteSources();
    void initRemoteResourceConnections(RemoteResourceManager *manager);
    void removeRemoteResourceConnections(RemoteResourceManager *manager);
    void remoteDirsLoaded(QStringList dirs);
    void remoteDirDoubleClicked(QListWidgetItem *item);
    void remoteResourceSignedIn();
    void remoteResourceSignedOut();
    void remoteResourceAuthFailed();
    void remoteSearchFailed(QString error);
    void cancelRemoteSearch();
    void searchRemote();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void fitTilesToWidth();
    // The width the panes have in their scroll view, a shown scroll bar taken off.
    int panesWidth() const;
    // The count of items found, whole beside the search field at the row's width.
    void fitFoundCount();
    void fitCategoryButtons();
    // The side of the category squares at a factor of their size.
    int categorySide(double factor) const;
    // The height of one row of tiles, with the gap under it, at a factor of its size.
    static int tileRowHeight(double factor);
    // The factor, up to the scale, at which the column down the panel (title, categories,
    // folders, search row, paging row and a row of tiles) fits the panel's height.
    double fittedColumnScale() const;
    // The column's rows, their buttons, fonts and the tiles laid out at the fitted factor.
    void fitColumn();
    // The panes at the view's height, or taller where their least needs more.
    void fitPanes();
    void setupButtons();
    void makeConnections();
    void createResourceFolders();
    // The folder trees, made when the bank is first shown or used.
    void ensureFolderTrees();
    void loadFileIcons();
    // The teacher's pictures and documents folders opened in the computer's tree, the
    // pictures listed.
    void showStartFolders();
    // A folder asked for while another was still being scanned, listed when that scan ends.
    void listPendingFolder();
    // While a press is held on the tree, the pressed row keeps its place under the pointer
    // when the watched folders change.
    void keepHeldRowStill();
    // Puts the files on the current page, each centred on the middle of what the board shows.
    void putOnPage(const QList<CustomResourceFileWidget *> &chosen);
    QFileSystemModel *makeFolderModel(const QString &root);
    void setButtonCaption(CustomWidget *button, const QString &text, int alignment, double ratio);
    void setCategoryCaptions();
    void setSourceCaptions(bool wide);
    void setCaptionColours();
    void selectCategory(CustomWidget *button);
    void showTreeModel(QFileSystemModel *treeModel);
    void addPageOfFiles(int first, int last);
    int pageCount(int count) const;
    QPair<int, int> pageLabelNumbers() const;
    bool isPointerOverKeyboard() const;
    enum class Question { NewFolder, Rename, Delete };
    void openQuestion(Question question, const QString &text, const QString &name);
    // Why a typed folder name cannot be used, or an empty text when it can.
    static QString folderNameError(const QString &name);
    // Whether the folder is the resource bank's root or lies inside it.
    bool isInsideBank(const QString &folder) const;
    // Title, search row and splitter of the chosen online source.
    void layRemoteSource(int managerID, RemoteResourceManager *manager);
    // The chosen source shown again as it was left: its current folder while signed in.
    void showChosenSourceAgain(int managerID, RemoteResourceManager *manager);

    Form *ui = nullptr;
    DirEntries *dirEntries = nullptr;
    QFileSystemModel *computerModel = nullptr;
    QFileSystemModel *bankModel = nullptr;
    TreeItemDelegate *treeDelegate = nullptr;
    QPersistentModelIndex computerIndex;
    QPersistentModelIndex bankIndex;
    QString bankRootPath;
    QString collectionsPath;
    QStringList fileList;
    // The folder whose scan gave fileList.
    QString listedPath;
    QString currentPath;
    QString pendingListing;
    QPersistentModelIndex heldRow;
    int heldRowTop = 0;
    bool followStartFolder = false;
    QStringList favoritePaths;
    QString editedFolderName;
    // The folder that the rename or delete question is about, found under the pointer.
    QString editedFolderPath;
    int itemsPerPage = 12;
    int itemsCount = 0;
    int firstItemIndex = 0;
    int currentPage = 0;
    QMap<QString, QPixmap> fileIcons;
    double scale = 1.0;
    // The factor the column's heights are laid out at: the scale, or less on a short board.
    double columnScale = 0;
    bool keepOpen = false;
    // The search field lost its focus to the on-screen keyboard, which still types into it.
    bool typingOnKeyboard = false;
    QPointer<QWidget> m_pullOutWidget;
    bool remoteMode = false;
    int remoteType = 0;
    QPointer<RemoteResourceManager> remoteManager;
    // Whether the panel shows the chosen source now; leaving the Remote category hides it.
    bool remoteSourceShown = false;
    // Sources that said they are signed in, until they sign out or are refused; a source
    // deleted leaves a null entry, so one made anew at its address never counts.
    QList<QPointer<RemoteResourceManager>> signedInSources;
};

#endif // RESOURCEBANKDIALOG_H
