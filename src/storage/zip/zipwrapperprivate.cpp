/*
 * Does the zip work on whichever thread the object lives on. Both slots read the paths from the
 * members, and a BZipReader is built for the one run. They end with finishedExtraction() on
 * success and failure alike, because ZipWrapper quits its thread on that signal.
 */
#include "zipwrapperprivate.h"

#include "bzipreader.h"

#include <QDebug>

void ZipWrapperPrivate::startUnpacking()
{
    extractFile(zipFile, destination);
    emit finishedExtraction();
}

void ZipWrapperPrivate::extractFile(const QString &zipFile, const QString &destination)
{
    qDebug() << Q_FUNC_INFO << zipFile << destination;
    // Cleared first, so a run after a failed one does not show the old message.
    errorText.clear();
    if (zipFile.isEmpty() || destination.isEmpty()) {
        qDebug() << "File name is empty!";
        return;
    }

    BZipReader reader(zipFile, QIODevice::ReadOnly);
    if (reader.extractAll(destination))
        return;

    errorText = reader.errorString();
    if (errorText.isEmpty())
        errorText = tr("The archive cannot be unpacked.");
    // errorText is set before this, so a receiver finds the reason in place. The status below only
    // picks the log line.
    emit errorExtraction();
    switch (reader.status()) {
    case BZipReader::FileReadError:
        qDebug() << tr("Extraction error: zip file read error");
        break;
    case BZipReader::FileOpenError:
        qDebug() << tr("Extraction error: zip file open error");
        break;
    case BZipReader::FilePermissionsError:
        qDebug() << tr("Extraction error: zip file permission error");
        break;
    case BZipReader::FileError:
        qDebug() << tr("Extraction error: zip file error");
        break;
    default:
        break;
    }
}

void ZipWrapperPrivate::startFileNamesGet()
{
    QStringList names;
    if (zipFile.isEmpty()) {
        qDebug() << "File name is empty!";
    } else {
        BZipReader reader(zipFile, QIODevice::ReadOnly);
        const QVector<BZipReader::FileInfo> entries = reader.fileInfoList();
        for (int i = 0; i < entries.size(); ++i) {
            const BZipReader::FileInfo &entry = entries.at(i);
            qDebug() << "file:" << i << " - " << entry.filePath << " - " << entry.size << " - "
                     << entry.permissions;
            names.append(entry.filePath);
        }
    }
    // Sent even for an empty path, then with an empty list.
    emit fileNames(names);
    emit finishedExtraction();
}

#include "moc_zipwrapperprivate.cpp"
