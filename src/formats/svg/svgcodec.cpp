#include "svgcodec.h"

#include "applytextstyles.h"
#include "base/pathgeometry.h"
#include "iriresolver.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/boardviewaccess.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bobjectaction.h"
#include "svgnumbers.h"
#include "svgtransform.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QGradient>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>

using namespace SvgNumbers;

namespace {
// Means that no element fits. The type lookup returns it for types it does not know, and the
// search for a replacement ends on it.
const QString kNone = QStringLiteral("none");
const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
// The namespace of the elements being written; each thread writes its own document.
thread_local QString t_elementNamespace;

// The skip list holds attribute names and also the parts of a transform, such as "matrix",
// "translate" and "scale", so one check serves both.
bool writes(const QStringList &skip, const QString &attribute)
{
    return !skip.contains(attribute);
}

void writeIfAllowed(QXmlStreamWriter *writer, const QStringList &skip, const QString &name,
                    const QString &value)
{
    if (writes(skip, name))
        writer->writeAttribute(name, value);
}

// A picture of an object larger than this is no lesson's.
constexpr int kLargestPicture = 8192;

// Paints the item and, over it, its visible children in the order the scene stacks them.
void paintItemTree(QPainter &painter, QGraphicsItem *item, const QTransform &sceneToPicture,
                   qreal opacity)
{
    // A hidden item ends the walk here, so its children are not painted either.
    if (!item->isVisible())
        return;
    painter.save();
    // The transform is set afresh for each item, not combined with the parent's: the scene
    // transform already holds all ancestors. Qt applies the left factor first, so a point goes
    // from item to scene and then to picture.
    painter.setTransform(item->sceneTransform() * sceneToPicture);
    painter.setOpacity(opacity);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    item->paint(&painter, &option, nullptr);
    // Restored before the children are painted, so that a pen, clip or transform left behind by
    // this item does not reach them.
    painter.restore();
    QList<QGraphicsItem *> children = item->childItems();
    // A stable sort leaves children of equal z value in the order childItems gives, which a plain
    // sort could shuffle.
    std::stable_sort(children.begin(), children.end(),
                     [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    // Opacity multiplies down the tree: a child at 0.5 inside a child at 0.5 is painted at 0.25.
    // The root's own opacity counts only if the caller passes it in.
    for (QGraphicsItem *child : qAsConst(children))
        paintItemTree(painter, child, sceneToPicture, opacity * child->opacity());
}

// The cubic from start through the element's curve data, as the pen draws it.
QVector<QPointF> curveSamples(const QPainterPath &path, int &index, const QPointF &start)
{
    // A whole curve takes three path elements: two control points and the end. The index is left
    // on the last element used, so the caller's loop goes on behind the curve and can read the end
    // point from that index.
    QPointF control[3];
    int count = 0;
    control[count++] = path.elementAt(index);
    while (count < 3 && index + 1 < path.elementCount()
           && path.elementAt(index + 1).type == QPainterPath::CurveToDataElement)
        control[count++] = path.elementAt(++index);
    const QPointF end = count > 2 ? control[2] : QPointF();
    return curvePoints(start, control[0], count > 1 ? control[1] : QPointF(), end);
}
} // namespace

bool SvgCodec::readAnimations = false;
QStringList SvgCodec::s_elementNames;
QStringList SvgCodec::s_shapeElementNames;
QStringList SvgCodec::s_textElementNames;
QMap<QString, QString> SvgCodec::s_tagReplacements;
QMap<QString, QString> SvgCodec::s_keywords;
QMap<QString, Qt::PenCapStyle> SvgCodec::s_capStyles;
QMap<QString, Qt::PenJoinStyle> SvgCodec::s_joinStyles;
QMap<QString, int> SvgCodec::s_spreadMethods;
QMap<int, QString> SvgCodec::s_alignmentNames;

// Sets the namespace for the elements this thread starts while the object lives. The earlier one
// is kept and put back at the end, so scopes may nest but have to end in reverse order.
SvgCodec::ElementNamespace::ElementNamespace(const QString &uri)
    : m_previous(t_elementNamespace)
{
    t_elementNamespace = uri;
}

SvgCodec::ElementNamespace::~ElementNamespace()
{
    t_elementNamespace = m_previous;
}

void SvgCodec::startElement(QXmlStreamWriter *writer, const QString &name)
{
    // Without a namespace the bare name is written. With one, the writer finds the prefix declared
    // for it or declares one itself.
    if (t_elementNamespace.isEmpty())
        writer->writeStartElement(name);
    else
        writer->writeStartElement(t_elementNamespace, name);
}

// The codec owns the resolver, whether it was passed in or made here, and deletes it in the
// destructor. The group member action is only borrowed and has to outlive its use.
SvgCodec::SvgCodec(IriResolver *resolver, BObjectAction *groupMemberAction)
    : m_resolver(resolver ? resolver : new IriResolver)
    , m_groupMemberAction(groupMemberAction)
{
    // The action keeps a pointer to m_textStyles, so it sees styles that are added later; that is
    // why it is deleted together with the codec.
    m_textStylesAction = new ApplyTextStyles(&m_textStyles);
    fillTables();
    // The flag is shared by all codecs, so constructing one resets it; a value set before the
    // construction is lost.
    readAnimations = false;
}

SvgCodec::~SvgCodec()
{
    delete m_textStylesAction;
    // Carriers of "g" elements a damaged document never closed.
    qDeleteAll(m_gStack);
    // Groups of a document whose reader never finished its groups.
    for (const QList<BObject *> &level : qAsConst(m_groupStack)) {
        // Only members recorded in m_detachedGroups are deleted; the others are left alone.
        for (BObject *member : level) {
            if (m_detachedGroups.contains(member))
                delete member;
        }
    }
    delete m_resolver;
    qDeleteAll(m_gradients);
    m_gradients.clear();
}

// Fills the shared tables on first use, so functions that need them call this first and do not
// depend on a codec having been made. Each of the two blocks is guarded by one table of its own,
// so what a block fills has to stay together with its guard.
void SvgCodec::fillTables()
{
    if (s_keywords.isEmpty()) {
        s_keywords.insert(QStringLiteral("start"), QStringLiteral("left"));
        s_keywords.insert(QStringLiteral("end"), QStringLiteral("right"));
        s_keywords.insert(QStringLiteral("fill"), QStringLiteral("color"));
        // Read as "use this instead": a forbidden path becomes a polygon, a forbidden textarea a
        // text. Neither polygon nor text has an entry, so the chain ends there. Entries must not
        // form a circle, or the search through them might not end.
        s_tagReplacements.insert(QStringLiteral("path"), QStringLiteral("polygon"));
        s_tagReplacements.insert(QStringLiteral("textarea"), QStringLiteral("text"));
        s_capStyles.insert(QStringLiteral("butt"), Qt::FlatCap);
        s_capStyles.insert(QStringLiteral("round"), Qt::RoundCap);
        s_capStyles.insert(QStringLiteral("square"), Qt::SquareCap);
        s_joinStyles.insert(QStringLiteral("miter"), Qt::MiterJoin);
        s_joinStyles.insert(QStringLiteral("round"), Qt::RoundJoin);
        s_joinStyles.insert(QStringLiteral("bevel"), Qt::BevelJoin);
        // This table is also read backwards, from the spread to its name, when a gradient is
        // written, so each spread may stand here only once.
        s_spreadMethods.insert(QStringLiteral("pad"), QGradient::PadSpread);
        s_spreadMethods.insert(QStringLiteral("reflect"), QGradient::ReflectSpread);
        s_spreadMethods.insert(QStringLiteral("repeat"), QGradient::RepeatSpread);
        s_alignmentNames.insert(Qt::AlignLeft, QStringLiteral("left"));
        s_alignmentNames.insert(Qt::AlignRight, QStringLiteral("right"));
        s_alignmentNames.insert(Qt::AlignHCenter, QStringLiteral("center"));
    }
    if (s_shapeElementNames.isEmpty()) {
        s_elementNames = QStringList{QStringLiteral("svg"),
                                     QStringLiteral("page"),
                                     QStringLiteral("pageset"),
                                     QStringLiteral("g"),
                                     QStringLiteral("group"),
                                     QStringLiteral("switch"),
                                     QStringLiteral("foreignObject"),
                                     QStringLiteral("path"),
                                     QStringLiteral("polygon"),
                                     QStringLiteral("polyline"),
                                     QStringLiteral("line"),
                                     QStringLiteral("rect"),
                                     QStringLiteral("circle"),
                                     QStringLiteral("ellipse"),
                                     QStringLiteral("image"),
                                     QStringLiteral("video"),
                                     QStringLiteral("text"),
                                     QStringLiteral("textarea"),
                                     QStringLiteral("linearGradient"),
                                     QStringLiteral("radialGradient")};
        s_shapeElementNames = QStringList{
                QStringLiteral("circle"),   QStringLiteral("ellipse"), QStringLiteral("image"),
                QStringLiteral("video"),    QStringLiteral("line"),    QStringLiteral("polygon"),
                QStringLiteral("polyline"), QStringLiteral("rect"),    QStringLiteral("path")};
        s_textElementNames = QStringList{QStringLiteral("text"), QStringLiteral("textarea")};
    }
}

QStringList SvgCodec::shapeElementNames()
{
    fillTables();
    return s_shapeElementNames;
}

QStringList SvgCodec::textElementNames()
{
    fillTables();
    return s_textElementNames;
}

// Takes a single type or a type group. Strokes and both kinds of line share one element, as do
// circles and ellipses; a type without an element gives kNone, which lets the caller try the group
// next.
QString SvgCodec::tagForType(int type)
{
    switch (type) {
    case ToolSelection::T_PEN:
    case ToolSelection::T_LINE:
    case ToolSelection::T_LINE_LINE:
        return QStringLiteral("polyline");
    case ToolSelection::T_GROUP:
    case ToolSelection::T_COMPLEX_SHAPE:
        return QStringLiteral("group");
    case ToolSelection::T_TEXT:
        return QStringLiteral("text");
    case ToolSelection::T_SHAPE:
        return QStringLiteral("path");
    case ToolSelection::T_SHAPE_CIRCLE:
    case ToolSelection::T_SHAPE_ELLIPSE:
        return QStringLiteral("ellipse");
    case ToolSelection::T_SHAPE_POLYGON:
        return QStringLiteral("polygon");
    case ToolSelection::T_SHAPE_RECTANGLE:
        return QStringLiteral("rect");
    case ToolSelection::T_MULTIMEDIA:
        return QStringLiteral("video");
    case ToolSelection::T_IMAGE:
        return QStringLiteral("image");
    default:
        return kNone;
    }
}

// Follows the replacement table until it meets a name that is not forbidden. With path and polygon
// both forbidden, path leads to polygon, polygon has no entry and yields kNone, and the loop ends
// without a replacement.
QString SvgCodec::replacementTag(const QString &element, const QStringList &forbidden)
{
    fillTables();
    QString result;
    QString current = element;
    while (result != kNone) {
        result = s_tagReplacements.value(current, kNone);
        if (!forbidden.contains(result))
            break;
        current = result;
    }
    return result;
}

// Pairs the item's transform relative to its parent with its transform in the scene. An object
// without a graphics item gets the default pair, so callers need no check of their own.
SvgCodec::Placement SvgCodec::placementOf(const BObject *object)
{
    const QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    return item ? Placement{item->transform(), item->sceneTransform()} : Placement();
}

bool SvgCodec::writeObject(BObject *object, QXmlStreamWriter *writer, const QString &forbiddenTags,
                           BObjectAction *beforeWrite, const QStringList &skip, int geometryMode)
{
    return writeObjectPlaced(object, placementOf(object), writer, forbiddenTags, beforeWrite, skip,
                             geometryMode);
}

// Returns false only before the start tag is written, so a refused object leaves no trace in the
// document. The results of group members are not looked at: a member that cannot be written is
// left out and its group still counts as written.
bool SvgCodec::writeObjectPlaced(BObject *object, const Placement &placement,
                                 QXmlStreamWriter *writer, const QString &forbiddenTags,
                                 BObjectAction *beforeWrite, const QStringList &skip,
                                 int geometryMode)
{
    if (!object || !writer)
        return false;
    QString element = tagForType(object->objectType());
    // A type without an element of its own is written as its type group.
    if (element == kNone)
        element = tagForType(object->objectTypeGroup());
    if (element == kNone) {
        qWarning("svg saving: unsuported object type: %s",
                 qPrintable(ToolSelection::toolName(object->objectType())));
        return false;
    }
    // The names are compared as they are split, so the list must have no blanks around its commas.
    // An empty list gives one empty name, which matches no element.
    const QStringList forbidden = forbiddenTags.split(QLatin1Char(','));
    if (forbidden.contains(element)) {
        const QString replacement = replacementTag(element, forbidden);
        if (replacement == kNone) {
            qWarning("svg saving: tag %s is not allowed and no replacement was found.",
                     qPrintable(element));
            return false;
        }
        element = replacement;
    }
    // A filled shape needs an outline that can be filled, whatever was forbidden.
    const ToolSelection::Tools group = object->objectTypeGroup();
    // This runs after the replacement and overrules it: a filled shape whose path was exchanged
    // for a polygon becomes a path again. Pen strokes and lines keep their polyline whatever their
    // brush, and so does a shape whose brush colour is fully transparent.
    if ((element == QLatin1String("polygon") || element == QLatin1String("polyline"))
        && group != ToolSelection::T_PEN && group != ToolSelection::T_LINE
        && object->brush().color().alpha() > 0)
        element = QStringLiteral("path");

    startElement(writer, element);
    // The start tag is still open, so attributes written by the action land on this element. The
    // element name and the placement are already settled; a type or transform changed by the
    // action no longer affects them.
    if (beforeWrite)
        beforeWrite->apply(object);
    writeAttributesPlaced(element, object, placement, writer, skip, geometryMode);

    if (element == QLatin1String("group")) {
        if (auto *groupObject = dynamic_cast<BGroup *>(object)) {
            const QList<BObject *> members = groupObject->sortedChildren();
            for (BObject *member : members) {
                const QGraphicsItem *item = member->graphicsItem();
                // A member stands where the scene shows it, the group's transform included.
                const QTransform placed = item ? item->sceneTransform() : QTransform();
                // With an action set, nothing is written here for the member: what appears inside
                // the group is left to the action.
                if (m_groupMemberAction) {
                    // The action may change what it is given, so it gets a clone.
                    std::unique_ptr<BObject> clone(member->clone());
                    if (clone->graphicsItem())
                        clone->graphicsItem()->setTransform(placed);
                    // The clone is deleted right after this call, so the action must not keep the
                    // pointer.
                    m_groupMemberAction->apply(clone.get());
                } else if (std::unique_ptr<BObject> standIn
                           = m_memberStandIns ? m_memberStandIns(member) : nullptr) {
                    writeObjectPlaced(standIn.get(), placementOf(standIn.get()), writer,
                                      forbiddenTags, nullptr, skip, geometryMode);
                } else {
                    // Written in place: a copy of a stroke would redraw its picture first.
                    writeObjectPlaced(member, Placement{placed, placed}, writer, forbiddenTags,
                                      nullptr, skip, geometryMode);
                }
            }
        }
    }
    writer->writeEndElement();
    return true;
}

void SvgCodec::writeAttributes(const QString &element, BObject *object, QXmlStreamWriter *writer,
                               QStringList skip, int geometryMode)
{
    writeAttributesPlaced(element, object, placementOf(object), writer, skip, geometryMode);
}

// With geometryMode 2 the outline itself is mapped: path data by the item half of the placement,
// points by the scene half. With other modes the outline stays in the object's own coordinates.
// The list of skipped names is a copy, so additions to it end with this call.
void SvgCodec::writeAttributesPlaced(const QString &element, BObject *object,
                                     const Placement &placement, QXmlStreamWriter *writer,
                                     QStringList skip, int geometryMode)
{
    if (!object || !writer)
        return;
    // The transform comes from the placement and not from the object, because the item of a group
    // member still holds only its transform relative to the group.
    writeTransformPlaced(element, object, placement.item, writer, skip);
    QGraphicsItem *item = object->graphicsItem();
    auto *path = dynamic_cast<BPath *>(object);

    if (element == QLatin1String("path")) {
        writeFill(object, writer, skip);
        writeStroke(object, writer, skip);
        // A cosmetic pen keeps its width under any scaling, and this attribute asks an SVG reader
        // for the same.
        if (object->pen().isCosmetic())
            writeIfAllowed(writer, skip, QStringLiteral("vector-effect"),
                           QStringLiteral("non-scaling-stroke"));
        if (path) {
            writeIfAllowed(writer, skip, QStringLiteral("fill-rule"),
                           path->path().fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                      : QStringLiteral("nonzero"));
            if (writes(skip, QStringLiteral("d"))) {
                // Curves are written as short lines here (curve mode 1), not as curve commands.
                QString data;
                pathDataText(geometryMode == 2 ? placement.item.map(path->path()) : path->path(),
                             data, 1);
                writer->writeAttribute(QStringLiteral("d"), data);
            }
        }
    } else if (element == QLatin1String("circle") || element == QLatin1String("ellipse")) {
        writeFill(object, writer, skip);
        writeStroke(object, writer, skip);
        // The radii are the outline's own: the item's bounds hold the pen's width as well, and
        // each save and open would grow the shape by it.
        QRectF bounds
                = path ? path->path().boundingRect() : (item ? item->boundingRect() : QRectF());
        const bool circle = element == QLatin1String("circle");
        // If no transform will carry the placement, an ellipse takes shift and scale into its
        // centre and radii. They cannot express a turn, so the rotation is left out of the
        // mapping. A circle keeps its own outline in both cases.
        if (!circle && item && !transformCarriesPlacement(placement.item, skip))
            bounds = withoutRotation(placement.item, bounds).mapRect(bounds);
        writeIfAllowed(writer, skip, QStringLiteral("cx"), plain(bounds.center().x()));
        writeIfAllowed(writer, skip, QStringLiteral("cy"), plain(bounds.center().y()));
        if (circle) {
            // Radii are half the bounds: a rectangle at 10, 20 of 40 by 20 gives the centre 30, 30
            // and the radii 20 and 10. A circle uses the width alone.
            writeIfAllowed(writer, skip, QStringLiteral("r"), plain(bounds.width() / 2));
        } else {
            writeIfAllowed(writer, skip, QStringLiteral("rx"), plain(bounds.width() / 2));
            writeIfAllowed(writer, skip, QStringLiteral("ry"), plain(bounds.height() / 2));
        }
    } else if (element == QLatin1String("rect")) {
        writeFill(object, writer, skip);
        writeStroke(object, writer, skip);
        if (path) {
            // SVG allows no negative width or height, so a rectangle at x 50 with width -20 is
            // turned into one at x 30 with width 20.
            const QRectF shape = path->shapeRect().normalized();
            if (transformCarriesPlacement(placement.item, skip))
                writeSizePlaced(QTransform(), shape, writer, skip, false);
            else
                writeSizePlaced(placement.item, shape, writer, skip, true);
        }
    } else if (element == QLatin1String("polygon") || element == QLatin1String("polyline")) {
        if (element == QLatin1String("polygon"))
            writeFill(object, writer, skip);
        writeStroke(object, writer, skip);
        if (path && writes(skip, QStringLiteral("points"))) {
            QString points;
            pointsText(geometryMode == 2 ? placement.scene.map(path->path()) : path->path(),
                       points);
            writer->writeAttribute(QStringLiteral("points"), points);
        }
    } else if (element == QLatin1String("text") || element == QLatin1String("textarea")) {
        if (element == QLatin1String("text")) {
            writeTextPosition(object, writer, skip);
        } else {
            // The position is written through the same function as a full size; skipping these two
            // names leaves only x and y.
            skip << QStringLiteral("width") << QStringLiteral("height");
            writeTextAreaPosition(object, writer, skip);
        }
        // This has to follow the position, because the writer accepts no more attributes once an
        // element has content. The skipped names of the element are not passed on to the content.
        writeTextContent(object, writer, QStringList(), true);
    } else if (element == QLatin1String("image") || element == QLatin1String("video")) {
        if (auto *image = dynamic_cast<BImage *>(object)) {
            // The picture covers its item from the origin; where the element's transform
            // places it, the size is that rectangle, or the placement would count twice.
            const QRectF local(QPointF(0, 0), image->contentRect().size());
            if (transformCarriesPlacement(placement.item, skip))
                writeSizePlaced(QTransform(), local, writer, skip, false);
            else
                writeSizePlaced(placement.item, local, writer, skip, true);
            if (writes(skip, QStringLiteral("xlink:href"))) {
                // The prefix is declared on the element itself, so the picture does not rely on
                // the root element for it.
                writer->writeAttribute(QStringLiteral("xmlns:xlink"), kXlinkNamespace);
                // The resolver decides how the file is named in the document; the base resolver
                // writes the local path unchanged.
                writer->writeAttribute(
                        QStringLiteral("xlink:href"),
                        m_resolver->toIri(image->sourcePath(), object->objectType()));
            }
        }
    }
}

// Tells whether the element's transform already puts the object in its place, so that the
// coordinates must not do it again. For a rectangle at 0, 0 shifted by 100 to the right, x stays 0
// if the transform is written and becomes 100 if "transform" is skipped.
bool SvgCodec::transformCarriesPlacement(const QTransform &transform, const QStringList &skip)
{
    if (transform.isIdentity() || !writes(skip, QStringLiteral("transform")))
        return false;
    // A matrix holds it all; the parts hold it when both the shift and the scale are written.
    return writes(skip, QStringLiteral("matrix"))
           || (writes(skip, QStringLiteral("translate")) && writes(skip, QStringLiteral("scale")));
}

void SvgCodec::writeSize(BObject *object, const QRectF &rect, QXmlStreamWriter *writer,
                         const QStringList &skip, bool rotationFree)
{
    writeSizePlaced(placementOf(object).item, rect, writer, skip, rotationFree);
}

void SvgCodec::writeSizePlaced(const QTransform &transform, const QRectF &rect,
                               QXmlStreamWriter *writer, const QStringList &skip, bool rotationFree)
{
    // These four attributes can describe only an upright rectangle, so the rotation is taken out
    // before mapping. Without rotationFree the rectangle is written as given and the transform has
    // no effect.
    const QRectF written = rotationFree ? withoutRotation(transform, rect).mapRect(rect) : rect;
    writeIfAllowed(writer, skip, QStringLiteral("x"), general(written.x(), 6));
    writeIfAllowed(writer, skip, QStringLiteral("y"), general(written.y(), 6));
    writeIfAllowed(writer, skip, QStringLiteral("width"), general(written.width(), 6));
    writeIfAllowed(writer, skip, QStringLiteral("height"), general(written.height(), 6));
}

void SvgCodec::writeTextPosition(BObject *object, QXmlStreamWriter *writer, const QStringList &skip)
{
    // These are the item's own bounds, not mapped by any placement. An object without an item is
    // written at 0, 0, the corner of a null rectangle.
    const QRectF bounds
            = object && object->graphicsItem() ? object->graphicsItem()->boundingRect() : QRectF();
    writeIfAllowed(writer, skip, QStringLiteral("x"), truncated(bounds.x()));
    writeIfAllowed(writer, skip, QStringLiteral("y"), truncated(bounds.y()));
}

void SvgCodec::writeTextAreaPosition(BObject *object, QXmlStreamWriter *writer,
                                     const QStringList &skip)
{
    const QRectF bounds
            = object && object->graphicsItem() ? object->graphicsItem()->boundingRect() : QRectF();
    writeSize(object, bounds, writer, skip, false);
}

// Appends the path commands to the text. Curve mode 0 keeps curves as "C" commands, any other
// value breaks them into "L" pieces.
void SvgCodec::pathDataText(const QPainterPath &path, QString &text, int curveMode)
{
    QStringList parts;
    parts.reserve(path.elementCount());
    // The last point reached. A curve's elements hold only its control points and end, so its
    // start has to be remembered from the element before, and each case must update it.
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts << QLatin1Char('M') + plain(element.x) + QLatin1Char(' ') + plain(element.y);
            previous = element;
            break;
        case QPainterPath::LineToElement:
            parts << QLatin1Char('L') + plain(element.x) + QLatin1Char(' ') + plain(element.y);
            previous = element;
            break;
        case QPainterPath::CurveToElement: {
            if (curveMode == 0) {
                QString curve
                        = QLatin1Char('C') + plain(element.x) + QLatin1Char(' ') + plain(element.y);
                // Takes the data elements that belong to this curve and moves the outer index past
                // them. Control points 0, 10 and 10, 10 with the end 10, 0 give "C0 10 10 10 10
                // 0", and the last one read becomes the new start.
                while (i + 1 < path.elementCount()
                       && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement) {
                    const QPainterPath::Element data = path.elementAt(++i);
                    curve += QLatin1Char(' ') + plain(data.x) + QLatin1Char(' ') + plain(data.y);
                    previous = data;
                }
                parts << curve;
            } else {
                const QVector<QPointF> samples = curveSamples(path, i, previous);
                QString curve;
                // Each piece ends in a blank and the final join adds another; path data allows any
                // number of blanks between commands.
                for (const QPointF &point : samples)
                    curve += QLatin1Char('L') + plain(point.x()) + QLatin1Char(' ')
                             + plain(point.y()) + QLatin1Char(' ');
                parts << curve;
                // The sampling has moved the index to the curve's last element, so this reads the
                // true end point.
                previous = path.elementAt(i);
            }
            break;
        }
        case QPainterPath::CurveToDataElement:
            // Data that follows no curve has nothing to draw.
            break;
        }
    }
    text += parts.join(QLatin1Char(' '));
}

void SvgCodec::pointsText(const QPainterPath &path, QString &text)
{
    QString points;
    // Two numbers, a comma and a space for each point are about a dozen characters.
    points.reserve(path.elementCount() * 12);
    QPointF previous;
    bool first = true;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Data elements of a curve are consumed together with it, so one met here belongs to no
        // curve. It is passed over before the separator is written, or it would leave a blank
        // without a point.
        if (element.type == QPainterPath::CurveToDataElement)
            continue;
        if (!first)
            points += QLatin1Char(' ');
        first = false;
        if (element.type == QPainterPath::CurveToElement) {
            const QVector<QPointF> samples = curveSamples(path, i, previous);
            for (const QPointF &point : samples)
                points += plain(point.x()) + QLatin1Char(',') + plain(point.y()) + QLatin1Char(' ');
            previous = path.elementAt(i);
        } else {
            // Moves and lines are written alike, since a list of points cannot lift the pen. A
            // move to 0, 0 and lines to 10, 0 and 10, 10 give "0,0 10,0 10,10".
            points += plain(element.x) + QLatin1Char(',') + plain(element.y);
            previous = element;
        }
    }
    text += points;
}

void SvgCodec::writeGradient(const QGradient *gradient, const QString &id, QXmlStreamWriter *writer)
{
    if (!gradient || !writer)
        return;
    // The name of the spread is looked up in these tables further down.
    fillTables();
    if (gradient->type() == QGradient::LinearGradient) {
        const auto *linear = static_cast<const QLinearGradient *>(gradient);
        startElement(writer, QStringLiteral("linearGradient"));
        writer->writeAttribute(QStringLiteral("x1"), general(linear->start().x(), 6));
        writer->writeAttribute(QStringLiteral("y1"), general(linear->start().y(), 6));
        writer->writeAttribute(QStringLiteral("x2"), general(linear->finalStop().x(), 6));
        writer->writeAttribute(QStringLiteral("y2"), general(linear->finalStop().y(), 6));
    } else if (gradient->type() == QGradient::RadialGradient) {
        const auto *radial = static_cast<const QRadialGradient *>(gradient);
        startElement(writer, QStringLiteral("radialGradient"));
        writer->writeAttribute(QStringLiteral("cx"), general(radial->center().x(), 6));
        writer->writeAttribute(QStringLiteral("cy"), general(radial->center().y(), 6));
        writer->writeAttribute(QStringLiteral("r"), general(radial->radius(), 6));
        const QPointF focal = radial->focalPoint();
        const QPointF center = radial->center();
        // SVG takes the centre as the focal point when fx and fy are absent, so they are written
        // only if the two differ.
        if (qAbs(focal.x() - center.x()) > 1e-12 || qAbs(focal.y() - center.y()) > 1e-12) {
            writer->writeAttribute(QStringLiteral("fx"), general(focal.x(), 6));
            writer->writeAttribute(QStringLiteral("fy"), general(focal.y(), 6));
        }
    } else {
        // Other gradient types leave before any element has been started, so the caller's document
        // stays balanced.
        return;
    }
    if (!id.isEmpty())
        writer->writeAttribute(QStringLiteral("id"), id);
    // Pad is the default in SVG and needs no attribute. This and the id must come before the
    // stops, since child elements close the start tag.
    if (gradient->spread() != QGradient::PadSpread)
        writer->writeAttribute(QStringLiteral("spreadMethod"),
                               s_spreadMethods.key(gradient->spread()));
    const QGradientStops stops = gradient->stops();
    for (const QGradientStop &stop : stops) {
        startElement(writer, QStringLiteral("stop"));
        writer->writeAttribute(QStringLiteral("offset"), general(stop.first, 6));
        // The colour notation has no place for alpha, so it goes into a property of its own: red
        // with alpha 51 of 255 becomes rgb(255,0,0) with an opacity of 0.2.
        writer->writeAttribute(QStringLiteral("style"),
                               QStringLiteral("stop-color:rgb(%1,%2,%3);stop-opacity:%4")
                                       .arg(stop.second.red())
                                       .arg(stop.second.green())
                                       .arg(stop.second.blue())
                                       .arg(general(stop.second.alphaF(), 6)));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

void SvgCodec::writeEmbeddedImage(const QImage &image, QXmlStreamWriter *writer)
{
    if (!writer)
        return;
    writeEmbeddedImage(embeddedImageReference(image), image.size(), writer);
}

// Encodes the picture as PNG, which keeps its alpha, and puts the bytes into the reference itself.
// A caller that writes one picture several times can keep the result and pass it to the overload
// taking a reference, which saves encoding it again.
QString SvgCodec::embeddedImageReference(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:;base64,") + QString::fromLatin1(png.toBase64());
}

void SvgCodec::writeEmbeddedImage(const QString &reference, const QSize &size,
                                  QXmlStreamWriter *writer)
{
    if (!writer)
        return;
    startElement(writer, QStringLiteral("image"));
    // The xlink prefix is not declared here, so an enclosing element has to declare it. The
    // picture stands at the origin in its own pixel size, and any placement is up to the elements
    // around it.
    writer->writeAttribute(QStringLiteral("xlink:href"), reference);
    writer->writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    writer->writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writer->writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    writer->writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    writer->writeEndElement();
}

void SvgCodec::writeRectAttributes(const QRectF &rect, QXmlStreamWriter *writer)
{
    if (!writer)
        return;
    // The rectangle goes out as given, without transform, skip list or normalising, and the
    // element's start tag must still be open.
    writer->writeAttribute(QStringLiteral("x"), SvgNumbers::plain(rect.x()));
    writer->writeAttribute(QStringLiteral("y"), SvgNumbers::plain(rect.y()));
    writer->writeAttribute(QStringLiteral("width"), SvgNumbers::plain(rect.width()));
    writer->writeAttribute(QStringLiteral("height"), SvgNumbers::plain(rect.height()));
}

// Makes a filled shape from the outline of a brush stroke, for documents that know only plain
// fills. Returns null if there is no stroke or its outline is empty; otherwise the caller owns the
// shape, which bears the stroke's id, lock and link.
std::unique_ptr<BPath> SvgCodec::brushStrokeShape(BPath *stroke)
{
    if (!stroke)
        return nullptr;
    const QPainterPath outline = stroke->brushOutline();
    if (outline.isEmpty())
        return nullptr;
    auto shape = std::make_unique<BPath>(ToolSelection::T_SHAPE, stroke->objectId(),
                                         BoardViewAccess::controller(), ToolSelection::instance());
    shape->setPath(outline, false);
    QColor colour = stroke->pen().color();
    // The colour is made opaque because the translucency is set as the shape's opacity below;
    // keeping the alpha as well would thin the colour twice.
    colour.setAlpha(255);
    shape->setBrushColor(colour);
    shape->setBrushStyle(Qt::SolidPattern);
    // The outline already includes the width of the stroke, so a pen around it would make the
    // shape thicker.
    shape->setPenStyle(Qt::NoPen);
    shape->setLocked(stroke->isLocked());
    shape->setHyperlink(stroke->hyperlink());
    if (const QGraphicsItem *item = stroke->graphicsItem()) {
        // The shape is given no parent, so it needs the full scene transform where the stroke may
        // have relied on its group's.
        shape->setTransform(item->sceneTransform());
        // A brush paints its colour whole and is seen through as a picture, at its own opacity.
        const double opacity
                = item->opacity() * (stroke->usesCache() ? stroke->strokeOpacity() : 1.0);
        // An item opacity of 0.5 and a stroke opacity of 0.4 give 0.2 if the stroke uses its
        // cache; otherwise only the 0.5 counts.
        shape->setOpacity(opacity);
    }
    return shape;
}

// Paints an object with its children into a PNG file in the folder and returns an image object
// that shows it at the same place. Returns null if there is no item, the area is empty or too
// large, or the file cannot be saved or loaded; otherwise the caller owns the picture.
std::unique_ptr<BImage> SvgCodec::pictureOf(BObject *object, const QString &folder)
{
    QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    if (!item)
        return nullptr;
    // Children may reach beyond the item, so their bounds are included. The aligned rectangle
    // rounds outwards: a span from 10.4 to 20.2 becomes 10 to 21, and no edge is cut off. One
    // scene unit becomes one pixel.
    const QRect bounds = item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect())
                                 .toAlignedRect();
    if (bounds.isEmpty() || bounds.width() > kLargestPicture || bounds.height() > kLargestPicture) {
        qWarning("svg saving: object %s cannot be drawn as a picture",
                 qUtf8Printable(object->objectId()));
        return nullptr;
    }
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels; clearing it also keeps whatever the object does not
    // cover transparent.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        // Moves the corner of the bounds to pixel 0, 0: with bounds at 120, 80, the scene point
        // 130, 95 is painted at 10, 15. The root starts at full opacity because its own is set on
        // the finished picture, and painting it in as well would apply it twice.
        paintItemTree(painter, item, QTransform::fromTranslate(-bounds.x(), -bounds.y()), 1.0);
    }
    // Named after the object: anything an id holds becomes a plain file name.
    QString name;
    // Letters, digits and hyphens stay and everything else becomes an underscore, so "{a1-b2}" is
    // saved as "_a1-b2_.png". Separators in an id therefore cannot lead out of the folder.
    for (const QChar c : object->objectId())
        name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("picture");
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(file, "PNG")) {
        qWarning("svg saving: picture of %s cannot be saved to %s",
                 qUtf8Printable(object->objectId()), qUtf8Printable(file));
        return nullptr;
    }
    auto picture = std::make_unique<BImage>(object->objectId());
    if (!picture->loadImageDirect(file))
        return nullptr;
    // This path is what the resolver later turns into the element's reference, so the file has to
    // stay until the document is written.
    picture->setSourcePath(file);
    // The content begins at the origin and the transform alone moves it back to where the object
    // stood, which is how image elements are written above.
    picture->setContentRect(QRectF(QPointF(0, 0), QSizeF(bounds.size())));
    picture->setTransform(QTransform::fromTranslate(bounds.x(), bounds.y()));
    picture->setOpacity(item->opacity());
    picture->setLocked(object->isLocked());
    picture->setHyperlink(object->hyperlink());
    return picture;
}
