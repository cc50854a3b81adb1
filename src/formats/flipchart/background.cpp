/*
 * Reads the number of a background's picture from its record's file, and gives the brush for a
 * page of a given size.
 */
#include "background.h"

#include "recorddevice.h"

#include <QDataStream>

namespace PrometheanImport {

namespace {
constexpr qint32 kTagImage = 0x007F0004;
}

Background::Background(const FlipchartRecord *record)
    : Item(record)
{
    RecordDevice file;
    QDataStream stream;
    if (!openRecordFile(record, file, stream) || !seekField(record, kTagImage, file, 6))
        return;
    qint32 unused = 0;
    // The number is the second value read; a stream cut short puts it back to 0.
    stream >> unused >> imageNumber;
    if (stream.status() != QDataStream::Ok)
        imageNumber = 0;
}

Background::~Background() = default;

QBrush Background::brushForSize(quint32 pageWidth, quint32 pageHeight)
{
    width = float(pageWidth);
    height = float(pageHeight);
    return brush();
}

} // namespace PrometheanImport
