#ifndef BOBJECTLISTUNDO_H
#define BOBJECTLISTUNDO_H

#include "records/bproperties.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

class BDocument;
class BObject;

// One undoable edit of a document, held as two lists of records: undo applies the records of
// the state before the edit, redo those of the state after it. Pages first, then objects.
class BObjectListUndo : public QUndoCommand
{
public:
    // What undo and redo need of the board that shows the document; the board registers it.
    class BoardHooks
    {
    public:
        virtual ~BoardHooks() = default;
        // Before any record is applied; the result is handed back to finishApply.
        virtual bool beginApply() = 0;
        virtual void finishApply(bool previous) = 0;
        // After the page records of a list were applied.
        virtual void pagesApplied() = 0;
        // Mind-map records, which the board rebuilds itself.
        virtual void mindMapsApplied(const BPropertiesList &records) = 0;
        // Mind-map nodes whose records were applied, before the mind-map records.
        virtual void mindMapNodesApplied(const QList<BObject *> &nodes) { Q_UNUSED(nodes) }
    };
    static void setBoardHooks(BoardHooks *hooks);

    explicit BObjectListUndo(const QString &text, QUndoCommand *parent = nullptr);
    ~BObjectListUndo() override;

    // The document the records apply to; the command never keeps it alive.
    void setDocument(BDocument *document);
    BDocument *document() const;
    void setPropertyLists(const BPropertiesList &undoRecords, const BPropertiesList &redoRecords);
    BPropertiesList undoProperties() const { return m_undoRecords; }
    BPropertiesList redoProperties() const { return m_redoRecords; }

    // Appends the before and after records of one edit; entry i of both lists is the same
    // object. An empty before record means the edit created the object, an empty after record
    // that it deleted it.
    void createUndoPoint(const BPropertiesList &undoRecords, const BPropertiesList &redoRecords);
    // Appends to one side; the history markers of received change sets are not kept.
    void addUndoProperties(const BProperties &record);
    void addRedoProperties(const BProperties &record);
    QString toDebugString() const;

    void undo() override;
    void redo() override;

protected:
    bool checkDocument();
    bool isFirstCall() const { return m_firstCall; }
    void clearFirstCall() { m_firstCall = false; }
    BPropertiesList &undoRecords() { return m_undoRecords; }
    BPropertiesList &redoRecords() { return m_redoRecords; }

private:
    // The hooks of the board that shows the command's document.
    BoardHooks *hooks() const;
    void apply(const BPropertiesList &records, const char *direction);
    void applyPageProperties(const BPropertiesList &records);
    void applyObjectProperties(const BPropertiesList &records);
    void applyAnimationProperties(const BPropertiesList &records);
    void markCreated(int undoIndex, int redoIndex);
    void markDeleted(int undoIndex, int redoIndex);

    BPropertiesList m_undoRecords;
    BPropertiesList m_redoRecords;
    QPointer<BDocument> m_document;
    // Until the first check finds a document, a missing one is expected and not logged.
    bool m_firstCall = true;
};

#endif // BOBJECTLISTUNDO_H
