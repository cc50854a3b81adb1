#include "foreignhtml.h"

#include <QDebug>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <limits>

namespace {
const QString kDataScheme = QStringLiteral("data");

bool isEmbedded(const QString &name)
{
    return QUrl(name).scheme().compare(kDataScheme, Qt::CaseInsensitive) == 0;
}

// Parses the text without ever reading a file: every resource but an embedded one answers
// with nothing that the layout would try to fetch by itself.
class SealedDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme().compare(kDataScheme, Qt::CaseInsensitive) == 0)
            return QTextDocument::loadResource(type, name);
        if (type == QTextDocument::ImageResource) {
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return QString();
    }
};

void clearBackgroundPicture(QTextFrame *frame)
{
    QTextFrameFormat format = frame->frameFormat();
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        frame->setFrameFormat(format);
    }
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (!cellFormat.hasProperty(QTextFormat::BackgroundImageUrl))
                    continue;
                cellFormat.clearProperty(QTextFormat::BackgroundImageUrl);
                cell.setFormat(cellFormat);
            }
        }
    }
    for (QTextFrame *child : frame->childFrames())
        clearBackgroundPicture(child);
}

// The parts of a table besides the table element itself.
bool isTablePart(const QString &name)
{
    static const QStringList parts{
            QStringLiteral("tr"),      QStringLiteral("td"),    QStringLiteral("th"),
            QStringLiteral("thead"),   QStringLiteral("tbody"), QStringLiteral("tfoot"),
            QStringLiteral("caption"), QStringLiteral("col"),   QStringLiteral("colgroup")};
    return parts.contains(name);
}

// Where the tag that starts at position ends (after its ">"), quoted attribute values
// included; the text's end when it never closes.
int tagEnd(const QString &html, int position)
{
    QChar quote;
    for (int i = position + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return html.size();
}
// How many frames lie inside each other at the deepest, the root frame counted; walked with
// a list of its own, so that no nesting can exhaust the stack.
int frameDepth(QTextFrame *root)
{
    int deepest = 0;
    QVector<QPair<QTextFrame *, int>> pending{{root, 1}};
    while (!pending.isEmpty()) {
        const QPair<QTextFrame *, int> frame = pending.takeLast();
        deepest = qMax(deepest, frame.second);
        const QList<QTextFrame *> children = frame.first->childFrames();
        for (QTextFrame *child : children)
            pending.append({child, frame.second + 1});
    }
    return deepest;
}

// Only the words of a parsed text, line by line.
QString wordsOnly(const QTextDocument &document)
{
    QString text = document.toPlainText().toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}
} // namespace

namespace {
// The text with the tags of tables deeper than mostDepth left out, and those of every table
// and cell past the first mostCells cells; the words stay, cells apart by a space and rows by
// a line. Tables opened before the cut still close where they did.
QString flattenedTables(const QString &html, int mostDepth, int mostCells)
{
    QString out;
    out.reserve(html.size());
    QVector<bool> openTables;
    int cells = 0;
    int copied = 0;
    int position = html.indexOf(QLatin1Char('<'));
    while (position >= 0) {
        if (html.midRef(position, 4) == QLatin1String("<!--")) {
            const int close = html.indexOf(QLatin1String("-->"), position + 4);
            if (close < 0)
                break;
            position = html.indexOf(QLatin1Char('<'), close + 3);
            continue;
        }
        const int end = tagEnd(html, position);
        const bool closing
                = position + 1 < html.size() && html.at(position + 1) == QLatin1Char('/');
        int nameStart = position + (closing ? 2 : 1);
        int nameEnd = nameStart;
        while (nameEnd < end && html.at(nameEnd).isLetterOrNumber())
            ++nameEnd;
        const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
        const bool table = name == QLatin1String("table");
        const bool cell = name == QLatin1String("td") || name == QLatin1String("th");
        const bool cut = cells >= mostCells;
        bool drop = false;
        if (table && !closing) {
            drop = openTables.size() >= mostDepth || cut;
            openTables.append(!drop);
        } else if (table) {
            drop = !openTables.isEmpty() && !openTables.takeLast();
        } else if (isTablePart(name)) {
            drop = openTables.size() > mostDepth || cut;
            // A nested table is laid out again for every pass of the ones around it.
            if (!drop && cell && !closing)
                cells += qMax(1, int(openTables.size()));
        }
        if (drop) {
            out += html.midRef(copied, position - copied);
            // Cells and rows of a table left out still keep their words apart.
            if (closing && cell)
                out += QLatin1Char(' ');
            else if (closing && name == QLatin1String("tr"))
                out += QStringLiteral("<br>");
            copied = end;
        }
        position = html.indexOf(QLatin1Char('<'), end);
    }
    out += html.midRef(copied);
    return out;
}
} // namespace

QString ForeignHtml::withShallowTables(const QString &html)
{
    return flattenedTables(html, kMostTableDepth, std::numeric_limits<int>::max());
}

int ForeignHtml::tableCells(const QString &html)
{
    const auto isTag = [&html](int at, QLatin1String name) {
        return html.midRef(at, name.size()).compare(name, Qt::CaseInsensitive) == 0
               && (at + name.size() >= html.size()
                   || !html.at(at + name.size()).isLetterOrNumber());
    };
    qint64 cells = 0;
    int depth = 0;
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0;
         at = html.indexOf(QLatin1Char('<'), at + 1)) {
        if (isTag(at + 1, QLatin1String("table")))
            ++depth;
        else if (isTag(at + 1, QLatin1String("/table")))
            depth = qMax(0, depth - 1);
        else if (isTag(at + 1, QLatin1String("td")) || isTag(at + 1, QLatin1String("th")))
            cells += qMax(depth, 1);
    }
    return int(qMin<qint64>(cells, std::numeric_limits<int>::max()));
}

QString ForeignHtml::withBoundedTables(const QString &html, int mostCells)
{
    // Too few tables to nest past the limit: the text stays exactly as it came.
    const bool fewCells
            = mostCells == std::numeric_limits<int>::max() || tableCells(html) <= mostCells;
    if (fewCells && html.count(QLatin1String("table"), Qt::CaseInsensitive) <= kMostTableDepth)
        return html;
    const QString shallow = flattenedTables(html, kMostTableDepth, mostCells);
    SealedDocument document;
    document.setHtml(shallow);
    if (frameDepth(document.rootFrame()) <= kMostTableDepth + 1)
        return shallow;
    qDebug() << "Text: tables nested too deep, only the words are kept";
    return wordsOnly(document);
}

QString ForeignHtml::withoutOutsideResources(const QString &html)
{
    SealedDocument document;
    document.setHtml(withShallowTables(html));
    // Markup that hides tables from the tag scan (a quote left open, a broken tag) may still be
    // read as deep tables, whose layout takes minutes: such a text keeps only its words.
    if (frameDepth(document.rootFrame()) > kMostTableDepth + 1) {
        qDebug() << "Foreign HTML: tables nested too deep, only the text is kept";
        return wordsOnly(document);
    }

    // Fragments are collected first: editing while walking the blocks would move them.
    struct Piece
    {
        int position;
        int length;
        bool remove;
        QTextCharFormat format;
    };
    QVector<Piece> pieces;
    QVector<QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            blocks.append(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            const bool outsidePicture
                    = format.isImageFormat() && !isEmbedded(format.toImageFormat().name());
            const bool background = format.hasProperty(QTextFormat::BackgroundImageUrl);
            if (outsidePicture || background)
                pieces.append({fragment.position(), fragment.length(), outsidePicture, format});
        }
    }

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const QTextBlock &block : qAsConst(blocks)) {
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    // From the end, so that removals leave the positions before them as they were.
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const Piece &piece = pieces.at(i);
        cursor.setPosition(piece.position);
        cursor.setPosition(piece.position + piece.length, QTextCursor::KeepAnchor);
        if (piece.remove) {
            cursor.removeSelectedText();
        } else {
            QTextCharFormat format = piece.format;
            format.clearProperty(QTextFormat::BackgroundImageUrl);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
    clearBackgroundPicture(document.rootFrame());
    return document.toHtml();
}

int ForeignHtml::longestUnbrokenRun(const QString &html)
{
    // Tags take no room on a line: their words would break a run that Qt lays out whole.
    QString text;
    text.reserve(html.size());
    bool inTag = false;
    for (const QChar c : html) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>') && inTag)
            inTag = false;
        else if (!inTag)
            text.append(c);
    }
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    int longest = 0;
    int previous = 0;
    while (lines.toNextBoundary() >= 0) {
        longest = qMax(longest, lines.position() - previous);
        previous = lines.position();
    }
    return qMax(longest, text.size() - previous);
}
