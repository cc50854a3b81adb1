#ifndef DIRENTRIES_H
#define DIRENTRIES_H

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QStringList>

#include <atomic>

// Lists the files of one folder that the program can put on a page, optionally only those
// whose names contain a text, on a worker of the thread pool. One instance is reused for
// every scan: the GUI thread starts a scan only while none runs, and reads the result only
// after filesFound().
class DirEntries : public QObject, public QRunnable
{
    Q_OBJECT
public:
    explicit DirEntries(QObject *parent = nullptr);

    void run() override;

    // Set by the GUI thread before the scan is handed to the pool, lowered by the scan.
    std::atomic<bool> running{false};
    QString path;
    QString searchText;

    QStringList getFiles() const { return files; }
    QString getPath() const { return path; }

signals:
    void dirsFound();
    void filesFound();
    void finished(bool ok);

private:
    QStringList files;
    QStringList formats;
};

#endif // DIRENTRIES_H
