#ifndef PROMETHEANIMPORT_SHAPEITEM_H
#define PROMETHEANIMPORT_SHAPEITEM_H

#include "item.h"

#include <QPen>
#include <QPointF>
#include <QVector>

namespace PrometheanImport {

// A stroke or shape of a flipchart page given as a list of points, with its pen and the
// decorations of its ends.
class ShapeItem : public Item
{
public:
    // Points this close count as one, which closes an outline.
    static constexpr double closedTolerance = 0.00001;

    ShapeItem(const FlipchartRecord *element, const FlipchartRecord *content);
    ~ShapeItem() override;

    static void readShorts(const FlipchartRecord *record, QDataStream &stream, QIODevice &file,
                           qint32 tag, QList<qint16> &values, int count, int extra = 0)
    {
        Item::readShorts(record, stream, file, tag, values, count, extra);
    }
    QPen pen() const;
    bool isClosed(double tolerance) const;
    // The outline as an SVG points list: "x,y " for each point.
    void pointsText(QString &out) const;

    QVector<QPointF> points;
    bool closed = false;
    Colour lineColour;
    qint16 penStyle = 0;
    quint8 penWidth = 0;
    qint16 capStyle = 32;
    qint16 joinStyle = 128;
    qint32 startCap = 0;
    qint32 endCap = 0;
    qint8 flag10036 = 0;
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_SHAPEITEM_H
