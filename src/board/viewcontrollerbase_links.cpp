/*
 * Follows a hyperlink on the board, changing the page or moving the view where the link asks for
 * it. followLink empties the selection and branches on the link's kind: page links go through
 * setPage, and place links go through moveViewToObject, which finds the object, changes to its
 * page if needed and hands a position to moveViewTo. setPage carries the selection frame and the
 * cross marker from the old page to the new one. The document's current page is set before setPage
 * is called here, so that document and controller agree on the page shown.
 */
#include "viewcontrollerbase.h"

#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "selection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QUrl>
#include <QVariantAnimation>

#include <limits>

namespace {
constexpr int kViewMoveMs = 500;
const QString kTextPrefix = QStringLiteral("txt://");
const QString kPagePrefix = QStringLiteral("pidx://");
const QString kLocationPrefix = QStringLiteral("pos://");

// The kinds Selection::hyperlinkType tells a link by.
enum LinkType {
    FileLink = 0,
    TextLink = 1,
    PageLink = 2,
    WebLink = 3,
    SoundLink = 4,
    DocumentLink = 5,
    LocationLink = 6,
};

// Where moveViewToObject puts the target in the view.
enum Anchor { TopLeft = 0, TopRight = 1, Centre = 2, BottomLeft = 3, BottomRight = 4 };

QString withoutPrefix(const QString &link, const QString &prefix)
{
    return link.startsWith(prefix, Qt::CaseInsensitive) ? link.mid(prefix.size()) : link;
}

// The scene rectangle of the object with this id among these; anchorsOnly: only an object
// that is itself a place link's target counts.
bool findObjectRect(const BObjectList &objects, const QString &objectId, QRectF &rect,
                    bool anchorsOnly)
{
    for (BObject *object : objects) {
        if (!object || object->objectId() != objectId)
            continue;
        if (anchorsOnly && !object->hyperlink().startsWith(kLocationPrefix, Qt::CaseInsensitive))
            continue;
        const QGraphicsItem *item = object->graphicsItem();
        // An object without a graphics item still counts as found, with an empty rectangle, which
        // moveViewToObject turns down.
        rect = item ? item->sceneBoundingRect() : QRectF();
        return true;
    }
    return false;
}
} // namespace

void ViewControllerBase::followLink(QString link, int kind)
{
    Selection *frame = selection();
    frame->restoreObjectsOpacity();
    // Read before removeSelectedItems below, as the clicked object must be known after the
    // selection is emptied. With several objects selected, none counts as clicked.
    const BObjectList selected = frame->selectedObjects();
    BObject *clicked = selected.size() == 1 ? selected.first() : nullptr;
    // A tap on a locked object leaves its object in the marker, not in the selection.
    if (!clicked) {
        const BObjectList locked = frame->lockedSelectedObjects();
        if (selected.isEmpty() && locked.size() == 1)
            clicked = locked.first();
    }
    frame->removeSelectedItems();
    // A tapped lock marker shows selected until told otherwise; following selects nothing.
    frame->clearLockSelections();

    switch (kind) {
    case TextLink:
        showLinkMessage(tr("Message: ") + withoutPrefix(link, kTextPrefix));
        break;
    case FileLink:
    case WebLink: {
        const QString refused
                = followOutsideLink(link, kind == WebLink && linksLeaveForTheDesktop());
        if (!refused.isEmpty())
            showLinkMessage(refused);
        break;
    }
    case PageLink: {
        BDocument *document = boardDocument();
        bool valid = false;
        const int pageIndex = withoutPrefix(link, kPagePrefix).toInt(&valid);
        if (!document || !valid || pageIndex == document->currentPageIndex())
            break;
        if (pageIndex < 0 || pageIndex >= document->pageCount()) {
            qDebug() << "Hyperlink page index out of range:" << pageIndex;
            break;
        }
        document->setCurrentPage(pageIndex);
        setPage(document->currentPage());
        break;
    }
    case SoundLink:
        playLinkedSound(link, clicked);
        break;
    case DocumentLink:
        openLinkedDocument(link);
        break;
    case LocationLink: {
        const QStringList parts
                = withoutPrefix(link, kLocationPrefix).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() != 3) {
            qDebug() << "EditHyperLink: error, location link malformed";
            break;
        }
        if (parts.at(1) != QLatin1String("0"))
            moveViewToObject(parts.at(1), parts.at(2) == QLatin1String("1"), TopLeft, true);
        break;
    }
    default:
        break;
    }
}

void ViewControllerBase::moveViewToObject(QString objectId, bool animated, int anchor,
                                          bool anchorsOnly)
{
    BDocument *document = boardDocument();
    if (!document || !_view) {
        qDebug() << "Move view warning, no document or view.";
        return;
    }
    QRectF rect;
    BPage *target = nullptr;
    for (BPage *page : document->pages()) {
        if (page && findObjectRect(page->objectList(false, true), objectId, rect, anchorsOnly)) {
            target = page;
            break;
        }
    }
    // Turns down an object that was not found or has no item; a straight line with one side of
    // zero passes. Beyond this point target is set, since findObjectRect fills rect only when it
    // returns true.
    if (rect.width() == 0 && rect.height() == 0) {
        qDebug() << "Move view warning, taget rectangle is invalid.";
        return;
    }
    if (target != _currentPage) {
        document->setCurrentPageById(target->id());
        setPage(document->currentPage());
        // The old scroll position belongs to another page, so there is nothing to glide from.
        animated = false;
    }

    QPointF point;
    switch (anchor) {
    case TopLeft:
        point = rect.topLeft();
        break;
    case TopRight:
        point = rect.topRight();
        break;
    case BottomLeft:
        point = rect.bottomLeft();
        break;
    case BottomRight:
        point = rect.bottomRight();
        break;
    default:
        point = rect.center();
        break;
    }
    if (point.isNull()) {
        qDebug() << "Move view warning, taget position is invalid.";
        return;
    }
    if (anchor == Centre) {
        // The view's middle, in scene units, so that a zoomed view centres the object too.
        const qreal scale = _view->transform().m11() != 0 ? _view->transform().m11() : 1.0;
        // In a viewport of 800 by 600 pixels at scale 2 the middle is (400, 300) / 2 = (200, 150),
        // so an object centred at (1000, 500) gives the point (800, 350).
        point -= QRectF(_view->viewport()->rect()).center() / scale;
    } else if (anchor > BottomRight) {
        qDebug() << "Move View to Item, warning anchor not specified.";
    }
    // mapFromScene gives whole viewport pixels with the scroll offset taken off; the inverse
    // transform then undoes the zoom. At scale 2, scrolled by 100 pixels, x = 300 becomes 500
    // pixels and then 250.
    const QPointF position = _view->transform().inverted().map(QPointF(_view->mapFromScene(point)));
    moveViewTo(position, animated);
}

void ViewControllerBase::moveViewTo(QPointF position, bool animated)
{
    if (!_view)
        return;
    if (!animated) {
        _view->moveViewportTo(position);
        return;
    }
    // The animation feeds each point between start and end to the view and deletes itself when it
    // stops. The connection ends with the view if that is destroyed first.
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(kViewMoveMs);
    const QPointF start
            = _view->viewportTransform().inverted().map(QPointF(_view->viewport()->pos()));
    animation->setStartValue(start);
    animation->setEndValue(position);
    connect(animation, &QVariantAnimation::valueChanged, _view.data(),
            &GraphicsView::moveViewportToVa);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Pages.

void ViewControllerBase::setPage(BPage *page)
{
    // Setting the shown page again must not run the leaving and entering steps.
    if (page == _currentPage)
        return;
    if (page)
        qDebug().noquote() << QStringLiteral("Setting BPage to ") + page->id();

    Selection *frame = _selectRect;
    if (frame && !frame->selectedObjects().isEmpty())
        frame->removeSelectedItems();
    if (!frame)
        frame = selection();
    if (!_crossMarker) {
        QPainterPath cross;
        cross.moveTo(-10, 0);
        cross.lineTo(10, 0);
        cross.moveTo(0, 10);
        cross.lineTo(0, -10);
        _crossMarker = new QGraphicsPathItem(cross);
        _crossMarker->setZValue(std::numeric_limits<double>::max());
        // It stays on the shown page's scene without being drawn: shown, its quarter inside
        // the page read as a corner mark at the board's top-left under a bar along the top.
        _crossMarker->setVisible(false);
    }
    // The leaving steps run while _currentPage still points to the old page, so pageLeaving,
    // finalizeCurrentItem and pageLeft can rely on it.
    pageLeaving();
    if (_currentPage) {
        BPage *old = _currentPage;
        finalizeCurrentItem();
        // A graphics item can be in one scene at a time, so the shared frame and marker leave the
        // old page before the new one takes them.
        old->removeGraphicsItem(frame);
        old->removeGraphicsItem(_crossMarker);
        old->removeEventFilterIfAny(this);
        frame->removeLockSelections();
        // Linked sounds of the page left behind stop with it.
        stopHyperLinkPlayback(old->objects());
        pageLeft(old);
        old->hideShade();
    }

    _currentItem = nullptr;
    // From here on the hooks see the new page. With a null page the method stops below, and the
    // frame and marker stay detached.
    _currentPage = page;
    if (!page)
        return;

    page->showInView(_view);
    page->installEventFilterOn(this);
    page->addGraphicsItem(frame);
    page->addGraphicsItem(_crossMarker);
    pageEntered(page);
    frame->removeSelectedItems();
    // Locked objects act as buttons on every page shown, not only where they were locked.
    restoreLockMarkers(page->objects());
    if (page->hasShade())
        page->showShade();
    if (_view)
        _view->setPage(page);
    pageShown(page);
    for (BObject *object : page->objects()) {
        if (QGraphicsItem *item = object->graphicsItem())
            item->setSelected(false);
    }
}
