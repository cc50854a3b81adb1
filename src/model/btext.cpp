#include "btext.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "core/settings.h"
#include "foreignhtml.h"
#include "htmlparser.h"
#include "mediapathpolicy.h"
#include "records/recordcodec.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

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
    setTextWidth(m_width);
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
    setTextWidth(other.textWidth());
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
        setTextWidth(m_width);
    // The readers of other formats give their texts here.
    int mostCells = std::numeric_limits<int>::max();
    const QString bounded = withinBudget(html, &mostCells);
    if (!bounded.isEmpty())
        setLaidOutHtml(ForeignHtml::withBoundedTables(bounded, mostCells));
    invalidatePlainText();
}

void BText::setLaidOutHtml(const QString &html)
{
    // Chosen before the text is set: setting it lays out its first paragraph at once.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(ForeignHtml::longestUnbrokenRun(html) > kLongestUnbrokenRun
                               ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (option.wrapMode() != document()->defaultTextOption().wrapMode())
        document()->setDefaultTextOption(option);
    QGraphicsTextItem::setHtml(html);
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
        setTextWidth(m_width);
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
    setTextWidth(document()->idealWidth());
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
        setTextWidth(m_width);
    if (!html.isEmpty())
        setLaidOutHtml(ForeignHtml::withBoundedTables(html, mostCells));
    invalidatePlainText();

    const QSizeF size = document()->size();
    m_width = size.width();
    m_height = size.height();
    if (m_fromReco) {
        setTextWidth(-1);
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
        setTextWidth(m_width + step);
        m_height = document()->size().height();
        step += kFirstWidthStep;
    }
    if (step == stepLimit && step > kFirstWidthStep) {
        setTextWidth(m_width);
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
