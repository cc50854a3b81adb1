/*
 * Reads the look of a grid from the record file after Item has read the common properties. Single
 * values go through readSingle; the origin and the colour consist of several values and are read
 * by hand, so that they are taken whole or not at all.
 */
#include "griddesigner.h"

#include "recorddevice.h"

#include <QDataStream>

namespace PrometheanImport {

GridDesigner::GridDesigner(const FlipchartRecord *record)
    : Item(record)
{
    RecordDevice file;
    QDataStream stream;
    if (!openRecordFile(record, file, stream))
        return;
    readSingle(record, 0x00020002, file, stream, pattern);
    readSingle(record, 0x00020003, file, stream, angleMode);
    readSingle(record, 0x0001000B, file, stream, verticalLines);
    readSingle(record, 0x0001000C, file, stream, horizontalLines);
    if (seekField(record, 0x001A0006, file, 4)) {
        stream.resetStatus();
        double first = 0;
        double second = 0;
        stream >> first >> second;
        // A record cut after the first double leaves the origin at 0, 0 rather than half set.
        if (stream.status() == QDataStream::Ok) {
            originX = first;
            originY = second;
        }
    }
    // readSingle resets the stream status itself, so a failed origin does not spoil these.
    readSingle(record, 0x00060007, file, stream, spacingX);
    readSingle(record, 0x00060008, file, stream, spacingY);
    readSingle(record, 0x0006000A, file, stream, angle);
    if (seekField(record, 0x00430004, file, 4)) {
        stream.resetStatus();
        quint8 rgba[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        stream >> rgba[0] >> rgba[1] >> rgba[2] >> rgba[3];
        // A cut colour stays opaque white.
        if (stream.status() == QDataStream::Ok) {
            gridColour.red = rgba[0];
            gridColour.green = rgba[1];
            gridColour.blue = rgba[2];
            gridColour.alpha = rgba[3];
        }
    }
}

GridDesigner::~GridDesigner() = default;

} // namespace PrometheanImport
