#include "texttospeechdesktop.h"

#include "core/settings.h"
#include "ocr_speech/texttospeech.h"

TextToSpeechDesktop::TextToSpeechDesktop(QObject *parent)
    : QObject(parent)
{
    const SpeechKit::VoiceList voices = SpeechKit::voices();
    if (!voices.isEmpty())
        _voice = voices.first();
}

QStringList TextToSpeechDesktop::voiceNames()
{
    QStringList names;
    const SpeechKit::VoiceList voices = SpeechKit::voices();
    for (const SpeechKit::VoiceName &voice : voices)
        names.append(voice.name);
    return names;
}

bool TextToSpeechDesktop::say(const QString &text)
{
    // A backend made where no voice was installed has no voice to speak with.
    if (!TextToSpeech::isAvailable() || text.isEmpty() || _voice.name.isEmpty())
        return false;
    const Settings *settings = Settings::instance();
    // The settings offer 0 to 6 with 3 as normal speed; each step is three units of the kit.
    _rate = (settings->SpeechRate - 3) * 3;
    if (settings->SpeechVoice != _voice.name) {
        setVoice(settings->SpeechVoice);
        _renew = true;
    }
    if (!_speaker) {
        _speaker = new SpeechKit(_voice, this);
    } else if (_renew) {
        _speaker->deleteLater();
        _speaker = new SpeechKit(_voice, this);
    }
    _speaker->setSpeechRate(_rate);
    _speaker->tell(text, this, SLOT(talkFinished()));
    _renew = true;
    return true;
}

void TextToSpeechDesktop::setVoice(const QString &name)
{
    const SpeechKit::VoiceList voices = SpeechKit::voices();
    if (voices.isEmpty())
        return;
    _voice = voices.first();
    for (const SpeechKit::VoiceName &voice : voices) {
        if (voice.name == name) {
            _voice = voice;
            break;
        }
    }
}

void TextToSpeechDesktop::talkFinished()
{
    // Only the speaker of the latest text counts: an old one finishing late must not let the
    // next text reuse a speaker that is still talking.
    if (sender() && sender() != _speaker)
        return;
    _renew = false;
}

#include "moc_texttospeechdesktop.cpp"
