// Reading the SVG document of one SMART Notebook page: its header, its page colour and its
// objects with the attributes SMART adds (links, locks, animations, instruments).
#include "smartfile.h"

#include "core/settings.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/iriresolver.h"
#include "formats/svg/svgcodec.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "objects/bsmartanimation.h"
#include "records/pagebackground.h"
#include "smartiriresolver.h"
#include "storage/documents/bobjectaction.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace {
const QString kParagraphStart = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "text-indent:0px; white-space:pre-wrap;\">");
const QString kFileScheme = QStringLiteral("file://");
const QString kFirstPage = QStringLiteral("firstPage();");
const QString kFirstPageLink = QStringLiteral("pidx://1");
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

bool isInstrument(const QString &name)
{
    return name == QLatin1String("ruler") || name == QLatin1String("protractor")
           || name == QLatin1String("geodreieck") || name == QLatin1String("compass");
}

// Page ids become parts of names elsewhere; a file's own id is taken only when it is plain.
bool isPlainId(const QString &id)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return plain.match(id).hasMatch() && id != QLatin1String(".") && id != QLatin1String("..");
}
} // namespace

struct SmartFile::GroupEntry
{
    QString shortcut;
    bool locked = false;
    BSmartAnimation *animation = nullptr;
};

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

bool SmartFile::endsWithEmptySpan(const QString &text)
{
    const int span = text.lastIndexOf(QLatin1String("<span"));
    if (span < 0)
        return false;
    const int close = text.indexOf(QLatin1Char('>'), span);
    if (close < 0)
        return false;
    return text.indexOf(QLatin1String("</span>"), close) == close + 1;
}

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
    reader.setNamespaceProcessing(false);
    m_pageNotes.clear();

    bool reprocess = false;
    if (!m_galleryPages) {
        if (readPageHeader(reader, page))
            readPageBackground(reader, page);
        // Both stop on the objects' group, which is read as any other group.
        reprocess = reader.isStartElement();
    }

    QVector<GroupEntry> groups;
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
            if (depth >= SvgCodec::kMostGroupDepth) {
                ++flattened;
                continue;
            }
            const QString kind = attribute(reader, "class");
            bool asGroup = kind == QLatin1String("group") || kind == QLatin1String("textshape")
                           || kind == QLatin1String("metafile");
            if (kind == QLatin1String("fancypen") || kind == QLatin1String("table")) {
                if (!m_pageNotes.contains(kind))
                    m_pageNotes << kind;
                asGroup = true;
            }
            GroupEntry entry;
            if (hasAttribute(reader, "shortcut"))
                entry.shortcut = attribute(reader, "shortcut").replace(kFirstPage, kFirstPageLink);
            entry.locked = attribute(reader, "locked") == kLockedValue;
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
            if (!retagged.isEmpty() && retagged.last() == depth) {
                codec.setNextTagName(QStringLiteral("group"));
                retagged.removeLast();
            }
            --depth;
            if (groups.isEmpty()) {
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

        BObject *before = current;
        codec.readElement(&reader, document(), page, current, text);
        BObject *object = nullptr;
        if (groupEnd) {
            object = current != before ? current : nullptr;
        } else if (start && objectNames.contains(name)) {
            object = current;
        } else if ((start || end) && (name == QLatin1String("tspan") || objectNames.contains(name))
                   && dynamic_cast<BText *>(current)) {
            object = current;
        }

        if (groupEnd) {
            if (object) {
                if (pendingLock)
                    object->setLocked(true);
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
                    object->setAnimation(ended.animation);
                    ended.animation = nullptr;
                }
            }
            delete ended.animation;
            pendingShortcut.clear();
            pendingLock = false;
            continue;
        }
        if (!object) {
            if (start && isInstrument(name))
                readObjectAttributes(reader, page, nullptr, openSpans, text, groups);
            else if (start && name != QLatin1String("g"))
                qDebug("Error - read object is null");
            continue;
        }
        readObjectAttributes(reader, page, object, openSpans, text, groups);
        if (start && attribute(reader, "locked") == kLockedValue)
            object->setLocked(true);
    }
    codec.finishGroups();
    for (GroupEntry &entry : groups)
        delete entry.animation;

    forEachPageObject(page, *codec.textStylesAction());
    const QList<BObject *> objects = page->objectList(false, true);
    for (BObject *object : objects)
        codec.finishReadObject(object, page);
    if (!m_pageNotes.isEmpty())
        qDebug("SmartFile: page %s: %s read without their own kind", qUtf8Printable(page->id()),
               qUtf8Printable(m_pageNotes.join(QStringLiteral(", "))));
}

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
                const auto taken = [doc, page](const QString &candidate) {
                    return doc->containsPage(candidate) && page->id() != candidate;
                };
                if (taken(unique))
                    unique = BPage::makePageId(4, taken);
                page->setId(unique);
            }
            const int width = attribute(reader, "width").toInt();
            const int height = attribute(reader, "height").toInt();
            if (width > 0 && height > 0 && width <= kMaxPageSide && height <= kMaxPageSide)
                page->setPageSize(QSize(width, height));
            if (hasAttribute(reader, "shadetype")) {
                const int left = attribute(reader, "shadeleft").toInt();
                const int top = attribute(reader, "shadetop").toInt();
                const int right = attribute(reader, "shaderight").toInt();
                const int bottom = attribute(reader, "shadebottom").toInt();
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

void SmartFile::readPageBackground(QXmlStreamReader &reader, BPage *page)
{
    QColor color;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            return;
        }
        const QStringRef name = reader.qualifiedName();
        if (reader.isEndElement() && name == QLatin1String("svg"))
            break;
        if (!reader.isStartElement())
            continue;
        if (name == QLatin1String("g")) {
            if (attribute(reader, "class") == QLatin1String("foreground"))
                break;
            continue;
        }
        if (name == QLatin1String("pattern")) {
            if (!m_pageNotes.contains(QStringLiteral("background pattern")))
                m_pageNotes << QStringLiteral("background pattern");
            reader.skipCurrentElement();
            continue;
        }
        if (name != QLatin1String("rect"))
            continue;
        if (hasAttribute(reader, "fill")) {
            const QString fill = attribute(reader, "fill");
            if (fill.startsWith(QLatin1String("url(#"))) {
                if (!m_pageNotes.contains(QStringLiteral("background pattern")))
                    m_pageNotes << QStringLiteral("background pattern");
                continue;
            }
            const QColor named(fill);
            if (named.isValid())
                color = named;
        } else if (hasAttribute(reader, "style")) {
            if (!m_pageNotes.contains(QStringLiteral("background gradient or pattern")))
                m_pageNotes << QStringLiteral("background gradient or pattern");
        } else {
            qWarning("SmartFile: background rect has neither fill not style value.");
        }
    }
    if (reader.hasError())
        return;
    if (color.isValid()) {
        PageBackground background = page->background();
        background.color = color;
        page->setBackground(background);
    }
}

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
            if (name == QLatin1String("g") || name == QLatin1String("group")) {
                if (!groups.isEmpty()) {
                    auto *animation = new BSmartAnimation;
                    animation->setAnimation(type, direction, speed, repeat, trigger);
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
            ++openSpans;
            if (hasAttribute(reader, "justification"))
                SvgCodec::justificationAlignment(attribute(reader, "justification"), text);
            return;
        }
        if (name == QLatin1String("text")) {
            if (auto *textObject = dynamic_cast<BText *>(object)) {
                const double width = attribute(reader, "editwidth").toDouble();
                const double height = attribute(reader, "editheight").toDouble();
                if (width > 0 && width < kLargestCoordinate)
                    textObject->setWidth(float(width));
                if (height > 0 && height < kLargestCoordinate)
                    textObject->setHeight(float(height));
            }
        }
        if (object
            && (hasAttribute(reader, "soundtoken")
                || (hasAttribute(reader, "shortcut") && name != QLatin1String("g"))))
            object->setHyperlink(elementLink(reader));
        if (isInstrument(name)) {
            const int x = roundedPosition(attribute(reader, "pointx"));
            const int y = roundedPosition(attribute(reader, "pointy"));
            EventControl &events = page->eventControl();
            if (name == QLatin1String("ruler")) {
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
        if (openSpans > 0 && --openSpans == 0) {
            // A paragraph ends: an empty last line keeps its height.
            if (endsWithEmptySpan(text))
                text += QStringLiteral("<br />");
            text += QStringLiteral("</p>") + kParagraphStart;
        }
    }
}

QString SmartFile::elementLink(const QXmlStreamReader &reader)
{
    const bool sound = hasAttribute(reader, "soundtoken");
    QString link = sound ? attribute(reader, "soundtoken") : attribute(reader, "shortcut");
    link.replace(kFirstPage, kFirstPageLink);
    if (link.startsWith(kFileScheme))
        return resolveFileLink(link);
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
        qDebug().noquote() << "SmartFile: link to a file outside the package dropped:" << link;
        return QString();
    }
    return fileLink(path);
}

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
