#ifndef LIBRARYUPDATE_H
#define LIBRARYUPDATE_H

#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class FileCopier;
class QFile;
class QNetworkAccessManager;
class QUrl;
class ZipWrapper;

// Fetches the clip-art library catalogue, downloads a newer library archive, unpacks it in the
// temporary folder and copies its top folder into the resource bank's user bank. One flow
// runs at a time; the installed version and date are recorded only after every file arrived.
class LibraryUpdate : public QObject
{
    Q_OBJECT
public:
    enum Status : int {
        IDLE = 0,
        NO_CONNECTION = 1,
        SEARCHING = 2,
        DOWNLOADING = 3,
        SERVER_ERROR = 4,
        UNPACKING = 5,
        INSTALLING = 6,
        COPY_FAILED = 7
    };
    Q_ENUM(Status)

    static LibraryUpdate *instance();
    ~LibraryUpdate() override;

    // True when no library is installed or the installed one is older than the version.
    bool isNewerVersion(const QString &version) const;
    // Fills the copy map from the folder tree under source, creating the destination folders.
    void collectFiles(QString source, QString destination);
    bool isBusy() const { return busy; }

    // The attributes of the catalogue's ARCHIVE elements, by attribute name; later elements
    // overwrite what they carry. Reading stops at the first XML error.
    static QMap<QString, QString> readCatalogue(const QString &xml);
    // The folder the archive is downloaded to and unpacked in, ending with "/".
    static QString workFolder();

signals:
    void statusChanged(LibraryUpdate::Status status, QString s = QString());
    void progressChanged(qlonglong value, qlonglong maximum);

public slots:
    void getLibrary();
    void getLibraryForced();
    void downloadLibraries();
    void replyError(QNetworkReply::NetworkError code);
    void replyRead();
    void replyFinished();
    void readReplyXml(QString xml);
    void unpackLibraryFiles();
    void zipUnpacked();
    void redirectBinaryUrl(QVariant redirectTo);
    void installLibrary();
    void copyFinished();
    void onProgressUp();

private:
    LibraryUpdate();
    void startRequest(const QUrl &url);
    // Ends the flow in SERVER_ERROR with the text and removes what was downloaded.
    void fail(const QString &text);
    // Ends the flow without installing anything; the installed state stays.
    void finishIdle();
    // Stops the running download; its end is reported as a failure with the text.
    void abortWith(const QString &text);
    QString archivePath() const;
    void logStatus(Status status, const QString &text) const;

    bool busy = false;
    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    QFile *file = nullptr;
    ZipWrapper *zipWrapper = nullptr;
    QString baseName;
    int requestKind = 0;
    QString version;
    QString zipUrl;
    QString date;
    QString topFolder;
    QString comments;
    FileCopier *copier = nullptr;
    QMap<QString, QStringList> copyMap;
    int copiedCount = 0;
    bool forced = false;

    int m_redirects = 0;
    QByteArray m_catalogue;
    qint64 m_received = 0;
    qint64 m_spaceLimit = 0;
    bool m_extractionFailed = false;
    QString m_workFolder;
    // Set when the flow itself stops a request; it wins over the network error that
    // aborting the reply reports.
    QString m_failure;
};

#endif // LIBRARYUPDATE_H
