/*
 * Accepts each request and does nothing, giving an empty voice list and reporting every text as
 * handled.
 */
#include "texttospeechembeded.h"

TextToSpeechEmbeded::TextToSpeechEmbeded(QObject *parent)
    : QObject(parent)
{
}

QStringList TextToSpeechEmbeded::voiceNames()
{
    return {};
}

bool TextToSpeechEmbeded::say(const QString &text)
{
    Q_UNUSED(text)
    return true;
}

void TextToSpeechEmbeded::setVoice(const QString &name)
{
    Q_UNUSED(name)
}

#include "moc_texttospeechembeded.cpp"
