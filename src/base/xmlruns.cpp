#include "blankruns.h"

namespace {
// Far more than any indentation or spacing a page's text keeps.
constexpr int kLongestRun = 4096;

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
} // namespace

int BlankRuns::longestRun()
{
    return kLongestRun;
}

QByteArray BlankRuns::shortened(const QByteArray &xml)
{
    const char *data = xml.constData();
    const int size = xml.size();
    QByteArray kept;
    int copiedUpTo = 0;
    int i = 0;
    while (i < size) {
        if (!isBlank(data[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < size && isBlank(data[i]))
            ++i;
        if (i - start <= kLongestRun)
            continue;
        kept.append(data + copiedUpTo, start + kLongestRun - copiedUpTo);
        copiedUpTo = i;
    }
    if (copiedUpTo == 0)
        return xml;
    kept.append(data + copiedUpTo, size - copiedUpTo);
    return kept;
}
