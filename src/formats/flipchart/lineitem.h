#ifndef PROMETHEANIMPORT_LINEITEM_H
#define PROMETHEANIMPORT_LINEITEM_H

#include "shapeitem.h"

namespace PrometheanImport {

// A straight or bent line of a flipchart page: a shape that is never closed.
class LineItem : public ShapeItem
{
public:
    LineItem(const FlipchartRecord *element, const FlipchartRecord *content);
    ~LineItem() override;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_LINEITEM_H
