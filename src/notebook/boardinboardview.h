#ifndef BOARDINBOARDVIEW_H
#define BOARDINBOARDVIEW_H

#include "board/graphicsview.h"
#include "boardinboardedge.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class BObject;
class DocumentBudget;
class BPage;
class BPath;
class BText;
class StrokeEraser;

// The notebook's drawing surface: a board view on a page of its own, where the pointer draws
// black pen strokes, writes text, places anchors that lead back to a place on the board,
// selects, moves, pans and erases. Its object list is the notebook's content, written and read
// as notes bytes.
class BoardInBoardView : public GraphicsView
{
    Q_OBJECT
public:
    using Tool = BoardInBoardEdge::Tool;

    BoardInBoardView(BPage *page, QWidget *parent);
    ~BoardInBoardView() override;

    void setTool(Tool tool);
    Tool tool() const { return m_tool; }
    // Every object of the notebook in creation order, and those last created or picked.
    const QList<BObject *> &objects() const { return m_objects; }
    const QList<BObject *> &currentObjects() const { return m_currentObjects; }
    void clearContent();

    // The notes bytes of the object list (boardinboardview_notes.cpp).
    QByteArray toNotesData() const;
    // Replaces the content by the objects of the bytes; damage is logged and leaves it empty.
    // False when the bytes are no sound notes: the notebook then keeps what it held.
    // Reads the notes within budget, or within a notes budget of their own when none is given.
    bool loadNotesData(const QByteArray &data, std::shared_ptr<DocumentBudget> budget = nullptr);

    // One eraser step at a point of the view.
    void eraseAt(const QPointF &viewPoint);

    // A "notes://" link to the board's present page and position, or empty
    // (boardinboardview_links.cpp).
    QString pageLink() const;
    void followLink(const QString &link);

signals:
    void setPageTo(int index);
    void centerViewOn(QPointF position, bool animated);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void init();
    BPage *page() const { return m_page; }
    void addToNotebook(BObject *object);
    // Takes the object off both lists and the scene, and deletes it.
    void removeFromNotebook(BObject *object);
    void endTextEditing();
    static bool isBeingEdited(const BObject *object);
    BObject *currentObjectAt(const QPointF &scenePoint) const;
    void startStroke(const QPointF &scenePoint);
    void startText(const QPointF &scenePoint, const QPoint &viewPoint);
    void placeAnchor(const QPointF &scenePoint);
    static void fitStrokeBounds(BPath *stroke);

    BPage *m_page = nullptr;
    QList<BObject *> m_objects;
    QList<BObject *> m_currentObjects;
    Tool m_tool = BoardInBoardEdge::Pen;
    std::unique_ptr<StrokeEraser> m_eraser;
    QPointF m_lastPointerPos;
};

#endif // BOARDINBOARDVIEW_H
