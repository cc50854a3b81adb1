#include "adaptor.h"

#include "actionrecord.h"
#include "background.h"
#include "flipchartgraph.h"
#include "flipchartpagerecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "imageitem.h"
#include "item.h"
#include "lineitem.h"
#include "mediarecord.h"
#include "resourcenametable.h"
#include "shapeitem.h"
#include "textitem.h"

#include <QDebug>

namespace PrometheanImport {

namespace {
constexpr qint16 kPageKind = 2;
constexpr qint16 kBackgroundKind = 29;
constexpr qint16 kGridKind = 13;
constexpr qint16 kGridDesignerKind = 14;
constexpr qint16 kTextKind = 11;
constexpr qint16 kImageKind = 9;
constexpr qint16 kShapeKind = 7;
constexpr qint16 kLineKind = 3;
constexpr qint16 kMediaKind = 26;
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
    resourceNames = std::make_shared<ResourceNameTable>(graph->record(FlipchartGraph::documentId));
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

std::shared_ptr<Adaptor::ItemList> Adaptor::items(quint32 pageIndex) const
{
    const auto found = pages.find(pageIndex);
    return found == pages.end() ? nullptr : found->second;
}

QString Adaptor::pictureName(const FlipchartRecord *content) const
{
    if (!content)
        return QString();
    QString name = resourceNames ? resourceNames->name(content->number) : QString();
    if (name.isEmpty()) {
        const QStringList endings = content->mediaEndings();
        if (!endings.isEmpty())
            name = QString::number(content->number) + QLatin1Char('.') + endings.first();
    }
    return Item::plainFileName(name);
}

FlipchartRecord *Adaptor::firstChildRecord(quint32 id) const
{
    const FlipchartGraph::IdSet *children = graph->children(id);
    if (!children || children->empty())
        return nullptr;
    return graph->record(*children->begin());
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
    std::vector<quint32> attached;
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

    ItemList &list = *pages[index];
    std::map<quint32, std::shared_ptr<Item>> byNumber;
    std::map<qint32, std::shared_ptr<Item>> byAction;
    auto file = [&](const std::shared_ptr<Item> &item, bool withAction) {
        list.append(item);
        byNumber.emplace(item->number(), item);
        if (withAction && item->actionId != 0)
            byAction.emplace(item->actionId, item);
    };

    // The background picture comes first and is not drawn again in its place.
    const qint32 backgroundImage
            = pageRecord && pageRecord->background ? pageRecord->background->imageNumber : 0;
    if (backgroundImage != 0) {
        for (auto it = order.begin(); it != order.end(); ++it) {
            const FlipchartRecord *record = graph->record(it->second);
            if (!record || record->number != quint32(backgroundImage))
                continue;
            if (const FlipchartRecord *content = firstChildRecord(it->second)) {
                if (record->kind == kImageKind) {
                    const QString name = pictureName(content);
                    if (!name.isEmpty())
                        file(std::make_shared<ImageItem>(record, content, name), false);
                }
                order.erase(it);
            }
            break;
        }
    }

    for (const auto &entry : order) {
        const FlipchartRecord *record = graph->record(entry.second);
        const FlipchartRecord *content = firstChildRecord(entry.second);
        if (!record || !content)
            continue;
        std::shared_ptr<Item> item;
        switch (record->kind) {
        case kTextKind:
            item = std::make_shared<TextItem>(record, content);
            break;
        case kImageKind: {
            const QString name = pictureName(content);
            if (!name.isEmpty())
                item = std::make_shared<ImageItem>(record, content, name);
            break;
        }
        case kShapeKind:
            item = std::make_shared<ShapeItem>(record, content);
            break;
        case kLineKind:
            item = std::make_shared<LineItem>(record, content);
            break;
        default:
            break;
        }
        if (item)
            file(item, true);
    }

    for (const quint32 id : attached) {
        const FlipchartRecord *record = graph->record(id);
        const FlipchartRecord *linked = firstChildRecord(id);
        if (record->kind == kMediaKind) {
            if (!linked)
                continue;
            auto media = std::make_shared<MediaRecord>(record, linked);
            const auto target = byNumber.find(quint32(media->targetNumber));
            if (target != byNumber.end())
                target->second->media = media;
            continue;
        }
        auto action = std::make_shared<ActionRecord>(record, linked);
        auto target = byAction.find(qint32(record->number));
        if (target != byAction.end()) {
            target->second->action = action;
            continue;
        }
        const auto numbered = byNumber.find(quint32(action->targetNumber));
        if (numbered != byNumber.end())
            numbered->second->action = action;
    }
}

} // namespace PrometheanImport
