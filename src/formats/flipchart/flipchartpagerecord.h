#ifndef FLIPCHARTPAGERECORD_H
#define FLIPCHARTPAGERECORD_H

#include <QtGlobal>

#include <memory>

class FlipchartRecord;

namespace PrometheanImport {
class Background;
class Grid;
class GridDesigner;
} // namespace PrometheanImport

// A flipchart page's own record: its size, whether its grid shows, and the background and
// grid records the page builder finds beside it.
class FlipchartPageRecord
{
public:
    // Larger pages come only from damaged records; they count as no size.
    static constexpr quint32 maximumSide = 1000000;

    explicit FlipchartPageRecord(const FlipchartRecord &record);

    const FlipchartRecord &record;
    quint32 width = 0;
    quint32 height = 0;
    std::shared_ptr<PrometheanImport::Background> background;
    std::shared_ptr<PrometheanImport::Grid> grid;
    std::shared_ptr<PrometheanImport::GridDesigner> gridDesigner;
    bool showGrid = false;
};

#endif // FLIPCHARTPAGERECORD_H
