#ifndef GUARDEDOBJECT_H
#define GUARDEDOBJECT_H

#include "model/bobject.h"

#include <QList>
#include <QObject>
#include <QPointer>

// A page object a recogniser keeps hold of without owning it. Sketch strokes and built objects
// are deleted elsewhere (undo, a closed document, their page going away); such an object reads
// as null here instead of leaving a dangling pointer.
class GuardedObject
{
public:
    GuardedObject() = default;
    GuardedObject(BObject *object) // NOLINT: converts like the pointer it guards
        : m_object(object)
        , m_guard(dynamic_cast<QObject *>(object))
    {
    }

    BObject *get() const { return m_guard ? m_object : nullptr; }
    bool isNull() const { return get() == nullptr; }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const GuardedObject &other) const { return get() == other.get(); }

    // The objects of the list that still exist, in order.
    static BObjectList living(const QList<GuardedObject> &objects)
    {
        BObjectList result;
        for (const GuardedObject &object : objects) {
            if (BObject *alive = object.get())
                result.append(alive);
        }
        return result;
    }

private:
    BObject *m_object = nullptr;
    QPointer<QObject> m_guard;
};

#endif // GUARDEDOBJECT_H
