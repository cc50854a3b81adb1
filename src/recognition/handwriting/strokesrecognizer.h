#ifndef STROKESRECOGNIZER_H
#define STROKESRECOGNIZER_H

#include "recognition/platform/tesseractreader.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QQueue>
#include <QString>
#include <QThreadPool>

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
    // Waits for a job still reading; its result is dropped.
    ~StrokesRecognizer() override;

    // The strokes as point lists, one per stroke, in page units.
    void recognize(const QList<QList<QPointF>> &strokes);

    // Of the last finished job.
    QString text() const { return m_text; }
    QString errorString() const { return m_errorString; }
    bool cannotStart() const { return m_cannotStart; }
    QList<TesseractReader::Symbol> symbols() const { return m_symbols; }

    // The whole job, as the worker runs it; language as the "hrLanguage" setting holds it.
    static Outcome run(const QList<QList<QPointF>> &strokes, const QString &language);

signals:
    void recognized(QString text);

private slots:
    void onJobFinished();

private:
    class Job;
    void startNext();
    // On the worker: keeps the outcome for onJobFinished() on the recogniser's thread.
    void deliver(const Outcome &outcome);

    QThreadPool m_pool;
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
