#ifndef ZIPWRAPPER_H
#define ZIPWRAPPER_H

#include "core/archiveunpacker.h"

#include <QStringList>

class QThread;
class ZipWrapperPrivate;

// Unpacks a zip archive into a folder, or lists its entries, on a thread of its own so
// that the interface stays responsive. One run at a time: wait for finishedExtraction().
class ZipWrapper : public ArchiveUnpacker
{
    Q_OBJECT
public:
    explicit ZipWrapper(QObject *parent = nullptr);
    // Waits for a run still under way, so the worker never outlives its thread's owner.
    ~ZipWrapper() override;

    void setPaths(const QString &zipFile, const QString &destination) override;
    void startUnpacking() override;
    void startFileNamesGet(const QString &zipFile);
    // Why the last unpacking failed, for the user; read it once finishedExtraction() came.
    QString errorString() const;

signals:
    void fileNames(QStringList names);

private:
    void startWith(void (ZipWrapperPrivate::*slot)());

    ZipWrapperPrivate *worker;
    QThread *thread;
};

#endif // ZIPWRAPPER_H
