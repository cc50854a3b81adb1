#ifndef TABLECELL_H
#define TABLECELL_H

#include "model/bobject.h"

#include <QGraphicsItem>
#include <QObject>
#include <QRectF>

// One cell of a table: a rectangle in the table's coordinates that shows at most one object,
// normally a text, as a child item. The cell owns that object.
class TableCell : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // An empty id gives the cell a new one; content, when given, is installed as by
    // setTextObject().
    explicit TableCell(const QRectF &rect = QRectF(), BObject *content = nullptr,
                       const QString &id = QString());
    // A copy shows a clone of the content.
    TableCell(const TableCell &other);
    ~TableCell() override;

    // BObject.
    BObject *clone() const override;
    void setupItem() override;

    // QGraphicsItem.
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QRectF rect() const { return m_rect; }
    // The object the cell shows, null when the cell is empty.
    BObject *textObject() const { return m_content; }
    // Shows the object (null empties the cell) as a fixed child item above the cell; with
    // deleteOld the object shown so far is deleted, otherwise its owner is the caller again.
    void setTextObject(BObject *object, bool deleteOld);

private:
    // A text fills the cell's width from its top-left corner; any other object is centred
    // and scaled to fit inside a margin, keeping its proportions.
    void layoutContent();

    QRectF m_rect;
    BObject *m_content = nullptr;
};

#endif // TABLECELL_H
