#ifndef SELECTIONTEXTEDITOR_H
#define SELECTIONTEXTEDITOR_H

#include <QObject>
#include <QPointF>

class BText;
class QWidget;
class Selection;

// What the selection frame needs of the text format bar that edits a text in place. The bar
// lives above the board, so the frame reaches it only through this interface.
class SelectionTextEditor
{
public:
    virtual ~SelectionTextEditor() = default;
    // Binds the bar to the text that the frame has just made editable.
    virtual void setTextItem(BText *text, Selection *selection) = 0;
    // Ends the editing of the bound text and unbinds the bar.
    virtual void finishEditing() = 0;
    // Places the bar below a point in its parent widget's coordinates.
    virtual void moveTo(const QPointF &point) = 0;
    // True while the pointer is over the bar or its open popup.
    virtual bool isUnderCursor() const = 0;
    virtual QWidget *barWidget() = 0;
};

// The bar comes from a maker of BoardWindowFactory as a plain object; the controllers find
// this interface on it with qobject_cast.
Q_DECLARE_INTERFACE(SelectionTextEditor, "Tavrin.SelectionTextEditor/1.0")

#endif // SELECTIONTEXTEDITOR_H
