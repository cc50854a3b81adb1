/*
 * Wraps QLibrary so that loading waits for open(), and keeps the reason when it fails.
 */
#include "runtimelibrary.h"

RuntimeLibrary::RuntimeLibrary(const char *name, int version)
    : m_library(QString::fromLatin1(name), version)
{
}

bool RuntimeLibrary::open()
{
    if (m_library.isLoaded())
        return true;
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    return true;
}
