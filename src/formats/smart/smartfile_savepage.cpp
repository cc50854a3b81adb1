/*
 * Serialises board pages to SVG text and stores each as an entry of its own in a SMART Notebook
 * package. SmartFile_SavePage writes the page frame and background, hands the objects to
 * SmartFile_SaveObject, rewrites some tags in the finished text, parses the result as a check, and
 * only then adds it to the zip and the page list. SmartFile_SaveObject chooses the form an object
 * is written in and either writes it itself or passes it to the shared codec, while
 * SmartFile_CustomSaving adds the SMART attributes. The first failure is kept in m_failure and
 * stops the pages after it.
 */
#include "smartfile_savepage.h"

#include "base/transformparts.h"
#include "core/settings.h"
#include "formats/svg/svgnumbers.h"
#include "formats/svg/svgtransform.h"
#include "model/action.h"
#include "model/bemptyobject.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/eventcontrol.h"
#include "model/positionaction.h"
#include "model/texturestamp.h"
#include "objects/bsmartanimation.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "smartfile.h"
#include "smartiriresolver.h"
#include "smartresourcelists.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/zip/zipfile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
// Points in page coordinates: SMART pages keep no transform for strokes.
constexpr int kSceneGeometry = 2;
// Square root of two, cut rather than rounded up. A width divided by this and multiplied back by
// the exact root comes out slightly too large, 10 as 10.00003, so cutting it to a whole number
// gives 10 and not 9.
constexpr double kDiagonal = 1.41421;

// The instruments as the reader takes them off again: element and offset of the position.
struct InstrumentElement
{
    // Compared with Action::type(); an action whose type is not in the table writes no element.
    int type;
    const char *element;
    // Added to the action's position before it is written.
    QPoint offset;
};
const InstrumentElement kInstruments[] = {{0, "ruler", QPoint(350, 350)},
                                          {2, "protractor", QPoint(200, 200)},
                                          {8, "compass", QPoint(320, 240)},
                                          {10, "geodreieck", QPoint(200, 200)}};

const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
// More resampled points than this are no stroke: its own points are written instead.
constexpr double kMostResampledPoints = 100000;
// Degrees below this are no rotation: a table turned by less is written as an unturned one.
constexpr double kLeastAngle = 0.01;

// These pens go through writeFancyPen() instead of the codec, are never split into subpaths, and
// get no width attributes from SmartFile_CustomSaving.
bool isFancyPen(int type)
{
    return type == ToolSelection::T_PEN_MAGIC || type == ToolSelection::T_PEN_TEXTURE
           || type == ToolSelection::T_PEN_FANCY;
}

// A picture's own file name, made of anything an object id holds.
QString pictureFileName(const QString &objectId)
{
    // Letters and digits of any script and the hyphen stay, and each other character becomes an
    // underscore: the id "a/b:1" gives a_b_1.png. An empty id gives picture.png, so the name is
    // never just an extension.
    QString name;
    for (const QChar c : objectId)
        name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("picture");
    return name + QStringLiteral(".png");
}
} // namespace

// Owns the groups that SmartFile_SaveObject::apply() builds for lines of several strokes. It is
// static, so all instances share it, and clearing it from one instance frees the groups of the
// others too.
QList<BGroup *> SmartFile_SavePage::s_temporaryGroups;

// One codec serves all pages, and its resolver works on the same resource lists that the page and
// object writers add files to.
SmartFile_SavePage::SmartFile_SavePage(ZipFile *zip, SmartResourceLists *lists)
    : m_zip(zip)
    , m_lists(lists)
    , m_codec(new SmartIriResolver(nullptr, lists))
{
}

// Usually finds the list empty, since apply() clears it once a page's objects are written.
SmartFile_SavePage::~SmartFile_SavePage()
{
    deleteTemporaryGroups();
}

void SmartFile_SavePage::apply(BPage *page)
{
    // With a failure recorded, later pages return here, so the first message is not overwritten
    // and no further entries are added.
    if (!page || !m_zip || !m_lists || !m_failure.isEmpty())
        return;
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    // Called before the start element, so the declaration is attached to the root written next.
    writer.writeNamespace(kSvgNamespace, QStringLiteral("svg"));
    writer.writeStartElement(QStringLiteral("svg"));
    // A scene spans only its objects; an empty or sparse page is still as large as the page
    // the board shows, or as the file it came from gave it.
    QSize pageArea = page->pageSize();
    if (pageArea.isEmpty())
        pageArea = BoardViewAccess::boardPageSize();
    // The larger of the two counts for each direction: objects spanning 640 on a page 1024 wide
    // give 1024, and objects reaching 1500 give 1500.
    const int sceneWidth = qMax(page->sceneWidth(), pageArea.width());
    const int sceneHeight = qMax(page->sceneHeight(), pageArea.height());
    // 800 is the least width written. A scene 1280 wide is written as 1280 with the setting on and
    // as 800 with it off; the height is written as it is in both cases.
    const int width
            = Settings::instance()->scaleContentForSmart && sceneWidth > 800 ? sceneWidth : 800;
    writer.writeAttribute(QStringLiteral("width"), QString::number(width));
    writer.writeAttribute(QStringLiteral("height"), QString::number(sceneHeight));
    writer.writeAttribute(QStringLiteral("xml:id"), page->id());
    if (page->hasShade()) {
        const QRect shade = page->shadeGeometry();
        // Right and bottom are the edges the reader takes the size from.
        writer.writeAttribute(QStringLiteral("shadetype"), QStringLiteral("14"));
        writer.writeAttribute(QStringLiteral("shadeleft"), QString::number(shade.left()));
        writer.writeAttribute(QStringLiteral("shadetop"), QString::number(shade.top()));
        // QRect::right() is left + width - 1, one short of the edge. A shade at left 10 with width
        // 100 must give 110, where right() would give 109.
        writer.writeAttribute(QStringLiteral("shaderight"),
                              QString::number(shade.left() + shade.width()));
        writer.writeAttribute(QStringLiteral("shadebottom"),
                              QString::number(shade.top() + shade.height()));
    }
    writer.writeTextElement(QStringLiteral("title"), page->title());
    // Comes before the objects because SVG paints in document order, which puts the background
    // underneath them.
    writeBackground(page, &writer);

    const QList<BObject *> objects = page->objectList(true, false);
    if (!objects.isEmpty()) {
        writer.writeStartElement(QStringLiteral("g"));
        writer.writeAttribute(QStringLiteral("class"), QStringLiteral("foreground"));
        writeToolActions(page->eventControl().actions(EventControl::PageEnter), &writer);
        // Registers itself as the codec's object writer hook and takes itself off again at the end
        // of this block, so the hook is set only while this page's objects are written.
        SmartFile_SaveObject saveObject(&writer, m_lists, &m_codec);
        saveObject.setLinkedFilePolicy(m_mediaFolder, m_anyLinkedFile);
        for (BObject *object : objects)
            saveObject.apply(object);
        // Groups made for split lines are kept until the whole object list is written, then freed
        // together.
        deleteTemporaryGroups();
        writer.writeEndElement(); // g
    }
    writer.writeEndElement(); // svg
    writer.writeEndDocument();
    // Works on the complete text, so it has to follow writeEndDocument(). It comes before the
    // check so that the bytes parsed are the very bytes that are stored.
    fixPageText(bytes);

    // The entry takes the number before the increment and the message below the number after it:
    // page0.svg is reported as page 1.
    const QString entry = QStringLiteral("page%1.svg").arg(m_pageCounter++);
    // A page its reader would stop in must not replace a lesson that opens.
    const QString fault = xmlFault(bytes);
    if (!fault.isEmpty()) {
        qWarning("SmartFile: %s is not well-formed: %s", qUtf8Printable(entry),
                 qUtf8Printable(fault));
        m_failure = QObject::tr("Page %1 could not be written as SMART Notebook: it would not "
                                "open again. The previous file was kept.")
                            .arg(m_pageCounter);
        return;
    }
    if (!m_zip->addFile(entry, bytes)) {
        m_failure = QObject::tr("The file %1 could not be written into the document.").arg(entry);
        return;
    }
    // Appended last, so a page that failed the check or was refused by the archive has no entry in
    // the list.
    m_lists->pages << entry;
}

// Reads the text token by token to its end and returns an empty string if it is well-formed.
// atEnd() also becomes true on an error, so the loop stops at the first fault and the position
// reported is where the reader stood then.
QString SmartFile_SavePage::xmlFault(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // With namespace processing on, a prefix without a declaration would be reported as an error
    // too; here only the plain XML syntax counts.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("line %1, column %2: %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reader.errorString());
}

// Kept for later: apply() passes both values to the object writer it makes for each page, so they
// must be set before the pages they are meant for.
void SmartFile_SavePage::setLinkedFilePolicy(const QString &mediaFolder, bool anyFile)
{
    m_mediaFolder = mediaFolder;
    m_anyLinkedFile = anyFile;
}

// Writes at most one background. A valid colour wins over a picture, and a picture over a
// gradient; with none of them no rectangle is written. A picture that cannot be saved ends the
// method without trying the gradient.
void SmartFile_SavePage::writeBackground(BPage *page, QXmlStreamWriter *writer)
{
    const PageBackground background = page->background();
    if (background.color.isValid()) {
        writeBackgroundRect(writer, background.color);
        return;
    }
    if (!background.pixmap().isNull()) {
        // Each page's picture gets an entry of its own: pages may show different pictures.
        const QString file
                = QDir(Settings::instance()->tempPath())
                          .filePath(QStringLiteral("background%1.png").arg(m_backgroundCounter++));
        if (!background.pixmap().save(file, "PNG")) {
            qWarning("SmartFile: page %s: its background picture cannot be saved to %s",
                     qUtf8Printable(page->id()), qUtf8Printable(file));
            return;
        }
        writer->writeStartElement(QStringLiteral("defs"));
        writer->writeAttribute(QStringLiteral("class"), QStringLiteral("st_brush"));
        writer->writeStartElement(QStringLiteral("pattern"));
        writer->writeAttribute(QStringLiteral("class"), QStringLiteral("st_texture"));
        // The id that writeBackgroundRect() refers to. The gradient below uses the same one, which
        // stays unique in the page because only one of the two branches runs.
        writer->writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
        writer->writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("width"),
                               QString::number(background.pixmap().width()));
        writer->writeAttribute(QStringLiteral("height"),
                               QString::number(background.pixmap().height()));
        // An empty element opens no level: the attributes that follow belong to the image, and the
        // first writeEndElement() after them closes the pattern.
        writer->writeEmptyElement(QStringLiteral("image"));
        writer->writeAttribute(QStringLiteral("xmlns:xlink"),
                               QStringLiteral("http://www.w3.org/1999/xlink"));
        writer->writeAttribute(QStringLiteral("xlink:href"),
                               m_lists->add(SmartResourceLists::Images, file));
        writer->writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("width"),
                               QString::number(background.pixmap().width()));
        writer->writeAttribute(QStringLiteral("height"),
                               QString::number(background.pixmap().height()));
        writer->writeEndElement(); // pattern
        writer->writeEndElement(); // defs
        // An invalid colour makes the rectangle use the pattern defined just above.
        writeBackgroundRect(writer, QColor());
        return;
    }
    const QGradient::Type kind = background.gradient.type();
    // Conical gradients and a background without a gradient write nothing.
    if (kind == QGradient::LinearGradient || kind == QGradient::RadialGradient) {
        writer->writeStartElement(QStringLiteral("defs"));
        writer->writeAttribute(QStringLiteral("class"), QStringLiteral("st_brush"));
        SvgCodec::writeGradient(&background.gradient, QStringLiteral("1"), writer);
        writer->writeEndElement(); // defs
        writeBackgroundRect(writer, QColor());
    }
}

// Covers the page through percentages, whatever size the root has. A valid colour is written as
// #rrggbb, without its alpha; an invalid one means that the brush with id 1, written before this
// call, fills the rectangle.
void SmartFile_SavePage::writeBackgroundRect(QXmlStreamWriter *writer, const QColor &color)
{
    writer->writeEmptyElement(QStringLiteral("rect"));
    writer->writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    writer->writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writer->writeAttribute(QStringLiteral("width"), QStringLiteral("100%"));
    writer->writeAttribute(QStringLiteral("height"), QStringLiteral("100%"));
    if (color.isValid())
        writer->writeAttribute(QStringLiteral("fill"), color.name(QColor::HexRgb));
    else
        writer->writeAttribute(QStringLiteral("style"), QStringLiteral("fill:url(#1)"));
}

// Picks the position actions out of the list and writes one empty element for each whose type is
// in kInstruments; other actions are passed over.
void SmartFile_SavePage::writeToolActions(const QList<Action *> &actions, QXmlStreamWriter *writer)
{
    if (!writer)
        return;
    for (const Action *action : actions) {
        const auto *placed = dynamic_cast<const PositionAction *>(action);
        if (!placed)
            continue;
        for (const InstrumentElement &instrument : kInstruments) {
            if (instrument.type != action->type())
                continue;
            // A protractor action, type 2, at (100, 50) is written with pointx 300 and pointy 250.
            const QPoint point = placed->position() + instrument.offset;
            writer->writeEmptyElement(QLatin1String(instrument.element));
            writer->writeAttribute(QStringLiteral("pointx"), QString::number(point.x()));
            writer->writeAttribute(QStringLiteral("pointy"), QString::number(point.y()));
            writer->writeAttribute(QStringLiteral("visible"), QStringLiteral("1"));
        }
    }
}

// Plain text replacement over the whole page. It cannot hit tag-like text typed by a user, because
// the stream writer escapes the opening bracket there. The group pattern has no closing bracket,
// so attributes that follow the name stay in place behind the added class.
void SmartFile_SavePage::fixPageText(QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("<group"), QLatin1String("<g class=\"group\""));
    text.replace(QLatin1String("</group>"), QLatin1String("</g>"));
    // Ends one tspan and starts the next, so "one", a tbreak and "two" become two tspans. This and
    // the textarea replacement below balance only where the text was opened as a text element with
    // a tspan inside.
    text.replace(QLatin1String("<tbreak/>"), QLatin1String("</tspan><tspan>"));
    text.replace(QLatin1String("</textarea>"), QLatin1String("</tspan></text>"));
    // Only a unit after a number: addresses and file names that end in "pt" stay whole.
    static const QRegularExpression pointUnit(QStringLiteral("(\\d)pt\""));
    // A value ending in 12pt becomes 12, while one ending in "script" has no digit before the unit
    // and is left alone. The quote in the pattern ties the match to the end of an attribute value.
    text.replace(pointUnit, QStringLiteral("\\1\""));
    bytes = text.toUtf8();
}

// qDeleteAll() leaves the pointers in the list, so without clear() the next call would delete the
// same groups again.
void SmartFile_SavePage::deleteTemporaryGroups()
{
    qDeleteAll(s_temporaryGroups);
    s_temporaryGroups.clear();
}

// Custom attributes.

SmartFile_SavePage::SmartFile_CustomSaving::SmartFile_CustomSaving(QXmlStreamWriter *writer,
                                                                   SmartResourceLists *lists)
    : m_writer(writer)
    , m_lists(lists)
{
}

void SmartFile_SavePage::SmartFile_CustomSaving::setLinkedFilePolicy(const QString &mediaFolder,
                                                                     bool anyFile)
{
    m_mediaFolder = mediaFolder;
    m_anyLinkedFile = anyFile;
}

QString SmartFile_SavePage::SmartFile_CustomSaving::storedLink(const QString &link) const
{
    // A file of the lesson travels inside the package, where the reader finds it again on
    // any computer; a file that came with someone else's lesson stays a plain path.
    const QString local = ChosenLinkFiles::localFileOf(link);
    if (m_lists && !local.isEmpty()
        && ChosenLinkFiles::mayPack(local, m_mediaFolder, m_anyLinkedFile))
        return QStringLiteral("file://") + m_lists->add(SmartResourceLists::Attachments, local);
    QString stored = link;
    stored.replace(QLatin1String("///"), QLatin1String("//"));
    return stored;
}

// Asked by both attributesFor() and apply(), so that what the codec is told to leave out and what
// is written here follow the same condition.
bool SmartFile_SavePage::SmartFile_CustomSaving::writesStrokeWidth(const BObject *object)
{
    // Fancy pens carry their own stroke width.
    const ToolSelection::Tools group = object->objectTypeGroup();
    return (group == ToolSelection::T_PEN || group == ToolSelection::T_SHAPE)
           && !isFancyPen(object->objectType());
}

// Names the marker and width attributes that apply() handles for this object, for the codec to
// leave out. An attribute added to apply() that the codec can also write belongs here as well,
// since XML allows a name only once per element.
QStringList SmartFile_SavePage::SmartFile_CustomSaving::attributesFor(const BObject *object) const
{
    QStringList names;
    if (!object)
        return names;
    if (!m_startMarker.isEmpty())
        names << QStringLiteral("marker-start");
    if (!m_endMarker.isEmpty())
        names << QStringLiteral("marker-end");
    if (writesStrokeWidth(object))
        names << QStringLiteral("thicknessMultiplier") << QStringLiteral("stroke-width");
    return names;
}

// Writes attributes only, so the object's start tag must still be open: a child element begun
// earlier would receive them instead. The codec gets this object for the elements it writes, while
// writeFancyPen() and writeTable() call it directly.
void SmartFile_SavePage::SmartFile_CustomSaving::apply(BObject *object)
{
    if (!object || !m_writer)
        return;
    if (!m_startMarker.isEmpty())
        m_writer->writeAttribute(QStringLiteral("marker-start"), m_startMarker);
    if (!m_endMarker.isEmpty())
        m_writer->writeAttribute(QStringLiteral("marker-end"), m_endMarker);
    if (object->isLocked())
        m_writer->writeAttribute(QStringLiteral("locked"), QStringLiteral("30"));
    if (object->hasHyperlink())
        m_writer->writeAttribute(QStringLiteral("shortcut"), storedLink(object->hyperlink()));
    // The cast gives null for an object without an animation or with one of another kind, and no
    // animation attributes are written then. Random animations are left out as well.
    if (auto *animation = dynamic_cast<BSmartAnimation *>(object->animation())) {
        if (animation->isValid() && animation->type() != BSmartAnimation::Random) {
            m_writer->writeAttribute(QStringLiteral("animationType"),
                                     BSmartAnimation::typeToString(animation->type()));
            m_writer->writeAttribute(QStringLiteral("animationSpeed"),
                                     BSmartAnimation::speedToString(animation->speed()));
            // A missing direction, like a missing repeat below, is expressed by leaving the
            // attribute out.
            if (animation->direction() != BSmartAnimation::NoDirection)
                m_writer->writeAttribute(QStringLiteral("animationOptions"),
                                         BSmartAnimation::directionToString(animation->direction(),
                                                                            animation->type()));
            m_writer->writeAttribute(QStringLiteral("animationOccurs"),
                                     BSmartAnimation::triggerToString(animation->trigger()));
            if (animation->repeat() != BSmartAnimation::None)
                m_writer->writeAttribute(QStringLiteral("animationRepeats"),
                                         BSmartAnimation::repeatToString(animation->repeat()));
        }
    }
    if (writesStrokeWidth(object)) {
        // Splits the pen width into a drawn width and a multiplier. The width is taken as the
        // diagonal of a square, and that square is scaled as the item's transform scales a unit
        // square. Width 10 with no scaling gives drawn 10 and a multiplier of about 1; scaled by 2
        // both ways it gives 20 and about 0.5, so the product stays near 10.
        const qreal width = object->pen().widthF();
        const QGraphicsItem *item = object->graphicsItem();
        const QTransform transform = item ? item->transform() : QTransform();
        const QRectF unit = transform.mapRect(QRectF(0, 0, 1, 1));
        const qreal side = width / kDiagonal;
        const qreal drawn = std::hypot(side * unit.width(), side * unit.height());
        // A pen of width 0 or a transform that flattens the unit square to a point gives 0, which
        // would be divided by below.
        if (drawn > 0 && std::isfinite(drawn)) {
            m_writer->writeAttribute(QStringLiteral("thicknessMultiplier"),
                                     QString::number(width / drawn, 'g', 6));
            // Cut to a whole number and at least 1: 2.9 is written as 2 and 0.4 as 1. The
            // multiplier above uses the value before the cut.
            m_writer->writeAttribute(QStringLiteral("stroke-width"),
                                     QString::number(qint64(std::max(drawn, 1.0))));
        }
    }
}

// Objects.

std::unique_ptr<BImage> SmartFile_SavePage::SmartFile_SaveObject::pictureOf(BObject *object)
{
    return SvgCodec::pictureOf(object, Settings::instance()->tempPath());
}

SmartFile_SavePage::SmartFile_SaveObject::SmartFile_SaveObject(QXmlStreamWriter *writer,
                                                               SmartResourceLists *lists,
                                                               SvgCodec *codec)
    : m_writer(writer)
    , m_codec(codec)
    , m_customSaving(writer, lists)
{
    // The codec holds one hook at a time, so a second object writer on the same codec would take
    // this one's place.
    m_codec->setObjectWriterHook(this);
}

SmartFile_SavePage::SmartFile_SaveObject::~SmartFile_SaveObject()
{
    // The codec lives on with the page writer and would otherwise keep a pointer to a destroyed
    // object.
    m_codec->setObjectWriterHook(nullptr);
}

// Names the attributes the codec must not write for a type. Strokes are written with their points
// in page coordinates, so a transform attribute beside them would move them a second time. apply()
// joins this list with the one from attributesFor().
QStringList SmartFile_SavePage::SmartFile_SaveObject::exclusionsFor(int type)
{
    static const QStringList transformsAndWidth = {
            QStringLiteral("stroke-width"), QStringLiteral("matrix"), QStringLiteral("translate"),
            QStringLiteral("scale"),        QStringLiteral("rotate"), QStringLiteral("mirror")};
    static const QStringList transforms
            = {QStringLiteral("matrix"), QStringLiteral("translate"), QStringLiteral("scale"),
               QStringLiteral("rotate"), QStringLiteral("mirror")};
    switch (type) {
    case ToolSelection::T_VIDEO_VLC:
    case ToolSelection::T_AUDIO_VLC:
        return QStringList();
    // Rotation is missing from this list, so the codec may still write it for these two shapes,
    // unlike for the shapes handled by group below.
    case ToolSelection::T_SHAPE_ELLIPSE:
    case ToolSelection::T_SHAPE_RECTANGLE:
        return {QStringLiteral("stroke-width"), QStringLiteral("matrix"),
                QStringLiteral("translate"), QStringLiteral("mirror"), QStringLiteral("scale")};
    case ToolSelection::T_TEXT:
        return {QStringLiteral("matrix"), QStringLiteral("x"), QStringLiteral("y")};
    case ToolSelection::T_IMAGE:
    case ToolSelection::T_CHART:
    case ToolSelection::T_SCRATCHCARD:
        return {QStringLiteral("matrix"), QStringLiteral("translate"), QStringLiteral("scale")};
    case ToolSelection::T_LINE_ANGLE:
    case ToolSelection::T_LINE_RUBBER_BAND:
        return transforms;
    case ToolSelection::T_GROUP:
        return transformsAndWidth;
    default:
        break;
    }
    // Reached only by types without a case of their own. The exact type has to be looked at first,
    // or rectangles and ellipses would fall under a group rule and lose their rotation.
    switch (ToolSelection::toolGroup(type)) {
    case ToolSelection::T_PEN:
        return transformsAndWidth;
    // The stroke width is left to the codec here, because writesStrokeWidth() covers only pens and
    // shapes and nothing else would write it for a line.
    case ToolSelection::T_LINE:
        return transforms;
    case ToolSelection::T_SHAPE:
    case ToolSelection::T_COMPLEX_SHAPE:
        return transformsAndWidth;
    default:
        return QStringList();
    }
}

// Finds the form in which the object can be stored, then writes it. "written" starts as the object
// and is moved on to a substitute where one is needed; the later steps test "written", so their
// order matters. The unique pointers keep the substitutes alive until the call ends.
void SmartFile_SavePage::SmartFile_SaveObject::apply(BObject *object)
{
    if (!object || !m_writer)
        return;
    BObject *written = object;
    // A stroke whose ends were joined to it as shapes goes back as the stroke with its ends
    // named; any other line of several strokes as a group of one path per stroke, where the
    // line is.
    std::unique_ptr<BPath> plainLine;
    auto *line = dynamic_cast<BPath *>(object);
    if (line && !isFancyPen(object->objectType()) && line->hasSeveralSubpaths()) {
        QPainterPath outline;
        QString startName;
        QString endName;
        QGraphicsItem *item = object->graphicsItem();
        if (SmartFile::splitMarkers(line->path(), &outline, &startName, &endName)) {
            // The board's own line stays as it is. The copy is not in the scene, so it takes the
            // scene transform, which includes the transforms of parent items, as its own.
            plainLine = std::make_unique<BPath>(*line);
            plainLine->setPath(outline, false);
            if (item) {
                plainLine->setTransform(item->sceneTransform());
                plainLine->setOpacity(item->opacity());
            }
            written = plainLine.get();
            m_customSaving.setMarkers(startName, endName);
        } else if (object->objectTypeGroup() == ToolSelection::T_LINE) {
            // Handed to s_temporaryGroups rather than to a smart pointer: it outlives this call
            // and is freed after the page's objects.
            auto *group = new BGroup;
            if (item)
                group->setTransform(item->sceneTransform());
            const QVector<BPath *> parts = line->splitSubpaths(true);
            for (BPath *part : parts)
                group->addChild(part);
            s_temporaryGroups.append(group);
            written = group;
        }
    }

    // Brush strokes have no kind of their own in the format: the area their tip covered goes as
    // a filled outline, so the stroke keeps its thick-and-thin shape.
    std::unique_ptr<BPath> brushShape;
    // Tried only if the line was not replaced above. A null result means there is no brush
    // outline, and the line goes on unchanged.
    if (line && written == object) {
        brushShape = SvgCodec::brushStrokeShape(line);
        if (brushShape)
            written = brushShape.get();
    }

    if (isFancyPen(written->objectType())) {
        writeFancyPen(written);
        return;
    }
    if (written->objectType() == ToolSelection::T_TABLE) {
        writeTable(written);
        return;
    }

    // Charts and scratch cards have no element: SMART gets the picture they show.
    std::unique_ptr<BImage> snapshot;
    const int type = written->objectType();
    if (type == ToolSelection::T_CHART || type == ToolSelection::T_SCRATCHCARD) {
        // Without a picture the object is left out of the page.
        snapshot = pictureOf(written);
        if (!snapshot)
            return;
        written = snapshot.get();
    }

    if (written->objectTypeGroup() == ToolSelection::T_IMAGE) {
        if (auto *picture = dynamic_cast<BImage *>(written)) {
            // A source path that is empty or whose file has gone is replaced by a PNG in the
            // temporary folder. The new path is set on the picture itself, so the codec and later
            // saves find it there.
            QString source = picture->sourcePath();
            if (source.isEmpty() || !QFileInfo::exists(source)) {
                // A picture without its file is packed from what the board shows.
                source = QDir(Settings::instance()->tempPath())
                                 .filePath(pictureFileName(written->objectId()));
                if (!picture->pixmap().save(source, "PNG"))
                    qWarning("SmartFile: picture %s cannot be saved to %s",
                             qUtf8Printable(written->objectId()), qUtf8Printable(source));
                picture->setSourcePath(source);
            }
        }
    }
    // What the SMART attributes give, the codec leaves out: an element names each once.
    const bool saved = m_codec->writeObject(written, m_writer, QString(), &m_customSaving,
                                            exclusionsFor(written->objectType())
                                                    + m_customSaving.attributesFor(written),
                                            kSceneGeometry);
    // The marker names belong to this one line. Without the reset the next object would be written
    // with its marker-start and marker-end.
    m_customSaving.setMarkers(QString(), QString());
    // An object the codec refuses is only logged: the page goes on with the next one and no
    // failure is recorded for it.
    if (!saved)
        qWarning("Object id %s cannot be saved in SMART Notebook format.",
                 qUtf8Printable(written->objectId()));
}

// Returns points at equal steps of the path's percentage. A path 100 long with spacing 25 has a
// step of 0.25 and gives points at 0, 0.25, 0.5 and 0.75; the end point is not added.
QPainterPath SmartFile_SavePage::SmartFile_SaveObject::resampledStroke(const QPainterPath &path,
                                                                       double spacing)
{
    const double length = path.length();
    const double step = spacing / length;
    // A path of length 0 makes the step infinite or not a number, and a spacing of 0 makes it 0,
    // with which the loop below would never end. In these cases, and when there would be too many
    // points, the path is returned as it came.
    if (!std::isfinite(step) || step <= 0 || 1.0 / step > kMostResampledPoints)
        return path;
    QPainterPath resampled(path.pointAtPercent(0));
    for (double at = step; at < 1; at += step)
        resampled.lineTo(path.pointAtPercent(at));
    return resampled;
}

// Writes a fancypen group that carries the stroke's points, with one penink child per ink. All
// attributes of the group have to be written before the first child is opened. Magic pens get pen
// type 3, texture and fancy pens 2.
void SmartFile_SavePage::SmartFile_SaveObject::writeFancyPen(BObject *object)
{
    auto *path = dynamic_cast<BPath *>(object);
    if (!path)
        return;
    const bool magic = object->objectType() == ToolSelection::T_PEN_MAGIC;
    const QString penType = magic ? QStringLiteral("3") : QStringLiteral("2");
    const double penWidth = path->pen().widthF();
    const QGraphicsItem *item = object->graphicsItem();
    const QPainterPath line = path->currentPath();
    // The item's transform goes into the points, as this method writes no transform attribute. An
    // object without an item keeps its points.
    QPainterPath stroke = item ? item->transform().map(line) : line;
    // Replaced below for two of the pens: a texture pen 8 wide is written with 8 + 8 = 16.
    double strokeWidth = penWidth;
    const bool textured = object->objectType() == ToolSelection::T_PEN_TEXTURE;
    // A texture stroke is a band as wide as the pen, outlined by the pen once more.
    if (textured)
        strokeWidth = path->pen().width() + penWidth;
    if (magic) {
        // The pen width counts as a percentage of the pattern's width: a pattern 50 wide with pen
        // width 20 gives 50 * 20 / 100 = 10. The lower limit of 1 also keeps the side of the
        // scaled picture below from becoming 0.
        strokeWidth = std::max(1.0, path->pattern().width() * penWidth / 100.0);
        // Resampled after the transform is applied, so the spacing of one stamp width is measured
        // in the coordinates that are written.
        stroke = resampledStroke(stroke, path->stampPixmap().width());
    }
    m_writer->writeStartElement(QStringLiteral("g"));
    m_writer->writeAttribute(QStringLiteral("xmlns:xlink"), kXlinkNamespace);
    m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("fancypen"));
    m_writer->writeAttribute(QStringLiteral("pentype"), penType);
    m_writer->writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    m_writer->writeAttribute(QStringLiteral("stroke-width"), QString::number(strokeWidth, 'g', 6));
    // Adds no second stroke-width to the one above, because writesStrokeWidth() is false for fancy
    // pens.
    m_customSaving.apply(object);
    // A cached stroke is seen through at its own opacity, besides its item's.
    const double opacity
            = (item ? item->opacity() : 1.0) * (path->usesCache() ? path->strokeOpacity() : 1.0);
    // The two opacities multiply: an item at 0.5 with a cached stroke at 0.5 is written as 0.25.
    // Full opacity is left out.
    if (opacity < 1.0)
        m_writer->writeAttribute(QStringLiteral("opacity"), SvgNumbers::plain(opacity));
    QString points;
    SvgCodec::pointsText(stroke, points);
    m_writer->writeAttribute(QStringLiteral("points"), points);
    // Without a pattern the stroke consists of its stamps, one penink each, with their order in
    // the list kept in "order". With a pattern there is a single ink: a band for texture pens,
    // otherwise one embedded picture.
    if (path->pattern().isNull()) {
        const QList<TextureStamp> stamps = path->penInks();
        for (int i = 0; i < stamps.size(); ++i) {
            const TextureStamp &stamp = stamps.at(i);
            m_writer->writeStartElement(QStringLiteral("g"));
            m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("penink"));
            m_writer->writeAttribute(QStringLiteral("order"), QString::number(i));
            const QBrush inkBrush = stamp.pen().brush();
            // The stamp's own picture comes first, then a texture in its pen's brush, written as a
            // band, and last a plain pen, written as a polyline with ink style 1.
            if (stamp.hasPixmap()) {
                m_writer->writeAttribute(QStringLiteral("inkstyle"), penType);
                m_writer->writeAttribute(QStringLiteral("tiled_size"),
                                         QString::number(stamp.pixmap().width()));
                // A pen's inks often share one picture: it is encoded once.
                const QPixmap &picture = stamp.pixmap();
                // Pixmaps that share their data have the same cache key. The map is a member, so a
                // picture encoded for one stroke is found again for the next one.
                auto known = m_inkReferences.find(picture.cacheKey());
                if (known == m_inkReferences.end())
                    known = m_inkReferences.insert(
                            picture.cacheKey(),
                            SvgCodec::embeddedImageReference(
                                    picture.toImage().convertToFormat(QImage::Format_ARGB32)));
                SvgCodec::writeEmbeddedImage(known.value(), picture.size(), m_writer);
            } else if (inkBrush.style() == Qt::TexturePattern) {
                writeBandInk(inkBrush.textureImage(), penType);
            } else {
                m_writer->writeAttribute(QStringLiteral("inkstyle"), QStringLiteral("1"));
                m_writer->writeEmptyElement(QStringLiteral("polyline"));
                // writeStroke() takes its pen from an object, which a stamp is not, so this one
                // exists only to carry the pen.
                BEmptyObject carrier;
                carrier.setPen(stamp.pen());
                SvgCodec::writeStroke(&carrier, m_writer, QStringList());
            }
            m_writer->writeEndElement(); // g
        }
    } else if (textured) {
        m_writer->writeStartElement(QStringLiteral("g"));
        m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("penink"));
        m_writer->writeAttribute(QStringLiteral("order"), QStringLiteral("0"));
        writeBandInk(path->pattern().toImage(), penType);
        m_writer->writeEndElement(); // g
    } else {
        QImage texture = path->pattern().toImage().convertToFormat(QImage::Format_ARGB32);
        // Cut to a whole number and limited to 1024, so a very wide stroke does not embed a huge
        // picture: 10.7 gives 10 and 5000 gives 1024. Only magic pens are scaled, to a square;
        // other textures keep their size.
        const int side = int(std::min(strokeWidth, 1024.0));
        if (magic)
            texture = texture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_writer->writeStartElement(QStringLiteral("g"));
        m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("penink"));
        m_writer->writeAttribute(QStringLiteral("order"), QStringLiteral("0"));
        m_writer->writeAttribute(QStringLiteral("inkstyle"), penType);
        // Read after the scaling, so the number matches the picture embedded below.
        m_writer->writeAttribute(QStringLiteral("tiled_size"), QString::number(texture.width()));
        m_writer->writeStartElement(QStringLiteral("g"));
        m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("imageink"));
        m_writer->writeAttribute(QStringLiteral("anno_num"), QStringLiteral("0"));
        SvgCodec::writeEmbeddedImage(texture, m_writer);
        m_writer->writeEndElement(); // g
        m_writer->writeEndElement(); // g
    }
    m_writer->writeEndElement(); // g
}

// The texture fills the stroke's band along its whole length: read back, it is tiled at its
// own size under the stroke instead of stamped as a square at each step.
void SmartFile_SavePage::SmartFile_SaveObject::writeBandInk(const QImage &texture,
                                                            const QString &penType)
{
    const QImage picture = texture.convertToFormat(QImage::Format_ARGB32);
    // These attributes land on the penink group, so the caller must have just opened it and
    // written no child yet. The caller also closes it; only the imageink group is closed here.
    m_writer->writeAttribute(QStringLiteral("inkstyle"), penType);
    m_writer->writeAttribute(QStringLiteral("tiled_size"), QString::number(picture.width()));
    m_writer->writeAttribute(QStringLiteral("band"), QStringLiteral("1"));
    m_writer->writeStartElement(QStringLiteral("g"));
    m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("imageink"));
    m_writer->writeAttribute(QStringLiteral("anno_num"), QStringLiteral("0"));
    SvgCodec::writeEmbeddedImage(picture, m_writer);
    m_writer->writeEndElement(); // g
}

// Writes a group holding the table's settings, then one nested svg element per cell with the
// cell's box, fill and text. An object that is not a Table writes nothing.
void SmartFile_SavePage::SmartFile_SaveObject::writeTable(BObject *object)
{
    auto *table = dynamic_cast<Table *>(object);
    if (!table)
        return;
    m_writer->writeStartElement(QStringLiteral("g"));
    m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("table"));
    m_customSaving.apply(object);
    // A rotated table keeps its rotation on the group and its cells in its unrotated frame, where
    // the reader lays them out again; an unrotated one is written through its whole transform.
    QTransform transform = table->sceneTransform();
    const QRectF bounds = table->boundingRect();
    const TransformParts parts = decomposeTransform(transform, bounds);
    // Brings the angle to the short way round, so that 359.995 becomes -0.005 and counts as
    // unrotated. An angle of 350 becomes -10 and, with the sign turned below, is written as a
    // rotation by 10.
    const double angle = parts.angle > 180.0 ? parts.angle - 360.0 : parts.angle;
    if (std::fabs(angle) >= kLeastAngle) {
        // Taken from the full transform, before the rotation is removed from it below; the group
        // turns about this point.
        const QPointF centre = transform.map(bounds.center());
        m_writer->writeAttribute(QStringLiteral("transform"),
                                 QStringLiteral("rotate(%1,%2,%3)")
                                         .arg(SvgNumbers::plain(-angle),
                                              SvgNumbers::plain(centre.x()),
                                              SvgNumbers::plain(centre.y())));
        transform = withoutRotation(transform, bounds);
    }
    if (table->opacity() < 1.0)
        m_writer->writeAttribute(QStringLiteral("opacity"), SvgNumbers::plain(table->opacity()));
    m_writer->writeEmptyElement(QStringLiteral("st_tableset"));
    // Both names are kept from the codec: the line cap is written right below with a fixed value
    // and would otherwise appear twice, and the line join is left out.
    SvgCodec::writeStroke(table, m_writer,
                          {QStringLiteral("stroke-linecap"), QStringLiteral("stroke-linejoin")});
    m_writer->writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
    m_writer->writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
    // The table and its cells draw from one running counter, which is raised before use, so each
    // st_id differs from those given out before by this writer.
    m_writer->writeAttribute(QStringLiteral("st_id"), QString::number(++m_elementCounter));
    const QVector<TableCell *> cells = table->cells();
    for (TableCell *cell : cells) {
        m_writer->writeStartElement(QStringLiteral("svg"));
        m_writer->writeAttribute(QStringLiteral("class"), QStringLiteral("cell"));
        m_writer->writeAttribute(QStringLiteral("st_cellshow"),
                                 cell->isShaded() ? QStringLiteral("0") : QStringLiteral("1"));
        // mapRect() returns an upright bounding box, which for a turned cell would be larger than
        // the cell. That is why the rotation was taken out of the transform above.
        SvgCodec::writeRectAttributes(transform.mapRect(cell->rect()), m_writer);
        m_writer->writeEmptyElement(QStringLiteral("st_cellset"));
        const QBrush brush = cell->brush();
        // Only the brush's colour is kept, without alpha; a pattern or gradient in the brush is
        // not written.
        m_writer->writeAttribute(QStringLiteral("st_cellfill"),
                                 brush.style() == Qt::NoBrush ? QStringLiteral("none")
                                                              : brush.color().name(QColor::HexRgb));
        m_writer->writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
        m_writer->writeAttribute(QStringLiteral("st_id"), QString::number(++m_elementCounter));
        // The cell's text takes the same way as an object of the page and ends up inside this
        // cell's svg element, which is still open.
        if (BObject *text = cell->textObject())
            apply(text);
        m_writer->writeEndElement(); // svg
    }
    m_writer->writeEndElement(); // g
}
