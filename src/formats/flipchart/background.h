#ifndef PROMETHEANIMPORT_BACKGROUND_H
#define PROMETHEANIMPORT_BACKGROUND_H

#include "item.h"

namespace PrometheanImport {

// A page's background: a colour, a gradient, or the number of the record holding its picture.
class Background : public Item
{
public:
    explicit Background(const FlipchartRecord *record);
    ~Background() override;

    void setImage(const FlipchartRecord *picture) { image = picture; }
    // The brush over a whole page of that size, so that a gradient spans the page.
    QBrush brushForSize(quint32 pageWidth, quint32 pageHeight);

    qint32 imageNumber = 0;
    const FlipchartRecord *image = nullptr;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_BACKGROUND_H
