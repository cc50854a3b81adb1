// Reading the SVG document of one SMART Notebook page: its header, its page colour and its
// objects with the attributes SMART adds (links, locks, animations, instruments).
#include "smartfile.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "core/settings.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/iriresolver.h"
#include "formats/svg/svgcodec.h"
#include "model/bdocument.h"
#include "model/bemptyobject.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "model/texturestamp.h"
#include "objects/bsmartanimation.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "smartiriresolver.h"
#include "storage/documents/bobjectaction.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImageWriter>
#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtMath>

#include <cmath>
#include <memory>

namespace {
// Appended right after a closing paragraph tag when the outermost tspan ends, so the next line of
// text already stands in an open paragraph.
const QString kParagraphStart = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "text-indent:0px; white-space:pre-wrap;\">");
const QString kFileScheme = QStringLiteral("file://");
// Swapped for the pidx address below before any link is tested, so that this script call passes
// the same scheme check as a written page link.
const QString kFirstPage = QStringLiteral("firstPage();");
const QString kFirstPageLink = QStringLiteral("pidx://1");
// Compared as an exact string wherever a lock is read; any other value of "locked" leaves the
// object free.
const QString kLockedValue = QStringLiteral("30");
// A coordinate or size past this is damage, not a page.
constexpr double kLargestCoordinate = 1.0e6;

QString attribute(const QXmlStreamReader &reader, const char *name)
{
    return reader.attributes().value(QLatin1String(name)).toString();
}

bool hasAttribute(const QXmlStreamReader &reader, const char *name)
{
    return reader.attributes().hasAttribute(QLatin1String(name));
}

// Halves upward, as the instruments' positions are stored.
int roundedPosition(const QString &text)
{
    // Text that is no number gives 0. The bound also keeps the value within what an int can hold.
    // With the floor, 2.5 becomes 3 and -2.5 becomes -2.
    const double value = text.toDouble();
    if (!std::isfinite(value) || std::fabs(value) > kLargestCoordinate)
        return 0;
    return int(std::floor(value + 0.5));
}

// "file:///" and the path, as a file address spells an absolute path.
QString fileLink(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// The element's own "opacity" given to the item as a whole: SMART groups of their own kind
// (pens, tables) are seen through as one.
void applyGroupOpacity(const QXmlStreamReader &reader, BObject *object)
{
    if (!hasAttribute(reader, "opacity") || !object || !object->graphicsItem())
        return;
    // Text that does not parse leaves the item's opacity as it was, while a number out of range is
    // clamped: 1.5 is applied as 1.
    bool ok = false;
    const double opacity = attribute(reader, "opacity").trimmed().toDouble(&ok);
    if (ok && std::isfinite(opacity))
        object->graphicsItem()->setOpacity(qBound(0.0, opacity, 1.0));
}

bool isInstrument(const QString &name)
{
    return name == QLatin1String("ruler") || name == QLatin1String("protractor")
           || name == QLatin1String("geodreieck") || name == QLatin1String("compass");
}

// Page ids become parts of names elsewhere; a file's own id is taken only when it is plain.
bool isPlainId(const QString &id)
{
    // Letters, digits, dot, underscore and hyphen, 1 to 64 of them: "page-1.2" is taken, "a/b" is
    // not. The two dot names match the pattern and so are refused separately.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return plain.match(id).hasMatch() && id != QLatin1String(".") && id != QLatin1String("..");
}
} // namespace

// What a group's start tag says, kept until its end tag, when the group's object exists and can
// take it. The entry owns its animation but has no destructor: whoever drops an entry must hand
// the animation on or delete it.
struct SmartFile::GroupEntry
{
    QString shortcut;
    bool locked = false;
    BSmartAnimation *animation = nullptr;
};

// Shapes lie around the origin from -2 to 2, drawn for a line running towards positive x: the tip
// of ArrowEnd is at (2, 0), that of ArrowStart at (-2, 0). withMarkers relies on this when it
// scales by the stroke width and rotates to the line's direction. The map is built once, on the
// first call.
const QMap<QString, QPainterPath> &SmartFile::markerShapes()
{
    static const QMap<QString, QPainterPath> shapes = [] {
        QMap<QString, QPainterPath> made;
        QPainterPath square;
        square.addRect(QRectF(-2, -2, 4, 4));
        made.insert(QStringLiteral("Square"), square);
        QPainterPath circle;
        circle.addEllipse(QRectF(-2, -2, 4, 4));
        made.insert(QStringLiteral("Circle"), circle);
        QPainterPath diamond(QPointF(-2, 0));
        diamond.lineTo(0, 2);
        diamond.lineTo(2, 0);
        diamond.lineTo(0, -2);
        diamond.closeSubpath();
        made.insert(QStringLiteral("Diamond"), diamond);
        QPainterPath arrowStart(QPointF(-2, 0));
        arrowStart.lineTo(2, -2);
        arrowStart.lineTo(2, 2);
        arrowStart.closeSubpath();
        made.insert(QStringLiteral("ArrowStart"), arrowStart);
        QPainterPath arrowEnd(QPointF(2, 0));
        arrowEnd.lineTo(-2, -2);
        arrowEnd.lineTo(-2, 2);
        arrowEnd.closeSubpath();
        made.insert(QStringLiteral("ArrowEnd"), arrowEnd);
        return made;
    }();
    return shapes;
}

// Looks for a known name anywhere in the value, so "url(#ArrowEnd)" gives "ArrowEnd". Without a
// match the result is empty, which withMarkers takes as no marker at that end.
QString SmartFile::markerNameOf(const QString &value)
{
    static const QStringList names
            = {QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Diamond"),
               QStringLiteral("ArrowStart"), QStringLiteral("ArrowEnd")};
    for (const QString &name : names) {
        if (value.contains(name))
            return name;
    }
    return QString();
}

namespace {
// The direction of the outline where it leaves its first point (or reaches its last), in
// degrees; 0 when all its points are one.
qreal endDirection(const QPainterPath &outline, bool atStart)
{
    const int count = outline.elementCount();
    const QPointF end
            = atStart ? QPointF(outline.elementAt(0)) : QPointF(outline.elementAt(count - 1));
    // Walks inward from the end until a point differs from it, since repeated points have no
    // direction. For (0,0), (0,0), (10,10) the start gives 45 degrees from the third point. On a
    // curve the neighbours are its control points, so the tangent is found rather than the chord.
    for (int step = 1; step < count; ++step) {
        const QPointF other = atStart ? QPointF(outline.elementAt(step))
                                      : QPointF(outline.elementAt(count - 1 - step));
        if (QLineF(end, other).length() > 1e-9) {
            // Both cases point the way the line is drawn, not outward from the end; the arrow
            // shapes are mirrored to suit.
            const QPointF along = atStart ? other - end : end - other;
            return qRadiansToDegrees(std::atan2(along.y(), along.x()));
        }
    }
    return 0.0;
}
} // namespace

// Adds the marker shapes to a copy of the outline as further subpaths. An empty outline, or names
// that are empty or unknown, give the outline back with its element count unchanged, and
// readObjectAttributes uses that count to see whether anything was added.
QPainterPath SmartFile::withMarkers(const QPainterPath &outline, qreal strokeWidth,
                                    const QString &startName, const QString &endName)
{
    if (outline.elementCount() == 0)
        return outline;
    // A hairline still shows its ends; a width past a page is damage.
    const qreal width = std::isfinite(strokeWidth) && strokeWidth > 0
                                ? std::min(strokeWidth, kLargestCoordinate)
                                : 1.0;
    QPainterPath joined = outline;
    const auto join = [&](const QString &name, bool atStart) {
        const auto shape = markerShapes().constFind(name);
        if (name.isEmpty() || shape == markerShapes().constEnd())
            return;
        // Ends and directions are taken from the original outline, not from the joined path: once
        // the start marker is added, the last element of the joined path belongs to the marker and
        // not to the line.
        const int last = outline.elementCount() - 1;
        const QPointF at
                = atStart ? QPointF(outline.elementAt(0)) : QPointF(outline.elementAt(last));
        // A line has no fill of its own: copies nested closer than the pen is wide let the
        // stroke cover the shape's inside, so the head shows solid in every format.
        for (const qreal scale : {1.0, 0.75, 0.5, 0.25}) {
            // QTransform applies the last call first: the shape is scaled, then rotated, then
            // moved. With a width of 4 and a line ending rightwards at (100, 50), the ArrowEnd tip
            // (2, 0) goes to (8, 0) and lands at (108, 50); the half-size copy has its tip at
            // (104, 50).
            QTransform place;
            place.translate(at.x(), at.y());
            place.rotate(endDirection(outline, atStart));
            place.scale(width * scale, width * scale);
            joined.addPath(place.map(shape.value()));
        }
    };
    join(startName, true);
    join(endName, false);
    return joined;
}

// True when the last span of the text has nothing between its tags: "<span></span>" qualifies,
// "<span>a</span>" does not. readObjectAttributes asks this when a paragraph ends, to decide
// whether the line needs a break to keep its height.
bool SmartFile::endsWithEmptySpan(const QString &text)
{
    const int span = text.lastIndexOf(QLatin1String("<span"));
    if (span < 0)
        return false;
    const int close = text.indexOf(QLatin1Char('>'), span);
    if (close < 0)
        return false;
    // Comparing with close + 1 demands that the closing tag follows directly; finding one further
    // on would mean that the span has content.
    return text.indexOf(QLatin1String("</span>"), close) == close + 1;
}

// Reads the header and background first, then walks the remaining elements in one loop. Each
// element goes to the codec, which makes or extends the current object; afterwards the SMART
// attributes are laid on that object. Tables, fancy pens and flash elements bypass the codec's
// usual path through their own methods. Group properties wait on a stack until the group's end
// tag, and text styles and object finishing come after the loop.
void SmartFile::readPage(BPage *page, const QByteArray &data)
{
    if (!page)
        return;
    SvgCodec codec(new SmartIriResolver(this));
    codec.setPositionedTextLines(true);
    codec.clearTextStyles();
    // A long lesson would hold every page's pixels: they are decoded when shown.
    codec.setPicturesOnDemand(true);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    // Names such as "xlink:href" and "xml:id" are compared as they are written. With namespace
    // processing on, a prefix that is not declared would be a reader error and would end the page
    // there.
    reader.setNamespaceProcessing(false);
    // These members belong to one page and must be cleared before the header is read: the header
    // sets the canvas size the background needs, and the ink count and stamp cache must not carry
    // over from the page before. The budget below is the exception and lives on from page to page.
    m_pageNotes.clear();
    m_pageCanvas = QSizeF();
    m_pageInkBytes = 0;
    m_pageInkReported = false;
    m_pageInkStamps.clear();
    if (!m_budget)
        m_budget = std::make_shared<ReadBudget>();

    bool reprocess = false;
    if (!m_galleryPages) {
        // The background is read only after a title was found. If the objects' group comes first,
        // the header stops on it and the background step is passed over.
        if (readPageHeader(reader, page))
            readPageBackground(reader, page);
        // Both stop on the objects' group, which is read as any other group.
        reprocess = reader.isStartElement();
    }

    // Open groups, innermost last. An entry is added and removed together with the step of depth,
    // so the two agree in size.
    QVector<GroupEntry> groups;
    // The depths at which a group was renamed for the codec, so that its end tag gets the same
    // name as its start tag.
    QVector<int> retagged;
    int depth = 0;
    int flattened = 0;
    QString pendingShortcut;
    bool pendingLock = false;
    int openSpans = 0;
    QString text;
    BObject *current = nullptr;
    const QStringList objectNames = SvgCodec::shapeElementNames() + SvgCodec::textElementNames();

    while (!reader.atEnd()) {
        // A pending element is handled once without advancing; the flag is cleared at once so that
        // the next round reads on.
        if (!reprocess)
            reader.readNext();
        reprocess = false;
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            break;
        }
        const QString name = reader.qualifiedName().toString();
        const bool start = reader.isStartElement();
        const bool end = reader.isEndElement();
        bool groupEnd = false;
        GroupEntry ended;

        if (start && name == QLatin1String("g")) {
            // Past the depth limit a group is merely counted, and its contents join the innermost
            // group that was kept. Depth stands still meanwhile, so later starts are counted too,
            // and the ends are matched against the counter before any real group is closed. The
            // test comes before the class is looked at, so tables and pens this deep are not read
            // as such.
            if (depth >= SvgCodec::kMostGroupDepth) {
                ++flattened;
                continue;
            }
            const QString kind = attribute(reader, "class");
            bool asGroup = kind == QLatin1String("group") || kind == QLatin1String("textshape")
                           || kind == QLatin1String("metafile");
            if (kind == QLatin1String("fancypen") || kind == QLatin1String("table")) {
                // The lock and link must be read now: readTable and readFancyPen move the reader
                // on to the group's end tag, where the start tag's attributes are gone.
                const bool locked = attribute(reader, "locked") == kLockedValue;
                const QString link
                        = hasAttribute(reader, "shortcut") ? elementLink(reader) : QString();
                BObject *made = kind == QLatin1String("table") ? readTable(reader, page)
                                                               : readFancyPen(reader, page, codec);
                // The reader now stands on the group's own end tag, which the next readNext
                // passes. This group therefore never enters the stack, and its lock and link are
                // set here rather than at a group end.
                if (made) {
                    made->setLocked(locked);
                    if (!link.isEmpty())
                        made->setHyperlink(link);
                    codec.collectObject(made);
                }
                continue;
            }
            GroupEntry entry;
            // Kept as written apart from the first-page call; the scheme is examined at the
            // group's end, when there is an object to link.
            if (hasAttribute(reader, "shortcut"))
                entry.shortcut = attribute(reader, "shortcut").replace(kFirstPage, kFirstPageLink);
            entry.locked = attribute(reader, "locked") == kLockedValue;
            // Must come before readObjectAttributes is called for this tag, since that puts the
            // group's animation into the last entry of the stack.
            groups.append(entry);
            ++depth;
            if (asGroup) {
                codec.setNextTagName(QStringLiteral("group"));
                retagged.append(depth);
            }
            // The group's animation waits in its entry for the group.
            readObjectAttributes(reader, page, nullptr, openSpans, text, groups);
        } else if (end && name == QLatin1String("g")) {
            if (flattened > 0) {
                --flattened;
                continue;
            }
            if (depth == 0)
                continue;
            // Checked before depth is lowered, because the start tag was recorded with the depth
            // it had after being raised.
            if (!retagged.isEmpty() && retagged.last() == depth) {
                codec.setNextTagName(QStringLiteral("group"));
                retagged.removeLast();
            }
            --depth;
            if (groups.isEmpty()) {
                if (firstItemOfKind("group end without a group"))
                    qWarning("Warning: group properties is empty");
                continue;
            }
            ended = groups.takeLast();
            pendingShortcut = ended.shortcut;
            pendingLock = ended.locked;
            groupEnd = true;
        } else if (start && name == QLatin1String("flash")) {
            const double x = attribute(reader, "x").toDouble();
            const double y = attribute(reader, "y").toDouble();
            const QString reference = attribute(reader, "xlink:href");
            // The resolved path becomes a file address unless it is one already. If nothing was
            // resolved, the raw reference still gives the placeholder its icon and name, and the
            // link made from it is cleared below.
            QString link = SmartIriResolver(this).resolve(reference, QString());
            if (!link.isEmpty() && !link.startsWith(kFileScheme))
                link = fileLink(link);
            if (BObject *placeholder
                = createFlashPlaceholder(x, y, link.isEmpty() ? reference : link, page)) {
                if (link.isEmpty())
                    placeholder->setHyperlink(QString());
                codec.collectObject(placeholder);
            }
            continue;
        }

        // At a group's end a changed pointer is the sign that the codec made an object for the
        // group. If it is unchanged, the group's lock, link and animation must not fall on
        // whatever object came before.
        BObject *before = current;
        codec.readElement(&reader, document(), page, current, text);
        BObject *object = nullptr;
        if (groupEnd) {
            object = current != before ? current : nullptr;
        } else if (start && objectNames.contains(name)) {
            // The start of a shape or text has just set the current object, which may still be
            // null when the codec made nothing of it.
            object = current;
        } else if ((start || end) && (name == QLatin1String("tspan") || objectNames.contains(name))
                   && dynamic_cast<BText *>(current)) {
            // Spans and end tags matter to text alone: the paragraph handling needs both ends of a
            // tspan. For a current object of another kind nothing is passed on.
            object = current;
        }

        if (groupEnd) {
            if (object) {
                if (pendingLock)
                    object->setLocked(true);
                // Three ways for a link: file addresses are looked up in the package, page links
                // stay as they are, and the rest goes through the resolver. elementLink makes the
                // same choice for single objects, so a change to one belongs in the other.
                if (!pendingShortcut.isEmpty()) {
                    QString link = pendingShortcut;
                    if (link.startsWith(kFileScheme))
                        link = resolveFileLink(link);
                    else if (!link.startsWith(QLatin1String("pidx://"))
                             && !link.startsWith(QLatin1String("page://")))
                        link = IriResolver().resolveLink(link);
                    object->setHyperlink(link);
                }
                if (ended.animation) {
                    // The object takes the animation over. Clearing the entry's pointer makes the
                    // delete below free just those animations that found no object.
                    object->setAnimation(ended.animation);
                    ended.animation = nullptr;
                }
            }
            delete ended.animation;
            pendingShortcut.clear();
            pendingLock = false;
            continue;
        }
        // Instruments have no object on the page but still carry a position, so they are passed on
        // with a null object and become page events.
        if (!object) {
            if (start && isInstrument(name))
                readObjectAttributes(reader, page, nullptr, openSpans, text, groups);
            else if (start && name != QLatin1String("g"))
                qCDebug(documentItemsLog, "Error - read object is null");
            continue;
        }
        readObjectAttributes(reader, page, object, openSpans, text, groups);
        // End tags carry no attributes, so the lock is read at the start tag alone.
        if (start && attribute(reader, "locked") == kLockedValue)
            object->setLocked(true);
    }
    codec.finishGroups();
    // Groups are still open here when the loop broke off at an error; their animations were handed
    // to nobody.
    for (GroupEntry &entry : groups)
        delete entry.animation;
    // The reader stops at the fault: what came before it stays on the page, and the load tells
    // of the rest once for the whole file.
    if (reader.hasError() && !data.isEmpty()) {
        // An empty document also leaves the reader with an error, but the condition above keeps it
        // from being reported as damage.
        qWarning("SmartFile: page %s is damaged at line %lld: %s", qUtf8Printable(page->id()),
                 reader.lineNumber(), qUtf8Printable(reader.errorString()));
        // Kept counted from one: index 0 is noted as page 1.
        if (m_budget)
            m_budget->damagedPages << document()->pageIndex(page->id()) + 1;
    }

    forEachPageObject(page, *codec.textStylesAction());
    const QList<BObject *> objects = page->objectList(false, true);
    for (BObject *object : objects)
        codec.finishReadObject(object, page);
    if (!m_pageNotes.isEmpty())
        if (firstItemOfKind("objects without their own kind"))
            qDebug("SmartFile: page %s: %s read without their own kind", qUtf8Printable(page->id()),
                   qUtf8Printable(loggedValue(m_pageNotes.join(QStringLiteral(", ")))));
}

// True once the title is read, which tells readPage to go on with the background. False on an
// error, at the end of the data, or on the foreground group; in the last case the reader is left
// on that start tag for readPage to handle. Elements between these are passed over.
bool SmartFile::readPageHeader(QXmlStreamReader &reader, BPage *page)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            return false;
        }
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.qualifiedName();
        if (name == QLatin1String("svg")) {
            const QString id = attribute(reader, "xml:id");
            if (isPlainId(id)) {
                QString unique = id;
                BDocument *doc = document();
                // The page's own present id does not count as taken, so reading a page whose id
                // already matches leaves it alone. On a real clash makePageId gets the same test
                // for the new id.
                const auto taken = [doc, page](const QString &candidate) {
                    return doc->containsPage(candidate) && page->id() != candidate;
                };
                if (taken(unique))
                    unique = BPage::makePageId(4, taken);
                page->setId(unique);
            }
            const int width = attribute(reader, "width").toInt();
            const int height = attribute(reader, "height").toInt();
            // Kept as fractions and before any check, because paintedCanvas tests the size itself.
            // The two can differ: a width of "800.5" fails toInt and leaves the page size alone,
            // yet the canvas keeps 800.5.
            m_pageCanvas = QSizeF(attribute(reader, "width").toDouble(),
                                  attribute(reader, "height").toDouble());
            if (width > 0 && height > 0 && width <= kMaxPageSide && height <= kMaxPageSide)
                page->setPageSize(QSize(width, height));
            if (hasAttribute(reader, "shadetype")) {
                const int left = attribute(reader, "shadeleft").toInt();
                const int top = attribute(reader, "shadetop").toInt();
                const int right = attribute(reader, "shaderight").toInt();
                const int bottom = attribute(reader, "shadebottom").toInt();
                // The attributes give edges while QRect wants a size: left 10 and right 110 make a
                // width of 100. Edges in the wrong order give an invalid rectangle, and the shade
                // is then left out.
                const QRect shade(left, top, right - left, bottom - top);
                const bool fits = std::abs(left) <= kMaxPageSide && std::abs(top) <= kMaxPageSide
                                  && std::abs(right) <= kMaxPageSide
                                  && std::abs(bottom) <= kMaxPageSide;
                if (fits && shade.isValid()) {
                    page->showShadeAt(shade);
                    page->hideShade();
                }
            }
        } else if (name == QLatin1String("g")
                   && attribute(reader, "class") == QLatin1String("foreground")) {
            return false;
        } else if (name == QLatin1String("title")) {
            // A child element inside the title raises a reader error. The header then returns
            // false, and the page's main loop stops at the same error.
            page->setTitle(reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
            if (reader.hasError()) {
                qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
                return false;
            }
            return true;
        }
    }
    return false;
}

namespace {
// A size from attribute values that may be allocated as a picture: finite, positive and
// within the picture limit of every outside picture.
bool allocatable(double width, double height)
{
    // Sides under 1 are refused because cut to whole pixels they would be 0. The product is formed
    // in double, so two large sides cannot overflow it.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1)
        return false;
    return width * height <= double(LimitedImageReader::largestPixels());
}

// A pattern's picture: embedded data or an entry of the package.
QImage patternImage(SmartFile *file, const QString &reference)
{
    // Embedded pictures are the base64 text after the first comma; without a comma there is no
    // picture. Both ways read through LimitedImageReader, so its limits hold for embedded and
    // packaged pictures alike. A null image means that nothing is to be drawn.
    if (reference.startsWith(QLatin1String("data:"))) {
        const int comma = reference.indexOf(QLatin1Char(','));
        if (comma < 0)
            return QImage();
        return LimitedImageReader::fromData(
                QByteArray::fromBase64(reference.mid(comma + 1).toLatin1()));
    }
    const QString path = SmartIriResolver(file).resolve(reference, QString());
    if (path.isEmpty())
        return QImage();
    PictureFileReader reader(path);
    return LimitedImageReader::read(reader);
}

struct PatternImage
{
    double x;
    double y;
    double width;
    double height;
    QString reference;
};

// The pixels a page's background takes of the lesson's budget while its tiles and canvas are
// painted; all but those of the picture the page keeps go back when the background is read.
class BackgroundPixels
{
public:
    // Without a current budget the pointer is null, and reserving, releasing and handing over all
    // become no-ops that allow everything.
    BackgroundPixels()
        : m_budget(DocumentBudget::current())
    {
    }
    ~BackgroundPixels()
    {
        // Runs on every way out of readPageBackground, early returns included. With a 100 x 100
        // tile and an 800 x 600 canvas taken, 490,000 pixels are lent; once the canvas is kept,
        // 10,000 are given back here and 480,000 stay reserved.
        if (m_budget && m_lent > 0)
            m_budget->releasePixels(m_lent);
    }
    BackgroundPixels(const BackgroundPixels &) = delete;
    BackgroundPixels &operator=(const BackgroundPixels &) = delete;

    // False, with the picture left out, when the budget has no room for a picture of the size.
    bool take(double width, double height)
    {
        if (!m_budget)
            return true;
        const qint64 pixels = qint64(width) * qint64(height);
        if (!m_budget->reservePixels(pixels)) {
            m_budget->noteLeftOut(DocumentBudget::Pictures);
            return false;
        }
        m_lent += pixels;
        return true;
    }
    // A pattern's picture, decoded with its pixels reserved, once painted into its tile.
    void painted(const QImage &picture)
    {
        if (m_budget)
            m_budget->releasePixels(qint64(picture.width()) * picture.height());
    }
    // The picture the page keeps: the page holds its pixels from now on.
    void kept(const QImage &picture)
    {
        if (m_budget)
            m_lent -= qint64(picture.width()) * picture.height();
    }

private:
    DocumentBudget *m_budget;
    qint64 m_lent = 0;
};

// Patterns placed on a page's canvas past these are left out: each is painted over the canvas.
constexpr int kMostPlacedPatterns = 1000;

// Whether pixels of a background may still be painted while the document is read; the
// pictures are left out past the bound, told once.
bool paintable(double pixels)
{
    DocumentBudget *budget = DocumentBudget::current();
    return !budget || budget->takePaintedPixels(qint64(pixels));
}

// The page's canvas of the size its document declares, the patterns placed on it. Null when the
// canvas is past what a picture or the budget allows.
QImage paintedCanvas(const QVector<QPair<QString, QPointF>> &placed,
                     const QMap<QString, QImage> &patterns, BackgroundPixels &pixels,
                     const QSizeF &size, const QString &pageId)
{
    // The order matters because the tests stop at the first refusal: a size that is no picture at
    // all costs nothing of the painting bound, and pixels are reserved last, when the canvas is
    // otherwise allowed.
    if (!allocatable(size.width(), size.height())
        || !paintable(std::floor(size.width()) * std::floor(size.height()))
        || !pixels.take(size.width(), size.height())) {
        if (firstItemOfKind("canvas too large"))
            qWarning("SmartFile: page %s: a canvas of %g x %g is too large, its background is "
                     "left out",
                     qUtf8Printable(pageId), size.width(), size.height());
        if (DocumentBudget *budget = DocumentBudget::current())
            budget->noteLeftOut(DocumentBudget::Pictures);
        return QImage();
    }
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before patterns are drawn that may
    // not cover it.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Drawn in the order of the document, so a later pattern covers an earlier one. The ids were
    // checked against the painted tiles when they were placed.
    for (const auto &pattern : placed)
        painter.drawImage(pattern.second, patterns.value(pattern.first));
    return canvas;
}

// The background picture as PNG bytes, kept beside it: the page can give the pixels back while
// it is not shown and decode them again, and a save writes the bytes as they are.
QByteArray backgroundBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Written while the lesson opens: Qt's PNG writer turns a quality of 80 into zlib's fastest
    // level, half the default's time for a photo at a third more bytes.
    writer.setQuality(80);
    // A failed write may have left part of a file in the buffer; an empty array stands for failure
    // instead.
    if (!writer.write(picture))
        bytes.clear();
    return bytes;
}
} // namespace

// Makes an 8 x 8 tile in the background colour with one line of the foreground colour along its
// edge. Style "1" draws it across the top, style "2" down the left side, so tiling repeats the
// line every 8 pixels. Any other style leaves the background untouched.
void SmartFile::applyHatchPattern(PageBackground &background, const QString &foreground,
                                  const QString &backgroundColor, const QString &style)
{
    QPoint to;
    if (style == QLatin1String("1")) {
        to = QPoint(7, 0);
    } else if (style == QLatin1String("2")) {
        to = QPoint(0, 7);
    } else {
        if (firstItemOfKind("unsupported pattern"))
            qDebug().noquote() << "Warning: unsupported custom pattern, id:" << loggedValue(style);
        return;
    }
    background.fillMode = PageBackground::TILED;
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(backgroundColor));
    {
        // The inner scope ends the painter before the tile is turned into a pixmap; an image
        // should not be copied while a painter is still open on it.
        QPainter painter(&tile);
        painter.setPen(QPen(QColor(foreground), 1));
        painter.drawLine(QPoint(0, 0), to);
    }
    background.setPixmap(QPixmap::fromImage(tile));
}

// Reads from the title up to the foreground group or the closing svg tag. Patterns are painted
// into tiles when they end, and later rects choose among colour, gradient and tiles. A picture is
// packed and handed to the page last. A reader error returns without setting any background. The
// reader must stay on the foreground group's start tag, since readPage carries on from it.
void SmartFile::readPageBackground(QXmlStreamReader &reader, BPage *page)
{
    SvgCodec codec(new SmartIriResolver(this));
    PageBackground background;
    BackgroundPixels pixels;
    // The tile or the canvas that becomes the page's picture.
    QImage kept;
    // The patterns placed on the page's canvas, painted once the background is read.
    QVector<QPair<QString, QPointF>> placed;
    bool insidePattern = false;
    QString patternId;
    QSizeF tileSize;
    // The right and bottom edges of the last part of a pattern. A part without its own x or y
    // starts there, so parts line up side by side.
    qreal lastRight = 0;
    qreal lastBottom = 0;
    QVector<PatternImage> images;
    QMap<QString, QStringList> hatches;
    QMap<QString, QImage> patternPictures;
    // The tiles of one page share the limit of one outside picture.
    double patternPixels = 0;

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            return;
        }
        const QString name = reader.qualifiedName().toString();
        if (reader.isEndElement() && name == QLatin1String("svg"))
            break;
        if (reader.isEndElement() && name == QLatin1String("pattern") && insidePattern) {
            insidePattern = false;
            if (hatches.contains(patternId)) {
                // A hatch goes onto the background as soon as its pattern ends, without waiting
                // for a rect that names it. It is not entered among the painted tiles.
                const QStringList hatch = hatches.value(patternId);
                applyHatchPattern(background, hatch.at(0), hatch.at(1), hatch.at(2));
            } else if (!allocatable(std::floor(tileSize.width()), std::floor(tileSize.height()))
                       || patternPixels
                                          + std::floor(tileSize.width())
                                                    * std::floor(tileSize.height())
                                  > double(LimitedImageReader::largestPixels())) {
                if (firstItemOfKind("pattern too large"))
                    qWarning("SmartFile: page %s: pattern %s of %g x %g is left out",
                             qUtf8Printable(page->id()), qUtf8Printable(loggedValue(patternId)),
                             tileSize.width(), tileSize.height());
            } else if (!paintable(std::floor(tileSize.width()) * std::floor(tileSize.height()))
                       || !pixels.take(std::floor(tileSize.width()),
                                       std::floor(tileSize.height()))) {
                if (firstItemOfKind("pattern past the budget"))
                    qWarning("SmartFile: page %s: pattern %s of %g x %g is left out, the "
                             "lesson's pictures took their share",
                             qUtf8Printable(page->id()), qUtf8Printable(loggedValue(patternId)),
                             tileSize.width(), tileSize.height());
            } else {
                QImage tile(int(tileSize.width()), int(tileSize.height()),
                            QImage::Format_ARGB32_Premultiplied);
                tile.fill(Qt::transparent);
                QPainter painter(&tile);
                // Parts are drawn in the order they were read, each stretched to its declared
                // size. One that is too large, past the painting bound or unreadable is passed
                // over, and the tile keeps the others.
                for (const PatternImage &image : qAsConst(images)) {
                    // The first picture is no larger than the tile counted already; those
                    // over it cost their own pixels.
                    if (!allocatable(image.width, image.height)
                        || (&image != &images.first()
                            && !paintable(std::floor(image.width) * std::floor(image.height))))
                        continue;
                    const QImage picture = patternImage(this, image.reference);
                    if (picture.isNull())
                        continue;
                    painter.drawImage(QPointF(image.x, image.y),
                                      picture.scaled(int(image.width), int(image.height),
                                                     Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation));
                    pixels.painted(picture);
                }
                painter.end();
                // Counted only for tiles really painted, so a refused pattern does not use up the
                // shared limit of those after it.
                patternPixels += double(tile.width()) * tile.height();
                patternPictures.insert(patternId, tile);
            }
            // The next pattern must not inherit this one's id or pictures; its size is reset at
            // its start tag.
            patternId.clear();
            images.clear();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        // Groups before the foreground are not entered as units: their tags are passed over and
        // the rects inside them are read like any others.
        if (name == QLatin1String("g")) {
            if (attribute(reader, "class") == QLatin1String("foreground"))
                break;
            continue;
        }
        if (name == QLatin1String("pattern")) {
            insidePattern = true;
            patternId = attribute(reader, "id");
            tileSize = QSizeF(0, 0);
            lastRight = lastBottom = 0;
            images.clear();
            if (hasAttribute(reader, "st_hbstyle"))
                hatches.insert(patternId, {attribute(reader, "st_hbfgcolor"),
                                           attribute(reader, "st_hbbkcolor"),
                                           attribute(reader, "st_hbstyle")});
            continue;
        }
        if (insidePattern && (name == QLatin1String("rect") || name == QLatin1String("image"))) {
            // Example: an image at x 0 with width 20, then a part without x and with width 12. The
            // second starts at 20 and ends at 32, so the tile becomes 32 wide.
            const double x
                    = hasAttribute(reader, "x") ? attribute(reader, "x").toDouble() : lastRight;
            const double y
                    = hasAttribute(reader, "y") ? attribute(reader, "y").toDouble() : lastBottom;
            const double width = attribute(reader, "width").toDouble();
            const double height = attribute(reader, "height").toDouble();
            lastRight = hasAttribute(reader, "width") ? x + width : x;
            lastBottom = hasAttribute(reader, "height") ? y + height : y;
            // A value that is not finite must not reach the tile size, or the whole pattern would
            // be refused for one bad part.
            if (std::isfinite(lastRight) && std::isfinite(lastBottom))
                tileSize = QSizeF(std::max(tileSize.width(), lastRight),
                                  std::max(tileSize.height(), lastBottom));
            // A rect inside a pattern widens the tile but is not painted.
            if (name == QLatin1String("image"))
                images.append({x, y, width, height, attribute(reader, "xlink:href")});
            continue;
        }
        if (name == QLatin1String("linearGradient") || name == QLatin1String("radialGradient")) {
            // Gradients are stored in this method's own codec, where a rect's style finds them
            // later by id. They must therefore stand before the rect that uses them.
            codec.readGradient(&reader, name == QLatin1String("linearGradient") ? 0 : 1);
            continue;
        }
        if (name != QLatin1String("rect"))
            continue;
        if (hasAttribute(reader, "fill")) {
            const QString fill = attribute(reader, "fill");
            if (fill.startsWith(QLatin1String("url(#"))) {
                // Takes the id out of the brackets: "url(#p1)" has 8 characters, so 2 are read
                // from position 5, giving "p1". A pattern that was left out or has not ended yet
                // is not in the map, and the rect is passed over.
                const QString id = fill.mid(5, fill.size() - 6);
                if (!patternPictures.contains(id))
                    continue;
                const double x = attribute(reader, "x").toDouble();
                const double y = attribute(reader, "y").toDouble();
                if (std::isfinite(x) && std::isfinite(y) && placed.size() < kMostPlacedPatterns)
                    placed.append({id, QPointF(x, y)});
                continue;
            }
            // Text that names no colour keeps the colour read so far; among several valid rects
            // the last one wins.
            const QColor named(fill);
            if (named.isValid())
                background.color = named;
        } else if (hasAttribute(reader, "style")) {
            // Drops the closing bracket, then takes what follows the hash sign: "fill:url(#g1)"
            // gives "g1". Gradients are looked up before patterns, so an id used for both means
            // the gradient.
            const QString style = attribute(reader, "style").chopped(1);
            const QString id = style.mid(style.indexOf(QLatin1Char('#')) + 1);
            if (QGradient *gradient = codec.gradientById(id))
                background.gradient = *gradient;
            else if (patternPictures.contains(id))
                kept = patternPictures.value(id);
            else
                qCDebug(documentItemsLog).noquote()
                        << "Warning: background pattern not found.for id:" << loggedValue(id);
        } else {
            if (firstItemOfKind("background without fill"))
                qWarning("SmartFile: background rect has neither fill not style value.");
        }
    }
    if (reader.hasError())
        return;
    // Placed patterns win over a single tile chosen by a style. If the canvas is refused, that
    // tile, if there was one, is still used.
    if (!placed.isEmpty()) {
        const QImage canvas
                = paintedCanvas(placed, patternPictures, pixels, m_pageCanvas, page->id());
        if (!canvas.isNull()) {
            background.fillMode = PageBackground::UNTRANSFORMED;
            kept = canvas;
        }
    }
    if (!kept.isNull()) {
        const QByteArray bytes = backgroundBytes(kept);
        // The packed bytes stay with the page while the lesson is open: the lesson's pictures
        // kept so share one bound.
        DocumentBudget *budget = DocumentBudget::current();
        // When the packed bytes do not fit, the page still gets its colour, gradient and hatch,
        // just not the picture. The pixels were not marked as kept, so they go back to the budget
        // on return.
        if (budget && !budget->takeKeptPictureBytes(bytes.size())) {
            if (firstItemOfKind("background past the budget"))
                qWarning("SmartFile: page %s: its background is left out, the lesson's "
                         "pictures took their share",
                         qUtf8Printable(page->id()));
            page->setBackground(background);
            return;
        }
        background.setImageFromFile(QString(), kept, bytes);
        // Held by the page only when it can give them back; else they stay the lesson's.
        pixels.kept(kept);
    }
    page->setBackground(background);
}

// Called after the codec has read the element, for start tags and, with text, for end tags. The
// object is null for groups and instruments. The span counter, the text and the group stack belong
// to readPage and carry state from one call to the next.
void SmartFile::readObjectAttributes(QXmlStreamReader &reader, BPage *page, BObject *object,
                                     int &openSpans, QString &text, QVector<GroupEntry> &groups)
{
    const QString name = reader.qualifiedName().toString();
    if (reader.isStartElement()) {
        if (hasAttribute(reader, "animationType")) {
            const BSmartAnimation::Type type
                    = BSmartAnimation::typeFromString(attribute(reader, "animationType"));
            const BSmartAnimation::Direction direction = BSmartAnimation::directionFromString(
                    attribute(reader, "animationOptions"), type);
            const BSmartAnimation::Speed speed
                    = BSmartAnimation::speedFromString(attribute(reader, "animationSpeed"));
            const BSmartAnimation::Repeat repeat
                    = BSmartAnimation::repeatFromString(attribute(reader, "animationRepeats"));
            const BSmartAnimation::Trigger trigger
                    = BSmartAnimation::triggerFromString(attribute(reader, "animationOccurs"));
            // A group has no object yet, so its animation is stored in the innermost entry and
            // moves to the object at the end tag.
            if (name == QLatin1String("g") || name == QLatin1String("group")) {
                if (!groups.isEmpty()) {
                    auto *animation = new BSmartAnimation;
                    animation->setAnimation(type, direction, speed, repeat, trigger);
                    // The entry owns its animation, so one that is already there must be freed
                    // before it is replaced.
                    delete groups.last().animation;
                    groups.last().animation = animation;
                }
            } else if (object && object->graphicsItem()) {
                auto *animation = new BSmartAnimation;
                object->setAnimation(animation);
                animation->setAnimation(type, direction, speed, repeat, trigger);
            }
        }
        if (name == QLatin1String("tspan")) {
            // Spans nest, and a paragraph ends only when the outermost one closes; the counter is
            // lowered again at the end tag.
            ++openSpans;
            if (hasAttribute(reader, "justification"))
                SvgCodec::justificationAlignment(attribute(reader, "justification"), text);
            return;
        }
        if (name == QLatin1String("text")) {
            if (auto *textObject = dynamic_cast<BText *>(object)) {
                // Missing or unreadable sizes give 0 and fail the tests below, so the text keeps
                // the size it has. A comparison with NaN is false, which keeps that out as well.
                const double width = attribute(reader, "editwidth").toDouble();
                const double height = attribute(reader, "editheight").toDouble();
                if (width > 0 && width < kLargestCoordinate)
                    textObject->setWidth(float(width));
                if (height > 0 && height < kLargestCoordinate)
                    textObject->setHeight(float(height));
            }
        }
        // Group links are left out here because readPage keeps them in the group's entry and sets
        // them at the end tag.
        if (object
            && (hasAttribute(reader, "soundtoken")
                || (hasAttribute(reader, "shortcut") && name != QLatin1String("g"))))
            object->setHyperlink(elementLink(reader));
        if (SvgCodec::shapeElementNames().contains(name)) {
            auto *path = dynamic_cast<BPath *>(object);
            if (path
                && (hasAttribute(reader, "marker-start") || hasAttribute(reader, "marker-end"))) {
                // Needs the path and the pen already read by the codec, since the markers are
                // scaled by the stroke's width.
                const QPainterPath joined
                        = withMarkers(path->path(), path->pen().widthF(),
                                      markerNameOf(attribute(reader, "marker-start")),
                                      markerNameOf(attribute(reader, "marker-end")));
                // An equal count means that no marker was joined, and the path is left untouched.
                if (joined.elementCount() != path->path().elementCount())
                    path->setPath(joined, false);
            }
            return;
        }
        if (isInstrument(name)) {
            // The file gives a point on the instrument, and a fixed offset for each kind turns it
            // into the position for the action: a ruler with pointx 500 is shown at x 150. A
            // missing point counts as 0 and gives a negative position.
            const int x = roundedPosition(attribute(reader, "pointx"));
            const int y = roundedPosition(attribute(reader, "pointy"));
            EventControl &events = page->eventControl();
            if (name == QLatin1String("ruler")) {
                // Every instrument adds two actions: one shows it on entering the page, the other
                // hides it on leaving, so that it does not stay over the next page.
                events.addAction(new ShowRulerTool(x - 350, y - 350), EventControl::PageEnter);
                events.addAction(new HideRulerTool, EventControl::PageExit);
            } else if (name == QLatin1String("protractor")) {
                events.addAction(new ShowProtractorTool(x - 200, y - 200), EventControl::PageEnter);
                events.addAction(new HideProtractorTool, EventControl::PageExit);
            } else if (name == QLatin1String("geodreieck")) {
                events.addAction(new ShowTriangleTool(x - 200, y - 200), EventControl::PageEnter);
                events.addAction(new HideTriangleTool, EventControl::PageExit);
            } else {
                events.addAction(new ShowCompassTool(x - 320, y - 240), EventControl::PageEnter);
                events.addAction(new HideCompassTool, EventControl::PageExit);
            }
        }
        return;
    }
    if (reader.isEndElement() && name == QLatin1String("tspan")) {
        // Two nested spans take the counter to 2 and back to 0, which gives one paragraph end, not
        // two. The first test keeps a stray end tag from driving the counter below zero.
        if (openSpans > 0 && --openSpans == 0) {
            // A paragraph ends: an empty last line keeps its height.
            if (endsWithEmptySpan(text))
                text += QStringLiteral("<br />");
            text += QStringLiteral("</p>") + kParagraphStart;
        }
    }
}

// Gives the address for an object's hyperlink, or an empty string when there is none to keep. A
// sound takes precedence over a shortcut when both are there.
QString SmartFile::elementLink(const QXmlStreamReader &reader)
{
    const bool sound = hasAttribute(reader, "soundtoken");
    QString link = sound ? attribute(reader, "soundtoken") : attribute(reader, "shortcut");
    link.replace(kFirstPage, kFirstPageLink);
    if (link.startsWith(kFileScheme))
        return resolveFileLink(link);
    // A sound is a name in the package even without a scheme, so it is extracted rather than
    // resolved as an address; one that cannot be extracted gives no link.
    if (sound) {
        const QString path = extractEntry(link);
        return path.isEmpty() ? QString() : fileLink(path);
    }
    if (link.startsWith(QLatin1String("pidx://")) || link.startsWith(QLatin1String("page://")))
        return link;
    // Web addresses stay; files of this computer are no part of the lesson.
    return IriResolver().resolveLink(link);
}

QString SmartFile::resolveFileLink(const QString &link)
{
    const QString path = extractEntry(link.mid(kFileScheme.size()));
    if (path.isEmpty()) {
        if (firstItemOfKind("link out of the package"))
            qDebug().noquote() << "SmartFile: link to a file outside the package dropped:"
                               << loggedValue(link);
        return QString();
    }
    return fileLink(path);
}

// Stands in for a flash object with a group of two: an icon of 128 x 128 chosen by the file's
// suffix and, below it, the file's name. At (40, 60) the icon reaches down to y 188, where the
// name begins. Null when the position is damaged or neither part could be made; the caller
// collects the group into whatever group is open.
BObject *SmartFile::createFlashPlaceholder(qreal x, qreal y, const QString &link, BPage *page)
{
    if (!page || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kLargestCoordinate
        || std::fabs(y) > kLargestCoordinate)
        return nullptr;
    const QFileInfo info(link);
    const QString icon = Settings::instance()->fileFormatIcon(info.suffix());
    QList<BObject *> members;
    if (BObject *picture = page->addImage(QRectF(x, y, 128, 128), icon, QString(), false))
        members << picture;
    // Escaped because the text is taken as HTML: an ampersand or angle bracket in a file name must
    // show as itself.
    if (BObject *name = page->addText(QRectF(x, y + 128, -1, -1), info.fileName().toHtmlEscaped()))
        members << name;
    if (members.isEmpty())
        return nullptr;
    BObject *group = page->addGroup(members);
    if (!group)
        return nullptr;
    group->setHyperlink(link);
    return group;
}

namespace {
// Cells past this are damage, not a lesson's table.
constexpr int kMostTableCells = 10000;
// A pen of more inks, or an ink wider than this, is damage: each ink is a picture.
constexpr int kMostInks = 64;
// Used both as the widest stamp and as the largest side of a band's texture, in pixels.
constexpr double kLargestInk = 1024;
} // namespace

// Expects the reader on the table group's start tag and leaves it on the matching end tag. Each
// inner svg element is a cell. The codec reads the cell's text onto the page like any other
// object, and at the cell's end it is moved off the page into the cell. After a reader error the
// table keeps the cells read so far.
BObject *SmartFile::readTable(QXmlStreamReader &reader, BPage *page)
{
    SvgCodec codec(new SmartIriResolver(this));
    codec.clearTextStyles();
    auto *table = new Table;
    // The table's own rotation and opacity; its cells are written in its unrotated frame. Its
    // lines and fill come from its settings element, not from the group.
    const QPen pen = table->pen();
    // Saved and put back around the style reading, which may overwrite them with values from the
    // group.
    const QBrush brush = table->brush();
    codec.readStyleAttributes(table, &reader);
    table->setPen(pen);
    table->setBrush(brush);
    applyGroupOpacity(reader, table);
    QVector<TableCell *> cells;
    TableCell *cell = nullptr;
    BObject *current = nullptr;
    BObject *cellStart = nullptr;
    QString text;
    int depth = 0;
    bool done = false;
    while (!done && !reader.atEnd()) {
        if (reader.hasError())
            break;
        const QString name = reader.qualifiedName().toString();
        if (reader.isStartElement() && name == QLatin1String("g")) {
            ++depth;
        } else if (reader.isEndElement() && name == QLatin1String("g")) {
            // The first pass counts the table's own start tag, so depth returns to 0 exactly at
            // its end tag.
            if (--depth <= 0)
                done = true;
        } else if (reader.isStartElement() && name == QLatin1String("st_tableset")) {
            // Here the pen and brush are not put back: this element is where the table's lines and
            // fill come from.
            codec.readStyleAttributes(table, &reader);
        } else if (reader.isStartElement() && name == QLatin1String("svg")) {
            const double x = attribute(reader, "x").toDouble();
            const double y = attribute(reader, "y").toDouble();
            const double width = attribute(reader, "width").toDouble();
            const double height = attribute(reader, "height").toDouble();
            // Written as "less than" tests so that NaN fails them too. Width and height must be
            // positive, while x and y may be negative.
            const bool sane = std::fabs(x) < kLargestCoordinate && std::fabs(y) < kLargestCoordinate
                              && width > 0 && width < kLargestCoordinate && height > 0
                              && height < kLargestCoordinate;
            if (sane && cells.size() < kMostTableCells) {
                cell = new TableCell(QRectF(int(x), int(y), int(width), int(height)));
                if (attribute(reader, "st_cellshow") == QLatin1String("0"))
                    cell->shadeCell();
                cells.append(cell);
            } else {
                if (firstItemOfKind("table cell left out"))
                    qWarning("SmartFile: page %s: a table cell is left out",
                             qUtf8Printable(page->id()));
                // The contents of a cell left out are still read, to keep the reader in step, and
                // are deleted at the cell's end.
                cell = nullptr;
            }
            // Remembered so that the end tag can tell whether anything was read within this cell.
            cellStart = current;
        } else if (reader.isStartElement() && name == QLatin1String("st_cellset")) {
            const QColor fill(attribute(reader, "st_cellfill"));
            if (cell && fill.isValid())
                cell->setBrush(QBrush(fill));
        } else if (reader.isEndElement() && name == QLatin1String("svg")) {
            if (current && current != cellStart) {
                // The styles are applied while the text is still on the page; after that the page
                // gives it up, and either the cell takes it or it is deleted.
                codec.textStylesAction()->apply(current);
                page->takeObject(current);
                if (cell)
                    cell->setTextObject(current, false);
                else
                    delete current;
                // The object now belongs to the cell or is gone. The codec must not be handed it
                // again as the current one for the next cell.
                current = nullptr;
            }
            cell = nullptr;
        } else if (!reader.isEndElement()
                   || (name != QLatin1String("st_tableset")
                       && name != QLatin1String("st_cellset"))) {
            codec.readElement(&reader, document(), page, current, text);
        }
        // Not advanced after the table's end tag, because readPage reads on from there itself.
        if (!done)
            reader.readNext();
    }
    if (reader.hasError())
        qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
    table->setCells(cells, false);
    page->addObject(table);
    return table;
}

namespace {
// A pen as wide as the stroke whose brush is the texture, tiled at its own size.
QPen bandPen(const QImage &texture, int width)
{
    QImage tile = texture;
    // Shrunk with its proportions kept: 2048 x 512 becomes 1024 x 256. Smaller textures keep their
    // size, and a picture that could not be read gives a transparent stroke.
    if (tile.width() > kLargestInk || tile.height() > kLargestInk)
        tile = tile.scaled(int(kLargestInk), int(kLargestInk), Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    QPen pen(tile.isNull() ? QBrush(Qt::transparent) : QBrush(QPixmap::fromImage(tile)), width,
             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}
} // namespace

// Builds the stroke from the group's points, then adds one stamp for each ink found in its
// children: paths and metafiles are painted, polylines become pens, images are scaled or tiled.
// Starts on the group's start tag and stops on its own end tag, where readPage expects the reader.
BObject *SmartFile::readFancyPen(QXmlStreamReader &reader, BPage *page, SvgCodec &codec)
{
    QVector<QPointF> points;
    SvgCodec::parsePoints(points, attribute(reader, "points"), QStringLiteral(" "),
                          QStringLiteral(","));
    auto *path = dynamic_cast<BPath *>(page->addPath(points));
    if (!path)
        return nullptr;
    path->setObjectType(ToolSelection::T_PEN_FANCY);
    // The stroke's look is its inks alone, whatever texture the tool in hand has.
    path->pattern() = QPixmap();
    codec.readStyleAttributes(path, &reader);
    applyGroupOpacity(reader, path);
    const double penWidth = path->pen().widthF();
    // A stamp is a square of the pen's width: a width past this is damage.
    const int side = std::isfinite(penWidth) && penWidth >= 1 && penWidth <= kLargestInk
                             ? int(penWidth)
                             : 0;
    QString currentClass;
    // An ink group marked as a band is a texture that fills the stroke's width along its
    // whole length, as the texture pen draws it, rather than a picture stamped step by step.
    bool bandInk = false;
    int depth = 0;
    bool inksReported = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            break;
        }
        const QString name = reader.qualifiedName().toString();
        if (reader.isEndElement() && name == QLatin1String("g")) {
            // An end tag with no inner group open is the pen's own; it is not passed, because
            // readPage moves on from it.
            if (depth == 0)
                break;
            --depth;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        // Past the limit, groups are still looked at so that depth stays right and the pen's end
        // tag is recognised; other elements are dropped with one warning for the pen.
        const bool full = path->penInks().size() >= kMostInks;
        if (full && name != QLatin1String("g")) {
            if (!inksReported)
                qWarning("SmartFile: page %s: a pen's inks past %d are left out",
                         qUtf8Printable(page->id()), kMostInks);
            inksReported = true;
            continue;
        }
        if (name == QLatin1String("g")) {
            currentClass = attribute(reader, "class");
            if (currentClass == QLatin1String("penink"))
                bandInk = attribute(reader, "band") == QLatin1String("1");
            ++depth;
            const bool metafile = currentClass == QLatin1String("metafile");
            if (metafile && (full || !takeInkRoom(side, page))) {
                // Both ways of handling a metafile consume its end tag, so the depth just added
                // has to be taken off again here.
                reader.skipCurrentElement();
                --depth;
            } else if (metafile) {
                // The metafile's own end is read with it.
                readFancyPenMetafile(path, side, reader);
                --depth;
            }
        } else if (name == QLatin1String("path")) {
            if (takeInkRoom(side, page))
                readFancyPenPath(path, side, reader, page);
        } else if (name == QLatin1String("polyline")) {
            // A throwaway object that just receives the style attributes, so that the ink's pen
            // can be read from it without touching the stroke's own.
            BEmptyObject carrier;
            codec.readStyleAttributes(&carrier, &reader);
            QPen pen = carrier.pen();
            // The written stroke width is a difference from the pen's width: with a pen of 10, a
            // value of -4 gives an ink of 6. A sum that is negative or not finite falls back to 1,
            // and the top is the largest ink.
            const double width = penWidth + attribute(reader, "stroke-width").toDouble();
            pen.setWidth(std::isfinite(width) && width >= 0 ? int(std::min(width, kLargestInk))
                                                            : 1);
            path->addTextureStamp(TextureStamp(pen));
        } else if (name == QLatin1String("image")) {
            // Picture inks, each stamped as a square of the pen's width; written picture stamps
            // come back as pictures, so that a saved stroke keeps its ink.
            if ((currentClass != QLatin1String("imageink")
                 && currentClass != QLatin1String("penink"))
                || !takeInkRoom(side, page))
                continue;
            // The first 13 characters of the reference are dropped and the rest is decoded as
            // base64.
            const QByteArray href = attribute(reader, "xlink:href").toUtf8().mid(13);
            // A band keeps the texture's own size instead of being scaled to a square, so it goes
            // round the stamp cache.
            if (bandInk) {
                const QImage picture = LimitedImageReader::fromData(QByteArray::fromBase64(href));
                path->addTextureStamp(TextureStamp(bandPen(picture, side)));
                continue;
            }
            // The side is part of the key because the stored stamp is already scaled: the same
            // picture in a wider pen needs a stamp of its own. A repeated picture saves the
            // decoding, but its room was still taken above.
            const QByteArray key = QByteArray::number(side) + ':' + href;
            const auto known = m_pageInkStamps.constFind(key);
            if (known != m_pageInkStamps.constEnd()) {
                path->addTextureStamp(TextureStamp(known.value()));
                continue;
            }
            const QImage picture = LimitedImageReader::fromData(QByteArray::fromBase64(href));
            QPixmap stamp;
            if (!picture.isNull() && side > 0)
                stamp = QPixmap::fromImage(picture.scaled(side, side, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
            // An unreadable picture is stored as an empty stamp too, so the same data is not
            // decoded again on this page.
            m_pageInkStamps.insert(key, stamp);
            path->addTextureStamp(TextureStamp(stamp));
        }
    }
    return path;
}

// Asks for the bytes of one square stamp at 4 bytes a pixel: a side of 100 needs 40,000. Both the
// page's and the document's share must have room. A refusal changes neither count, so a smaller
// ink later may still fit, and the warning comes once for a page.
bool SmartFile::takeInkRoom(int side, BPage *page)
{
    const qint64 bytes = qint64(qMax(side, 0)) * qMax(side, 0) * 4;
    // Without a budget there is no running count for the document, and the single ink is measured
    // against the whole allowance.
    const qint64 documentLeft = m_budget ? m_budget->inkBytesLeft : kMostInkBytesPerDocument;
    if (m_pageInkBytes + bytes > kMostInkBytesPerPage || bytes > documentLeft) {
        if (!m_pageInkReported)
            qWarning("SmartFile: page %s: pen inks past the pictures a page or document holds "
                     "are left out",
                     qUtf8Printable(page->id()));
        m_pageInkReported = true;
        return false;
    }
    m_pageInkBytes += bytes;
    if (m_budget)
        m_budget->inkBytesLeft -= bytes;
    return true;
}

namespace {
// What the objects show, on a transparent square of the given side.
QPixmap paintedStamp(const QList<BObject *> &objects, int side)
{
    // No side means no picture; an empty pixmap goes back as the stamp.
    if (side <= 0)
        return QPixmap();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (BObject *object : objects) {
        QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
        if (!item)
            continue;
        painter.save();
        // Combined with the painter's transform, so each item appears where it lies in its scene.
        // Nothing is scaled to fit: what falls outside the square from (0, 0) to the side is cut
        // off.
        painter.setTransform(item->sceneTransform(), true);
        QStyleOptionGraphicsItem option;
        // Normally the view fills in the exposed area. Here the item is painted directly, so its
        // whole bounds are given for items that draw just the exposed part.
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.end();
    return QPixmap::fromImage(image);
}
} // namespace

// The codec can build the path only as an object, so it is made on the page, painted into a stamp
// and then removed from the page again. The stamp must be painted before the removal.
void SmartFile::readFancyPenPath(BPath *path, int side, QXmlStreamReader &reader, BPage *page)
{
    SvgCodec codec;
    BObject *object = codec.readObject(QString(), QStringLiteral("path"), page, &reader);
    if (object) {
        codec.readStyleAttributes(object, &reader);
        path->addTextureStamp(TextureStamp(paintedStamp({object}, side)));
        page->removeObject(object, true);
    }
}

void SmartFile::readFancyPenMetafile(BPath *path, int side, QXmlStreamReader &reader)
{
    SvgCodec codec;
    // The metafile is read as a document of its own, owned here and freed on return, so its
    // objects never join the lesson's page. Its first page must be painted into the stamp before
    // that; a drawing that could not be read adds no ink.
    std::unique_ptr<BDocument> drawing(codec.readDocument(&reader));
    BPage *first = drawing ? drawing->page(0) : nullptr;
    if (first)
        path->addTextureStamp(TextureStamp(paintedStamp(first->objectList(), side)));
}
