#ifndef OPENEDPACKAGE_H
#define OPENEDPACKAGE_H

#include "storage/zip/bzipreader.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class BDocument;
class QIODevice;

// The zip package of a document being opened. It stays readable for as long as pages of the
// document are still to be built from it, and unpacks the media entries their records name.
class OpenedPackage
{
public:
    // The package that starts at the device's position. A file is opened again through its
    // handle, so the package outlives the caller's device; anything else is read into memory.
    static std::shared_ptr<OpenedPackage> fromDevice(QIODevice *device);
    static std::shared_ptr<OpenedPackage> fromBytes(const QByteArray &bytes);
    ~OpenedPackage();
    OpenedPackage(const OpenedPackage &) = delete;
    OpenedPackage &operator=(const OpenedPackage &) = delete;

    BZipReader *reader() const { return m_reader.get(); }
    QVector<BZipReader::FileInfo> entries() const { return m_entries; }
    bool contains(const QString &name) const { return m_entryNames.contains(name); }
    QByteArray fileData(const QString &name) const;
    QString errorString() const;
    // The entry unpacked into the document's media folder, once; empty when the package lacks
    // it or it is damaged.
    QString extract(const QString &name, BDocument *document);

private:
    explicit OpenedPackage(std::unique_ptr<QIODevice> device);

    std::unique_ptr<QIODevice> m_device;
    std::unique_ptr<BZipReader> m_reader;
    QVector<BZipReader::FileInfo> m_entries;
    QSet<QString> m_entryNames;
    QHash<QString, QString> m_extracted;
};

#endif // OPENEDPACKAGE_H
