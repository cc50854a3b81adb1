#ifndef ORVIXFILEWRITER_H
#define ORVIXFILEWRITER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSaveFile;
class QThread;

// Writes a downloaded document on a thread of its own, so that the board goes on answering
// while a large document reaches the disk. The file appears under its name only when
// committed; discarded or destroyed before, it leaves nothing behind.
class OrvixFileWriter : public QObject
{
    Q_OBJECT
public:
    explicit OrvixFileWriter(QObject *parent = nullptr);
    ~OrvixFileWriter() override;

    // Opens the target on the writing thread and waits for the answer; false when it cannot
    // be written.
    bool open(const QString &path);
    // Hands the bytes to the writing thread.
    void write(const QByteArray &bytes);
    // Bytes handed on and not yet on the disk: the reader waits while there are many.
    qint64 pendingBytes() const { return m_pending->load(); }
    // Asks for the file to be put in place once everything handed on is written; finished()
    // tells the outcome.
    void commit();
    // Drops what was written; nothing is signalled.
    void discard();

    // Called on the writing thread for each piece written (tests).
    static void setWriteObserver(std::function<void(qint64)> observer);

signals:
    // A write has brought the pending bytes down.
    void drained();
    // The file is complete and in place (ok), or could not be written (error).
    void finished(bool ok, const QString &error);

private:
    class Worker;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
    std::shared_ptr<std::atomic<qint64>> m_pending;
};

#endif // ORVIXFILEWRITER_H
