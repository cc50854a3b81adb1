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

    void undo() override;
    void redo() override;

private:
    bool checkLists();
};

#endif // BPAGEUNDO_H
