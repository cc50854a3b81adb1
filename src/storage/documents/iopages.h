#ifndef IOPAGES_H
#define IOPAGES_H

#include <QByteArray>
#include <QFileDevice>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class BDocument;
class BObjectAction;
class BPageAction;
class PreparedSave;
class QIODevice;

// The base of every document format: the frame of loading and saving a file, the document's
// metadata and storage mode, and the encrypted copy that password protection uses. A format
// supplies reading, writing and parsing of its content.
//
// A save goes through a temporary file beside the target that replaces it only once it is
// complete and on disk, so a failed save leaves the previous file as it was.
class IOPages : public QObject
{
    Q_OBJECT
public:
    explicit IOPages(QObject *parent = nullptr);
    ~IOPages() override;

    void setDocument(BDocument *document) { m_document = document; }
    BDocument *document() const { return m_document; }

    void setMetadata(const QString &key, const QVariant &value);
    QVariant metadata(const QString &key) const { return m_metadata.value(key); }
    QStringList metadataKeys() const { return m_metadata.keys(); }
    bool isInternalStorage() const { return m_internalStorage; }
    void setInternalStorage(bool internal) { m_internalStorage = internal; }
    bool supportsPassword() const { return m_supportsPassword; }
    bool canSave() const { return m_canSave; }
    qint64 chunkSize() const { return m_chunkSize; }
    QString fileName() const { return m_fileName; }

    // Forgets what the last document left behind (its metadata and storage mode); done for
    // every document that replaces the previous one.
    virtual void resetDocumentState();

    // References in a document to files outside its own package are neither opened nor
    // packed again unless the user allowed it.
    bool externalReferencesAllowed() const { return m_externalReferencesAllowed; }
    void setExternalReferencesAllowed(bool allowed) { m_externalReferencesAllowed = allowed; }

    void forEachPage(BPageAction &action);
    // The top-level objects of every page, page by page, in each page's own order.
    void forEachObject(BObjectAction &action);

    static void encryptData(QByteArray &data, const QString &password, bool final);
    static void decryptData(QByteArray &data, const QString &password);

    // Reads the file's content from the opened device. Empty when there is nothing to parse;
    // the format has then reported why (loadError or passwordNeeded).
    virtual QByteArray readContent(const QString &password, QIODevice *device) = 0;
    // Writes the whole document to the opened device; false, with saveErrorText() telling
    // why, when the file must not replace the previous one.
    virtual bool saveContent(const QString &password, QIODevice *device) = 0;
    // Reads from the document all that a save of it needs, so that the file can be written
    // later from any thread (writeFile()). Null when the format cannot save that way.
    virtual std::shared_ptr<PreparedSave> prepareSave(const QString &password);
    // Writes prepared content through a temporary file that replaces the previous one only
    // once it is complete and on disk; non-zero permissions are set before it takes its place.
    // Runs in any thread and reports nothing itself: empty on success, else why it failed.
    static QString writeFile(const QString &filename, PreparedSave &content,
                             QFileDevice::Permissions permissions = {});
    // How the bytes still free for the user on the disk that holds a folder are measured after
    // a write failed (DiskUtils::freeSpace unless set); an empty function restores it. Set
    // before any save runs, since saves read it from any thread.
    static void setFreeSpaceQuery(std::function<qint64(const QString &folder)> query);
    // Logs and reports the end of a save, as save() does: true when failure is empty.
    bool finishSave(const QString &filename, const QString &failure);
    // Turns the content into pages and objects of the document.
    virtual void parseContent(const QByteArray &content, bool clearDocument) = 0;
    // Why the content cannot be parsed, found before the document is touched; empty when it
    // can be.
    virtual QString checkContent(const QByteArray &content) const;

    QString saveErrorText() const { return m_saveError; }

    // Stops the load under way at its next page; the load then ends in a load error. Meant
    // for a slot of loadProgress(), which runs between pages.
    void cancelLoad() { m_loadCancelled = true; }
    // Whether a load is turning its content into pages right now (its listeners of
    // loadProgress() run inside it).
    bool isReadingPages() const { return m_readingPages; }

signals:
    void loaded(bool clearDocument);
    void loadError(QString error);
    // Something the user should know about a load that still goes on (parts of the file left
    // out); the load ends as it would without it.
    void loadNotice(QString message);
    void passwordNeeded();
    // Between the pages of a load: how many pages are read of how many. Whoever listens may
    // let the event loop run here.
    void loadProgress(int pagesRead, int pageCount);

public slots:
    // True when the document was loaded.
    bool load(const QString &filename, const QString &password, bool clearDocument);
    bool load(const QString &filename, const QString &password);
    bool load(const QString &filename);
    // True when the file was written and has replaced the previous one.
    bool save(const QString &filename, const QString &password);
    bool save(const QString &filename);

protected:
    void setSupportsPassword(bool supports) { m_supportsPassword = supports; }
    void setCanSave(bool canSave) { m_canSave = canSave; }
    void setChunkSize(qint64 size) { m_chunkSize = size; }
    void setSaveErrorText(const QString &text) { m_saveError = text; }
    // Lets go of whatever readContent() kept for the parse; runs at the end of every load.
    virtual void releaseContent();
    // Whether the load under way replaces the document's pages rather than adding to them.
    bool replacesDocument() const { return m_replacesDocument; }
    // Tells the listeners how far the parse is; false when the load has been stopped.
    bool reportLoadProgress(int pagesRead, int pageCount);
    bool isLoadCancelled() const { return m_loadCancelled; }

private:
    BDocument *m_document = nullptr;
    QMap<QString, QVariant> m_metadata;
    bool m_internalStorage = true;
    bool m_supportsPassword = false;
    bool m_canSave = true;
    bool m_externalReferencesAllowed = false;
    bool m_replacesDocument = true;
    bool m_loadCancelled = false;
    bool m_readingPages = false;
    qint64 m_chunkSize = 5000000;
    QString m_fileName;
    QString m_saveError;
};

#endif // IOPAGES_H
