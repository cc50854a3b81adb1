/*
 * Searches lists of text records by object id, front to back, and prints a record's entries in
 * hash order.
 */
#include "bproperties.h"

namespace {
const QString kObjectIdKey = QStringLiteral("objectId");
}

BProperties findRecordById(const BPropertiesList &records, const QString &id)
{
    for (const BProperties &record : records) {
        if (record.value(kObjectIdKey) == id)
            return record;
    }
    // With an empty id a matching record can be empty too; containsRecordId() tells that from no
    // match.
    return BProperties();
}

bool containsRecordId(const BPropertiesList &records, const QString &id)
{
    for (const BProperties &record : records) {
        if (record.value(kObjectIdKey) == id)
            return true;
    }
    return false;
}

QString propertiesToDebugString(const BProperties &properties, int indent)
{
    // A negative indent counts as 0.
    const QString blanks(qMax(indent, 0), QLatin1Char(' '));
    QString text;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        text += blanks + it.key() + QStringLiteral(": ") + it.value() + QLatin1Char('\n');
    return text;
}

QDebug operator<<(QDebug debug, const BProperties &properties)
{
    // Restores the caller's spacing and quoting on return, which the next line would otherwise
    // leave changed.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        debug << it.key() << ':' << it.value() << '\n';
    return debug;
}
