#include "xmlruns.h"

#include "documentbudget.h"

#include <cstring>

namespace {
// Far more than any indentation or spacing a page's text keeps.
constexpr int kLongestBlankRun = 4096;
// A lesson keeps a text of this many characters of HTML, four bytes at most each in UTF-8.
constexpr int kLongestText = 4 * DocumentBudget::kLongestText;
// Longer than any entity or character reference ("&#x10FFFF;").
constexpr int kLongestReference = 32;
// What the reader is told to skip over whole.
struct Skipped
{
    const char *start;
    const char *end;
};
constexpr Skipped kSkipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool startsWith(const QByteArray &bytes, int at, const char *prefix)
{
    const int length = int(std::strlen(prefix));
    return at + length <= bytes.size() && std::memcmp(bytes.constData() + at, prefix, length) == 0;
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

// Whether some stretch between two '<' is longer than a text may be: no text is without it.
bool hasLongStretch(const char *data, int size)
{
    int from = 0;
    while (from < size) {
        const void *next = std::memchr(data + from, '<', size_t(size - from));
        const int at = next ? int(static_cast<const char *>(next) - data) : size;
        if (at - from > kLongestText)
            return true;
        from = at + 1;
    }
    return false;
}

QByteArray withShortTexts(const QByteArray &xml)
{
    const int size = xml.size();
    const char *data = xml.constData();
    if (size <= kLongestText || !hasLongStretch(data, size) || xml.contains("<!DOCTYPE"))
        return xml;
    QByteArray kept;
    int copiedUpTo = 0;
    int i = 0;
    while (i < size) {
        if (data[i] == '<') {
            bool skipped = false;
            for (const Skipped &markup : kSkipped) {
                if (!startsWith(xml, i, markup.start))
                    continue;
                const int end = xml.indexOf(markup.end, i + int(std::strlen(markup.start)));
                i = end < 0 ? size : end + int(std::strlen(markup.end));
                skipped = true;
                break;
            }
            if (skipped)
                continue;
            // A tag, whose quoted values may hold '>'.
            for (++i; i < size && data[i] != '>'; ++i) {
                if (data[i] != '"' && data[i] != '\'')
                    continue;
                const int close = xml.indexOf(data[i], i + 1);
                i = close < 0 ? size - 1 : close;
            }
            ++i;
            continue;
        }
        const void *next = std::memchr(data + i, '<', size_t(size - i));
        const int end = next ? int(static_cast<const char *>(next) - data) : size;
        if (end - i > kLongestText) {
            const int cut = textCut(data, i, i + kLongestText);
            kept.append(data + copiedUpTo, cut - copiedUpTo);
            copiedUpTo = end;
        }
        i = end;
    }
    if (copiedUpTo == 0)
        return xml;
    kept.append(data + copiedUpTo, size - copiedUpTo);
    return kept;
}
} // namespace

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
    // A zero byte among the first is UTF-16 or UTF-32, whose characters these bytes are not.
    if (xml.left(4).contains('\0'))
        return xml;
    return withShortTexts(withShortBlankRuns(xml));
}
