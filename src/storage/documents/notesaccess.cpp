/*
 * Holds the one registered notes access in a pointer it does not own.
 */
#include "notesaccess.h"

namespace {
NotesAccess *s_registered = nullptr;
} // namespace

NotesAccess::~NotesAccess()
{
    // An access that a later one has replaced must leave its successor registered.
    if (s_registered == this)
        s_registered = nullptr;
}

NotesAccess *NotesAccess::registered()
{
    return s_registered;
}

void NotesAccess::setRegistered(NotesAccess *access)
{
    s_registered = access;
}
