#include "keyvaluetext.h"

#include <QRegularExpression>

QHash<QString, QString> parseKeyValueText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("[\\s\\n]*([^:\\s\\n]+):\\s(\\S+)\\n"));
    QHash<QString, QString> result;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result.insert(match.captured(1), match.captured(2));
    }
    return result;
}
