#include "direntries.h"

#include "core/settings.h"

#include <QDirIterator>

#include <algorithm>

DirEntries::DirEntries(QObject *parent)
    : QObject(parent)
{
    setAutoDelete(false);
    // The settings compute their format lists on first use: that happens here, on the GUI
    // thread, and the scans only read the copy.
    formats = Settings::instance()->supportedFormats();
}

void DirEntries::run()
{
    QStringList filters;
    for (const QString &format : formats) {
        const QString pattern = searchText.isEmpty()
                                        ? QStringLiteral("*.%1").arg(format)
                                        : QStringLiteral("*%1*.%2").arg(searchText, format);
        filters << pattern;
    }

    files.clear();
    QDirIterator it(path, filters, QDir::Files);
    while (it.hasNext()) {
        it.next();
        files.append(it.fileName());
    }
    // The file system gives its own order; a teacher looks for names alphabetically.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    emit filesFound();
    running = false;
    emit finished(true);
}
