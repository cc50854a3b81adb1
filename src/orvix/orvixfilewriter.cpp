#include "orvixfilewriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QSaveFile>
#include <QThread>

#include <deque>
#include <future>
#include <mutex>

namespace {
std::function<void(qint64)> g_writeObserver;
}

// Lives on the writing thread and runs the tasks handed to it, in order. The tasks pass
// through a standard mutex rather than as queued calls, so that the race checker sees what
// orders them; an event only wakes the thread.
class OrvixFileWriter::Worker : public QObject
{
public:
    // Made after the thread has ended: the lock orders it after the last task.
    ~Worker() override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.clear();
        file.reset();
    }

    void post(std::function<void()> task)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    // Tasks not yet begun are dropped.
    void dropTasks()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.clear();
    }

    // Only the writing thread touches these, and the worker's end.
    std::unique_ptr<QSaveFile> file;
    QString error;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        for (;;) {
            std::function<void()> task;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (m_tasks.empty())
                    break;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

OrvixFileWriter::OrvixFileWriter(QObject *parent)
    : QObject(parent)
    , m_pending(std::make_shared<std::atomic<qint64>>(0))
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Download writer"));
    m_worker = new Worker;
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

OrvixFileWriter::~OrvixFileWriter()
{
    // Writes still queued are dropped; the unfinished file goes with the worker.
    m_worker->dropTasks();
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

void OrvixFileWriter::setWriteObserver(std::function<void(qint64)> observer)
{
    g_writeObserver = std::move(observer);
}

bool OrvixFileWriter::open(const QString &path)
{
    std::promise<bool> answer;
    std::future<bool> opened = answer.get_future();
    Worker *worker = m_worker;
    worker->post([worker, path, &answer] {
        worker->file = std::make_unique<QSaveFile>(path);
        const bool ok = worker->file->open(QIODevice::WriteOnly);
        if (!ok)
            worker->file.reset();
        answer.set_value(ok);
    });
    return opened.get();
}

void OrvixFileWriter::write(const QByteArray &bytes)
{
    *m_pending += bytes.size();
    Worker *worker = m_worker;
    const std::shared_ptr<std::atomic<qint64>> pending = m_pending;
    // The owner joins the thread before it goes, so it is there for every answer.
    OrvixFileWriter *self = this;
    worker->post([worker, bytes, pending, self] {
        if (worker->file && worker->error.isEmpty() && worker->file->write(bytes) != bytes.size())
            worker->error = worker->file->errorString();
        if (g_writeObserver)
            g_writeObserver(bytes.size());
        *pending -= bytes.size();
        // Told on the owner's thread, where the reader waits.
        QMetaObject::invokeMethod(self, "drained", Qt::QueuedConnection);
    });
}

void OrvixFileWriter::commit()
{
    Worker *worker = m_worker;
    OrvixFileWriter *self = this;
    worker->post([worker, self] {
        bool ok = false;
        QString error = worker->error;
        if (!worker->file) {
            error = QStringLiteral("no file open");
        } else if (error.isEmpty()) {
            ok = worker->file->commit();
            if (!ok)
                error = worker->file->errorString();
        }
        // An unfinished save file takes its partial bytes with it.
        worker->file.reset();
        QMetaObject::invokeMethod(self, "finished", Qt::QueuedConnection, Q_ARG(bool, ok),
                                  Q_ARG(QString, error));
    });
}

void OrvixFileWriter::discard()
{
    Worker *worker = m_worker;
    worker->post([worker] { worker->file.reset(); });
}

#include "moc_orvixfilewriter.cpp"
