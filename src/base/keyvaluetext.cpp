#include "keyvaluetext.h"

namespace {
// The blanks of a regular expression's \s without Unicode properties: ASCII white space.
bool isBlank(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}
} // namespace

// Each pair is what the expression "[\s\n]*([^:\s\n]+):\s(\S+)\n" matches, searched from
// left to right without overlap. Written out by hand: tables read one such text per cell,
// and the expression engine cost more than the rest of reading a large table.
QHash<QString, QString> parseKeyValueText(const QString &text)
{
    QHash<QString, QString> result;
    const QChar *data = text.constData();
    const int size = text.size();
    int start = 0;
    while (start < size) {
        if (isBlank(data[start])) {
            ++start;
            continue;
        }
        // The key runs as far as it can; only a colon may end it.
        int keyEnd = start;
        while (keyEnd < size && data[keyEnd] != QLatin1Char(':') && !isBlank(data[keyEnd]))
            ++keyEnd;
        // A match starting inside this run would end at the same place and fail the same way.
        const int next = keyEnd > start ? keyEnd : start + 1;
        if (keyEnd == start || keyEnd + 1 >= size || data[keyEnd] != QLatin1Char(':')
            || !isBlank(data[keyEnd + 1])) {
            start = next;
            continue;
        }
        const int valueStart = keyEnd + 2;
        int valueEnd = valueStart;
        while (valueEnd < size && !isBlank(data[valueEnd]))
            ++valueEnd;
        if (valueEnd == valueStart || valueEnd >= size || data[valueEnd] != QLatin1Char('\n')) {
            start = next;
            continue;
        }
        result.insert(text.mid(start, keyEnd - start), text.mid(valueStart, valueEnd - valueStart));
        start = valueEnd + 1;
    }
    return result;
}
