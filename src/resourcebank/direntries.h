#ifndef DIRENTRIES_H
#define DIRENTRIES_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// Lists the files of one folder that the program can put on a page, optionally only those
// whose names contain a text, on a thread of its own. Each scan works on its own copies of the
// folder and the text and hands its list over in filesFound(), after which it touches nothing
// the window reads. A scan is started only while none runs; destroying the scanner stops a
// running scan and waits for its thread to end.
class DirEntries : public QObject
{
    Q_OBJECT
public:
    explicit DirEntries(QObject *parent = nullptr);
    ~DirEntries() override;

    // False from start() until the scan's filesFound() and finished() have been delivered.
    bool isRunning() const { return m_running; }
    void start(const QString &path, const QString &searchText);

signals:
    void filesFound(const QString &path, const QStringList &files);
    void finished(bool ok);
    // From the scan's thread to this object's own, which hands the list on.
    void scanDone(const QString &path, const QStringList &files, bool complete, QPrivateSignal);

private:
    void deliver(const QString &path, const QStringList &files, bool complete);
    void stop();

    QStringList m_formats;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

#endif // DIRENTRIES_H
