#ifndef PROMETHEANIMPORT_IMAGEITEM_H
#define PROMETHEANIMPORT_IMAGEITEM_H

#include "item.h"

namespace PrometheanImport {

// A picture on a flipchart page: the file it shows in the raw folder and how it is placed.
class ImageItem : public Item
{
public:
    ImageItem(const FlipchartRecord *element, const FlipchartRecord *linked,
              const QString &fileName);
    ~ImageItem() override;

    QString fileName;
    // 0 and 2 stretch the picture over the whole page.
    qint32 imageMode = -1;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_IMAGEITEM_H
