#ifndef PROMETHEANIMPORT_GRID_H
#define PROMETHEANIMPORT_GRID_H

#include "item.h"

namespace PrometheanImport {

// Whether a page's grid lies above or below its objects, and the scale of its spacings.
class Grid : public Item
{
public:
    explicit Grid(const FlipchartRecord *record);
    ~Grid() override;

    double value6000D = 0;
    double scale = 0;
    double value6000F = 0;
    qint8 flag10010 = 0;
    qint8 onTop = 0;
    qint8 value20002 = 0;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_GRID_H
