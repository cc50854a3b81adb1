#ifndef BDOCUMENTMANAGER_H
#define BDOCUMENTMANAGER_H

#include "fileidentity.h"
#include "records/bproperties.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoGroup>

#include <memory>

class BDocument;
class BPage;
class BoardViewAccess;
class IOPages;
class PasswordDialog;
class PreparedSave;
class QThread;
class QTimer;
class QWidget;

// The one way to the documents of a main window: the board document and the
// desktop-annotation document, joined in one undo group, and the files they are loaded from
// and saved to. It picks a format handler by the file's ending, asks for the password of a
// protected file, waits for a loaded document's pictures and keeps the modified flag.
//
// Every load ends in exactly one fileLoaded() or loadError(); fileSaved() follows only a
// save whose file is whole on the disk. A file that cannot be opened leaves the current
// document as it was. The password of a protected document is kept in memory only, and
// forgotten when the document closes.
class BDocumentManager : public QObject
{
    Q_OBJECT
public:
    enum SupportedFormats {
        NotSupported = 0,
        TavrinFormat = 1,
        IwbFormat = 2,
        SmartFormat = 3,
        PrometheanFormat = 4
    };
    Q_ENUM(SupportedFormats)

    explicit BDocumentManager(BoardViewAccess *controller = nullptr, QObject *parent = nullptr);
    ~BDocumentManager() override;

    BDocument *document() const { return m_currentDocument; }
    QList<BDocument *> documents() const { return {m_boardDocument}; }
    // 0 the desktop document, 1 the board document; other values are ignored.
    void setCurrentDocument(int kind);
    int currentDocumentKind() const;
    QUndoGroup *undoGroup() { return &m_undoGroup; }

    static SupportedFormats formatForFile(const QString &fileName);
    // Takes over the handler of a format, replacing an earlier one; formats whose handlers
    // live in other parts of the program register them here.
    void setHandler(SupportedFormats format, IOPages *handler);
    IOPages *handler(SupportedFormats format) const;

    void load(const QString &fileName, SupportedFormats format, bool clearDocument);
    // While a load reads its pages: stops it at the next page, and it ends in loadError().
    void cancelLoad();
    // Whether a load is reading its pages right now, so cancelLoad() would stop it.
    bool isReadingPages() const;
    // Writes the document to the file; only a format that supports passwords is given the
    // password. With a recovery copy named, the document is first written there (native
    // format, owner-only) so that a crash in the middle of the save still has the work; the
    // caller removes that copy once the save succeeded. The writing runs in a worker while the
    // event loop goes on with the user's input held back, telling its progress through
    // saveProgress(). The document counts as saved, and fileSaved() follows, only once the
    // file is written, flushed and in place, and stays modified when it changed meanwhile.
    // False, with the reason reported, when the file was not written.
    bool save(const QString &fileName, SupportedFormats format, const QString &password,
              const QString &recoveryCopy = QString());
    bool isSaving() const { return m_saving; }
    // True when the file is the one this document was last opened from or saved to and it has
    // been changed or replaced on the disk since (by another copy of the program, say).
    bool changedOnDisk(const QString &fileName) const;

    // Writes a copy of the document, as an auto-save does: the document is read at once, the
    // file is packed and written in a worker thread, owner-only, and copySaved() follows on
    // this thread. The document keeps its modified state. False, with nothing started, while
    // an earlier copy is still being written or when the format cannot be saved.
    bool saveCopy(const QString &fileName, SupportedFormats format, const QString &password);
    bool isSavingCopy() const;
    // Blocks until a copy being written is on disk (or has failed) and reports it; anything
    // that removes the copy or the document's media waits here first.
    void waitForCopy();

    bool isDocumentModified() const;
    // Whether the notebook's notes go into the next native save.
    bool saveNotes() const;
    void setDocumentModified(bool modified);

    BPage *page(const QString &pageId) const;
    int pageIndex(const QString &pageId) const;
    // Both documents start over empty: the board's document closes.
    void clearDocuments();

    bool passwordEnabled() const { return m_passwordEnabled; }
    void setPasswordEnabled(bool enabled) { m_passwordEnabled = enabled; }

    // Applies one page record of a classroom change set; true when the record asked for its
    // page to become current.
    bool applyPageProperties(const BProperties &record, bool noUndo);
    void removePagesNotIn(const QStringList &pageIds);
    void removeObjectsNotIn(const QStringList &objectIds);

    QWidget *mainWindow() const;

signals:
    void fileLoaded(bool clearDocument);
    void fileSaved();
    // The end of saveCopy(): saved is false when the previous file was kept, after loadError.
    void copySaved(QString fileName, bool saved);
    void loadError(QString error, QString title);
    // Between the pages of a load; a listener may let the event loop run here.
    void loadProgress(int pagesRead, int pageCount);
    // What a load left out of the file, for the user, while it still ends in fileLoaded().
    void loadNotice(QString message);
    void documentModifiedChanged(bool modified);
    // While a save writes: the file it is for and how many bytes it has written so far, its
    // recovery copy included.
    void saveProgress(QString fileName, qint64 bytesWritten);
    // A save has ended, written or not.
    void saveEnded();

private slots:
    void checkResourcesLoaded(bool clearDocument);
    void allResourcesLoaded();
    void fileLoadError(QString error);
    void passwordForLoading();

private:
    enum class Operation { None, Loading, Saving };

    void startLoad();
    void askPasswordAndRetry();
    void finishLoad();
    // The board document closed: what belonged to it goes.
    void forgetDocument();
    void storeDocumentPassword(const QString &password);
    bool picturesLoading() const;
    void connectHandler(IOPages *handler);
    // The handler that saves the format, connected; null, after loadError(), when none can.
    IOPages *saverFor(const QString &fileName, SupportedFormats format);
    void finishCopy();
    // The file this document now matches on the disk.
    void rememberFile(const QString &fileName);
    // Pages added, removed, moved or regrouped on the board by the user, and every undo and redo
    // there, are a change to save.
    void onBoardPagesChanged();

    QUndoGroup m_undoGroup;
    BDocument *m_desktopDocument = nullptr;
    BDocument *m_boardDocument = nullptr;
    BDocument *m_currentDocument = nullptr;
    QHash<int, IOPages *> m_handlers;
    QList<IOPages *> m_connectedHandlers;
    QPointer<PasswordDialog> m_passwordDialog;
    QString m_fileName;
    QString m_password;
    SupportedFormats m_loadFormat = NotSupported;
    bool m_passwordEnabled = true;
    bool m_modified = false;
    bool m_pendingClear = true;
    bool m_passwordRequested = false;
    Operation m_operation = Operation::None;
    // Page changes that are not the user's own: the board emptied, a peer's change set.
    bool m_pagesReplacing = false;
    QTimer *m_resourceWait = nullptr;
    // The copy being written: its worker, the handler that reports it and its outcome.
    QThread *m_copyThread = nullptr;
    QPointer<IOPages> m_copySaver;
    QString m_copyFileName;
    std::shared_ptr<QString> m_copyFailure;
    bool m_saving = false;
    // Counts every change to the document, so that a save can tell whether any came while it
    // wrote.
    quint64 m_changeCount = 0;
    // The file last opened or saved, as it was then.
    QString m_diskFile;
    FileIdentity m_diskIdentity;
};

#endif // BDOCUMENTMANAGER_H
