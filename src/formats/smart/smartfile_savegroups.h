#ifndef SMARTFILE_SAVEGROUPS_H
#define SMARTFILE_SAVEGROUPS_H

#include "storage/documents/bpageaction.h"

#include <QList>
#include <QString>
#include <QStringList>

class BPage;
class QXmlStreamWriter;

// Writes the manifest's group resources of a SMART Notebook package: one resource per run of
// consecutive pages in one page group ("group0_pages" onward), listing the runs' page entries.
class SmartFile_SaveGroups : public BPageAction
{
public:
    // Neither is owned; pages holds the page entries in page order.
    SmartFile_SaveGroups(QXmlStreamWriter *writer, const QStringList *pages);

    void apply(BPage *page) override;
    // Closes the resource still open after the last page.
    void finish();

    // The group names of the runs of consecutive pages, in page order.
    static QStringList groupRuns(const QList<BPage *> &pages);

private:
    QXmlStreamWriter *m_writer;
    const QStringList *m_pages;
    int m_index = 0;
    int m_runs = 0;
    bool m_open = false;
    QString m_runName;
};

#endif // SMARTFILE_SAVEGROUPS_H
