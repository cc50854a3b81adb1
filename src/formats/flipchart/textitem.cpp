/*
 * Turns one flipchart text into HTML shrunk to its box, or into a PNG picture. The constructor
 * reads the laid-out pieces with their rectangles and positions, then the XHTML, splits that into
 * styled runs and puts line breaks where the pieces step down the page. Body styles go into one
 * set of defaults shared by all texts, which fitting reads back, so a result can depend on the
 * text read last and the defaults need a reset between imports. For a picture, each piece is first
 * given the run whose style it is drawn in.
 */
#include "textitem.h"

#include "flipchartrecord.h"
#include "model/foreignhtml.h"
#include "recorddevice.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <set>

namespace PrometheanImport {

const QString TextItem::fallbackFamily = QStringLiteral("Arial");

namespace {
constexpr qint32 kTagSegment = 0x000A0006;
constexpr qint32 kTagRects = 0x007F0002;
constexpr qint32 kTagPositions = 0x001A0003;
constexpr qint32 kTagXhtml = 0x000A0005;
// Texts laid out in more pieces than this come only from damaged records; the rest is dropped
// so that matching them against the XHTML stays quick.
constexpr int kMostSegments = 20000;
// Largest side of a rendered text picture, in pixels.
constexpr int kLargestPixmapSide = 8192;

// Serves parseStyle twice: as a rough substring filter on whole declarations and as the exact list
// of accepted keys.
const QStringList kStyleKeys = {QStringLiteral("font-family"),   QStringLiteral("font-size"),
                                QStringLiteral("font-weight"),   QStringLiteral("color"),
                                QStringLiteral("font-style"),    QStringLiteral("text-decoration"),
                                QStringLiteral("vertical-align")};

// Numbers of 0 mean not set, and fitting ignores them. The style string is replaced whole by each
// styled body, while the single fields change only for keys that body names.
struct Defaults
{
    QString style = QStringLiteral(
            "font-family:'Arial'; font-size:20pt; font-weight:400; font-style:normal;");
    QString fontFamily;
    qint16 fontSize = 0;
    qint16 fontWeight = 0;
    QString color;
    QString fontStyle;
    QString textDecoration;
    QString verticalAlign;
};

Defaults &defaults()
{
    // Built on the first call and then kept until the program ends, so values outlive the text
    // that set them.
    static Defaults shared;
    return shared;
}

// Calls back with each recognised key and its value, spaces removed.
template<typename Apply>
void parseStyle(const QString &style, Apply apply)
{
    const QStringList declarations = style.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &declaration : declarations) {
        bool known = false;
        for (const QString &key : kStyleKeys)
            known = known || declaration.contains(key);
        if (!known)
            continue;
        const QStringList parts = declaration.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // A key without a value, such as "color:", gives only one part because empty parts are
        // skipped.
        if (parts.size() < 2)
            continue;
        QString key = parts.at(0);
        QString value = parts.at(1);
        key.remove(QLatin1Char(' '));
        value.remove(QLatin1Char(' '));
        // The exact test is still needed: "background-color:red" passes the substring test through
        // "color" but must not set the text colour.
        if (kStyleKeys.contains(key))
            apply(key, value);
    }
}

// Gives 20 for "20pt". Anything that is not a whole number once "pt" is gone, such as "16px",
// gives 0, which the users of the size treat as not set.
qint16 sizeValue(QString value)
{
    value.remove(QStringLiteral("pt"));
    return value.toShort();
}

// Lays the HTML out without reading anything it names: the text is outside input.
class SealedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // Only data URLs, which carry their content in the HTML itself, reach the base class. Other
    // images become one transparent pixel and other resources an empty string, so no file or
    // address named in the text is opened.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return QTextDocument::loadResource(type, name);
        if (type == QTextDocument::ImageResource) {
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return QString();
    }
};

// No text width is set, so lines are not wrapped and the result is the natural size of the text,
// which can be compared with the item's box.
QSizeF rendered(const QString &html)
{
    SealedDocument document;
    document.setHtml(html);
    return document.size();
}

// Lets Qt do the escaping and cuts the result out of its page: "a < b" comes back as "a &lt; b".
// Of a text with several paragraphs only the last is returned.
QString escapedForHtml(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    const QString html = document.toHtml();
    const QString marker = QStringLiteral("</p></body></html>");
    const int end = html.lastIndexOf(marker);
    if (end < 0)
        return QString();
    // A ">" in the text itself is written as "&gt;", so the last one before the marker closes a
    // tag and the text starts right after it.
    const int start = html.lastIndexOf(QLatin1Char('>'), end - 1);
    return html.mid(start + 1, end - start - 1);
}

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

// A size or place from the file in whole pixels; damaged values give none.
int pixels(double value)
{
    // Converting a double beyond the range of int is undefined, hence the clamp to a million
    // either way. Fractions are cut, so 12.9 gives 12.
    return std::isfinite(value) ? int(qBound(-1.0e6, value, 1.0e6)) : 0;
}

void writeDump(const QString &path, const QByteArray &data)
{
    QFile dump(path);
    if (dump.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        dump.write(data);
}
} // namespace

// Keys the style does not name keep the initial values from the class, such as black for the
// colour. Quotes are taken off the family so that it can be compared with the names of installed
// fonts.
TextSpan::TextSpan(const QString &style, const QString &text, qint64 offset)
    : text(text)
    , style(style)
    , offset(offset)
{
    parseStyle(style, [this](const QString &key, const QString &value) {
        if (key == QLatin1String("font-family"))
            fontFamily = QString(value).remove(QLatin1Char('\''));
        else if (key == QLatin1String("font-size"))
            fontSize = sizeValue(value);
        else if (key == QLatin1String("font-weight"))
            fontWeight = value.toShort();
        else if (key == QLatin1String("color"))
            color = value;
        else if (key == QLatin1String("font-style"))
            fontStyle = value;
        else if (key == QLatin1String("text-decoration"))
            textDecoration = value;
        else if (key == QLatin1String("vertical-align"))
            verticalAlign = value;
    });
}

TextItem::TextItem(const FlipchartRecord *element, const FlipchartRecord *content)
    : Item(element)
{
    RecordDevice file;
    QDataStream stream;
    if (!openRecordFile(content, file, stream))
        return;
    const auto range = content->fields.equal_range(kTagSegment);
    for (auto it = range.first; it != range.second && segments.size() < kMostSegments; ++it) {
        // The sign of the stored offset is ignored; the string is read from six bytes past it.
        const qint64 at = it->second < 0 ? -it->second : it->second;
        if (!file.seek(at + 6))
            continue;
        // A stream keeps its first error, so without the reset one damaged piece would make the
        // good ones after it count as unreadable too.
        stream.resetStatus();
        TextSegment segment;
        stream >> segment.text;
        // The piece stays in the list as an empty one, because rectangles and positions are
        // matched to pieces by index.
        if (stream.status() != QDataStream::Ok)
            segment.text.clear();
        segment.rect = QRect(QPoint(0, 0), QPoint(-1, -1));
        segments.append(segment);
    }
    QList<double> values;
    readDoubles(content, stream, file, kTagRects, values, 4, 2);
    // Four values per piece: left, top, width and height. QRect takes the last pixel inside it as
    // its corner, so 10, 20, 100, 30 gives right 109 and bottom 49. Surplus values are ignored,
    // and pieces without values keep the empty rectangle.
    for (int k = 0; k + 3 < values.size() && k / 4 < segments.size(); k += 4) {
        const int left = qRound(values.at(k));
        const int top = qRound(values.at(k + 1));
        segments[k / 4].rect = QRect(QPoint(left, top), QPoint(left + qRound(values.at(k + 2)) - 1,
                                                               top + qRound(values.at(k + 3)) - 1));
    }
    readDoubles(content, stream, file, kTagPositions, values, 2);
    for (int k = 0; k + 1 < values.size() && k / 2 < segments.size(); k += 2) {
        segments[k / 2].x = values.at(k);
        segments[k / 2].y = values.at(k + 1);
    }

    // Diagnostic copies beside the record, for looking into a text that imported badly; only
    // where the import wrote the record's own copy.
    const QString recordPath = file.fileName();
    const bool dumped = QFileInfo(recordPath).isFile();
    QByteArray dump;
    for (const TextSegment &segment : segments)
        dump += segment.text.toLocal8Bit() + " (" + number6(segment.x).toLatin1() + ", "
                + number6(segment.y).toLatin1() + ")\n";
    if (dumped)
        writeDump(recordPath + QStringLiteral("_debug.txt"), dump);

    // The order matters: the line breaks need the runs, and the offsets of the runs are places in
    // the XHTML before anything is inserted.
    if (readSingle(content, kTagXhtml, file, stream, xhtml, 6)) {
        parseXhtml();
        insertLineBreaks();
    }
    if (dumped)
        writeDump(recordPath + QStringLiteral("_debug.html"), xhtml.toLocal8Bit());
    // A text whose record could not be opened has returned earlier and keeps an empty path.
    m_pixmapPath = QDir(rawFolder()).absolutePath().replace(QLatin1Char('\\'), QLatin1Char('/'))
                   + QLatin1Char('/') + QString::number(number()) + QStringLiteral("_text.png");
}

TextItem::~TextItem() = default;

QString TextItem::defaultStyle()
{
    return defaults().style;
}

// Without this the next import would start with the sizes, weights and style of the last body read
// before it.
void TextItem::resetDefaults()
{
    defaults() = Defaults();
}

void TextItem::parseXhtml()
{
    spanTextSegments.clear();
    // The runs are already cleared, so a text of unacceptable size ends up with none.
    if (!ForeignHtml::isAcceptableSize(xhtml))
        return;
    QXmlStreamReader reader(xhtml);
    while (!reader.atEnd()) {
        reader.readNext();
        qDebug().noquote() << "XML found: " << reader.name();
        if (!reader.isStartElement())
            continue;
        const QStringRef element = reader.name();
        if (element == QLatin1String("body") && reader.attributes().hasAttribute("style")) {
            const QString style = reader.attributes().value("style").toString();
            Defaults &shared = defaults();
            parseStyle(style, [&shared](const QString &key, const QString &value) {
                if (key == QLatin1String("font-family"))
                    shared.fontFamily = value;
                else if (key == QLatin1String("font-size"))
                    shared.fontSize = sizeValue(value);
                else if (key == QLatin1String("font-weight"))
                    shared.fontWeight = value.toShort();
                else if (key == QLatin1String("color"))
                    shared.color = value;
                else if (key == QLatin1String("font-style"))
                    shared.fontStyle = value;
                else if (key == QLatin1String("text-decoration"))
                    shared.textDecoration = value;
                else if (key == QLatin1String("vertical-align"))
                    shared.verticalAlign = value;
            });
            shared.style = style;
        } else if (element == QLatin1String("p") || element == QLatin1String("span")
                   || element == QLatin1String("li")) {
            const QString style = reader.attributes().value("style").toString();
            const bool hasAlign = reader.attributes().hasAttribute("align");
            const QString align = reader.attributes().value("align").toString();
            // Must be taken before the element's text is read, which moves the reader to the
            // closing tag.
            const qint64 noted = reader.characterOffset();
            // Reads through nested elements as well, so "<p>a<span>b</span></p>" gives the single
            // run "ab" with the style of the paragraph, and the inner span gets no run of its own.
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (text.isEmpty())
                continue;
            // The reader's position is only the start of a search for the text. The offset is -1
            // when the text does not stand there in one piece, as with "ab" split by a tag;
            // insertLineBreaks then searches from the start.
            const qint64 offset = xhtml.indexOf(text, int(qBound<qint64>(0, noted, xhtml.size())));
            qDebug().noquote() << "XML content found: " << text;
            TextSpan span(style, text, offset);
            if (hasAlign) {
                span.align = align;
                if (align != QLatin1String("left"))
                    alignedNonLeft = true;
            }
            spanTextSegments.append(span);
        }
    }
    if (reader.hasError())
        qDebug().noquote() << "Cannot read the text within the flipchart file:" << number()
                           << "(Error string:" << reader.errorString();
}

void TextItem::insertLineBreaks()
{
    // Place in the XHTML and what goes there. Collected first and inserted at the end, so that the
    // places found while matching stay valid.
    QMap<int, QString> insertions;
    // Carries on from run to run, so a new run continues with the pieces the earlier ones did not
    // use.
    int matched = 0;
    // A segment missing from the XHTML after a place is missing after any later place too:
    // remembered, so that many runs retrying it do not scan a long text again each time.
    int missingSegment = -1;
    int missingFrom = 0;
    for (const TextSpan &run : qAsConst(spanTextSegments)) {
        int runPosition = 0;
        int xhtmlPosition = int(qMax<qint64>(0, run.offset));
        QString accumulated;
        // The last piece is left out: no break follows it, and the comparison below reads the
        // piece after the current one.
        for (int s = matched; s < segments.size() - 1; ++s) {
            const QStringList words = escapedForHtml(segments.at(s).text)
                                              .split(QRegularExpression(QStringLiteral("\\s+")),
                                                     Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            QStringList escaped;
            for (const QString &word : words)
                escaped.append(QRegularExpression::escape(word));
            // Words may be separated by any white space, since the XHTML can hold a newline or
            // several spaces where the piece has one.
            const QRegularExpression pattern(QStringLiteral("\\s*")
                                             + escaped.join(QStringLiteral("\\s+"))
                                             + QStringLiteral("\\s*"));
            const QRegularExpressionMatch inRun = pattern.match(run.text, runPosition);
            if (!inRun.hasMatch() || (s == missingSegment && xhtmlPosition >= missingFrom))
                break;
            const QRegularExpressionMatch inXhtml = pattern.match(xhtml, xhtmlPosition);
            if (!inXhtml.hasMatch()) {
                missingSegment = s;
                missingFrom = xhtmlPosition;
                break;
            }
            runPosition = qMax(0, inRun.capturedEnd() - 1);
            xhtmlPosition = qMax(0, inXhtml.capturedEnd() - 1);
            accumulated += inRun.captured();
            ++matched;
            // The run counts as used up once the pieces found reach its length. Leaving here skips
            // the test for a break.
            if (accumulated == run.text || accumulated.size() > run.text.size())
                break;
            // Places grow downwards, and pieces at the same height share a line. With heights 10,
            // 10 and 30 only the second piece is followed by a break.
            if (segments.at(s + 1).y > segments.at(s).y)
                insertions[inXhtml.capturedEnd()] += QStringLiteral("<br/>");
        }
    }
    // Goes from the last place to the first. With breaks due at 10 and 25, inserting at 10 first
    // would shift the second place to 30.
    for (auto it = insertions.cend(); it != insertions.cbegin();) {
        --it;
        xhtml.insert(it.key(), it.value());
    }
}

QString TextItem::fittedHtml() const
{
    if (!ForeignHtml::isAcceptableSize(xhtml)) {
        qDebug().noquote() << QStringLiteral("Flipchart text %1 is too long to import, left out")
                                      .arg(number());
        return QString();
    }
    QString result = xhtml;
    const QSizeF first = rendered(result);

    // Sets drop duplicates and sort in ascending order, the order scaledValues relies on.
    std::set<int> weights;
    std::set<int> sizes;
    for (const TextSpan &span : spanTextSegments) {
        if (span.fontWeight > 0)
            weights.insert(span.fontWeight);
        if (span.fontSize > 0)
            sizes.insert(span.fontSize);
    }
    // The body's own declarations belong to no run, so their values are added here to be scaled
    // along with the others.
    if (defaults().fontWeight > 0)
        weights.insert(defaults().fontWeight);
    if (defaults().fontSize > 0)
        sizes.insert(defaults().fontSize);

    const QList<int> weightList(weights.begin(), weights.end());
    const QList<int> sizeList(sizes.begin(), sizes.end());
    if (first.width() > width) {
        // Every try starts again from the original XHTML, so the factors do not build up: 400
        // becomes 350, then 300, down to 0. If no try is narrow enough, the last one is kept.
        for (int step = 7; step >= 0; --step) {
            result = scaledValues(xhtml, QStringLiteral("font-weight:"), weightList, step * 0.125,
                                  0);
            if (rendered(result).width() < width)
                break;
        }
    }
    // A tenth of extra height is tolerated: for a box 100 high, sizes shrink only above 110. The
    // steps run from 0.9 to 0.2 on top of the reduced weights, so 20 becomes 18, then 16, but
    // never less than 10.
    if (first.height() > 1.1 * double(height)) {
        const QString weighted = result;
        for (int step = 9; step >= 2; --step) {
            result = scaledValues(weighted, QStringLiteral("font-size:"), sizeList, step / 10.0,
                                  10);
            if (1.1 * double(height) > rendered(result).height())
                break;
        }
    }
    return result;
}

// With factor 0.5 and no minimum in play, 20 and 40 become 10 and 20. In descending order 40 would
// turn into 20 and then be halved again with the real 20s.
QString TextItem::scaledValues(const QString &html, const QString &key, const QList<int> &values,
                               double factor, int minimum)
{
    QString result = html;
    for (const int value : values)
        result.replace(key + QString::number(value),
                       key + QString::number(qMax(minimum, int(value * factor))));
    return result;
}

void TextItem::assignSpans()
{
    int run = 0;
    int position = 0;
    for (TextSegment &segment : segments) {
        // A piece that is empty or found in no run keeps the run of the piece before it.
        segment.spanIndex = run;
        const QString text = segment.text.simplified();
        if (text.isEmpty())
            continue;
        // Looked for from the end of the previous find; one not found there belongs to a
        // later run.
        for (int r = run; r < spanTextSegments.size(); ++r) {
            // The position counts only in the current run; later runs are searched from their
            // start. For two runs "go" and two pieces "go", the second piece finds nothing after
            // position 2 and moves on to the second run.
            const int at = spanTextSegments.at(r).text.indexOf(text, r == run ? position : 0);
            if (at >= 0) {
                run = r;
                position = at + text.size();
                segment.spanIndex = r;
                break;
            }
        }
    }
}

// The caller owns the returned picture. The extents tell how far right and down the text reached,
// even past the picture's edge, so that savePixmap can see whether it was too small.
QPixmap *TextItem::createPixmap(int pixmapWidth, int pixmapHeight, int &extentRight,
                                int &extentBottom) const
{
    extentRight = 0;
    extentBottom = 0;
    // At least one pixel each way, since a painter cannot draw on an empty pixmap.
    auto *pixmap = new QPixmap(qBound(1, pixmapWidth, kLargestPixmapSide),
                               qBound(1, pixmapHeight, kLargestPixmapSide));
    pixmap->fill(backgroundFilled ? backgroundColour.toColor() : QColor(255, 255, 255, 0));
    if (spanTextSegments.isEmpty()) {
        qDebug().noquote() << "TextItem::createPixmap failed for text item: " << number()
                           << " no spanTextSegments defined (...maybe text was deleted?)";
        return pixmap;
    }
    const QStringList families = QFontDatabase().families();
    QPainter painter(pixmap);
    for (int i = 0; i < segments.size(); ++i) {
        const TextSegment &segment = segments.at(i);
        if (segment.spanIndex < 0 || segment.spanIndex >= spanTextSegments.size()) {
            qDebug().noquote() << "TextItem::createPixmap failed for text item: " << number()
                               << " spanTextSegments[" << i << "] not defined";
            return pixmap;
        }
        const TextSpan &span = spanTextSegments.at(segment.spanIndex);
        QFont font(families.contains(span.fontFamily) ? span.fontFamily : fallbackFamily);
        if (span.fontSize > 0)
            font.setPointSize(span.fontSize);
        // Weights are written on the CSS scale; fonts take Qt's.
        if (span.fontWeight > 0)
            font.setWeight(qBound(0, span.fontWeight * 99 / 1000, 99));
        if (span.textDecoration == QLatin1String("underline"))
            font.setUnderline(true);
        else if (span.textDecoration == QLatin1String("overline"))
            font.setOverline(true);
        font.setItalic(span.fontStyle == QLatin1String("italic"));
        painter.setFont(font);
        painter.setPen(QColor(span.color));
        const QRect box(pixels(segment.x), pixels(segment.y), pixels(width), pixels(height));
        QRect drawn;
        // Without clipping, text may run past the box, and the rectangle reported back covers what
        // was really needed.
        painter.drawText(box, Qt::TextDontClip, segment.text, &drawn);
        extentRight = qMax(extentRight, pixels(drawn.width() + segment.x));
        extentBottom = qMax(extentBottom, pixels(drawn.height() + segment.y));
    }
    return pixmap;
}

void TextItem::savePixmap()
{
    // Has to come first, because drawing picks each piece's style through the run set here.
    assignSpans();
    int right = 0;
    int bottom = 0;
    std::unique_ptr<QPixmap> pixmap(createPixmap(pixels(width), pixels(height), right, bottom));
    if ((right > width || bottom > height) && width > 0 && height > 0) {
        // One factor for both sides keeps the proportions. A 200 by 100 box whose text reaches 250
        // and 110 gets the larger of 1.25 and 1.1, so the picture is drawn again at 250 by 125
        // with the fonts unchanged.
        const double factor = qMax(right / double(width), bottom / double(height));
        pixmap.reset(createPixmap(pixels(width * factor), pixels(height * factor), right, bottom));
    }
    pixmap->save(m_pixmapPath, "PNG", 100);
}

} // namespace PrometheanImport
