/*
 * Keeps the registered board in g_access without owning it; a board being destroyed clears the
 * pointer only if it is the registered one.
 */
#include "orvixboardaccess.h"

namespace {
OrvixBoardAccess *g_access = nullptr;
}

OrvixBoardAccess::~OrvixBoardAccess()
{
    if (g_access == this)
        g_access = nullptr;
}

bool OrvixBoardAccess::isPasswordProtected(const QString &) const
{
    return false;
}

OrvixBoardAccess *OrvixBoardAccess::instance()
{
    return g_access;
}

void OrvixBoardAccess::setInstance(OrvixBoardAccess *access)
{
    g_access = access;
}
