/*
 * Runs the loading of files into the current document and keeps the state around it: the modified
 * flag, the password, the undo group and the format handlers. load() stores the request and
 * startLoad() hands it to a handler, whose signals come back to the slots here. A password request
 * queues a question and a new attempt; a successful read waits for its pictures and then reaches
 * finishLoad(). m_operation tells late signals and timer ticks whether a load is still open. Page
 * changes and history steps on the board raise the change count, except while a load or
 * clearDocuments() is replacing pages. A background copy is waited for before a load, a clearing
 * or destruction.
 */
#include "bdocumentmanager.h"

#include "notesaccess.h"

#include "core/settings.h"
#include "documentmediafolder.h"
#include "iopages.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "passworddialog.h"
#include "resources/resourcecontroller.h"
#include "storage/native/tavrinfile.h"

#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

namespace {
const QString kFilePassword = QStringLiteral("filePassword");
const QString kDefaultGroup = QStringLiteral("Default");
// How often a load that waits for its pictures looks at them again, besides the resource
// controller's report, which a picture destroyed while it decoded can hold back.
constexpr int kPictureCheckMs = 50;

// A value outside the enum has no key and is shown as its number: 3 gives "SmartFormat", 9 gives
// "9".
QByteArray formatKey(BDocumentManager::SupportedFormats format)
{
    const char *key = QMetaEnum::fromType<BDocumentManager::SupportedFormats>().valueToKey(format);
    return key ? QByteArray(key) : QByteArray::number(int(format));
}
} // namespace

BDocumentManager::BDocumentManager(BoardViewAccess *controller, QObject *parent)
    : QObject(parent)
{
    m_handlers.insert(TavrinFormat, new TavrinFile());

    m_desktopDocument = new BDocument(BDocument::DesktopDocument, controller, this);
    m_boardDocument = new BDocument(BDocument::BoardDocument, controller, this);
    // Both stacks join the group before setCurrentDocument() below, because a QUndoGroup ignores a
    // request to activate a stack that is not its member.
    m_undoGroup.addStack(m_desktopDocument->undoStack());
    m_undoGroup.addStack(m_boardDocument->undoStack());
    setCurrentDocument(BDocument::BoardDocument);
    BDocument *board = m_boardDocument;
    connect(board, &BDocument::pageAdded, this, &BDocumentManager::onBoardPagesChanged);
    // pageRemoved has an int and a QString form, so each must be picked by type; the slot takes no
    // arguments and serves both.
    connect(board, qOverload<int>(&BDocument::pageRemoved), this,
            &BDocumentManager::onBoardPagesChanged);
    connect(board, qOverload<QString>(&BDocument::pageRemoved), this,
            &BDocumentManager::onBoardPagesChanged);
    connect(board, &BDocument::pageMoved, this, &BDocumentManager::onBoardPagesChanged);
    connect(board, &BDocument::pageGroupsChanged, this, &BDocumentManager::onBoardPagesChanged);
    // Whatever an undo or redo brings back differs from the file: it is saved, and asked about.
    connect(board, &BDocument::historyStepped, this, &BDocumentManager::onBoardPagesChanged);

    m_resourceWait = new QTimer(this);
    // Only the interval is set here; the timer runs from checkResourcesLoaded() until the load
    // ends or a new attempt starts.
    m_resourceWait->setInterval(kPictureCheckMs);
    connect(m_resourceWait, &QTimer::timeout, this, &BDocumentManager::allResourcesLoaded);
}

BDocumentManager::~BDocumentManager()
{
    {
        // The window that listens is going too: the copy is finished without a word.
        const QSignalBlocker quiet(this);
        waitForCopy();
    }
    // Must come before the handlers are deleted, since it calls each of them, and while the
    // documents, children of this object, still exist.
    forgetDocument();
    // A dialog with a parent is deleted by that parent; only one made without a main window is
    // left to this destructor.
    if (m_passwordDialog && !m_passwordDialog->parent())
        delete m_passwordDialog;
    qDeleteAll(m_handlers);
}

void BDocumentManager::setCurrentDocument(int kind)
{
    if (kind == BDocument::DesktopDocument)
        m_currentDocument = m_desktopDocument;
    else if (kind == BDocument::BoardDocument)
        m_currentDocument = m_boardDocument;
    else
        return;
    // Undo and redo issued through the group now act on the chosen document's stack.
    m_undoGroup.setActiveStack(m_currentDocument->undoStack());
}

int BDocumentManager::currentDocumentKind() const
{
    if (m_currentDocument == m_desktopDocument)
        return BDocument::DesktopDocument;
    if (m_currentDocument == m_boardDocument)
        return BDocument::BoardDocument;
    return -1;
}

BDocumentManager::SupportedFormats BDocumentManager::formatForFile(const QString &fileName)
{
    // Only the part after the last dot counts, in lower case: "Lesson.v2.TAVRIN" gives "tavrin". A
    // name without a dot gives an empty suffix and ends as NotSupported.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("tavrin"))
        return TavrinFormat;
    if (suffix == QLatin1String("iwb"))
        return IwbFormat;
    if (suffix == QLatin1String("notebook") || suffix == QLatin1String("gallery")
        || suffix == QLatin1String("galleryitem"))
        return SmartFormat;
    if (suffix == QLatin1String("flipchart"))
        return PrometheanFormat;
    return NotSupported;
}

void BDocumentManager::setHandler(SupportedFormats format, IOPages *handler)
{
    if (format == NotSupported) {
        // Ownership passes with the call even when the format is refused, so the caller must not
        // use the handler afterwards.
        delete handler;
        return;
    }
    IOPages *previous = m_handlers.take(format);
    // Taken off the list before it is deleted: a later handler allocated at the same address would
    // otherwise pass for connected and never get its signals. With no earlier handler, previous is
    // null and both steps do nothing.
    m_connectedHandlers.removeOne(previous);
    delete previous;
    if (handler)
        m_handlers.insert(format, handler);
}

IOPages *BDocumentManager::handler(SupportedFormats format) const
{
    return m_handlers.value(format, nullptr);
}

void BDocumentManager::connectHandler(IOPages *handler)
{
    // Loads and saves both come through here with the same handler. A second set of connections
    // would run each slot twice for one signal.
    if (m_connectedHandlers.contains(handler))
        return;
    connect(handler, &IOPages::loaded, this, &BDocumentManager::checkResourcesLoaded);
    connect(handler, &IOPages::loadError, this, &BDocumentManager::fileLoadError);
    connect(handler, &IOPages::passwordNeeded, this, &BDocumentManager::passwordForLoading);
    connect(handler, &IOPages::loadProgress, this, &BDocumentManager::loadProgress);
    connect(handler, &IOPages::loadNotice, this, &BDocumentManager::loadNotice);
    m_connectedHandlers.append(handler);
}

// Loading.

void BDocumentManager::load(const QString &fileName, SupportedFormats format, bool clearDocument)
{
    // Checked before anything is touched, so a refused format leaves a load under way and its
    // stored request as they were.
    if (!handler(format)) {
        qCritical("Failed to load format: %s", formatKey(format).constData());
        emit loadError(tr("%1 cannot be opened: its format is not supported.")
                               .arg(QFileInfo(fileName).fileName()),
                       tr("Error"));
        return;
    }
    // The load replaces the media that a copy being written may still read.
    waitForCopy();
    // Kept in members because a password retry calls startLoad() again with the same file, format
    // and clear flag.
    m_fileName = fileName;
    m_loadFormat = format;
    m_pendingClear = clearDocument;
    m_password.clear();
    startLoad();
}

void BDocumentManager::startLoad()
{
    IOPages *loader = handler(m_loadFormat);
    loader->setDocument(m_currentDocument);
    connectHandler(loader);
    // Ends the picture wait of an earlier load, whose timer or report could otherwise finish this
    // one too soon.
    m_resourceWait->stop();
    disconnect(ResourceController::instance(), &ResourceController::allResourcesLoaded, this,
               &BDocumentManager::allResourcesLoaded);

    // Set before the handler is called, because its signals may arrive inside load() and the slots
    // look at the operation.
    m_operation = Operation::Loading;
    m_passwordRequested = false;
    loader->load(m_fileName, m_password, m_pendingClear);
    // The question comes once this attempt has ended, not inside it.
    if (m_passwordRequested)
        QMetaObject::invokeMethod(this, &BDocumentManager::askPasswordAndRetry,
                                  Qt::QueuedConnection);
}

void BDocumentManager::cancelLoad()
{
    // Only the handler is told to stop; the operation stays Loading until the handler's report
    // comes in.
    if (m_operation != Operation::Loading)
        return;
    if (IOPages *loader = handler(m_loadFormat))
        loader->cancelLoad();
}

bool BDocumentManager::isReadingPages() const
{
    const IOPages *loader = m_operation == Operation::Loading ? handler(m_loadFormat) : nullptr;
    return loader && loader->isReadingPages();
}

void BDocumentManager::passwordForLoading()
{
    m_passwordRequested = true;
}

void BDocumentManager::askPasswordAndRetry()
{
    // This call was queued, so the load may have ended before it runs.
    if (m_operation != Operation::Loading)
        return;
    // A wait cursor would stay over the dialog. Only that shape is taken off, and only one level
    // of the override stack.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    if (cursor && cursor->shape() == Qt::WaitCursor)
        QGuiApplication::restoreOverrideCursor();

    // Made at the first question and reused. The QPointer turns null if the main window deletes
    // the dialog, and a new one is then made.
    if (!m_passwordDialog) {
        QWidget *window = mainWindow();
        if (!window)
            qDebug() << "MainWindow ptr is NULL!";
        m_passwordDialog = new PasswordDialog(window);
    }
    m_password.clear();
    const QString answer
            = m_passwordDialog->askPassword(tr("This file is encrypted. Enter password:"));
    // A null string means that no answer was given and ends the load; an empty but non-null one is
    // tried as a password.
    if (answer.isNull()) {
        m_operation = Operation::None;
        emit loadError(tr("%1 was not opened: it is protected by a password.")
                               .arg(QFileInfo(m_fileName).fileName()),
                       tr("Info"));
        // Only a load that was to replace the document gives it up.
        if (m_pendingClear) {
            Settings::instance()->saveParameters.insert(kFilePassword, QString());
            emit Settings::instance()->newDocument();
        }
        return;
    }
    m_password = answer;
    // If the handler asks again, startLoad() queues another question, so this repeats until the
    // file opens, fails or gets no answer.
    startLoad();
}

void BDocumentManager::checkResourcesLoaded(bool clearDocument)
{
    // The handler's own word on whether the document was replaced overrides the value given to
    // load(), and finishLoad() goes by it.
    m_pendingClear = clearDocument;
    if (!picturesLoading()) {
        finishLoad();
        return;
    }
    // A unique connection, so a second report from the handler does not add another call for each
    // signal.
    connect(ResourceController::instance(), &ResourceController::allResourcesLoaded, this,
            &BDocumentManager::allResourcesLoaded, Qt::UniqueConnection);
    m_resourceWait->start();
}

void BDocumentManager::allResourcesLoaded()
{
    // A report or tick that arrives after the load has ended only stops the timer.
    if (m_operation != Operation::Loading) {
        m_resourceWait->stop();
        return;
    }
    // The pictures are looked at again whoever called, signal or timer. With ticks at 50, 100 and
    // 150 ms, a picture ready at 120 ms is noticed at about 150 ms even if no report comes.
    if (!picturesLoading())
        finishLoad();
}

bool BDocumentManager::picturesLoading() const
{
    const QList<BPage *> pages = m_currentDocument->pages();
    for (BPage *page : pages) {
        // A page still to be built has no picture on its way yet; asking would build it now.
        if (page->hasPendingContent())
            continue;
        const QList<BObject *> objects = page->objectList(false, true);
        for (BObject *object : objects) {
            // Only a picture still in the Loading state holds the load back; other objects and
            // pictures in another state do not.
            auto *picture = dynamic_cast<BImage *>(object);
            if (picture && picture->loadState() == BImage::Loading)
                return true;
        }
    }
    return false;
}

void BDocumentManager::finishLoad()
{
    // The operation is closed before any signal goes out, so a listener that starts another load
    // from fileLoaded() meets a finished one.
    m_operation = Operation::None;
    m_resourceWait->stop();
    disconnect(ResourceController::instance(), &ResourceController::allResourcesLoaded, this,
               &BDocumentManager::allResourcesLoaded);
    // A replaced document matches its file and starts unmodified, with its password kept for
    // later. Pages added to an open document make it differ from its file, so it counts as
    // modified.
    if (m_pendingClear) {
        storeDocumentPassword(m_password);
        rememberFile(m_fileName);
        setDocumentModified(false);
    } else {
        setDocumentModified(true);
    }
    m_password.clear();
    emit fileLoaded(m_pendingClear);
}

void BDocumentManager::fileLoadError(QString error)
{
    // Handlers are connected for saving as well, so an error can come outside a load; it is then
    // only passed on and the load state stays untouched.
    if (m_operation == Operation::Loading) {
        m_operation = Operation::None;
        m_password.clear();
        m_resourceWait->stop();
        // A handler that emptied the document leaves a usable page behind.
        if (m_currentDocument->pageCount() == 0)
            m_currentDocument->addPage(QString(), kDefaultGroup);
    }
    emit loadError(error, tr("Error"));
}

// Saving.

IOPages *BDocumentManager::saverFor(const QString &fileName, SupportedFormats format)
{
    IOPages *saver = handler(format);
    if (!saver) {
        qCritical("Failed to save format: %s", formatKey(format).constData());
        emit loadError(tr("%1 cannot be saved: its format is not supported.")
                               .arg(QFileInfo(fileName).fileName()),
                       tr("Error"));
        return nullptr;
    }
    // A handler may be able to read its format without being able to write it.
    if (!saver->canSave()) {
        const QString error = QStringLiteral("Save not supported for format: ")
                              + QString::fromLatin1(formatKey(format));
        qDebug().noquote() << "Info:" << error;
        emit loadError(error, tr("Info"));
        return nullptr;
    }
    connectHandler(saver);
    // Asks for fresh page previews before the caller gets the handler and starts to save.
    emit m_currentDocument->previewUpdateRequest();
    return saver;
}

// State.

bool BDocumentManager::saveNotes() const
{
    const NotesAccess *notes = NotesAccess::registered();
    return notes && notes->saveNotes();
}

bool BDocumentManager::isDocumentModified() const
{
    // The setting changes only this answer; m_modified keeps its real value underneath.
    return Settings::instance()->surpassSaveNotification ? false : m_modified;
}

void BDocumentManager::setDocumentModified(bool modified)
{
    // Counts even when the flag is already set, while clearing the flag leaves the count alone.
    // The signal goes out on each call, changed or not.
    if (modified)
        ++m_changeCount;
    m_modified = modified;
    emit documentModifiedChanged(modified);
}

void BDocumentManager::storeDocumentPassword(const QString &password)
{
    QMap<QString, QString> &values = Settings::instance()->saveParameters;
    // Removed first, so that a document without a password does not inherit the entry of the one
    // before it.
    values.remove(kFilePassword);
    if (!password.isEmpty())
        values.insert(kFilePassword, password);
}

void BDocumentManager::forgetDocument()
{
    Settings::instance()->saveParameters.remove(kFilePassword);
    m_diskFile.clear();
    m_diskIdentity = FileIdentity();
    // Releases the media of both documents, so callers first wait for a copy that may still be
    // reading it.
    DocumentMediaFolder::release(m_boardDocument);
    DocumentMediaFolder::release(m_desktopDocument);
    for (IOPages *handler : qAsConst(m_handlers))
        handler->resetDocumentState();
}

QWidget *BDocumentManager::mainWindow() const
{
    return qobject_cast<QWidget *>(parent());
}

BPage *BDocumentManager::page(const QString &pageId) const
{
    // Looks in the board document even while the desktop document is the current one.
    return m_boardDocument->pageById(pageId);
}

int BDocumentManager::pageIndex(const QString &pageId) const
{
    return m_boardDocument->pageIndex(pageId);
}

void BDocumentManager::onBoardPagesChanged()
{
    // Pages that come or go through a load or clearDocuments() are not the user's edits and must
    // not mark the document as modified.
    if (m_operation == Operation::Loading || m_pagesReplacing)
        return;
    // Counted even when the document is already modified: a save under way must know.
    ++m_changeCount;
    // On an unmodified document this call counts once more, so one added page takes the counter
    // from 4 to 6. The counter shows that something changed, not how often.
    if (!m_modified)
        setDocumentModified(true);
}

void BDocumentManager::clearDocuments()
{
    waitForCopy();
    // Silences onBoardPagesChanged() for the removals below; the earlier value comes back when the
    // function is left.
    const QScopedValueRollback<bool> replacing(m_pagesReplacing, true);
    for (BDocument *document : {m_boardDocument, m_desktopDocument}) {
        // The history goes first, so that no undo step is left for pages about to be removed.
        document->undoStack()->clear();
        // A list of its own, since removePage() changes the document's list during the loop.
        const QList<BPage *> pages = document->pages();
        for (BPage *page : pages)
            document->removePage(page->id());
    }
    forgetDocument();
}

#include "moc_bdocumentmanager.cpp"
