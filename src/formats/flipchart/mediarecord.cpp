/*
 * Fills one media entry from two record files in turn: the element's tells which object it belongs
 * to, and the linked one's gives the name and type from which the unpacked file's name is built.
 */
#include "mediarecord.h"

#include "flipchartrecord.h"
#include "item.h"
#include "recorddevice.h"

#include <QDataStream>
#include <QStringList>

namespace PrometheanImport {

MediaRecord::MediaRecord(const FlipchartRecord *element, const FlipchartRecord *linked)
    : record(element)
{
    {
        RecordDevice file;
        QDataStream stream;
        // Without the element's own file the linked record is not read either, so names stay
        // empty.
        if (!Item::openRecordFile(element, file, stream))
            return;
        if (Item::seekField(element, 0x007F0004, file, 4)) {
            stream.resetStatus();
            qint16 unused16 = 0;
            qint32 unused32 = 0;
            qint32 target = 0;
            qint16 value = 0;
            stream >> unused16 >> unused32 >> target >> value;
            // Both values are taken together or not at all: a field cut short leaves both at 0.
            if (stream.status() == QDataStream::Ok) {
                targetNumber = target;
                value16 = value;
            }
        }
    }
    RecordDevice file;
    QDataStream stream;
    if (!Item::openRecordFile(linked, file, stream))
        return;
    Item::readSingle(linked, 0x000A0003, file, stream, fileName, 6);
    Item::readSingle(linked, 0x000A0004, file, stream, mimeType, 6);
    if (!mimeType.isEmpty()
        && (mimeType.startsWith(QLatin1String("audio"))
            || mimeType.startsWith(QLatin1String("video"))
            || mimeType.startsWith(QLatin1String("text")))) {
        // Only the name's last part counts, so the file always lies inside the raw folder.
        const QStringList parts = Item::plainFileName(fileName).split(QLatin1Char('.'));
        // Linked record 12 with "song.mp3" gives "12.mp3". Splitting yields at least one part even
        // for an empty name, so last() is valid.
        localFile = QString::number(linked->number) + QLatin1Char('.') + parts.last();
    }
}

} // namespace PrometheanImport
