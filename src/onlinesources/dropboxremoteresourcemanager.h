#ifndef DROPBOXREMOTERESOURCEMANAGER_H
#define DROPBOXREMOTERESOURCEMANAGER_H

#include "dropboxcommon.h"
#include "qdropbox.h"

#include "resources/remoteresourcemanager.h"

#include <QMap>

class QDropboxFileAsync;
class QSaveFile;

// A Dropbox account as a resource-bank source: the teacher signs in through the browser and
// two questions, browses the account folder by folder with file-type thumbnails, and the file
// taken is downloaded into the program's temporary folder as it arrives.
class DropBoxRemoteResourceManager : public RemoteResourceManager, public DropBoxCommon
{
    Q_OBJECT
public:
    explicit DropBoxRemoteResourceManager(QObject *parent = nullptr);
    ~DropBoxRemoteResourceManager() override;

    QString displayName() const override;
    // Downloads of account files in progress.
    int dropboxDownloads() const { return _dropboxDownloads.size(); }

public slots:
    void loadDir(const QString &dir, int pageSize) override;
    void reset() override;
    void signIn() override;
    void signOut() override;
    void downloadFile(const QString &url, const QString &fileName, int downloadType) override;
    void cancelDownload(const QString &url) override;
    void cancelSearch() override;

protected slots:
    void fetchMissingCache() override;

private slots:
    void requestTokenFinished(const QString &token, const QString &secret);
    void accessTokenFinished(const QString &token, const QString &secret);
    void tokenExpired();
    void tokenChanged(const QString &token, const QString &secret);
    void accountInfoReceived(const QString &accountJson);
    void errorOccured(QDropbox::Error errorCode);
    void metadataReceived(const QString &metadata);
    void getDirectoryFileList();
    void updateFileList(const QString &metadata);
    void progressUpdatedDropBox(QDropboxFileAsync *dbRemoteFile, const QString &url,
                                qlonglong bytesRead, qlonglong bytesTotal);
    void dropBoxDownloadError();
    void dropBoxDownloadFinished();
    void checkRemainingDownloads();

private:
    struct DropboxDownload
    {
        QString url;
        int state = 0;
        // Named only once the download is whole: a cut one never passes for a downloaded file.
        QSaveFile *file = nullptr;
        QString name;
        QString localPath;
        int error = 0;
        int downloadType = 0;
        qint64 written = 0;
    };
    // Ends the download; a file not committed before is dropped.
    void endDownload(QDropboxFileAsync *device);
    bool askYesNo(const QString &question, bool yesByDefault);

    QMap<QDropboxFileAsync *, DropboxDownload> _dropboxDownloads;
    // A listing asked for before the sign-in has finished waits for it.
    bool _listingHeld = false;
};

#endif // DROPBOXREMOTERESOURCEMANAGER_H
