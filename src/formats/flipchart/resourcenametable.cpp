/*
 * Reads the list fields of one record into a map once, in the constructor; name() then only looks
 * numbers up there.
 */
#include "resourcenametable.h"

#include "flipchartrecord.h"
#include "item.h"
#include "recorddevice.h"

#include <QDataStream>

namespace PrometheanImport {

ResourceNameTable::ResourceNameTable(const FlipchartRecord *record)
    : record(record)
{
    RecordDevice file;
    QDataStream stream;
    if (!Item::openRecordFile(record, file, stream))
        return;
    // Both fields feed the same map, so a number found under the first tag keeps its name when the
    // second lists it again.
    for (const qint32 tag : {0x007F0006, 0x007F000B}) {
        if (!Item::seekField(record, tag, file, 4))
            continue;
        stream.resetStatus();
        qint16 unused16 = 0;
        qint32 count = 0;
        stream >> unused16 >> count;
        // The count comes from the file: the end of the data ends the list as well.
        for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
            qint32 number = 0;
            QString unused;
            QString fileName;
            qint32 unused32 = 0;
            stream >> number;
            stream.skipRawData(2);
            stream >> unused;
            stream.skipRawData(2);
            stream >> fileName;
            stream.skipRawData(2);
            stream >> unused >> unused32;
            // An entry cut short is dropped, and so is the rest of this field; the entries before
            // it stay.
            if (stream.status() != QDataStream::Ok)
                break;
            // emplace() does not overwrite: 7 listed as a.png and then as b.png stays a.png.
            names.emplace(quint32(number), fileName);
        }
    }
}

QString ResourceNameTable::name(quint32 number) const
{
    const auto found = names.find(number);
    return found == names.end() ? QString() : found->second;
}

} // namespace PrometheanImport
