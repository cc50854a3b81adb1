#ifndef GOOGLEDRIVEREMOTERESOURCEMANAGER_H
#define GOOGLEDRIVEREMOTERESOURCEMANAGER_H

#include "googledrive.h"

#include "resources/remoteresourcemanager.h"

#include <QStringList>

class GoogleDriveAuthWidget;

// A Google Drive as a resource-bank source: the teacher signs in with the consent page and a
// typed code, browses the Drive folder by folder or by a name search with thumbnails, and the
// file taken is downloaded into the program's temporary folder, Google documents as Office
// files.
class GoogleDriveRemoteResourceManager : public RemoteResourceManager
{
    Q_OBJECT
public:
    explicit GoogleDriveRemoteResourceManager(QObject *parent = nullptr);
    ~GoogleDriveRemoteResourceManager() override;

    QString displayName() const override;
    PellamGoogleDrive::GoogleDrive *drive() const { return _drive; }
    GoogleDriveAuthWidget *authWidget() const { return _authWidget; }

public slots:
    void loadDir(const QString &dir, int pageSize) override;
    void downloadFile(const QString &url, const QString &fileName, int downloadType) override;
    void signIn() override;
    void signOut() override;

protected slots:
    void fetchMissingCache() override;

private:
    void listingReady();
    void thumbnailsReady();
    void driveError(PellamGoogleDrive::GoogleDrive::Error err);
    void startNextDownload();
    void signInEnded();

    PellamGoogleDrive::GoogleDrive *_drive = nullptr;
    GoogleDriveAuthWidget *_authWidget = nullptr;
    QString _authUrl;
    bool _listing = false;
    bool _signingIn = false;
    // Downloads asked for while one runs wait here, each reported once with its own file.
    QStringList _downloadQueue;
    QString _downloading;
};

#endif // GOOGLEDRIVEREMOTERESOURCEMANAGER_H
