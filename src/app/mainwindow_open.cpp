#include "mainwindow.h"

#include "autosaver.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/appinstancemonitor.h"
#include "core/notification.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>

namespace {
const QString kBackupFolder = QStringLiteral("backup/");
const QString kFilePath = QStringLiteral("filePath");
const char kAppendFileProperty[] = "appendFile";
const QString kBackupStamp = QStringLiteral("dd_MM_yyyy-hh_mm_ss");
const char kClearDocumentProperty[] = "loadClearsDocument";
const char kLoadStoppedProperty[] = "loadStopped";
// How often a long load lets the window paint and take a termination request.
constexpr int kLoadEventsIntervalMs = 50;
} // namespace

void MainWindow::connectLoading()
{
    connect(documentManager, &BDocumentManager::fileLoaded, this, &MainWindow::fileLoaded);
    connect(documentManager, &BDocumentManager::loadError, this, &MainWindow::fileLoadError);
    // What a load left out is told without stopping the teacher.
    connect(documentManager, &BDocumentManager::loadNotice, this,
            [](const QString &message) { MessageHubForm::instance()->addMessage(message, false); });
    // A file the command line or another start of the program names replaces the board's
    // document: unsaved work is asked about first.
    connect(this, &MainWindow::requestOpenFile, this, &MainWindow::openReplacingDocument);
    // A board document dropped or inserted on the board is appended to the open one, after
    // the drop that asked for it has been handled.
    // One that replaces the board's document asks about unsaved work first.
    connect(
            Settings::instance(), &Settings::insertFile, this,
            [this](const QString &file, bool clearDocument, bool appendFile) {
                if (clearDocument)
                    openReplacingDocument(file);
                else
                    openFile(file, clearDocument, appendFile);
            },
            Qt::QueuedConnection);
    // Between the pages of a long load the window paints, shows how far the load is and takes
    // a termination request; the user's input and timers wait until the document is there.
    connect(documentManager, &BDocumentManager::loadProgress, this,
            [this, clock = QElapsedTimer()](int pagesRead, int pageCount) mutable {
                if (loadProgress)
                    loadProgress->setPageProgress(pagesRead, pageCount);
                if (clock.isValid() && clock.elapsed() < kLoadEventsIntervalMs)
                    return;
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                                | QEventLoop::X11ExcludeTimers);
                clock.start();
            });
}

bool MainWindow::stopLoading()
{
    if (!documentManager->isReadingPages())
        return false;
    setProperty(kLoadStoppedProperty, true);
    documentManager->cancelLoad();
    return true;
}

void MainWindow::askToSaveChanges(const char *answerSlot)
{
    MessageHubForm::instance()->addMessage(
            tr("The document has been modified. Do you want to save your changes?"), true,
            QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel, this,
            answerSlot);
}

void MainWindow::openFileDialog()
{
    if (documentManager->isDocumentModified()) {
        askToSaveChanges(SLOT(continueOpenFileDialog(QDialogButtonBox::ButtonRole)));
        return;
    }
    chooseFileToOpen();
}

void MainWindow::continueOpenFileDialog(QDialogButtonBox::ButtonRole result)
{
    if (result == QDialogButtonBox::RejectRole)
        return;
    if (result == QDialogButtonBox::AcceptRole) {
        quickSave();
        // A save that needs the dialog, or that failed, has not secured the work yet.
        if (documentModified)
            return;
    }
    chooseFileToOpen();
}

void MainWindow::chooseFileToOpen()
{
    Settings *settings = Settings::instance();
    // The documents folder, as for a first save: the program's own folder is no place for
    // a teacher's lessons.
    if (settings->_lastLoadPath.isEmpty())
        settings->_lastLoadPath = settings->savePath();
    QFileDialog dialog(this, tr("Open File"), settings->_lastLoadPath,
                       Settings::openDocumentFilters());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Modal before it shows: a visible window takes no new modality, and exec would then
    // leave the rest of the program open to clicks.
    dialog.setWindowModality(Qt::ApplicationModal);
    fitFileDialog(&dialog, this);
    const bool paletteShown = setOneTouchToolAside();
    dialog.show();
    offerKeyboardTo(&dialog);
    const int answer = dialog.exec();
    withdrawKeyboardFrom(&dialog);
    bringOneTouchToolBack(paletteShown);
    const QString file = answer == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (file.isEmpty())
        return;
    makeBackupCopy(file);
    // The question about unsaved work has been answered before the dialog.
    openFile(file);
}

void MainWindow::watchHandOvers(AppInstanceMonitor *monitor)
{
    const auto open = [this, monitor] { openHandedFiles(monitor->takeHandedFiles()); };
    connect(monitor, &AppInstanceMonitor::filesHandedOver, this, open);
    QTimer::singleShot(0, this, open);
}

void MainWindow::openHandedFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    if (files.size() > 1)
        qDebug() << "Handed-over files beyond the first are not opened:" << files.mid(1);
    // What the open dialog could never pick (a folder, a pipe, a device) is not read at all:
    // reading a pipe would hold the window. A missing file gets the loader's own message.
    const QFileInfo info(files.first());
    if (info.exists() && !info.isFile()) {
        qDebug() << "Handed-over path is no file, not opened:" << files.first();
        return;
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
    // A second hand-over while the question waits replaces the file it is about.
    handedFile = files.first();
    if (documentManager->isDocumentModified()) {
        askToSaveChanges(SLOT(continueOpenHandedFile(QDialogButtonBox::ButtonRole)));
        return;
    }
    continueOpenHandedFile(QDialogButtonBox::DestructiveRole);
}

void MainWindow::continueOpenHandedFile(QDialogButtonBox::ButtonRole result)
{
    const QString file = handedFile;
    handedFile.clear();
    if (result == QDialogButtonBox::RejectRole || file.isEmpty())
        return;
    if (result == QDialogButtonBox::AcceptRole) {
        quickSave();
        if (documentModified)
            return;
    }
    if (QFileInfo(file).isFile())
        makeBackupCopy(file);
    openFile(file);
}

QString MainWindow::makeBackupCopy(QString filePath)
{
    const QString folder = QDir(Settings::instance()->settingsPath()).filePath(kBackupFolder);
    if (!QFileInfo::exists(folder)) {
        qDebug() << "Creating backup directory:" << folder;
        QDir().mkpath(folder);
    }
    // Backups hold the user's documents, protected ones among them: only the owner may read them.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QFileInfo source(filePath);
    QString target = folder + source.fileName();
    if (QFileInfo::exists(target)) {
        if (QFileInfo(target).size() == source.size()) {
            qDebug() << "File exist in backup and has same size, skipping backup for:" << filePath;
            return target;
        }
        target = folder + source.completeBaseName()
                 + QDateTime::currentDateTime().toString(kBackupStamp) + QLatin1Char('.')
                 + source.suffix();
        qDebug() << "File exist in backup, seting name to:" << target;
    }
    if (QFile::copy(filePath, target)) {
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qDebug() << "Copied from:" << filePath << "to:" << target;
        return target;
    }
    qDebug() << "Error copying from:" << filePath << "to:" << target;
    return QString();
}

void MainWindow::openFile(QString path, bool clearDocument, bool appendFile)
{
    qDebug() << "--- Load file:" << path << "clear document:" << clearDocument;
    setProperty(kAppendFileProperty, appendFile);
    setProperty(kClearDocumentProperty, clearDocument);
    setProperty(kLoadStoppedProperty, QVariant());
    if (path.isEmpty())
        return;

    if (!loadProgress)
        loadProgress = new FileLoadProgress(this);
    loadProgress->showProgress(path);
    // The window must paint before the load blocks the event loop; neither the user's input
    // nor a timer (a queued command-line action) may run in the middle of an open.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::X11ExcludeTimers);

    Settings *settings = Settings::instance();
    autoSaver->pauseTimer();
    settings->_lastLoadPath = QFileInfo(path).absoluteFilePath();

    // Kept so that a file that cannot be opened leaves the window as it was.
    openingPath = path;
    titleBeforeOpening = windowTitle();
    parametersBeforeOpening = settings->saveParameters;
    lastSavePathBeforeOpening = settings->_lastSavePath;
    modifiedBeforeOpening = documentModified;
    rememberOldProperties(clearDocument);

    // A restored copy is the lesson it was made from, or an untitled one: the copy's own name
    // and the program's folder that holds it are never the lesson's.
    const QString lessonPath = restoringAutoSave ? settings->autoSaveLastFilePath : path;
    if (clearDocument) {
        controller->releasePage();
        setWindowTitle(lessonTitle(lessonPath));
        settings->saveParameters.clear();
        settings->saveParameters.insert(kFilePath, path);
        // The documents are not emptied here: the loader replaces them once the file has
        // been read, so a damaged file or a refused password leaves the board's work intact.
    }
    if (restoringAutoSave)
        settings->saveParameters.clear();
    settings->_lastSavePath = lessonPath;
    documentManager->load(path, BDocumentManager::formatForFile(path), clearDocument);
}

void MainWindow::fileLoaded(bool clearDocument)
{
    BDocument *document = documentManager->document();
    qDebug() << "file loaded -" << (document ? document->pageCount() : 0) << "page(s)"
             << "clear document:" << clearDocument;
    hideLoadProgress();
    if (document) {
        if (clearDocument)
            document->setCurrentPage(0);
        controller->setPage(document->currentPage());
        controller->updatePagesList();
        reportLoadedObjects(document, clearDocument);
    }
    if (modernMenu)
        modernMenu->setDocument(document);

    const QVariant append = property(kAppendFileProperty);
    const bool appended = append.isValid() && append.toBool();
    setProperty(kAppendFileProperty, QVariant());

    Settings *settings = Settings::instance();
    const bool restored = restoringAutoSave;
    if (restoringAutoSave) {
        settings->_lastLoadPath = settings->autoSaveLastFilePath;
        restoringAutoSave = false;
        // The copy is the restored work's only safe place until the teacher saves it.
        autoSaver->releaseCopy();
    } else if (!openingPath.isEmpty()) {
        // Only now that the document is on the board may the old copy go.
        autoSaver->recordDocumentPath(openingPath);
    }
    openingPath.clear();
    autoSaver->resumeTimer();
    if (clearDocument) {
        restoredLessonPath = restored ? settings->autoSaveLastFilePath : QString();
        if (QUndoStack *stack = documentManager->undoGroup()->activeStack())
            stack->clear();
    }
    // Restored work is not in any file of the teacher's yet: closing asks about it, and an
    // end from outside keeps its copy.
    if (restored)
        documentManager->setDocumentModified(true);
    else if (!appended)
        documentManager->setDocumentModified(false);
}

void MainWindow::reportLoadedObjects(BDocument *document, bool clearDocument)
{
    const QList<BPage *> pages = document->pages();
    if (clearDocument) {
        // What was read is where Undo returns to; pages not yet shown are marked as they
        // are built, so none is built here.
        for (BPage *page : pages)
            page->markBuiltObjectsReported();
        return;
    }
    controller->updatePagePreview();
    // Appended objects become one step per page, so that Undo takes them off again; the
    // board's own objects have nothing new to report. Pages still unbuilt hold none of them.
    for (BPage *page : pages) {
        if (page->hasPendingContent())
            continue;
        BObjectList appended;
        for (BObject *object : page->objects()) {
            if (!object->wasReported())
                appended.append(object);
        }
        if (!appended.isEmpty())
            controller->requestObjectPropertiesChanged(appended);
    }
}

void MainWindow::fileLoadError(QString error, QString title)
{
    Notification::instance()->addNotification(Notification::Warning, title, error);
    MessageHubForm::instance()->addMessage(error);
    hideLoadProgress();
    const bool stopped = property(kLoadStoppedProperty).toBool();
    setProperty(kLoadStoppedProperty, QVariant());
    if (stopped && property(kClearDocumentProperty).toBool()) {
        // The old pages were gone when the load stopped: the board holds a new empty page,
        // which no save may write over the previous file.
        openingPath.clear();
        restoringAutoSave = false;
        Settings *settings = Settings::instance();
        settings->_lastSavePath.clear();
        settings->saveParameters.clear();
        restoredLessonPath.clear();
        setWindowTitle(lessonTitle(QString()));
        documentManager->setDocumentModified(false);
    } else if (stopped) {
        // Some pages were added to the document before the stop.
        openingPath.clear();
        restoringAutoSave = false;
        documentManager->setDocumentModified(true);
    } else if (!openingPath.isEmpty()) {
        Settings *settings = Settings::instance();
        // A copy that cannot be read is offered no more; it stays until the next save.
        if (restoringAutoSave)
            autoSaver->releaseCopy();
        setWindowTitle(titleBeforeOpening);
        // The password the board's document was opened with stays its quick-save password.
        settings->saveParameters = parametersBeforeOpening;
        settings->_lastSavePath = lastSavePathBeforeOpening;
        documentManager->setDocumentModified(modifiedBeforeOpening);
        openingPath.clear();
        restoringAutoSave = false;
    }
    // A stopped load has changed the pages the views list.
    if (stopped)
        controller->updatePagesList();
    else if (BDocument *document = documentManager->document())
        controller->setPage(document->currentPage());
    // The paused copy timer must not stay paused for the rest of the session.
    autoSaver->resumeTimer();
}

void MainWindow::newDocument()
{
    qDebug() << "---- Is document modified:" << documentManager->isDocumentModified();
    if (documentManager->isDocumentModified()) {
        askToSaveChanges(SLOT(continueNewDocument(QDialogButtonBox::ButtonRole)));
        return;
    }
    resetToNewDocument();
}

void MainWindow::continueNewDocument(QDialogButtonBox::ButtonRole result)
{
    if (result == QDialogButtonBox::RejectRole)
        return;
    if (result == QDialogButtonBox::AcceptRole) {
        quickSave();
        // A save that needs the dialog, or that failed, has not secured the work yet: the
        // board stays until it has been saved.
        if (documentModified)
            return;
    }
    resetToNewDocument();
}

void MainWindow::connectDocumentRequests()
{
    Settings *settings = Settings::instance();
    connect(settings, &Settings::newDocument, this, &MainWindow::newDocument);
    connect(settings, &Settings::open, this, &MainWindow::openFileDialog);
    connect(settings, &Settings::save, this, &MainWindow::saveFileDialog);
    connect(settings, &Settings::quickSave, this, &MainWindow::quickSave);
    connect(settings, &Settings::settings, this, &MainWindow::showSettings);
}

void MainWindow::resetToNewDocument()
{
    view->resetView();
    documentManager->clearDocuments();
    if (BDocument *document = documentManager->document())
        controller->setPage(document->currentPage());
    Settings *settings = Settings::instance();
    settings->_lastSavePath.clear();
    restoredLessonPath.clear();
    setWindowTitle(lessonTitle(QString()));
    settings->saveParameters.clear();
    if (modernMenu)
        modernMenu->setDocument(documentManager->document());
    documentManager->setDocumentModified(false);
}

void MainWindow::hideLoadProgress()
{
    if (!loadProgress)
        return;
    loadProgress->hide();
    loadProgress->deleteLater();
    loadProgress = nullptr;
}
