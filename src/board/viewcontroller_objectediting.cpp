#include "viewcontroller.h"

#include "model/btext.h"
#include "objects/tablecell.h"
#include "selection.h"
#include "selectiontexteditor.h"

#include <QTextDocument>

// Tables and charts reach the board through ObjectEditingAccess: the selection frame, the
// publishing of their changes and the text editing of a cell.

bool ViewController::isSelectionVisible() const
{
    return _selectRect && _selectRect->isVisible();
}

void ViewController::reportObjectsChanged(const BObjectList &objects)
{
    requestObjectPropertiesChanged(objects);
}

void ViewController::updateSelectionFrame()
{
    if (_selectRect)
        _selectRect->updateContentRect();
}

BObjectList ViewController::selectedObjects() const
{
    return _selectRect ? _selectRect->selectedObjects() : BObjectList();
}

void ViewController::clearSelection()
{
    if (_selectRect)
        _selectRect->removeSelectedItems();
}

void ViewController::startCellTextEditing(TableCell *cell, BObject *text)
{
    Selection *frame = selection();
    if (!frame || !cell || !text)
        return;
    frame->removeSelectedItems();
    frame->setTableEditing(true);
    frame->addObject(text, false);
    frame->setEditTextMode(true);
    connect(frame, &Selection::textSelectionDisabled, cell, &TableCell::textEditFinished,
            Qt::UniqueConnection);
    if (auto *edited = dynamic_cast<BText *>(text))
        connect(edited->document(), &QTextDocument::contentsChanged, cell, &TableCell::textChanged,
                Qt::UniqueConnection);
    // The format bar reports a new text height once it has placed itself under it.
    if (SelectionTextEditor *editor = frame->textEditUi())
        connect(editor->barWidget(), SIGNAL(geometryChanged()), cell, SLOT(textChanged()),
                Qt::UniqueConnection);
}

void ViewController::finishCellTextEditing()
{
    if (_selectRect && _selectRect->isTableEditing())
        _selectRect->setTableEditing(false);
}

void ViewController::showMessage(const QString &message)
{
    emit userMessage(message);
}
