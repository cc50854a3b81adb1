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
    // The records of each page's objects in drawing order, and of what attaches to them.
    const std::vector<quint32> &drawingOrder(quint32 pageIndex) const;

protected:
    QString baseFolder;
    QString rawFolder;
    FlipchartGraph *graph;
    std::map<quint32, std::shared_ptr<ItemList>> pages;
    std::vector<std::shared_ptr<FlipchartPageRecord>> pageRecords;
    std::map<quint32, std::vector<quint32>> drawables;
    std::map<quint32, std::vector<quint32>> attachments;

private:
    void buildPage(quint32 index, quint32 pageId);
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_ADAPTOR_H
