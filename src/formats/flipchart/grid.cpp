/*
 * Adds the grid settings to what Item has already read, opening the record file a second time for
 * them.
 */
#include "grid.h"

#include "recorddevice.h"

#include <QDataStream>

namespace PrometheanImport {

Grid::Grid(const FlipchartRecord *record)
    : Item(record)
{
    RecordDevice file;
    QDataStream stream;
    if (!openRecordFile(record, file, stream))
        return;
    // Each field is read on its own, so an absent or cut one keeps its default and the rest still
    // load.
    readSingle(record, 0x00020002, file, stream, value20002);
    readSingle(record, 0x00010010, file, stream, flag10010);
    readSingle(record, 0x00010011, file, stream, onTop);
    readSingle(record, 0x0006000D, file, stream, value6000D);
    readSingle(record, 0x0006000E, file, stream, scale);
    readSingle(record, 0x0006000F, file, stream, value6000F);
}

Grid::~Grid() = default;

} // namespace PrometheanImport
