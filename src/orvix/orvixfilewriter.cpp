#include "orvixfilewriter.h"

#include <QMetaObject>
#include <QSaveFile>
#include <QThread>

namespace {
std::function<void(qint64)> g_writeObserver;
}

// Lives on the writing thread; every call reaches it as a queued call, in order.
class OrvixFileWriter::Worker : public QObject
{
public:
    std::unique_ptr<QSaveFile> file;
    QString error;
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
    discard();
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
    bool opened = false;
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
            worker,
            [worker, path, &opened] {
                worker->file = std::make_unique<QSaveFile>(path);
                opened = worker->file->open(QIODevice::WriteOnly);
                if (!opened)
                    worker->file.reset();
            },
            Qt::BlockingQueuedConnection);
    return opened;
}

void OrvixFileWriter::write(const QByteArray &bytes)
{
    *m_pending += bytes.size();
    Worker *worker = m_worker;
    const std::shared_ptr<std::atomic<qint64>> pending = m_pending;
    // The owner joins the thread before it goes, so it is there for every answer.
    OrvixFileWriter *self = this;
    QMetaObject::invokeMethod(worker, [worker, bytes, pending, self] {
        if (worker->file && worker->error.isEmpty() && worker->file->write(bytes) != bytes.size())
            worker->error = worker->file->errorString();
        if (g_writeObserver)
            g_writeObserver(bytes.size());
        *pending -= bytes.size();
        // Told on the owner's thread, where the reader waits.
        QMetaObject::invokeMethod(self, [self] { emit self->drained(); });
    });
}

void OrvixFileWriter::commit()
{
    Worker *worker = m_worker;
    OrvixFileWriter *self = this;
    QMetaObject::invokeMethod(worker, [worker, self] {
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
        QMetaObject::invokeMethod(self, [self, ok, error] { emit self->finished(ok, error); });
    });
}

void OrvixFileWriter::discard()
{
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->file.reset(); });
}
