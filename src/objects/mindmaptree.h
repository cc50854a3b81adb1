#ifndef MINDMAPTREE_H
#define MINDMAPTREE_H

#include "mindmapnodedata.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>

// The records of one mind map: its root and every record by node id. The records are shared
// with the node objects that show them.
class MindMapTree
{
public:
    using Record = QSharedPointer<MindMapNodeData>;

    Record root() const { return m_root; }
    void setRoot(const Record &root) { m_root = root; }
    Record record(const QString &id) const { return m_records.value(id); }
    QMap<QString, Record> records() const { return m_records; }
    // Enters the record under its id; a record without an id is not entered.
    void addRecord(const Record &record);
    void insertRecord(const QString &id, const Record &record) { m_records.insert(id, record); }
    void clearRecords() { m_records.clear(); }

private:
    Record m_root;
    QMap<QString, Record> m_records;
};

#endif // MINDMAPTREE_H
