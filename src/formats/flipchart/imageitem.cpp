/*
 * Adds the image mode, -1 when absent, and the bare file name to the properties Item reads:
 * "pics/a.png" is kept as "a.png".
 */
#include "imageitem.h"

#include "recorddevice.h"

#include <QDataStream>

namespace PrometheanImport {

ImageItem::ImageItem(const FlipchartRecord *element, const FlipchartRecord *linked,
                     const QString &fileName)
    : Item(element)
    , fileName(plainFileName(fileName))
{
    Q_UNUSED(linked)
    RecordDevice file;
    QDataStream stream;
    if (openRecordFile(element, file, stream))
        readSingle(element, 0x0002002A, file, stream, imageMode);
}

ImageItem::~ImageItem() = default;

} // namespace PrometheanImport
