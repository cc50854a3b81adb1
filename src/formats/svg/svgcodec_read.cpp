// Reading the dialect: the element dispatch, the geometry of every object kind, the text
// buffer, groups, "switch" and "foreignObject".
#include "svgcodec.h"

#include "base/checkedstreamreader.h"
#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "iriresolver.h"
#include "model/bdocument.h"
#include "model/bemptyobject.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/keptpicture.h"
#include "svgpathdata.h"
#include "svgreadvalues.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPolygonF>
#include <QXmlStreamReader>

#include <cmath>

namespace {
// Turns the tokens of an SVG stream into objects on board pages. readElement takes a token at a
// time and passes shape and text elements to readObject, which checks the page's limit and the
// geometry before the page makes the object. Style comes from two sources in a fixed order, first
// the carrier on top of m_gStack and then the element's own attributes. Members of a "group"
// gather in m_groupStack until closeGroup joins them, and the words of a text gather as HTML in
// the caller's buffer. Because this state outlives a single call, tokens must arrive in document
// order, and finishGroups has to follow the last one.
const QString kParagraphStart = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "text-indent:0px; white-space:pre-wrap;\">");
const QString kDefaultGroup = QStringLiteral("Default");
// A finished text's HTML is left on the object under this property instead of being set as its
// content, since its spans still name their CSS by run id.
const char *const kHtmlSource = "html-src";

// A geometry number. Another program's "10px" is the same 10 in the page's units; any other
// text that is no plain number reads as 0.
float geometryNumber(const QXmlStreamAttributes &attributes, const QString &name)
{
    const QStringRef value = attributes.value(name);
    bool ok = false;
    const float number = value.toFloat(&ok);
    if (ok)
        return number;
    // "10px" loses its last two characters and reads as 10, while "10%" ends otherwise and gives
    // 0.
    const QStringRef trimmed = value.trimmed();
    if (trimmed.endsWith(QLatin1String("px")))
        return trimmed.left(trimmed.size() - 2).toFloat();
    return 0.0f;
}
// Geometry beyond what any page holds is damage: such an object would be cached and painted
// as a picture of gigabytes.
bool fitsAPage(const QRectF &bounds)
{
    // The far edges are tested as well as the origin, so a small x with an enormous width is
    // refused too. The isfinite test is needed because a NaN compares false with the limit and
    // would pass the second test.
    const double limit = CheckedStreamReader::kLargestCoordinate;
    const double values[] = {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    for (double value : values) {
        if (!std::isfinite(value) || std::fabs(value) > limit)
            return false;
    }
    return true;
}

QRectF boundsOf(const QVector<QPointF> &points)
{
    // No points give a null rectangle, whose four zero edges pass fitsAPage, so an element with an
    // empty list is not refused for its size.
    if (points.isEmpty())
        return QRectF();
    QPolygonF polygon(points);
    return polygon.boundingRect();
}
} // namespace

BDocument *SvgCodec::readDocument(QXmlStreamReader *reader)
{
    auto *document = new BDocument(BDocument::BoardDocument);
    if (!reader)
        return document;
    BPage *page = document->page(0);
    BObject *current = nullptr;
    QString textBuffer;
    int depth = 1;
    while (!reader->atEnd()) {
        reader->readNext();
        if (reader->isStartElement())
            ++depth;
        else if (reader->isEndElement())
            --depth;
        if (depth == 0)
            break;
        readElement(reader, document, page, current, textBuffer);
    }
    // Needed even when the content ended early: groups still open are joined here, and the count
    // of objects left out on the last page is logged, which otherwise happens only when the page
    // changes.
    finishGroups();
    return document;
}

// Branches on the kind of token: start elements make objects or open state, characters feed the
// text buffer, end elements close what was opened. The caller must hand back the same page,
// current and textBuffer each time, since a text's end tag relies on current still being the
// object its start tag made.
void SvgCodec::readElement(QXmlStreamReader *reader, BDocument *document, BPage *&page,
                           BObject *&current, QString &textBuffer)
{
    if (!reader)
        return;
    if (reader->hasError())
        qCritical("SVG parsing error: %s", qPrintable(reader->errorString()));

    // Only the tags of a foreign prefix are dropped. Characters carry no prefix, so words inside
    // such an element still reach an open text, and its unprefixed children are read as usual.
    const QStringRef prefix = reader->prefix();
    if (!prefix.isEmpty() && prefix != QLatin1String("svg"))
        return;

    QString name = reader->name().toString();
    const QString id = reader->isStartElement()
                               ? reader->attributes().value(QLatin1String("id")).toString()
                               : QString();

    if (name == QLatin1String("foreignObject")) {
        if (reader->isStartElement()) {
            m_insideForeignObject = true;
            // Read as "text", so only x and y of the element count; its width and height are not
            // looked at.
            current = readObject(id, QStringLiteral("text"), page, reader);
            readLinkedResource(current, reader);
            textBuffer.clear();
            return;
        }
        if (reader->isEndElement()) {
            m_insideForeignObject = false;
            auto *text = dynamic_cast<BText *>(current);
            if (!text) {
                qWarning("SVG foreignObject ends without a text object to take its content");
                return;
            }
            // The reader has already resolved one level of entities. This undoes a second one so
            // that setHtml sees tags: "&amp;lt;" in the file arrives as "&lt;" and becomes "<".
            textBuffer.replace(QLatin1String("&amp;"), QLatin1String("&"));
            textBuffer.replace(QLatin1String("&gt;"), QLatin1String(">"));
            textBuffer.replace(QLatin1String("&lt;"), QLatin1String("<"));
            text->setHtml(QStringLiteral("<html>%1</html>").arg(textBuffer));
            return;
        }
    }
    // Until the end tag, tokens only add their character data, and start and end tags have none.
    // Shapes in here therefore make no objects.
    if (m_insideForeignObject) {
        textBuffer += reader->text();
        return;
    }

    // The name serves one token. A format that renames an element has to set it again before the
    // end tag, or that tag is handled under its own name.
    if (m_tagNamePending) {
        name = m_pendingTagName;
        m_tagNamePending = false;
    }

    if (reader->isStartElement()) {
        if (name == QLatin1String("svg") || name == QLatin1String("pageset")
            || name == QLatin1String("a")) {
            return;
        }
        if (name == QLatin1String("page")) {
            if (!document) {
                qWarning("SVG page %s has no document to go to, skipped", qPrintable(id));
                return;
            }
            if (document->pageCount() >= BDocument::maximumPageCount) {
                qWarning("SVG page %s is past the most pages a document holds, skipped",
                         qPrintable(id));
                return;
            }
            qCDebug(documentItemsLog) << "adding page" << id;
            // Must come before page changes hands: open groups belong to the page their members
            // were read for, not to the one about to start.
            finishGroups();
            page = document->addPage(id, kDefaultGroup);
            return;
        }
        if (name == QLatin1String("g")) {
            // Past the limit only a counter grows, so that end tags still pair up. With 66 nested
            // "g" elements, 64 get a carrier and the counter reaches 2; the first two end tags
            // lower it and the next ones drop carriers.
            if (m_gStack.size() >= kMostGroupDepth) {
                ++m_flattenedStyleGroups;
                reportDepthLimit();
                return;
            }
            auto *carrier = new BEmptyObject;
            readLinkedResource(carrier, reader);
            // The enclosing carrier's style goes in first so that the element's own attributes
            // override it. The carrier joins the stack only after that, as inheritGroupStyle
            // copies from the top and would otherwise copy the carrier to itself.
            inheritGroupStyle(carrier);
            readStyleAttributes(carrier, reader);
            m_gStack.append(carrier);
            return;
        }
        if (name == QLatin1String("switch")) {
            // The first child that yields an object moves this to 1, and the end tag puts it back
            // to 2.
            m_switchState = 0;
            return;
        }
        if (name == QLatin1String("group")) {
            if (m_groupStack.size() >= kMostGroupDepth) {
                ++m_flattenedGroups;
                reportDepthLimit();
                return;
            }
            if (m_groupStack.isEmpty())
                m_groupPage = page;
            m_insideGroupElement = true;
            m_groupStack.append(QList<BObject *>());
            return;
        }
        // Reading a gradient moves the reader on to the gradient's end element, so its stops do
        // not come through here as tokens.
        if (name == QLatin1String("linearGradient")) {
            readGradient(reader, 0);
            return;
        }
        if (name == QLatin1String("radialGradient")) {
            readGradient(reader, 1);
            return;
        }
        // Shapes and texts start alike: the object, its linked file, the first branch of a
        // switch, then the group's and its own style.
        const auto startObject = [&]() {
            // Once a branch is chosen its later siblings are passed over and current keeps the
            // chosen object. A child that made nothing leaves the state at 0, so the next one gets
            // its turn: if an "image" is refused, a "text" after it can still be used.
            if (m_switchState == 1)
                return false;
            current = readObject(id, name, page, reader);
            if (!current)
                return false;
            readLinkedResource(current, reader);
            if (m_switchState == 0)
                m_switchState = 1;
            // Copying the group's style overwrites what the object has, so it must precede the
            // object's own attributes.
            inheritGroupStyle(current);
            readStyleAttributes(current, reader);
            return true;
        };
        if (s_shapeElementNames.contains(name)) {
            if (!startObject())
                return;
            readStyleGradient(current, reader);
            addToOpenGroup(current);
            return;
        }
        if (s_textElementNames.contains(name)) {
            if (!startObject())
                return;
            textBuffer.clear();
            m_runsInText = 0;
            m_skippedRuns = 0;
            // The run id links the span in the buffer to the CSS that readTextStyle keeps under
            // it. The counter runs on through the codec's life, so texts without ids get txt0,
            // txt1 and so on and do not overwrite each other's styles.
            const QString runId
                    = id.isEmpty() ? QStringLiteral("txt%1").arg(m_textRunCounter++) : id;
            textBuffer
                    += kParagraphStart + QStringLiteral("<span style=#") + runId + QLatin1Char('>');
            readTextStyle(runId, reader, nullptr);
            applyTextAlign(reader, textBuffer);
            // Set only once the object exists, so the words of a text that was skipped or refused
            // are dropped.
            m_insideText = true;
            addToOpenGroup(current);
            return;
        }
        if (name == QLatin1String("tspan")) {
            // Past the limit runs are left out with their words: a text of that many runs would
            // otherwise be laid out as one huge paragraph.
            if (m_skippedRuns > 0 || m_runsInText >= kMostRunsPerText) {
                // m_skippedRuns counts the open runs past the limit, nested ones included. Raising
                // m_runsInText from 1000 to 1001 on the first of them keeps the warning to one per
                // text, because a later skipped run no longer finds exactly 1000.
                if (m_skippedRuns++ == 0 && m_runsInText == kMostRunsPerText) {
                    ++m_runsInText;
                    qWarning("SVG text: styled runs past the first %d left out", kMostRunsPerText);
                }
                return;
            }
            ++m_runsInText;
            const QString runId
                    = id.isEmpty() ? QStringLiteral("txt%1").arg(m_textRunCounter++) : id;
            textBuffer += QStringLiteral("<span style=#") + runId + QLatin1Char('>');
            readTextStyle(runId, reader, current);
            applyTextAlign(reader, textBuffer);
            return;
        }
        if (name == QLatin1String("tbreak")) {
            textBuffer += QStringLiteral("</p>") + kParagraphStart;
            return;
        }
        qDebug("Unsupported SVG tag: %s", qPrintable(name));
        return;
    }

    if (reader->isCharacters()) {
        // Also drops the white space between elements and the words of elements that are not
        // texts.
        if (!m_insideText || m_skippedRuns > 0)
            return;
        // CDATA goes in as it stands, so markup inside it acts as HTML.
        if (reader->isCDATA()) {
            textBuffer += reader->text();
            return;
        }
        // The reader has turned "&lt;" into "<", which the HTML would take for the start of a tag,
        // so it is escaped again. A tab becomes two em spaces.
        QString characters = reader->text().toString();
        characters.replace(QLatin1Char('\t'), QLatin1String("&emsp;&emsp;"));
        characters.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        characters.replace(QLatin1Char('>'), QLatin1String("&gt;"));
        textBuffer += characters;
        return;
    }

    if (!reader->isEndElement())
        return;
    if (name == QLatin1String("tspan")) {
        // A skipped run wrote no opening span, so its end only lowers the count. When the count is
        // back at 0, the words that follow belong to the text again.
        if (m_skippedRuns > 0)
            --m_skippedRuns;
        else
            textBuffer += QStringLiteral("</span>");
    } else if (s_textElementNames.contains(name)) {
        // A text that a "switch" skipped, or that made no object, has no buffer of its own.
        if (!m_insideText)
            return;
        textBuffer += QStringLiteral("</p>");
        m_insideText = false;
        if (auto *text = dynamic_cast<BText *>(current))
            text->setProperty(kHtmlSource, textBuffer);
        else
            qCritical("Ending text element but casting to BText failed!");
    } else if (name == QLatin1String("g")) {
        // The innermost elements close first, and those are the ones without a carrier, so the
        // counter must be used up before the stack is touched. The stack owns its carriers, hence
        // the delete.
        if (m_flattenedStyleGroups > 0)
            --m_flattenedStyleGroups;
        else if (!m_gStack.isEmpty())
            delete m_gStack.takeLast();
    } else if (name == QLatin1String("switch")) {
        m_switchState = 2;
    } else if (name == QLatin1String("group")) {
        if (m_flattenedGroups > 0) {
            --m_flattenedGroups;
            return;
        }
        if (m_groupStack.isEmpty()) {
            qWarning("SVG group ends but no group is open");
            return;
        }
        // The finished group becomes the object made last; current is null when no group could be
        // made.
        current = closeGroup();
    }
}

// Null means that nothing was put on the page. The place on the page is taken before the element's
// kind and geometry are looked at, so an element refused further down still counts towards the
// limit.
BObject *SvgCodec::readObject(const QString &id, const QString &element, BPage *page,
                              QXmlStreamReader *reader)
{
    if (!reader)
        return nullptr;
    if (!page) {
        qWarning("SVG element %s comes before any page, skipped", qPrintable(element));
        return nullptr;
    }
    if (!roomForObject(page))
        return nullptr;
    const QXmlStreamAttributes attributes = reader->attributes();
    auto number = [&attributes](const char *name) {
        return geometryNumber(attributes, QLatin1String(name));
    };

    auto refuse = [&element]() -> BObject * {
        qWarning("SVG element %s reaches beyond any page, skipped", qPrintable(element));
        return nullptr;
    };

    if (element == QLatin1String("circle") || element == QLatin1String("ellipse")) {
        const QPointF center(number("cx"), number("cy"));
        const bool circle = element == QLatin1String("circle");
        const float rx = circle ? number("r") : number("rx");
        const float ry = circle ? rx : number("ry");
        // The box is tested, not the centre: centre x 10 with radius 4 gives edges at 6 and 14.
        if (!fitsAPage(QRectF(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry)))
            return refuse();
        if (circle)
            return page->addDot(center, rx, id);
        return page->addEllipse(center, rx, ry, id);
    }
    if (element == QLatin1String("image") || element == QLatin1String("video")) {
        const QRectF rect(number("x"), number("y"), number("width"), number("height"));
        if (!fitsAPage(rect))
            return refuse();
        const QString reference = attributes.value(QLatin1String("xlink:href")).toString();
        const QString path = m_resolver->resolve(reference, id);
        // An address on the network is no file to look for here.
        if (element == QLatin1String("image") && !reference.isEmpty()
            && !path.contains(QLatin1String("://")) && !QFileInfo(path).isFile())
            ++m_missingPictures;
        // A missing file has only raised the count above; the object is still made and keeps its
        // place and size on the page.
        if (element == QLatin1String("image") && m_picturesOnDemand)
            return KeptPicture::add(page, rect, path, id, m_threadedImageLoading);
        if (element == QLatin1String("image"))
            return page->addImage(rect, path, id, m_threadedImageLoading);
        return page->addMultimedia(rect, path, id);
    }
    if (element == QLatin1String("line")) {
        const float x1 = number("x1");
        const float y1 = number("y1");
        // Holds the start point and the signed distance to the end, not a normalized box: a line
        // from (10, 20) to (4, 50) has width -6 and height 30. Its right and bottom edges are thus
        // the end point, and fitsAPage tests both ends.
        const QRectF rect(x1, y1, number("x2") - x1, number("y2") - y1);
        if (!fitsAPage(rect))
            return refuse();
        return page->addLine(rect, id);
    }
    if (element == QLatin1String("polygon") || element == QLatin1String("polyline")) {
        QVector<QPointF> points;
        putPointsFromString(points, attributes.value(QLatin1String("points")).toString(),
                            QStringLiteral(" "), QStringLiteral(","));
        if (!fitsAPage(boundsOf(points)))
            return refuse();
        if (element == QLatin1String("polygon"))
            return page->addPolygon(points, id);
        return page->addPath(points, id);
    }
    if (element == QLatin1String("rect") || element == QLatin1String("textarea")) {
        const QRectF rect(number("x"), number("y"), number("width"), number("height"));
        if (!fitsAPage(rect))
            return refuse();
        if (element == QLatin1String("rect"))
            return page->addRectangle(rect, id);
        return page->addText(rect, QString(), id);
    }
    if (element == QLatin1String("text")) {
        // This element states no box of its own, unlike "textarea", so -1 stands for both sides.
        const QRectF rect(number("x"), number("y"), -1, -1);
        if (!fitsAPage(rect))
            return refuse();
        return page->addText(rect, QString(), id);
    }
    if (element == QLatin1String("path")) {
        QPainterPath path;
        parsePathData(path, attributes.value(QLatin1String("d")).toString());
        // Outlines laid over one another (a brush stroke's) fill as one under "nonzero"; a path
        // without the attribute keeps the even-odd fill it always had here.
        if (attributes.value(QLatin1String("fill-rule")).trimmed() == QLatin1String("nonzero"))
            path.setFillRule(Qt::WindingFill);
        // The control points enclose the curve, so this box is at least as large as the drawn one.
        // A curve whose control point lies beyond the limit is refused even if the line itself
        // stays within it.
        if (!fitsAPage(path.controlPointRect()))
            return refuse();
        return page->addShapePath(path, id);
    }
    qWarning("Object of type %s is not supported.", qPrintable(element));
    return nullptr;
}

// Each call that returns true uses up one place, so it must be made once per object. closeGroup
// asks as well: a group of three shapes takes four places.
bool SvgCodec::roomForObject(BPage *page)
{
    // The count is kept for one page at a time. Coming back to an earlier page starts it at 0
    // again, so a page's objects should be read in one go.
    if (page != m_countedPage) {
        reportObjectsLeftOut();
        m_countedPage = page;
        m_objectsOnPage = 0;
    }
    // A document being read bounds its pages and itself; the codec on its own, each page.
    DocumentBudget *budget = DocumentBudget::current();
    // With a budget in force its answer alone decides; without one, the object after the 5000th is
    // refused.
    if (budget ? !budget->takeObject(page) : m_objectsOnPage >= kMostObjectsPerPage) {
        ++m_objectsLeftOut;
        return false;
    }
    ++m_objectsOnPage;
    return true;
}

void SvgCodec::addObjectsLeftOut(int count)
{
    // A count of zero or less is ignored, so a caller cannot lower the total.
    if (count <= 0)
        return;
    m_objectsLeftOut += count;
    if (DocumentBudget *budget = DocumentBudget::current())
        budget->noteLeftOut(DocumentBudget::Objects);
}

void SvgCodec::reportObjectsLeftOut()
{
    if (m_objectsLeftOut == 0)
        return;
    qWarning("SVG page: %d objects past the first %d of the page left out", m_objectsLeftOut,
             kMostObjectsPerPage);
    // Cleared so that the next page's line counts only its own and a repeated call logs nothing.
    m_objectsLeftOut = 0;
}

void SvgCodec::reportDepthLimit()
{
    // One warning serves the codec's whole life, for "g" and "group" alike; a new page does not
    // bring it back.
    if (m_depthReported)
        return;
    m_depthReported = true;
    qWarning("SVG groups nested deeper than %d levels left out, their objects kept in the "
             "enclosing group",
             kMostGroupDepth);
}

// Takes the innermost list of members off the stack and makes one object of it, which goes to the
// enclosing list or, for the outermost group, to the page. When no group is made, the members
// themselves go that way, so their content is kept.
BObject *SvgCodec::closeGroup()
{
    const QList<BObject *> members = m_groupStack.takeLast();
    // Members that were groups built off the page are about to get a new holder, so the codec
    // gives up its claim on them.
    for (BObject *member : members)
        m_detachedGroups.remove(member);
    BPage *page = m_groupPage;
    const bool outermost = m_groupStack.isEmpty();
    if (outermost)
        m_insideGroupElement = false;
    if (!page) {
        qWarning("SVG group ends without a page to hold it");
        return nullptr;
    }
    // An empty group asks for no place on the page, because its members are tested before
    // roomForObject is called.
    BObject *group = nullptr;
    // A group inside another is built off the page: moving a finished subtree on and off the
    // page again at every level made deep nesting take minutes.
    if (!members.isEmpty() && roomForObject(page))
        group = page->makeGroup(members);
    if (group) {
        // Adding the outermost group brings its whole subtree onto the page in one step. An inner
        // one waits in its parent's list, recorded in m_detachedGroups because nothing else holds
        // it yet.
        if (outermost) {
            page->addObject(group);
        } else {
            m_groupStack.last().append(group);
            m_detachedGroups.insert(group);
        }
        return group;
    }
    // No group: its members belong to the enclosing one, or to the page itself.
    for (BObject *member : members) {
        QGraphicsItem *item = member->graphicsItem();
        // With neither a scene nor a parent, the item is shown nowhere, as with an inner group
        // built off the page. Such a member has to be added to the page or recorded as detached,
        // while one already in a scene is left where it is.
        const bool detached = item && !item->scene() && !item->parentItem();
        if (!outermost) {
            m_groupStack.last().append(member);
            if (detached)
                m_detachedGroups.insert(member);
        } else if (detached) {
            page->addObject(member);
        }
    }
    return nullptr;
}

void SvgCodec::finishGroups()
{
    // Works from the inside out: with C open in B and B in A, C joins B, B joins A, and A goes to
    // the page. Each pass takes one list off the stack, even when no group is made, so the loop
    // ends.
    while (!m_groupStack.isEmpty())
        closeGroup();
    // The flattened groups ended with the rest, and a leftover count would swallow the end tags of
    // later groups. Carriers of open "g" elements stay, so their style still reaches the objects
    // that follow.
    m_flattenedGroups = 0;
    m_insideGroupElement = false;
    reportObjectsLeftOut();
}

void SvgCodec::readLinkedResource(BObject *object, QXmlStreamReader *reader)
{
    if (!object || !reader)
        return;
    const QXmlStreamAttributes attributes = reader->attributes();
    // Without the attribute the object keeps the hyperlink it has.
    if (!attributes.hasAttribute(QLatin1String("linked-resource")))
        return;
    object->setHyperlink(
            m_resolver->resolveLink(attributes.value(QLatin1String("linked-resource")).toString()));
}

void SvgCodec::inheritGroupStyle(BObject *object)
{
    if (!object || m_gStack.isEmpty())
        return;
    // The former pen and brush are saved before the copy, because the change calls at the end need
    // them to tell what differs.
    const QPen oldPen = object->pen();
    const QBrush oldBrush = object->brush();
    QGraphicsItem *item = object->graphicsItem();
    // copyStyle replaces the item's transform with the group's, so its own is saved and multiplied
    // back in front, which applies it first. If the object moves by 10 and the group doubles, a
    // point at 1 goes to 11 and then 22; the other order would give 12.
    const QTransform own = item ? item->transform() : QTransform();
    // The top carrier is enough, since each one took over the style of the one below it when it
    // was opened.
    object->copyStyle(m_gStack.last());
    // A text or picture is placed by its own transform: the group's acts after it, as in SVG,
    // instead of putting the object at the group's origin.
    if (item)
        item->setTransform(own * item->transform());
    // The style was copied past the setters: the object redraws what depends on it.
    object->penChanged(oldPen);
    object->brushChanged(oldBrush);
}

void SvgCodec::addToOpenGroup(BObject *object)
{
    // Outside a "group" this does nothing, and the object simply stays on the page that made it.
    if (object && m_insideGroupElement && !m_groupStack.isEmpty())
        m_groupStack.last().append(object);
}

void SvgCodec::setNextTagName(const QString &name)
{
    // A second call before the next token replaces the first name. Tokens that readElement returns
    // from early, such as those with a foreign prefix or inside "foreignObject", do not use the
    // name up.
    m_pendingTagName = name;
    m_tagNamePending = true;
}
