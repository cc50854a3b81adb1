#ifndef DOCUMENTSNAPSHOT_H
#define DOCUMENTSNAPSHOT_H

#include "mediapacklist.h"
#include "pagerecords.h"
#include "storage/documents/preparedsave.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class PageDescriptionStream;

// A native document as it was when it was read from the board: the records of its page
// description (implicitly shared with the objects' own, so taking them copies no record), the
// media to pack beside it and the password. Writing it builds the header, the page
// description's XML a few records at a time as the package takes it, the zip package
// (deflating the media, encoding pictures that have no file) and the encryption from these
// alone, so it can run in a worker thread.
class DocumentSnapshot : public PreparedSave
{
public:
    DocumentSnapshot(const QString &password, PageRecords pages, MediaPackList media);
    // A snapshot whose save is refused for the reason found while reading the document.
    explicit DocumentSnapshot(const QString &refusal);

    bool writeContent(QIODevice *device) override;

    // The PNG bytes of a picture; empty when it cannot be encoded.
    static QByteArray pngBytes(const QImage &image);
    // The teacher's message for a lesson refused because it could not be opened again.
    static QString tooLarge(const QString &name, const QString &why);

private:
    bool writePackage(QIODevice *target, PageDescriptionStream *description);
    // The name and unpacked size of every media entry; pictures without a file are encoded
    // for it. A media file that cannot be read is told in missing.
    QList<QPair<QString, qint64>> entrySizes(QString *missing);

    QString m_password;
    PageRecords m_records;
    MediaPackList m_media;
    QString m_refusal;
    QList<QPair<QString, qint64>> m_entrySizes;
};

#endif // DOCUMENTSNAPSHOT_H
