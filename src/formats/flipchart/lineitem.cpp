/*
 * Reads a line through ShapeItem, then overrules whatever its closing test found.
 */
#include "lineitem.h"

namespace PrometheanImport {

LineItem::LineItem(const FlipchartRecord *element, const FlipchartRecord *content)
    : ShapeItem(element, content)
{
    closed = false;
}

LineItem::~LineItem() = default;

} // namespace PrometheanImport
