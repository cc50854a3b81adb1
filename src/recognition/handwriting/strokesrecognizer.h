#ifndef STROKESRECOGNIZER_H
#define STROKESRECOGNIZER_H

#include "recognition/platform/tesseractreader.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QQueue>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

// One handwriting job at a time: the strokes are drawn into a picture and read by the text
// reader on a worker thread, so the board keeps painting while it reads. Requests made while a
// job runs wait their turn; every request ends in exactly one recognized(), in order.
class StrokesRecognizer : public QObject
{
    Q_OBJECT
public:
    // What a finished job left: its text (null when nothing was read) and its error.
    struct Outcome
    {
        QString text;
        QString errorString;
        // The reader could not start (no plugin, no language data): nothing was read at all.
        bool cannotStart = false;
        // The characters read, with their boxes in the strokes' own units.
        QList<TesseractReader::Symbol> symbols;
    };

    explicit StrokesRecognizer(QObject *parent = nullptr);
    // Waits for a job still reading, whose result is dropped, and closes the reader.
    ~StrokesRecognizer() override;

    // The strokes as point lists, one per stroke, in page units.
    void recognize(const QList<QList<QPointF>> &strokes);

    // Of the last finished job.
    QString text() const { return m_text; }
    QString errorString() const { return m_errorString; }
    bool cannotStart() const { return m_cannotStart; }
    QList<TesseractReader::Symbol> symbols() const { return m_symbols; }

signals:
    void recognized(QString text);

private slots:
    void onJobFinished();

private:
    class Job;
    void startJob(std::function<void()> work);
    void startNext();
    void closeIdleReader();
    // On the worker: the whole job; language as the "hrLanguage" setting holds it.
    Outcome read(const QList<QList<QPointF>> &strokes, const QString &language);
    // On the worker: keeps the outcome for onJobFinished() on the recogniser's thread.
    void deliver(const Outcome &outcome);
    void closeReader();

    QThreadPool m_pool;
    // The reader stays open between jobs and belongs to this object, not to the worker thread:
    // a thread's own variables go after Qt has let the thread end, so the engine's teardown
    // would still run when the pool, or the whole program, has gone.
    std::mutex m_readerMutex;
    std::unique_ptr<TesseractReader> m_reader;
    QString m_readerFor;
    QTimer m_idleTimer;
    // The finished job's outcome passes through a standard mutex, which the race checker sees.
    std::mutex m_doneMutex;
    Outcome m_done;
    QQueue<QList<QList<QPointF>>> m_waiting;
    bool m_running = false;
    QString m_text;
    QString m_errorString;
    bool m_cannotStart = false;
    QList<TesseractReader::Symbol> m_symbols;
};

#endif // STROKESRECOGNIZER_H
