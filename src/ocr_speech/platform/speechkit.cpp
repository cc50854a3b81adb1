#include "speechkit.h"

#include "core/settings.h"

#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QTextToSpeech>
#include <QVoice>

namespace {
bool g_standIn = false;
SpeechKit::VoiceList g_standInVoices;

QString engineName()
{
    const Settings *settings = Settings::instance();
    return settings ? settings->speechEngine : QString();
}

// Voices are told apart by name alone: one offered under two locales is listed once, under the
// first.
SpeechKit::VoiceList engineVoices(const QString &engine)
{
    SpeechKit::VoiceList list;
    QTextToSpeech tts(engine);
    if (tts.state() == QTextToSpeech::BackendError)
        return list;
    QSet<QString> seen;
    const QVector<QLocale> locales = tts.availableLocales();
    for (const QLocale &locale : locales) {
        tts.setLocale(locale);
        const QVector<QVoice> voices = tts.availableVoices();
        for (const QVoice &voice : voices) {
            if (seen.contains(voice.name()))
                continue;
            seen.insert(voice.name());
            list.append({locale.name() + QLatin1Char('/') + voice.name(), voice.name()});
        }
    }
    return list;
}
} // namespace

SpeechKit::VoiceList SpeechKit::voices()
{
    if (g_standIn)
        return g_standInVoices;
    // Asking an engine means loading its plug-in and, for speech-dispatcher, a round trip to
    // the daemon; installed voices do not change while the program runs.
    // The settings window asks from a worker thread; a second caller waits for the first.
    static QMutex guard;
    const QMutexLocker locker(&guard);
    static QHash<QString, VoiceList> known;
    const QString engine = engineName();
    // Lists are kept by engine name, so a changed setting asks the new engine once.
    auto found = known.constFind(engine);
    if (found == known.constEnd())
        found = known.insert(engine, engineVoices(engine));
    return found.value();
}

SpeechKit::SpeechKit(const VoiceName &voice, QObject *parent)
    : QObject(parent)
    , _voice(voice)
{
    if (g_standIn)
        return;
    _engine = new QTextToSpeech(engineName(), this);
    // In the id "en_US/Anna" the slash is at 5, and the first five characters give the locale. It
    // is set before the voices are read, since availableVoices() covers the current locale only.
    const int slash = voice.id.indexOf(QLatin1Char('/'));
    if (slash > 0)
        _engine->setLocale(QLocale(voice.id.left(slash)));
    const QVector<QVoice> available = _engine->availableVoices();
    for (const QVoice &candidate : available) {
        if (candidate.name() == voice.name) {
            _engine->setVoice(candidate);
            break;
        }
    }
    connect(_engine, &QTextToSpeech::stateChanged, this, &SpeechKit::engineStateChanged);
}

SpeechKit::~SpeechKit()
{
    if (_engine && _engine->state() == QTextToSpeech::Speaking)
        _engine->stop();
}

void SpeechKit::setSpeechRate(int rate)
{
    _rate = qBound(-10, rate, 10);
    // Qt takes -1.0 to 1.0: a rate of 25 is held to 10 and passed on as 1.0, -5 becomes -0.5.
    if (_engine)
        _engine->setRate(_rate / 10.0);
}

void SpeechKit::tell(const QString &text, QObject *receiver, const char *slot)
{
    if (receiver && slot)
        connect(this, SIGNAL(told()), receiver, slot, Qt::UniqueConnection);
    _told = text;
    // Set before say(), so that a state change during that call already counts.
    _telling = true;
    if (!_engine)
        return;
    _engine->say(text);
    // An engine that failed before speaking sends no further state change.
    if (_engine->state() == QTextToSpeech::BackendError) {
        qDebug() << "Speech engine error while telling";
        QMetaObject::invokeMethod(this, &SpeechKit::finishTelling, Qt::QueuedConnection);
    }
}

void SpeechKit::engineStateChanged()
{
    const QTextToSpeech::State state = _engine->state();
    if (state == QTextToSpeech::Ready || state == QTextToSpeech::BackendError)
        finishTelling();
}

void SpeechKit::finishTelling()
{
    // A state change and the queued call can both end the same text; the first clears the flag,
    // the second does nothing.
    if (!_telling)
        return;
    _telling = false;
    emit told();
}

void SpeechKit::useStandInVoices(const VoiceList &voices)
{
    g_standIn = true;
    g_standInVoices = voices;
}

void SpeechKit::useEngine()
{
    g_standIn = false;
    g_standInVoices.clear();
}

#include "moc_speechkit.cpp"
