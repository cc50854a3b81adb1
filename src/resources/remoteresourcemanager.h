#ifndef REMOTERESOURCEMANAGER_H
#define REMOTERESOURCEMANAGER_H

#include <QObject>
#include <QString>

// An online source of resource-bank items. Each source has a four-character id that
// prefixes the items it hands out ("XXXX>item"), downloads an item into its own folder and
// tells how that went.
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
    QString downloadFolder() const { return m_downloadFolder; }
    // Where the item is stored: always a file directly inside the download folder, whatever
    // the id holds (separators, "..", absolute paths).
    QString localFileFor(const QString &itemId) const;

    // Starts the download of an item; fileName may be empty for the source's own choice.
    virtual void downloadFile(const QString &itemId, const QString &fileName, int kind) = 0;
    virtual void cancelDownload(const QString &itemId) = 0;

signals:
    void downloadComplete(QString path, bool ok);
    void downloadFailed();
    void downloadProgressPercent(double percent);

private:
    QString m_backendId;
    QString m_downloadFolder;
};

#endif // REMOTERESOURCEMANAGER_H
