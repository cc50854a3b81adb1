#ifndef PROMETHEANIMPORT_MEDIARECORD_H
#define PROMETHEANIMPORT_MEDIARECORD_H

#include <QString>

class FlipchartRecord;

namespace PrometheanImport {

// A sound, video or text file that belongs to a page object: which object, and the file's
// name and type from the record linked to it.
struct MediaRecord
{
    MediaRecord(const FlipchartRecord *element, const FlipchartRecord *linked);

    const FlipchartRecord *record;
    qint32 padding = 0;
    qint32 targetNumber = 0;
    qint16 value16 = 0;
    QString fileName = QStringLiteral("");
    // The unpacked file's name inside the raw folder: the linked record's number and the
    // media's ending; empty for other kinds of media.
    QString localFile = QStringLiteral("");
    QString mimeType;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_MEDIARECORD_H
