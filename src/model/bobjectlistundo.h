#ifndef BOBJECTLISTUNDO_H
#define BOBJECTLISTUNDO_H

#include "bproperties.h"

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class BDocument;

// One undoable edit of a document, held as two lists of records: undo applies the records of
// the state before the edit, redo those of the state after it. Pages first, then objects.
class BObjectListUndo : public QUndoCommand
{
public:
    explicit BObjectListUndo(const QString &text, QUndoCommand *parent = nullptr);
    ~BObjectListUndo() override;

    // The document the records apply to; the command never keeps it alive.
    void setDocument(BDocument *document);
    BDocument *document() const { return m_document; }
    void setPropertyLists(const BPropertiesList &undoRecords, const BPropertiesList &redoRecords);
    BPropertiesList undoProperties() const { return m_undoRecords; }
    BPropertiesList redoProperties() const { return m_redoRecords; }

    void undo() override;
    void redo() override;

protected:
    bool checkDocument();
    bool isFirstCall() const { return m_firstCall; }
    void clearFirstCall() { m_firstCall = false; }
    BPropertiesList &undoRecords() { return m_undoRecords; }
    BPropertiesList &redoRecords() { return m_redoRecords; }

private:
    void apply(const BPropertiesList &records, const char *direction);
    void applyPageProperties(const BPropertiesList &records);
    void applyObjectProperties(const BPropertiesList &records);

    BPropertiesList m_undoRecords;
    BPropertiesList m_redoRecords;
    QPointer<BDocument> m_document;
    // Until the first check finds a document, a missing one is expected and not logged.
    bool m_firstCall = true;
};

#endif // BOBJECTLISTUNDO_H
