/*
 * Turns pen strokes and click-built figures into page objects, and lays a nearly clear cover over
 * the page when a tool other than selection is picked. A stroke comes in with its BPath and goes
 * either to shape detection, which may put a new shape on the page, or to the ink form, which may
 * take the stroke over. Multi-click input runs from startMultiClickAdd to finishMultiClickAdd
 * around one reusable MultiClick item, whose strokes, path or results are read at the end. Shape
 * and ink detection both clear _currentItem, so that it does not outlive its use.
 */
#include "viewcontroller.h"

#include "base/pathgeometry.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "records/toolselection.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "multiclick.h"
#include "objects/bsmartanimation.h"
#include "recognition/inkform/inkform.h"
#include "recognition/shapes/generalshapesrecognizer.h"
#include "selection.h"

#include <QApplication>
#include <QDebug>
#include <QPixmap>

#include <limits>

namespace {
constexpr double kTopZ = std::numeric_limits<double>::max();
// The desktop snapshot is all but transparent: it only catches the pointer.
constexpr int kSnapshotAlpha = 1;
// A recognition stroke within this many pixels each way is a tap, not a drawn shape.
constexpr double kTapExtent = 4.0;

// Strokes that never become page objects go with the event that reported them.
void dropAuxiliaryStroke(BPage *page, BPath *stroke)
{
    if (!stroke)
        return;
    // The page is only asked to remove an item it holds; a stroke in another scene or in none goes
    // straight to deletion.
    if (page && stroke->scene() == page)
        page->removeGraphicsItem(stroke);
    // Deletion waits for the event loop, because code further up the call stack may still be using
    // the stroke.
    stroke->deleteLater();
}
} // namespace

void ViewController::doShapeDetection(QPainterPath path, int creationTime, BPath *item)
{
    qDebug() << "doShapeDetection";
    const QRectF extent = path.boundingRect();
    // Both sides must be under the limit: 3 by 2 is a tap, while a thin 3 by 40 line is still sent
    // to recognition.
    const bool tap = extent.width() < kTapExtent && extent.height() < kTapExtent;
    // A tap leaves no dot behind and asks no question: the stroke just goes.
    BPath *shape = shapeFromStroke(tap ? QPainterPath() : path, creationTime, item);
    if (!shape) {
        if (_currentPage && !tap)
            emit userMessage(tr("Can not identify."));
        return;
    }
    addToCurrentPage(shape, false);
    // Published once more in case the page changed it while adding; an unchanged shape makes
    // no second step.
    const bool published = _currentItem != nullptr;
    // Clearing the pointer here is why published is worked out beforehand.
    if (_currentItem) {
        requestObjectPropertiesChanged(_currentItem);
        _currentItem = nullptr;
    }
    showRecognisedShape();
    // With no current item to publish, the request goes out with null instead, so this path makes
    // one request either way.
    if (!published)
        requestObjectPropertiesChanged(nullptr);
}

void ViewController::doInkformDetection(QPainterPath path, int creationTime, BPath *item)
{
    // The stroke may be deleted further down, so _currentItem must let go of it first or it would
    // be left dangling.
    Q_UNUSED(creationTime)
    if (_currentItem == item)
        _currentItem = nullptr;
    const QPainterPath flat = flattenPath(path);
    Inkform *inkform = getInkform();
    // Handwriting inside a sketch stays on the scene whatever its recogniser makes of it.
    if (ToolSelection::instance()->isInkformTextEditActive()) {
        inkform->handleTextStroke(item, flat);
        return;
    }
    // A false result means the ink form did not take the stroke, which leaves this method to
    // remove and delete it.
    if (!inkform->handleStroke(item, flat))
        dropAuxiliaryStroke(_currentPage, item);
}

void ViewController::startMultiClickAdd(ToolSelection::Tools type, QPointF pos)
{
    if (!_currentPage)
        return;
    if (!_multiClickItem)
        _multiClickItem = new MultiClick(this);
    // finishMultiClickAdd cuts this connection, so each start makes it again. The unique flag
    // covers a second start without a finish, which would otherwise run the finish twice.
    connect(_multiClickItem, &MultiClick::finishMultiClickAdd, this,
            &ViewController::finishMultiClickAdd, Qt::UniqueConnection);
    qDebug() << "+ addAuxilaryGraphic multiClick" << ToolSelection::toolName(type);
    _multiClickItem->setZValue(kTopZ);
    _multiClickItem->setSelected(true);
    _multiClickItem->setActive(true);
    _multiClickItem->setToolType(type);
    // Scene units per view pixel: at a zoom of 2 the inverse gives 0.5. Without a view the scale
    // is taken as 1.
    const double inverseScale = _view ? _view->viewportTransform().inverted().m11() : 1.0;
    _multiClickItem->start(pos, inverseScale);
    _multiClickItem->setActiveView(_view);
    if (_multiClickItem->scene() != _currentPage)
        _currentPage->addGraphicsItem(_multiClickItem);
    // Override cursors stack up, so one is popped before the cross is pushed; repeated starts then
    // do not pile up crosses. Popping an empty stack does nothing.
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::CrossCursor);
}

void ViewController::finishMultiClickAdd()
{
    qDebug() << "Finishing multiclick item adding.";
    if (!_multiClickItem)
        return;
    // From here the item can no longer call back into this controller until the next start
    // connects it again.
    disconnect(_multiClickItem, nullptr, this, nullptr);

    const int type = _multiClickItem->toolType();
    if (type == ToolSelection::T_TEXT_WORD) {
        qDebug() << "HR text detection";
        readHandwriting(_multiClickItem->strokes());
    } else if (type == ToolSelection::T_PEN_POINT2POINT) {
        auto *line = new BPath(ToolSelection::T_LINE_LINE, QString(), this);
        line->setPath(_multiClickItem->path(), true);
        line->finishDrawing();
        addToCurrentPage(line, false);
    } else {
        const QList<MultiClickResult> results = _multiClickItem->results();
        for (const MultiClickResult &result : results) {
            QPen pen;
            ToolSelection::Tools kind = ToolSelection::T_LINE_ARROW;
            switch (result.kind) {
            case MultiClickResult::Segment:
            case MultiClickResult::Force:
                pen = _multiClickItem->mainPen();
                break;
            case MultiClickResult::Resultant:
                pen = _multiClickItem->resultantLinePen();
                break;
            case MultiClickResult::Equilibrant:
                pen = _multiClickItem->equilibrantLinePen();
                break;
            case MultiClickResult::ParallelogramSide:
                pen = _multiClickItem->componentLinePen();
                kind = ToolSelection::T_LINE_LINE;
                break;
            default:
                // Inside the switch, continue acts on the for loop, so a result of an unknown kind
                // adds no line and the rest are still handled.
                qDebug() << "Hr warning: unsupported type.";
                continue;
            }
            auto *line = new BPath(kind, QString(), this);
            // The size may be negative and keeps the direction: point (100, 50) with delta (-30,
            // 20) ends at (70, 70).
            const QRectF span(result.point, QSizeF(result.delta.x(), result.delta.y()));
            if (kind == ToolSelection::T_LINE_ARROW)
                line->makeArrowLine(span);
            else
                line->makeLine(span, false);
            line->setPenColor(pen.color());
            line->setPenWidthF(pen.widthF());
            if (result.kind == MultiClickResult::ParallelogramSide)
                line->setPenStyle(Qt::DashLine);
            line->finishDrawing();
            addToCurrentPage(line, false);
        }
    }
    // The item is only taken off the page, not deleted, so the next start can reuse it. This comes
    // after its results have been read.
    if (_currentPage && _multiClickItem->scene() == _currentPage)
        _currentPage->removeGraphicsItem(_multiClickItem);
    _multiClickItem->setActive(false);
}

MultiClick *ViewController::multiClickItem() const
{
    return _multiClickItem;
}

void ViewController::deselectAll()
{
    selection()->removeSelectedItems();
}

void ViewController::desktopToolChanged()
{
    const ToolSelection::Tools tool = ToolSelection::instance()->currentTool();
    if (tool == ToolSelection::T_NONE || tool == ToolSelection::T_SELECTION) {
        if (_desktopSnapshot && _desktopSnapshot->graphicsItem()
            && _desktopSnapshot->graphicsItem()->isVisible())
            _desktopSnapshot->graphicsItem()->hide();
        return;
    }
    if (!_currentPage)
        return;
    ensureDesktopSnapshot();
    QGraphicsItem *item = _desktopSnapshot->graphicsItem();
    // One snapshot serves all pages, so it is added to the current page when it is not there yet.
    if (item->scene() != _currentPage)
        _currentPage->addGraphicsItem(item);
    // Going from one drawing tool to another finds the cover already up and leaves both it and the
    // selection alone.
    if (item->isVisible())
        return;
    deselectAll();
    QPixmap cover(Settings::instance()->currentScreenGeometry().size());
    cover.fill(QColor(255, 255, 255, kSnapshotAlpha));
    // The cover starts at the scene point under the view's top left corner, so it lies over the
    // visible part of a scrolled page.
    const QPointF topLeft = _view ? _view->mapToScene(QPoint(0, 0)) : QPointF();
    _desktopSnapshot->setPixmap(topLeft, cover);
    item->setZValue(0);
    item->show();
}
