// Text objects as nested "tspan" elements: paragraphs, the lines they are laid out in, runs.
#include "svgcodec.h"

#include "model/bobject.h"
#include "objects/tablecell.h"
#include "svgnumbers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextList>
#include <QXmlStreamWriter>

#include <limits>

using namespace SvgNumbers;

namespace {
// A text that sets no width of its own is laid out as if no width limited it.
constexpr int kNoWidthLimit = std::numeric_limits<int>::max() / 2;

int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// A break never falls between the two halves of a surrogate pair.
int wholeCharacters(const QString &text, int length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

// The longest beginning of text that still fits into room. A beginning's width only grows with
// its length, so the answer is found by doubling the length and then halving the interval,
// with a few measurements of short beginnings instead of one per character.
int fittingLength(const QFont &font, const QString &text, int room, int &width)
{
    width = 0;
    if (room < 0)
        return 0;
    QFontMetrics metrics(font);
    int fits = 0;
    int fitsWidth = 0;
    int tooLong = text.size() + 1;
    int probe = 1;
    while (probe < tooLong && probe <= text.size()) {
        const int w = metrics.horizontalAdvance(text.left(probe));
        if (w > room) {
            tooLong = probe;
            break;
        }
        fits = probe;
        fitsWidth = w;
        probe = probe * 2 <= text.size() || fits == text.size() ? probe * 2 : text.size();
    }
    while (tooLong - fits > 1) {
        const int middle = fits + (tooLong - fits) / 2;
        const int w = metrics.horizontalAdvance(text.left(middle));
        if (w > room) {
            tooLong = middle;
        } else {
            fits = middle;
            fitsWidth = w;
        }
    }
    const int whole = wholeCharacters(text, fits);
    if (whole != fits) {
        fits = whole;
        fitsWidth = metrics.horizontalAdvance(text.left(fits));
    }
    width = fitsWidth;
    return fits;
}

QString runText(const QTextFragment &run, int offset)
{
    return offset > 0 ? run.text().mid(offset) : run.text();
}

void writeRun(QXmlStreamWriter *writer, const QString &text, const QTextCharFormat &format,
              const QFont &font, int width, bool positioned, qreal x, qreal y)
{
    SvgCodec::startElement(writer, QStringLiteral("tspan"));
    if (positioned) {
        writer->writeAttribute(QStringLiteral("x"), fixed(x));
        writer->writeAttribute(QStringLiteral("y"), fixed(y));
    }
    writer->writeAttribute(QStringLiteral("textLength"), QString::number(width));
    writer->writeAttribute(QStringLiteral("font-family"), format.fontFamily());
    writer->writeAttribute(QStringLiteral("font-size"), fixed(QFontInfo(font).pixelSize()));
    if (format.fontUnderline())
        writer->writeAttribute(QStringLiteral("text-decoration"), QStringLiteral("underline"));
    if (format.fontItalic())
        writer->writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    if (format.fontWeight() == QFont::Bold)
        writer->writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    writer->writeAttribute(QStringLiteral("fill"), format.foreground().color().name());
    writer->writeCharacters(text);
    writer->writeEndElement();
}
} // namespace

SvgTextMarker SvgCodec::markerFor(const QTextBlock &block, bool inTableCell)
{
    SvgTextMarker marker;
    QTextList *list = block.textList();
    if (!list)
        return marker;
    const QTextListFormat::Style style = list->format().style();
    const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                        || style == QTextListFormat::ListSquare;
    if (bullet && inTableCell)
        return marker;
    QTextCharFormat format
            = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    const QFont documentFont = block.document()->defaultFont();
    if (bullet) {
        format.setFontFamily(QStringLiteral("Symbol"));
        marker.text = QString(QChar(0x00B7)) + QLatin1Char(' ');
        marker.indent = list->format().indent() * block.document()->indentWidth();
    } else {
        // The labels of a list end in a space and line up on their right edge.
        QString widest;
        if (style == QTextListFormat::ListDecimal) {
            marker.text = QString::number(list->itemNumber(block) + 1) + QStringLiteral(". ");
            widest = QString::number(list->count()) + QStringLiteral(". ");
        } else {
            marker.text = list->itemText(block) + QLatin1Char(' ');
            widest = list->itemText(list->item(list->count() - 1)) + QLatin1Char(' ');
        }
        const QFont font = format.font().resolve(documentFont);
        marker.indent = advance(font, widest) - advance(font, marker.text);
    }
    marker.format = format;
    marker.font = format.font().resolve(documentFont);
    return marker;
}

void SvgCodec::writeTextContent(BObject *object, QXmlStreamWriter *writer, const QStringList &skip,
                                bool wrapping)
{
    Q_UNUSED(skip)
    if (!object || !writer)
        return;
    fillTables();
    auto *item = dynamic_cast<QGraphicsTextItem *>(object->graphicsItem());
    if (!item)
        return;
    QTextDocument *document = item->document();
    const QSizeF size = document->size();
    writer->writeAttribute(QStringLiteral("editwidth"), fixed(size.width()));
    writer->writeAttribute(QStringLiteral("editheight"), fixed(size.height()));
    writer->writeAttribute(QStringLiteral("forcewidth"), QStringLiteral("0"));
    writer->writeAttribute(QStringLiteral("textdirection"), QStringLiteral("0"));

    const qreal textWidth = item->textWidth();
    const bool limited = textWidth >= 0;
    // Without a width of its own a text is as wide as its widest line.
    const qreal width = limited ? textWidth : size.width();
    const int widthLimit = limited ? static_cast<int>(textWidth) : kNoWidthLimit;
    const bool inTableCell = dynamic_cast<TableCell *>(item->parentItem()) != nullptr;
    qreal y = 0.0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        SvgCodec::startElement(writer, QStringLiteral("tspan"));
        // Text read from HTML marks left and right as absolute; for the written lines that
        // is the same side.
        const int alignment = static_cast<int>(block.blockFormat().alignment()
                                               & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        writer->writeAttribute(QStringLiteral("justification"), s_alignmentNames.value(alignment));
        const bool disc = block.textList()
                          && block.textList()->format().style() == QTextListFormat::ListDisc;
        writer->writeAttribute(QStringLiteral("bullet"),
                               disc ? QStringLiteral("1") : QStringLiteral("0"));
        const SvgTextMarker marker = markerFor(block, inTableCell);
        SvgTextPosition start{block.begin(), 0};
        while (!start.run.atEnd()) {
            const SvgTextLine line = measureTextLine(block, start, widthLimit, wrapping);
            qreal x = 1.0;
            if (alignment == Qt::AlignRight)
                x = width - line.width;
            else if (alignment == Qt::AlignHCenter)
                x = (width - line.width) / 2;
            y += line.height;
            writeTextLine(writer, line, x, y, marker);
            start = line.next;
        }
        writer->writeEndElement();
    }
}

SvgTextLine SvgCodec::measureTextLine(const QTextBlock &block, const SvgTextPosition &start,
                                      int widthLimit, bool wrapping)
{
    SvgTextLine line;
    const QFont documentFont = block.document() ? block.document()->defaultFont() : QFont();
    QTextBlock::iterator run = start.run;
    int offset = start.offset;
    for (; !run.atEnd(); ++run, offset = 0) {
        const QTextFragment fragment = run.fragment();
        const QString text = runText(fragment, offset);
        const QFont font = fragment.charFormat().font().resolve(documentFont);
        const int room = widthLimit - line.width;
        int width = 0;
        // With wrapping off a run that overflows stays on its line, and so does the rest.
        const int fitting = wrapping ? fittingLength(font, text, room, width) : text.size();
        if (!wrapping)
            width = advance(font, text);
        if (fitting == text.size()) {
            line.pieces.append({fragment, font, offset, fitting, width});
            line.width += width;
            line.height = qMax(line.height, qreal(QFontInfo(font).pixelSize()));
            continue;
        }
        if (fitting == 0 && !line.pieces.isEmpty()) {
            // Not one character fits after what the line holds: the run starts the next line.
            line.next = {run, offset};
            return line;
        }
        int length = fitting;
        if (length == 0) {
            // A line holds at least one character, however narrow the text is.
            length = wholeCharacters(text, text.at(0).isHighSurrogate() ? 2 : 1);
            width = advance(font, text.left(length));
        }
        line.pieces.append({fragment, font, offset, length, width});
        line.width += width;
        // The height of a cut run does not count, unless the line holds nothing else.
        if (line.pieces.size() == 1)
            line.height = QFontInfo(font).pixelSize();
        line.next = {run, offset + length};
        if (offset + length >= fragment.length())
            line.next = {++run, 0};
        return line;
    }
    line.next = {run, 0};
    return line;
}

void SvgCodec::writeTextLine(QXmlStreamWriter *writer, const SvgTextLine &line, qreal x, qreal y,
                             const SvgTextMarker &marker)
{
    SvgCodec::startElement(writer, QStringLiteral("tspan"));
    bool positioned = false;
    for (const SvgTextPiece &piece : line.pieces) {
        if (!positioned && !marker.text.isEmpty())
            writeRun(writer, marker.text, marker.format, marker.font,
                     advance(marker.font, marker.text), true, marker.indent + x, y);
        // Only the line's first run is placed; the others follow it.
        writeRun(writer, piece.run.text().mid(piece.offset, piece.length), piece.run.charFormat(),
                 piece.font, piece.width, !positioned && marker.text.isEmpty(), x, y);
        positioned = true;
    }
    writer->writeEndElement();
}
