#ifndef TEXTTOSPEECHEMBEDED_H
#define TEXTTOSPEECHEMBEDED_H

#include <QObject>
#include <QStringList>

// The read-aloud backend of devices without speech output: it lists no voice and speaks nothing.
class TextToSpeechEmbeded : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeechEmbeded(QObject *parent = nullptr);

    static QStringList voiceNames();
    bool say(const QString &text);
    void setVoice(const QString &name);
};

#endif // TEXTTOSPEECHEMBEDED_H
