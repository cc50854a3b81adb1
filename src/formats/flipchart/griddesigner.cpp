#include "griddesigner.h"

#include <QDataStream>
#include <QFile>

namespace PrometheanImport {

namespace {
template<typename T>
void readDesignerValue(const FlipchartRecord *record, qint32 tag, QFile &file, QDataStream &stream,
                       T &value)
{
    if (!Item::seekField(record, tag, file, 4))
        return;
    stream.resetStatus();
    T read{};
    stream >> read;
    if (stream.status() == QDataStream::Ok)
        value = read;
}
} // namespace

GridDesigner::GridDesigner(const FlipchartRecord *record)
    : Item(record)
{
    QFile file;
    QDataStream stream;
    if (!openRecordFile(record, file, stream))
        return;
    readDesignerValue(record, 0x00020002, file, stream, pattern);
    readDesignerValue(record, 0x00020003, file, stream, angleMode);
    readDesignerValue(record, 0x0001000B, file, stream, verticalLines);
    readDesignerValue(record, 0x0001000C, file, stream, horizontalLines);
    if (seekField(record, 0x001A0006, file, 4)) {
        stream.resetStatus();
        double first = 0;
        double second = 0;
        stream >> first >> second;
        if (stream.status() == QDataStream::Ok) {
            originX = first;
            originY = second;
        }
    }
    readDesignerValue(record, 0x00060007, file, stream, spacingX);
    readDesignerValue(record, 0x00060008, file, stream, spacingY);
    readDesignerValue(record, 0x0006000A, file, stream, angle);
    if (seekField(record, 0x00430004, file, 4)) {
        stream.resetStatus();
        quint8 rgba[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        stream >> rgba[0] >> rgba[1] >> rgba[2] >> rgba[3];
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
