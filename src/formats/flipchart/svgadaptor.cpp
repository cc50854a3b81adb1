/*
 * Writes each page as an SVG file of its own in the base folder, all within the constructor.
 * writeHeader() opens the file and puts down the background and a grid that lies beneath; the
 * items follow in list order, which in SVG is the painting order, and a grid on top comes last.
 * Texts and pictures become image elements, while outlines go through writeShape(), which may add
 * end decorations. A page without a record or a writable file is reported and skipped, and the
 * others are still written.
 */
#include "svgadaptor.h"

#include "actionrecord.h"
#include "background.h"
#include "flipchartpagerecord.h"
#include "flipchartrecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "imageitem.h"
#include "shapeitem.h"
#include "textitem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTransform>
#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>

namespace PrometheanImport {

namespace {
// These four are compared with Item::kind() to choose how an item is written; an item of another
// kind leaves nothing in the SVG.
constexpr qint16 kTextKind = 11;
constexpr qint16 kImageKind = 9;
constexpr qint16 kShapeKind = 7;
constexpr qint16 kLineKind = 3;
// These two are compared with the kind of an action's record, not with that of an item.
constexpr qint16 kFlyKind = 24;
constexpr qint16 kEffectKind = 28;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
// The gradient's definition and the background's fill both use this id, and the reference only
// works while they agree.
const QString kGradientId = QStringLiteral("pageBackgroundGradient");

// Six significant digits with a dot as decimal sign, whatever the locale: 1234.5678 becomes
// "1234.57". Large values take the exponent form, 1234567 becoming "1.23457e+06", which SVG
// numbers allow.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// The name has the form #rrggbb and carries no alpha, which is why outlines and their decorations
// write opacity() as a separate attribute.
QString colourName(const Colour &colour)
{
    return colour.toColor().name();
}

// Maps 0 to 255 onto 0 to 1; an alpha of 128 gives "0.501961".
QString opacity(const Colour &colour)
{
    return number(colour.alpha / 255.0);
}

// Stops are written fully opaque; the colour's alpha plays no part.
QString stopStyle(const Colour &colour)
{
    return QStringLiteral("stop-color:rgb(%1,%2,%3);stop-opacity:1")
            .arg(colour.red)
            .arg(colour.green)
            .arg(colour.blue);
}

// Adds to the element just started. QXmlStreamWriter takes attributes only before any child or
// text, so call this right after writeStartElement(). Source names the record's file: item 12
// gives "12.io".
void writePlacement(QXmlStreamWriter &writer, const Item &item)
{
    writer.writeAttribute(QStringLiteral("Name"), item.name);
    writer.writeAttribute(QStringLiteral("Source"),
                          QString::number(item.number()) + QStringLiteral(".io"));
    writer.writeAttribute(QStringLiteral("x"), number(item.x));
    writer.writeAttribute(QStringLiteral("y"), number(item.y));
    writer.writeAttribute(QStringLiteral("width"), number(item.width));
    writer.writeAttribute(QStringLiteral("height"), number(item.height));
}

// How many steps of the size fit before the end; none for a step that is not positive.
double stepsBefore(double extent, double step)
{
    // The negated test turns away NaN along with zero and negative steps.
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    const double steps = std::floor(extent / step);
    // An origin beyond the page edge makes the quotient negative, which counts as no steps. The
    // result stays a double because a tiny step can give more than an int holds.
    return std::isfinite(steps) && steps > 0 ? steps : 0;
}

// The direction of the vector in degrees, as the file's own angles count.
double direction(const QPointF &vector)
{
    const double length = std::hypot(vector.x(), vector.y());
    // Two coinciding points have no direction; 0 avoids dividing by their distance.
    if (!(length > 0))
        return 0;
    const double nx = vector.x() / length;
    const double ny = vector.y() / length;
    // acos() covers only 0 to 180 degrees, so the sign of y picks the half: (0, -5) gives -90 and
    // (0, 5) gives 90. The bound keeps a rounding error just above 1 from turning into NaN.
    return (ny < 0 ? -1.0 : 1.0) * std::acos(qBound(-1.0, nx, 1.0)) * kDegreesPerRadian;
}
} // namespace

// Needs pages and pageRecords in place as soon as the Adaptor constructor has run, since all the
// writing happens here.
SVGAdaptor::SVGAdaptor(const QString &rawFolder, const QString &baseFolder, FlipchartGraph *graph)
    : Adaptor(rawFolder, baseFolder, graph)
{
    const int slotCount = int(pageRecords.size());
    int i = 0;
    // Item lists and page records are matched by position, not by the map's key. A skipped page
    // still uses up its number, so page0.svg may be followed by page2.svg.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it, ++i) {
        if (i >= slotCount || !pageRecords.at(size_t(i))) {
            qDebug().noquote() << "Cannot find page: " << i << " skipping.... ";
            continue;
        }
        const FlipchartPageRecord &page = *pageRecords.at(size_t(i));
        QFile file(this->baseFolder + QStringLiteral("/page") + QString::number(i)
                   + QStringLiteral(".svg"));
        QXmlStreamWriter writer;
        // On success the svg element is still open, and everything below is written inside it.
        if (!writeHeader(page, file, writer))
            continue;
        for (const std::shared_ptr<Item> &item : *it->second) {
            // The casts below are unchecked, so each kind must stand for the class it is cast to.
            switch (item->kind()) {
            case kTextKind: {
                auto &text = static_cast<TextItem &>(*item);
                // The image element links to pixmapPath(), so the picture is saved before the link
                // is written.
                text.savePixmap();
                writer.writeStartElement(QStringLiteral("image"));
                writePlacement(writer, text);
                writer.writeAttribute(QStringLiteral("xlink:href"),
                                      QUrl::fromLocalFile(text.pixmapPath()).toString());
                writeAnimation(page, text, writer);
                writer.writeEndElement();
                break;
            }
            case kImageKind: {
                const auto &image = static_cast<const ImageItem &>(*item);
                writer.writeStartElement(QStringLiteral("image"));
                writePlacement(writer, image);
                // The link is made from an absolute path with forward slashes, so it does not
                // depend on the folder the SVG is opened from.
                const QString path = QDir(this->rawFolder)
                                             .absolutePath()
                                             .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                     + QLatin1Char('/') + image.fileName;
                writer.writeAttribute(QStringLiteral("xlink:href"),
                                      QUrl::fromLocalFile(path).toString());
                writeAnimation(page, image, writer);
                writer.writeEndElement();
                break;
            }
            // The last argument switches both end decorations and animation attributes: shapes get
            // them, lines get neither.
            case kShapeKind:
                writeShape(page, static_cast<const ShapeItem &>(*item), writer, true);
                break;
            case kLineKind:
                writeShape(page, static_cast<const ShapeItem &>(*item), writer, false);
                break;
            default:
                break;
            }
        }
        // Written after the items, the grid is painted over them.
        if (page.grid && page.grid->onTop != 0)
            writeGrid(page, writer);
        // Also closes the svg element that writeHeader() left open.
        writer.writeEndDocument();
        file.close();
    }
}

SVGAdaptor::~SVGAdaptor() = default;

// Opens the device and writes all that lies under the items: the gradient if there is one, the
// background rectangle and a lower grid. When it returns true the svg element is open and the
// caller has to end the document; when it returns false nothing has been written.
bool SVGAdaptor::writeHeader(const FlipchartPageRecord &page, QIODevice &device,
                             QXmlStreamWriter &writer)
{
    if (!device.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        // The device is known only as a QIODevice, so its name can be shown only if it turns out
        // to be a file.
        const auto *file = qobject_cast<QFile *>(&device);
        qDebug().noquote() << "Error opening SVG file " << (file ? file->fileName() : QString());
        return false;
    }
    writer.setDevice(&device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("svg"));
    writer.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    writer.writeAttribute(QStringLiteral("xmlns:xlink"),
                          QStringLiteral("http://www.w3.org/1999/xlink"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    const QString width = QString::number(page.width);
    const QString height = QString::number(page.height);
    writer.writeAttribute(QStringLiteral("width"), width);
    writer.writeAttribute(QStringLiteral("height"), height);
    writer.writeAttribute(QStringLiteral("viewBox"),
                          QStringLiteral("0 0 ") + width + QLatin1Char(' ') + height);

    const Background *background = page.background.get();
    const qint32 fillStyle = background ? background->fillStyle : 0;
    // Only this style defines a gradient. The definition goes into defs, which is not painted
    // itself, and the rectangle below refers to it by id.
    if (background && fillStyle == 25) {
        writer.writeStartElement(QStringLiteral("defs"));
        writer.writeStartElement(QStringLiteral("linearGradient"));
        writer.writeAttribute(QStringLiteral("id"), kGradientId);
        // Each list holds x1, y1, x2, y2. Direction 2 runs from left to right, 4 from the top
        // right corner to the bottom left, and the other three from top to bottom.
        static const QMap<int, QStringList> coordinates = {{1, {"0%", "0%", "0%", "100%"}},
                                                           {2, {"0%", "0%", "100%", "0%"}},
                                                           {3, {"0%", "0%", "0%", "100%"}},
                                                           {4, {"100%", "0%", "0%", "100%"}},
                                                           {5, {"0%", "0%", "0%", "100%"}}};
        // For a direction not in the table the four attributes are left out, and SVG's defaults
        // then run the gradient from left to right.
        if (coordinates.contains(background->gradientDirection)) {
            const QStringList values = coordinates.value(background->gradientDirection);
            writer.writeAttribute(QStringLiteral("x1"), values.at(0));
            writer.writeAttribute(QStringLiteral("y1"), values.at(1));
            writer.writeAttribute(QStringLiteral("x2"), values.at(2));
            writer.writeAttribute(QStringLiteral("y2"), values.at(3));
        }
        writer.writeStartElement(QStringLiteral("stop"));
        writer.writeAttribute(QStringLiteral("offset"), QStringLiteral("0%"));
        writer.writeAttribute(QStringLiteral("style"), stopStyle(background->fillColour));
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("stop"));
        writer.writeAttribute(QStringLiteral("offset"), QStringLiteral("100%"));
        writer.writeAttribute(QStringLiteral("style"), stopStyle(background->gradientEndColour));
        writer.writeEndElement();
        // Ends the gradient and then defs, so the rectangle lands directly in the svg element.
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeStartElement(QStringLiteral("rect"));
    writer.writeAttribute(QStringLiteral("Name"), QStringLiteral("Background")
                                                          + QString::number(page.record.number)
                                                          + QStringLiteral(".io"));
    writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("width"), width);
    writer.writeAttribute(QStringLiteral("height"), height);
    writer.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    writer.writeAttribute(QStringLiteral("fill"),
                          background && fillStyle == 1
                                  ? colourName(background->fillColour)
                                  : QStringLiteral("url(#") + kGradientId + QLatin1Char(')'));
    writer.writeEndElement();
    // The constructor writes a grid only when onTop is not 0, so the two tests exclude each other
    // and a grid is drawn at most once.
    if (page.grid && page.grid->onTop == 0)
        writeGrid(page, writer);
    return true;
}

// Turns the numbers of Qt's pen styles, caps and joins into SVG values. Styles 2 to 5 are Qt's
// dashed and dotted ones; any other leaves dashArray empty, which callers take as a solid line.
// Cap and join numbers that are not listed become round.
void SVGAdaptor::strokeProperties(qint16 penStyle, qint16 capStyle, qint16 joinStyle,
                                  int strokeWidth, QString &linecap, QString &linejoin,
                                  QString &dashArray)
{
    // Up to a width of 4 the dashes keep their basic lengths, and beyond that they grow with it.
    // Width 8 gives a unit of 2, so d, t and n are 20, 6 and 18. Fractions are cut off: width 6
    // gives 15, 4 and 13.
    const double unit = strokeWidth <= 4 ? 1.0 : strokeWidth / 4.0;
    const int d = int(10 * unit);
    const int t = int(3 * unit);
    const int n = int(9 * unit);
    QList<int> dashes;
    // The numbers alternate between dash and gap, so each list has an even length. Style 4 at
    // width 8 becomes "6,20,18,20".
    switch (penStyle) {
    case 2:
        dashes = {d, d};
        break;
    case 3:
        dashes = {t, d};
        break;
    case 4:
        dashes = {t, d, n, d};
        break;
    case 5:
        dashes = {t, d, t, d, n, d};
        break;
    default:
        break;
    }
    QStringList parts;
    for (const int dash : dashes)
        parts.append(QString::number(dash));
    dashArray = parts.join(QLatin1Char(','));
    linecap = capStyle == 0    ? QStringLiteral("butt")
              : capStyle == 16 ? QStringLiteral("square")
                               : QStringLiteral("round");
    linejoin = joinStyle == 0    ? QStringLiteral("miter")
               : joinStyle == 64 ? QStringLiteral("bevel")
                                 : QStringLiteral("round");
}

// Writes the outline as a polygon when it is closed and as a polyline otherwise. withArrows allows
// both the end decorations and the animation attributes.
void SVGAdaptor::writeShape(const FlipchartPageRecord &page, const ShapeItem &shape,
                            QXmlStreamWriter &writer, bool withArrows)
{
    // A closed outline has no ends to decorate. An open one with a cap is wrapped in a g element,
    // which keeps line and decorations together.
    const bool group = !shape.closed && withArrows && (shape.startCap != 0 || shape.endCap != 0);
    if (group) {
        writer.writeStartElement(QStringLiteral("g"));
        writer.writeAttribute(QStringLiteral("class"), QStringLiteral("group"));
    }
    writer.writeStartElement(shape.closed ? QStringLiteral("polygon") : QStringLiteral("polyline"));
    writePlacement(writer, shape);
    // The points are relative to the shape's own origin. SVG applies the rightmost transform
    // first, so the shape turns about that origin and is then moved: with rotation 90 at (100,
    // 50), the point (10, 0) lands on (100, 60).
    writer.writeAttribute(QStringLiteral("transform"),
                          QStringLiteral("translate(") + number(shape.x) + QLatin1Char(',')
                                  + number(shape.y) + QStringLiteral(")  rotate(")
                                  + number(shape.rotation) + QLatin1Char(')'));
    QString points;
    shape.pointsText(points);
    writer.writeAttribute(QStringLiteral("points"), points);
    // A width of 0 is drawn 3 wide, and the dash lengths follow the replaced value.
    const int strokeWidth = shape.penWidth == 0 ? 3 : shape.penWidth;
    QString linecap;
    QString linejoin;
    QString dashArray;
    strokeProperties(shape.penStyle, shape.capStyle, shape.joinStyle, strokeWidth, linecap,
                     linejoin, dashArray);
    writer.writeAttribute(QStringLiteral("stroke"), colourName(shape.lineColour));
    writer.writeAttribute(QStringLiteral("opacity"), opacity(shape.lineColour));
    writer.writeAttribute(QStringLiteral("stroke-width"), QString::number(strokeWidth));
    writer.writeAttribute(QStringLiteral("stroke-linecap"), linecap);
    writer.writeAttribute(QStringLiteral("stroke-linejoin"), linejoin);
    // A solid line carries no dash attribute at all.
    if (!dashArray.isEmpty())
        writer.writeAttribute(QStringLiteral("stroke-dasharray"), dashArray);
    // "none" has to be written out, because SVG fills a shape without a fill attribute in black.
    writer.writeAttribute(QStringLiteral("fill"), shape.kind() == kShapeKind && shape.closed
                                                          ? colourName(shape.fillColour)
                                                          : QStringLiteral("none"));
    // This adds attributes to the outline element, so it must come before that element is ended.
    if (withArrows)
        writeAnimation(page, shape, writer);
    writer.writeEndElement();
    if (group) {
        // The outline is already ended, so the decorations are its siblings in the group and are
        // painted over the line's ends. The halving is done in whole numbers: width 5 passes 2.
        writeArrows(writer, shape, shape.penWidth / 2);
        writer.writeEndElement();
    }
}

// Draws what the two caps ask for: 1 is a filled circle, 2 a triangle, and any other value adds
// nothing.
void SVGAdaptor::writeArrows(QXmlStreamWriter &writer, const ShapeItem &shape, int halfWidth)
{
    const int count = shape.points.size();
    // Each end takes its direction from the neighbouring point, so fewer than two points give
    // none; the at(1) below relies on this.
    if (count < 2)
        return;
    // Circle radius and triangle size grow with the square of the width: width 6 with half 3 gives
    // 18.
    const double q = double(shape.penWidth) * halfWidth;
    // QTransform applies the call made last first, so this rotates and then moves, just as the
    // outline's transform attribute does. The decorations stand outside the outline element and do
    // not inherit that attribute, so their points are mapped here.
    QTransform placement;
    placement.translate(shape.x, shape.y);
    placement.rotate(shape.rotation);
    const QString colour = colourName(shape.lineColour);
    auto paint = [&]() {
        writer.writeAttribute(QStringLiteral("stroke"), colour);
        // Without a stroke the size comes from the fill alone.
        writer.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("opacity"), opacity(shape.lineColour));
        writer.writeAttribute(QStringLiteral("fill"), colour);
    };
    auto decoration = [&](qint32 cap, const QPointF &point, const QPointF &vector,
                          const QString &arrowName) {
        const QPointF placed = placement.map(point);
        if (cap == 1) {
            writer.writeStartElement(QStringLiteral("circle"));
            writer.writeAttribute(QStringLiteral("cx"), number(placed.x()));
            writer.writeAttribute(QStringLiteral("cy"), number(placed.y()));
            writer.writeAttribute(QStringLiteral("r"), number(q));
            writer.writeAttribute(QStringLiteral("stroke"), colour);
            writer.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0"));
            writer.writeAttribute(QStringLiteral("opacity"), opacity(shape.lineColour));
            writer.writeAttribute(QStringLiteral("fill"), colour);
            writer.writeEndElement();
        } else if (cap == 2) {
            writer.writeStartElement(QStringLiteral("polygon"));
            writer.writeAttribute(QStringLiteral("Name"), arrowName + shape.name);
            // The vector is in the shape's unturned coordinates, so the shape's rotation is added
            // to its angle.
            writer.writeAttribute(
                    QStringLiteral("transform"),
                    QStringLiteral("translate(") + number(placed.x()) + QLatin1Char(',')
                            + number(placed.y()) + QStringLiteral(")  rotate(")
                            + number(direction(vector) + shape.rotation) + QLatin1Char(')'));
            // With q at 18 the points are "0,-18 0,18 18,0 0,-18": the base lies across the line's
            // end and the tip 18 beyond it along the x axis, which the rotation then turns
            // outwards.
            writer.writeAttribute(QStringLiteral("points"),
                                  QStringLiteral("0,%1 0,%2 %2,0 0,%1").arg(number(-q), number(q)));
            paint();
            writer.writeEndElement();
        }
    };
    const QVector<QPointF> &p = shape.points;
    // Subtracting the neighbour from the end makes each vector point away from the line. For (0,
    // 0) and (10, 0) the start turns by 180 degrees and the end by 0.
    decoration(shape.startCap, p.first(), p.at(0) - p.at(1), QStringLiteral("arrowA"));
    decoration(shape.endCap, p.last(), p.at(count - 1) - p.at(count - 2), QStringLiteral("arrowB"));
}

// Adds the animation to the element that is still open, so call it before a child is written or
// the element is ended. Every way out for an unknown action comes before the first attribute, so
// an item gets a complete set or nothing.
void SVGAdaptor::writeAnimation(const FlipchartPageRecord &page, const Item &item,
                                QXmlStreamWriter &writer)
{
    Q_UNUSED(page)
    if (!item.action || !item.action->record)
        return;
    const qint16 kind = item.action->record->kind;
    const qint32 type = item.action->actionType;
    QString name;
    QString options;
    if (kind == kFlyKind) {
        static const QMap<int, QString> directions
                = {{335, "5"}, {339, "5"}, {336, "3"}, {337, "6"}, {338, "1"},
                   {340, "2"}, {341, "7"}, {342, "4"}, {343, "8"}};
        // A type missing from the table means no animation rather than one without a direction.
        if (!directions.contains(type))
            return;
        name = QStringLiteral("Fly Out");
        options = directions.value(type);
    } else if (kind == kEffectKind) {
        // The fades need no option; only the flips tell their two types apart by one.
        if (type == 3 || type == 4) {
            name = QStringLiteral("Fade Out");
        } else if (type == 5) {
            name = QStringLiteral("Fade In");
        } else if (type == 15 || type == 16) {
            name = QStringLiteral("Flip around axis");
            options = type == 15 ? QStringLiteral("5") : QStringLiteral("3");
        } else {
            return;
        }
    } else {
        return;
    }
    writer.writeAttribute(QStringLiteral("animationType"), name);
    writer.writeAttribute(QStringLiteral("animationSpeed"), QStringLiteral("1"));
    // Left out for the fades, whose options stay empty.
    if (!options.isEmpty())
        writer.writeAttribute(QStringLiteral("animationOptions"), options);
    writer.writeAttribute(QStringLiteral("animationOccurs"), QStringLiteral("0"));
}

// Repeats dots or lines over the page, starting at the designer's origin with steps of scale times
// spacing. Nothing is written when the grid is switched off, when one of its two records is absent
// or when it would need too many elements. The caller chooses the layer by when it calls.
void SVGAdaptor::writeGrid(const FlipchartPageRecord &page, QXmlStreamWriter &writer)
{
    if (!page.showGrid || !page.grid || !page.gridDesigner)
        return;
    const GridDesigner &designer = *page.gridDesigner;
    const double width = page.width;
    const double height = page.height;
    const double sx = page.grid->scale * designer.spacingX;
    const double sy = page.grid->scale * designer.spacingY;
    // A width of 1000, an origin of 10 and a step of 40 give 990 / 40, rounded down to 24 columns
    // at 10, 50 and so on up to 930.
    const double columns = stepsBefore(width - designer.originX, sx);
    const double rows = stepsBefore(height - designer.originY, sy);
    // Modes other than 2 and 3 keep the grid upright.
    double angle = 0;
    if (designer.angleMode == 2)
        angle = 45;
    else if (designer.angleMode == 3)
        angle = designer.angle;
    // NaN or infinity would otherwise end up as text in the transform attributes.
    if (!std::isfinite(angle))
        angle = 0;
    // A line turned by the angle spans only the cosine of its length across the page, so it is
    // lengthened to match: at 45 degrees a height of 600 becomes 848.528. Towards 90 degrees the
    // factor grows without limit, so from 85 on the length stays as it is.
    const double stretch = angle < 85 ? 1.0 / std::cos(angle * kPi / 180.0) : 1.0;
    const QString colour = colourName(designer.gridColour);
    const QString dashes = designer.pattern == 4 ? QStringLiteral("2,4") : QString();
    const int pattern = designer.pattern;
    // A pattern outside both groups counts no elements and draws none.
    const bool dots = pattern == 1 || pattern == 2 || pattern == 6;
    const bool lines = pattern == 3 || pattern == 4 || pattern == 5;

    // Count first: a damaged spacing must not make the export write forever.
    double elements = 0;
    // Dots fill the whole area in the vertical pass, so they need columns times rows, 24 by 18
    // making 432, and depend on verticalLines alone. The sum is kept in doubles, where a huge
    // product cannot overflow as an int would.
    if (designer.verticalLines)
        elements += dots ? columns * rows : lines ? columns : 0;
    if (designer.horizontalLines && lines)
        elements += rows;
    // The negated test refuses a count that is not a number as well as one that is too large.
    if (!(elements <= maximumGridElements)) {
        qDebug().noquote()
                << QStringLiteral("Grid not written: it would need %1 lines or dots").arg(elements);
        return;
    }

    writer.writeStartElement(QStringLiteral("g"));
    writer.writeAttribute(QStringLiteral("class"), QStringLiteral("group"));
    // Draws one grid line from points given relative to its start; the transform puts it in place
    // and tilts it.
    auto line = [&](const QString &transform, const QString &points) {
        writer.writeStartElement(QStringLiteral("polyline"));
        writer.writeAttribute(QStringLiteral("transform"), transform);
        writer.writeAttribute(QStringLiteral("stroke"), colour);
        writer.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
        writer.writeAttribute(QStringLiteral("points"), points);
        writer.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        if (pattern == 4 || pattern == 5)
            writer.writeAttribute(QStringLiteral("stroke-dasharray"), dashes);
        writer.writeEndElement();
    };
    if (designer.verticalLines) {
        for (int i = 0; i < int(columns); ++i) {
            // Worked out from the index rather than added up step by step, so rounding errors do
            // not pile up across the page.
            const double x = i * sx + designer.originX;
            if (dots) {
                for (int j = 0; j < int(rows); ++j) {
                    writer.writeStartElement(QStringLiteral("circle"));
                    writer.writeAttribute(QStringLiteral("cx"), number(x));
                    writer.writeAttribute(QStringLiteral("cy"), number(j * sy + designer.originY));
                    // Patterns 1, 2 and 6 have radii of 1, 2 and 3, and only pattern 6 is filled;
                    // the others are rings.
                    writer.writeAttribute(QStringLiteral("r"), pattern == 1 ? QStringLiteral("1")
                                                               : pattern == 2
                                                                       ? QStringLiteral("2")
                                                                       : QStringLiteral("3"));
                    writer.writeAttribute(QStringLiteral("stroke"), colour);
                    writer.writeAttribute(QStringLiteral("fill"),
                                          pattern == 6 ? colour : QStringLiteral("none"));
                    writer.writeEndElement();
                }
            } else if (lines) {
                // The line starts on the top edge and turns about that point. Positive angles turn
                // clockwise in SVG, so its lower end leans to the left.
                line(QStringLiteral("translate(") + number(x) + QStringLiteral(",0)  rotate(")
                             + number(angle) + QLatin1Char(')'),
                     QStringLiteral("0,0 0,") + number(height * stretch));
            }
        }
    }
    // Dots are complete after the vertical pass, so this one is for line patterns only.
    if (designer.horizontalLines && lines) {
        for (int j = 0; j < int(rows); ++j) {
            const double y = j * sy + designer.originY;
            // Here the turning point is on the left edge, and a positive angle makes the line fall
            // towards the right.
            line(QStringLiteral("translate(0,") + number(y) + QStringLiteral(")  rotate(")
                         + number(angle) + QLatin1Char(')'),
                 QStringLiteral("0,0 ") + number(width * stretch) + QStringLiteral(",0"));
        }
    }
    writer.writeEndElement();
}

} // namespace PrometheanImport
