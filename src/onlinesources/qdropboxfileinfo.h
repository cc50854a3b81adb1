#ifndef QDROPBOXFILEINFO_H
#define QDROPBOXFILEINFO_H

#include <QList>
#include <QString>

class QJsonObject;

// One entry of a Dropbox metadata answer: a file or a folder with, for a folder, its entries.
// The answer comes from outside: whatever is missing or of another type reads as empty.
class QDropboxFileInfo
{
public:
    QDropboxFileInfo() = default;
    explicit QDropboxFileInfo(const QString &json);
    explicit QDropboxFileInfo(const QJsonObject &object);

    bool isValid() const { return m_valid; }
    bool isDir() const { return m_isDir; }
    QString path() const { return m_path; }
    QString icon() const { return m_icon; }
    // "rev": changes with every new version of a file.
    QString revisionHash() const { return m_revision; }
    // "hash": a folder's listing hash.
    QString hash() const { return m_hash; }
    QList<QDropboxFileInfo> contents() const { return m_contents; }

private:
    void read(const QJsonObject &object, int depth);

    bool m_valid = false;
    bool m_isDir = false;
    QString m_path;
    QString m_icon;
    QString m_revision;
    QString m_hash;
    QList<QDropboxFileInfo> m_contents;
};

#endif // QDROPBOXFILEINFO_H
