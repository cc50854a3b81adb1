#ifndef BVOTE_H
#define BVOTE_H

#include "model/bobject.h"
#include "vote.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QPoint>

// A classroom poll on a page: a 64 x 64 icon carrying the vote's definition. The board only
// shows it; the definition is edited with a teacher's tool elsewhere.
class BVote : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit BVote(const QString &id);
    // A copy shows the icon but carries no definition.
    BVote(const BVote &other);
    ~BVote() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setPosition(const QPoint &position);
    QPoint position() const { return m_position; }
    Vote vote() const { return m_vote; }
    void setVote(const Vote &vote) { m_vote = vote; }
    const QPixmap &icon() const { return m_icon; }

    // Lets pages build votes from records (undo, files, change sets).
    static void registerObjectKind();

private:
    QPoint m_position;
    QPixmap m_icon;
    Vote m_vote;
};

#endif // BVOTE_H
