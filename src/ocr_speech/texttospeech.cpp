/*
 * Passes texts and voice names on to a backend made at first need. say first checks that a voice
 * exists; that answer is kept for the whole process, while each object has a backend of its own.
 */
#include "texttospeech.h"

#include "ocr_speech/platform/speechkit.h"
#include "ocr_speech/texttospeechdesktop.h"

namespace {
// Unknown is kept apart from No, so that an engine without voices is not asked again at each call.
enum class Availability { Unknown, Yes, No };
Availability g_availability = Availability::Unknown;
} // namespace

TextToSpeech::TextToSpeech(QObject *parent)
    : QObject(parent)
{
}

bool TextToSpeech::isAvailable()
{
    if (g_availability == Availability::Unknown)
        g_availability = SpeechKit::voices().isEmpty() ? Availability::No : Availability::Yes;
    return g_availability == Availability::Yes;
}

void TextToSpeech::setAvailable(bool available)
{
    g_availability = available ? Availability::Yes : Availability::No;
}

void TextToSpeech::askEngineAgain()
{
    g_availability = Availability::Unknown;
}

QStringList TextToSpeech::voiceNames()
{
    return TextToSpeechDesktop::voiceNames();
}

bool TextToSpeech::say(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Without a voice the text is only logged; the caller's request still counts as handled.
    if (!isAvailable()) {
        qDebug() << "Text to speech is not available";
        return true;
    }
    backend()->say(text);
    return true;
}

void TextToSpeech::setVoice(const QString &name)
{
    if (name.isEmpty())
        return;
    backend()->setVoice(name);
}

TextToSpeechDesktop *TextToSpeech::backend()
{
    // The parent is this object, which therefore deletes the backend with itself.
    if (!_backend)
        _backend = new TextToSpeechDesktop(this);
    return _backend;
}

#include "moc_texttospeech.cpp"
