#ifndef GOOGLEDRIVE_H
#define GOOGLEDRIVE_H

#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

class OAuth2Google;
class QSaveFile;
class QNetworkAccessManager;

// The tokens kept between runs. In the token file the three secrets are empty strings: they
// live in the secret store.
struct GoogleDriveToken
{
    QString accessToken;
    QString refreshToken;
    QString reserved;
    QString authCode;
    qint32 status = 0;
    QTime expiry;

    void clear() { *this = GoogleDriveToken(); }
};

namespace PellamGoogleDrive {

// A small client of the Google Drive version-3 interface: one folder (or one name search) at
// a time, every page of it, a thumbnail for every file, and downloads into a local folder,
// Google documents exported as Office files. Everything a listing or a download asks of the
// service ends in a signal, so its owner never waits for ever.
class GoogleDrive : public QObject
{
    Q_OBJECT
public:
    enum State {
        DRIVE_IDLE = 0,
        DRIVE_LISTING = 3,
        DRIVE_SEARCHING = 4,
        DRIVE_RENEWING_CONTENT = 5,
        DRIVE_RENEWING_DOWNLOAD = 6,
        DRIVE_THUMBNAIL_LINKS = 7,
        DRIVE_THUMBNAILS = 8,
        DRIVE_DOWNLOADING = 9
    };
    enum Error {
        FOLDER_NOT_LISTED = 0,
        RETRY_LIMIT = 1,
        PARSE_ERROR = 2,
        FILE_NOT_FOUND = 3,
        DOWNLOAD_NETWORK_ERROR = 4,
        FILE_OPEN_ERROR = 5,
        // A listing the service refused or that the network lost.
        LISTING_FAILED = 6
    };
    Q_ENUM(Error)

    struct DriveFile
    {
        QString id;
        QString name;
        QString mimeType;
        QString thumbnail;
        QString originalFilename;
    };
    struct ExportFormat
    {
        QString googleMimeType;
        QString exportMimeType;
        QString extension;
    };

    explicit GoogleDrive(QObject *parent = nullptr);
    ~GoogleDrive() override;

    void setCredentials(const QString &clientId, const QString &clientSecret,
                        const QString &redirectUri);
    void setTokenFile(const QString &path);
    void setDownloadFolder(const QString &path);
    QString downloadFolder() const { return m_downloadFolder; }
    QStringList directories() const;
    QList<DriveFile> files() const { return m_files.values(); }
    int state() const { return m_state; }
    GoogleDriveToken token() const { return m_token; }
    OAuth2Google *oauth() const { return m_oauth; }

    void login();
    void logout();

    // The token file's contents for a record; the secrets in it are always empty.
    static QByteArray tokenFileData(const GoogleDriveToken &token);
    // False for anything that is not a whole, well-formed token file.
    static bool readTokenData(const QByteArray &contents, GoogleDriveToken *token);
    // A name from the service made one plain file name: what follows its last separator,
    // never "." or ".."; empty when nothing usable is left.
    static QString plainName(const QString &name);
    // A value put into a listing address: escaped for the query language, then encoded.
    static QString queryValue(const QString &value);

public slots:
    void clearToken();
    void authorize(const QString &authCode = QString());
    void fetchDirectory(const QString &dir = QString());
    void fetchThumbnails();
    void downloadFile(const QString &name, const QString &fullName = QString());
    void downloadFileByID(const QString &fileID);
    void search(const QString &query);

signals:
    void authCodeRequired(QString authUrl);
    void authorized();
    void authFailed();
    void contentReady();
    void thumbnailsReady();
    void error(PellamGoogleDrive::GoogleDrive::Error err);
    void fileDownloaded(QString localName, bool result);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    // The service could not be reached for a sign-in; the tokens held are kept.
    void unreachable();

private slots:
    void networkReplyFinished();
    void networkReplyError(QNetworkReply::NetworkError err);
    void fileDownloadProgress(qlonglong bytesRead, qlonglong bytesTotal);
    void dataReceived(QNetworkReply *reply);
    void tokensReceived(const QString &accessToken, const QString &refreshToken,
                        const QTime &expiryTime);
    void authComplete();
    void tokenExpired();
    void signInFailed();

private:
    bool readTokenFile();
    bool writeTokenFile();
    void handOverTokens();
    void requestContent();
    void sendRequest();
    QNetworkReply *get(const QUrl &url);
    void readListingReply(QNetworkReply *reply);
    void readThumbnailLinkReply(QNetworkReply *reply);
    void readThumbnailReply(QNetworkReply *reply);
    void readDownloadReply(QNetworkReply *reply);
    void requestNextThumbnailLink();
    void fetchNextThumbnail();
    // Drops what a download wrote: its file is never given its name.
    void releaseFile(QNetworkReply *reply);
    QString localFilePath(const QString &id, const QString &extension) const;
    QString filesEndpoint() const;
    QString downloadEndpoint() const;
    // Ends a listing that cannot go on.
    void failListing(Error err);

    int m_state = DRIVE_IDLE;
    OAuth2Google *m_oauth = nullptr;
    QStringList m_folderNames;
    QStringList m_folderIds;
    QString m_searchQuery;
    QNetworkAccessManager *m_network = nullptr;
    QMap<QString, DriveFile> m_files;
    QMap<QString, QString> m_folders;
    QString m_tokenFilePath = QStringLiteral("googledrive.token");
    GoogleDriveToken m_token;
    QString m_downloadId;
    QNetworkRequest m_request;
    quint8 m_retryCount = 0;
    QString m_pageToken;
    QString m_downloadFolder;
    QStringList m_thumbnailQueue;
    QMap<QNetworkReply *, QString> m_pendingIds;
    // A download takes its name only once it is whole: a cut one never passes for a kept file.
    QMap<QNetworkReply *, QSaveFile *> m_pendingFiles;
    QString m_finalFileName;
    QMap<QString, ExportFormat> m_exportFormats;
    int m_resumeState = DRIVE_LISTING;
    // A request asked for before there was a token waits for the sign-in.
    bool m_heldForToken = false;
};

} // namespace PellamGoogleDrive

#endif // GOOGLEDRIVE_H
