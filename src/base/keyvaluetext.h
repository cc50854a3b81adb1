#ifndef KEYVALUETEXT_H
#define KEYVALUETEXT_H

#include <QHash>
#include <QString>

// Pairs from lines of the form "key: value" ending in a line end. A value with blanks, or
// one not followed by a line end, is not taken; a later equal key replaces the earlier one.
QHash<QString, QString> parseKeyValueText(const QString &text);

#endif // KEYVALUETEXT_H
