#ifndef ZIPFILE_H
#define ZIPFILE_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class BZipReader;
class BZipWriter;
class QIODevice;

// The zip package of a document format: at most one reader and one writer, each on a
// device that the format handler opened and keeps. Calls made while no reader or writer
// is started are logged and ignored.
class ZipFile : public QObject
{
    Q_OBJECT
public:
    explicit ZipFile(QObject *parent = nullptr);
    ~ZipFile() override;

    bool startReading(QIODevice *device);
    void startWriting(QIODevice *device);
    void stopReading();
    void stopWriting();

    bool addFile(const QString &fileName, const QByteArray &data);
    bool addFile(const QString &fileName, QIODevice *device);
    bool addDirectory(const QString &dirName);

    QByteArray fileData(const QString &fileName) const;
    // The entry's unpacked size as the package claims it, nothing unpacked; -1 when missing.
    qint64 fileSize(const QString &fileName) const;
    bool saveFileData(const QString &fileName, QIODevice *device) const;
    // Writes the entry into the temporary folder under its base name and returns that
    // path; the entry name when nothing was written; empty when the file cannot be made.
    QString extractFile(const QString &fileName) const;

    // Why the package being read is refused as a whole; empty when it is not.
    QString refusal() const;

    bool readerMissing() const;
    bool writerMissing() const;

private:
    std::unique_ptr<BZipReader> m_reader;
    std::unique_ptr<BZipWriter> m_writer;
};

#endif // ZIPFILE_H
