#ifndef BPROPERTIES_H
#define BPROPERTIES_H

#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

// The state of a page object or a page as text: key to value, in no particular order.
// Undo, the clipboard, the document formats and change sets pass these, never live objects.
using BProperties = QHash<QString, QString>;
using BPropertiesList = QList<BProperties>;

Q_DECLARE_METATYPE(BProperties)
Q_DECLARE_METATYPE(BPropertiesList)

// The first record whose "objectId" is the id (a record without one has an empty id);
// an empty record when none matches.
BProperties findRecordById(const BPropertiesList &records, const QString &id);
bool containsRecordId(const BPropertiesList &records, const QString &id);

// One "key: value" line per entry, each indented by the given number of blanks.
QString propertiesToDebugString(const BProperties &properties, int indent = 0);

// Writes one "key:value" line per entry, without the blanks and quotes that the debug
// stream otherwise inserts.
QDebug operator<<(QDebug debug, const BProperties &properties);

#endif // BPROPERTIES_H
