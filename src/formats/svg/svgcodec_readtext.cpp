// Rich text on reading: the CSS of every text run, and splitting a text into one text per
// paragraph.
#include "svgcodec.h"

#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/tablecell.h"
#include "records/toolselection.h"
#include "svgnumbers.h"
#include "svgpathdata.h"
#include "svgreadvalues.h"

#include <QColor>
#include <QDebug>
#include <QGraphicsItem>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Dynamic property that holds a text's HTML together with the inline span styles. Both passes
// below match against this copy, so a pass that changes the HTML must store it here as well.
const char *const kStyledHtml = "styled-html-src";
// Its length enters the offset arithmetic in splitTextParagraphs(), so take the size from here
// rather than repeating a number.
const QString kLineBreak = QStringLiteral("<br />");

// Text that is not a number as a whole reads as 0, "12px" included, so callers must strip the unit
// first.
int truncatedNumber(const QString &text)
{
    return SvgNumbers::clampedInt(text.toDouble());
}
} // namespace

// Looks the trimmed word up in the keyword table. A value the table does not know comes back
// exactly as given, with its outer spaces.
QString SvgCodec::svgToCssValue(const QString &value)
{
    fillTables();
    const QString trimmed = value.trimmed();
    return s_keywords.contains(trimmed) ? s_keywords.value(trimmed) : value;
}

// Turns the attributes of the element the reader stands on into one CSS string and files it under
// the run's id. With fill="#ff0000", font-size="12" and no stored opacity, the result is
// "text-indent: 0; color:#ff0000; font-size:12px; ".
void SvgCodec::readTextStyle(const QString &runId, QXmlStreamReader *reader, BObject *textObject)
{
    if (!reader)
        return;
    const QXmlStreamAttributes attributes = reader->attributes();
    auto has = [&attributes](const char *name) {
        return attributes.hasAttribute(QLatin1String(name));
    };
    auto value = [&attributes](const char *name) {
        return attributes.value(QLatin1String(name)).toString();
    };

    QString css = QStringLiteral("text-indent: 0; ");
    if (has("fill")) {
        // The opacity comes from the item's data, where readStyleAttributes() leaves it, so that
        // method has to run first for this object. Without it the fill text is passed on unparsed.
        const QGraphicsItem *item = textObject ? textObject->graphicsItem() : nullptr;
        const QVariant opacity = item ? item->data(ToolSelection::ID_READ_OPACITY) : QVariant();
        if (opacity.isValid()) {
            QColor color;
            color.setNamedColor(value("fill"));
            color.setAlphaF(qBound(0.0, opacity.toDouble(), 1.0));
            css += QStringLiteral("color: rgba(%1,%2,%3,%4); ")
                           .arg(color.red())
                           .arg(color.green())
                           .arg(color.blue())
                           .arg(color.alpha());
        } else {
            css += QStringLiteral("color:") + value("fill") + QStringLiteral("; ");
        }
    }
    if (has("font-family"))
        css += QStringLiteral("font-family:") + value("font-family") + QStringLiteral("; ");
    if (has("font-size")) {
        QString size = value("font-size");
        // Sizes in points or percent go through unchanged; the rest are rewritten as a whole
        // number of pixels.
        if (!size.contains(QLatin1String("pt")) && !size.contains(QLatin1Char('%'))) {
            // Pixels are what the number means anyway; the unit must not make it 0.
            QString number = size.trimmed();
            if (number.endsWith(QLatin1String("px")))
                number.chop(2);
            size = QString::number(truncatedNumber(number)) + QStringLiteral("px");
        }
        css += QStringLiteral("font-size:") + size + QStringLiteral("; ");
    }
    if (has("font-stretch"))
        qWarning("font-stretch is in CSS 3 but Qt currently supports CSS 2.1");
    if (has("font-style"))
        css += QStringLiteral("font-style:") + value("font-style") + QStringLiteral("; ");
    if (has("font-weight"))
        css += QStringLiteral("font-weight:") + value("font-weight") + QStringLiteral("; ");
    if (has("text-decoration"))
        css += QStringLiteral("text-decoration:") + value("text-decoration") + QStringLiteral("; ");
    if (has("textLength"))
        css += QStringLiteral("width:") + value("textLength") + QStringLiteral("px; ");
    if (has("x") || has("y"))
        css += QStringLiteral("position: fixed; ");
    // The patterns in splitTextParagraphs() look for left with top directly behind it, both in px.
    // Keep this order and spelling in step with them.
    if (has("x"))
        css += QStringLiteral("left:") + value("x") + QStringLiteral("px; ");
    if (has("y"))
        css += QStringLiteral("top:") + value("y") + QStringLiteral("px; ");
    // This font-size is appended after the one above, and in CSS the later declaration wins. A
    // shift of zero, which a missing baseline-shift also gives, counts as subscript.
    if (has("supersuboriginalfont")) {
        const double shift = value("baseline-shift").toDouble();
        css += QStringLiteral("baseline-shift:") + SvgNumbers::plain(shift)
               + QStringLiteral("px; ");
        css += QStringLiteral("font-size:")
               + SvgNumbers::plain(value("supersuboriginalfont").toDouble())
               + QStringLiteral("px; ");
        css += QStringLiteral("vertical-align: ")
               + (shift > 0 ? QStringLiteral("super; ") : QStringLiteral("sub; "));
    }
    // A second run with the same id replaces the first one's style.
    m_textStyles.insert(runId, css);
    m_lastStyleId = runId;
}

// Replaces a text by one copy per non-blank paragraph, recursing through groups and table cells.
// The new texts are returned when the object is itself a text; groups and tables return an empty
// list because their contents have been exchanged in place. With a cell given, nothing is inserted
// or removed here and the caller must take over the returned texts.
QList<BObject *> SvgCodec::splitTextParagraphs(BObject *object, BPage *page, BObject *group,
                                               TableCell *cell)
{
    QList<BObject *> made;
    if (!object)
        return made;

    if (object->objectTypeGroup() == ToolSelection::T_GROUP) {
        if (auto *groupObject = dynamic_cast<BGroup *>(object)) {
            // Iterate over a copy: the recursion adds and removes children of this same group.
            const QList<BObject *> children = groupObject->children();
            for (BObject *child : children)
                splitTextParagraphs(child, page, groupObject, nullptr);
        }
        return made;
    }

    if (object->objectTypeGroup() == ToolSelection::T_TABLE) {
        const QList<QGraphicsItem *> items = object->graphicsItem()
                                                     ? object->graphicsItem()->childItems()
                                                     : QList<QGraphicsItem *>();
        for (QGraphicsItem *item : items) {
            auto *tableCell = dynamic_cast<TableCell *>(item);
            BObject *source = tableCell ? tableCell->textObject() : nullptr;
            // A cell without a text object ends up here too, since a dynamic_cast of null gives
            // null.
            if (!dynamic_cast<BText *>(source))
                continue;
            const QList<BObject *> texts = splitTextParagraphs(source, page, group, tableCell);
            // No usable paragraph was found, so the cell keeps the text it has.
            if (texts.isEmpty())
                continue;
            auto *paragraphs = new BGroup;
            for (BObject *text : texts)
                paragraphs->addChild(text);
            // The cell gives the old text back; it is on no page, so it goes here.
            tableCell->setTextObject(paragraphs, false);
            delete source;
        }
        return made;
    }

    auto *text = dynamic_cast<BText *>(object);
    if (!text)
        return made;

    QString html = text->property(kStyledHtml).toString();
    // In the patterns below a dot does not match a newline, so a paragraph running over several
    // lines would be missed without this.
    html.remove(QLatin1Char('\n'));
    // Capture 0 is the paragraph with its tags, capture 1 its content. The tag must carry
    // attributes: a bare <p> starts no match.
    static const QRegularExpression paragraphPattern(QStringLiteral("<p\\s.+?>(.+?)</p>"));
    static const QRegularExpression positionedSpan(
            QStringLiteral("<span style=\"[^\"]*?left:(.+?)px;\\s??top:(.+?)px;.*?\">"));
    static const QRegularExpression leftSpan(
            QStringLiteral("<span style=\"[^\"]*?left:(.+?)px;\\s??.*?\">"));
    static const QRegularExpression fontSizePattern(
            QStringLiteral("style=\".*?font-size:(.+?)px;.*?\">"));
    const qreal sourceDx = text->transform().dx();

    QRegularExpressionMatchIterator paragraphs = paragraphPattern.globalMatch(html);
    while (paragraphs.hasNext()) {
        const QRegularExpressionMatch match = paragraphs.next();
        QString paragraph = match.captured(0);
        // Widen the bullets before any span is matched, so that offsets found in the paragraph
        // also hold for the copy in out.
        paragraph.replace(QStringLiteral("\u00b7"), QStringLiteral("\u00b7 "));
        const QString content = match.captured(1);
        QString out = paragraph;
        qreal firstTop = -1;
        qreal dx = 0;
        qreal fontSize = 0;

        int breaks = 0;
        // With positioned lines, a span lying lower than the one before it starts a new line: tops
        // of 20, 20 and 35 give one break, before the third span. The first top is kept for
        // placing the piece.
        if (m_positionedTextLines) {
            QRegularExpressionMatchIterator spans = positionedSpan.globalMatch(paragraph);
            bool first = true;
            int previousTop = 0;
            while (spans.hasNext()) {
                const QRegularExpressionMatch span = spans.next();
                const int top = truncatedNumber(span.captured(2));
                if (first) {
                    firstTop = top;
                } else if (top > previousTop) {
                    // Offsets refer to the unchanged paragraph, so each break already inserted
                    // pushes the place on by its own length: the first goes in at start + 0, the
                    // second at start + 6.
                    out.insert(span.capturedStart() + kLineBreak.size() * breaks++, kLineBreak);
                }
                first = false;
                previousTop = top;
            }
        } else {
            QRegularExpressionMatchIterator spans = leftSpan.globalMatch(paragraph);
            while (spans.hasNext()) {
                const QRegularExpressionMatch span = spans.next();
                // Here a line start is recognised by its left edge: with a text offset of 40, a
                // span at 40 gets a break before it and one at 95 does not.
                if (sourceDx >= truncatedNumber(span.captured(1)))
                    out.insert(span.capturedStart() + kLineBreak.size() * breaks++, kLineBreak);
            }
        }

        // Copying the source carries its settings over to the piece. The smart pointer frees the
        // copy when a blank paragraph is skipped below.
        std::unique_ptr<BText> piece(new BText(*text));
        piece->setHtml(out);
        if (piece->toPlainText().trimmed().isEmpty())
            continue;

        // The first pixel font size in the content stands for the whole paragraph. For size 20 and
        // a first top of 50, dx is -2, the top becomes 48, the width grows by 16 and the final
        // shift is (-2, 28).
        const QRegularExpressionMatch size = fontSizePattern.match(content);
        if (size.hasMatch()) {
            fontSize = size.captured(1).toDouble();
            dx = -0.1 * fontSize;
            firstTop -= 0.1 * fontSize;
            piece->setWidth(piece->width() + 0.8 * fontSize);
            // A text without a fixed width must not get one here, so zero and negative values
            // stay.
            if (piece->textWidth() > 0)
                piece->setTextWidth(piece->textWidth() + 0.8 * fontSize);
        }
        QTransform transform = text->transform();
        // translate() works in the text's own coordinates, so the shift is scaled and rotated
        // along with the source's transform.
        transform.translate(dx, firstTop - fontSize);
        piece->setTransform(transform);

        BText *placed = piece.release();
        // A group takes precedence over the page. For a cell the piece stays unattached until the
        // caller puts it into the cell's new group.
        if (!cell) {
            if (auto *groupObject = dynamic_cast<BGroup *>(group))
                groupObject->addChild(placed);
            else if (page)
                page->addObject(placed);
        }
        placed->setZValue(text->zValue());
        placed->setLocked(text->isLocked());
        made.append(placed);
    }

    // Without a replacement the text stays as it was.
    if (made.isEmpty() || cell)
        return made;
    // The original leaves the same container the pieces went into, so this choice must match the
    // one made when adding them.
    if (auto *groupObject = dynamic_cast<BGroup *>(group))
        groupObject->removeChild(text);
    else if (page)
        page->removeObject(text, true);
    return made;
}

// Puts a line break before each run that sits lower than its predecessor in the same paragraph. It
// edits the one text object in place and does nothing unless lines are positioned.
void SvgCodec::finishReadObject(BObject *object, BPage *page)
{
    Q_UNUSED(page)
    auto *text = dynamic_cast<BText *>(object);
    if (!text || !m_positionedTextLines)
        return;
    const QString html = text->property(kStyledHtml).toString();
    if (html.isEmpty())
        return;
    // Newlines are still in the HTML here, hence the option that lets the dot match them. The
    // character class accepts <p> with or without attributes but not <pre>.
    static const QRegularExpression paragraphPattern(
            QStringLiteral("<p[\\s>].*?</p>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression positionedSpan(
            QStringLiteral("<span style=\"[^\"]*?top:([^;\"]+?)px;[^\"]*\">"));
    QString result;
    result.reserve(html.size() + 64);
    int copied = 0;
    bool changed = false;
    QRegularExpressionMatchIterator paragraphs = paragraphPattern.globalMatch(html);
    while (paragraphs.hasNext()) {
        const QRegularExpressionMatch paragraph = paragraphs.next();
        // Matching runs over the full HTML from the paragraph's start, so span offsets can be used
        // on html directly. The check against the paragraph's end stops it from running into the
        // next one.
        QRegularExpressionMatchIterator spans
                = positionedSpan.globalMatch(html, paragraph.capturedStart());
        bool first = true;
        int previousTop = 0;
        while (spans.hasNext()) {
            const QRegularExpressionMatch span = spans.next();
            if (span.capturedStart() >= paragraph.capturedEnd())
                break;
            const int top = truncatedNumber(span.captured(1));
            // A run further down the same paragraph is the start of its next line.
            if (!first && top > previousTop) {
                // copied marks how much of html is already in result. The text up to the span goes
                // over now, then the break; the span itself follows with the next piece or the
                // tail.
                result += html.midRef(copied, span.capturedStart() - copied);
                result += kLineBreak;
                copied = span.capturedStart();
                changed = true;
            }
            first = false;
            previousTop = top;
        }
    }
    // Without an inserted break the document is not set again.
    if (!changed)
        return;
    result += html.midRef(copied);
    // Document and property must receive the same HTML, as later passes read the property.
    text->setHtml(result);
    text->setProperty(kStyledHtml, result);
}

// Maps SVG and CSS alignment words to the four HTML ones, ignoring case and outer spaces: " Middle
// " becomes "center". An unknown word leaves the HTML untouched.
void SvgCodec::justificationAlignment(const QString &justification, QString &html)
{
    const QString word = justification.trimmed().toLower();
    QString alignment;
    if (word == QLatin1String("left") || word == QLatin1String("center")
        || word == QLatin1String("right") || word == QLatin1String("justify"))
        alignment = word;
    else if (word == QLatin1String("centre") || word == QLatin1String("middle"))
        alignment = QStringLiteral("center");
    else if (word == QLatin1String("end"))
        alignment = QStringLiteral("right");
    else if (word == QLatin1String("start"))
        alignment = QStringLiteral("left");
    if (!alignment.isEmpty())
        insertParagraphAlign(alignment, html);
}

void SvgCodec::parsePoints(QVector<QPointF> &points, const QString &text,
                           const QString &pairSeparator, const QString &coordinateSeparator)
{
    putPointsFromString(points, text, pairSeparator, coordinateSeparator);
}
