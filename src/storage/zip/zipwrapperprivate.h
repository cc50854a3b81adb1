#ifndef ZIPWRAPPERPRIVATE_H
#define ZIPWRAPPERPRIVATE_H

#include <QObject>
#include <QString>
#include <QStringList>

// The part of ZipWrapper that lives on its worker thread. The paths are written before
// the thread starts and read only while it runs.
class ZipWrapperPrivate : public QObject
{
    Q_OBJECT
public:
    ZipWrapperPrivate() = default;

    void extractFile(const QString &zipFile, const QString &destination);

    QString zipFile;
    QString destination;
    // Why the last extraction failed; written on the worker thread before it finishes.
    QString errorText;

public slots:
    void startUnpacking();
    void startFileNamesGet();

signals:
    void finishedExtraction();
    void fileNames(QStringList names);
    void errorExtraction();
};

#endif // ZIPWRAPPERPRIVATE_H
