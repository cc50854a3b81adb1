// Presentation attributes both ways: fill, stroke, opacity, transform and animation.
#include "svgcodec.h"

#include "base/transformparts.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/smartanimationinterface.h"
#include "objects/bsmartanimation.h"
#include "svgnumbers.h"
#include "svgtransform.h"

#include <QDebug>
#include <QGradient>
#include <QGraphicsItem>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

using namespace SvgNumbers;

namespace {
// These names serve both as attribute names and as entries of the skip lists; translate, rotate
// and scale are used as skip entries.
const QString kOpacity = QStringLiteral("opacity");
const QString kFill = QStringLiteral("fill");
const QString kStroke = QStringLiteral("stroke");
const QString kTranslate = QStringLiteral("translate");
const QString kRotate = QStringLiteral("rotate");
const QString kScale = QStringLiteral("scale");

// A skip list names what the caller does not want written. The comparison is exact, including
// case.
bool writes(const QStringList &skip, const QString &attribute)
{
    return !skip.contains(attribute);
}

// An object without a graphics item counts as opaque, so that the products below keep the colour's
// own alpha.
qreal itemOpacity(const BObject *object)
{
    return object->graphicsItem() ? object->graphicsItem()->opacity() : 1.0;
}

bool hasVisibleFill(const BObject *object)
{
    return object->brush().style() != Qt::NoBrush && object->brush().color().alpha() != 0;
}

// False as well when the caller skips the fill: writeFill() then goes past its "none" branch and
// can still write the opacity attributes.
bool fillIsNone(const BObject *object, const QStringList &skip)
{
    const QBrush brush = object->brush();
    return (brush.style() == Qt::NoBrush || brush.color().alpha() == 0) && writes(skip, kFill);
}

bool strokeIsNone(const BObject *object, const QStringList &skip)
{
    return object->pen().style() == Qt::NoPen && writes(skip, kStroke);
}

// Whether writeFill() and writeStroke() carry "opacity" for this object: only one of them
// can, and then the item's own opacity travels in the same attribute.
bool fillWritesOpacity(const BObject *object, const QStringList &skip)
{
    return !fillIsNone(object, skip) && object->brush().color().alphaF() < 1.0
           && writes(skip, kOpacity);
}

// A visible fill takes precedence, even an opaque one. With an opaque fill and a half-transparent
// pen neither colour carries "opacity", and writeTransformPlaced() writes the item's own.
bool strokeWritesOpacity(const BObject *object, const QStringList &skip)
{
    return !strokeIsNone(object, skip) && object->pen().color().alphaF() < 1.0
           && !hasVisibleFill(object) && writes(skip, kOpacity);
}

// Tells writeTransformPlaced() in advance whether the colour writers will emit "opacity". It has
// to follow their conditions, because an attribute given twice makes the XML malformed. Elements
// outside these lists, such as text or image, get false and so have the item's opacity written
// directly.
bool colourWritesOpacity(const QString &element, const BObject *object, const QStringList &skip)
{
    static const QStringList filled{QStringLiteral("path"), QStringLiteral("polygon"),
                                    QStringLiteral("rect"), QStringLiteral("ellipse"),
                                    QStringLiteral("circle")};
    const bool hasFill = filled.contains(element);
    const bool hasStroke = hasFill || element == QLatin1String("polyline");
    return (hasFill && fillWritesOpacity(object, skip))
           || (hasStroke && strokeWritesOpacity(object, skip));
}

// The rectangle that the decomposed transform of the element is taken over.
QRectF referenceRect(const QString &element, BObject *object)
{
    if (element == QLatin1String("image") || element == QLatin1String("video")) {
        if (auto *image = dynamic_cast<BImage *>(object))
            return image->contentRect();
    } else if (element == QLatin1String("rect")) {
        if (auto *path = dynamic_cast<BPath *>(object))
            return path->shapeRect().normalized();
    } else if (element == QLatin1String("text")) {
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(object->graphicsItem()))
            return QRectF(QPointF(0, 0), text->document()->size());
    }
    return object->graphicsItem() ? object->graphicsItem()->boundingRect() : QRectF();
}

// Writes the transform as a list of translate, rotate and scale, leaving out what skip names. SVG
// applies such a list to a point from right to left, so the scale acts before the rotation. The
// skip list is also working state here: entries are added and removed to decide on the closing
// translate.
QString decomposedTransform(const QString &element, BObject *object, const QTransform &transform,
                            QStringList &skip)
{
    const QRectF r = referenceRect(element, object);
    TransformParts d = decomposeTransform(transform, r);
    QString text;
    qreal fx = 1.0;
    qreal fy = 1.0;
    qreal tx2 = 0.0;
    qreal ty2 = 0.0;
    bool translated = false;
    bool flipOnly = false;

    // Drop the mirroring before the test below, or a negative scale would still produce a flip.
    if (!writes(skip, QStringLiteral("mirror"))) {
        d.scaleX = qAbs(d.scaleX);
        d.scaleY = qAbs(d.scaleY);
    }
    // The caller wants no scale, but a mirrored object still needs its flip, so a factor of -1 is
    // written for the mirrored axis and 1 for the other.
    if (!writes(skip, kScale) && (d.scaleX < 0 || d.scaleY < 0)) {
        flipOnly = true;
        if (d.scaleX < 0)
            fx = -1.0;
        if (d.scaleY < 0)
            fy = -1.0;
    }
    // A text is placed by where its top left corner lands under the full transform.
    if (element == QLatin1String("text")) {
        const QPointF corner = transform.map(r.topLeft());
        d.dx = corner.x();
        d.dy = corner.y();
    }
    if (writes(skip, kTranslate)) {
        // A negative scale throws the rectangle to the other side of the origin, and this brings
        // it back. With x 10, width 100, dx 5 and scale -1, the rectangle lands on -110 to -10;
        // adding 125 gives 15 to 115, the original moved by 5.
        const qreal tx = d.scaleX < 0 ? 2 * r.x() + r.width() + d.dx : d.dx;
        const qreal ty = d.scaleY < 0 ? 2 * r.y() + r.height() + d.dy : d.dy;
        text += QStringLiteral("translate(%1,%2)").arg(fixed(tx), fixed(ty));
        // Marks the translation as done, which keeps the closing translate from being written too.
        skip << kTranslate;
        translated = true;
    }
    if (writes(skip, kRotate)) {
        // After a written translate the rotation happens in already scaled coordinates, so the
        // centre is scaled as well: (60, 20) with scales 2 and 1 becomes (120, 20). Otherwise the
        // centre is taken where the full transform puts it.
        const QPointF center
                = translated ? QPointF(r.center().x() * d.scaleX, r.center().y() * d.scaleY)
                             : transform.map(r.center());
        text += QStringLiteral("rotate(%1,%2,%3)")
                        .arg(fixed(-d.angle), fixed(center.x()), fixed(center.y()));
    }
    if (writes(skip, kScale) || flipOnly) {
        if (!flipOnly) {
            fx = d.scaleX;
            fy = d.scaleY;
        }
        text += QStringLiteral("scale(%1,%2)").arg(fixed(fx), fixed(fy));
        // The closing translate stands last and therefore acts first, ahead of the flip. For a
        // mapped rectangle from 10 to 110 it is -120: the points move to -110 to -10, and the flip
        // returns them to 10 to 110.
        const QRectF m = withoutRotation(transform, r).mapRect(r);
        if (fx < 0)
            tx2 = -m.width() - 2 * m.x();
        if (fy < 0)
            ty2 = -m.height() - 2 * m.y();
        // The caller left out the translation, but a flip needs its compensation, so the closing
        // translate is switched on again.
        if (!translated && (fx < 0 || fy < 0))
            skip.removeOne(kTranslate);
    }
    if (writes(skip, kTranslate))
        text += QStringLiteral("translate(%1,%2)").arg(fixed(tx2), fixed(ty2));
    return text;
}
} // namespace

void SvgCodec::writeTransform(const QString &element, BObject *object, QXmlStreamWriter *writer,
                              QStringList skip)
{
    writeTransformPlaced(element, object, placementOf(object).item, writer, skip);
}

// Writes id, opacity and transform into the start element the writer has open. The transform is a
// matrix unless skip contains "matrix", which selects the decomposed list. The skip list is taken
// by value because the decomposition changes it.
void SvgCodec::writeTransformPlaced(const QString &element, BObject *object,
                                    const QTransform &placed, QXmlStreamWriter *writer,
                                    QStringList skip)
{
    if (!object || !writer)
        return;
    // The id depends on this entry too: a caller that skips "opacity" gets no id from here.
    if (writes(skip, kOpacity)) {
        writer->writeAttribute(QStringLiteral("id"), object->objectId());
        // If a colour writer emits "opacity", it has the item's opacity multiplied in already, so
        // it must not be written here again.
        if (itemOpacity(object) < 1.0 && !colourWritesOpacity(element, object, skip))
            writer->writeAttribute(kOpacity, fixed(itemOpacity(object)));
    }
    if (!object->graphicsItem())
        return;
    QTransform transform = placed;
    if (transform.type() == QTransform::TxProject) {
        qWarning() << "SVG supports only affine transformations: the projective part is dropped";
        // The six-value constructor sets the projective column to 0, 0, 1.
        transform = QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                               transform.dx(), transform.dy());
    }
    if (transform.isIdentity() || !writes(skip, QStringLiteral("transform")))
        return;
    if (writes(skip, QStringLiteral("matrix"))) {
        // The order of SVG's matrix: a, b, c, d, e, f with x' = a x + c y + e.
        writer->writeAttribute(QStringLiteral("transform"),
                               QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
                                       .arg(plain(transform.m11()), plain(transform.m12()),
                                            plain(transform.m21()), plain(transform.m22()),
                                            plain(transform.dx()), plain(transform.dy())));
        return;
    }
    const QString text = decomposedTransform(element, object, transform, skip);
    if (text.isEmpty())
        return;
    // A group's decomposed transform goes under an attribute that readStyleAttributes() does not
    // look at; in matrix form, groups use the ordinary name as well.
    writer->writeAttribute(object->objectType() == ToolSelection::T_GROUP
                                   ? QStringLiteral("xbk_transform")
                                   : QStringLiteral("transform"),
                           text);
}

void SvgCodec::writeFill(BObject *object, QXmlStreamWriter *writer, const QStringList &skip)
{
    if (!object || !writer)
        return;
    // No colour or opacity follows "none".
    if (fillIsNone(object, skip)) {
        writer->writeAttribute(kFill, QStringLiteral("none"));
        return;
    }
    // name() gives #rrggbb without alpha, which is why the transparency needs attributes of its
    // own.
    const QColor color = object->brush().color();
    if (writes(skip, kFill))
        writer->writeAttribute(kFill, color.name());
    if (color.alphaF() < 1.0) {
        if (writes(skip, QStringLiteral("fill-opacity")))
            writer->writeAttribute(QStringLiteral("fill-opacity"), general(color.alphaF(), 2));
        // Reached under the same conditions as fillWritesOpacity() tests; change both together.
        // Fill alpha 0.5 on an item of opacity 0.8 gives fill-opacity 0.5 and opacity 0.4.
        if (writes(skip, kOpacity))
            writer->writeAttribute(kOpacity, general(color.alphaF() * itemOpacity(object), 2));
    }
}

void SvgCodec::writeStroke(BObject *object, QXmlStreamWriter *writer, const QStringList &skip)
{
    if (!object || !writer)
        return;
    // The cap and join tables must be filled before the lookups by value further down.
    fillTables();
    if (strokeIsNone(object, skip)) {
        writer->writeAttribute(kStroke, QStringLiteral("none"));
        return;
    }
    const QPen pen = object->pen();
    const qreal alpha = pen.color().alphaF();
    if (writes(skip, kStroke))
        writer->writeAttribute(kStroke, pen.color().name());
    if (alpha < 1.0 && writes(skip, QStringLiteral("stroke-opacity")))
        writer->writeAttribute(QStringLiteral("stroke-opacity"), general(alpha, 2));
    if (strokeWritesOpacity(object, skip))
        writer->writeAttribute(kOpacity, general(alpha * itemOpacity(object), 2));
    if (writes(skip, QStringLiteral("stroke-width")))
        writer->writeAttribute(QStringLiteral("stroke-width"), QString::number(pen.width()));
    if (writes(skip, QStringLiteral("stroke-linecap")))
        writer->writeAttribute(QStringLiteral("stroke-linecap"), s_capStyles.key(pen.capStyle()));
    if (writes(skip, QStringLiteral("stroke-linejoin")))
        writer->writeAttribute(QStringLiteral("stroke-linejoin"),
                               s_joinStyles.key(pen.joinStyle()));
    if (pen.style() != Qt::SolidLine) {
        // A pen measures its dashes in pen widths, while the file holds lengths. Width 0 counts as
        // 1 here and in the reader alike, so that the two conversions cancel out.
        const int width = pen.width() > 0 ? pen.width() : 1;
        if (writes(skip, QStringLiteral("stroke-dasharray"))) {
            // The file gives the clear space between dashes: the pen's ends take half a unit of
            // each gap on either side, and the reader gives that unit back to the pen.
            QVector<qreal> pattern = pen.dashPattern();
            // Odd entries are the gaps. A pen of width 3 with pattern 4, 2 is written as "12,3";
            // reading divides by 3 and adds 1 to the gap, giving 4, 2 again. A gap shorter than
            // one unit is held at 0.
            for (int i = 1; i < pattern.size(); i += 2)
                pattern[i] = std::max<qreal>(0.0, pattern[i] - 1.0);
            QString dashes;
            dashArrayText(pattern, dashes, QStringLiteral(","), width);
            writer->writeAttribute(QStringLiteral("stroke-dasharray"), dashes);
        }
        if (writes(skip, QStringLiteral("stroke-dashoffset")))
            writer->writeAttribute(QStringLiteral("stroke-dashoffset"),
                                   general(pen.dashOffset() * width, 6));
    }
}

// Appends the entries to text, each multiplied by factor: 4 and 1 with factor 3 add "12,3".
void SvgCodec::dashArrayText(const QVector<qreal> &pattern, QString &text, const QString &separator,
                             qreal factor)
{
    // Return before the chop below, which would otherwise cut a character off text that was there
    // already.
    if (pattern.isEmpty())
        return;
    for (qreal entry : pattern)
        text += general(entry * factor, 6) + separator;
    // Removes the last separator as a single character, so the separator must be one character
    // long.
    text.chop(1);
}

// Applies the attributes that are present and leaves the rest of the object as it was. The order
// matters: colours come before the opacities that modify them, and the stroke width before the
// dashes that are divided by it.
void SvgCodec::readStyleAttributes(BObject *object, QXmlStreamReader *reader)
{
    if (!object || !reader)
        return;
    fillTables();
    const QXmlStreamAttributes attributes = reader->attributes();
    auto has = [&attributes](const char *name) {
        return attributes.hasAttribute(QLatin1String(name));
    };
    auto value = [&attributes](const char *name) {
        return attributes.value(QLatin1String(name)).toString();
    };
    // Text that is not a number reads as 0.
    auto number = [&value](const char *name) { return value(name).trimmed().toFloat(); };
    // Asks the pen at the time of the call, so it sees a stroke-width read just before.
    auto integerWidth
            = [object]() { return object->pen().width() > 0 ? object->pen().width() : 1; };

    if (has("fill")) {
        const QString fill = value("fill");
        if (fill == QLatin1String("none")) {
            object->setBrushColor(Qt::transparent);
            object->setBrushStyle(Qt::NoBrush);
        } else {
            QColor color;
            color.setNamedColor(fill);
            // A value that names no colour leaves the brush unchanged.
            if (color.isValid()) {
                object->setBrushColor(color);
                object->setBrushStyle(Qt::SolidPattern);
            }
        }
    }
    // Has to follow "fill", because setting a named colour brings its own alpha and would
    // overwrite this one.
    if (has("fill-opacity")) {
        QColor color = object->brush().color();
        color.setAlphaF(qBound(0.0, qreal(number("fill-opacity")), 1.0));
        object->setBrushColor(color);
    }
    if (has("stroke")) {
        // "none" takes the outline away: the writer writes it for a shape without one, and
        // a default pen would draw an outline the file never had.
        if (value("stroke").trimmed() == QLatin1String("none")) {
            object->setPenStyle(Qt::NoPen);
        } else {
            QColor color;
            color.setNamedColor(value("stroke"));
            if (color.isValid()) {
                object->setPenColor(color);
                // A colour brings back an outline that was switched off; a pen with another style
                // keeps it.
                if (object->pen().style() == Qt::NoPen)
                    object->setPenStyle(Qt::SolidLine);
            }
        }
    }
    if (has("stroke-opacity")) {
        QColor color = object->pen().color();
        color.setAlphaF(qBound(0.0, qreal(number("stroke-opacity")), 1.0));
        object->setPenColor(color);
    }
    // Replaces the alpha of fill and pen instead of multiplying it. That fits writeFill() and
    // writeStroke(), whose "opacity" already contains the colour's alpha: fill-opacity 0.5 with
    // opacity 0.4 ends as 0.4.
    if (has("opacity")) {
        const qreal alpha = qBound(0.0, qreal(number("opacity")), 1.0);
        QColor brushColor = object->brush().color();
        brushColor.setAlphaF(alpha);
        object->setBrushColor(brushColor);
        QColor penColor = object->pen().color();
        penColor.setAlphaF(alpha);
        object->setPenColor(penColor);
    }
    if (has("stroke-width")) {
        const qreal width = number("stroke-width");
        // Zero is accepted; a negative width keeps the pen's present one.
        if (width >= 0)
            object->setPenWidthF(width);
    }
    // Unknown words fall back to a flat cap and, below, a mitre join, which are also SVG's initial
    // values.
    if (has("stroke-linecap"))
        object->setPenCapStyle(s_capStyles.value(value("stroke-linecap"), Qt::FlatCap));
    if (has("stroke-linejoin"))
        object->setPenJoinStyle(s_joinStyles.value(value("stroke-linejoin"), Qt::MiterJoin));
    if (has("stroke-dasharray") && value("stroke-dasharray") != QLatin1String("solid")) {
        QString dashes = value("stroke-dasharray");
        dashes.replace(QLatin1String("dotted"), QLatin1String("1, 5"));
        const QStringList parts = dashes.trimmed().split(QLatin1Char(','));
        // Turns file lengths back into pen widths. "dotted" on a pen of width 1 becomes 1, 5 and,
        // with the gap correction below, 1, 6.
        const int width = integerWidth();
        QVector<qreal> pattern;
        for (const QString &part : parts)
            pattern.append(part.trimmed().toFloat() / width);
        // The pen draws a gap one unit shorter than the file says.
        for (int i = 1; i < pattern.size(); i += 2)
            pattern[i] += 1.0;
        object->setPenDashPattern(pattern);
    }
    if (has("stroke-dashoffset"))
        object->setPenDashOffset(number("stroke-dashoffset") / integerWidth());
    if (has("transform")) {
        const QTransform transform = transformFromSvgText(value("transform"));
        if (!transform.isIdentity()) {
            auto *image = object->objectType() == ToolSelection::T_IMAGE
                                  ? dynamic_cast<BImage *>(object)
                                  : nullptr;
            // A picture being decoded takes its transform once it has its size; one kept as
            // its file has it already.
            if (image && !image->isKeptAsFile()) {
                image->addPendingTransform(transform);
            } else if (QGraphicsItem *item = object->graphicsItem()) {
                // In this order the item's present transform acts first and the one from the file
                // after it.
                item->setTransform(item->transform() * transform);
            }
        }
    }
    if (has("textdirection") && value("textdirection").trimmed().toInt() == 1) {
        // The combining form puts the quarter turn in front of the item's transform, so the text
        // turns about its own origin before the transform read above applies.
        if (QGraphicsItem *item = object->graphicsItem())
            item->setTransform(QTransform().rotate(90), true);
    }
    // Keeps the file's number, not yet limited to 0 to 1, for readTextStyle(), which limits it and
    // puts it into the run's colour.
    if (has("opacity")) {
        if (QGraphicsItem *item = object->graphicsItem())
            item->setData(ToolSelection::ID_READ_OPACITY, value("opacity").trimmed().toDouble());
    }
    if (readAnimations && has("animationType")) {
        const BSmartAnimation::Type type = BSmartAnimation::typeFromString(value("animationType"));
        // The meaning of the options depends on the animation type, so the type is parsed first.
        const BSmartAnimation::Direction direction
                = BSmartAnimation::directionFromString(value("animationOptions"), type);
        const BSmartAnimation::Speed speed
                = BSmartAnimation::speedFromString(value("animationSpeed"));
        const BSmartAnimation::Repeat repeat
                = BSmartAnimation::repeatFromString(value("animationRepeats"));
        const BSmartAnimation::Trigger trigger
                = BSmartAnimation::triggerFromString(value("animationOccurs"));
        object->createAnimation();
        // An animation object of another class is left with the settings it was created with.
        if (auto *animation = dynamic_cast<BSmartAnimation *>(object->animation()))
            animation->setAnimation(type, direction, speed, repeat, trigger);
    }
}

// Takes a brush from a gradient that the style attribute refers to. The gradient must already be
// in m_gradients; for an unknown id the lookup gives null and the brush stays.
void SvgCodec::readStyleGradient(BObject *object, QXmlStreamReader *reader)
{
    if (!object || !reader)
        return;
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!attributes.hasAttribute(QLatin1String("style")))
        return;
    QString style = attributes.value(QLatin1String("style")).toString();
    // Cuts off the closing bracket, so that "fill:url(#g1)" leaves "g1" behind the hash. Without a
    // hash, what remains of the style is itself used as the id.
    style.chop(1);
    const int hash = style.indexOf(QLatin1Char('#'));
    const QString id = hash >= 0 ? style.mid(hash + 1) : style;
    if (QGradient *gradient = m_gradients.value(id))
        object->setBrush(QBrush(*gradient));
}
