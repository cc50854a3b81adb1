#ifndef BMINDMAP_H
#define BMINDMAP_H

#include "mindmapnodedata.h"
#include "model/bobject.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSizeF>
#include <QStringList>


// One node of a mind map: a page object that draws its record as a filled rounded rectangle
// with the title in the middle. What ties nodes into a map lives in MindMap; the node only
// reports what happens to it, through signals the board and the selection emit.
class BMindMap : public QObject, public BObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit BMindMap(const QString &id);
    BMindMap(const BMindMap &other);
    ~BMindMap() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void penChanged(const QPen &oldPen) override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Binds the record (shared with the map's tree and the editor) and takes its style.
    void setNodeData(const QSharedPointer<MindMapNodeData> &data);
    QSharedPointer<MindMapNodeData> nodeData() const { return m_data; }
    QString mindMapId() const { return m_mindMapId; }
    void setMindMapId(const QString &id) { m_mindMapId = id; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }
    QSizeF nodeSize() const { return m_size; }
    // Recomputes the size from the record's font and title.
    void updateSize();

    void setFillColor(QColor color);
    // An alpha on the 0 to 255 scale.
    void setFillOpacity(double alpha);
    void setStrokeColor(QColor color);
    void setStrokeWidth(int width);

    QByteArray toXml() const;
    void fromXml(const QString &xml);

    // Lets pages build nodes from records (undo, files, change sets).
    static void registerObjectKind();

signals:
    void itemMoved();
    void itemRemoved(QString nodeId, QString parentId, QStringList childrens);
    void doubleClicked();
    // The board's selection frame, guarded; this layer knows it only as a QObject.
    void selectAllNodes(QPointer<QObject> selection);

private:
    MindMapNodeData &ensureData();
    void applyRecordStyle();

    QSharedPointer<MindMapNodeData> m_data;
    QSizeF m_size = QSizeF(-1, -1);
    QString m_mindMapId;
    bool m_expanded = true;
};

#endif // BMINDMAP_H
