#ifndef PROMETHEANIMPORT_RESOURCENAMETABLE_H
#define PROMETHEANIMPORT_RESOURCENAMETABLE_H

#include <QString>

#include <map>

class FlipchartRecord;

namespace PrometheanImport {

// The document's list of embedded picture files: resource number to file name.
class ResourceNameTable
{
public:
    explicit ResourceNameTable(const FlipchartRecord *record);

    // The first name listed for the number; empty when none is.
    QString name(quint32 number) const;

    const FlipchartRecord *record;
    std::map<quint32, QString> names;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_RESOURCENAMETABLE_H
