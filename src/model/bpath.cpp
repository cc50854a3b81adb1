/*
 * Implements strokes, lines, shapes and lassos as graphics items that are also board objects with
 * a property record. While drawing, pointer moves extend the outline by a routine chosen from the
 * object type, and the release either captures the picture or passes the outline on by signal.
 * When loading, setProperties() reads the record and setBoundedPath() cuts the outline to the
 * document's point budget before setPath() renders it. Both ways share the rendered picture and
 * the bounds cached from it, so a change of outline or pen has to announce the new geometry and
 * clear m_boundsCache.
 */
#include "bpath.h"

#include "base/datastreamcodec.h"
#include "base/documentbudget.h"
#include "base/pathgeometry.h"
#include "core/logger.h"
#include "core/settings.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QVariantAnimation>

#include <cmath>

namespace {
// The outline as far as the document being read may still take its points: its first elements,
// a curve kept whole or not at all. The outline as it is outside a load.
QPainterPath withinBudget(const QPainterPath &path)
{
    DocumentBudget *budget = DocumentBudget::current();
    const int count = path.elementCount();
    if (!budget || count == 0)
        return path;
    // The budget is asked once for the whole outline, so what it grants here is no longer there
    // for the outlines read after this one.
    const int kept = budget->takePoints(count);
    if (kept >= count)
        return path;
    QPainterPath cut;
    // A new path starts with Qt's odd-even rule, so the source's rule is carried over or a filled
    // outline could show holes it did not have.
    cut.setFillRule(path.fillRule());
    for (int i = 0; i < kept; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            cut.moveTo(element);
        } else if (element.isLineTo()) {
            cut.lineTo(element);
        } else if (element.isCurveTo()) {
            // A curve occupies three elements. With 5 elements kept and a curve starting at index
            // 3, 3 + 2 >= 5 holds, so the curve is left out and the cut ends with element 2. A
            // curve that fits moves the index past its two control entries.
            if (i + 2 >= kept)
                break;
            cut.cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return cut;
}

constexpr int kLaserFadePeriod = 8000;
// Texture strokes keep one short subpath per pointer move; past this they are thinned out.
constexpr int kTextureSimplifyThreshold = 200000;
constexpr double kHitTolerance = 10.0;
constexpr int kLassoSamples = 50;
constexpr int kFreeShapeDefaultTime = 500;

const QString kLastWidth = QStringLiteral("lastWidth");
const QString kAnimationDuration = QStringLiteral("animationDuration");
const QString kCircleShowCenter = QStringLiteral("circleShowCenter");
const QString kCircleShowRadius = QStringLiteral("circleShowRadius");
const QString kTriangleShowInscribedCircle = QStringLiteral("triangleShowInscribedCircle");
const QString kOpacity = QStringLiteral("opacity");
const QString kShapeInitRect = QStringLiteral("shapeInitRect");
const QString kPattern = QStringLiteral("pattern");
const QString kPoints = QStringLiteral("points");
const QString kPath = QStringLiteral("path");
const QString kMagicShape = QStringLiteral("magicShape");
const QString kTexturedLine = QStringLiteral("texturedLine");
const QString kPenInks = QStringLiteral("penInks");
const QString kEndStrokeWidth = QStringLiteral("endStrokeWidth");
const QString kAnimationEraserParent = QStringLiteral("animationEraserParent");
const QString kPixStamp = QStringLiteral("PIX");
const QString kPenStamp = QStringLiteral("PEN");

QString number(double value)
{
    // Six significant digits: 3.14159265 is written as 3.14159 and 1234567 as 1.23457e+06.
    return QString::number(value, 'g', 6);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

template<typename T>
QString streamToBase64(const T &value)
{
    return valueToBase64(value);
}

// "PIX" or "PEN", the length of the Base64 text, ";" and the text, for each stamp.
QString stampsToText(const QList<TextureStamp> &stamps)
{
    QString text;
    for (const TextureStamp &stamp : stamps) {
        const QString data
                = stamp.hasPixmap() ? streamToBase64(stamp.pixmap()) : streamToBase64(stamp.pen());
        text += (stamp.hasPixmap() ? kPixStamp : kPenStamp) + QString::number(data.size())
                + QLatin1Char(';') + data;
    }
    return text;
}

// Reads every complete entry; a damaged entry ends the reading, since nothing tells where
// the next one would begin.
QList<TextureStamp> stampsFromText(const QString &text)
{
    QList<TextureStamp> stamps;
    int position = 0;
    while (position + 3 < text.size()) {
        const QString kind = text.mid(position, 3);
        const int separator = text.indexOf(QLatin1Char(';'), position + 3);
        if (separator < 0)
            break;
        bool ok = false;
        const int length = text.midRef(position + 3, separator - position - 3).toInt(&ok);
        if (!ok || length <= 0 || separator + 1 + length > text.size())
            break;
        // In "PIX4;AAAA" the separator is at 4 and the length is 4, so the data runs from 5 to 8
        // and the next entry would start at 9.
        const QString data = text.mid(separator + 1, length);
        // An entry of another kind adds no stamp, but its length still leads to the entry after
        // it.
        if (kind == kPixStamp)
            stamps.append(TextureStamp(
                    checkedValueFromBase64<QPixmap>(data, &CheckedStreamReader::skipImage)));
        else if (kind == kPenStamp)
            stamps.append(TextureStamp(
                    checkedValueFromBase64<QPen>(data, &CheckedStreamReader::skipPen)));
        position = separator + 1 + length;
    }
    return stamps;
}

// Strokes of one pen carry the same pattern: a page of them built from a document decodes it
// once, and a save encodes it once.
QPixmap patternFromText(const QString &text)
{
    struct Decoded
    {
        QString text;
        QPixmap pixmap;
    };
    // Kept until the process ends, as the stroke buffers are.
    static auto *last = new Decoded();
    // Only the last text is remembered, so strokes that alternate between two patterns decode them
    // each time.
    if (text != last->text) {
        last->pixmap = checkedValueFromBase64<QPixmap>(text, &CheckedStreamReader::skipImage);
        last->text = text;
    }
    return last->pixmap;
}

QString patternToText(const QPixmap &pattern)
{
    struct Encoded
    {
        qint64 key = 0;
        QString text;
    };
    static auto *last = new Encoded();
    // The key names the pixels: a changed or detached picture has a new one.
    const qint64 key = pattern.cacheKey();
    // A null pixmap has key 0, the value a fresh cache starts with; it is encoded every time, as a
    // match on 0 would not prove that the text belongs to it.
    if (key == 0 || key != last->key) {
        last->text = streamToBase64(pattern);
        last->key = key;
    }
    return last->text;
}

bool isOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types) {
        if (t == type)
            return true;
    }
    return false;
}
} // namespace

// The order of the steps counts: the cache flags decide whether colours lose their alpha, the
// pen's width sizes the brush tip, and a buffer slot is claimed only once the flags are final.
BPath::BPath(ToolSelection::Tools type, const QString &id, QObject *controller,
             ToolSelection *toolSelection)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
    , m_controller(controller)
    , m_toolSelection(toolSelection ? toolSelection : ToolSelection::instance())
{
    setObjectType(type);
    setupItem();

    Settings *settings = Settings::instance();
    const int t = type;
    m_penCache = settings->usePenCache;
    if (isOneOf(t, {ToolSelection::T_PEN_CHINESE_BRUSH, ToolSelection::T_PEN_PAINT_BRUSH,
                    ToolSelection::T_PEN_TEXTURE, ToolSelection::T_PEN_MAGIC,
                    ToolSelection::T_SELECTION, ToolSelection::T_ERASER_SELECTDELETE})) {
        m_usesCache = true;
    } else if (t == ToolSelection::T_PEN_PEN || t == ToolSelection::T_SHAPE_FREE || isInkform()) {
        m_usesCache = m_penCache;
    }
    // m_penCache goes down as well, because setProperties() consults it and would otherwise switch
    // the cache back on for a dotted stroke.
    if (t == ToolSelection::T_PEN_DOTTED) {
        m_usesCache = false;
        m_penCache = false;
    }
    ToolSelection::ToolParams params = m_toolSelection->currentParams();
    // Checked after the rules by type, so a refusal here also overrides the brushes, which were
    // given the cache regardless of the setting.
    if (!params.cacheAllowed) {
        m_usesCache = false;
        m_penCache = false;
    }

    const bool lasso = t == ToolSelection::T_SELECTION || t == ToolSelection::T_ERASER_SELECTDELETE;
    QPen &strokePen = penRef();
    if (lasso) {
        params = t == ToolSelection::T_SELECTION ? ToolSelection::selectionParams()
                                                 : ToolSelection::selectDeleteParams();
        strokePen.setWidth(params.width);
    } else if (objectTypeGroup() != ToolSelection::T_ERASER) {
        int width = params.width;
        // Width 0 means that the tool gave none: width and colour then both come from the settings
        // row of this type. The colour is written back into params because the opacity further
        // down is taken from there.
        if (width == 0) {
            const PenToolSettings &row = settings->penToolSettings(t);
            width = row.pen.width();
            params.strokeColor = row.pen.color();
        }
        QColor color = params.strokeColor;
        if (color.isValid()) {
            // A cached stroke is drawn opaque and its transparency kept apart in m_strokeOpacity:
            // an alpha of 128 becomes 255 in the pen and about 0.5 there, unless a visible fill
            // supplies the opacity. The value in params keeps its alpha for that purpose.
            if (m_usesCache)
                color.setAlpha(255);
            strokePen.setColor(color);
            strokePen.setWidth(width);
        } else {
            // Width 0 alone would not hide the line, since Qt draws such a pen one pixel wide; the
            // transparent colour does.
            strokePen.setColor(QColor(0, 0, 0, 0));
            strokePen.setWidth(0);
        }
        // Style 0 is Qt::NoPen. It is read as "no style chosen" and leaves the pen's style alone,
        // where applying it would make the stroke invisible.
        if (t == ToolSelection::T_PEN_DOTTED && params.penStyle != 0)
            strokePen.setStyle(static_cast<Qt::PenStyle>(params.penStyle));
        if (objectTypeGroup() == ToolSelection::T_LINE && params.penStyle != 0) {
            strokePen.setStyle(static_cast<Qt::PenStyle>(params.penStyle));
            if (params.penStyle == Qt::CustomDashLine)
                strokePen.setDashPattern(params.dashPattern);
        }
        const bool round = t == ToolSelection::T_SHAPE_FREE || isInkform() || isPenGroup();
        // Freehand strokes bend at nearly every point and get round joins; the other types keep
        // pointed corners.
        strokePen.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
        strokePen.setCapStyle(Qt::RoundCap);
        if (params.fillColor.isValid()) {
            QColor fill = params.fillColor;
            if (m_usesCache)
                fill.setAlpha(255);
            brushRef() = QBrush(fill, Qt::SolidPattern);
        }
    }
    if ((lasso || objectTypeGroup() != ToolSelection::T_ERASER) && !params.texture.isNull()) {
        m_pattern = params.texture;
        m_lastWidth = pen().widthF();
        rescaleStamp();
    }

    if (t == ToolSelection::T_PEN_PAINT_BRUSH)
        makeBrushTip(pen().widthF(), 0.3, -45);
    else if (t == ToolSelection::T_PEN_CHINESE_BRUSH)
        makeBrushTip(pen().widthF(), 1.0, -45);
    else if (m_penCache
             && (t == ToolSelection::T_PEN_PEN || t == ToolSelection::T_PEN_DOTTED
                 || t == ToolSelection::T_SHAPE_FREE || isInkform()))
        makeBrushTip(pen().widthF(), 1.0, 0);

    // Comes after the fill was set above and switches it off again; the brush keeps its colour,
    // only the style changes.
    if (t == ToolSelection::T_SHAPE_FREE || isInkform())
        brushRef().setStyle(Qt::NoBrush);
    // Objects outside the pen group start out marked for deletion. A drawing move, the release of
    // a lasso or finishDrawing() lifts the mark, so one that is still marked was never drawn out.
    if (!isPenGroup())
        setData(ToolSelection::ID_TODELETE, true);
    if (t != ToolSelection::T_SELECTION) {
        const QColor fill = params.fillColor;
        // A visible fill decides the opacity for the whole object: a fill alpha of 51 gives 0.2,
        // whatever the stroke's alpha. Without one the stroke's alpha counts.
        m_strokeOpacity
                = fill.isValid() && fill.alpha() > 0 ? fill.alphaF() : params.strokeColor.alphaF();
    }

    if (m_usesCache) {
        resizeGlobalCaches();
        updateGlobalCacheOffset();
        // The slot is on loan: finishDrawing() and the destructor both return it.
        acquireCacheSlot();
    }

    m_optimizeCache = settings->optimizeDrawingCache;
    if (m_optimizeCache)
        setCacheMode(QGraphicsItem::ItemCoordinateCache);
}

BPath::BPath(const BPath &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(nullptr)
    , m_controller(other.m_controller)
    , m_toolSelection(other.m_toolSelection)
{
    // Has to run before the copying, since the first binding resets several of the fields below;
    // run afterwards, it would put the animation duration back to 8000 and clear the circle and
    // triangle marks. It also leaves the copy without a buffer slot of its own.
    setupItem();
    m_path = other.m_path;
    m_endStrokeWidth = other.m_endStrokeWidth;
    m_brushAngleFixed = other.m_brushAngleFixed;
    m_brushAngle = other.m_brushAngle;
    m_shapeInitRect = other.m_shapeInitRect;
    m_lastWidth = other.m_lastWidth;
    m_animationDuration = other.m_animationDuration;
    m_magicShape = other.m_magicShape;
    m_texturedLine = other.m_texturedLine;
    m_pattern = other.m_pattern;
    m_circleShowCenter = other.m_circleShowCenter;
    m_circleShowRadius = other.m_circleShowRadius;
    m_triangleShowInscribedCircle = other.m_triangleShowInscribedCircle;
    m_usesCache = other.m_usesCache;
    m_penCache = other.m_penCache;
    m_pictureComplete = other.m_pictureComplete;
    m_strokeOpacity = other.m_strokeOpacity;
    // The copy counts as finished even if the source is still being drawn, and this is settled
    // before its picture is rebuilt.
    m_drawing = false;

    rebuildPicture();
    qDebug() << "Duplicate:" << transform() << parentItem() << other.transform()
             << other.parentItem();
}

BPath::~BPath()
{
    // A stroke deleted while it is drawn must not keep its buffers lent for ever.
    releaseCacheSlot();
}

BObject *BPath::clone() const
{
    return new BPath(*this);
}

void BPath::setupItem()
{
    setGraphicsItem(this);
    // A record applied to a live object binds again; the object's own state stays.
    if (m_itemBound)
        return;
    m_itemBound = true;
    m_circleShowCenter = false;
    m_circleShowRadius = false;
    m_triangleShowInscribedCircle = false;
    m_laserAnimation = nullptr;
    m_animationDuration = kLaserFadePeriod;
    m_lastWidth = 0.0;
    m_animationEraserParent.clear();
    m_cacheSlot = -1;
}

bool BPath::isPenGroup() const
{
    return objectTypeGroup() == ToolSelection::T_PEN;
}

bool BPath::isInkform() const
{
    return objectType() == ToolSelection::T_INKFORM
           || objectTypeGroup() == ToolSelection::T_INKFORM;
}

QPainterPath BPath::currentPath() const
{
    // The path of a texture stroke is the band around its centre line, so callers are given the
    // centre line instead.
    return objectType() == ToolSelection::T_PEN_TEXTURE ? m_texturedLine : m_path;
}

QRectF BPath::objectRect() const
{
    // Covers the bare outline without the pen's width; boundingRect() is the one that includes it.
    return m_path.boundingRect();
}

void BPath::setPenWidth(double width)
{
    // A locked width stays as it is, and the caller is not told.
    if (isStyleUnlocked(LockPenWidth))
        penRef().setWidthF(width);
}

void BPath::setCircleShowCenter(bool show)
{
    m_circleShowCenter = show;
    update();
}

void BPath::setCircleShowRadius(bool show)
{
    m_circleShowRadius = show;
    update();
}

void BPath::setTriangleShowInscribedCircle(bool show)
{
    m_triangleShowInscribedCircle = show;
    update();
}

// Records.

BProperties BPath::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kLastWidth, number(m_lastWidth), record);
    insertIfChanged(kAnimationDuration, QString::number(m_animationDuration), record);
    insertIfChanged(kCircleShowCenter, flag(m_circleShowCenter), record);
    insertIfChanged(kCircleShowRadius, flag(m_circleShowRadius), record);
    insertIfChanged(kTriangleShowInscribedCircle, flag(m_triangleShowInscribedCircle), record);
    // The opacity has two homes: cached strokes keep it in m_strokeOpacity, others in the graphics
    // item. setProperties() makes the same choice when it reads the value back.
    insertIfChanged(kOpacity, number(m_usesCache ? m_strokeOpacity : opacity()), record);
    insertIfChanged(kShapeInitRect, streamToBase64(m_shapeInitRect), record);
    insertIfChanged(kPattern, patternToText(m_pattern), record);
    insertIfChanged(kPoints, pointListToBase64(m_points), record);
    insertIfChanged(kPath, pathToBase64(m_path), record);
    insertIfChanged(kMagicShape, pathToBase64(m_magicShape), record);
    insertIfChanged(kTexturedLine, pathToBase64(m_texturedLine), record);
    if (!m_penInks.isEmpty())
        insertIfChanged(kPenInks, stampsToText(m_penInks), record);
    if (objectType() == ToolSelection::T_PEN_CHINESE_BRUSH) {
        insertIfChanged(kEndStrokeWidth, number(m_endStrokeWidth), record);
        // Taking the record is not a pure read: a negative end width is offered to the record as
        // it stands and is then reset to 0 in the stroke.
        if (m_endStrokeWidth < 0)
            m_endStrokeWidth = 0;
    }
    insertIfChanged(kAnimationEraserParent, m_animationEraserParent, record);
    return record;
}

void BPath::setProperties(const BProperties &properties)
{
    setupItem();
    // Kept for the comparison after the loop, which shows whether applying the record has changed
    // the pen.
    const QPen oldPen = pen();
    BObject::setProperties(properties);

    const int t = objectType();
    // Decided before the keys are read, because the opacity key goes to a different place
    // depending on m_usesCache.
    if (isOneOf(t, {ToolSelection::T_PEN_CHINESE_BRUSH, ToolSelection::T_PEN_PAINT_BRUSH,
                    ToolSelection::T_PEN_TEXTURE, ToolSelection::T_PEN_MAGIC,
                    ToolSelection::T_SELECTION, ToolSelection::T_ERASER_SELECTDELETE}))
        m_usesCache = true;
    else if (m_penCache
             && (t == ToolSelection::T_PEN_PEN || t == ToolSelection::T_PEN_DOTTED
                 || t == ToolSelection::T_SHAPE_FREE || isInkform()))
        m_usesCache = true;

    // The outline is only collected in the loop and set after it: setPath() renders at once, and
    // the pattern or the centre line may still be among the keys to come. A record without an
    // outline leaves the present one in place.
    QPainterPath newPath;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kLastWidth) {
            m_lastWidth = value.toFloat();
        } else if (key == kAnimationDuration) {
            m_animationDuration = value.toInt();
        } else if (key == kCircleShowCenter) {
            m_circleShowCenter = value.toInt() != 0;
        } else if (key == kCircleShowRadius) {
            m_circleShowRadius = value.toInt() != 0;
        } else if (key == kTriangleShowInscribedCircle) {
            m_triangleShowInscribedCircle = value.toInt() != 0;
        } else if (key == kOpacity) {
            if (m_usesCache)
                m_strokeOpacity = value.toDouble();
            else
                setOpacity(value.toDouble());
        } else if (key == kShapeInitRect) {
            m_shapeInitRect = checkedValueFromBase64<QRectF>(value, &CheckedStreamReader::skipRect);
        } else if (key == kPattern) {
            m_pattern = patternFromText(value);
        } else if (key == kPoints) {
            m_points = pointListFromBase64(value);
        } else if (key == kMagicShape) {
            m_magicShape = pathFromBase64(value);
        } else if (key == kTexturedLine) {
            m_texturedLine = pathFromBase64(value);
        } else if (key == kPath) {
            newPath = pathFromBase64(value);
        } else if (key == kPenInks) {
            // The record holds the whole list; reading it twice must not double the stamps.
            m_penInks = stampsFromText(value);
        } else if (key == kAnimationEraserParent) {
            m_animationEraserParent = value;
        } else if (key == kEndStrokeWidth) {
            m_endStrokeWidth = value.toDouble();
        }
    }

    if (pen() != oldPen) {
        m_boundsCache = QRectF();
        prepareGeometryChange();
        // A record may change the pen and bring no outline; the stroke already there then needs a
        // new picture.
        if (m_usesCache)
            renderPicture();
    }
    // A texture stroke's outline is the band around its centre line; the centre line is what
    // rebuilds it, so loading the band itself would widen the stroke on every load.
    if (t == ToolSelection::T_PEN_TEXTURE && properties.contains(kTexturedLine)
        && !m_texturedLine.isEmpty())
        newPath = m_texturedLine;
    // A sender's stroke of a million points takes seconds to stroke and draw.
    if (!newPath.isEmpty())
        setBoundedPath(newPath);

    update();
    // Started last, when the duration and the outline from the record are in place.
    if (t == ToolSelection::T_PEN_LASER)
        startLaserFade(false);
}

// Outline.

void BPath::setPath(const QPainterPath &path, bool flatten)
{
    // Qt wants the announcement before the bounds change, while boundingRect() still answers for
    // the old outline.
    prepareGeometryChange();
    if (path == m_path)
        return;
    m_path = flatten && isPenGroup() ? flattenPath(path) : path;
    if (objectType() == ToolSelection::T_PEN_TEXTURE) {
        if (m_path.elementCount() > kTextureSimplifyThreshold)
            simplifyPath();
        // Copied after the thinning, so the centre line that goes into the record is the thinned
        // one.
        m_texturedLine = m_path;
    }
    m_boundsCache = QRectF();
    // The change was announced above; announcing it again would measure a half-built stroke.
    renderPicture();
    // Tells mouseReleaseEvent() that there is a picture already and none has to be captured.
    m_pictureComplete = true;
    update();
}

void BPath::setBoundedPath(const QPainterPath &path)
{
    setPath(withinBudget(path), true);
}

void BPath::setPoints(const QVector<QPointF> &points)
{
    if (points.isEmpty()) {
        qDebug() << "Warning, points for poly line are empty.";
        return;
    }
    QPainterPath path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    setBoundedPath(path);
}

void BPath::setPolygon(const QVector<QPointF> &points)
{
    if (points.isEmpty())
        return;
    QPainterPath path;
    path.moveTo(points.first());
    // The loop begins with the first point again, but QPainterPath ignores a line to the place
    // where it already stands. Points A, B and C therefore give a move to A, lines to B and C, and
    // the closing line back to A.
    for (const QPointF &point : points)
        path.lineTo(point);
    path.closeSubpath();
    setBoundedPath(path);
}

void BPath::finishDrawing()
{
    recordCreationTime();
    // As at a release: the item's own cache serves only while the stroke is drawn.
    if (m_optimizeCache && m_drawing)
        setCacheMode(QGraphicsItem::NoCache);
    // A stroke given its outline in code has no picture yet: while it was still marked as
    // drawing, its outline could not be rendered.
    const bool renderNow = m_usesCache && m_drawing && !m_path.isEmpty();
    // The flag falls before the rendering, which depends on it, and after renderNow was worked out
    // from its old value.
    m_drawing = false;
    if (renderNow)
        renderPicture();
    if (m_usesCache) {
        m_pictureComplete = true;
        // Returned only now, when the picture has been made.
        releaseCacheSlot();
    }
    setData(ToolSelection::ID_TODELETE, false);
}

// Hit test, bounds and pen.

bool BPath::containsScenePoint(const QPointF &scenePoint) const
{
    if (m_path.isEmpty())
        return false;
    // With a fill the inside counts as well as the line, which the base class decides.
    if (brush().style() != Qt::NoBrush)
        return BObject::containsScenePoint(scenePoint);
    QPainterPathStroker stroker;
    // Half of the tolerance falls on each side: a pen 4 wide is stroked 14 wide, so a point is hit
    // up to 7 from the centre line, 5 beyond the visible edge.
    stroker.setWidth(pen().widthF() + kHitTolerance);
    return stroker.createStroke(m_path).contains(mapFromScene(scenePoint));
}

QRectF BPath::boundingRect() const
{
    // Width and height both 0 stand for "not measured", which is why each change of outline or pen
    // resets the cache to an empty rectangle. The sources are tried in order: the area painted
    // directly, the area of a pending picture, the stroked outline when there is no picture, and
    // last the picture itself.
    if (m_boundsCache.width() == 0 && m_boundsCache.height() == 0) {
        if (m_paintDirectly && m_usesCache && m_pictureComplete) {
            m_boundsCache = m_directArea;
        } else if (m_picturePending) {
            m_boundsCache = QRectF(m_pendingArea);
        } else if (m_strokePicture.isNull()) {
            QRectF bounds = strokedOutline(m_path, pen()).controlPointRect();
            if (!m_lineEnds.isEmpty()) {
                const double decorationWidth
                        = m_lineEnds.constBegin().value().controlPointRect().width();
                const double penWidth = pen().widthF() > 0 ? pen().widthF() : 1.0;
                // Half the diagonal of a square as wide as the decoration, scaled by the pen, so a
                // line end fits in at whatever angle it is turned. A decoration 4 wide on a pen of
                // 2 gives 0.5 * 1.414 * 4 * 2, about 5.7 on each side.
                const double grow = 0.5 * M_SQRT2 * decorationWidth * penWidth;
                bounds.adjust(-grow, -grow, grow, grow);
            }
            m_boundsCache = bounds;
        } else {
            m_boundsCache = QRectF(m_strokePictureOrigin, m_strokePicture.size());
        }
    }
    return m_boundsCache;
}

QPainterPath BPath::shape() const
{
    // The alpha of the brush colour decides: above 1 the whole bounding rectangle is the shape,
    // otherwise just the stroked band, without the tolerance that containsScenePoint() adds.
    if (brush().color().alpha() > 1) {
        QPainterPath area;
        area.addRect(boundingRect());
        return area;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(pen().widthF());
    return stroker.createStroke(m_path);
}

void BPath::penChanged(const QPen &oldPen)
{
    // A change of style, cap or join alone ends here and does not rebuild the picture.
    if (oldPen.width() == pen().width() && oldPen.color() == pen().color())
        return;
    prepareGeometryChange();
    m_boundsCache = QRectF();
    // Dropped before the rebuild, so that the new picture does not take over an end width left
    // from the former pen.
    if (m_endStrokeWidth > 0)
        m_endStrokeWidth = 0;
    rebuildPicture();
    update();
}

// Pointer input.

void BPath::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A press during drawing is consumed here; passed on, it could start Qt's own selecting and
    // moving of the item.
    if (m_drawing) {
        event->accept();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

void BPath::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    setSelected(true);
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void BPath::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_drawing) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    setData(ToolSelection::ID_TODELETE, false);
    // Not normalized: dragging from (100, 100) to (60, 80) gives a width of -40 and a height of
    // -20, so the signs carry the direction of the drag.
    const QRectF r(m_shapeInitRect.topLeft(), event->pos());
    const QPointF last = event->lastPos();
    const QPointF position = event->pos();
    switch (objectType()) {
    case ToolSelection::T_SELECTION:
    case ToolSelection::T_PEN_MAGIC:
    case ToolSelection::T_ERASER_SELECTDELETE:
        addPolylineSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_PEN:
    case ToolSelection::T_PEN_DOTTED:
    case ToolSelection::T_SHAPE_FREE:
    case ToolSelection::T_INKFORM_PIE_CHART:
    case ToolSelection::T_INKFORM_BAR_CHART:
    case ToolSelection::T_INKFORM_LINE_CHART:
    case ToolSelection::T_INKFORM_FLOW_CHART:
    case ToolSelection::T_INKFORM_MIND_MAP:
        addPenSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_HIGHTLIGHTER:
        addHighlighterSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_CHINESE_BRUSH:
    case ToolSelection::T_PEN_PAINT_BRUSH:
        addBrushSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_LASER:
        addLaserSegment(r, last, position);
        break;
    case ToolSelection::T_PEN_TEXTURE:
        addTextureSegment(r, last, position);
        break;
    case ToolSelection::T_LINE_ARC:
    case ToolSelection::T_LINE_ARROW:
    case ToolSelection::T_LINE_DOT:
    case ToolSelection::T_LINE_LINE:
    case ToolSelection::T_LINE_PARALLEL:
    case ToolSelection::T_LINE_SEGMENT:
    case ToolSelection::T_LINE_WAVE:
    case ToolSelection::T_SHAPE_CIRCLE:
    case ToolSelection::T_SHAPE_ELLIPSE:
    case ToolSelection::T_SHAPE_HEXAGON:
    case ToolSelection::T_SHAPE_PARALLELOGRAM:
    case ToolSelection::T_SHAPE_PENTACLE:
    case ToolSelection::T_SHAPE_PENTAGON:
    case ToolSelection::T_SHAPE_RECTANGLE:
    case ToolSelection::T_SHAPE_RIGHT_TRIANGLE:
    case ToolSelection::T_SHAPE_TRAPEZOIDAL:
    case ToolSelection::T_SHAPE_TRIANGLE:
        // Shapes are made anew from the rectangle at each move, while strokes grow by the piece
        // between the last position and this one.
        makeShapeOutline(r);
        break;
    default:
        qDebug() << "Unknown shape object type";
        break;
    }
    // Strokes repaint the area each move changed; shapes changed their whole outline.
    if (!isPenGroup() && objectType() != ToolSelection::T_SELECTION
        && objectType() != ToolSelection::T_SHAPE_FREE && !isInkform()
        && objectType() != ToolSelection::T_ERASER_SELECTDELETE)
        update();
}

void BPath::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_optimizeCache && m_drawing)
        setCacheMode(QGraphicsItem::NoCache);
    // As in finishDrawing(), drawing ends before the picture is made. An outline that went through
    // setPath() is complete already and is not captured again.
    m_drawing = false;
    if (m_usesCache && !m_pictureComplete) {
        capturePicture();
        update();
    }

    const int t = objectType();
    if (t == ToolSelection::T_SELECTION || t == ToolSelection::T_ERASER_SELECTDELETE) {
        setData(ToolSelection::ID_TODELETE, false);
        QPainterPath area = m_path;
        if (area.elementCount() != 2) {
            // Both ends are read before the path is extended, since percentages refer to the
            // length of the path as it is at the call.
            const QPointF start = area.pointAtPercent(0.0);
            const QPointF end = area.pointAtPercent(1.0);
            area.moveTo(start);
            area.lineTo(end);
            QPolygonF polygon;
            // Samples the lasso at 0, 0.02 and so on up to 0.98 of its length, the line between
            // its ends included, and rounds each point to whole coordinates. However long the
            // lasso was, the receivers get 50 points; a straight line of two elements is passed on
            // as drawn.
            for (int i = 0; i < kLassoSamples; ++i)
                polygon << QPointF(area.pointAtPercent(i / double(kLassoSamples)).toPoint());
            area = QPainterPath();
            area.addPolygon(polygon);
        }
        // The deletion waits for the event loop, so the object is still valid while the signal is
        // handled; hiding it first keeps the lasso out of sight for the receivers.
        deleteLater();
        hide();
        emit selectionArea(area);
        return;
    }
    if (t == ToolSelection::T_PEN_LASER)
        startLaserFade(true);
    if (t == ToolSelection::T_SHAPE_FREE || isInkform()) {
        // A free shape gives way to the shape made of it; a sketch stroke stays in sight while
        // the sketch grows, and a refused one is taken away by the board.
        if (t == ToolSelection::T_SHAPE_FREE)
            hide();
        // A creation time of 0 counts as unknown and is replaced by 500, while a recorded 1200 is
        // passed on as it is.
        const int time
                = animationCreationTime() != 0 ? animationCreationTime() : kFreeShapeDefaultTime;
        if (t == ToolSelection::T_SHAPE_FREE)
            emit detectShape(m_path, time, this);
        else
            emit detectInkform(m_path, time, this);
        return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
    // Done after the base class, whose handling of the release may select the item.
    if (isPenGroup())
        setSelected(false);
}

#include "moc_bpath.cpp"
