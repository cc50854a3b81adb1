/*
 * Judges a history command by comparing the object ids and contents of its undo and redo records;
 * makes builds on the checks of onlyConcerns.
 */
#include "historystep.h"

#include "model/bobject.h"
#include "model/bobjectlistundo.h"

namespace {
const QString kObjectIdKey = QStringLiteral("objectId");
const QString kPageIdKey = QStringLiteral("pageId");
} // namespace

bool HistoryStep::onlyConcerns(const QUndoCommand *command, const QString &objectId)
{
    const auto *step = dynamic_cast<const BObjectListUndo *>(command);
    if (!step || step->childCount() > 0 || step->redoProperties().isEmpty())
        return false;
    for (const BPropertiesList &records : {step->undoProperties(), step->redoProperties()}) {
        for (const BProperties &record : records) {
            if (record.value(kObjectIdKey) != objectId)
                return false;
        }
    }
    return true;
}

bool HistoryStep::makes(const QUndoCommand *command, const QString &objectId)
{
    if (!onlyConcerns(command, objectId))
        return false;
    // The static_cast relies on onlyConcerns having found a BObjectListUndo.
    const BPropertiesList undo = static_cast<const BObjectListUndo *>(command)->undoProperties();
    // Undoing a creation takes exactly one record, the object's deletion on the same page.
    return undo.size() == 1
           && undo.first() == BObject::deletionProperties(objectId, undo.first().value(kPageIdKey));
}
