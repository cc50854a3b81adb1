#ifndef PICTUREFILEREADER_H
#define PICTUREFILEREADER_H

#include <QBuffer>
#include <QImageReader>

// A reader of a picture file from a document. Where no installed format reads a file, each
// one's reader would seek and read it again to look at it, some ninety system calls a file: a
// small file is read once and looked at in memory, and one that nothing reads is then read
// from memory, where it fails as it would have from the disk. Every other file is read from
// the disk as QImageReader reads a file. It is held as itself, never deleted through a
// QImageReader pointer: QImageReader's destructor is not virtual.
class PictureFileReader : public QImageReader
{
public:
    explicit PictureFileReader(const QString &path);
    ~PictureFileReader();

    // Files up to this size are looked at in memory.
    static qint64 inMemoryBytes();

private:
    QBuffer m_bytes;

    Q_DISABLE_COPY(PictureFileReader)
};

#endif // PICTUREFILEREADER_H
