#include "actionrecord.h"

#include "flipchartrecord.h"
#include "item.h"
#include "recorddevice.h"

#include <QDataStream>
#include <QDebug>

namespace PrometheanImport {

namespace {
bool readTarget(const FlipchartRecord *record, qint32 tag, QIODevice &file, QDataStream &stream,
                qint32 &target, qint16 &value)
{
    if (!Item::seekField(record, tag, file, 4))
        return false;
    stream.resetStatus();
    qint16 unused16 = 0;
    qint32 unused32 = 0;
    qint32 readTarget = 0;
    qint16 readValue = 0;
    stream >> unused16 >> unused32 >> readTarget >> readValue;
    if (stream.status() != QDataStream::Ok)
        return false;
    target = readTarget;
    value = readValue;
    return true;
}
} // namespace

ActionRecord::ActionRecord(const FlipchartRecord *element, const FlipchartRecord *linkedRecord)
    : record(element)
{
    {
        RecordDevice file;
        QDataStream stream;
        if (!Item::openRecordFile(element, file, stream))
            return;
        if (readTarget(element, 0x007F0002, file, stream, targetNumber, value12))
            linked = true;
        Item::readSingle(element, 0x00020003, file, stream, actionType);
        Item::readSingle(element, 0x00020004, file, stream, value20004);
    }
    if (!linkedRecord)
        return;
    RecordDevice file;
    QDataStream stream;
    if (!Item::openRecordFile(linkedRecord, file, stream))
        return;
    if (Item::seekField(linkedRecord, 0x001A0005, file, 4)) {
        stream.resetStatus();
        double px = 0;
        double py = 0;
        stream >> px >> py;
        if (stream.status() == QDataStream::Ok) {
            pointX = px;
            pointY = py;
        }
    }
    if (linkedRecord->fields.count(0x007F0004) && linked)
        qDebug().noquote() << "Action ir_file (" << linkedRecord->number
                           << ") is restting the link (was:" << targetNumber << ")";
    readTarget(linkedRecord, 0x007F0004, file, stream, targetNumber, value12);
}

} // namespace PrometheanImport
