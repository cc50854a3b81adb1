/*
 * Ties the selection frame to the widgets around it: the command column with its edit menu, the
 * classic menu, the property browser and the media bar. Places for the column and the media bar
 * start at the frame or a handle, go through mapToView() and are then held inside the view, less
 * the room touchMenuRoom() reports for the touch bar. The clamping methods for the menus also
 * write editMenuLeft, which editMenuAnchor() reads back, so the order of these calls decides on
 * which side the edit menu opens.
 */
#include "selection.h"

#include "media/bmultimedia.h"
#include "media/mediacontrols.h"

#include "classiccontextmenu.h"
#include "core/settings.h"
#include "propertybrowser.h"
#include "selectionmenu.h"
#include "viewcontroller.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsView>
#include <QMenu>

// Placement of the touch interface's command column and its edit menu beside the frame.

void Selection::setSelectionMenu(SelectionMenu *menu)
{
    // The two kinds of menu exclude each other: setting one clears the other, while passing null
    // clears just its own pointer.
    _selectionMenu = menu;
    if (menu)
        _widgetMenu = nullptr;
}

void Selection::setWidgetMenu(ClassicContextMenu *menu)
{
    _widgetMenu = menu;
    if (menu) {
        _selectionMenu = nullptr;
        connectClassicMenu(menu);
    }
}

void Selection::connectClassicMenu(ClassicContextMenu *menu)
{
    if (!menu)
        return;
    // Remembered even while there is no browser, so that preparePropertyBrowser() can make the
    // connection later. The unique connection keeps repeated calls from adding a second one.
    _classicMenu = menu;
    // The classic menu lives above the board; its entry is reached by name.
    if (_propertyBrowser && menu->menu())
        QObject::connect(menu->menu(), SIGNAL(showPropertyBrowser()), _propertyBrowser,
                         SLOT(showBesideObject()), Qt::UniqueConnection);
}

void Selection::setContextMenuPanel(QWidget *panel)
{
    _contextMenuPanel = panel;
}

void Selection::setMediaControls(QWidget *bar)
{
    _mediaControls = bar;
}

PropertyBrowser *Selection::propertyBrowser() const
{
    return _propertyBrowser;
}

// Does nothing unless exactly one object is selected, so an existing browser then keeps the object
// it had.
void Selection::preparePropertyBrowser()
{
    if (_selectedObjects.size() != 1)
        return;
    if (!_propertyBrowser) {
        ViewController *controller = ViewController::existingInstance();
        auto *host = controller ? qobject_cast<QWidget *>(controller->parent()) : nullptr;
        _propertyBrowser = new PropertyBrowser(nullptr, host);
        ClassicContextMenu *classic = _classicMenu ? _classicMenu : ClassicContextMenu::existing();
        if (classic)
            connectClassicMenu(classic);
        // Starts at the host's right edge: a browser 300 wide in a host 1200 wide goes to x 900.
        if (host)
            _propertyBrowser->move(host->width() - _propertyBrowser->width(),
                                   _propertyBrowser->y());
    }
    if (_selectionMenu)
        connect(_selectionMenu, &SelectionMenu::showPropertyBrowser, _propertyBrowser,
                &PropertyBrowser::showBesideObject, Qt::UniqueConnection);
    _propertyBrowser->setObject(_selectedObjects.first());
}

bool Selection::isPointerOver(QWidget *widget) const
{
    return widget && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

void Selection::positionMediaControls()
{
    QWidget *bar = _mediaControls;
    if (!bar || !bar->isVisible())
        return;
    const QRectF bounds = boundingRect();
    QPointF under(bounds.left(), bounds.bottom());
    // Under a wide object the bar stands in the middle; under a narrow one, at its left.
    if (bar->width() <= bounds.width())
        under.setX(bounds.center().x() - bar->width() / 2.0);
    QPoint anchor = mapToView(under);
    // The bar lives above the board, in its own parent's coordinates.
    QGraphicsView *view = boardView();
    QRect visible = view ? view->rect() : QRect();
    // mapTo() works only towards an ancestor of the view, so with any other parent the view
    // coordinates are kept.
    if (view && bar->parentWidget() && bar->parentWidget() != view
        && bar->parentWidget()->isAncestorOf(view)) {
        anchor = view->mapTo(bar->parentWidget(), anchor);
        visible.moveTopLeft(view->mapTo(bar->parentWidget(), QPoint(0, 0)));
    }
    if (auto *media = qobject_cast<MediaControls *>(bar))
        media->moveTo(QPointF(anchor));
    else
        bar->move(anchor);
    // Under an object that reaches the bottom of the board the bar stays on the board, clear
    // of the touch bar, where a teacher can reach it.
    const MenuRoom room = touchMenuRoom();
    visible.adjust(room.left, room.top, -room.right, -room.bottom);
    // qBound() needs a lower limit no greater than the upper one, so a bar larger than the free
    // area stays where it was put. In an area 800 wide from 0, right() is 799, so a bar 200 wide
    // can go to x 600 at most.
    if (visible.width() >= bar->width() && visible.height() >= bar->height()) {
        const int x = qBound(visible.left(), bar->x(), visible.right() + 1 - bar->width());
        const int y = qBound(visible.top(), bar->y(), visible.bottom() + 1 - bar->height());
        bar->move(x, y);
    }
}

void Selection::attachMediaControls()
{
    auto *bar = qobject_cast<MediaControls *>(_mediaControls);
    if (!bar)
        return;
    BMultimedia *media = nullptr;
    if (_selectedObjects.size() == 1) {
        media = dynamic_cast<BMultimedia *>(_selectedObjects.first());
        const int type = media ? media->objectType() : 0;
        if (type != ToolSelection::T_VIDEO_VLC && type != ToolSelection::T_AUDIO_VLC)
            media = nullptr;
    }
    if (!media) {
        bar->clearMedia();
        bar->hide();
        return;
    }
    bar->setMedia(media);
    // positionMediaControls() returns early for a hidden bar, so showing comes first.
    bar->show();
    bar->raise();
    positionMediaControls();
}

SelectionMenu *Selection::selectionMenu() const
{
    return _selectionMenu;
}

// Tells how much of the view the touch bar and its open panel take, on the one side where the bar
// stands. At position 0, a bar 60 high with a panel of 200 gives bottom = 260.
Selection::MenuRoom Selection::touchMenuRoom()
{
    MenuRoom room;
    ViewController *controller = ViewController::existingInstance();
    QWidget *bar = controller ? controller->_modernMenu : nullptr;
    if (!bar || !bar->isVisible())
        return room;
    const int across = bar->width() + controller->openPanelWidth();
    const int along = bar->height() + controller->openPanelHeight();
    switch (Settings::instance()->modernMenuPos) {
    case 0:
        room.bottom = along;
        break;
    case 1:
        room.top = along;
        break;
    case 2:
        room.left = across;
        break;
    case 3:
        room.right = across;
        break;
    default:
        break;
    }
    return room;
}

void Selection::showSelectionMenuFor()
{
    if (!_selectionMenu || reversalMode || mirrorMode)
        return;
    _selectionMenu->setupForObjects(_selectedObjects);
    const QPointF anchor = handleRects.value(Rotate).topRight();
    _selectionMenu->moveTo(
            clampMenuPos(mapToView(QPointF(qRound(anchor.x()), qRound(anchor.y())))));
    _selectionMenu->setPenWidthValue(minPenWidth);
    _selectionMenu->setPenColorValue(penColor);
    _selectionMenu->setFillColorValue(brushColor);
    _selectionMenu->showSelectionMenu();
}

void Selection::positionMenus()
{
    if (!_selectionMenu)
        return;
    const QPoint anchor = mapToView(handleRects.value(Rotate).topRight());
    if (_selectionMenu->isVisible())
        _selectionMenu->moveTo(clampMenuPos(anchor));
    if (_selectionMenu->isEditMenuVisible()) {
        // editMenuAnchor() still reads the side left by an earlier clamp, then clampToScreen()
        // settles it anew. clampMenuPos() runs last, so its choice of side stands.
        _selectionMenu->moveTo(clampToScreen(editMenuAnchor()));
        _selectionMenu->setEditMenuAnchor(clampMenuPos(anchor));
    }
}

QPoint Selection::clampMenuPos(const QPoint &viewPoint)
{
    QGraphicsView *view = boardView();
    if (!view) {
        qDebug() << "Selection error: view is null!";
        return QPoint(0, 0);
    }
    if (!_selectionMenu)
        return viewPoint;
    SelectionMenu *menu = _selectionMenu;
    const QRect v = view->rect();
    menu->editMenuLeft = false;
    const MenuRoom room = touchMenuRoom();
    menu->topInset = room.top;
    menu->bottomInset = room.bottom;
    menu->leftInset = room.left;
    menu->rightInset = room.right;

    int x = viewPoint.x();
    // If the column and its popup don't fit on the right, the column goes left of the frame. In a
    // view ending at 999, x 900 with widths 60 and 200 and a gap of 10 makes 1170, so a frame
    // starting at 500 puts it at 440.
    if (v.right() < x + menu->width() + menu->popupWidth() + menuGap) {
        x = mapToView(boundingRect().topLeft()).x() - menu->width();
        menu->editMenuLeft = true;
    }
    if (v.right() < x + menu->width() + room.right) {
        x = v.right() - menu->width() - room.right;
        menu->editMenuLeft = true;
    }
    int y = viewPoint.y();
    if (v.bottom() < y + menu->height() + room.bottom)
        y = v.bottom() - menu->height() - room.bottom;
    // Left and top are applied last, so they win when the menu is larger than the free room.
    return QPoint(qMax(x, v.left() + room.left), qMax(y, v.top() + room.top));
}

QPoint Selection::editMenuAnchor() const
{
    QGraphicsView *view = boardView();
    const bool left = _selectionMenu && _selectionMenu->editMenuLeft;
    const QPointF corner
            = left ? handleRects.value(TopLeft).topLeft() : handleRects.value(Rotate).topRight();
    QPoint point = mapToView(QPointF(qRound(corner.x()), qRound(corner.y())));
    if (view)
        point = view->mapToGlobal(point);
    if (left)
        point.rx() -= _selectionMenu->editMenuWidth();
    return point;
}

QPoint Selection::clampToScreen(const QPoint &globalPoint)
{
    if (!_selectionMenu)
        return globalPoint;
    _selectionMenu->editMenuLeft = false;
    // The room the bar takes is already left out of the area.
    const QRect area = _selectionMenu->editMenuArea();
    const QRect e = _selectionMenu->editMenuRect();
    int x = globalPoint.x();
    // Past the right edge, the menu goes over to the frame's other side. With the area ending at
    // 999, x 900 and a menu 200 wide reach 1100, so a frame 300 wide gives 900 - 300 - 200 = 400.
    if (area.right() < globalPoint.x() + e.width()) {
        x = int(globalPoint.x() - boundingRect().width() - e.width());
        _selectionMenu->editMenuLeft = true;
    }
    x = qMax(qMin(x, area.right() + 1 - e.width()), area.left());
    const int y = qMax(qMin(globalPoint.y(), area.bottom() + 1 - e.height()), area.top());
    return QPoint(x, y);
}
