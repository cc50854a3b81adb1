/*
 * Finds the group interface of an object by a dynamic cast, and splits a group's flat record into
 * one record per child.
 */
#include "objectgroup.h"

#include "bobject.h"

namespace {
const QString kChildPrefix = QStringLiteral("Sub");
} // namespace

ObjectGroup::~ObjectGroup() = default;

ObjectGroup *ObjectGroup::of(BObject *object)
{
    return dynamic_cast<ObjectGroup *>(object);
}

QMap<uint, BProperties> ObjectGroup::childRecords(const BProperties &groupRecord)
{
    QMap<uint, BProperties> children;
    for (auto it = groupRecord.constBegin(); it != groupRecord.constEnd(); ++it) {
        if (!it.key().startsWith(kChildPrefix))
            continue;
        // Only the first underscore splits, so Sub2_Sub1_X gives child 2 the key Sub1_X, which a
        // nested group can split again. Without an underscore, Sub3 gives child 3 the key 3.
        const QString rest = it.key().mid(kChildPrefix.size());
        const int separator = rest.indexOf(QLatin1Char('_'));
        const uint number = rest.left(separator).toUInt();
        const QString childKey = separator < 0 ? rest : rest.mid(separator + 1);
        children[number].insert(childKey, it.value());
    }
    return children;
}
