#ifndef TABLECELL_H
#define TABLECELL_H

#include "dropshandlingitem.h"
#include "model/bobject.h"

#include <QGraphicsItem>
#include <QObject>
#include <QRectF>
#include <QVector>

class Table;
class TableBorder;
class TableCellBackground;
class TableCellContextMenu;
class TableCellShade;
class QMenu;

// One cell of a table: a rectangle in the table's coordinates that shows at most one object,
// normally a text, as a child item, and can be covered by a grey shade. The cell owns that
// object; its background, shade and menu icon are child items of their own.
class TableCell : public QObject, public BObject, public QGraphicsItem, public DropsHandlingItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    // An empty id gives the cell a new one; content, when given, is installed as by
    // setTextObject() without deleting anything.
    TableCell(Table *table, const QRectF &rect, BObject *content = nullptr,
              const QString &id = QString());
    explicit TableCell(const QRectF &rect = QRectF(), BObject *content = nullptr,
                       const QString &id = QString());
    // A copy shows a clone of the content.
    TableCell(const TableCell &other);
    ~TableCell() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // DropsHandlingItem.
    void dropSelection(Selection *selection, QPointF viewPoint) override;
    void dragEnterSelection(Selection *selection, QPointF scenePoint) override;
    void dragLeaveSelection(Selection *selection, QPointF scenePoint) override;
    void selectionDraggedOut(Selection *selection, QPointF viewPoint) override;

    Table *table() const { return m_table; }
    // Makes the cell item a child of the table's item; with notify the table reports a change.
    void setTable(Table *table, bool notify);
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    // The object the cell shows, null when the cell is empty.
    BObject *textObject() const { return m_content; }
    // Shows the object (null empties the cell) as a fixed child item above the cell; with
    // deleteOld the object shown so far is deleted, otherwise its owner is the caller again.
    void setTextObject(BObject *object, bool deleteOld);
    // A text fills the cell's width from its top-left corner; any other object is centred
    // and scaled to fit inside a margin, keeping its proportions.
    void layoutContent();

    TableBorder *cellBorder(Side side) const { return m_cellBorders.value(side); }
    void setCellBorder(Side side, TableBorder *border) { m_cellBorders[side] = border; }
    void clearCellBorders() { m_cellBorders.fill(nullptr); }

    bool isShaded() const { return m_shaded; }
    bool isCellSelected() const { return m_selected; }
    void setCellSelected(bool selected);
    bool isEditing() const { return m_editing; }
    bool isRemoved() const { return m_removed; }
    bool isMenuHidden() const { return m_menuHidden; }
    // Shows or hides the menu icon at the cell's top-right corner.
    void setMenuIconVisible(bool visible);

    // The cell's menu entries, in order, each running its slot once the menu has closed.
    void fillMenu(QMenu *menu);

    TableCellBackground *background() const { return m_background; }
    TableCellShade *shade() const { return m_shade; }
    TableCellContextMenu *contextMenuIcon() const { return m_contextMenuIcon; }

    // Lets pages build cells of tables from records.
    static void registerObjectKind();

signals:
    void message(QString title, QString text, int level);

public slots:
    void shadeCell();
    void addColumn();
    void addRow();
    void split2x2();
    void removeCell();
    void mergeCell();
    void editCell();
    void textChanged();
    void textEditFinished();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;

private slots:
    void showMenu();
    void menuAboutToShow();
    void menuAboutToHide();

private:
    void deselectCell();
    // The text grew past the cell's bottom: the bottom border follows it down.
    void growToText();
    void setHighlighted(bool highlighted);

    Table *m_table = nullptr;
    QRectF m_rect;
    BObject *m_content = nullptr;
    QVector<TableBorder *> m_cellBorders;
    bool m_shaded = false;
    bool m_selected = false;
    bool m_editing = false;
    bool m_removed = false;
    bool m_menuHidden = true;
    TableCellBackground *m_background = nullptr;
    TableCellShade *m_shade = nullptr;
    TableCellContextMenu *m_contextMenuIcon = nullptr;
};

#endif // TABLECELL_H
