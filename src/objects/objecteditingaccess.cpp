/*
 * Holds the single registered access to the board and the default answers for whatever an
 * implementation does not override: the selection counts as shown, queries come back empty or
 * null, notifications do nothing and messages go to the debug log. Callers that go through current
 * never get null.
 */
#include "objecteditingaccess.h"

#include <QDebug>

namespace {
ObjectEditingAccess *g_access = nullptr;
} // namespace

ObjectEditingAccess::~ObjectEditingAccess()
{
    // Only the registered object clears the pointer, so another instance can be destroyed without
    // undoing the registration.
    if (g_access == this)
        g_access = nullptr;
}

bool ObjectEditingAccess::isSelectionVisible() const
{
    return true;
}

void ObjectEditingAccess::reportObjectsChanged(const BObjectList &) { }

void ObjectEditingAccess::updateSelectionFrame() { }

void ObjectEditingAccess::setTableCellEditing(bool) { }

BObjectList ObjectEditingAccess::selectedObjects() const
{
    return {};
}

void ObjectEditingAccess::clearSelection() { }

void ObjectEditingAccess::addToSelection(BObject *) { }

void ObjectEditingAccess::startCellTextEditing(TableCell *, BObject *) { }

void ObjectEditingAccess::finishCellTextEditing() { }

void ObjectEditingAccess::showMessage(const QString &message)
{
    qDebug().noquote() << message;
}

void ObjectEditingAccess::addMindMapToScene(MindMap *) { }

void ObjectEditingAccess::objectMenuShown() { }

BPage *ObjectEditingAccess::pageById(const QString &) const
{
    return nullptr;
}

ObjectEditingAccess *ObjectEditingAccess::registered()
{
    return g_access;
}

void ObjectEditingAccess::setRegistered(ObjectEditingAccess *access)
{
    g_access = access;
}

ObjectEditingAccess *ObjectEditingAccess::current()
{
    // Built on first use and never registered.
    static ObjectEditingAccess fallback;
    return g_access ? g_access : &fallback;
}
