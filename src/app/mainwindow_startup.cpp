#include "mainwindow.h"

#include "autosaver.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/appupdate.h"
#include "core/commandline.h"
#include "core/commandlineactions.h"
#include "core/settings.h"
#include "core/staletempfolders.h"
#include "core/theme.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesmanager.h"
#include "orvix/orvixviewer.h"
#include "orvixmainwindowaccess.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kFreeSpaceCheckDelayMs = 100;
constexpr int kThemeCheckDelayMs = 100;
constexpr int kRestoreCheckDelayMs = 500;
constexpr int kUpdateCheckDelayMs = 5000;
// Below this many free megabytes in the temporary folder the user is warned.
// The paint device's fixed scale factor of devicePixelRatioF.
constexpr double kDevicePixelRatioFScale = 65536.0;
// Side in scene units of a command-line shape that came without a size.
constexpr qreal kDefaultShapeSide = 200;

// Runs that ended without a normal exit leave their temporary folders behind. Cleared once the
// restore offer has been dealt with, so that nothing it might still read is gone before.
void removeStaleTempFolders()
{
    StaleTempFolders::removeBeside(Settings::instance()->tempPath());
}

QString orientationName(Qt::ScreenOrientation orientation)
{
    return QString::fromLatin1(
            QMetaEnum::fromType<Qt::ScreenOrientation>().valueToKey(orientation));
}

// The board as the command-line actions see it: the current document and the page shown.
class WindowCommandLineBoard : public CommandLineActions::Board
{
public:
    WindowCommandLineBoard(ViewController *controller, BDocumentManager *documents)
        : m_controller(controller)
        , m_documents(documents)
    {
    }
    ~WindowCommandLineBoard() override
    {
        CommandLineActions *actions = CommandLineActions::instance();
        if (actions->board() == this)
            actions->connectReceivers(nullptr);
    }

    int pageCount() const override
    {
        BDocument *document = m_documents->document();
        return document ? document->pageCount() : 0;
    }
    void setCurrentPage(int index) override
    {
        if (BDocument *document = m_documents->document())
            document->setCurrentPage(index);
    }
    QGraphicsScene *currentScene() const override
    {
        BPage *page = m_controller ? m_controller->currentPage() : nullptr;
        return page ? page->scene() : nullptr;
    }
    bool addShape(int tool, const QRectF &rect, const QString &hyperlink) override
    {
        if (!m_controller)
            return false;
        const QRectF placed = shapeArea(tool, rect);
        BObject *object
                = m_controller->addSceneItem(static_cast<ToolSelection::Tools>(tool), placed);
        if (!object)
            return false;
        if (!hyperlink.isEmpty())
            object->setHyperlink(hyperlink);
        return true;
    }

private:
    // A shape asked for without a size (or with a broken one) would be an invisible dot, and
    // one placed off the shown part of the page would not be seen: such a shape gets a
    // sensible size and stands in the middle of what the board shows.
    QRectF shapeArea(int tool, const QRectF &rect) const
    {
        GraphicsView *view = m_controller->view();
        const QRectF shown = view ? view->mapToScene(view->viewport()->rect()).boundingRect()
                                  : QRectF(QPointF(0, 0),
                                           QSizeF(kDefaultShapeSide * 4, kDefaultShapeSide * 4));
        QRectF area = rect;
        if (rect.width() < 1 || rect.height() < 1) {
            const qreal side
                    = qMin<qreal>(kDefaultShapeSide, qMin(shown.width(), shown.height()) / 2);
            const qreal width = tool == ToolSelection::T_SHAPE_ELLIPSE ? side * 1.5 : side;
            // Without a size the position alone (when one was given) still says where it goes.
            area = QRectF(rect.topLeft(), QSizeF(width, side));
            if (rect.topLeft().isNull())
                area.moveCenter(shown.center());
        }
        if (!shown.isEmpty() && !shown.intersects(area))
            area.moveCenter(shown.center());
        return area;
    }

    QPointer<ViewController> m_controller;
    BDocumentManager *m_documents;
};
} // namespace

void MainWindow::setFreeTempSpaceQuery(std::function<qint64()> query)
{
    freeTempSpaceQuery = std::move(query);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    windowClosed = false;
    updatePullOutButtonsPos();
    if (firstShowPending)
        runFirstShowWork();
}

void MainWindow::runFirstShowWork()
{
    if (startTime.isValid()) {
        const qint64 elapsed = startTime.elapsed();
        qDebug() << "Application shown in ms:" << elapsed << "sec:" << elapsed / 1000;
        startTime.invalidate();
    }
    QTimer::singleShot(kFreeSpaceCheckDelayMs, this, &MainWindow::checkTempFreeSpace);
    QTimer::singleShot(kThemeCheckDelayMs, Theme::instance(), &Theme::checkThemeValidation);
    // The first show comes before the event loop runs; the actions wait for it, so that a
    // quit action has a loop to end.
    QTimer::singleShot(0, this, &MainWindow::processCommandLine);
    // The copy timer starts only after a copy left by an earlier run has been dealt with,
    // so that the first tick cannot overwrite it.
    QTimer::singleShot(kRestoreCheckDelayMs, this, &MainWindow::checkRestoreFile);
    firstShowPending = false;
    if (updateCheckDue) {
        updateCheckDue = false;
        QTimer::singleShot(0, this, &MainWindow::runAutomaticUpdateCheck);
    }
    // Viewer applications may steer the board from now on.
    orvixAccess = std::make_unique<OrvixMainWindowAccess>(this);
    OrvixBoardAccess::setInstance(orvixAccess.get());
    OrvixViewer::instance(this)->start();
    logScreens();

    Settings *settings = Settings::instance();
    while (!settings->startupMessages.isEmpty())
        MessageHubForm::instance()->addMessage(settings->startupMessages.takeFirst());
}

void MainWindow::scheduleUpdateCheck()
{
    if (!Settings::instance()->autoUpdate)
        return;
    // Once per window, five seconds after it was built. The network stack is made by the
    // request itself, so the check costs the start nothing. A coarse timer may fire 5 % early.
    QTimer::singleShot(kUpdateCheckDelayMs, Qt::PreciseTimer, this, [this]() {
        if (firstShowPending) {
            updateCheckDue = true;
            return;
        }
        runAutomaticUpdateCheck();
    });
}

void MainWindow::runAutomaticUpdateCheck()
{
    // The update panel lives in the settings window; made before the check, it hears every
    // step and comes forward when an update is found.
    ensureSettingsWindow();
    AppUpdate::instance()->checkUpdate();
}

void MainWindow::processCommandLine()
{
    CommandLineActions *actions = CommandLineActions::instance();
    if (!commandLineBoard) {
        commandLineBoard
                = std::make_unique<WindowCommandLineBoard>(controller.data(), documentManager);
        connect(actions, &CommandLineActions::requestOpenFile, this, &MainWindow::requestOpenFile);
        connect(actions, &CommandLineActions::requestOpenNotes, this,
                [](const QString &path) { NotesManager::instance()->loadNotesFile(path); });
        connect(actions, &CommandLineActions::saveFile, this,
                [this](const QString &fileName) { saveFile(fileName); });
        // "add_file" without a scheme places the file where the command line says.
        connect(actions, &CommandLineActions::addFileItem, controller.data(),
                QOverload<QString, QPoint>::of(&ViewController::addFileItem));
    }
    actions->connectReceivers(commandLineBoard.get());
    actions->executeActions();
}

void MainWindow::logScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    qDebug("===== Screen log info     =====");
    qDebug() << "\tDetected screens:" << screens.size();
    for (QScreen *screen : screens) {
        qDebug().noquote() << "\tScreen:" << screen->name();
        qDebug() << "\t\t availableGeometry:" << screen->availableGeometry();
        qDebug() << "\t\t availableSize:" << screen->availableSize();
        qDebug() << "\t\t availableVirtualGeometry:" << screen->availableVirtualGeometry();
        qDebug() << "\t\t availableVirtualSize:" << screen->availableVirtualSize();
        qDebug() << "\t\t depth:" << screen->depth();
        qDebug() << "\t\t devicePixelRatio:" << screen->devicePixelRatio();
        qDebug() << "\t\t geometry:" << screen->geometry();
        qDebug() << "\t\t logicalDotsPerInch:" << screen->logicalDotsPerInch();
        qDebug() << "\t\t logicalDotsPerInchX:" << screen->logicalDotsPerInchX();
        qDebug() << "\t\t logicalDotsPerInchY:" << screen->logicalDotsPerInchY();
        qDebug().noquote() << "\t\t nativeOrientation:"
                           << orientationName(screen->nativeOrientation());
        qDebug().noquote() << "\t\t orientation:" << orientationName(screen->orientation());
        qDebug() << "\t\t physicalDotsPerInch:" << screen->physicalDotsPerInch();
        qDebug() << "\t\t physicalDotsPerInchX:" << screen->physicalDotsPerInchX();
        qDebug() << "\t\t physicalDotsPerInchY:" << screen->physicalDotsPerInchY();
        qDebug() << "\t\t physicalSize:" << screen->physicalSize();
        qDebug().noquote() << "\t\t primaryOrientation:"
                           << orientationName(screen->primaryOrientation());
        qDebug() << "\t\t refreshRate:" << screen->refreshRate();
        qDebug() << "\t\t virtualGeometry:" << screen->virtualGeometry();
        qDebug() << "\t\t virtualSize:" << screen->virtualSize();
    }
    qDebug("\tMainWindow:");
    qDebug() << "\t\t size:" << size();
    qDebug() << "\t\t geometry:" << geometry();
    qDebug() << "\t\t depth:" << depth();
    qDebug() << "\t\t devicePixelRatio:" << devicePixelRatio();
    qDebug() << "\t\t devicePixelRatioF:" << devicePixelRatioF();
    qDebug() << "\t\t devicePixelRatioFScale:" << kDevicePixelRatioFScale;
    qDebug() << "\t\t logicalDpiX:" << logicalDpiX();
    qDebug() << "\t\t logicalDpiY:" << logicalDpiY();
    qDebug() << "\t\t colorCount:" << colorCount();
    qDebug("===== End screen log info =====");
}

void MainWindow::checkTempFreeSpace()
{
    const qint64 freeMb
            = freeTempSpaceQuery ? freeTempSpaceQuery() : Settings::instance()->freeTempSpaceMb();
    if (Settings::isEnoughTempSpace(freeMb))
        return;
    MessageHubForm::instance()->addMessage(
            tr("Current temp location is low on space.Some feature may not work.\nConsider "
               "freeing additional space.\nCurrent available free space %1 MB")
                    .arg(freeMb));
}

void MainWindow::startAutoSaveTimer()
{
    if (Settings::instance()->autoSaveFile)
        autoSaver->startTimer();
}

void MainWindow::checkRestoreFile()
{
    Settings *settings = Settings::instance();
    // Ended before the offer came: the copy waits for the next start.
    if (windowClosed)
        return;
    // A save (or a tick) before the offer writes this run's own copy under the copy's name:
    // neither an earlier run's work to offer nor a stale record to clear under the writer.
    if (settings->autoSaveFilePath.isEmpty() || autoSaver->writesOwnCopy()) {
        startAutoSaveTimer();
        removeStaleTempFolders();
        checkIfFileToOpen();
        return;
    }
    if (QFileInfo::exists(settings->autoSaveFilePath)) {
        autoSaver->holdCopyForOffer();
        MessageHubForm::instance()->addMessage(
                tr("A document to restore was found.\nDo you want to restore it?"), true,
                QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this,
                SLOT(continueCheckRestoreFile(bool)));
        return;
    }
    autoSaver->declineRestore();
    startAutoSaveTimer();
    removeStaleTempFolders();
    qDebug("Info: auto save file don't exists");
    // A stale record is no reason to ignore the file the program was started with.
    checkIfFileToOpen();
}

void MainWindow::continueCheckRestoreFile(bool result)
{
    Settings *settings = Settings::instance();
    // An answer that came after the window closed (a logout's close, a run without a person)
    // loads nothing into the closing program and forgets nothing: the copy waits for the next
    // start.
    if (windowClosed) {
        qInfo("The restore offer was answered after the window closed; the copy is kept.");
        return;
    }
    startAutoSaveTimer();
    removeStaleTempFolders();
    if (result) {
        // Set only now: a file opened while the question waited is no restore. The copy
        // stays until the restored document is saved; one that fails to load stays too.
        restoringAutoSave = true;
        openFile(settings->autoSaveFilePath, true, false);
        return;
    }
    restoringAutoSave = false;
    autoSaver->declineRestore();
    checkIfFileToOpen();
}

void MainWindow::checkIfFileToOpen()
{
    // Given with actions or among others, files are opened by the action queue.
    const CommandLine *commandLine = CommandLine::instance();
    const QStringList files = commandLine->givenFiles();
    if (!commandLine->hasActions() && files.size() == 1)
        openFileOnLaunch(files.first());
}

bool MainWindow::openFileOnLaunch(QString file)
{
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile())
        return false;
    if (Settings::documentFormats().contains(info.suffix().toLower())) {
        openFile(file, true, false);
        return true;
    }
    // Board-in-board notes files open in the notebook; any other file is ignored.
    if (NotesManager::isNotesFile(file)) {
        NotesManager::instance()->loadNotesFile(file);
        return true;
    }
    return false;
}
