// The Base64 fields of object and page records: the first byte picks the kind of value,
// the rest are the stream bytes its field would hold. Each value read is then used the way
// the program uses it, painted or measured, and written back.
#include "fuzzsupport.h"

#include "base/datastreamcodec.h"
#include "base/pathgeometry.h"
#include "records/pagebackground.h"
#include "records/recordcodec.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {
// The order is part of the input format: moving or inserting a kind changes what the first byte of
// existing inputs selects. Kinds stays last, as it serves as the count, here 10.
enum Kind { Pen, Brush, Transform, Path, Picture, Color, Rect, Points, Record, Background, Kinds };

QImage canvas()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and blending onto them would make the result depend
    // on stray memory.
    image.fill(Qt::white);
    return image;
}

QPainterPath samplePath()
{
    // An open path with a straight piece, a corner and a curve, so that a pen's caps, joins and
    // curve stroking all come into play.
    QPainterPath path(QPointF(4, 4));
    path.lineTo(40, 12);
    path.cubicTo(10, 30, 30, 44, 8, 40);
    return path;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The selector byte must exist; an input of that byte alone goes on with an empty field.
    if (size < 1)
        return 0;
    // For example, 13 % 10 = 3 selects Path.
    const int kind = data[0] % Kinds;
    // Encoding the raw bytes here means that every input is valid Base64 and gets past that layer
    // to the stream readers.
    const QString text = QString::fromLatin1(FuzzSupport::bytes(data + 1, size - 1).toBase64());
    QImage image = canvas();
    // Declared after the image, so it is destroyed first and never outlives what it paints on.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Pen: {
        const QPen pen = penFromBase64(text);
        painter.strokePath(samplePath(), pen);
        strokedOutline(samplePath(), pen).boundingRect();
        penToBase64(pen);
        break;
    }
    case Brush: {
        const QBrush brush = brushFromBase64(text);
        painter.fillRect(QRectF(2, 2, 40, 40), brush);
        brushToBase64(brush);
        break;
    }
    case Transform: {
        const QTransform transform = transformFromBase64(text);
        painter.setTransform(transform);
        painter.fillRect(QRectF(0, 0, 10, 10), Qt::red);
        transform.mapRect(QRectF(0, 0, 100, 100));
        transformToBase64(transform);
        break;
    }
    case Path: {
        const QPainterPath path = pathFromBase64(text);
        path.boundingRect();
        strokedOutline(path, QPen(Qt::black, 3)).boundingRect();
        flattenPath(path);
        pointsAlongPath(path, 5);
        painter.drawPath(path);
        pathToBase64(path);
        break;
    }
    case Picture: {
        const QPixmap pixmap
                = checkedValueFromBase64<QPixmap>(text, &CheckedStreamReader::skipImage);
        painter.drawPixmap(QRect(0, 0, 40, 40), pixmap);
        break;
    }
    case Color:
        painter.fillRect(QRect(0, 0, 8, 8), colorFromBase64(text));
        colorToBase64(colorFromBase64(text));
        break;
    case Rect:
        painter.drawRect(rectFromBase64(text));
        // The same bytes also go through the point list reader, whatever the rectangle reader made
        // of them.
        pointListFromBase64(text);
        break;
    case Points: {
        const QList<QPointF> points = pointListFromBase64(text);
        painter.drawPolyline(QVector<QPointF>(points.begin(), points.end()));
        break;
    }
    case Record: {
        const BProperties record = propertiesFromBase64(text);
        damagedRecordField(record);
        propertiesToBase64(record);
        break;
    }
    case Background: {
        // The page background's record keys carrying the same bytes.
        PageBackground background;
        // One field stands under all three keys, so a single input reaches the colour, gradient
        // and pixmap entries alike.
        background.fromProperties({{QStringLiteral("backgroundColor"), text},
                                   {QStringLiteral("backgroundGradient"), text},
                                   {QStringLiteral("backgroundPixmap"), text}});
        painter.fillRect(QRect(0, 0, 48, 48), background.gradient);
        background.toProperties();
        break;
    }
    // The modulo gives 0 to 9 and each has a case, so only a kind added without its own case would
    // land here.
    default:
        break;
    }
    return 0;
}
