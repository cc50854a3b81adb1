#ifndef BLANKLESSON_H
#define BLANKLESSON_H

#include "model/bdocument.h"
#include "storage/native/documentsnapshot.h"
#include "storage/native/tavrinfile.h"

#include <QFile>
#include <QString>

// A native lesson of blank pages, written by the program's own writer: one blank page's
// records repeated under the page ids prefix0, prefix1 and so on.
namespace BlankLesson {

inline bool write(const QString &path, int pages, const QString &idPrefix)
{
    BDocument sample(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&sample);
    PageRecords records = reader.pageRecords(nullptr);
    const PageRecords::Page blank = records.pages.value(0);
    records.pages.clear();
    for (int i = 0; i < pages; ++i) {
        PageRecords::Page page = blank;
        page.record.insert(QStringLiteral("pageId"), idPrefix + QString::number(i));
        records.pages.append(page);
    }
    QFile file(path);
    DocumentSnapshot snapshot(QString(), std::move(records), MediaPackList());
    return file.open(QIODevice::WriteOnly) && snapshot.writeContent(&file);
}

} // namespace BlankLesson

#endif // BLANKLESSON_H
