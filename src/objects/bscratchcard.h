#ifndef BSCRATCHCARD_H
#define BSCRATCHCARD_H

#include "model/bobject.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

// A rectangle covered with a black-and-white tile pattern that hides what lies beneath it.
// The scratch tool rubs the cover away 40 x 40 pixels at a time; a card with no white cover
// pixel left is taken off the page by the board.
class BScratchCard : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    BScratchCard(const QRectF &rect, const QString &id);
    BScratchCard(const BScratchCard &other);
    ~BScratchCard() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Drawing the card out: the corner opposite the anchor follows the pointer (scene
    // coordinates).
    void resizeTo(double x, double y);
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    bool isDrawStub() const { return m_drawStub; }
    // Ends the drawing: the tile pattern becomes the scratchable cover.
    void finishCreation();
    void buildCover();
    const QPixmap &cover() const { return m_cover; }
    const QPixmap &tile() const { return m_tile; }

    void scratchAt(const QPointF &scenePoint);
    bool isFullyScratched() const;
    // Whether the cover changed since the last record; reading clears it.
    bool takeScratched();

    // The tile of black and white pixels that makes the cover.
    static QPixmap tilePixmap();
    // Lets pages build cards from records (undo, files, change sets).
    static void registerObjectKind();

private:
    QPixmap m_tile;
    QPixmap m_cover;
    QPointF m_anchor;
    QRectF m_rect;
    bool m_drawStub = true;
    bool m_scratched = false;
    bool m_itemBound = false;
};

#endif // BSCRATCHCARD_H
