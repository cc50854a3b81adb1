#include "strokesrecognizer.h"

#include "base/threadhandoff.h"
#include "core/settings.h"
#include "recognition/platform/tesseractreader.h"
#include "strokepicture.h"

#include <QDebug>
#include <QMetaObject>
#include <QRunnable>

#include <utility>

namespace {
// An idle reader is closed after half a minute, as long as an idle pool thread stays: each
// open reader holds its language's data in memory.
constexpr int kIdleCloseMs = 30000;

// A single straight down stroke beside letters is a letter, not a bar: the reader takes a
// handwritten "I" or "l" for "|". Among capitals it is an "I", among small letters an "l".
QString lettersForBars(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('|'))
            continue;
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        const QChar after = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (!before.isLetter() && !after.isLetter())
            continue;
        const QChar neighbour = before.isLetter() ? before : after;
        text[i] = neighbour.isUpper() ? QLatin1Char('I') : QLatin1Char('l');
    }
    return text;
}
} // namespace

// One piece of work on the recogniser's worker thread.
class StrokesRecognizer::Job : public QRunnable
{
public:
    explicit Job(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

    void run() override
    {
        ThreadHandOff::receive(this);
        m_work();
    }

private:
    const std::function<void()> m_work;
};

StrokesRecognizer::StrokesRecognizer(QObject *parent)
    : QObject(parent)
{
    // One reader thread: jobs of one recogniser never overlap and finish in request order.
    m_pool.setMaxThreadCount(1);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kIdleCloseMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &StrokesRecognizer::closeIdleReader);
}

StrokesRecognizer::~StrokesRecognizer()
{
    m_waiting.clear();
    m_idleTimer.stop();
    // The outcome's call, still queued, goes with this object.
    m_pool.waitForDone();
    // No job runs any more: the engine ends here, before the pool and its threads do.
    closeReader();
}

void StrokesRecognizer::recognize(const QList<QList<QPointF>> &strokes)
{
    m_waiting.enqueue(strokes);
    if (!m_running)
        startNext();
}

void StrokesRecognizer::startJob(std::function<void()> work)
{
    auto *job = new Job(std::move(work));
    ThreadHandOff::send(job);
    m_pool.start(job);
}

void StrokesRecognizer::startNext()
{
    if (m_waiting.isEmpty())
        return;
    m_running = true;
    m_idleTimer.stop();
    const QList<QList<QPointF>> strokes = m_waiting.dequeue();
    const QString language = Settings::instance()->hrLanguage;
    startJob([this, strokes, language] { deliver(read(strokes, language)); });
}

void StrokesRecognizer::closeIdleReader()
{
    // Behind the pool's one thread, a request made meanwhile waits for the closing.
    if (!m_running)
        startJob([this] { closeReader(); });
}

void StrokesRecognizer::closeReader()
{
    const std::lock_guard<std::mutex> lock(m_readerMutex);
    m_reader.reset();
    m_readerFor.clear();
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
    if (!m_running)
        m_idleTimer.start();
    emit recognized(outcome.text);
}

StrokesRecognizer::Outcome StrokesRecognizer::read(const QList<QList<QPointF>> &strokes,
                                                   const QString &language)
{
    Outcome outcome;
    const std::lock_guard<std::mutex> lock(m_readerMutex);
    // The reader stays open while the language and the data folder stay.
    const QString key = language + QLatin1Char('\n') + qEnvironmentVariable("TESSDATA_PREFIX");
    QString engineError;
    if (!m_reader || m_readerFor != key) {
        m_reader = std::make_unique<TesseractReader>();
        m_readerFor = key;
        if (!m_reader->open(language)) {
            engineError = m_reader->engineError();
            m_reader.reset();
        }
    }
    if (!engineError.isEmpty()) {
        outcome.errorString = engineError;
        outcome.cannotStart = true;
        return outcome;
    }
    if (!m_reader) {
        qDebug() << "The default recognizer is NOT installed. We can NOT reco Ink.";
        qDebug() << "Got some ERROR while creating reco.";
        qDebug() << "Error while initializing recognizer!";
        outcome.errorString = tr("Error: unable to find recognizer. Recognition for current "
                                 "language not installed.");
        outcome.cannotStart = true;
        return outcome;
    }
    TesseractReader &reader = *m_reader;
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
    outcome.text = reader.text().isNull() ? QStringLiteral("") : lettersForBars(reader.text());
    for (TesseractReader::Symbol symbol : reader.symbols()) {
        const QRectF box = symbol.box.translated(-picture.offset);
        symbol.box = QRectF(box.topLeft() / picture.scale, box.size() / picture.scale);
        outcome.symbols.append(symbol);
    }
    qDebug() << "Recognized: " << outcome.text;
    return outcome;
}

#include "moc_strokesrecognizer.cpp"
