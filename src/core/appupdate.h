#ifndef APPUPDATE_H
#define APPUPDATE_H

#include "archiveunpacker.h"

#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class QFile;
class QNetworkAccessManager;
class QXmlStreamReader;

// Finds, downloads and installs newer versions of the program. The manifest names the
// package and its SHA-256; a package is only unpacked and marked ready after its checksum
// matches, and the next start runs the installer it holds.
class AppUpdate : public QObject
{
    Q_OBJECT
public:
    enum Status : int {
        ST_UP_TO_DATE = 0,
        ST_NO_CONNECTION = 1,
        ST_SEARCHING = 2,
        ST_DOWNLOADING = 3,
        ST_UPDATE_AVAILABLE = 4,
        ST_FAILED = 5,
        ST_READY_TO_INSTALL = 6
    };
    Q_ENUM(Status)

    static AppUpdate *instance();

    // The folder that a downloaded update is unpacked into.
    static QString updateFolder();
    // The program hands in the unpacker of zip packages, which lives in a higher layer.
    static void setUnpackerFactory(ArchiveUnpacker::Factory factory);

    bool isNewerVersion(const QString &serverVersion);
    // The installer that the update folder holds; empty when there is none.
    static QString findInstaller();

public slots:
    void checkUpdate();
    void updateApplication();
    void installUpdate();
    bool isReadyToInstall();

signals:
    void statusChanged(AppUpdate::Status status, QString s);
    void statusChanged(AppUpdate::Status status);
    void progressChanged(qlonglong received, qlonglong total);

private slots:
    void replyError(QNetworkReply::NetworkError code);
    void replyRead();
    void replyFinished();
    void readReplyXml(QString xml);
    QMap<QString, QString> parseVersion(QXmlStreamReader &reader);
    void unpackUpdateFile();
    void zipUnpacked();
    void redirectBinaryUrl(QVariant redirectTo);

private:
    AppUpdate();
    void logStatus(Status status, const QString &text);
    void startDownload();
    void startRequest(const QUrl &url);
    QNetworkAccessManager *networkManager();
    void releaseReply();
    void fail(const QString &message);
    bool packageMatchesChecksum();
    QString packagePath(const QString &suffix) const;

    bool busy = false;
    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    QFile *downloadFile = nullptr;
    int mode = 0;
    ArchiveUnpacker *zip = nullptr;
    QString foundVersion;
    QString packageName;

    // The checksum the manifest gives for the package on offer, in lower-case hex.
    QString m_packageSha256;
    // The package's file type, taken from the address the manifest gives.
    QString m_packageSuffix;
    int m_redirects = 0;
    bool m_extractionFailed = false;
    // Set when the download itself must stop (the file cannot be written); it wins over
    // the network error that aborting the reply reports.
    QString m_downloadError;
};

#endif // APPUPDATE_H
