/*
 * Turns a walk over the pages into manifest resources. Each apply() call pairs its page with the
 * entry at the same index, opens a new resource when the page group changes, and adds one file
 * element. finish() must follow the last page, because a resource otherwise stays open until the
 * next run begins.
 */
#include "smartfile_savegroups.h"

#include "model/bpage.h"

#include <QXmlStreamWriter>

SmartFile_SaveGroups::SmartFile_SaveGroups(QXmlStreamWriter *writer, const QStringList *pages)
    : m_writer(writer)
    , m_pages(pages)
{
}

void SmartFile_SaveGroups::apply(BPage *page)
{
    if (!page || !m_writer || !m_pages || m_index >= m_pages->size())
        return;
    const QString entry = m_pages->at(m_index);
    // The index test opens a resource for the first page even if its group name is empty and so
    // equals the initial m_runName.
    if (m_index == 0 || page->pageGroup() != m_runName) {
        if (m_open)
            m_writer->writeEndElement();
        m_runName = page->pageGroup();
        m_writer->writeStartElement(QStringLiteral("resource"));
        m_writer->writeAttribute(QStringLiteral("identifier"),
                                 QStringLiteral("group%1_pages").arg(m_runs++));
        m_writer->writeAttribute(QStringLiteral("href"), entry);
        m_writer->writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
        m_writer->writeAttribute(QStringLiteral("adlcp:scormType"), QStringLiteral("asset"));
        m_open = true;
    }
    m_writer->writeEmptyElement(QStringLiteral("file"));
    m_writer->writeAttribute(QStringLiteral("href"), entry);
    ++m_index;
}

void SmartFile_SaveGroups::finish()
{
    if (m_open && m_writer)
        m_writer->writeEndElement();
    m_open = false;
}

QStringList SmartFile_SaveGroups::groupRuns(const QList<BPage *> &pages)
{
    QStringList runs;
    for (int i = 0; i < pages.size(); ++i) {
        if (i == 0 || pages.at(i)->pageGroup() != pages.at(i - 1)->pageGroup())
            runs << pages.at(i)->pageGroup();
    }
    return runs;
}
