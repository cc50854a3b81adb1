/*
 * Reads a page's size and grid flag at construction through the record's field table; if the file
 * cannot be opened, the page keeps no size and a hidden grid. Only a reference to the record is
 * kept, so the record must outlive the page.
 */
#include "flipchartpagerecord.h"

#include "background.h"
#include "flipchartrecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "item.h"
#include "recorddevice.h"

#include <QDataStream>

#include <cmath>

namespace {
constexpr qint32 kTagPageSize = 0x160006;
constexpr qint32 kTagShowGrid = 0x10011;

quint32 side(double value)
{
    // Checked before the cast, since converting a double outside the integer's range is undefined;
    // 1000000.5 still passes and becomes 1000000.
    if (!std::isfinite(value) || value < 0 || value >= FlipchartPageRecord::maximumSide + 1.0)
        return 0;
    return quint32(value);
}
} // namespace

FlipchartPageRecord::FlipchartPageRecord(const FlipchartRecord &record)
    : record(record)
{
    using PrometheanImport::Item;
    using PrometheanImport::RecordDevice;
    RecordDevice file;
    QDataStream stream;
    if (!Item::openRecordFile(&record, file, stream))
        return;
    if (Item::seekField(&record, kTagPageSize, file, 4)) {
        double w = 0;
        double h = 0;
        stream >> w >> h;
        if (stream.status() == QDataStream::Ok) {
            width = side(w);
            height = side(h);
        }
    }
    // An error status stays until it is reset, so a cut size would make the grid flag look unread.
    stream.resetStatus();
    if (Item::seekField(&record, kTagShowGrid, file, 4)) {
        qint8 shown = 0;
        stream >> shown;
        showGrid = stream.status() == QDataStream::Ok && shown != 0;
    }
}
