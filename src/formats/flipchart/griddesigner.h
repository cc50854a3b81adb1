#ifndef PROMETHEANIMPORT_GRIDDESIGNER_H
#define PROMETHEANIMPORT_GRIDDESIGNER_H

#include "item.h"

namespace PrometheanImport {

// The look of a page's grid: dots or lines, their spacing, angle and colour.
class GridDesigner : public Item
{
public:
    explicit GridDesigner(const FlipchartRecord *record);
    ~GridDesigner() override;

    qint32 pattern = 0;
    qint32 angleMode = 0;
    double originX = 0;
    double originY = 0;
    double spacingX = 0;
    double spacingY = 0;
    double angle = 0;
    qint8 verticalLines = 0;
    qint8 horizontalLines = 0;
    Colour gridColour;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_GRIDDESIGNER_H
