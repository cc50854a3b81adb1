#ifndef TABLECELLSELECTOR_H
#define TABLECELLSELECTOR_H

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRectF>

class ControlIcon;
class Table;
class TableCell;

// The translucent green frame of a cell merge, with an arrow on each side that drags that
// side and an accept and a cancel icon above its corners. The accept icon shows only while
// the cells inside the frame fill their common box exactly.
class TableCellSelector : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit TableCellSelector(Table *table);
    ~TableCellSelector() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setCell(TableCell *cell);
    TableCell *cell() const { return m_cell; }
    QRectF frameRect() const { return m_frameRect; }
    QRectF mergedRect() const { return m_mergedRect; }
    void setMergedRect(const QRectF &rect) { m_mergedRect = rect; }
    bool isMergeable() const { return m_mergeable; }
    void setMergeable(bool mergeable) { m_mergeable = mergeable; }
    // Left, up, right and down, in that order.
    QList<ControlIcon *> arrowIcons() const { return m_arrowIcons; }
    // The arrows, then the accept and the cancel icon.
    QList<ControlIcon *> icons() const
    {
        return m_arrowIcons + QList<ControlIcon *>{m_acceptIcon, m_cancelIcon};
    }
    ControlIcon *acceptIcon() const { return m_acceptIcon; }
    ControlIcon *cancelIcon() const { return m_cancelIcon; }

public slots:
    void iconPressed(int id);
    void iconReleased(int id);
    void iconMoved(int id, QPoint delta);

private:
    void layoutIcons();

    QRectF m_frameRect;
    QRectF m_minimumRect;
    QRectF m_mergedRect;
    bool m_mergeable = false;
    TableCell *m_cell = nullptr;
    Table *m_table = nullptr;
    QList<ControlIcon *> m_arrowIcons;
    ControlIcon *m_acceptIcon = nullptr;
    ControlIcon *m_cancelIcon = nullptr;
};

#endif // TABLECELLSELECTOR_H
