/*
 * Runs a ZipWrapperPrivate on a second thread and relays its signals. Each start points the
 * thread's started() at one worker slot; the worker's finishedExtraction() ends the event loop,
 * and the thread's finished() then tells the caller.
 */
#include "zipwrapper.h"

#include "zipwrapperprivate.h"

#include <QThread>

ZipWrapper::ZipWrapper(QObject *parent)
    : ArchiveUnpacker(parent)
    , worker(new ZipWrapperPrivate())
    , thread(new QThread())
{
    worker->moveToThread(thread);
    connect(worker, &ZipWrapperPrivate::finishedExtraction, thread, &QThread::quit);
    connect(worker, &ZipWrapperPrivate::fileNames, this, &ZipWrapper::fileNames);
    // Taken from the thread, not the worker: start() does nothing on a running thread, so a next
    // run must wait for its end.
    connect(thread, &QThread::finished, this, &ZipWrapper::finishedExtraction);
    connect(worker, &ZipWrapperPrivate::errorExtraction, this, &ZipWrapper::errorExtraction);
}

ZipWrapper::~ZipWrapper()
{
    // The worker may still be inside an extraction; quit() takes effect once it returns.
    thread->quit();
    thread->wait();
    delete worker;
    delete thread;
}

void ZipWrapper::setPaths(const QString &zipFile, const QString &destination)
{
    worker->zipFile = zipFile;
    worker->destination = destination;
}

void ZipWrapper::startUnpacking()
{
    startWith(&ZipWrapperPrivate::startUnpacking);
}

void ZipWrapper::startFileNamesGet(const QString &zipFile)
{
    worker->zipFile = zipFile;
    startWith(&ZipWrapperPrivate::startFileNamesGet);
}

QString ZipWrapper::errorString() const
{
    return worker->errorText;
}

void ZipWrapper::startWith(void (ZipWrapperPrivate::*slot)())
{
    // Without this, a listing after an unpacking would run both slots.
    disconnect(thread, &QThread::started, nullptr, nullptr);
    connect(thread, &QThread::started, worker, slot);
    thread->start(QThread::InheritPriority);
}

#include "moc_zipwrapper.cpp"
