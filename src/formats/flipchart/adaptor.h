#ifndef PROMETHEANIMPORT_ADAPTOR_H
#define PROMETHEANIMPORT_ADAPTOR_H

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class FlipchartGraph;
class FlipchartPageRecord;
class FlipchartRecord;

namespace PrometheanImport {

class Item;
class ResourceNameTable;

// Turns the graph of an unpacked flipchart into its pages in order: each page's record (size,
// background, grid) and its objects in drawing order. What consumes them only translates.
class Adaptor
{
public:
    using ItemList = QList<std::shared_ptr<Item>>;
    using KindMap = std::multimap<qint16, quint32>;

    Adaptor(const QString &rawFolder, const QString &baseFolder, FlipchartGraph *graph);
    virtual ~Adaptor();
    Adaptor(const Adaptor &) = delete;
    Adaptor &operator=(const Adaptor &) = delete;

    static bool isDrawableKind(qint16 kind);
    // The page's children with records, as kind → id in ascending id within a kind.
    void childrenByKind(quint32 pageId, KindMap &children) const;
    bool recordsOfKind(const KindMap &children, qint16 kind,
                       std::vector<FlipchartRecord *> &records) const;

    int pageCount() const { return int(pages.size()); }
    const std::vector<std::shared_ptr<FlipchartPageRecord>> &pageRecordSlots() const
    {
        return pageRecords;
    }
    // The items of a page in drawing order; null for a page index without one.
    std::shared_ptr<ItemList> items(quint32 pageIndex) const;
    // The name of the picture an image record shows, inside the raw folder.
    QString pictureName(const FlipchartRecord *content) const;

protected:
    QString baseFolder;
    QString rawFolder;
    FlipchartGraph *graph;
    std::map<quint32, std::shared_ptr<ItemList>> pages;
    std::vector<std::shared_ptr<FlipchartPageRecord>> pageRecords;
    std::shared_ptr<ResourceNameTable> resourceNames;

private:
    FlipchartRecord *firstChildRecord(quint32 id) const;
    void buildPage(quint32 index, quint32 pageId);
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_ADAPTOR_H
