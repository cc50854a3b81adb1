#ifndef BENCHDOCUMENTS_H
#define BENCHDOCUMENTS_H

// Native documents the benchmarks open, written by the program's own writer.
#include "model/bdocument.h"
#include "storage/native/documentsnapshot.h"
#include "storage/native/tavrinfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace BenchDocuments {

// The file of a document of blank pages, made once for each page count.
inline QString blankDocument(int pages)
{
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    const auto known = made.find(pages);
    if (known != made.end())
        return known->second;

    // One blank page's records, repeated under new page ids.
    BDocument sample(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&sample);
    PageRecords records = reader.pageRecords(nullptr);
    const PageRecords::Page blank = records.pages.value(0);
    records.pages.clear();
    for (int i = 0; i < pages; ++i) {
        PageRecords::Page page = blank;
        page.record.insert(QStringLiteral("pageId"), QStringLiteral("p%1").arg(i));
        records.pages.append(page);
    }
    const QString path = folder.filePath(QStringLiteral("blank-%1.tavrin").arg(pages));
    QFile file(path);
    DocumentSnapshot snapshot(QString(), std::move(records), MediaPackList(), 5000000);
    if (!file.open(QIODevice::WriteOnly) || !snapshot.writeContent(&file))
        return QString();
    made.emplace(pages, path);
    return path;
}

} // namespace BenchDocuments

#endif // BENCHDOCUMENTS_H
