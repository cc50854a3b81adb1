/*
 * Turns pointer events on the notebook page into strokes, texts, anchors, erasing, picking and
 * moving, depending on the tool. m_objects lists what the notebook holds, and m_currentObjects is
 * the part of it being drawn, written or picked. A press finds or creates the current object,
 * moves act on it, and the release picks what a rubber band covered or finishes a stroke. Both
 * lists hold plain pointers, so an object must leave them before it is deleted, which
 * removeFromNotebook sees to.
 */
#include "boardinboardview.h"

#include "board/strokeeraser.h"
#include "board/viewcontrollerbase.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "notesmanager.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace {
constexpr double kEraserSize = 40.0;
constexpr int kNotebookPenWidth = 3;
constexpr double kTextHeight = 40.0;
constexpr double kTextRightMargin = 5.0;
const QString kAnchorPicture = QStringLiteral(":/icons/icons/Hyperlink/Anchors.png");
} // namespace

BoardInBoardView::BoardInBoardView(BPage *page, QWidget *parent)
    : GraphicsView(parent, ToolSelection::instance())
    , m_page(page)
{
    // The page may be null; later code tests m_page before each use.
    if (page) {
        page->showInView(this);
        setPage(page);
    }
    init();
}

BoardInBoardView::~BoardInBoardView()
{
    NotesManager *manager = NotesManager::instance();
    // Another view may have registered itself since; only this view's own entry is withdrawn.
    if (manager->view() == this)
        manager->setView(nullptr);
}

void BoardInBoardView::init()
{
    // Blocked scroll bars emit no valueChanged, the signal by which a scroll area learns that its
    // contents should scroll.
    horizontalScrollBar()->blockSignals(true);
    verticalScrollBar()->blockSignals(true);
    m_tool = BoardInBoardEdge::Pen;
    m_eraser = std::make_unique<StrokeEraser>(kEraserSize);
    m_eraser->setSize(kEraserSize);
    setDragMode(QGraphicsView::RubberBandDrag);
    // The board's tool never pans the notebook, and touches arrive as the pointer, so the
    // board's touch drawing does not reach this page.
    QObject::disconnect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
                        nullptr);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents, false);
    NotesManager::instance()->setView(this);
}

void BoardInBoardView::setTool(Tool tool)
{
    // Nothing is deleted here, the objects stay in m_objects. Without this, a stroke just drawn
    // would count as picked as soon as Select is chosen. A text being written stays open until the
    // next press outside it.
    m_currentObjects.clear();
    m_tool = tool;
    setPanModeEnabled(tool == BoardInBoardEdge::Roam);
}

void BoardInBoardView::clearContent()
{
    // Both lists drop their pointers before the page is cleared, so no later event can reach an
    // old object through them.
    m_currentObjects.clear();
    m_objects.clear();
    if (m_page)
        m_page->clear();
}

void BoardInBoardView::addToNotebook(BObject *object)
{
    // New objects go to the end, and Select searches from the end, so the newest of several
    // overlapping objects is picked first.
    m_objects.append(object);
    if (m_page)
        m_page->addGraphicsItem(object->graphicsItem());
}

// Takes the object out of both lists and off the page before deleting it, so the caller's pointer
// is dead afterwards. It changes m_objects, which is why loops that call it run over a copy.
void BoardInBoardView::removeFromNotebook(BObject *object)
{
    m_objects.removeAll(object);
    m_currentObjects.removeAll(object);
    if (m_page)
        m_page->removeGraphicsItem(object->graphicsItem());
    delete object;
}

// Qt's text items switch this flag on when they get text interaction and off with
// Qt::NoTextInteraction, so it follows startText and endTextEditing. Null or an object of another
// type gives false.
bool BoardInBoardView::isBeingEdited(const BObject *object)
{
    const auto *text = dynamic_cast<const BText *>(object);
    return text && (text->flags() & QGraphicsItem::ItemAcceptsInputMethod);
}

// Goes by bounding rectangles, not outlines: a point in the empty corner beside a diagonal stroke
// still hits it. The first match in list order wins, and null means none.
BObject *BoardInBoardView::currentObjectAt(const QPointF &scenePoint) const
{
    for (BObject *object : m_currentObjects) {
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->sceneBoundingRect().contains(scenePoint))
            return object;
    }
    return nullptr;
}

void BoardInBoardView::endTextEditing()
{
    // The copy keeps the loop steady while removeFromNotebook shortens m_objects.
    const QList<BObject *> all = m_objects;
    for (BObject *object : all) {
        if (!isBeingEdited(object))
            continue;
        // A static_cast is enough, since isBeingEdited is true only for a BText.
        auto *text = static_cast<BText *>(object);
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        text->clearFocus();
        text->takeSize();
        text->resetEditState();
        text->adjustWidthToContents();
        // A text left empty is removed, so pressing with the text tool and typing nothing leaves
        // no invisible object behind.
        if (text->isEmpty())
            removeFromNotebook(text);
    }
}

// Pointer.

void BoardInBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPointF scenePoint = mapToScene(event->pos());
    // A press on a picked object starts moving it; one inside the text being written goes
    // to the text.
    const bool onPicked = m_tool == BoardInBoardEdge::Select && currentObjectAt(scenePoint);
    // This holds for any tool: right after startText, a second press inside the new text places
    // its cursor instead of creating another text there.
    const bool inWrittenText = m_currentObjects.size() == 1
                               && dynamic_cast<BText *>(m_currentObjects.first())
                               && currentObjectAt(scenePoint);
    if (onPicked || inWrittenText) {
        // The next move measures its shift from here.
        m_lastPointerPos = event->localPos();
        GraphicsView::mousePressEvent(event);
        return;
    }

    // A press elsewhere lets go of the current objects and closes open texts before the tool acts,
    // so Select cannot pick an empty text that is about to be deleted.
    m_currentObjects.clear();
    endTextEditing();

    switch (m_tool) {
    case BoardInBoardEdge::Select:
        for (int i = m_objects.size() - 1; i >= 0; --i) {
            QGraphicsItem *item = m_objects.at(i)->graphicsItem();
            if (item && item->sceneBoundingRect().contains(scenePoint)) {
                m_currentObjects.append(m_objects.at(i));
                m_lastPointerPos = event->localPos();
                break;
            }
        }
        GraphicsView::mousePressEvent(event);
        break;
    case BoardInBoardEdge::Roam:
        GraphicsView::mousePressEvent(event);
        break;
    case BoardInBoardEdge::Pen:
        startStroke(scenePoint);
        GraphicsView::mousePressEvent(event);
        break;
    case BoardInBoardEdge::Eraser:
        eraseAt(event->localPos());
        GraphicsView::mousePressEvent(event);
        break;
    case BoardInBoardEdge::Text:
        // Alone among the tools, Text does not pass the press on to the base class; startText has
        // already given the new text the focus.
        startText(scenePoint, event->pos());
        break;
    case BoardInBoardEdge::Anchor:
        placeAnchor(scenePoint);
        GraphicsView::mousePressEvent(event);
        break;
    default:
        qDebug() << "Error: unsupported tool";
        GraphicsView::mousePressEvent(event);
        break;
    }
}

void BoardInBoardView::startStroke(const QPointF &scenePoint)
{
    // The notebook always draws thin black ink; the board's own pen is put back at once, so
    // the stroke keeps its pen and the board never sees the change.
    ToolSelection *tools = ToolSelection::instance();
    // A full copy, taken before the notebook's ink replaces the parameters.
    const ToolSelection::ToolParams saved = tools->currentParams();
    ToolSelection::ToolParams ink;
    ink.width = kNotebookPenWidth;
    ink.strokeColor = QColor(Qt::black);
    ink.fillColor = QColor();
    ink.texture = QPixmap();
    ink.penStyle = 0;
    ink.dashPattern.clear();
    ink.cacheAllowed = false;
    tools->setCurrentParams(ink, true);
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN, QString(), viewController(), tools);
    addToNotebook(stroke);
    // The first segment is laid while the notebook's ink is still set; the saved parameters return
    // only after it.
    stroke->addPenSegment(QRectF(scenePoint, QSizeF(2, 2)), QPointF(), QPointF());
    tools->setCurrentParams(saved, true);
    // As the only current object, the stroke is what the release hands to fitStrokeBounds.
    m_currentObjects.append(stroke);
}

void BoardInBoardView::startText(const QPointF &scenePoint, const QPoint &viewPoint)
{
    // The text reaches from the press to just short of the right edge: in a view 800 wide, a press
    // at x 300 gives 800 - 300 - 5 = 495.
    const double textWidth = width() - viewPoint.x() - kTextRightMargin;
    auto *text = new BText(QRectF(scenePoint, QSizeF(textWidth, kTextHeight)), QString());
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setInteractionMode(1);
    // Clicks inside the new text place its cursor until its editing ends.
    text->setSizePending();
    addToNotebook(text);
    text->setFocus();
    // Being the single current object is what sends later presses inside it to the text.
    m_currentObjects.append(text);
}

void BoardInBoardView::placeAnchor(const QPointF &scenePoint)
{
    auto *anchor = new BImage(QString());
    // A small built-in picture: it is there at once, before the press is passed on.
    anchor->setThreadedLoading(false);
    anchor->loadImageAt(scenePoint, kAnchorPicture, false);
    // A double click with Select reads this link back and follows it.
    anchor->setHyperlink(pageLink());
    addToNotebook(anchor);
    m_currentObjects.append(anchor);
}

void BoardInBoardView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tool == BoardInBoardEdge::Roam) {
        GraphicsView::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_tool == BoardInBoardEdge::Select && !m_currentObjects.isEmpty()) {
        // While a picked text is being edited, the drag goes to the base class instead of moving
        // the object.
        bool editing = false;
        for (BObject *object : qAsConst(m_currentObjects))
            editing = editing || isBeingEdited(object);
        if (!editing) {
            // The shift since the last event: from (100, 80) to (112, 75) it is (12, -5).
            // Multiplied on the right, it applies after the item's own transform, so a rotation or
            // scale in that transform does not bend it.
            const QPointF delta = event->localPos() - m_lastPointerPos;
            const QTransform shift = QTransform::fromTranslate(delta.x(), delta.y());
            for (BObject *object : qAsConst(m_currentObjects)) {
                if (QGraphicsItem *item = object->graphicsItem())
                    item->setTransform(item->transform() * shift);
            }
            // Without this, each move would add the whole way from the press again.
            m_lastPointerPos = event->localPos();
            return;
        }
    }
    if (m_tool == BoardInBoardEdge::Eraser && !m_objects.isEmpty()) {
        eraseAt(event->localPos());
        return;
    }
    GraphicsView::mouseMoveEvent(event);
    if (scene())
        scene()->update();
}

void BoardInBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    // A rubber band selects the items it covered: they become the picked objects.
    for (BObject *object : qAsConst(m_objects)) {
        QGraphicsItem *item = object->graphicsItem();
        // An object listed twice would be shifted twice by each move, hence the check.
        if (item && item->isSelected() && !m_currentObjects.contains(object))
            m_currentObjects.append(object);
    }
    GraphicsView::mouseReleaseEvent(event);
    // The base class gets the release first, because fitStrokeBounds skips a stroke that still
    // counts as being drawn.
    if (m_tool == BoardInBoardEdge::Pen && m_currentObjects.size() == 1)
        fitStrokeBounds(dynamic_cast<BPath *>(m_currentObjects.first()));
    if (scene())
        scene()->update();
}

void BoardInBoardView::fitStrokeBounds(BPath *stroke)
{
    // A stroke keeps the roomy bounds it grew while drawn; picking, the rubber band and the
    // eraser go by bounds, so the finished stroke measures its outline afresh.
    if (!stroke || stroke->isDrawing())
        return;
    // The outline is copied before the path is emptied. Putting it back on an empty path makes the
    // second call a real change, not the same path again.
    const QPainterPath outline = stroke->path();
    stroke->setPath(QPainterPath(), false);
    stroke->setPath(outline, false);
}

void BoardInBoardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_tool == BoardInBoardEdge::Select) {
        // Looks only among the current objects; the first press of the double click has already
        // picked what lies under the pointer.
        BObject *object = currentObjectAt(mapToScene(event->pos()));
        if (auto *text = dynamic_cast<BText *>(object)) {
            // A text already being edited leaves the double click to the base class.
            if (!text->isEditing()) {
                text->setTextInteractionFlags(Qt::TextEditorInteraction);
                text->setSizePending();
                text->setFocus();
                // The width again ends 5 short of the view's right edge, but never below zero:
                // with a view 800 wide, x 600 gives 195 and x 798 gives 0.
                text->setLayoutWidth(
                        qMax(0.0, width() - text->sceneBoundingRect().x() - kTextRightMargin));
                return;
            }
        } else if (object && object->objectType() == ToolSelection::T_IMAGE
                   && object->hasHyperlink()) {
            followLink(object->hyperlink());
        }
    }
    GraphicsView::mouseDoubleClickEvent(event);
}

// Eraser.

void BoardInBoardView::eraseAt(const QPointF &viewPoint)
{
    // Inverting the transform keeps fractions of a pixel, while mapToScene takes whole points
    // only.
    const QPointF s = viewportTransform().inverted().map(viewPoint);
    // Half the side is taken off to centre the eraser on the pointer: a pointer at (100, 100)
    // gives the position (80, 80).
    m_eraser->setPosition(s - QPointF(kEraserSize / 2, kEraserSize / 2));
    const QRectF square = m_eraser->rect();

    QList<BObject *> pieces;
    // Strokes and other objects are removed during the loop, so it runs over a copy. New pieces
    // wait in their own list and are not cut again in the same pass.
    const QList<BObject *> all = m_objects;
    for (BObject *object : all) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || !item->sceneBoundingRect().intersects(square))
            continue;
        const int type = object->objectType();
        if (object->objectTypeGroup() == ToolSelection::T_PEN) {
            auto *stroke = dynamic_cast<BPath *>(object);
            if (!stroke)
                continue;
            bool cut = false;
            // The eraser is in scene coordinates, and a moved stroke keeps its shift in its
            // transform, so the path is mapped first: a point drawn at x 10 and moved by 50 is
            // tested at 60.
            const QVector<QPainterPath> remaining
                    = m_eraser->erasePath(stroke->transform().map(stroke->currentPath()), &cut);
            if (!cut)
                continue;
            // The fraction is dropped, so 3.75 becomes 3, and all pieces share this height.
            const double z = std::trunc(stroke->zValue());
            for (const QPainterPath &piece : remaining) {
                auto *part = new BPath(*stroke);
                // The piece is in scene coordinates already.
                part->setTransform(QTransform());
                part->setPath(piece, true);
                part->finishDrawing();
                part->setZValue(z);
                // The piece joins the page now but m_objects only after the loop, so
                // addToNotebook, which does both, is not used.
                if (m_page)
                    m_page->addGraphicsItem(part);
                pieces.append(part);
            }
            // The stroke goes last, since each piece is copied from it. If nothing remained of it,
            // this alone erases it.
            removeFromNotebook(stroke);
        } else if (type == ToolSelection::T_TEXT || type == ToolSelection::T_IMAGE) {
            // Texts and pictures are removed whole, and only when the pointer itself is inside
            // their bounds; a touch by the edge of the square is not enough.
            if (item->sceneBoundingRect().contains(s))
                removeFromNotebook(object);
        } else {
            qDebug() << "Error, unsupported object type detected.";
        }
    }
    m_objects.append(pieces);
}

#include "moc_boardinboardview.cpp"
