/*
 * Switches the board between two sets of edit commands, a touch menu beside the selection and a
 * right-click menu on the view, and moves tool windows when desktop mode changes. Both menus drive
 * the same controller slots. setMenuMode picks one, and the selection frame then holds either the
 * touch menu or the classic one, the other slot being cleared. The classic menu is made late: the
 * first right click reaches classicAppContextMenu, which gets it through classicContextMenu and so
 * has it wired before it opens. Tool windows are moved to whatever toolWindowParent returns at
 * that moment.
 */
#include "viewcontroller.h"

#include "boardwindowfactory.h"
#include "classiccontextmenu.h"
#include "core/settings.h"
#include "formats/office/iofficedocuments.h"
#include "graphicsview.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "instruments/compass.h"
#include "instruments/geoprotractor.h"
#include "instruments/protractor.h"
#include "instruments/protractortoggleable.h"
#include "instruments/ruler.h"
#include "instruments/triangle.h"
#include "model/bimage.h"
#include "model/objectclipboard.h"
#include "ocr_speech/imageocrwidget.h"
#include "presentation/mandalasettingswidget.h"
#include "selection.h"
#include "selectionmenu.h"
#include "selectiontexteditor.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {
// On a 1920 by 1080 screen starting at 0,0, a menu 200 wide and 300 high asked for at 1800,900
// would end at 2000 and 1200. It fits to the left and above, so it opens at 1600,600. A menu 1000
// high fits neither way at that height and gets y 80, its lower edge on the screen's bottom.
QPoint contextMenuPosition(QMenu *menu, const QPoint &pointer)
{
    // The menu opens at the pointer. Where it does not fit below or above the pointer, it moves
    // up only as far as the screen's bottom asks, so that it stays beside the pointer instead of
    // jumping to the top of the screen over the menu bar.
    QScreen *screen = QGuiApplication::screenAt(pointer);
    // screenAt gives null for a point that lies on no screen. There is nothing to fit the menu
    // into then, so the pointer position is used as it is.
    if (!screen)
        return pointer;
    const QRect room = screen->availableGeometry();
    const QSize size = menu->sizeHint();
    QPoint at = pointer;
    // QRect::right() and bottom() name the last pixel inside the rectangle, 1919 for a width of
    // 1920 from 0. The added 1 turns them into the edge that a position plus a size may reach.
    if (at.x() + size.width() > room.right() + 1)
        at.setX(qMax(room.left(), pointer.x() - size.width()));
    const bool fitsBelow = pointer.y() + size.height() <= room.bottom() + 1;
    const bool fitsAbove = pointer.y() - size.height() >= room.top();
    if (!fitsBelow)
        at.setY(fitsAbove ? pointer.y() - size.height()
                          : qMax(room.top(), room.bottom() + 1 - size.height()));
    return at;
}
} // namespace

// The touch interface's command column beside the selection, wired once to the edit commands.

void ViewController::setModernMenu()
{
    Selection *frame = selection();
    if (!frame->selectedObjects().isEmpty())
        frame->removeSelectedItems();
    // A menu kept from an earlier switch has its connections already. It just has to follow the
    // view when that is no longer its parent.
    if (_selectionMenu) {
        if (_view && _selectionMenu->parentWidget() != _view)
            _selectionMenu->reparent(_view);
    } else {
        // The connections below are made in this branch alone, once per menu. They do not ask for
        // Qt::UniqueConnection, so running them again on the same menu would make each command act
        // twice.
        _selectionMenu
                = new SelectionMenu(_view, _modernMenu ? _modernMenu->geometry().width() : 0);
        SelectionMenu *menu = _selectionMenu;
        connect(menu, &SelectionMenu::widthChanged, this, &ViewController::itemSetPenWidth);
        // requestObjectPropertiesChanged is overloaded, also taking a BObjectList, so the empty
        // qOverload names the variant without arguments.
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
        connect(menu, &SelectionMenu::setAsBackground, this, &ViewController::setAsBackground);
        connect(menu, &SelectionMenu::editObject, this, &ViewController::editObject);
        connect(menu, &SelectionMenu::itemExport, this, qOverload<>(&ViewController::itemExport));
        connect(menu, &SelectionMenu::readAloud, this, &ViewController::itemReadAloud);
        connect(menu, &SelectionMenu::recognizeHandwriting, this,
                &ViewController::itemRecognizeHandwriting);
        connect(menu, &SelectionMenu::imageSlice, this, &ViewController::itemImageSlice);
        connect(menu, &SelectionMenu::addNote, this, &ViewController::addNoteToFlowChartShape);
        connect(menu, &SelectionMenu::editMindMap, this, &ViewController::editMindMap);
        connect(menu, &SelectionMenu::selectMindMap, this, &ViewController::selectMindMap);
        connect(menu, &SelectionMenu::editHyperLink, this, &ViewController::itemEditHyperLink);
        connect(menu, &SelectionMenu::imageOcr, this, &ViewController::itemImageOcr);
    }
    _selectionMenu->hide();
    // The reverse of what wireClassicMenu does at its end. Clearing the classic menu here keeps
    // the frame from holding both menus at once.
    frame->setWidgetMenu(nullptr);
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
    // Stays 0 when there is no bar, when it is hidden or when it has no such method, so callers
    // can read 0 as no open panel taking up room.
    int value = 0;
    if (!bar || !bar->isVisible())
        return value;
    // indexOfMethod wants the full signature, such as visibleToolDialogWidth(), while invokeMethod
    // takes the bare name. Looking first avoids Qt's runtime warning about a missing method. The
    // call has to be direct because a queued one cannot hand back a return value, and the method
    // must return int to match Q_RETURN_ARG.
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

// The classic interface: a right-click menu on the view drives the same edit commands.

void ViewController::setClassicMenu()
{
    qDebug() << Q_FUNC_INFO;
    Selection *frame = selection();
    if (!frame->selectedObjects().isEmpty())
        frame->removeSelectedItems();
    _classicMenuActive = true;
    if (_view) {
        if (_view->contextMenuPolicy() != Qt::CustomContextMenu)
            _view->setContextMenuPolicy(Qt::CustomContextMenu);
        // The slot has two overloads, and the signature with QPoint selects the one that checks
        // whether an object's own menu has already answered the click. The unique connection lets
        // this method run repeatedly without opening the menu twice per click.
        connect(_view, SIGNAL(customContextMenuRequested(QPoint)), this,
                SLOT(classicAppContextMenu(QPoint)), Qt::UniqueConnection);
    }
    // The touch menu leaves the frame even when no classic menu exists yet. Until the first right
    // click the frame then has neither.
    frame->setSelectionMenu(nullptr);
    // Making the menu costs start-up time; until the first right click there is nothing to
    // wire.
    if (ClassicContextMenu::existing())
        wireClassicMenu();
}

// Gets the menu on demand and wires it before handing it out, so a caller never receives one whose
// commands are unconnected on this first path. Later calls return the kept pointer without wiring
// again. The result can be null, which callers must check.
ClassicContextMenu *ViewController::classicContextMenu()
{
    if (!_classicAppMenu) {
        _classicAppMenu = ClassicContextMenu::instance();
        if (!_classicAppMenu)
            return nullptr;
        wireClassicMenu();
    }
    return _classicAppMenu;
}

// Runs on each switch to the classic interface once the menu exists, and again when the menu is
// first fetched, so every step has to bear repeating. Without a menu it returns before touching
// the frame.
void ViewController::wireClassicMenu()
{
    _classicAppMenu = ClassicContextMenu::instance();
    QMenu *menu = _classicAppMenu ? _classicAppMenu->menu() : nullptr;
    if (!menu)
        return;
    // The menu is held here as a plain QMenu, so its own signals are reached by their text
    // signatures through the meta-object. The compiler does not check these rows: a misspelt or
    // mismatched one fails at run time with a warning, and that command does nothing.
    static const char *const kCommands[][2] = {
            {SIGNAL(cut()), SLOT(itemCut())},
            {SIGNAL(copy()), SLOT(itemCopy())},
            {SIGNAL(paste()), SLOT(itemPaste())},
            {SIGNAL(itemDelete()), SLOT(itemDelete())},
            {SIGNAL(showVoteSettings()), SLOT(showVoteSettings())},
            {SIGNAL(selectAll()), SLOT(itemSelectAll())},
            {SIGNAL(group()), SLOT(itemGroup())},
            {SIGNAL(ungroup()), SLOT(itemUnGroup())},
            {SIGNAL(itemToBack()), SLOT(itemToBack())},
            {SIGNAL(itemToBottom()), SLOT(itemToBottom())},
            {SIGNAL(itemToFront()), SLOT(itemToFront())},
            {SIGNAL(itemToTop()), SLOT(itemToTop())},
            {SIGNAL(center()), SLOT(itemCenter())},
            {SIGNAL(radius()), SLOT(itemRadius())},
            {SIGNAL(inscribed()), SLOT(itemInscribed())},
            {SIGNAL(setAsBackground()), SLOT(setAsBackground())},
            {SIGNAL(editObject()), SLOT(editObject())},
            {SIGNAL(lock()), SLOT(itemLock())},
            {SIGNAL(replay()), SLOT(itemReplay())},
            {SIGNAL(cloneItem()), SLOT(itemClone())},
            {SIGNAL(mirrored()), SLOT(itemMirrored())},
            {SIGNAL(reversal()), SLOT(itemReversal())},
            {SIGNAL(smartAnimation()), SLOT(itemSmartAnimation())},
            {SIGNAL(copyToDocument()), SLOT(itemCopyToDocument())},
            {SIGNAL(align(int)), SLOT(itemAlign(int))},
            {SIGNAL(itemExport()), SLOT(itemExport())},
            {SIGNAL(readAloud()), SLOT(itemReadAloud())},
            {SIGNAL(recognizeHandwriting()), SLOT(itemRecognizeHandwriting())},
            {SIGNAL(imageSlice()), SLOT(itemImageSlice())},
            {SIGNAL(editHyperLink()), SLOT(itemEditHyperLink())},
            {SIGNAL(imageOcr()), SLOT(itemImageOcr())},
            // Export, hyperlinks, reading aloud, handwriting, OCR and slicing join here as those
            // commands are built.
    };
    for (const auto &row : kCommands)
        connect(menu, row[0], this, row[1], Qt::UniqueConnection);
    // These two run the other way, from the controller to the menu, so that its paste entry
    // follows the clipboard.
    connect(this, SIGNAL(pasteAvailable()), menu, SLOT(pasteAvailable()), Qt::UniqueConnection);
    connect(this, SIGNAL(pasteNotAvailable()), menu, SLOT(pasteNotAvailable()),
            Qt::UniqueConnection);
    if (_view)
        connect(menu, SIGNAL(aboutToHide()), _view, SLOT(setFocus()), Qt::UniqueConnection);

    // The style rows: the setters publish nothing, the end of a drag or a pick publishes
    // once. Made again on every switch, so the earlier ones go first and none doubles.
    static const char *const kStyle[][2] = {
            {SIGNAL(widthChanged(int)), SLOT(itemSetPenWidth(int))},
            {SIGNAL(objectBorderChanged()), SLOT(requestObjectPropertiesChanged())},
            {SIGNAL(penColorChanged(QColor)), SLOT(itemSetPenColor(QColor))},
            {SIGNAL(fillColorChanged(QColor)), SLOT(itemSetFillColor(QColor))},
            {SIGNAL(objectFillChanged()), SLOT(requestObjectPropertiesChanged())},
    };
    for (const auto &row : kStyle) {
        disconnect(menu, row[0], this, row[1]);
        connect(menu, row[0], this, row[1]);
    }

    // Set again on every wiring because setModernMenu clears the frame's widget menu when the
    // touch interface takes over.
    Selection *frame = selection();
    frame->setSelectionMenu(nullptr);
    frame->setWidgetMenu(_classicAppMenu);
    // A copy made before the menu was wired sent its pasteAvailable signal with this menu not
    // listening, so the present state is passed on by hand.
    if (_objectClipboard && _objectClipboard->hasObjects())
        QMetaObject::invokeMethod(menu, "pasteAvailable");
}

void ViewController::objectMenuShown()
{
    // Makes the next context-menu request from the view be ignored, as the object has shown a menu
    // of its own. The zero timer clears the mark once control is back in the event loop, in case
    // no request follows.
    _objectMenuAnswered = true;
    // The click's context-menu request follows its press at once; a later one is a new click.
    QTimer::singleShot(0, this, [this]() { _objectMenuAnswered = false; });
}

// Reading the mark also clears it, so one answered click swallows one request and the next right
// click opens the menu as usual. The position goes unused because the menu is placed at the
// cursor's global position instead.
void ViewController::classicAppContextMenu(QPoint pos)
{
    Q_UNUSED(pos)
    if (std::exchange(_objectMenuAnswered, false))
        return;
    classicAppContextMenu();
}

void ViewController::classicAppContextMenu()
{
    // A replay or a viewer holds the board; no command may start from here.
    if (Settings::instance()->paintingUiBlocked)
        return;
    // The first right click makes and wires the menu here, which is the cost that setClassicMenu
    // puts off.
    ClassicContextMenu *contextMenu = classicContextMenu();
    if (!contextMenu || !contextMenu->menu()) {
        qDebug() << "The classic context menu is not available";
        return;
    }
    Selection *frame = selection();
    const BObjectList selected = frame->selectedObjects();

    // Done for an empty selection too, so that entries left from an earlier selection do not
    // linger.
    contextMenu->updateForSelection(Selection::objectTypesOf(selected));
    if (!selected.isEmpty()) {
        // With several objects selected, the style rows show the values of the first one. The
        // width is rounded to a whole number, so a pen of 2.5 shows as 3.
        BObject *first = selected.first();
        contextMenu->setPenWidth(qRound(first->pen().widthF()));
        contextMenu->setPenColor(first->pen().color());
        contextMenu->setFillColor(first->brush().color());
    }
    // Must come before exec, which does not return until the menu closes.
    frame->restoreObjectsOpacity();
    QMenu *menu = contextMenu->menu();
    menu->exec(contextMenuPosition(menu, QCursor::pos()));
}

// Without a current page nothing changes, _classicMenuActive included. The classic branch returns
// early; the touch branch first cuts the view's right-click signal, which does no harm if it was
// never connected, and then puts the touch menu on the frame.
void ViewController::setMenuMode(bool classic)
{
    if (!_currentPage)
        return;
    if (classic) {
        setClassicMenu();
        return;
    }
    if (_view)
        disconnect(_view, SIGNAL(customContextMenuRequested(QPoint)), this,
                   SLOT(classicAppContextMenu(QPoint)));
    _classicMenuActive = false;
    setModernMenu();
}

void ViewController::setSelectionContextMenuWidget(QObject *widget)
{
    // The cast gives null for an object that is not a widget, and that null is passed on to the
    // selection.
    selection()->setContextMenuPanel(qobject_cast<QWidget *>(widget));
}

// Desktop mode.

void ViewController::reparentToolWindow(QWidget *window)
{
    if (!window)
        return;
    // Instruments that have not been made yet are null and were skipped above, so the caller can
    // list them all without checks.
    QWidget *newParent = toolWindowParent();
    // Shown under a parent that is itself hidden right now still counts as shown.
    const bool wasShown = !window->isHidden();
    // setParent hides the widget, and without the flags argument it would also lose its window
    // type. That is why the flags are passed along and the window is shown again below if it was
    // not hidden before.
    window->setParent(newParent, window->windowFlags());
    // A newly parented child lands on top of its siblings and would cover the touch menu bar.
    // stackUnder works between siblings only, hence the check that the bar has the same parent.
    if (newParent && newParent->objectName() == QLatin1String("appMode") && _modernMenu
        && _modernMenu->parentWidget() == newParent)
        window->stackUnder(_modernMenu);
    if (wasShown)
        window->show();
}

// The argument steers just the view's alignment and the tool connection. Where the windows go
// depends on toolWindowParent, read once near the top, so that method must already answer for the
// new mode when this is called.
void ViewController::setDesktopMode(bool on)
{
    if (_desktopSnapshot && _desktopSnapshot->graphicsItem())
        _desktopSnapshot->graphicsItem()->hide();

    QWidget *newParent = toolWindowParent();
    // Dialogs keep their own window flags; only the owner changes.
    const auto moveWindow = [newParent](QWidget *window) {
        // A window already under the right parent is left alone, which spares it being hidden and
        // shown again.
        if (!window || window->parentWidget() == newParent)
            return;
        const bool wasShown = !window->isHidden();
        window->setParent(newParent, window->windowFlags());
        if (wasShown)
            window->show();
    };
    // The tools below are made on demand, so each is moved only if it exists. Those with a
    // setParentWidget of their own handle the move themselves; the others go through moveWindow.
    if (_hyperlinkEditor)
        _hyperlinkEditor->setParentWidget(newParent);
    if (_itemAsBgWidget)
        _itemAsBgWidget->setParentWidget(newParent);
    moveWindow(_textSearchDialog);
    if (_selectRect)
        moveWindow(_selectRect->mediaControls());
    if (_selectRect && _selectRect->madeTextEditUi())
        moveWindow(_selectRect->madeTextEditUi()->barWidget());
    if (_mandalaSettings)
        _mandalaSettings->setParentWidget(newParent);
    if (_imageOcrWidget)
        _imageOcrWidget->setParentWidget(newParent);
    if (_officeDocuments)
        _officeDocuments->setParentWidget(newParent);

    ToolSelection *tools = ToolSelection::instance();
    if (on) {
        // A scene smaller than the view is centred by default; this pins it to the top-left
        // corner.
        if (_view)
            _view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Turning desktop mode on twice in a row still leaves one connection, so a tool change is
        // handled once.
        connect(tools, &ToolSelection::currentToolChanged, this,
                &ViewController::desktopToolChanged, Qt::UniqueConnection);
    } else {
        disconnect(tools, &ToolSelection::currentToolChanged, this,
                   &ViewController::desktopToolChanged);
    }

    // invokeMethod returns false when the widget has no invokable setParentWindow, and the plain
    // move is then used instead.
    if (_boardInBoard
        && !QMetaObject::invokeMethod(_boardInBoard, "setParentWindow",
                                      Q_ARG(QWidget *, newParent)))
        moveWindow(_boardInBoard);

    // Instruments use reparentToolWindow rather than the lambda because they also have to be
    // stacked below the touch menu bar.
    reparentToolWindow(_ruler);
    reparentToolWindow(_protractor);
    reparentToolWindow(_geoProtractor);
    reparentToolWindow(_protractorToggleable);
    reparentToolWindow(_compass);
    reparentToolWindow(_triangleSquare);
    reparentToolWindow(_setSquare);
}
