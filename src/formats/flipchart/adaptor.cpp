#include "adaptor.h"

#include "background.h"
#include "flipchartgraph.h"
#include "flipchartpagerecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "item.h"

#include <QDebug>

namespace PrometheanImport {

namespace {
constexpr qint16 kPageKind = 2;
constexpr qint16 kBackgroundKind = 29;
constexpr qint16 kGridKind = 13;
constexpr qint16 kGridDesignerKind = 14;
constexpr quint32 kLayerStep = 1000000000u;

bool isAttachmentKind(qint16 kind)
{
    return kind == 23 || kind == 24 || kind == 25 || kind == 26 || kind == 28;
}
} // namespace

Adaptor::Adaptor(const QString &rawFolder, const QString &baseFolder, FlipchartGraph *graph)
    : baseFolder(baseFolder)
    , rawFolder(rawFolder)
    , graph(graph)
{
    Item::setRawFolder(rawFolder);
    if (!graph || !graph->record(FlipchartGraph::documentId)) {
        qDebug() << "Error, graph vertex data is null.";
        return;
    }
    std::vector<quint32> pageIds;
    graph->pages(pageIds);
    qDebug().noquote() << "# Pages: " << pageIds.size() << "\n";
    pageRecords.clear();
    for (quint32 i = 0; i < pageIds.size(); ++i)
        buildPage(i, pageIds.at(i));
}

Adaptor::~Adaptor() = default;

bool Adaptor::isDrawableKind(qint16 kind)
{
    return Item::isDrawableKind(kind);
}

void Adaptor::childrenByKind(quint32 pageId, KindMap &children) const
{
    children.clear();
    const FlipchartGraph::IdSet *out = graph ? graph->children(pageId) : nullptr;
    if (!out)
        return;
    for (const quint32 id : *out) {
        if (const FlipchartRecord *child = graph->record(id))
            children.emplace(child->kind, id);
    }
}

bool Adaptor::recordsOfKind(const KindMap &children, qint16 kind,
                            std::vector<FlipchartRecord *> &records) const
{
    records.clear();
    const auto range = children.equal_range(kind);
    for (auto it = range.first; it != range.second; ++it) {
        if (FlipchartRecord *record = graph->record(it->second))
            records.push_back(record);
    }
    return !records.empty();
}

const std::vector<quint32> &Adaptor::drawingOrder(quint32 pageIndex) const
{
    static const std::vector<quint32> none;
    const auto found = drawables.find(pageIndex);
    return found == drawables.end() ? none : found->second;
}

void Adaptor::buildPage(quint32 index, quint32 pageId)
{
    KindMap children;
    childrenByKind(pageId, children);
    pages[index] = std::make_shared<ItemList>();

    std::vector<FlipchartRecord *> found;
    std::shared_ptr<FlipchartPageRecord> pageRecord;
    if (recordsOfKind(children, kPageKind, found))
        pageRecord = std::make_shared<FlipchartPageRecord>(*found.front());
    pageRecords.push_back(pageRecord);

    if (recordsOfKind(children, kBackgroundKind, found)) {
        auto background = std::make_shared<Background>(found.front());
        if (background->imageNumber != 0)
            background->setImage(graph->record(quint32(background->imageNumber)));
        if (pageRecord)
            pageRecord->background = background;
    }
    if (recordsOfKind(children, kGridKind, found) && pageRecord)
        pageRecord->grid = std::make_shared<Grid>(found.front());
    if (recordsOfKind(children, kGridDesignerKind, found) && pageRecord)
        pageRecord->gridDesigner = std::make_shared<GridDesigner>(found.front());

    // Drawing order: by layer, then by order within the layer; the key wraps as a 32-bit
    // number does, so a layer of 4 or more sorts below layer 0.
    std::multimap<quint32, quint32> order;
    std::vector<quint32> &attached = attachments[index];
    for (const auto &child : children) {
        const FlipchartRecord *record = graph->record(child.second);
        if (!record)
            continue;
        if (isDrawableKind(child.first)) {
            const quint32 key = (quint32(record->layer) + 1u) * kLayerStep + quint32(record->order);
            order.emplace(key, child.second);
        } else if (isAttachmentKind(child.first)) {
            attached.push_back(child.second);
        }
    }
    std::vector<quint32> &drawn = drawables[index];
    for (const auto &entry : order)
        drawn.push_back(entry.second);
    if (!drawn.empty() || !attached.empty())
        qDebug().noquote() << QStringLiteral("Flipchart page %1: %2 objects and %3 actions or "
                                             "media are not read yet, skipped")
                                      .arg(index)
                                      .arg(drawn.size())
                                      .arg(attached.size());
}

} // namespace PrometheanImport
