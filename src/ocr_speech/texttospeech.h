#ifndef TEXTTOSPEECH_H
#define TEXTTOSPEECH_H

#include <QObject>
#include <QString>

class QTextToSpeech;

// Reads texts of the board aloud through Qt's speech engines. Menus offer reading aloud only
// while isAvailable() holds, that is while an engine answers with at least one voice.
class TextToSpeech : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeech(QObject *parent = nullptr);

    // Whether any speech engine has a voice; asked of the engines once, on the first call.
    static bool isAvailable();
    // Replaces what the engines said, for a machine whose answer is known better elsewhere.
    static void setAvailable(bool available);

    // False, and nothing said, for an empty text; otherwise the text is handed to the
    // engine, which speaks it in the background.
    bool say(const QString &text);

private:
    QTextToSpeech *_speaker = nullptr;
};

#endif // TEXTTOSPEECH_H
