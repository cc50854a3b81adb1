#include "xmlruns.h"

#include "documentbudget.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <cstring>
#include <limits>
#include <memory>

namespace {
// Far more than any indentation or spacing a page's text keeps.
constexpr int kLongestBlankRun = 4096;
// A lesson keeps a text of this many characters of HTML, four bytes at most each in UTF-8.
constexpr int kLongestText = 4 * DocumentBudget::kLongestText;
// Longer than any entity or character reference ("&#x10FFFF;").
constexpr int kLongestReference = 32;

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

QByteArray withShortBlankRuns(const QByteArray &xml)
{
    const char *data = xml.constData();
    const int size = xml.size();
    QByteArray kept;
    int copiedUpTo = 0;
    // A run longer than kLongestBlankRun covers a multiple of it: only those bytes are looked at,
    // so that a page of tens of megabytes is not read byte by byte for runs it does not have.
    for (int probe = 0; probe < size; probe += kLongestBlankRun) {
        if (!isBlank(data[probe]))
            continue;
        int start = probe;
        while (start > copiedUpTo && isBlank(data[start - 1]))
            --start;
        int end = probe + 1;
        while (end < size && isBlank(data[end]))
            ++end;
        if (end - start > kLongestBlankRun) {
            kept.append(data + copiedUpTo, start + kLongestBlankRun - copiedUpTo);
            copiedUpTo = end;
        }
        // The multiples inside this run need no second look.
        probe = qMax(probe, end - end % kLongestBlankRun);
    }
    if (copiedUpTo == 0)
        return xml;
    kept.append(data + copiedUpTo, size - copiedUpTo);
    return kept;
}

// Where a text run cut at most at limit ends: on a character's first byte, and before an
// entity reference that would be cut in two.
int textCut(const char *data, int start, int limit)
{
    int cut = limit;
    while (cut > start && (uchar(data[cut]) & 0xC0) == 0x80)
        --cut;
    for (int at = cut - 1; at >= qMax(start, cut - kLongestReference); --at) {
        if (data[at] == ';')
            break;
        if (data[at] == '&') {
            cut = at;
            break;
        }
    }
    return cut;
}

bool allBlank(const char *data, int from, int to)
{
    for (int at = from; at < to; ++at) {
        if (!isBlank(data[at]))
            return false;
    }
    return true;
}

bool isDataAddress(const char *data, int from, int to)
{
    while (from < to && isBlank(data[from]))
        ++from;
    return to - from >= 5 && qstrnicmp(data + from, "data:", 5) == 0;
}

// A first look, without reading tags: the bytes between each '>' and the next '<' (every text
// and, at times, a part of a value or a comment holding '>'), whether one of them is longer
// than a text may be, and whether a value may hold a picture address.
struct Outline
{
    qint64 textBytes = 0;
    bool longStretch = false;
    bool addresses = false;
};

Outline outlineOf(const QByteArray &xml, int from)
{
    Outline outline;
    const char *data = xml.constData();
    const int size = xml.size();
    int at = from;
    while (at < size) {
        const void *close = std::memchr(data + at, '>', size_t(size - at));
        if (!close)
            break;
        const int start = int(static_cast<const char *>(close) - data) + 1;
        const void *open
                = start < size ? std::memchr(data + start, '<', size_t(size - start)) : nullptr;
        const int end = open ? int(static_cast<const char *>(open) - data) : size;
        outline.textBytes += end - start;
        outline.longStretch = outline.longStretch || end - start > kLongestText;
        at = end + 1;
    }
    // Any spelling of the scheme: the full reading below tells values from texts.
    outline.addresses = xml.indexOf("ata:", from) >= 0 || xml.indexOf("ATA:", from) >= 0;
    return outline;
}

// The full reading: each text, CDATA section, comment and value cut as the class tells.
class Cutter
{
public:
    Cutter(const QByteArray &xml, DocumentBudget *budget)
        : m_xml(xml)
        , m_data(xml.constData())
        , m_size(xml.size())
        , m_budget(budget)
        , m_textLeft(budget ? budget->xmlTextLeft() : std::numeric_limits<qint64>::max())
    {
    }

    QByteArray cut(int from)
    {
        int i = from;
        while (i < m_size) {
            if (m_data[i] == '<')
                i = markup(i);
            else
                i = text(i);
        }
        if (m_budget)
            m_budget->takeXmlText(m_textTaken);
        if (m_copiedUpTo == 0)
            return m_xml;
        m_kept.append(m_data + m_copiedUpTo, m_size - m_copiedUpTo);
        return m_kept;
    }

private:
    // Keeps the bytes up to keptEnd and drops those up to droppedEnd.
    void drop(int keptEnd, int droppedEnd)
    {
        if (droppedEnd <= keptEnd)
            return;
        m_kept.append(m_data + m_copiedUpTo, keptEnd - m_copiedUpTo);
        m_copiedUpTo = droppedEnd;
    }

    // How many of the bytes of a text from start to end are kept, taken from what is left.
    int keptOf(int start, int end)
    {
        const int most = int(qMin<qint64>(qMin(end - start, kLongestText), m_textLeft));
        int cut = end;
        if (most < end - start) {
            cut = textCut(m_data, start, start + most);
            if (m_budget && !allBlank(m_data, cut, end))
                m_budget->noteLeftOut(DocumentBudget::Text);
        }
        m_textLeft -= cut - start;
        m_textTaken += cut - start;
        return cut;
    }

    int text(int i)
    {
        const void *next = std::memchr(m_data + i, '<', size_t(m_size - i));
        const int end = next ? int(static_cast<const char *>(next) - m_data) : m_size;
        drop(keptOf(i, end), end);
        return end;
    }

    bool startsWith(int at, const char *prefix) const
    {
        const int length = int(std::strlen(prefix));
        return at + length <= m_size && std::memcmp(m_data + at, prefix, length) == 0;
    }

    int markup(int i)
    {
        if (startsWith(i, "<![CDATA[")) {
            const int start = i + 9;
            const int end = m_xml.indexOf("]]>", start);
            if (end < 0)
                return m_size;
            drop(keptOf(start, end), end);
            return end + 3;
        }
        if (startsWith(i, "<!--")) {
            const int end = m_xml.indexOf("-->", i + 4);
            if (end < 0)
                return m_size;
            if (end - (i + 4) > kLongestText)
                drop(i + 4, end);
            return end + 3;
        }
        if (startsWith(i, "<?")) {
            const int end = m_xml.indexOf("?>", i + 2);
            return end < 0 ? m_size : end + 2;
        }
        // A tag, whose quoted values may hold '>'.
        for (++i; i < m_size && m_data[i] != '>'; ++i) {
            if (m_data[i] != '"' && m_data[i] != '\'')
                continue;
            const int close = m_xml.indexOf(m_data[i], i + 1);
            if (close < 0)
                return m_size;
            value(i + 1, close);
            i = close;
        }
        return i + 1;
    }

    void value(int start, int end)
    {
        if (end - start < 5 || !isDataAddress(m_data, start, end))
            return;
        const qint64 bytes = end - start;
        const bool kept = m_budget ? m_budget->takeAddress(bytes)
                                   : bytes <= DocumentBudget::lessonBounds().longestAddress;
        if (!kept)
            drop(start, end);
    }

    const QByteArray &m_xml;
    const char *m_data;
    const int m_size;
    DocumentBudget *m_budget;
    qint64 m_textLeft;
    qint64 m_textTaken = 0;
    QByteArray m_kept;
    int m_copiedUpTo = 0;
};

QByteArray withShortTexts(const QByteArray &xml, int from)
{
    DocumentBudget *budget = DocumentBudget::current();
    const Outline outline = outlineOf(xml, from);
    const qint64 textLeft = budget ? budget->xmlTextLeft() : std::numeric_limits<qint64>::max();
    if (!outline.longStretch && !outline.addresses && outline.textBytes <= textLeft) {
        if (budget)
            budget->takeXmlText(outline.textBytes);
        return xml;
    }
    return Cutter(xml, budget).cut(from);
}

const char *wideCodec(const QByteArray &xml, int *mark)
{
    const auto starts = [&xml](const char *bytes, int length) {
        return xml.size() >= length && std::memcmp(xml.constData(), bytes, size_t(length)) == 0;
    };
    *mark = 0;
    if (starts("\xff\xfe\0\0", 4))
        return *mark = 4, "UTF-32LE";
    if (starts("\0\0\xfe\xff", 4))
        return *mark = 4, "UTF-32BE";
    if (starts("\xff\xfe", 2))
        return *mark = 2, "UTF-16LE";
    if (starts("\xfe\xff", 2))
        return *mark = 2, "UTF-16BE";
    if (starts("<\0\0\0", 4))
        return "UTF-32LE";
    if (starts("\0\0\0<", 4))
        return "UTF-32BE";
    if (starts("<\0", 2))
        return "UTF-16LE";
    if (starts("\0<", 2))
        return "UTF-16BE";
    return nullptr;
}

// The declaration of a document converted to UTF-8 tells so, or the reader would read its bytes
// in the code they came in.
QByteArray declaredUtf8(QByteArray utf8)
{
    if (!utf8.startsWith("<?xml"))
        return utf8;
    const int end = utf8.indexOf("?>");
    if (end < 0 || end > 1024)
        return utf8;
    QByteArray declaration = utf8.left(end);
    static const QRegularExpression encoding(
            QStringLiteral("encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString text = QString::fromLatin1(declaration);
    text.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
    return utf8.replace(0, end, text.toLatin1());
}
} // namespace

QByteArray XmlRuns::asUtf8(const QByteArray &xml)
{
    int mark = 0;
    const char *name = wideCodec(xml, &mark);
    QTextCodec *codec = name ? QTextCodec::codecForName(name) : nullptr;
    if (!codec)
        return xml;
    // A piece at a time, so that the characters are never held as a string of the whole.
    constexpr int kPiece = 1 << 20;
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder(QTextCodec::IgnoreHeader));
    QByteArray utf8;
    utf8.reserve(xml.size() / 2);
    for (int at = mark; at < xml.size(); at += kPiece)
        utf8 += decoder->toUnicode(xml.constData() + at, qMin(kPiece, xml.size() - at)).toUtf8();
    return declaredUtf8(std::move(utf8));
}

int XmlRuns::bodyStart(const QByteArray &xml)
{
    const char *data = xml.constData();
    const int size = xml.size();
    const auto at = [&](int position, const char *prefix) {
        const int length = int(std::strlen(prefix));
        return position + length <= size && std::memcmp(data + position, prefix, length) == 0;
    };
    int i = at(0, "\xef\xbb\xbf") ? 3 : 0;
    for (;;) {
        while (i < size && isBlank(data[i]))
            ++i;
        if (at(i, "<?") || at(i, "<!--")) {
            const bool instruction = at(i, "<?");
            const int end = xml.indexOf(instruction ? "?>" : "-->", i + (instruction ? 2 : 4));
            if (end < 0)
                return i;
            i = end + (instruction ? 2 : 3);
            continue;
        }
        if (!at(i, "<!DOCTYPE"))
            return i;
        // The document type, whose literals may hold '>' and whose own declarations, between
        // brackets, end in it.
        char quote = 0;
        bool internal = false;
        int end = -1;
        for (int j = i + 9; j < size && end < 0; ++j) {
            const char c = data[j];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (internal && (at(j, "<!--") || at(j, "<?"))) {
                const bool instruction = at(j, "<?");
                const int close = xml.indexOf(instruction ? "?>" : "-->", j + 2);
                if (close < 0)
                    return -1;
                j = close + (instruction ? 1 : 2);
            } else if (c == '[') {
                internal = true;
            } else if (c == ']') {
                internal = false;
            } else if (c == '>' && !internal) {
                end = j + 1;
            }
        }
        if (end < 0)
            return -1;
        i = end;
        if (i >= size)
            return i;
    }
}

int XmlRuns::longestBlankRun()
{
    return kLongestBlankRun;
}

int XmlRuns::longestText()
{
    return kLongestText;
}

QByteArray XmlRuns::shortened(const QByteArray &xml)
{
    const QByteArray utf8 = asUtf8(xml);
    // A zero byte among the first is a wide code this reader does not know, whose characters
    // these bytes are not: the XML reader refuses it as it is.
    if (utf8.left(4).contains('\0'))
        return utf8;
    const QByteArray blanksCut = withShortBlankRuns(utf8);
    const int body = bodyStart(blanksCut);
    if (body < 0)
        return blanksCut;
    return withShortTexts(blanksCut, body);
}
