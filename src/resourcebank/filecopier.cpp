/*
 * Copies files folder by folder on a worker thread; setFiles hands over the list, run works
 * through it, and hasError tells the outcome once the thread has finished.
 */
#include "filecopier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

FileCopier::FileCopier(QObject *parent)
    : QThread(parent)
{
}

void FileCopier::setFiles(const QMap<QString, QStringList> &map)
{
    files = map;
}

void FileCopier::run()
{
    error = false;
    for (auto folder = files.constBegin(); folder != files.constEnd(); ++folder) {
        for (const QString &source : folder.value()) {
            const QString target = folder.key() + QLatin1Char('/') + QFileInfo(source).fileName();
            // QFile::copy does not overwrite, so a file left by an earlier install has to go
            // first.
            if (QFileInfo::exists(target))
                QFile::remove(target);
            if (!QFile::copy(source, target)) {
                qWarning().noquote() << "Library: cannot copy" << source << "to" << target;
                error = true;
                return;
            }
        }
        emit progressUp();
    }
}

#include "moc_filecopier.cpp"
