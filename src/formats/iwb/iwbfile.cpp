#include "iwbfile.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/xmlruns.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgnumbers.h"
#include "iwbfile_savepage.h"
#include "iwbiriresolver.h"
#include "model/bdocument.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/objectgroup.h"
#include "records/pagebackground.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/damagedcontent.h"
#include "storage/documents/documentmediafolder.h"
#include "storage/native/mediapacklist.h"
#include "storage/zip/zipfile.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kIwbNamespace = QStringLiteral("http://www.becta.org.uk/iwb");
const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kContentEntry = QStringLiteral("content.xml");
const QString kBackgroundEntry = QStringLiteral("background-image.png");
const QString kBackgroundColorId = QStringLiteral("background-color");
const QString kBackgroundImageId = QStringLiteral("background-image");
const QString kDefaultPageGroup = QStringLiteral("Default");
// Far beyond any screen; a larger size in a file is a mistake, not a page.
constexpr int kMaxPageSide = 100000;
// A page colour that is not set shows the board's own white under the picture or gradient.
const QColor kUnsetPageColor(Qt::white);
const QString kIwbPrefix = QStringLiteral("iwb");
const QString kStretched = QStringLiteral("stretched-to-fill");
const QString kRepeated = QStringLiteral("repeated");
const QString kByPosition = QStringLiteral("by-position");
const QByteArray kXmlStart = QByteArrayLiteral("<?xml");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

QString postureOf(PageBackground::BgType fillMode)
{
    switch (fillMode) {
    case PageBackground::STRETCHED:
        return kStretched;
    case PageBackground::TILED:
        return kRepeated;
    case PageBackground::UNTRANSFORMED:
    case PageBackground::CENTER:
        return kByPosition;
    default:
        qDebug("Error, unhandled background fit type.");
        return kByPosition;
    }
}

// The picture covers the page unless the file says how else it is placed.
PageBackground::BgType fillModeOf(const QString &posture)
{
    if (posture == kRepeated)
        return PageBackground::TILED;
    if (posture == kByPosition)
        return PageBackground::CENTER;
    return PageBackground::STRETCHED;
}

// False when empty, "0" or "false" in any case.
bool flagValue(const QStringRef &value)
{
    return !value.isEmpty() && value != QLatin1String("0")
           && value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

bool isSvgElement(const QXmlStreamReader &reader)
{
    const QStringRef prefix = reader.prefix();
    return prefix.isEmpty() || prefix == QLatin1String("svg");
}

bool isBareContent(const QByteArray &head)
{
    return head.startsWith(kXmlStart) || head.startsWith(kUtf8Mark + kXmlStart);
}

void writeSize(QXmlStreamWriter &writer, int width, int height)
{
    writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("width"), QString::number(width));
    writer.writeAttribute(QStringLiteral("height"), QString::number(height));
}

// The background's picture as PNG: its own, or, as the format has no gradient, one of its
// gradient over its colour at the page's size; empty when it has neither. posture is how it
// fills the page.
QByteArray backgroundPictureBytes(const PageBackground &background, const QSize &size,
                                  PageBackground::BgType *posture)
{
    QImage picture = background.pixmap().toImage();
    *posture = background.fillMode;
    if (picture.isNull() && background.gradient.type() != QGradient::NoGradient
        && !size.isEmpty()) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(background.color.isValid() ? background.color : QColor(Qt::white));
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QBrush(background.gradient));
        *posture = PageBackground::STRETCHED;
    }
    QByteArray bytes;
    if (!picture.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            bytes.clear();
    }
    return bytes;
}

void writeIwbElement(QXmlStreamWriter &writer, const QString &name,
                     const QList<QPair<QString, QString>> &attributes)
{
    writer.writeEmptyElement(kIwbNamespace, name);
    for (const auto &attribute : attributes)
        writer.writeAttribute(attribute.first, attribute.second);
}

// A file name of the media folder made of the last part of a reference.
QString safeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += c.isPrint() ? c : QLatin1Char('_');
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}
} // namespace

// What the elements before the pages say about the first page's background.
struct IwbFile::Background
{
    QColor color;
    QString picture;
    QString posture;
};

IwbFile::IwbFile(QObject *parent)
    : IOPages(parent)
    , m_zip(std::make_unique<ZipFile>())
{
}

IwbFile::~IwbFile() = default;

QByteArray IwbFile::refuse(const QString &message)
{
    qWarning().noquote() << "IwbFile:" << message;
    releaseContent();
    emit loadError(message);
    return QByteArray();
}

void IwbFile::releaseContent()
{
    if (m_packageOpen)
        m_zip->stopReading();
    m_packageOpen = false;
    m_extracted.clear();
}

// Saving.

bool IwbFile::saveContent(const QString &password, QIODevice *device)
{
    Q_UNUSED(password)
    BDocument *doc = document();
    MediaPackList media;
    // Keeps the content's own name from any media file.
    media.addData(kContentEntry, QByteArray());

    const QList<BPage *> pages = doc->pages();
    BPage *first = pages.value(0);
    BPage *current = doc->currentPage() ? doc->currentPage() : first;
    const QSize size = pageSizeToWrite(current);
    const int width = size.width();
    const int height = size.height();

    PageBackground background;
    QByteArray backgroundPicture;
    PageBackground::BgType posture = PageBackground::STRETCHED;
    if (first) {
        background = first->background();
        backgroundPicture = backgroundPictureBytes(background, size, &posture);
        if (!backgroundPicture.isEmpty())
            media.addData(kBackgroundEntry, backgroundPicture);
    }

    QByteArray content;
    // No indentation: inside a text, the spaces and line breaks between its runs would be read
    // back as its own characters, breaking its lines and moving it.
    QXmlStreamWriter writer(&content);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("iwb"));
    writer.writeNamespace(kIwbNamespace, kIwbPrefix);
    writer.writeNamespace(kSvgNamespace, QStringLiteral("svg"));
    writer.writeNamespace(kXlinkNamespace, QStringLiteral("xlink"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));

    writer.writeStartElement(kSvgNamespace, QStringLiteral("svg"));
    writer.writeAttribute(QStringLiteral("width"), QString::number(width));
    writer.writeAttribute(QStringLiteral("height"), QString::number(height));
    writer.writeAttribute(QStringLiteral("viewBox"),
                          QStringLiteral("0 0 %1 %2").arg(width).arg(height));
    if (first) {
        writer.writeEmptyElement(kSvgNamespace, QStringLiteral("rect"));
        writer.writeAttribute(QStringLiteral("id"), kBackgroundColorId);
        const QColor color = background.color.isValid() ? background.color : kUnsetPageColor;
        writer.writeAttribute(QStringLiteral("fill"), color.name(QColor::HexRgb));
        writeSize(writer, width, height);
        if (!backgroundPicture.isEmpty()) {
            writer.writeEmptyElement(kSvgNamespace, QStringLiteral("image"));
            writer.writeAttribute(QStringLiteral("id"), kBackgroundImageId);
            writer.writeAttribute(kXlinkNamespace, QStringLiteral("href"), kBackgroundEntry);
            writeSize(writer, width, height);
        }
    }
    writer.writeStartElement(kSvgNamespace, QStringLiteral("pageset"));
    IwbFile_SavePage savePage(&writer, &media, isInternalStorage());
    // The first page's background is the document's, where every reader looks for it; each
    // later page with one of its own has it at the start of its element.
    QVector<QList<QPair<QString, QString>>> pageBackgrounds;
    int pageNumber = 0;
    savePage.setPageStart([&](BPage *page) {
        if (pageNumber++ == 0)
            return;
        const PageBackground own = page->background();
        PageBackground::BgType ownPosture = PageBackground::STRETCHED;
        const QByteArray bytes = backgroundPictureBytes(own, size, &ownPosture);
        if (!own.color.isValid() && bytes.isEmpty())
            return;
        const QString suffix = QStringLiteral("-%1").arg(pageNumber);
        writer.writeEmptyElement(kSvgNamespace, QStringLiteral("rect"));
        writer.writeAttribute(QStringLiteral("id"), kBackgroundColorId + suffix);
        const QColor color = own.color.isValid() ? own.color : kUnsetPageColor;
        writer.writeAttribute(QStringLiteral("fill"), color.name(QColor::HexRgb));
        writeSize(writer, width, height);
        pageBackgrounds.append({{QStringLiteral("ref"), kBackgroundColorId + suffix},
                                {QStringLiteral("background"), QStringLiteral("true")}});
        if (bytes.isEmpty())
            return;
        const QString entry
                = media.addData(QStringLiteral("background-image%1.png").arg(suffix), bytes);
        writer.writeEmptyElement(kSvgNamespace, QStringLiteral("image"));
        writer.writeAttribute(QStringLiteral("id"), kBackgroundImageId + suffix);
        writer.writeAttribute(kXlinkNamespace, QStringLiteral("href"), entry);
        writeSize(writer, width, height);
        pageBackgrounds.append({{QStringLiteral("ref"), kBackgroundImageId + suffix},
                                {QStringLiteral("background"), QStringLiteral("true")},
                                {QStringLiteral("background-posture"), postureOf(ownPosture)}});
    });
    forEachPage(savePage);
    writer.writeEndElement(); // pageset
    writer.writeEndElement(); // svg

    if (first) {
        writeIwbElement(writer, QStringLiteral("element"),
                        {{QStringLiteral("ref"), kBackgroundColorId},
                         {QStringLiteral("background"), QStringLiteral("true")}});
    }
    if (!backgroundPicture.isEmpty()) {
        writeIwbElement(writer, QStringLiteral("element"),
                        {{QStringLiteral("ref"), kBackgroundImageId},
                         {QStringLiteral("background"), QStringLiteral("true")},
                         {QStringLiteral("background-posture"), postureOf(posture)}});
        writeIwbElement(writer, QStringLiteral("link"),
                        {{QStringLiteral("ref"), kBackgroundImageId},
                         {QStringLiteral("file"), QStringLiteral("internal")}});
    }
    for (const auto &element : qAsConst(pageBackgrounds)) {
        writeIwbElement(writer, QStringLiteral("element"), element);
        if (element.size() > 2)
            writeIwbElement(
                    writer, QStringLiteral("link"),
                    {element.first(), {QStringLiteral("file"), QStringLiteral("internal")}});
    }
    const QStringList mediaIds = savePage.mediaObjectIds();
    for (const QString &id : mediaIds) {
        writeIwbElement(writer, QStringLiteral("link"),
                        {{QStringLiteral("ref"), id},
                         {QStringLiteral("file"), QStringLiteral("internal")}});
    }
    writer.writeEndElement(); // iwb
    writer.writeEndDocument();

    m_zip->startWriting(device);
    bool written = true;
    const QList<MediaPackList::Entry> entries = media.entries();
    for (const MediaPackList::Entry &entry : entries) {
        if (entry.name == kContentEntry && entry.sourcePath.isEmpty()) {
            written = m_zip->addFile(entry.name, content);
        } else if (!entry.sourcePath.isEmpty()) {
            QFile file(entry.sourcePath);
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("IwbFile: Error trying to open %s", qUtf8Printable(entry.sourcePath));
                continue;
            }
            written = m_zip->addFile(entry.name, &file);
        } else {
            written = m_zip->addFile(entry.name, entry.data);
        }
        if (!written) {
            setSaveErrorText(
                    tr("The file %1 could not be written into the document.").arg(entry.name));
            break;
        }
    }
    m_zip->stopWriting();
    return written;
}

// Reading.

QByteArray IwbFile::readContent(const QString &password, QIODevice *device)
{
    Q_UNUSED(password)
    releaseContent();
    const QString name = QFileInfo(fileName()).fileName();
    const QString tooLarge
            = tr("%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.")
                      .arg(name)
                      .arg(DocumentBudget::kLongestXmlPart >> 20);
    if (isBareContent(device->peek(kUtf8Mark.size() + kXmlStart.size()))) {
        if (device->size() > DocumentBudget::kLongestXmlPart)
            return refuse(tooLarge);
        return XmlRuns::shortened(device->readAll());
    }

    if (!m_zip->startReading(device)) {
        m_zip->stopReading();
        return refuse(tr("%1 is not a whiteboard document or is damaged.").arg(name));
    }
    m_packageOpen = true;
    if (const QString refusal = m_zip->refusal(); !refusal.isEmpty())
        return refuse(tr("%1 cannot be opened: %2").arg(name, refusal));
    // The size is the package's claim; the unpacking checks it, so nothing larger is read.
    if (m_zip->fileSize(kContentEntry) > DocumentBudget::kLongestXmlPart)
        return refuse(tooLarge);
    const QByteArray content = m_zip->fileData(kContentEntry);
    if (content.isEmpty())
        return refuse(tr("%1 holds no lesson: its \"%2\" is missing or damaged.")
                              .arg(name, kContentEntry));
    return XmlRuns::shortened(content);
}

namespace {
// A page as the check reads it (svg:svg when it holds a single page's objects): its depth, the
// objects among its children, and the run of children past the page's limit being gathered.
struct CheckedPage
{
    int depth = -1;
    int page = -1;
    int objects = 0;
    // Inside a child object past the limit; it stays in the run while it holds no element.
    bool inLeftOut = false;
    bool bare = true;
    qint64 runStart = 0;
    qint64 runEnd = 0;
    int runObjects = 0;
};
} // namespace

QString IwbFile::checkContent(const QByteArray &content) const
{
    // Read through a device: given the bytes whole, the reader copies them over and over.
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    const QStringList objectElements = SvgCodec::shapeElementNames() + SvgCodec::textElementNames();
    int pages = 0;
    bool pageSet = false;
    bool svg = false;
    bool svgContent = false;
    bool definitions = false;
    // A page that holds more objects than the build keeps is read whole here, once; its objects
    // past the limit that stand side by side, each an element of its own, are marked so that
    // the build skips them unread. The codec counts at least the objects counted here, so it
    // would have left each of them out as well.
    int depth = 0;
    qint64 lastTagEnd = 0;
    CheckedPage page;
    CheckedPage svgPage;
    QVector<LeftOutRun> pageRuns;
    QVector<LeftOutRun> svgRuns;
    const auto endRun = [](CheckedPage &checked, QVector<LeftOutRun> &runs) {
        if (checked.runObjects > 0)
            runs.append({checked.runStart, checked.runEnd, checked.runObjects, checked.page});
        checked.runObjects = 0;
    };
    const auto startElement = [&](CheckedPage &checked, QVector<LeftOutRun> &runs, bool object) {
        if (checked.depth < 0)
            return;
        if (depth != checked.depth + 1) {
            if (checked.inLeftOut)
                checked.bare = false;
            return;
        }
        if (!object) {
            endRun(checked, runs);
        } else if (checked.objects++ >= SvgCodec::kMostObjectsPerPage) {
            checked.inLeftOut = true;
            checked.bare = true;
            if (checked.runObjects == 0)
                checked.runStart = lastTagEnd;
        }
    };
    const auto endElement = [&](CheckedPage &checked, QVector<LeftOutRun> &runs) {
        if (checked.depth < 0)
            return;
        if (depth == checked.depth) {
            endRun(checked, runs);
            checked.depth = -1;
        } else if (depth == checked.depth + 1 && checked.inLeftOut) {
            checked.inLeftOut = false;
            if (checked.bare) {
                checked.runEnd = reader.characterOffset();
                ++checked.runObjects;
            } else {
                endRun(checked, runs);
            }
        }
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            endElement(page, pageRuns);
            endElement(svgPage, svgRuns);
            --depth;
            lastTagEnd = reader.characterOffset();
            continue;
        }
        if (reader.tokenType() == QXmlStreamReader::DTD)
            definitions = true;
        if (!reader.isStartElement())
            continue;
        ++depth;
        const bool svgElement = isSvgElement(reader);
        const QStringRef name = reader.name();
        const bool object = svgElement && objectElements.contains(name);
        startElement(page, pageRuns, object);
        // In a single page, the background's elements are read as its background.
        if (svgPage.depth >= 0 && depth == svgPage.depth + 1) {
            const QStringRef id = reader.attributes().value(QLatin1String("id"));
            startElement(svgPage, svgRuns,
                         object && id != kBackgroundColorId && id != kBackgroundImageId);
        } else {
            startElement(svgPage, svgRuns, object);
        }
        lastTagEnd = reader.characterOffset();
        if (!svgElement)
            continue;
        if (name == QLatin1String("page")) {
            page = CheckedPage();
            page.depth = depth;
            page.page = pages;
            ++pages;
        } else if (name == QLatin1String("pageset")) {
            pageSet = true;
        } else if (name == QLatin1String("svg")) {
            if (!svg)
                svgPage.depth = depth;
            svg = true;
        } else if (svg) {
            svgContent = true;
        }
    }
    // What the reading of the pages keeps of the check: the pages to read, and the runs the
    // budget left out as byte positions. Declared entities could put elements where the
    // reader's offsets do not show them, so with definitions no run is kept.
    const auto keepChecked = [&](int pagesToRead) {
        m_pagesToRead = pagesToRead;
        m_leftOutRuns = m_singlePage ? svgRuns : pageRuns;
        if (definitions || !toBytePositions(content, m_leftOutRuns))
            m_leftOutRuns.clear();
        m_checkedData = content.constData();
        m_checkedSize = content.size();
        return QString();
    };
    // Content broken off after its first page is read up to the fault, and the load says so;
    // broken before any page, there is nothing to read.
    if (reader.hasError() && (pages > 0 || svgContent)) {
        qWarning("IwbFile: the content is damaged at line %lld: %s", reader.lineNumber(),
                 qUtf8Printable(reader.errorString()));
        m_singlePage = pages == 0 && !pageSet;
        return keepChecked(qMax(pages, 1));
    }
    if (reader.hasError()) {
        qWarning("IwbFile: %s", qUtf8Printable(reader.errorString()));
        return tr("%1 cannot be opened: its content is damaged (line %2: %3).")
                .arg(QFileInfo(fileName()).fileName())
                .arg(reader.lineNumber())
                .arg(reader.errorString());
    }
    // Single pages, hand-made or from other programs, put their elements in svg:svg itself.
    m_singlePage = pages == 0 && !pageSet && svgContent;
    if (m_singlePage)
        pages = 1;
    // Nothing would be read; the document on the board must not be cleared for it.
    if (pages == 0) {
        qWarning("IwbFile: the content holds no page");
        return tr("%1 holds no pages.").arg(QFileInfo(fileName()).fileName());
    }
    return keepChecked(pages);
}

bool IwbFile::toBytePositions(const QByteArray &content, QVector<LeftOutRun> &runs)
{
    if (runs.isEmpty())
        return true;
    // The reader counts UTF-16 characters after a byte order mark; only UTF-8 is matched.
    qint64 at = content.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    if (content.size() < at + 2 || content.at(int(at)) != '<' || content.at(int(at) + 1) == 0)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(content.constData());
    const qint64 size = content.size();
    qint64 characters = 0;
    const auto advance = [&](qint64 offset) {
        while (characters < offset && at < size) {
            const uchar lead = bytes[at];
            if (lead < 0x80) {
                at += 1;
                characters += 1;
            } else if ((lead & 0xE0) == 0xC0) {
                at += 2;
                characters += 1;
            } else if ((lead & 0xF0) == 0xE0) {
                at += 3;
                characters += 1;
            } else if ((lead & 0xF8) == 0xF0) {
                at += 4;
                characters += 2;
            } else {
                return false;
            }
        }
        // Each end is the end of a tag.
        return characters == offset && at <= size && at > 0 && bytes[at - 1] == '>';
    };
    for (LeftOutRun &run : runs) {
        if (!advance(run.start))
            return false;
        run.start = at;
        if (!advance(run.end))
            return false;
        run.end = at;
    }
    return true;
}

void IwbFile::parseContent(const QByteArray &content, bool clearDocument)
{
    Q_UNUSED(clearDocument)
    BDocument *doc = document();
    const int firstNewPage = doc->pageCount();

    // The objects the check found past the pages' limits are left out unread.
    QByteArray kept;
    QHash<int, int> leftOutOnPage;
    if (!m_leftOutRuns.isEmpty() && content.constData() == m_checkedData
        && content.size() == m_checkedSize) {
        qint64 from = 0;
        for (const LeftOutRun &run : qAsConst(m_leftOutRuns)) {
            kept.append(content.constData() + from, int(run.start - from));
            from = run.end;
            leftOutOnPage[run.page] += run.objects;
        }
        kept.append(content.constData() + from, int(content.size() - from));
    }
    m_leftOutRuns.clear();
    m_checkedData = nullptr;
    const QByteArray &read = leftOutOnPage.isEmpty() ? content : kept;

    QBuffer buffer;
    buffer.setData(read);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    auto *resolver = new IwbIriResolver(&read, this);
    SvgCodec codec(resolver);
    codec.clearTextStyles();
    // A lesson of many pages would hold every page's pixels: they are decoded when shown.
    codec.setPicturesOnDemand(true);
    const QStringList objectElements = SvgCodec::shapeElementNames() + SvgCodec::textElementNames();

    BPage *page = nullptr;
    BObject *current = nullptr;
    QString textBuffer;
    Background background;
    // Later pages' own backgrounds, and the id of each one's picture element.
    QHash<BPage *, Background> pageBackgrounds;
    QHash<BPage *, QString> pagePictureIds;
    QVector<QXmlStreamAttributes> elements;
    QSize pageSize;
    int pagesRead = 0;
    // The pages open around the reader, counted as the check counted them.
    QVector<int> openPages;
    bool svgRead = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            qWarning("IwbFile: %s", qUtf8Printable(reader.errorString()));
            break;
        }
        if (reader.isStartElement()) {
            if (reader.prefix() == kIwbPrefix) {
                readIwbElement(reader, elements, background);
                continue;
            }
            if (isSvgElement(reader)) {
                const QString name = reader.name().toString();
                const QString id = reader.attributes().value(QLatin1String("id")).toString();
                const bool backgroundElement = id == kBackgroundColorId || id == kBackgroundImageId;
                // Nothing outside a page becomes an object: the background is the first page's.
                if ((!page || (m_singlePage && backgroundElement))
                    && objectElements.contains(name)) {
                    readBackgroundElement(reader, *resolver, background);
                    continue;
                }
                // A later page's own background, at the start of its element.
                if (page && !m_singlePage && objectElements.contains(name)
                    && (id.startsWith(kBackgroundColorId + QLatin1Char('-'))
                        || id.startsWith(kBackgroundImageId + QLatin1Char('-')))) {
                    if (name == QLatin1String("image"))
                        pagePictureIds.insert(page, id);
                    readBackgroundElement(reader, *resolver, pageBackgrounds[page]);
                    continue;
                }
                if (name == QLatin1String("svg") && !svgRead) {
                    svgRead = true;
                    pageSize = readPageSize(reader);
                    if (m_singlePage) {
                        if (!reportLoadProgress(pagesRead++, m_pagesToRead))
                            break;
                        page = doc->addPage(QString(), kDefaultPageGroup);
                    }
                } else if (name == QLatin1String("page")) {
                    openPages.append(pagesRead);
                    if (!reportLoadProgress(pagesRead++, m_pagesToRead))
                        break;
                }
            }
        }
        if (reader.isEndElement() && !openPages.isEmpty() && isSvgElement(reader)
            && reader.name() == QLatin1String("page")) {
            codec.addObjectsLeftOut(leftOutOnPage.value(openPages.takeLast()));
        }
        codec.readElement(&reader, doc, page, current, textBuffer);
    }
    codec.addObjectsLeftOut(leftOutOnPage.value(-1));
    codec.finishGroups();
    // The page the fault is on keeps what came before it.
    const bool damaged = reader.hasError();

    const QList<BPage *> made = doc->pages().mid(firstNewPage);
    applyIwbElements(elements, made);

    // Saved again in this format, the pages keep the size their file gave them.
    if (pageSize.isValid()) {
        for (BPage *madePage : made)
            madePage->setPageSize(pageSize);
    }
    if (!made.isEmpty())
        applyBackground(background, made.first());
    for (auto it = pageBackgrounds.begin(); it != pageBackgrounds.end(); ++it) {
        const QString pictureId = pagePictureIds.value(it.key());
        for (const QXmlStreamAttributes &element : qAsConst(elements)) {
            if (!pictureId.isEmpty() && element.value(QLatin1String("ref")) == pictureId)
                it.value().posture = element.value(QLatin1String("background-posture")).toString();
        }
        applyBackground(it.value(), it.key());
    }
    // Only what this file brought: texts already in the document keep their own styles.
    ApplyTextStyles *styles = codec.textStylesAction();
    for (BPage *madePage : made)
        forEachPageObject(madePage, *styles);
    if (!made.isEmpty())
        doc->setCurrentPage(firstNewPage);
    if (damaged) {
        const QString message
                = DamagedContent::message(QFileInfo(fileName()).fileName(),
                                          pagesRead > 0 ? QList<int>{pagesRead} : QList<int>());
        qWarning().noquote() << "IwbFile:" << message;
        emit loadNotice(message);
    }
    // Pictures the lesson's allowance left out are told with the rest of what it cut.
    const DocumentBudget *budget = DocumentBudget::current();
    const bool cut = budget && budget->leftOut(DocumentBudget::UnpackedBytes);
    if (const int missing = codec.missingPictures(); missing > 0 && !cut) {
        const QString name = QFileInfo(fileName()).fileName();
        const QString message
                = missing == 1 ? tr("%1: 1 picture could not be found and was left out.").arg(name)
                               : tr("%1: %2 pictures could not be found and were left out.")
                                         .arg(name)
                                         .arg(missing);
        qWarning().noquote() << "IwbFile:" << message;
        emit loadNotice(message);
    }
}

QSize IwbFile::readPageSize(QXmlStreamReader &reader)
{
    // SVG spells it "viewBox"; files from other programs also write "viewbox".
    const QXmlStreamAttributes attributes = reader.attributes();
    QString viewBox = attributes.value(QLatin1String("viewBox")).toString();
    if (viewBox.isEmpty())
        viewBox = attributes.value(QLatin1String("viewbox")).toString();
    if (!viewBox.isEmpty())
        setMetadata(QStringLiteral("viewBox"), viewBox.simplified());

    const QStringList box = viewBox.simplified().split(QRegularExpression(QStringLiteral("[ ,]+")),
                                                       Qt::SkipEmptyParts);
    QSize size;
    if (box.size() == 4)
        size = QSize(SvgNumbers::clampedInt(box.at(2).toDouble()),
                     SvgNumbers::clampedInt(box.at(3).toDouble()));
    if (size.isEmpty()) {
        // Plain numbers or pixels; other units say nothing about the page's pixels.
        const auto pixels = [&attributes](const char *name) {
            QString value = attributes.value(QLatin1String(name)).toString().trimmed();
            if (value.endsWith(QLatin1String("px")))
                value.chop(2);
            bool ok = false;
            const double number = value.toDouble(&ok);
            return ok ? SvgNumbers::clampedInt(number) : 0;
        };
        size = QSize(pixels("width"), pixels("height"));
    }
    // A size past what a page can hold is no size at all.
    if (size.isEmpty() || size.width() > kMaxPageSide || size.height() > kMaxPageSide)
        return QSize();
    return size;
}

QSize IwbFile::pageSizeToWrite(const BPage *page)
{
    if (page && !page->pageSize().isEmpty())
        return page->pageSize();
    const QSize board = BoardViewAccess::boardPageSize();
    if (!board.isEmpty())
        return board;
    const QRectF area = page ? page->sceneRect() : QRectF();
    return QSize(int(area.width()), int(area.height()));
}

void IwbFile::readBackgroundElement(QXmlStreamReader &reader, IwbIriResolver &resolver,
                                    Background &background)
{
    const QString name = reader.name().toString();
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString id = attributes.value(QLatin1String("id")).toString();
    if (name == QLatin1String("rect") && id.startsWith(kBackgroundColorId)) {
        const QColor color(attributes.value(QLatin1String("fill")).toString());
        if (color.isValid())
            background.color = color;
    } else if (name == QLatin1String("image") && id.startsWith(kBackgroundImageId)) {
        background.picture
                = resolver.resolve(attributes.value(QLatin1String("xlink:href")).toString(), id);
    } else {
        if (firstItemOfKind("element outside a page"))
            qWarning("IwbFile: element %s outside any page skipped",
                     qUtf8Printable(loggedValue(name)));
    }
    reader.skipCurrentElement();
}

void IwbFile::readIwbElement(QXmlStreamReader &reader, QVector<QXmlStreamAttributes> &elements,
                             Background &background)
{
    const QStringRef name = reader.name();
    const QXmlStreamAttributes attributes = reader.attributes();
    if (name == QLatin1String("meta")) {
        setMetadata(attributes.value(QLatin1String("name")).toString(),
                    attributes.value(QLatin1String("content")).toString());
        return;
    }
    if (name != QLatin1String("element"))
        return;
    const QStringRef ref = attributes.value(QLatin1String("ref"));
    if (ref == kBackgroundImageId && attributes.hasAttribute(QLatin1String("background-posture")))
        background.posture = attributes.value(QLatin1String("background-posture")).toString();
    if (!ref.isEmpty())
        elements.append(attributes);
}

void IwbFile::applyIwbElements(const QVector<QXmlStreamAttributes> &elements,
                               const QList<BPage *> &pages)
{
    if (elements.isEmpty())
        return;
    // The first object of an id on the first page that has it, as a search page by page finds.
    QHash<QString, BObject *> objects;
    for (BPage *page : pages) {
        QList<BObject *> all = page->objects();
        for (BObject *object : page->objects()) {
            if (ObjectGroup *group = ObjectGroup::of(object))
                all += group->allChildren();
        }
        for (BObject *object : qAsConst(all)) {
            if (!objects.contains(object->objectId()))
                objects.insert(object->objectId(), object);
        }
    }
    for (const QXmlStreamAttributes &attributes : elements) {
        BObject *object = objects.value(attributes.value(QLatin1String("ref")).toString());
        if (!object)
            continue;
        auto has = [&attributes](const char *key) {
            return attributes.hasAttribute(QLatin1String(key));
        };
        auto flag = [&attributes](const char *key) {
            return flagValue(attributes.value(QLatin1String(key)));
        };
        if (has("locked"))
            object->setLocked(flag("locked"));
        if (has("replicate"))
            object->setReplicate(flag("replicate"));
        if (has("revealer"))
            object->setRevealer(flag("revealer"));
        if (has("editable")) {
            if (auto *text = dynamic_cast<BText *>(object))
                text->setEditable(flag("editable"));
        }
    }
}

void IwbFile::applyBackground(const Background &background, BPage *page)
{
    if (!background.color.isValid() && background.picture.isEmpty())
        return;
    PageBackground pageBackground = page->background();
    if (background.color.isValid())
        pageBackground.color = background.color;
    if (!background.picture.isEmpty()) {
        // Read with its file's bytes, the picture can be given back while its page is not
        // shown and decoded again from them.
        QByteArray fileBytes;
        QImage picture = PageBackground::readImageFile(background.picture, &fileBytes);
        if (!picture.isNull()) {
            pageBackground.setImageFromFile(background.picture, std::move(picture), fileBytes);
            pageBackground.fillMode = fillModeOf(background.posture);
        } else {
            if (firstItemOfKind("unreadable background"))
                qWarning("IwbFile: background picture %s cannot be read",
                         qUtf8Printable(loggedValue(background.picture)));
        }
    }
    page->setBackground(pageBackground);
}

QString IwbFile::extractEntry(const QString &reference)
{
    if (!m_packageOpen || reference.isEmpty())
        return QString();
    const auto known = m_extracted.constFind(reference);
    if (known != m_extracted.constEnd())
        return known.value();

    QString path = reference;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty())
        return QString();
    const QString baseName = safeFileName(parts.last());
    if (baseName.isEmpty())
        return QString();
    // The entry as the reference names it when it stays inside the package, else by its name.
    QStringList candidates;
    if (!parts.contains(QStringLiteral("..")) && !path.startsWith(QLatin1Char('/'))
        && !path.contains(QLatin1Char(':')))
        candidates << parts.join(QLatin1Char('/'));
    if (!candidates.contains(parts.last()))
        candidates << parts.last();
    for (const QString &entry : qAsConst(candidates)) {
        const auto unpacked = m_extracted.constFind(QStringLiteral("entry:") + entry);
        if (unpacked != m_extracted.constEnd()) {
            m_extracted.insert(reference, unpacked.value());
            return unpacked.value();
        }
    }

    const QString folder = DocumentMediaFolder::folderOf(document());
    if (folder.isEmpty())
        return QString();
    for (const QString &entry : qAsConst(candidates)) {
        const QString target = DocumentMediaFolder::freePath(folder, baseName);
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (firstItemOfKind("unwritable media file"))
                qWarning("IwbFile: cannot write to %s", qUtf8Printable(loggedValue(target)));
            return QString();
        }
        const bool saved = m_zip->saveFileData(entry, &file);
        file.close();
        if (saved && file.error() == QFileDevice::NoError && file.size() > 0) {
            m_extracted.insert(reference, target);
            m_extracted.insert(QStringLiteral("entry:") + entry, target);
            return target;
        }
        file.remove();
    }
    return QString();
}

QString IwbFile::addressFile(const QString &reference)
{
    const auto known = m_extracted.constFind(reference);
    if (known != m_extracted.constEnd())
        return known.value();
    const QString written = DocumentMediaFolder::writeDataAddress(
            DocumentMediaFolder::folderOf(document()), reference);
    m_extracted.insert(reference, written);
    return written;
}

#include "moc_iwbfile.cpp"
