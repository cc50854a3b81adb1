#include "texttospeech.h"

#include "core/settings.h"

#include <QDebug>
#include <QTextToSpeech>
#include <QVoice>

namespace {
enum class Availability { Unknown, Yes, No };
Availability g_availability = Availability::Unknown;

bool enginesHaveVoice()
{
    // Without any engine plug-in nothing is loaded, so a machine without speech answers at once.
    const QStringList engines = QTextToSpeech::availableEngines();
    for (const QString &engine : engines) {
        QTextToSpeech probe(engine);
        if (probe.state() != QTextToSpeech::BackendError && !probe.availableVoices().isEmpty())
            return true;
    }
    return false;
}

// The setting runs from 0 to 6 with 3 as normal speed; each step is three units of a scale
// from -10 to 10, which the engine takes as -1 to 1.
double engineRate(int speechRate)
{
    return qBound(-1.0, (speechRate - 3) * 3 / 10.0, 1.0);
}
} // namespace

TextToSpeech::TextToSpeech(QObject *parent)
    : QObject(parent)
{
}

bool TextToSpeech::isAvailable()
{
    if (g_availability == Availability::Unknown)
        g_availability = enginesHaveVoice() ? Availability::Yes : Availability::No;
    return g_availability == Availability::Yes;
}

void TextToSpeech::setAvailable(bool available)
{
    g_availability = available ? Availability::Yes : Availability::No;
}

bool TextToSpeech::say(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (!isAvailable()) {
        qDebug() << "Text to speech is not available";
        return true;
    }
    if (!_speaker)
        _speaker = new QTextToSpeech(this);
    const Settings *settings = Settings::instance();
    const QVector<QVoice> voices = _speaker->availableVoices();
    for (const QVoice &voice : voices) {
        if (voice.name() == settings->SpeechVoice) {
            _speaker->setVoice(voice);
            break;
        }
    }
    _speaker->setRate(engineRate(settings->SpeechRate));
    _speaker->say(text);
    return true;
}
