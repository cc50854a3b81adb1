#ifndef ARCHIVEUNPACKER_H
#define ARCHIVEUNPACKER_H

#include <QObject>
#include <QString>

#include <functional>

// Unpacks an archive into a folder in the background. The shell sits below the archive
// reader, so it talks to this interface and the program hands it the real unpacker.
class ArchiveUnpacker : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<ArchiveUnpacker *(QObject *parent)>;

    explicit ArchiveUnpacker(QObject *parent = nullptr);

    // Both are called while no unpacking runs.
    virtual void setPaths(const QString &zipFile, const QString &destination) = 0;
    virtual void startUnpacking() = 0;

signals:
    // Follows every run, after errorExtraction() when the run failed.
    void finishedExtraction();
    void errorExtraction();
};

#endif // ARCHIVEUNPACKER_H
