#include "btext.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "core/settings.h"
#include "foreignhtml.h"
#include "htmlparser.h"
#include "mediapathpolicy.h"
#include "records/recordcodec.h"

#include <QDebug>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>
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
// The largest font a text's markup is taken to ask for, in pixels; larger sizes lay out no
// differently for the estimate.
constexpr double kLargestFontPixels = 5000.0;
// Sizes of <font size> and headings, against the default font, at their largest.
constexpr double kFontTagScale = 4.0;
constexpr double kHeadingScale = 2.0;

// What laying out a text's HTML in a box will cost, estimated before it is laid out.
struct LayoutEstimate
{
    // Lines, each counted as many times as a line of the largest font is higher than one of
    // the default font.
    qint64 lines = 0;
    // Steps spent laying runs longer than a line out again when lines break at words.
    qint64 wordBreakSteps = 0;
    // Where the HTML is cut so that it lays out no more than the lines asked for; -1 when it
    // lays out within them.
    int cutAt = -1;
};

// The font of the largest size the markup names, or font when it names none larger.
QFont largestFont(const QString &html, const QFont &font)
{
    static const QRegularExpression sizes(
            QStringLiteral("font-size\\s*:\\s*([0-9]*\\.?[0-9]+)\\s*(pt|px|em|%)?"),
            QRegularExpression::CaseInsensitiveOption);
    double pt = 0;
    double px = 0;
    double scale = 1;
    QRegularExpressionMatchIterator it = sizes.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const double value = match.capturedRef(1).toDouble();
        const QStringRef unit = match.capturedRef(2);
        if (unit.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0)
            pt = qMax(pt, value);
        else if (unit.compare(QLatin1String("em"), Qt::CaseInsensitive) == 0)
            scale = qMax(scale, value);
        else if (unit == QLatin1String("%"))
            scale = qMax(scale, value / 100);
        else
            px = qMax(px, value);
    }
    static const QRegularExpression fontTag(QStringLiteral("<font[^>]*size"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression heading(QStringLiteral("<h[1-6]"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (html.contains(fontTag))
        scale = qMax(scale, kFontTagScale);
    if (html.contains(heading))
        scale = qMax(scale, kHeadingScale);

    const double basePx = QFontInfo(font).pixelSize();
    const double pointToPx = font.pointSizeF() > 0 ? basePx / font.pointSizeF() : 96.0 / 72.0;
    const double largest
            = qMin(kLargestFontPixels, std::max({basePx * scale, px, pt * pointToPx, basePx}));
    QFont sized = font;
    if (largest > basePx)
        sized.setPixelSize(qMax(1, int(largest + 0.5)));
    return sized;
}

bool isBlockTag(const QStringRef &name)
{
    static const QStringList names{
            QStringLiteral("p"),  QStringLiteral("br"), QStringLiteral("div"),
            QStringLiteral("li"), QStringLiteral("tr"), QStringLiteral("td"),
            QStringLiteral("th"), QStringLiteral("hr"), QStringLiteral("pre"),
            QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("table"),
            QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
            QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),
            QStringLiteral("dd"), QStringLiteral("dt"), QStringLiteral("blockquote")};
    for (const QString &block : names) {
        if (name.compare(block, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Counts the lines the HTML lays out in a box of width pixels (none: 0 or less) in font, each
// paragraph taking its characters divided by those a line holds, a table cell one character a
// line (a cell may be laid out as narrow as that). Tags take no room; white space between
// words counts once.
LayoutEstimate estimateLayout(const QString &html, double width, const QFont &font,
                              qint64 mostLines)
{
    const QFont largest = largestFont(html, font);
    const QFontMetricsF metrics(largest);
    // Wide letters fill a line sooner than the average one.
    const double letter = qMax(
            1.0, qMax(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('M'))));
    const qint64 perLine
            = width > 0 ? qMax<qint64>(1, qint64(width / letter)) : std::numeric_limits<int>::max();
    const qint64 lineCost = qMax<qint64>(
            1, qint64(std::ceil(metrics.lineSpacing() / qMax(1.0, QFontMetricsF(font).lineSpacing())
                                - 0.01)));
    // New lines in the text itself break it only where white space is kept.
    const bool keptNewLines = html.contains(QLatin1String("pre"), Qt::CaseInsensitive);

    LayoutEstimate estimate;
    qint64 lines = 0;
    qint64 inParagraph = 0;
    qint64 run = 0;
    int cells = 0;
    bool space = false;
    const auto endRun = [&] {
        if (run > perLine && width > 0)
            estimate.wordBreakSteps += run / perLine * run / 2;
        run = 0;
    };
    const auto breakLine = [&] {
        if (inParagraph == 0)
            ++lines;
        inParagraph = 0;
        space = false;
        endRun();
    };
    const int size = html.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            int end = i + 1;
            const bool closing = end < size && html.at(end) == QLatin1Char('/');
            if (closing)
                ++end;
            int nameEnd = end;
            while (nameEnd < size && html.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const QStringRef name = html.midRef(end, nameEnd - end);
            const bool cell = name.compare(QLatin1String("td"), Qt::CaseInsensitive) == 0
                              || name.compare(QLatin1String("th"), Qt::CaseInsensitive) == 0;
            if (cell)
                cells = qMax(0, cells + (closing ? -1 : 1));
            if (isBlockTag(name) && (!closing || cell))
                breakLine();
            const int close = html.indexOf(QLatin1Char('>'), nameEnd);
            i = close < 0 ? size : close;
        } else if (c == QLatin1Char('\n') && keptNewLines) {
            breakLine();
        } else if (c.isSpace()) {
            if (!space)
                ++inParagraph;
            space = true;
            endRun();
            continue;
        } else {
            const qint64 holds = cells > 0 ? 1 : perLine;
            if (inParagraph % holds == 0)
                ++lines;
            ++inParagraph;
            ++run;
            space = false;
        }
        if (estimate.cutAt < 0 && lines * lineCost > mostLines)
            estimate.cutAt = i;
    }
    endRun();
    estimate.lines = lines * lineCost;
    return estimate;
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

// Text arrives in records from documents and peers, so its pictures are read only from the
// places records may name.
class MediaRestrictedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = baseUrl().resolved(name);
        const bool builtIn = url.scheme() == QLatin1String("qrc");
        if (!builtIn && (url.isLocalFile() || url.scheme().isEmpty())) {
            const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
            if (!MediaPathPolicy::isAllowed(path)) {
                qDebug() << "Text picture refused, outside the document's folders:" << path;
                // An empty answer would make the text layout read the file by itself.
                QImage nothing(1, 1, QImage::Format_ARGB32);
                nothing.fill(Qt::transparent);
                return nothing;
            }
        }
        return QTextDocument::loadResource(type, name);
    }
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
    // What the text lays out is known from its characters and its box before it is laid out:
    // in a document being read, a text that would lay out more lines than are left is cut.
    DocumentBudget *budget = DocumentBudget::current();
    const qint64 mostLines = budget ? budget->textLinesLeft() : std::numeric_limits<qint64>::max();
    const LayoutEstimate estimate
            = estimateLayout(html, textWidth(), document()->defaultFont(), mostLines);
    const QString kept = estimate.cutAt >= 0 ? cutHtml(html, estimate.cutAt) : html;
    if (budget)
        budget->takeTextLines(estimate.lines);
    // Chosen before the text is set: setting it lays out its first paragraph at once.
    QTextOption option = document()->defaultTextOption();
    const bool breakAnywhere = estimate.wordBreakSteps > kWordBreakSteps
                               || ForeignHtml::longestUnbrokenRun(kept) > kLongestUnbrokenRun;
    option.setWrapMode(breakAnywhere ? QTextOption::WrapAnywhere
                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (option.wrapMode() != document()->defaultTextOption().wrapMode())
        document()->setDefaultTextOption(option);
    QGraphicsTextItem::setHtml(kept);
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
