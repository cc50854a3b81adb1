#ifndef TABLE_H
#define TABLE_H

#include "model/bobject.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QVector>

class ControlIcon;
class TableBorder;
class TableCell;
class TableCellSelector;
class TableCornerIndex;

// A table page object: a set of free rectangular cells that the user splits, merges and
// removes one by one, rather than a strict grid. The borders between cells are derived
// from the cell rectangles after every change and can be dragged to resize rows and columns.
class Table : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // The table tool's table: rows and columns come from the tool state. The size is not used.
    Table(const QPointF &position, const QSizeF &size, const QString &id);
    // The controller's table at a rectangle's top-left corner.
    Table(const QRectF &rect, const QString &id);
    // A table of loaded cells, which it takes over; the rectangle is not used.
    Table(const QVector<TableCell *> &cells, const QRectF &rect, const QString &id);
    // An empty table for a reader that hands over its cells with setCells().
    Table();
    Table(const Table &other);
    ~Table() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;
    QList<BObject *> childObjects() const override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QVector<TableCell *> cells() const { return m_cells; }
    QVector<TableBorder *> borders() const { return m_borders; }
    QRect tableRect() const { return m_tableRect; }
    // Takes over the cells; with shift the cells move so that their box starts at (0, 0)
    // and the table moves to where they were.
    void setCells(const QVector<TableCell *> &cells, bool shift);
    void fitToCells(bool shift);
    void updateBorders();
    void extendBorder(TableBorder *border);

    // Whether every cell, or any cell, is marked as selected.
    bool allCellsFlagged() const;
    bool anyCellFlagged() const;
    bool isBorderDragged() const;
    // Whether a border is in the middle of a move (a drag, or a push by another border).
    bool isBorderMoving() const;
    // Makes the row ending at the line y taller by the amount: the cells ending on or
    // crossing the line grow, those below it move down and keep their height.
    void growRowEndingAt(qreal y, qreal by);
    bool allCellMenusHidden() const;
    bool bordersMoved() const { return m_bordersMoved; }
    bool isMerging() const { return m_merging; }
    TableBorder *activeBorder() const;
    void setActiveBorder(TableBorder *border);
    TableCellSelector *selector() const;
    void updateMergeSelection();

    // Lets pages build tables and their cells from records (undo, files, change sets).
    static void registerObjectKind();

public slots:
    void addColumn(TableCell *cell);
    void addRow(TableCell *cell);
    void split2x2(TableCell *cell);
    void removeCell(TableCell *cell);
    void deleteRemovedCells();
    void deselectAllCells();
    void cellsChanged();
    void initMergeCell(TableCell *cell);
    void applyMergeCell();
    void cancelMergeCell();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void buildGrid(int rows, int columns);
    TableCell *appendCell(const QRectF &rect);
    // Hands the event to the item as if the scene had delivered it there.
    static void forward(QGraphicsItem *item, QGraphicsSceneMouseEvent *event);
    QVector<TableCell *> cellsAt(const QPointF &position) const;
    void extendBorder(TableBorder *border, const TableCornerIndex &index);
    // Each cell with its rectangle, in order; whether the cells are still exactly those.
    QVector<QPair<TableCell *, QRectF>> cellLayout() const;
    bool sameCells(const QVector<QPair<TableCell *, QRectF>> &layout) const;
    // Where an event goes while merging: the frame's icon that took the press, or the frame.
    QGraphicsItem *mergeTarget(QGraphicsSceneMouseEvent *event);
    // A damaged "content" keeps the cells: the teacher is told once.
    void reportDamage();

    QVector<TableCell *> m_cells;
    QVector<TableBorder *> m_borders;
    QRect m_tableRect;
    QPointer<TableBorder> m_activeBorder;
    QPointer<TableCellSelector> m_selector;
    QPointer<ControlIcon> m_pressedIcon;
    bool m_merging = false;
    bool m_bordersMoved = false;
    // Set while a row grows or a record is applied: cells laid out meanwhile ask for no
    // growth of their own.
    bool m_holdRows = false;
};

#endif // TABLE_H
