#ifndef PROMETHEANIMPORT_ULVEKADAPTOR_H
#define PROMETHEANIMPORT_ULVEKADAPTOR_H

#include "adaptor.h"

#include <QSet>
#include <QString>
#include <QStringList>

class BDocument;
class BPage;
class BObject;
class FlipchartPageRecord;

namespace PrometheanImport {

class Item;

// Builds the document's pages from a flipchart's: one page each, a border rectangle that
// carries the background and that page links aim at, and the grid in lines or dots.
class UlvekAdaptor : public Adaptor
{
public:
    // Lines or dots one grid may take; more come only from a damaged spacing or angle.
    static constexpr double maximumGridElements = 100000;
    // And all grids of one flipchart together: many pages can name the same grid records.
    static constexpr double maximumImportGridElements = 500000;

    // takenPageIds are the ids the pages must not get (those of a lesson they are added to).
    UlvekAdaptor(const QString &rawFolder, const QString &baseFolder, FlipchartGraph *graph,
                 BDocument *document, const QSet<QString> &takenPageIds = {});
    ~UlvekAdaptor() override;

    // The id each page was given, in page order.
    QStringList pageIds() const { return m_pageIds; }
    static QString borderId(const QString &pageId);

private:
    void translatePage(int index, const FlipchartPageRecord &record);
    void translateItem(BPage *page, int index, const QString &idPrefix, const Item &item,
                       const FlipchartPageRecord &record);
    void applyAction(BObject *object, int index, const Item &item);
    void applyMedia(BObject *object, const Item &item);
    void drawGrid(BPage *page, int index, const FlipchartPageRecord &record);
    QString pageIdFor(int index);

    qint32 backgroundImageNumber = 0;
    BDocument *m_document;
    QSet<QString> m_taken;
    QStringList m_pageIds;
    double m_gridElements = 0;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_ULVEKADAPTOR_H
