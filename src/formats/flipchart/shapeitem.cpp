/*
 * Builds a shape from two record files: the element's supplies pen, colour and end caps, the
 * content's the points. The closed flag is worked out last, from the points, so a subclass can
 * overrule it afterwards. pen() and pointsText() turn the stored values into their Qt and SVG
 * forms.
 */
#include "shapeitem.h"

#include "flipchartrecord.h"
#include "recorddevice.h"

#include <QDataStream>
#include <QLineF>

namespace PrometheanImport {

ShapeItem::ShapeItem(const FlipchartRecord *element, const FlipchartRecord *content)
    : Item(element)
{
    {
        RecordDevice file;
        QDataStream stream;
        if (openRecordFile(element, file, stream)) {
            QList<qint8> bytes;
            QList<qint16> shorts;
            readBytes(element, stream, file, 0x00030003, bytes, 1);
            // The width is the second byte, taken as unsigned: a stored -56 means 200.
            if (bytes.size() >= 2)
                penWidth = quint8(bytes.at(1));
            readShorts(element, stream, file, 0x00020004, shorts, 1);
            if (shorts.size() >= 3)
                penStyle = shorts.at(2);
            readSingle(element, 0x00020005, file, stream, capStyle);
            readSingle(element, 0x00020006, file, stream, joinStyle);
            readSingle(element, 0x00010036, file, stream, flag10036);
            readBytes(element, stream, file, 0x00430007, bytes, 4);
            // The colour is the second group of four bytes; the first group is skipped.
            if (bytes.size() >= 8) {
                lineColour.red = quint8(bytes.at(4));
                lineColour.green = quint8(bytes.at(5));
                lineColour.blue = quint8(bytes.at(6));
                lineColour.alpha = quint8(bytes.at(7));
            }
            readSingle(element, 0x0002003D, file, stream, startCap);
            readSingle(element, 0x0002003E, file, stream, endCap);
        }
    }
    RecordDevice file;
    QDataStream stream;
    // Without an outline field the shape has no points and stays open.
    if (!openRecordFile(content, file, stream) || !seekField(content, 0x007F0004, file, 4))
        return;
    stream.resetStatus();
    qint16 outline = 0;
    stream >> outline;
    qint32 count = 0;
    qint32 unused = 0;
    // The two known layouts differ in where the count stands; with another value it stays 0 and no
    // point is read.
    if (outline == 2)
        stream >> unused >> count >> unused;
    else if (outline == 1)
        stream >> count >> unused;
    // The count comes from the file; the points end where its data does.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok && !stream.atEnd(); ++i) {
        double px = 0;
        double py = 0;
        stream >> px >> py;
        // A point with only half its data is not kept.
        if (stream.status() != QDataStream::Ok)
            break;
        points.append(QPointF(px, py));
    }
    closed = isClosed(closedTolerance);
}

ShapeItem::~ShapeItem() = default;

QPen ShapeItem::pen() const
{
    QPen result(QBrush(lineColour.toColor()), penWidth);
    result.setStyle(Qt::PenStyle(penStyle));
    result.setCapStyle(Qt::PenCapStyle(qMax(startCap, endCap)));
    result.setJoinStyle(Qt::PenJoinStyle(joinStyle));
    return result;
}

bool ShapeItem::isClosed(double tolerance) const
{
    // A single point is never closed. Ends 0.000001 apart are below the tolerance of 0.00001 and
    // count as meeting.
    return points.size() >= 2 && QLineF(points.first(), points.last()).length() < tolerance;
}

void ShapeItem::pointsText(QString &out) const
{
    // Replaces what the caller's string held. The points (12.5, 3) and (4, 0) give "12.5,3 4,0 ".
    out.clear();
    for (const QPointF &point : points) {
        out += QString::number(float(point.x()), 'g', 6) + QLatin1Char(',')
               + QString::number(float(point.y()), 'g', 6) + QLatin1Char(' ');
    }
}

} // namespace PrometheanImport
