/*
 * Gathers a part's bytes in memory and hands them to the package in one piece on the first
 * close(). The package must outlive the stream, whose destructor may still call it.
 */
#include "opcoutputstream.h"

#include "opcpackage.h"

OpcOutputStream::OpcOutputStream(OpcPackage *package, const QString &partName)
    : m_package(package)
    , m_partName(partName)
{
}

OpcOutputStream::~OpcOutputStream()
{
    if (m_open)
        close();
}

qint64 OpcOutputStream::write(const char *data, qint64 length)
{
    if (!m_open || length < 0)
        return -1;
    m_content.append(data, int(length));
    return length;
}

bool OpcOutputStream::close()
{
    if (!m_open)
        return false;
    m_open = false;
    const bool taken = m_package->writePartContent(m_partName, m_content);
    m_content.clear();
    return taken;
}
