#ifndef REMOTERESOURCEMANAGER_H
#define REMOTERESOURCEMANAGER_H

#include "remoteresource.h"

#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class QFile;
class QNetworkAccessManager;

// An online source of resource-bank items. Each source has a four-character id that
// prefixes the items it hands out ("XXXX>item"). The base keeps the results found so far and
// gives them out a page at a time, fetches their thumbnails six at a time and downloads the
// item the teacher takes into the source's folder, telling how that went.
class QSaveFile;

class RemoteResourceManager : public QObject
{
    Q_OBJECT
public:
    RemoteResourceManager(const QString &backendId, const QString &downloadFolder,
                          QObject *parent = nullptr);
    ~RemoteResourceManager() override;

    // The type that the program's own drags of resource-bank items carry.
    static QString dropMimeType();
    // An item id is data for the source: any text without control characters, of sane size.
    static bool isValidItemId(const QString &itemId);

    QString backendId() const { return m_backendId; }
    // The name the panel shows; the id by default.
    virtual QString displayName() const { return m_backendId; }
    QString downloadFolder() const { return m_downloadFolder; }
    // Where the item is stored: always a file directly inside the download folder, whatever
    // the id holds (separators, "..", absolute paths).
    QString localFileFor(const QString &itemId) const;
    // The download name of an address: host and path joined with "-" for "/" and ".", then
    // the given name or the address's last part. Only a plain name inside the download folder
    // is ever used; a name that would lead elsewhere falls back to localFileFor.
    QString localPathFor(const QString &url, const QString &fileName) const;

    QString searchQuery() const { return _searchQuery; }
    QStringList searchHistory() const { return _searchHistory; }
    int searchResultsCount() const { return _resultsCount; }
    bool extraFlag() const { return _extraFlag; }
    // Texts a source may show or pass on at its sign-in.
    virtual void setSignInText1(const QString &text) { _signInText1 = text; }
    virtual void setSignInText2(const QString &text) { _signInText2 = text; }
    void setPageSize(int size) { _pageSize = size; }
    bool needsSignIn() const { return _needsSignIn; }
    void clearSearchCancelled() { _searchCancelled = false; }
    void setForceDownload(int force) { _forceDownload = force; }
    // Downloads running now, thumbnails included.
    int downloadsInProgress() const { return _repliesInProgress.size(); }
    // True while downloadComplete or downloadFailed is emitted for a thumbnail, so that a
    // listener waiting for an item can pass those over.
    bool reportingThumbnail() const { return _reportingThumbnail; }

public slots:
    void setSearchQuery(const QString &query);
    // Lists a folder of the source; sources without folders search instead.
    virtual void loadDir(const QString &dir, int pageSize);
    // Starts the download of an item into the download folder; an empty name takes the
    // address's last part.
    virtual void downloadFile(const QString &url, const QString &fileName, int downloadType);
    void requestPagedResults(int page, int pageSize);
    virtual void reset();
    virtual void removeTempFile(const QString &fileName);
    void removeTempFileByUrl(const QString &url);
    virtual void cancelDownload(const QString &url);
    virtual void cancelSearch();
    virtual void signIn();
    virtual void signOut();

signals:
    void clear();
    void searchFinished();
    // The source could not answer a request; the text says why.
    void searchError(QString error);
    void dirsLoaded(QStringList dirs);
    void filesLoaded(RemoteResourcesVector files);
    void hideDirs();
    void showDirs();
    void authorizationRequired();
    void authorizationFailed();
    void signedIn();
    void downloadProgressPercent(double percent);
    void downloadProgress(qlonglong bytesRead, qlonglong bytesTotal);
    void downloadComplete(QString path, bool ok);
    void downloadFailed();
    void allDownloadsComplete();
    void searchResultsCountKnown(int count);

protected slots:
    void downloadFinished(QNetworkReply *reply);
    void progressUpdated(const QString &url, qint64 bytesRead, qint64 bytesTotal);
    void progressChanged();
    void dataReceived();
    void downloadError(QNetworkReply *reply, QNetworkReply::NetworkError error);
    void downloadIcons();
    void allIconsDownloaded();
    virtual void finalizePagedRequest();
    virtual void givePagedSearchResults();
    // Adds results to the cache, then starts downloadIcons(); the base has nothing to add.
    virtual void fetchMissingCache();
    void checkRemainingDownloads();
    void setSearchResultsCount(double count);

protected:
    // Made on the first request, so that no network stack loads with the program.
    QNetworkAccessManager *networkManager();

    QString _currentDir;
    QStringList _dirs;
    RemoteResourcesVector _resultsCache;
    QString _searchQuery;
    QStringList _searchHistory;
    bool _extraFlag = false;
    bool _needsSignIn = false;
    QString _signInText1;
    QString _signInText2;
    int _resultsCount = -1;
    int _page = 0;
    int _pageSize = 0;
    int _forceDownload = 0;
    bool _searchCancelled = false;
    bool _downloadingIcons = false;
    // The fraction done of each download in progress, by address; a source that downloads
    // by other means adds its own entries.
    QMap<QString, double> _downloadProgress;

private:
    struct DownloadInfo
    {
        QString url;
        int state = 0;
        // The download takes its name only once it is complete: a broken or killed one never
        // passes for a file already downloaded.
        QSaveFile *file = nullptr;
        QString name;
        QString localPath;
        int error = 0;
        int downloadType = 0;
        qint64 written = 0;
        bool thumbnail = false;
    };
    void startBaseDownload(const QString &url, const QString &fileName);
    void startDownload(const QString &url, const QString &fileName, int downloadType,
                       bool thumbnail);
    int thumbnailsInProgress() const;
    void reportComplete(const QString &path, bool ok, bool thumbnail);
    void reportFailed(bool thumbnail);

    QString m_backendId;
    QString m_downloadFolder;
    QNetworkAccessManager *_networkManager = nullptr;
    QList<QPair<QString, QString>> _downloadQueue;
    QMap<QNetworkReply *, DownloadInfo> _repliesInProgress;
    QMetaObject::Connection _iconsConnection;
    bool _reportingThumbnail = false;
};

#endif // REMOTERESOURCEMANAGER_H
