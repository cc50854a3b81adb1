#include "btext.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/limitedimagereader.h"
#include "core/settings.h"
#include "foreignhtml.h"
#include "htmlparser.h"
#include "mediapathpolicy.h"
#include "records/recordcodec.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {
constexpr double kDefaultWidth = 350.0;

// The first characters of html, ended before a tag that would be cut in two.
QString cutHtml(const QString &html, int characters)
{
    const int open = html.lastIndexOf(QLatin1Char('<'), qMax(0, characters - 1));
    const int close = html.lastIndexOf(QLatin1Char('>'), qMax(0, characters - 1));
    return html.left(open > close ? open : characters);
}

// The text as much of it as the document being read may still take, and in mostCells the
// table cells it may keep; cut tells whether the budget took anything away. The text as it is
// outside a load.
QString withinBudget(const QString &html, int *mostCells, bool *cut = nullptr)
{
    DocumentBudget *budget = DocumentBudget::current();
    if (!budget || html.isEmpty())
        return html;
    const int kept = budget->takeCharacters(html.size());
    const QString bounded = kept < html.size() ? cutHtml(html, kept) : html;
    const int cells = ForeignHtml::tableCells(bounded);
    if (cells > 0)
        *mostCells = budget->takeCells(cells);
    if (cut)
        *cut = kept < html.size() || *mostCells < cells;
    return bounded;
}

constexpr double kDefaultHeight = 100.0;
// Lines that break at words lay a run with no place to break out again for each line it fills:
// a run of 100,000 letters takes a quarter of a second on a school computer, a million half a
// minute. A text with a run longer than any word or address breaks its lines anywhere.
constexpr int kLongestUnbrokenRun = 1000;
// The width correction stops when the height is this close to the recorded one.
constexpr double kHeightTolerance = 8.0;
constexpr int kFirstWidthStep = 2;
constexpr int kWidthStepLimit = 40;
// Each try lays the whole text out again: a long text gets fewer tries, so that correcting it
// costs no more than laying out this many characters (a fifth of a second on a school computer).
constexpr int kCorrectionCharacters = 200 * 1000;

// Lines that break at words lay a run longer than a line out again from where each of its lines
// begins: a text whose runs would cost more steps than this breaks its lines anywhere.
constexpr qint64 kWordBreakSteps = 2 * 1000 * 1000;

// What laying out a text will cost, estimated before it is laid out.
struct LayoutEstimate
{
    // Lines, each counted as many times as it is higher than a line of the default font, and
    // the margins, spacings and pictures of the text counted in lines of that height alike.
    qint64 lines = 0;
    // Steps spent laying runs longer than a line out again when lines break at words.
    qint64 wordBreakSteps = 0;
    // Where the text is cut so that it lays out no more than the lines asked for; -1 when it
    // lays out within them.
    int cutAt = -1;
};

// A length of the markup no longer than a text lays out; true when it was longer.
bool bound(double *value, double most = DocumentBudget::kLongestTextLength)
{
    if (std::isnan(*value)) {
        *value = 0;
        return true;
    }
    if (qAbs(*value) <= most)
        return false;
    *value = std::copysign(most, *value);
    return true;
}

bool boundLength(QTextLength *length)
{
    if (length->type() != QTextLength::FixedLength)
        return false;
    double value = length->rawValue();
    if (!bound(&value))
        return false;
    *length = QTextLength(QTextLength::FixedLength, value);
    return true;
}

// Bounds those of the format's lengths it has; true when one changed. largest, when given,
// takes the largest of them after the bound.
bool boundLengths(QTextFormat *format, std::initializer_list<int> properties,
                  double *largest = nullptr)
{
    bool changed = false;
    for (const int property : properties) {
        if (!format->hasProperty(property))
            continue;
        double value = format->doubleProperty(property);
        if (bound(&value)) {
            format->setProperty(property, value);
            changed = true;
        }
        if (largest)
            *largest = qMax(*largest, value);
    }
    return changed;
}

// The lines of the default font's height that a length takes, rounded up.
qint64 linesOf(double pixels, double lineHeight)
{
    return pixels > 0 ? qint64(std::ceil(pixels / lineHeight - 0.01)) : 0;
}

// Bounds the lengths of a frame's or a table's format, and gives in extraPixels the height they
// add to the text: its margins, padding and border, and for a table those of each row.
void boundFrame(QTextFrame *frame, double *extraPixels)
{
    QTextFrameFormat format = frame->frameFormat();
    bool changed
            = boundLengths(&format, {QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin,
                                     QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin,
                                     QTextFormat::FramePadding, QTextFormat::FrameBorder,
                                     QTextFormat::TableCellSpacing, QTextFormat::TableCellPadding});
    for (const int property : {QTextFormat::FrameWidth, QTextFormat::FrameHeight}) {
        if (!format.hasProperty(property))
            continue;
        QTextLength length = format.lengthProperty(property);
        if (boundLength(&length)) {
            format.setProperty(property, length);
            changed = true;
        }
    }
    auto *table = qobject_cast<QTextTable *>(frame);
    if (table) {
        QVector<QTextLength> columns = format.toTableFormat().columnWidthConstraints();
        bool columnChanged = false;
        for (QTextLength &column : columns)
            columnChanged = boundLength(&column) || columnChanged;
        if (columnChanged) {
            QTextTableFormat tableFormat = format.toTableFormat();
            tableFormat.setColumnWidthConstraints(columns);
            format = tableFormat;
            changed = true;
        }
    }
    if (changed)
        frame->setFrameFormat(format);

    const double fixedHeight = format.height().type() == QTextLength::FixedLength
                                       ? qMax(0.0, format.height().rawValue())
                                       : 0.0;
    double extra = qMax(0.0, format.topMargin()) + qMax(0.0, format.bottomMargin())
                   + 2 * qMax(0.0, format.padding() + format.border()) + fixedHeight;
    if (table) {
        const QTextTableFormat tableFormat = format.toTableFormat();
        // Each row takes the spacing, the borders and the padding of its cells, the largest of
        // a row's cells at that; a cell's own padding is bounded like the table's.
        double cellPadding = qMax(0.0, tableFormat.cellPadding());
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                const bool cellChanged = boundLengths(
                        &cellFormat,
                        {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                         QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding},
                        &cellPadding);
                if (cellChanged)
                    cell.setFormat(cellFormat);
            }
        }
        extra += (table->rows() + 1)
                 * (qMax(0.0, tableFormat.cellSpacing()) + 2 * qMax(0.0, format.border())
                    + 2 * cellPadding);
    }
    *extraPixels += extra;
    for (QTextFrame *child : frame->childFrames())
        boundFrame(child, extraPixels);
}

// The pixel size a font is laid out at, without asking the font system.
double pixelsOf(const QFont &font, double pixelsPerPoint)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pixelsPerPoint;
}

// Estimates what the text of document costs laid out in a box of width pixels (none: 0 or
// less), having first bounded each length its markup gives (margins, line heights, fonts,
// pictures, tables) to what a text lays out at most. A paragraph takes its characters divided by
// those a line of it holds, at the height of its largest font and its line height, a table cell
// one character a line (a cell may be laid out as narrow as that), and its margins and pictures
// their heights. Pictures with no size of their own are measured from resources, the document
// that shows them, which decodes them then. Where the lines would pass mostLines, the estimate
// tells where to cut.
LayoutEstimate boundLayout(QTextDocument *document, QTextDocument *resources, double width,
                           qint64 mostLines)
{
    const QFont defaultFont = document->defaultFont();
    const QFontMetricsF defaultMetrics(defaultFont);
    const double lineHeight = qMax(1.0, defaultMetrics.lineSpacing());
    const double defaultPixels = qMax(1, QFontInfo(defaultFont).pixelSize());
    const double pixelsPerPoint
            = defaultFont.pointSizeF() > 0 ? defaultPixels / defaultFont.pointSizeF() : 96.0 / 72;
    // The line spacing and widest letter of each font size met, measured once.
    QHash<int, QPair<double, double>> sizes;
    const auto metricsOf = [&](double pixels) {
        const int key = qMax(1, int(pixels + 0.5));
        auto it = sizes.find(key);
        if (it == sizes.end()) {
            QFont font = defaultFont;
            font.setPixelSize(key);
            const QFontMetricsF metrics(font);
            // Wide letters fill a line sooner than the average one.
            const double letter = qMax(1.0, qMax(metrics.averageCharWidth(),
                                                 metrics.horizontalAdvance(QLatin1Char('M'))));
            it = sizes.insert(key, qMakePair(metrics.lineSpacing(), letter));
        }
        return it.value();
    };

    LayoutEstimate estimate;
    double framePixels = 0;
    boundFrame(document->rootFrame(), &framePixels);
    qint64 lines = linesOf(framePixels, lineHeight);
    const double indentWidth = qMax(1.0, document->indentWidth());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        bool formatChanged = boundLengths(
                &format, {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                          QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
                          QTextFormat::TextIndent});
        const int mostIndent = int(DocumentBudget::kLongestTextLength / indentWidth);
        if (qAbs(format.indent()) > mostIndent) {
            format.setIndent(format.indent() < 0 ? 0 : mostIndent);
            formatChanged = true;
        }
        double lineValue = format.lineHeight();
        const int lineType = format.lineHeightType();
        if (lineType != QTextBlockFormat::SingleHeight
            && bound(&lineValue, lineType == QTextBlockFormat::ProportionalHeight
                                         ? DocumentBudget::kLargestLineHeight
                                         : DocumentBudget::kLongestTextLength)) {
            format.setLineHeight(lineValue, lineType);
            formatChanged = true;
        }
        if (formatChanged)
            QTextCursor(block).setBlockFormat(format);

        // The block's largest font and its pictures, each bounded.
        double largest = defaultPixels;
        double picturePixels = 0;
        QVector<QPair<QPair<int, int>, QTextCharFormat>> bounded;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            bool charChanged = false;
            if (charFormat.hasProperty(QTextFormat::FontPixelSize)
                && charFormat.intProperty(QTextFormat::FontPixelSize)
                           > DocumentBudget::kLargestFontPixels) {
                charFormat.setProperty(QTextFormat::FontPixelSize,
                                       int(DocumentBudget::kLargestFontPixels));
                charChanged = true;
            }
            if (charFormat.hasProperty(QTextFormat::FontPointSize)
                && charFormat.fontPointSize() * pixelsPerPoint
                           > DocumentBudget::kLargestFontPixels) {
                charFormat.setFontPointSize(DocumentBudget::kLargestFontPixels / pixelsPerPoint);
                charChanged = true;
            }
            if (charFormat.isImageFormat()) {
                QTextImageFormat image = charFormat.toImageFormat();
                QSizeF size(image.hasProperty(QTextFormat::ImageWidth) ? image.width() : -1,
                            image.hasProperty(QTextFormat::ImageHeight) ? image.height() : -1);
                if (size.width() < 0 || size.height() < 0) {
                    // The picture's own size, from its header.
                    const QVariant resource
                            = resources->resource(QTextDocument::ImageResource, QUrl(image.name()));
                    // Laid out at its size over its pixel ratio, which a picture decoded smaller
                    // than its file keeps.
                    QSizeF own;
                    if (resource.userType() == QMetaType::QImage) {
                        const QImage picture = resource.value<QImage>();
                        own = QSizeF(picture.size()) / picture.devicePixelRatio();
                    } else if (resource.userType() == QMetaType::QPixmap) {
                        const QPixmap picture = resource.value<QPixmap>();
                        own = QSizeF(picture.size()) / picture.devicePixelRatio();
                    } else if (resource.userType() == QMetaType::QByteArray) {
                        QByteArray bytes = resource.toByteArray();
                        QBuffer buffer(&bytes);
                        own = QImageReader(&buffer).size();
                    }
                    if (!own.isEmpty()) {
                        if (size.width() < 0 && size.height() < 0)
                            size = own;
                        else if (size.width() < 0)
                            size.setWidth(own.width() * size.height() / own.height());
                        else if (size.height() < 0)
                            size.setHeight(own.height() * size.width() / own.width());
                    }
                    // A side still unknown is taken as long as the other.
                    if (size.width() < 0)
                        size.setWidth(qMax(0.0, size.height()));
                    if (size.height() < 0)
                        size.setHeight(qMax(0.0, size.width()));
                }
                const double side = qMax(size.width(), size.height());
                if (side > DocumentBudget::kLargestTextPicture) {
                    size *= DocumentBudget::kLargestTextPicture / side;
                    image.setWidth(size.width());
                    image.setHeight(size.height());
                    charFormat = image;
                    charChanged = true;
                }
                picturePixels += qMax(0.0, size.height());
            }
            if (charChanged)
                bounded.append({{fragment.position(), fragment.length()}, charFormat});
            largest = qMax(largest, pixelsOf(charFormat.font(), pixelsPerPoint));
        }
        for (const auto &change : bounded) {
            QTextCursor cursor(document);
            cursor.setPosition(change.first.first);
            cursor.setPosition(change.first.first + change.first.second, QTextCursor::KeepAnchor);
            cursor.setCharFormat(change.second);
        }

        const QPair<double, double> metrics
                = metricsOf(qMin(largest, DocumentBudget::kLargestFontPixels));
        double spacing = metrics.first;
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            spacing *= qMax(100.0, format.lineHeight()) / 100;
            break;
        case QTextBlockFormat::FixedHeight:
            spacing = qMax(spacing, format.lineHeight());
            break;
        case QTextBlockFormat::MinimumHeight:
            spacing = qMax(spacing, format.lineHeight());
            break;
        case QTextBlockFormat::LineDistanceHeight:
            spacing += qMax(0.0, format.lineHeight());
            break;
        default:
            break;
        }
        const qint64 lineCost = qMax<qint64>(1, linesOf(spacing, lineHeight));
        const qint64 extra = linesOf(qMax(0.0, format.topMargin())
                                             + qMax(0.0, format.bottomMargin()) + picturePixels,
                                     lineHeight);

        int listIndent = 0;
        if (QTextList *list = block.textList()) {
            QTextListFormat listFormat = list->format();
            if (qAbs(listFormat.indent()) > mostIndent) {
                listFormat.setIndent(listFormat.indent() < 0 ? 0 : mostIndent);
                list->setFormat(listFormat);
            }
            listIndent = qMax(0, listFormat.indent());
        }
        const bool inCell = QTextCursor(block).currentTable() != nullptr;
        // Margins that leave the line narrower than a letter lay a letter out on each line.
        const double blockWidth = width - qMax(0.0, format.leftMargin())
                                  - qMax(0.0, format.rightMargin())
                                  - (qMax(0, format.indent()) + listIndent) * indentWidth;
        const qint64 perLine = inCell      ? 1
                               : width > 0 ? qMax<qint64>(1, qint64(blockWidth / metrics.second))
                                           : std::numeric_limits<int>::max();
        // Lines of the block: each of its line separators starts one.
        // White space between words counts once, and begins no line: it hangs at a line's end.
        // The block is cut at the first character whose line would pass the lines left.
        const QString text = block.text();
        const qint64 linesLeft = mostLines - lines;
        int cutIndex = extra > linesLeft ? 0 : -1;
        qint64 textLines = 0;
        qint64 lineLines = 0;
        qint64 inLine = 0;
        qint64 run = 0;
        bool space = false;
        const auto endRun = [&] {
            if (run > perLine && width > 0 && !inCell)
                estimate.wordBreakSteps += run / perLine * run / 2;
            run = 0;
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (cutIndex < 0
                && (textLines + qMax<qint64>(1, lineLines)) * lineCost + extra > linesLeft)
                cutIndex = qMax(0, i - 1);
            if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
                textLines += qMax<qint64>(1, lineLines);
                lineLines = 0;
                inLine = 0;
                space = false;
                endRun();
            } else if (c.isSpace()) {
                if (!space)
                    ++inLine;
                space = true;
                endRun();
            } else {
                if (inLine % perLine == 0)
                    ++lineLines;
                ++inLine;
                ++run;
                space = false;
            }
        }
        endRun();
        textLines += qMax<qint64>(1, lineLines);

        const qint64 blockLines = textLines * lineCost + extra;
        if (blockLines > linesLeft) {
            estimate.cutAt = block.position() + (cutIndex < 0 ? text.size() : cutIndex);
            estimate.lines = lines + blockLines;
            return estimate;
        }
        lines += blockLines;
    }
    estimate.lines = lines;
    return estimate;
}

// Removes the text from position on. A selection that crosses a table's cells takes the whole
// table, so inside tables each paragraph loses its text from there, and past the outermost
// table the rest goes at once.
void cutFrom(QTextDocument *document, int position)
{
    QTextCursor at(document);
    at.setPosition(position);
    QTextTable *outer = nullptr;
    for (QTextFrame *frame = at.currentFrame(); frame; frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            outer = table;
    }
    const int tableEnd = outer ? outer->lastPosition() : -1;
    QTextCursor rest(document);
    rest.setPosition(qMin(qMax(position, tableEnd + 1), document->characterCount() - 1));
    // The paragraph cut keeps its own format, not that of the last one, which was not bounded.
    const QTextBlockFormat format = rest.blockFormat();
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    rest.removeSelectedText();
    rest.setBlockFormat(format);
    for (QTextBlock block = document->findBlock(position);
         outer && block.isValid() && block.position() <= tableEnd; block = block.next()) {
        const int from = qMax(position, block.position());
        const int to = block.position() + block.length() - 1;
        if (to <= from)
            continue;
        QTextCursor paragraph(document);
        paragraph.setPosition(from);
        paragraph.setPosition(to, QTextCursor::KeepAnchor);
        paragraph.removeSelectedText();
    }
}

const QString kEditable = QStringLiteral("editable");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kHtmlText = QStringLiteral("htmlText");
const QString kDpi = QStringLiteral("dpi");
const QString kFromReco = QStringLiteral("fromReco");
const QString kTransform = QStringLiteral("transform");
const QString kAnimationHtmlStates = QStringLiteral("animationHtmlStates");
const QString kStateSeparator = QStringLiteral("#");
const char *const kStyledHtmlProperty = "styled-html-src";

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A picture that shows nothing, in place of one refused: an empty answer would make the text
// layout read the file by itself.
QImage nothingShown()
{
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

// Text arrives in records from documents and peers, so its pictures are read only from the
// places records may name. They are decoded here, no larger than a screen shows them, where Qt
// would decode each whole (a few kilobytes of PNG may declare gigabytes) and keep it: a
// picture decoded smaller keeps the size its file gives in the layout. The pixels of a text of
// a document being read count against that document's pictures for as long as the text lives.
class MediaRestrictedDocument : public QTextDocument
{
public:
    explicit MediaRestrictedDocument(QObject *parent)
        : QTextDocument(parent)
        , m_budget(DocumentBudget::currentShared())
    {
    }
    ~MediaRestrictedDocument() override
    {
        if (m_budget)
            m_budget->releasePixels(m_pixels);
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = baseUrl().resolved(name);
        const bool builtIn = url.scheme() == QLatin1String("qrc");
        const bool data = url.scheme() == QLatin1String("data");
        QString path;
        if (!builtIn && !data && (url.isLocalFile() || url.scheme().isEmpty())) {
            path = url.isLocalFile() ? url.toLocalFile() : url.path();
            if (!MediaPathPolicy::isAllowed(path)) {
                qDebug() << "Text picture refused, outside the document's folders:" << path;
                return nothingShown();
            }
        }
        if (type != QTextDocument::ImageResource || (path.isEmpty() && !builtIn && !data))
            return QTextDocument::loadResource(type, name);
        // Setting a text anew empties the document's resources: its pictures are kept here.
        const QString key = url.toString();
        const auto kept = m_pictures.constFind(key);
        if (kept != m_pictures.constEnd()) {
            addResource(type, name, kept.value());
            return kept.value();
        }
        QBuffer bytes;
        QFile file(builtIn ? QLatin1Char(':') + url.path() : path);
        QIODevice *device = &file;
        if (data) {
            bytes.setData(dataOf(url));
            device = &bytes;
        }
        QImage picture;
        if (device->open(QIODevice::ReadOnly)) {
            QImageReader reader(device);
            const QSize declared = reader.size();
            if (declared.isValid() && LimitedImageReader::screenSize(declared) != declared)
                reader.setScaledSize(LimitedImageReader::screenSize(declared));
            const DocumentBudget::Scope scope(m_budget, DocumentBudget::PageShown);
            picture = LimitedImageReader::read(reader, LimitedImageReader::Reading::ToShow);
            if (m_budget && !picture.isNull())
                m_pixels += qint64(picture.width()) * picture.height();
            if (!picture.isNull() && declared.isValid() && picture.width() < declared.width())
                picture.setDevicePixelRatio(qreal(picture.width()) / declared.width());
        }
        if (picture.isNull())
            picture = nothingShown();
        m_pictures.insert(key, picture);
        addResource(type, name, picture);
        return picture;
    }

private:
    // The bytes a "data:" address gives, Base64 or not.
    static QByteArray dataOf(const QUrl &url)
    {
        const QByteArray address = url.toEncoded(QUrl::RemoveScheme);
        const int comma = address.indexOf(',');
        if (comma < 0)
            return QByteArray();
        const QByteArray payload = QByteArray::fromPercentEncoding(address.mid(comma + 1));
        return address.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
    }

    std::shared_ptr<DocumentBudget> m_budget;
    qint64 m_pixels = 0;
    QHash<QString, QImage> m_pictures;
};
} // namespace

BText::BText(const QString &id)
    : BObject(id)
    , QGraphicsTextItem(nullptr)
    , m_dpi(Settings::instance()->currentScreenDpi())
{
    useMediaRestrictedDocument();
    setupItem();
}

BText::BText(const QRectF &rect, const QString &html, const QString &id)
    : BText(id)
{
    setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    const bool hasArea = rect.width() > 0 && rect.height() > 0;
    m_width = hasArea ? rect.width() : kDefaultWidth;
    m_height = hasArea ? rect.height() : kDefaultHeight;
    setLayoutWidth(m_width);
    if (!html.isEmpty())
        setLaidOutHtml(ForeignHtml::withBoundedTables(html));
    invalidatePlainText();
}

BText::BText(const BText &other)
    : BObject(other)
    , QGraphicsTextItem(nullptr)
    , m_editable(other.m_editable)
    , m_useHighlighter(other.m_useHighlighter)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_dpi(other.m_dpi)
    , m_fromReco(other.m_fromReco)
{
    useMediaRestrictedDocument();
    setupItem();
    setLayoutWidth(other.textWidth());
    // The copy lays out as the text does, without looking for long runs again.
    document()->setDefaultTextOption(other.document()->defaultTextOption());
    QGraphicsTextItem::setHtml(other.toHtml());
    setProperty(kStyledHtmlProperty, other.property(kStyledHtmlProperty));
}

BText::~BText() = default;

void BText::useMediaRestrictedDocument()
{
    // The text control deletes the document it made for itself; this one goes with the item.
    auto *document = new MediaRestrictedDocument(this);
    setDocument(document);
    // Typing changes the document directly; the plain text read before must not outlive it.
    QObject::connect(document, &QTextDocument::contentsChanged, this,
                     [this]() { invalidatePlainText(); });
}

BObject *BText::clone() const
{
    return new BText(*this);
}

void BText::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_TEXT);
    setHasEditor(true);
    m_editing = false;
    m_focusFrame = false;
}

// Text.

void BText::setHtml(const QString &html)
{
    if (m_width > 0)
        setLayoutWidth(m_width);
    // The readers of other formats give their texts here.
    int mostCells = std::numeric_limits<int>::max();
    const QString bounded = withinBudget(html, &mostCells);
    if (!bounded.isEmpty())
        setLaidOutHtml(ForeignHtml::withBoundedTables(bounded, mostCells));
    invalidatePlainText();
}

void BText::setLayoutWidth(double width)
{
    if (width >= 0)
        width = qMax(width, narrowestLayoutWidth(document()->defaultFont()));
    setTextWidth(width);
}

double BText::narrowestLayoutWidth(const QFont &font)
{
    return DocumentBudget::kFewestCharactersPerLine * QFontMetricsF(font).averageCharWidth();
}

qint64 BText::laidOutLines() const
{
    qint64 lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout *layout = block.layout())
            lines += layout->lineCount();
    }
    return lines;
}

void BText::setLaidOutHtml(const QString &html)
{
    // The text is read into a document that is never laid out, where what its markup asks for
    // is bounded and what it would lay out is counted, and only then into this one, which lays
    // it out at once: in a document being read, a text that would lay out more lines than are
    // left is cut.
    QTextDocument read;
    read.setDefaultFont(document()->defaultFont());
    read.setDefaultStyleSheet(document()->defaultStyleSheet());
    read.setIndentWidth(document()->indentWidth());
    read.setDocumentMargin(document()->documentMargin());
    read.setHtml(html);
    // Emptied first: the pictures measured stay in its resources for the layout.
    QGraphicsTextItem::setHtml(QString());
    const QTextCharFormat typed = textCursor().charFormat();
    DocumentBudget *budget = DocumentBudget::current();
    const qint64 mostLines = budget ? budget->textLinesLeft() : std::numeric_limits<qint64>::max();
    const LayoutEstimate estimate = boundLayout(&read, document(), textWidth(), mostLines);
    if (estimate.cutAt >= 0)
        cutFrom(&read, qMin(estimate.cutAt, read.characterCount() - 1));
    if (budget)
        budget->takeTextLines(estimate.lines);
    // Chosen before the text is set: setting it lays it out at once.
    QTextOption option = document()->defaultTextOption();
    const bool breakAnywhere = estimate.wordBreakSteps > kWordBreakSteps
                               || ForeignHtml::longestUnbrokenRun(html) > kLongestUnbrokenRun;
    option.setWrapMode(breakAnywhere ? QTextOption::WrapAnywhere
                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (option.wrapMode() != document()->defaultTextOption().wrapMode())
        document()->setDefaultTextOption(option);
    // Set as one step that is not undone, like a text given whole.
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    // The body's own format (its background) stays with the document; set while the document
    // is empty, as a change of it lays the whole text out again.
    document()->rootFrame()->setFrameFormat(read.rootFrame()->frameFormat());
    QTextCursor(document()).insertFragment(QTextDocumentFragment(&read));
    document()->setUndoRedoEnabled(undo);
    document()->setModified(false);
    // The cursor stands at the start and types as it would after the text was set whole, not
    // in the format of the first letter.
    QTextCursor start(document());
    start.setCharFormat(typed);
    setTextCursor(start);
}

void BText::recordTextVersion()
{
    QString body = toHtml();
    const int start = body.indexOf(QLatin1String("<body"));
    const int end = body.indexOf(QLatin1String("</body"));
    if (start >= 0 && end >= start)
        body = body.mid(start, end - start);
    else if (start >= 0)
        body = body.mid(start);
    const QString version = QString::fromLatin1(qCompress(body.toUtf8()).toBase64());
    if (m_textVersions.isEmpty() || m_textVersions.last() != version)
        m_textVersions.append(version);
}

void BText::setPlainText(const QString &text, bool restyle)
{
    if (m_width > 0)
        setLayoutWidth(m_width);
    if (!text.isEmpty())
        QGraphicsTextItem::setPlainText(text);
    invalidatePlainText();
    if (!text.isEmpty() && restyle)
        applyDefaultTextStyle();
}

void BText::applyDefaultTextStyle()
{
    const Settings *settings = Settings::instance();
    QTextCharFormat format;
    format.setForeground(QBrush(settings->textColor, Qt::SolidPattern));
    format.setFont(settings->defaultFont);
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.mergeCharFormat(format);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void BText::recordHtmlState()
{
    QString body = toHtml();
    const int start = body.indexOf(QLatin1String("<body"));
    const int end = body.indexOf(QLatin1String("</body"));
    if (start >= 0 && end >= 0)
        body = body.mid(start, end - start);
    const QString snapshot = QString::fromLatin1(qCompress(body.toUtf8()).toBase64());
    const bool first = m_animationHtmlStates.isEmpty() && !snapshot.isEmpty();
    if (first || (!m_animationHtmlStates.isEmpty() && m_animationHtmlStates.last() != snapshot))
        m_animationHtmlStates.append(snapshot);
}

QString BText::plainText() const
{
    if (m_plainTextCache.isNull())
        m_plainTextCache = document()->toPlainText();
    return m_plainTextCache;
}

bool BText::isModified() const
{
    return document()->isModified();
}

bool BText::isEmpty() const
{
    return document()->isEmpty();
}

void BText::adjustWidthToContents()
{
    setLayoutWidth(document()->idealWidth());
}

void BText::resetEditState()
{
    document()->clearUndoRedoStacks();
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void BText::moveTo(const QPointF &point)
{
    setTransform(QTransform::fromTranslate(point.x(), point.y()));
}

void BText::takeSize()
{
    m_editing = false;
    const QRectF bounds = boundingRect();
    m_width = bounds.width();
    m_height = bounds.height();
}

// Records.

BProperties BText::properties(int mode)
{
    // A text moved by its position (placed by a tool) is recorded by its transform alone: the
    // position goes into the transform, so that it opens again where it stands.
    if (!parentItem() && !pos().isNull()) {
        const QPointF offset = pos();
        setPos(0, 0);
        setTransform(transform() * QTransform::fromTranslate(offset.x(), offset.y()));
    }
    BProperties record = BObject::properties(mode);
    if (!plainText().isEmpty()) {
        const QSizeF size = document()->size();
        m_width = size.width();
        m_height = size.height();
    }
    insertIfChanged(kEditable, flag(m_editable), record);
    insertIfChanged(kWidth, number(m_width), record);
    insertIfChanged(kHeight, number(m_height), record);
    insertIfChanged(kHtmlText, toHtml(), record);
    // The reader rescales from the resolution of the screen the text is shown on now.
    insertIfChanged(kDpi, number(Settings::instance()->currentScreenDpi()), record);
    insertIfChanged(kFromReco, flag(m_fromReco), record);
    const QVariant itemTransform = data(ToolSelection::ID_ITEMTRANSFORMATION);
    if (parentItem() && itemTransform.userType() == QMetaType::QTransform)
        insertIfChanged(kTransform, transformToBase64(itemTransform.value<QTransform>()), record);
    insertIfChanged(kAnimationHtmlStates, m_animationHtmlStates.join(kStateSeparator), record);
    // Each snapshot is handed out once.
    m_animationHtmlStates.clear();
    return record;
}

void BText::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);

    QString html;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kEditable) {
            m_editable = value.toInt() != 0;
        } else if (key == kFromReco) {
            m_fromReco = value.toInt() != 0;
        } else if (key == kWidth) {
            m_width = value.toDouble();
            m_savedWidth = m_width;
        } else if (key == kHeight) {
            m_height = value.toDouble();
            m_savedHeight = m_height;
        } else if (key == kHtmlText) {
            html = value;
        } else if (key == kDpi) {
            // A value that is no resolution would shrink every font to nothing.
            const double dpi = value.toDouble();
            if (dpi > 0)
                m_dpi = dpi;
        } else if (key == kAnimationHtmlStates) {
            m_animationHtmlStates = value.split(kStateSeparator);
        }
    }
    qCDebug(documentItemsLog) << "Got Teacher Dpi" << m_dpi;

    // Records of every reader come through here: a text of megabytes, or tables nested deep or
    // wide, take minutes to lay out. A document being read bounds them by its budget.
    int mostCells = std::numeric_limits<int>::max();
    bool cut = false;
    html = withinBudget(html, &mostCells, &cut);
    html = HtmlParser().scaleFontSizes(html, m_dpi);
    if (m_width > 0)
        setLayoutWidth(m_width);
    if (!html.isEmpty())
        setLaidOutHtml(ForeignHtml::withBoundedTables(html, mostCells));
    invalidatePlainText();

    const QSizeF size = document()->size();
    m_width = size.width();
    m_height = size.height();
    if (m_fromReco) {
        setLayoutWidth(-1);
        return;
    }
    // The saved height is that of the whole text: a cut one would be laid out again and again
    // in search of it.
    if (!cut)
        correctWidth();
}

void BText::correctWidth()
{
    if (m_savedHeight < 0)
        return;
    const int tries = kCorrectionCharacters / qMax(1, document()->characterCount());
    const int stepLimit = qMin(kWidthStepLimit, kFirstWidthStep * (tries + 1));
    int step = kFirstWidthStep;
    while (qAbs(m_height - m_savedHeight) > kHeightTolerance && step < stepLimit) {
        qDebug() << "Correcting text with delta=" << step;
        setLayoutWidth(m_width + step);
        m_height = document()->size().height();
        step += kFirstWidthStep;
    }
    if (step == stepLimit && step > kFirstWidthStep) {
        setLayoutWidth(m_width);
        m_height = document()->size().height();
    }
}

// Painting and input.

void BText::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Qt 5.15 no longer has a separate high-quality antialiasing hint; Antialiasing covers it.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    QStyleOptionGraphicsItem style(*option);
    if (!m_focusFrame)
        style.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &style, widget);
}

void BText::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_editing) {
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    // Outside an edit a press neither places the cursor nor starts a selection.
    event->setAccepted(false);
}
