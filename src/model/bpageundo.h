#ifndef BPAGEUNDO_H
#define BPAGEUNDO_H

#include "bobjectlistundo.h"

class BPage;

// An undoable change of a document's pages: pages added, removed or reordered, or another
// page made current.
class BPageUndo : public BObjectListUndo
{
public:
    explicit BPageUndo(const QString &text, QUndoCommand *parent = nullptr);

    // For a page just added: redo adds the page and its objects again, undo removes it.
    void recordAddedPage(BPage *page);
    // For a page about to be removed: undo brings it back with its objects, redo removes it.
    void recordRemovedPage(BPage *page);
    // For several pages about to be removed; addedPage is the record of the blank page the
    // caller adds when no page would remain, or empty.
    void recordRemovedPages(const BPropertiesList &pageRecords, const BProperties &addedPage);

    void undo() override;
    void redo() override;

private:
    bool checkLists();
};

#endif // BPAGEUNDO_H
