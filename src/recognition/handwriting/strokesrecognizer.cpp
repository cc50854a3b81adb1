#include "strokesrecognizer.h"

#include "base/threadhandoff.h"
#include "core/settings.h"
#include "recognition/platform/tesseractreader.h"
#include "strokepicture.h"

#include <QDebug>
#include <QMetaObject>
#include <QRunnable>

#include <memory>

// One request on the recogniser's worker thread.
class StrokesRecognizer::Job : public QRunnable
{
public:
    Job(StrokesRecognizer *owner, const QList<QList<QPointF>> &strokes, const QString &language)
        : m_owner(owner)
        , m_strokes(strokes)
        , m_language(language)
    {
    }

    void run() override
    {
        ThreadHandOff::receive(this);
        m_owner->deliver(StrokesRecognizer::run(m_strokes, m_language));
    }

private:
    StrokesRecognizer *const m_owner;
    const QList<QList<QPointF>> m_strokes;
    const QString m_language;
};

StrokesRecognizer::StrokesRecognizer(QObject *parent)
    : QObject(parent)
{
    // One reader thread: jobs of one recogniser never overlap and finish in request order.
    m_pool.setMaxThreadCount(1);
}

StrokesRecognizer::~StrokesRecognizer()
{
    m_waiting.clear();
    // The outcome's call, still queued, goes with this object.
    m_pool.waitForDone();
}

void StrokesRecognizer::recognize(const QList<QList<QPointF>> &strokes)
{
    m_waiting.enqueue(strokes);
    if (!m_running)
        startNext();
}

void StrokesRecognizer::startNext()
{
    if (m_waiting.isEmpty())
        return;
    m_running = true;
    const QList<QList<QPointF>> strokes = m_waiting.dequeue();
    const QString language = Settings::instance()->hrLanguage;
    auto *job = new Job(this, strokes, language);
    ThreadHandOff::send(job);
    m_pool.start(job);
}

void StrokesRecognizer::deliver(const Outcome &outcome)
{
    {
        const std::lock_guard<std::mutex> lock(m_doneMutex);
        m_done = outcome;
    }
    // Called by name: the call carries nothing the worker wrote.
    QMetaObject::invokeMethod(this, "onJobFinished", Qt::QueuedConnection);
}

void StrokesRecognizer::onJobFinished()
{
    Outcome outcome;
    {
        const std::lock_guard<std::mutex> lock(m_doneMutex);
        outcome = std::move(m_done);
        m_done = Outcome();
    }
    m_running = false;
    m_text = outcome.text;
    m_errorString = outcome.errorString;
    m_cannotStart = outcome.cannotStart;
    m_symbols = outcome.symbols;
    // The next job starts first, so that a slot that asks for more only queues behind it.
    startNext();
    emit recognized(outcome.text);
}

StrokesRecognizer::Outcome StrokesRecognizer::run(const QList<QList<QPointF>> &strokes,
                                                  const QString &language)
{
    Outcome outcome;
    // Each worker thread keeps its reader open while the language and the data folder stay.
    thread_local std::unique_ptr<TesseractReader> cached;
    thread_local QString cachedFor;
    const QString key = language + QLatin1Char('\n') + qEnvironmentVariable("TESSDATA_PREFIX");
    QString engineError;
    if (!cached || cachedFor != key) {
        cached = std::make_unique<TesseractReader>();
        cachedFor = key;
        if (!cached->open(language)) {
            engineError = cached->engineError();
            cached.reset();
        }
    }
    if (!engineError.isEmpty()) {
        outcome.errorString = engineError;
        outcome.cannotStart = true;
        return outcome;
    }
    if (!cached) {
        qDebug() << "The default recognizer is NOT installed. We can NOT reco Ink.";
        qDebug() << "Got some ERROR while creating reco.";
        qDebug() << "Error while initializing recognizer!";
        outcome.errorString = tr("Error: unable to find recognizer. Recognition for current "
                                 "language not installed.");
        outcome.cannotStart = true;
        return outcome;
    }
    TesseractReader &reader = *cached;
    qDebug() << "Using recognizer: " << reader.language();

    for (const QList<QPointF> &stroke : strokes) {
        if (!StrokePicture::isDrawable(stroke)) {
            qDebug() << "Error while creating strokes.";
            outcome.errorString = tr("Error: unable to create strokes object");
            return outcome;
        }
    }
    const StrokePicture picture = StrokePicture::render(strokes);
    if (picture.image.isNull()) {
        qDebug() << "Can't recognize / Empty string";
        return outcome;
    }

    if (!reader.read(picture.image,
                     picture.singleLine ? TesseractReader::SingleLine : TesseractReader::Block)) {
        qDebug() << "Problem getting topString / Empty string";
        outcome.errorString = tr("Error: unable to recognize text");
        return outcome;
    }
    outcome.text = reader.text().isNull() ? QStringLiteral("") : reader.text();
    for (TesseractReader::Symbol symbol : reader.symbols()) {
        const QRectF box = symbol.box.translated(-picture.offset);
        symbol.box = QRectF(box.topLeft() / picture.scale, box.size() / picture.scale);
        outcome.symbols.append(symbol);
    }
    qDebug() << "Recognized: " << outcome.text;
    return outcome;
}
