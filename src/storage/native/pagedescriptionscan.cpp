#include "pagedescriptionscan.h"

#include "model/bdocument.h"

#include <QBuffer>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstring>

#include <utility>

namespace {
const QString kPage = QStringLiteral("page");
const QString kMetadata = QStringLiteral("metadata");
const QString kStorage = QStringLiteral("storage");
const QString kInternal = QStringLiteral("internal");
const QString kNotes = QStringLiteral("notes");
const QString kObject = QStringLiteral("BObject");
// The root of a page read on its own; no element of a page description has this name.
const QString kPageRoot = QStringLiteral("pageContent");

QString escaped(const QString &value)
{
    QString text = value.toHtmlEscaped();
    return text.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

// The namespaces in force, outer declarations first so that inner ones win.
QString namespaceAttributes(const QVector<std::pair<int, QXmlStreamNamespaceDeclarations>> &open)
{
    QMap<QString, QString> uris;
    for (const auto &level : open) {
        for (const QXmlStreamNamespaceDeclaration &declaration : level.second)
            uris.insert(declaration.prefix().toString(), declaration.namespaceUri().toString());
    }
    QString text;
    for (auto it = uris.constBegin(); it != uris.constEnd(); ++it) {
        text += it.key().isEmpty() ? QStringLiteral(" xmlns=\"")
                                   : QStringLiteral(" xmlns:") + it.key() + QStringLiteral("=\"");
        text += escaped(it.value()) + QLatin1Char('"');
    }
    return text;
}

// Places are kept in bytes of UTF-8 text; text in any other form is only read as a whole.
bool declaresOtherEncoding(const QByteArray &content)
{
    if (content.startsWith("\xFE\xFF") || content.startsWith("\xFF\xFE")
        || content.startsWith("\xEF\xBB\xBF"))
        return true;
    const QByteArray head = content.left(256);
    const int open = head.indexOf("<?xml");
    if (open < 0 || open > 3)
        return false;
    const int close = head.indexOf("?>", open);
    const QByteArray declaration = head.mid(open, close < 0 ? -1 : close - open);
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(declaration));
    if (!match.hasMatch())
        return close < 0;
    const QString name = match.captured(1).toLower();
    return name != QLatin1String("utf-8") && name != QLatin1String("utf8");
}
// Turns the reader's character offsets, which only grow, into byte offsets of UTF-8 text.
class ByteOffsets
{
public:
    explicit ByteOffsets(const QByteArray &text)
        : m_data(text.constData())
        , m_size(text.size())
    {
    }

    // -1 when the offset falls inside a character.
    int at(qint64 characters)
    {
        while (m_characters < characters && m_bytes < m_size) {
            const auto lead = uchar(m_data[m_bytes]);
            const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            m_bytes += length;
            // Characters beyond the first plane count twice, as a surrogate pair.
            m_characters += length == 4 ? 2 : 1;
        }
        return m_characters == characters && m_bytes <= m_size ? m_bytes : -1;
    }

private:
    const char *m_data;
    int m_size;
    int m_bytes = 0;
    qint64 m_characters = 0;
};
} // namespace

namespace {
// Whether the attribute whose name ends just before the '=' that precedes the value at quote
// is named name, alone or after a group member's "Sub<n>_" prefix.
bool namedBefore(const QByteArray &content, int quote, const QByteArray &name)
{
    int end = quote - 1;
    while (end >= 0
           && (content.at(end) == ' ' || content.at(end) == '\t' || content.at(end) == '\n'
               || content.at(end) == '\r'))
        --end;
    if (end < 0 || content.at(end) != '=')
        return false;
    --end;
    while (end >= 0
           && (content.at(end) == ' ' || content.at(end) == '\t' || content.at(end) == '\n'
               || content.at(end) == '\r'))
        --end;
    const int start = end + 1 - name.size();
    if (start < 1 || content.mid(start, name.size()) != name)
        return false;
    const char before = content.at(start - 1);
    return before == ' ' || before == '\t' || before == '\n' || before == '\r' || before == '_';
}

// The offset in the value [start, end) just past its first characters characters, each
// entity or character counting once and one beyond the first plane twice; end when the value
// is no longer.
int pastCharacters(const char *data, int start, int end, int characters)
{
    int counted = 0;
    int at = start;
    while (at < end && counted < characters) {
        const auto lead = uchar(data[at]);
        if (lead == '&') {
            const void *semicolon = memchr(data + at, ';', size_t(end - at));
            at = semicolon ? int(static_cast<const char *>(semicolon) - data) + 1 : end;
            ++counted;
        } else {
            const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            at = qMin(end, at + length);
            counted += length == 4 ? 2 : 1;
        }
    }
    return at;
}
} // namespace

QByteArray PageDescriptionScan::withBoundedRecords(const QByteArray &content,
                                                   const RecordBounds &bounds, RecordCuts *cuts)
{
    static const QByteArray htmlText("htmlText");
    static const QByteArray path("path");
    static const QByteArray object("BObject");
    static const QByteArray page("page");
    const char *data = content.constData();
    const int size = content.size();
    QByteArray bounded;
    int copied = 0;
    RecordCuts made;
    int pageObjects = 0;
    qint64 pageBytes = 0;
    // Only values longer than both bounds are looked at.
    const int shortest = qMin(bounds.longestText, bounds.largestOutline);
    QVector<std::pair<int, int>> longValues;
    // Steps over the text tag by tag, as an XML reader would see it.
    int at = 0;
    while (at < size) {
        const int open = content.indexOf('<', at);
        if (open < 0)
            break;
        const auto startsWith
                = [&](const char *text) { return qstrncmp(data + open, text, qstrlen(text)) == 0; };
        const auto after = [&](const char *end, int from) {
            const int found = content.indexOf(end, from);
            return found < 0 ? size : found + int(qstrlen(end));
        };
        if (startsWith("<!--")) {
            at = after("-->", open + 4);
            continue;
        }
        if (startsWith("<![CDATA[")) {
            at = after("]]>", open + 9);
            continue;
        }
        if (startsWith("<?")) {
            at = after("?>", open + 2);
            continue;
        }
        if (startsWith("<!")) {
            // A document type, whose internal part may hold quoted and bracketed '>'.
            char quote = 0;
            int depth = 0;
            int next = open + 2;
            for (; next < size; ++next) {
                const char c = data[next];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '[')
                    ++depth;
                else if (c == ']')
                    --depth;
                else if (c == '>' && depth <= 0)
                    break;
            }
            at = qMin(size, next + 1);
            continue;
        }
        // A tag: its quotes open and close attribute values, and '>' outside them ends it.
        int nameEnd = open + 1;
        while (nameEnd < size && !strchr(" \t\r\n/>", data[nameEnd]))
            ++nameEnd;
        const QByteArray name = content.mid(open + 1, nameEnd - open - 1);
        longValues.clear();
        int next = nameEnd;
        while (next < size && data[next] != '>') {
            const char c = data[next];
            if (c != '"' && c != '\'') {
                ++next;
                continue;
            }
            const int start = next + 1;
            const int end = content.indexOf(c, start);
            if (end < 0) {
                next = size;
                break;
            }
            if (end - start > shortest)
                longValues.append({start, end});
            next = end + 1;
        }
        at = qMin(size, next + 1);
        if (name == page) {
            pageObjects = 0;
            pageBytes = 0;
            continue;
        }
        if (name != object)
            continue;
        // What the record keeps of its long values: a text's first characters, no outline.
        struct Cut
        {
            int keep;
            int end;
            bool text;
        };
        QVector<Cut> dropped;
        int droppedBytes = 0;
        for (const auto &value : qAsConst(longValues)) {
            const int start = value.first;
            const int end = value.second;
            Cut cut{end, end, true};
            if (end - start > bounds.longestText && namedBefore(content, start - 1, htmlText))
                cut.keep = pastCharacters(data, start, end, bounds.longestText + 1);
            else if (end - start > bounds.largestOutline && namedBefore(content, start - 1, path))
                cut = {start, end, false};
            if (cut.keep < end) {
                dropped.append(cut);
                droppedBytes += end - cut.keep;
            }
        }
        // An object record past what a page keeps is left out before anything parses it; only
        // records without content can go whole.
        const int recordBytes = at - open - droppedBytes;
        const bool empty = next < size && data[next - 1] == '/';
        if (empty
            && (pageObjects >= bounds.objectsPerPage
                || pageBytes + recordBytes > bounds.largestPage)) {
            bounded.append(data + copied, open - copied);
            copied = at;
            ++made.objects;
            continue;
        }
        ++pageObjects;
        pageBytes += recordBytes;
        for (const Cut &cut : qAsConst(dropped)) {
            ++(cut.text ? made.texts : made.outlines);
            bounded.append(data + copied, cut.keep - copied);
            copied = cut.end;
        }
    }
    if (cuts)
        *cuts = made;
    if (copied == 0)
        return content;
    bounded.append(data + copied, size - copied);
    return bounded;
}

void PageDescriptionScan::clear()
{
    m_content = QByteArray();
    m_pages.clear();
    m_metadata.clear();
    m_notes.clear();
    m_internalStorage = -1;
    m_pageCount = 0;
    m_pagesBeforeFault = 0;
    m_split = false;
}

QString PageDescriptionScan::damagedProblem(const QString &name, qint64 line, const QString &error)
{
    return QCoreApplication::translate("TavrinFile",
                                       "The page description of %1 is damaged (line %2: %3).")
            .arg(name)
            .arg(line)
            .arg(error);
}

QString PageDescriptionScan::pageCountProblem(const QString &name, int pages, int pageRoom)
{
    if (pages == 0)
        return QCoreApplication::translate("TavrinFile", "The document %1 holds no pages.")
                .arg(name);
    if (pages > pageRoom)
        return QCoreApplication::translate(
                       "TavrinFile",
                       "The document %1 has %2 pages; a document can hold at most %3.")
                .arg(name)
                .arg(pages)
                .arg(BDocument::maximumPageCount);
    return QString();
}

QString PageDescriptionScan::scan(const QByteArray &content, const QString &name, int pageRoom,
                                  bool split)
{
    clear();
    m_split = split && !declaresOtherEncoding(content);
    // Read through a device, the text is decoded a block at a time; given the bytes, the
    // reader would decode all of them at once, twice their size again.
    QByteArray source = content;
    QBuffer device(&source);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    ByteOffsets bytes(content);
    const char *text = content.constData();

    // Namespace declarations of the open elements that have any, by depth.
    QVector<std::pair<int, QXmlStreamNamespaceDeclarations>> declarations;
    int depth = 0;
    bool rootClosed = false;
    bool inPage = false;
    int pages = 0;
    // The start of the tag that ends at the offset: '<' stands in no tag but at its start.
    const auto tagStart
            = [&content](int end) { return end < 1 ? -1 : content.lastIndexOf('<', end - 1); };
    // A page's content is what follows its (empty) element up to the next page or the end of
    // the root; each span is closed when the next one begins.
    const auto closeSpan = [this, text](int end) {
        if (m_pages.isEmpty())
            return;
        Page &page = m_pages.last();
        if (end < page.contentStart || text[end] != '<')
            m_split = false;
        else
            page.contentLength = end - page.contentStart;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Byte offsets are only needed around pages and the root's end.
        const bool placed = m_split
                            && ((token == QXmlStreamReader::StartElement && depth == 1)
                                || (token == QXmlStreamReader::EndElement && depth <= 2));
        const int after = placed ? bytes.at(reader.characterOffset()) : -1;
        if (placed && after < 0)
            m_split = false;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QStringRef element = reader.name();
            const bool pageInPage = inPage;
            if (element == kPage) {
                // A page inside a page is no page; the parser skips it with all it holds.
                if (inPage) {
                    reader.skipCurrentElement();
                    m_split = false;
                    break;
                }
                inPage = true;
                ++pages;
            }
            ++depth;
            if (!m_split)
                break;
            if (element == kPage) {
                // Only pages that are empty children of the root are read on their own.
                if (depth != 2) {
                    m_split = false;
                    break;
                }
                closeSpan(tagStart(after));
                Page page;
                page.attributes = reader.attributes();
                page.namespaces = namespaceAttributes(declarations);
                m_pages.append(page);
            } else if (pageInPage) {
                m_split = false;
                break;
            }
            if (!reader.namespaceDeclarations().isEmpty())
                declarations.append({depth, reader.namespaceDeclarations()});
            if (element == kMetadata)
                m_metadata.append(reader.attributes());
            else if (element == kStorage)
                m_internalStorage = reader.attributes().value(kInternal).toInt() != 0 ? 1 : 0;
            else if (element == kNotes)
                m_notes.append(reader.attributes());
            else if (depth == 2 && element == kObject && !m_pages.isEmpty())
                ++m_pages.last().objects;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (m_split && reader.name() == kPage && inPage && !m_pages.isEmpty()) {
                if (after < 1 || text[after - 1] != '>')
                    m_split = false;
                else
                    m_pages.last().contentStart = after;
            }
            if (reader.name() == kPage)
                inPage = false;
            if (!declarations.isEmpty() && declarations.last().first == depth)
                declarations.removeLast();
            rootClosed = --depth == 0;
            if (m_split && rootClosed)
                closeSpan(tagStart(after));
            break;
        case QXmlStreamReader::DTD:
            // Entities declared for the whole document would not resolve inside a page.
            m_split = false;
            break;
        default:
            break;
        }
    }
    // Earlier writers put the notes after the root, which a reader reports as an error.
    const bool trailingNotes = rootClosed && reader.name() == kNotes
                               && reader.error() == QXmlStreamReader::NotWellFormedError;
    if (trailingNotes && m_split)
        m_notes.append(reader.attributes());
    const QString problem
            = reader.hasError() && !trailingNotes
                      ? damagedProblem(name, reader.lineNumber(), reader.errorString())
                      : pageCountProblem(name, pages, pageRoom);
    if (!problem.isEmpty()) {
        clear();
        if (reader.hasError() && !trailingNotes)
            m_pagesBeforeFault = pages;
        return problem;
    }
    // Places that did not check out are of no use to anyone.
    if (!m_split)
        clear();
    m_pageCount = pages;
    if (m_split)
        m_content = content;
    return QString();
}

QString PageDescriptionScan::pageDocument(int index) const
{
    const Page &page = m_pages.at(index);
    QString document;
    document.reserve(page.contentLength + page.namespaces.size() + 16);
    document += QLatin1Char('<') + kPageRoot + page.namespaces + QLatin1Char('>');
    document += QString::fromUtf8(m_content.constData() + page.contentStart, page.contentLength);
    document += QStringLiteral("</") + kPageRoot + QLatin1Char('>');
    return document;
}
