#ifndef BENCHDOCUMENTS_H
#define BENCHDOCUMENTS_H

// Native documents the benchmarks open, written by the program's own writer.
#include "common/blanklesson.h"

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
    const QString path = folder.filePath(QStringLiteral("blank-%1.tavrin").arg(pages));
    if (!BlankLesson::write(path, pages, QStringLiteral("p")))
        return QString();
    made.emplace(pages, path);
    return path;
}

} // namespace BenchDocuments

#endif // BENCHDOCUMENTS_H
