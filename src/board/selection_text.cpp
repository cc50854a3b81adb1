/*
 * Runs text editing inside the selection frame and keeps the state of the infinite clone.
 * Switching the edit mode on makes the text a child of the frame and starts the editor; switching
 * it off finishes the editor, puts the text back on the page and drops it if it is empty. The
 * editor bar is built on first use by a maker handed in beforehand, and without one editing does
 * not start.
 */
#include "selection.h"

#include "core/settings.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "selectionmenu.h"
#include "selectiontexteditor.h"
#include "viewcontroller.h"

#include <QDebug>
#include <QGraphicsView>
#include <QTextDocument>
#include <QWidget>

namespace {
// Puts an item under a new parent (or the top level) without moving it on the page.
void reparentInPlace(QGraphicsItem *item, QGraphicsItem *parent)
{
    // Taken before the parent changes, since the new parent alters it. Qt combines an item's own
    // transform, its position and its parent's transform, so the last two are divided out: a scene
    // shift of 100 under a parent at 30 with position 20 leaves 50, and 50 + 20 + 30 is 100 again.
    const QTransform scene = item->sceneTransform();
    item->setParentItem(parent);
    const QTransform parentScene = parent ? parent->sceneTransform() : QTransform();
    item->setTransform(scene * parentScene.inverted()
                       * QTransform::fromTranslate(-item->pos().x(), -item->pos().y()));
}
} // namespace

void Selection::setEditTextMode(bool on)
{
    qDebug() << Q_FUNC_INFO << isVisible() << _selectedObjects.size() << on;
    editTextMode = on;
    if (on) {
        // With no object or several, the mode flag is set but no editor starts and the frame stays
        // as it was.
        if (_selectedObjects.size() == 1) {
            setFlag(ItemIsMovable, false);
            if (QGraphicsItem *item = _selectedObjects.first()->graphicsItem()) {
                reparentInPlace(item, this);
                item->setFlag(ItemIsSelectable, false);
            }
            startTextEditing();
        } else if (_selectedObjects.size() > 1) {
            qDebug() << "Selected more then one object!";
        }
        return;
    }

    // Restored before the checks, so that the early returns below also leave the frame movable.
    setFlag(ItemIsMovable, true);
    if (_selectedObjects.size() > 1) {
        qDebug() << "Error: Multiple objects!" << 286;
        return;
    }
    if (_selectedObjects.isEmpty())
        return;
    auto *text = dynamic_cast<BText *>(_selectedObjects.first());
    if (!text) {
        qDebug() << "Selected object is not Text!";
        return;
    }
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    if (_textEditUi)
        _textEditUi->finishEditing();
    const bool empty = text->document()->isEmpty();
    if (empty)
        text->setData(ToolSelection::ID_TODELETE, true);
    // A text under some other parent stays there.
    if (text->parentItem() == this)
        reparentInPlace(text, nullptr);
    text->setFlag(ItemIsSelectable, true);
    emit textSelectionDisabled();
    // Comes last, because the text may be removed from the page here and must not be touched
    // afterwards.
    if (empty)
        discardEmptyText(text);
}

// Picking another tool while a text is edited drops the selection. No tool, the selection tool and
// tools of the text group let the editing go on.
void Selection::endTextEditingForTool()
{
    if (!editTextMode || !_tools)
        return;
    const ToolSelection::Tools tool = _tools->currentTool();
    if (tool == ToolSelection::T_NONE || tool == ToolSelection::T_SELECTION
        || ToolSelection::toolGroup(tool) == ToolSelection::toolGroup(ToolSelection::T_TEXT))
        return;
    removeSelectedItems();
}

void Selection::discardEmptyText(BObject *text)
{
    // The frame's board removes an empty text at once; a frame of no board leaves the delete
    // mark for the next selection pass.
    auto *controller = qobject_cast<ViewControllerBase *>(parent());
    QGraphicsItem *item = text->graphicsItem();
    auto *page = item ? dynamic_cast<BPage *>(item->scene()) : nullptr;
    // An object that is not on the page's list is left alone, so a text already taken off is not
    // removed a second time.
    if (!controller || !page || !page->objects().contains(text))
        return;
    // Leaves the selection before the controller removes it, so the list keeps no pointer to a
    // removed text.
    _selectedObjects.removeAll(text);
    item->setSelected(false);
    if (_selectedObjects.isEmpty())
        hideFrame();
    controller->removeEmptyText(page, text);
}

void Selection::setTextEditUiMaker(std::function<SelectionTextEditor *()> maker)
{
    textEditUiMaker = std::move(maker);
}

SelectionTextEditor *Selection::textEditUi()
{
    if (!_textEditUi && textEditUiMaker) {
        // Made once: a bar that went away with its window is not made again.
        const auto maker = std::move(textEditUiMaker);
        // A moved-from std::function has no defined content, so it is emptied by hand. Doing so
        // before the call also stops a nested call from running the maker twice.
        textEditUiMaker = nullptr;
        _textEditUi = maker();
    }
    return _textEditUi;
}

void Selection::startTextEditing()
{
    // This call may build the bar; the lines below then use the member directly.
    if (!textEditUi()) {
        qDebug() << "Error: Text editor not set!" << 300;
        return;
    }
    if (_selectedObjects.size() != 1)
        return;
    auto *text = dynamic_cast<BText *>(_selectedObjects.first());
    if (!text) {
        qDebug() << "Selected object is not Text!";
        return;
    }
    if (_selectionMenu)
        _selectionMenu->hideSelectionMenu();
    QGraphicsView *view = boardView();
    if (!tableEditing) {
        // The text is edited unrotated and unscaled; the bar and the controller put the
        // stored transform back when editing ends.
        const QTransform scene = text->sceneTransform();
        // Stored before the transform is replaced below, or the rotation and scale would be lost.
        text->setData(ToolSelection::ID_ITEMTRANSFORMATION, QVariant::fromValue(scene));
        const QPointF origin = scene.map(QPointF(0, 0));
        const QPointF parentOrigin
                = text->parentItem() ? text->parentItem()->sceneTransform().map(QPointF(0, 0))
                                     : QPointF(0, 0);
        // Keeps just the place of the text's origin. With the origin at (120, 80), a parent
        // shifted to (100, 50) and position (5, 0), the shift is (15, 30).
        text->setTransform(
                QTransform::fromTranslate(origin.x() - parentOrigin.x() - text->pos().x(),
                                          origin.y() - parentOrigin.y() - text->pos().y()));
        if (view) {
            // Wraps at the view's edge; a text at the edge or past it is still a few letters wide.
            const double right = view->mapToScene(view->viewport()->rect().topRight()).x();
            // With the edge at 1900, the text at 1500 and a margin of 20 the width is 380; at 1895
            // the sum is -15 and becomes 0.
            text->setLayoutWidth(qMax(0.0, right - text->sceneBoundingRect().x()
                                                   - Settings::instance()->textWidthMargin));
        } else {
            qDebug() << "Error: View is null" << 326;
        }
    }
    if (auto *controller = qobject_cast<ViewControllerBase *>(parent()))
        controller->noteTextEditStarted(text);
    // The flags go before the focus: a Qt text item accepts focus only while it allows
    // interaction.
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setFocus(Qt::OtherFocusReason);
    _textEditUi->setTextItem(text, this);
    if (view)
        _textEditUi->moveTo(view->mapFromScene(sceneBoundingRect().bottomLeft()));
    if (QWidget *bar = _textEditUi->barWidget())
        bar->show();
    update();
}

void Selection::toggleInfiniteClone()
{
    if (infiniteClone) {
        cloneObjects.clear();
        infiniteClone = false;
        if (_selectionMenu)
            _selectionMenu->showSelectionMenu();
    } else {
        // A copy of the list, so later changes of the selection do not alter what is cloned.
        if (cloneObjects != _selectedObjects)
            cloneObjects = _selectedObjects;
        infiniteClone = true;
        // The clone marker stands where the column would.
        if (_selectionMenu)
            _selectionMenu->hideSelectionMenu();
    }
    update();
}

// Ends cloning without bringing the menu column back, which the toggle does.
void Selection::clearInfiniteClone()
{
    cloneObjects.clear();
    infiniteClone = false;
    update();
}
