#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "core/commandlineactions.h"
#include "formats/pptx/libopcwrapper.h"
#include "records/bproperties.h"
#include "records/toolselection.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class AppInstanceMonitor;
class ApplicationSettingsWidget;
class AutoSaver;
class BDocument;
class BDocumentManager;
class BPage;
class ClassicMenu;
class DesktopClassicMenu;
class DesktopModernMenu;
class FileLoadProgress;
class FullScreenWidget;
class ResourceBankDialog;
class GraphicsView;
class SlideShow;
class ModernMenu;
class OrvixMainWindowAccess;
class QFileDialog;
class QPainter;
class QPaintDevice;
class QPrinter;
class QProgressBar;
class SaveFileDialog;
class SaveImageDialog;
class PullOutWidget;
class ViewController;

namespace Ui {
class MainWindow;
}

// The program's one top-level window and the owner of the board's machinery.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString windowBaseTitle() const { return baseTitle; }
    // The window title for the lesson at path: its file name, then its folder in brackets, so
    // that two lessons of one name in different folders tell apart; untitled without a path.
    QString lessonTitle(const QString &path) const;
    GraphicsView *boardView() const { return view; }
    BDocumentManager *documents() const { return documentManager; }
    AutoSaver *autoSaves() const { return autoSaver; }
    // Closes an open page replay as its Close button does, so the page holds the document.
    void closeOpenReplay();
    // The program's own save dialog once it has been shown; null before.
    SaveFileDialog *ownSaveDialog() const { return saveDialog; }
    bool isQuitting() const { return quitting; }
    // The picture export dialog once it has been shown; null before.
    SaveImageDialog *imageDialog() const { return saveImageDialog; }
    // The "please wait" window while a document loads; null otherwise.
    FileLoadProgress *loadProgressWindow() const { return loadProgress; }
    // The window that tells how far a long save has come, while it writes; null otherwise.
    FileLoadProgress *saveProgressWindow() const { return saveProgress; }
    // The touch interface's bar along one window edge.
    ModernMenu *touchMenu() const { return modernMenu; }
    // The classic interface's bar along the top or bottom edge (mainwindow_handles.cpp); made
    // on first use, since most starts never switch the classic interface on.
    ClassicMenu *classicBar();
    // The three screen-edge handles, in the order they were made (mainwindow_handles.cpp).
    QList<PullOutWidget *> handles() const;
    // Height of the touch menu (or the classic menu) and of its open submenu.
    QPair<int, int> menuHeights() const;
    // Gives the session tools and resource bank handles their panels, children of this
    // window; a null panel leaves that handle as it is.
    void setHandlePanels(QWidget *sessionTools, QWidget *resourceBank);
    // Locks and unlocks the handles with the rest of the interface.
    void disableHandles();
    void enableHandles();

    // Paints the page's background into backgroundRect and its scene into target (a null
    // target means the whole device).
    void renderPage(BPage *page, QPainter &painter, QRectF backgroundRect, QRectF target);
    // Renders pages [start, end) of the current document, one printer page each; -1 means the
    // first or the last page. With sheetPerPage each sheet of a paged device is sized to its
    // board page. False when nothing could be painted on the device.
    bool printPages(QPaintDevice *printer, QProgressBar *bar, bool onlyCurrent, int start, int end,
                    bool sheetPerPage = false);
    // Prints the pages that the accepted print dialog left chosen in the printer, each sheet
    // turned to the board's orientation; false when nothing could be printed.
    bool printChosenPages(QPrinter *printer, bool onlyCurrent);
    // The board's page at zoom 1 as the window shows it; empty before it is laid out.
    QSizeF boardPageSize() const;
    static QString nextFreeImageName(QString directory, QString suffix, QString prefix);
    QString askSaveFileName(QWidget *parent, QString filter);
    // Where an export of the lesson is suggested: the lesson's folder and name (or "Untitled")
    // with the export's ending.
    QString suggestedExportName(const QString &suffix) const;
    // The lesson on the board as Save knows it: the file it is saved to, or the one a restored
    // copy was made from; empty for an untitled lesson.
    QString lessonPath() const;
    // Whether the folder is one the program keeps beside the lessons (auto-save copies,
    // backups), where no lesson is saved.
    static bool isProgramFolder(const QString &folder);

    // Window modes (mainwindow_modes.cpp).
    GraphicsView *desktopBoardView() const { return desktopView; }
    bool isDesktopModeShown() const { return desktopModeShown; }
    bool isClassicInterface() const { return isClassicMode; }
    // Closes the window from any mode: over the desktop or in full screen the window comes back
    // first, since the other window on the screen would keep the program running and a
    // question about unsaved work needs a window to stand in.
    void closeFromAnyMode();
    // The classic interface's side menu of the desktop and full-screen modes
    // (mainwindow_classicdesktop.cpp); null until one of them first shows it.
    DesktopClassicMenu *classicDesktopMenu() const;
    // Puts the side menu into the full-screen window, bound to the board document, with its
    // zoom buttons zooming the board there.
    void placeClassicMenuInFullScreen(QWidget *fullScreenWindow);
    // Start-up checks (mainwindow_startup.cpp). The query gives the temporary folder's free
    // megabytes; tests replace the disk's answer with their own.
    void setFreeTempSpaceQuery(std::function<qint64()> query);
    // The application settings window (mainwindow_settings.cpp); null until it is first asked
    // for, or made at start when updates are looked for automatically.
    ApplicationSettingsWidget *settingsWindow() const;
    // The part of the screen, in global coordinates, that the main window shows and its bars
    // leave free: where its floating windows may stand (mainwindow_settings.cpp).
    QRect uncoveredArea() const;
    // The window's part beside its bars (also where the window reaches past the screen),
    // without the strips of the pull-out handles at its side edges: where windows, palettes
    // and questions open (mainwindow_settings.cpp).
    QRect windowArea() const;

public slots:
    // Window modes, zoom and view (mainwindow_modes.cpp).
    void changeMode(int mode);
    void changeAppMode(bool isDesktopMode);
    void showDesktopMode();
    void showAppMode();
    void showFullscreenMode();
    void setClassicMode(bool isClassic);
    void toggleMenuVisibility(bool visible);
    void onBlockPaintingUiChanged(bool block = false);
    bool startViewingMode(bool setNewDocument = true);
    void stopViewingMode(bool setNewDocument = true);
    void onHideApplicationRequest();
    void updatePage();
    void setViewScale(double viewScale);
    void zoomIn();
    void zoomOut();
    void resetPageTransform();
    void onSceneTransformChanged();
    void onSceneZoomFactorChanged(double newZoom);
    // Shows the application settings window with the stored values (mainwindow_settings.cpp).
    void showSettings();

    // Start-up checks after the first show (mainwindow_startup.cpp).
    void checkTempFreeSpace();
    void checkIfFileToOpen();
    bool openFileOnLaunch(QString file);
    void processCommandLine();

    void saveFileDialog();
    QString showSaveDialog();
    void saveFileDialogAccepted(QString fileName = QString());
    void saveFileDialogRejected();
    void saveFile(QString fileName, QString password = QString(), bool autosave = false);
    void quickSave();
    void quitApp();

    // Asks about unsaved work first, as a new document does, then shows the open dialog.
    void openFileDialog();
    void continueOpenFileDialog(QDialogButtonBox::ButtonRole result);
    // Opens the lessons that later starts of the program hand to the monitor, also those that
    // came before the window was made.
    void watchHandOvers(AppInstanceMonitor *monitor);
    // Opens the first of the files that another start of the program handed over, as the
    // open dialog opens a chosen file: after the question about unsaved work.
    void openHandedFiles(const QStringList &files);
    void continueOpenHandedFile(QDialogButtonBox::ButtonRole result);
    void openFile(QString path, bool clearDocument = true, bool appendFile = false);
    void fileLoaded(bool clearDocument);
    void fileLoadError(QString error, QString title);
    // Stops a load under way at its next page (a close or termination request that came
    // between its pages); the load then ends as a failed one. False while no load runs.
    bool stopLoading();
    // Copies a file about to be opened into the backup folder; gives the copy's path, or an
    // empty string when the copy failed.
    QString makeBackupCopy(QString filePath);
    // Offers a copy left by a run that did not end normally, and starts the copy timer.
    void checkRestoreFile();
    void continueCheckRestoreFile(bool result);
    void newDocument();
    void continueNewDocument(QDialogButtonBox::ButtonRole result);
    // A board document that an object's link names; asks to save a modified board first
    // (mainwindow_links.cpp).
    void openLinkedDocument(QString path);
    // Any document that replaces the board's (a link, the command line, a drop that opens):
    // a modified board is offered for saving first.
    void openReplacingDocument(QString path);
    void continueOpenLinkedDocument(QDialogButtonBox::ButtonRole result);

    void savePdfFileDialog(QString filePath = QString());
    void printFileDialog(bool onlyCurrent = false);
    void exportPageFileDialog();
    void savePictureFileDialog();
    void savePictures(QString directoryPath, QString suffix, QString prefix);
    void exportPageAsImage(QString path);
    void savePptxPresentation(QString fileName = QString());

    // Board cache document (mainwindow_cache.cpp).
    void onCacheDocument(bool push);
    void onClearDocumentCache();
    void cacheTimeout();
    void macLoadFileHelper();

    void updatePullOutButtonsPos();
    // Keeps the pages, the handles' panels and the message hub in the board area that the
    // shown bar leaves free (after a resize, a change of interface, a move of the bar).
    void followBoardArea();
    void updatePullOutButtonsScale();
    // The next and the previous page of the document shown at that moment
    // (mainwindow_pageturn.cpp).
    void nextPage();
    void previousPage();
    // Lock and unlock the menus and the handles together.
    void disableConnections();
    void enableConnections();

signals:
    void documentSaved();
    void doneProcessingIncomingMessage();
    void requestOpenFile(QString file);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onDocumentModifiedChanged(bool modified);
    void finishCloseEvent(QDialogButtonBox::ButtonRole result);
    void onAutoSaveChanged(bool enabled);
    // The teacher's answer about a lesson changed on the disk since it was opened or saved.
    void answerChangedFile(QDialogButtonBox::ButtonRole role);

private:
    // What is left of area once the visible bars take their strips along its edges.
    QRect areaBesideBars(QRect area) const;
    // The page's objects alone, the source area scaled into target.
    void renderLesson(BPage *page, QPainter &painter, const QRectF &target, const QRectF &source);
    // One board page on one sheet, whole, as large as fits and centred.
    void printPage(BPage *page, QPainter &painter, const QRectF &sheet);
    void buildBoard();
    void buildAutoSaver();
    void connectLoading();
    // The open dialog itself, once unsaved work has been dealt with.
    void chooseFileToOpen();
    // Puts the save question about unsaved work, answered to the named slot.
    void askToSaveChanges(const char *answerSlot);
    void resetToNewDocument();
    void cancelQuit();
    // The save itself, once the target has been checked (mainwindow_save.cpp).
    void writeLesson(const QString &fileName, const QString &password);
    // What a save that did not happen leaves: the auto-save's wait window goes, and a quit
    // that waited for the save lets the teacher choose again.
    void saveNotDone(bool autosave);
    void showSaveProgress(const QString &fileName, qint64 bytesWritten);
    void hideSaveProgress();
    void connectQuit();
    void continueCloseEvent();
    void storeWindowGeometry();
    // Window modes (mainwindow_modes.cpp).
    void connectModes();
    void fitWindowIntoScreen(QWidget *window);
    // Moves a window that does not lie inside the area to its top-left corner and shrinks it
    // to the area's size where it is larger.
    static void fitWindowInto(QWidget *window, const QRect &available);
    // A windowed touch start takes the geometry the last run left; either way the window
    // then fits the free area of the screen it opens on.
    void restoreWindowGeometry();
    void createDesktopView();
    void bindDocument(bool connectSignals);
    // The one-touch palette out of the way of a dialog and back afterwards; moved under the
    // desktop view and back with the mode (mainwindow_handles.cpp).
    bool setOneTouchToolAside();
    void bringOneTouchToolBack(bool wasVisible);
    void moveOneTouchTool(QWidget *parent);
    // Classic full-screen mode and the one-touch palette (mainwindow_fullscreen.cpp).
    void takeViewBackFromFullScreen();
    void connectFloatingMenu();
    // The touch interface's menu over the desktop (mainwindow_desktopmenu.cpp).
    void showTouchDesktopMenu();
    void hideTouchDesktopMenu();
    DesktopModernMenu *desktopModernMenu = nullptr;
    // The classic interface's side menu over the desktop (mainwindow_classicdesktop.cpp).
    void showClassicDesktopMenu();
    void hideClassicDesktopMenu();
    // Over the desktop the resource bank lies in the desktop view, as the tool windows do;
    // back on the board it returns to this window.
    void placeResourceBank(bool overDesktop);
    // Connects the resource bank, made on first use, and hands it to the handle and the menus.
    void takeUpResourceBank(ResourceBankDialog *bank);
    DesktopClassicMenu *classicDesktopMenuUnder(QWidget *parent);
    QPointer<DesktopClassicMenu> desktopClassicMenu;
    // Start-up checks (mainwindow_startup.cpp).
    void runFirstShowWork();
    void scheduleUpdateCheck();
    void runAutomaticUpdateCheck();
    void logScreens();
    void startAutoSaveTimer();
    // Shows an export's file dialog with its base name selected; the chosen file, or empty.
    QString askExportName(QFileDialog *dialog);
    SaveImageDialog *pictureDialog();
    void showSaveImageDialog(bool singlePage);
    void connectOutputRequests();
    // Keeps the records of what was on the board before a load, for the controller.
    void rememberOldProperties(bool clearDocument);
    // The history a load gives its objects: an opened document's as read, appended ones
    // recorded as created.
    void reportLoadedObjects(BDocument *document, bool clearDocument);
    void hideLoadProgress();
    void buildHandles();
    void buildTouchMenu();
    void buildClassicMenu();
    // The menus and the command line ask for document commands through Settings' signals.
    void connectDocumentRequests();
    // The application settings window, made once (mainwindow_settings.cpp).
    ApplicationSettingsWidget *ensureSettingsWindow();
    // The on-screen keyboard and its hooks (mainwindow_keyboard.cpp).
    void buildKeyboard();
    // Lets the on-screen keyboard serve the edit fields of a file dialog that is shown.
    static void offerKeyboardTo(QWidget *dialog);
    static void withdrawKeyboardFrom(QWidget *dialog);

    BPropertiesList oldProperties;
    std::unique_ptr<Ui::MainWindow> ui;
    QPointer<ViewController> controller;
    BDocumentManager *documentManager = nullptr;
    GraphicsView *view = nullptr;
    AutoSaver *autoSaver = nullptr;
    // Plays the pages one after another; the board's set-up window starts it.
    SlideShow *slideShow = nullptr;
    SaveFileDialog *saveDialog = nullptr;
    SaveImageDialog *saveImageDialog = nullptr;
    FileLoadProgress *loadProgress = nullptr;
    FileLoadProgress *saveProgress = nullptr;
    // The save that waits for the answer about a file changed on the disk.
    QString changedFilePath;
    QString changedFilePassword;
    QMap<QString, QString> changedFileParameters;
    // A close asked for while a save wrote comes again once it has ended.
    bool closeAfterSave = false;
    ModernMenu *modernMenu = nullptr;
    ClassicMenu *classicMenu = nullptr;
    PullOutWidget *resourceBankHandle = nullptr;
    PullOutWidget *sessionToolsHandle = nullptr;
    PullOutWidget *desktopHandle = nullptr;
    QString baseTitle;
    bool quitting = false;
    // Closed for good (until shown again): an answer or a timer that comes later starts no load.
    bool windowClosed = false;
    bool restoringAutoSave = false;
    QString openingPath;
    // The handed-over file that waits for the answer about unsaved work.
    QString handedFile;
    bool modifiedBeforeOpening = false;
    QString titleBeforeOpening;
    QString lastSavePathBeforeOpening;
    // The lesson a restored copy was made from, empty for an untitled one: its Save dialog
    // offers that name and folder until the lesson is saved or another one takes the board.
    QString restoredLessonPath;
    QMap<QString, QString> parametersBeforeOpening;
    bool documentModified = false;
    // The document waiting for the answer to the save question.
    QString pendingLinkedDocument;
    bool lastSaveSucceeded = false;
    bool constructing = true;
    bool firstShowPending = true;
    QElapsedTimer startTime;
    // Window modes (mainwindow_modes.cpp).
    GraphicsView *desktopView = nullptr;
    bool isClassicMode = false;
    bool viewInFullScreenWidget = false;
    // The full-screen mode's window, made on first use and kept.
    FullScreenWidget *fullScreenWidget = nullptr;
    bool desktopModeShown = false;
    int blockedTool = -1;
    int savedTool = 0;
    ToolSelection::ToolParams savedToolParams;
    QList<QMetaObject::Connection> documentConnections;
    // Start-up checks (mainwindow_startup.cpp).
    std::function<qint64()> freeTempSpaceQuery;
    // The automatic update check came due before the window had shown; it runs at the show.
    bool updateCheckDue = false;
    std::unique_ptr<CommandLineActions::Board> commandLineBoard;
    std::unique_ptr<OrvixMainWindowAccess> orvixAccess;
    // Writes the PPTX export; kept for the window's life, as its maximum slide size is.
    LibopcWrapper presentationWriter;
    QPointer<ApplicationSettingsWidget> settingsWidget;
};

#endif // MAINWINDOW_H
