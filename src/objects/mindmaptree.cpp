/*
 * Files a record under its own id; a null one is ignored.
 */
#include "mindmaptree.h"

void MindMapTree::addRecord(const Record &record)
{
    if (record && !record->id.isEmpty())
        m_records.insert(record->id, record);
}
