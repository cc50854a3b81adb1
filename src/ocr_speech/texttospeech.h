#ifndef TEXTTOSPEECH_H
#define TEXTTOSPEECH_H

#include <QObject>
#include <QString>
#include <QStringList>

class TextToSpeechDesktop;

// Reads texts of the board aloud. Menus offer reading aloud only while isAvailable() holds,
// that is while the speech engine has at least one voice.
class TextToSpeech : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeech(QObject *parent = nullptr);

    // Whether the engine has a voice; asked of it once, on the first call, never during static
    // initialisation (the engine needs the application object).
    static bool isAvailable();
    // Replaces what the engine said, for a machine whose answer is known better elsewhere.
    static void setAvailable(bool available);
    // Forgets the answer, so that the next isAvailable() asks the engine again (after the
    // engine setting has changed).
    static void askEngineAgain();
    // Display names of the installed voices, in the engine's order.
    static QStringList voiceNames();

    // False, and nothing made, for an empty text; otherwise the text is handed to the backend,
    // which speaks it in the background with the voice and speed of the settings.
    bool say(const QString &text);
    void setVoice(const QString &name);

private:
    TextToSpeechDesktop *backend();

    TextToSpeechDesktop *_backend = nullptr;
};

#endif // TEXTTOSPEECH_H
