#ifndef TEXTTOSPEECHDESKTOP_H
#define TEXTTOSPEECHDESKTOP_H

#include "ocr_speech/platform/speechkit.h"

#include <QObject>
#include <QStringList>

// Speaks texts with the voice and speed of the settings, read again at every text. A text given
// while the previous one is still spoken gets a fresh speaker, and the old one is disposed of.
class TextToSpeechDesktop : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeechDesktop(QObject *parent = nullptr);

    static QStringList voiceNames();
    // False, and nothing said, for an empty text or where no voice is installed.
    bool say(const QString &text);
    // The installed voice of that display name, or the first one; a speaker that exists keeps
    // its voice until it is renewed.
    void setVoice(const QString &name);

private slots:
    void talkFinished();

private:
    SpeechKit *_speaker = nullptr;
    SpeechKit::VoiceName _voice;
    int _rate = 0;
    bool _renew = false;
};

#endif // TEXTTOSPEECHDESKTOP_H
