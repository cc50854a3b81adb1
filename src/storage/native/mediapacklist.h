#ifndef MEDIAPACKLIST_H
#define MEDIAPACKLIST_H

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The media files that one native save packs beside "pages.xml", each under an entry name
// that no other entry of the package has, whatever the case of its letters.
class MediaPackList
{
public:
    struct Entry
    {
        QString name;
        // The file to pack, or empty when data or image holds the content.
        QString sourcePath;
        QByteArray data;
        // A picture packed as PNG; encoded only when the package is written.
        QImage image;
    };

    MediaPackList();

    // The entry name of the file; a file listed again keeps its first name. A file that
    // does not exist is noted as missing.
    QString addFile(const QString &path);
    // An entry whose content is given, under the name or a free variant of it.
    QString addData(const QString &name, const QByteArray &data);
    // A picture entry, encoded as PNG when the package is written; the image is an
    // implicitly shared copy, so the picture on the board may change meanwhile.
    QString addImage(const QString &name, const QImage &image);

    QList<Entry> entries() const { return m_entries; }
    // The same entries with their content changed (a picture encoded ahead of packing); their
    // names stay those given.
    void replaceEntries(const QList<Entry> &entries) { m_entries = entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList missingFiles() const { return m_missing; }

private:
    // The name, or its base name followed by the first number that frees it.
    QString freeName(const QString &name) const;
    void take(const QString &name);

    QList<Entry> m_entries;
    QHash<QString, QString> m_nameOfFile;
    QSet<QString> m_takenNames;
    // The number each name in use went on from when it was last given a free variant.
    mutable QHash<QString, int> m_nextNumber;
    QStringList m_missing;
};

#endif // MEDIAPACKLIST_H
