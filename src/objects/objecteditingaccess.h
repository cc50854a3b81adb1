#ifndef OBJECTEDITINGACCESS_H
#define OBJECTEDITINGACCESS_H

#include "model/bobject.h"

#include <QString>

class BPage;
class MindMap;
class TableCell;

// What tables and charts need of the board's controller and its selection frame. The
// controller registers its implementation at start-up; without one (tests, tools) tables
// take input as if their frame were shown and nothing is published.
class ObjectEditingAccess
{
public:
    virtual ~ObjectEditingAccess();

    // Cells and borders take presses only while the selection frame is shown.
    virtual bool isSelectionVisible() const;
    // Records and publishes the objects' changed records as one undo step.
    virtual void reportObjectsChanged(const BObjectList &objects);
    // Recomputes the selection frame after a selected object changed its size.
    virtual void updateSelectionFrame();
    // Keeps the board from finishing its current item while a cell edits or takes a drop.
    virtual void setTableCellEditing(bool editing);
    virtual BObjectList selectedObjects() const;
    virtual void clearSelection();
    // Adds the object to the selection frame.
    virtual void addToSelection(BObject *object);
    // Selects the cell's text for editing in place: the selection is emptied, marked as
    // editing a table, given the text and switched to text editing; the board connects the
    // end of text editing to TableCell::textEditFinished and the edited text's geometry
    // changes to TableCell::textChanged.
    virtual void startCellTextEditing(TableCell *cell, BObject *text);
    // Clears the selection's table-editing mark when it is set.
    virtual void finishCellTextEditing();
    // A short message in the board's message panel.
    virtual void showMessage(const QString &message);
    // Puts a freshly built mind map with its lines on the current page as one undo step.
    virtual void addMindMapToScene(MindMap *map);
    // The page of the board's document with that id, or null.
    virtual BPage *pageById(const QString &id) const;
    // An object answered the right press under way with a menu of its own; the board then
    // opens none of its own for that click.
    virtual void objectMenuShown();

    // The registered access, or null. Registering does not pass ownership.
    static ObjectEditingAccess *registered();
    static void setRegistered(ObjectEditingAccess *access);
    // The registered access, or one that answers with the defaults above.
    static ObjectEditingAccess *current();
};

#endif // OBJECTEDITINGACCESS_H
