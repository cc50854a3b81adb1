#include "viewcontroller.h"

#include "graphicsview.h"
#include "selection.h"
#include "selectionmenu.h"

#include <QDebug>

// The touch interface's command column beside the selection, wired once to the edit commands.

void ViewController::setModernMenu()
{
    Selection *frame = selection();
    if (!frame->selectedObjects().isEmpty())
        frame->removeSelectedItems();
    if (_selectionMenu) {
        if (_view && _selectionMenu->parentWidget() != _view)
            _selectionMenu->reparent(_view);
    } else {
        _selectionMenu
                = new SelectionMenu(_view, _modernMenu ? _modernMenu->geometry().width() : 0);
        SelectionMenu *menu = _selectionMenu;
        connect(menu, &SelectionMenu::widthChanged, this, &ViewController::itemSetPenWidth);
        connect(menu, &SelectionMenu::objectBorderChanged, this,
                qOverload<>(&ViewController::requestObjectPropertiesChanged));
        connect(menu, &SelectionMenu::penColorChanged, this, &ViewController::itemSetPenColor);
        connect(menu, &SelectionMenu::fillColorChanged, this, &ViewController::itemSetFillColor);
        connect(menu, &SelectionMenu::objectFillChanged, this,
                qOverload<>(&ViewController::requestObjectPropertiesChanged));
        connect(menu, &SelectionMenu::itemDelete, this, &ViewController::itemDelete);
        connect(menu, &SelectionMenu::requestMenuPosUpdate, this, [this] { updateMenuPos(); });
        connect(menu, &SelectionMenu::cut, this, &ViewController::itemCut);
        connect(menu, &SelectionMenu::copy, this, &ViewController::itemCopy);
        connect(menu, &SelectionMenu::cloneItem, this, &ViewController::itemClone);
        connect(menu, &SelectionMenu::infiniteClone, this, &ViewController::toggleInfiniteClone);
        connect(menu, &SelectionMenu::itemToBack, this, &ViewController::itemToBack);
        connect(menu, &SelectionMenu::itemToBottom, this, &ViewController::itemToBottom);
        connect(menu, &SelectionMenu::itemToFront, this, &ViewController::itemToFront);
        connect(menu, &SelectionMenu::itemToTop, this, &ViewController::itemToTop);
        connect(menu, &SelectionMenu::group, this, &ViewController::itemGroup);
        connect(menu, &SelectionMenu::ungroup, this, &ViewController::itemUnGroup);
        connect(menu, &SelectionMenu::mirrored, this, &ViewController::itemMirrored);
        connect(menu, &SelectionMenu::reversal, this, &ViewController::itemReversal);
        connect(menu, &SelectionMenu::lock, this, &ViewController::itemLock);
        connect(menu, &SelectionMenu::addToResources, this, &ViewController::itemAddToResources);
        connect(menu, &SelectionMenu::replay, this, &ViewController::itemReplay);
        connect(menu, &SelectionMenu::center, this, &ViewController::itemCenter);
        connect(menu, &SelectionMenu::radius, this, &ViewController::itemRadius);
        connect(menu, &SelectionMenu::inscribed, this, &ViewController::itemInscribed);
        connect(menu, &SelectionMenu::smartAnimation, this, &ViewController::itemSmartAnimation);
        connect(menu, &SelectionMenu::copyToDocument, this, &ViewController::itemCopyToDocument);
        connect(menu, &SelectionMenu::showVoteSettings, this, &ViewController::showVoteSettings);
        // Vote settings, hyperlinks, export, backgrounds, object editors, reading aloud,
        // handwriting, OCR, slicing, flow-chart notes and mind maps connect their rows here as
        // those commands are built.
    }
    _selectionMenu->hide();
    frame->setSelectionMenu(_selectionMenu);
}

SelectionMenu *ViewController::selectionMenu() const
{
    return _selectionMenu;
}

namespace {
// The touch menu bar lives above the board and answers through its meta-object.
int askTouchMenu(QWidget *bar, const char *member)
{
    int value = 0;
    if (!bar || !bar->isVisible())
        return value;
    const QByteArray signature = QByteArray(member) + QByteArrayLiteral("()");
    if (bar->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(bar, member, Qt::DirectConnection, Q_RETURN_ARG(int, value));
    return value;
}
} // namespace

int ViewController::openPanelWidth() const
{
    return askTouchMenu(_modernMenu, "visibleToolDialogWidth");
}

int ViewController::openPanelHeight() const
{
    return askTouchMenu(_modernMenu, "visibleToolButtonWidth");
}
