#ifndef SPEECHKIT_H
#define SPEECHKIT_H

#include <QList>
#include <QObject>
#include <QString>

class QTextToSpeech;

// The speech kit the read-aloud backend talks to: voices of the engine, one speaker per
// voice, a rate from -10 to 10 and texts told with a call-back when they are spoken. It stands
// on Qt TextToSpeech with the engine named by the "speechEngine" setting.
class SpeechKit : public QObject
{
    Q_OBJECT
public:
    struct VoiceName
    {
        QString id; // locale and voice, enough to find the voice again
        QString name; // what the settings store and the settings window shows
    };
    using VoiceList = QList<VoiceName>;

    // Every voice of every locale the engine offers, each once, in the engine's order.
    static VoiceList voices();

    SpeechKit(const VoiceName &voice, QObject *parent = nullptr);
    ~SpeechKit() override;

    void setSpeechRate(int rate);
    // Starts speaking and returns at once; the receiver's slot (as SLOT() encodes it) is called
    // once the engine is ready again or has failed.
    void tell(const QString &text, QObject *receiver, const char *slot);

    VoiceName voice() const { return _voice; }
    int speechRate() const { return _rate; }
    QString toldText() const { return _told; }
    // From tell() until the engine is back in its ready state or has failed.
    bool isTelling() const { return _telling; }

    // Tests put a list of voices in place of the engine; kits made then speak nothing and finish
    // only when finishTelling() is called; useEngine() goes back to the engine.
    static void useStandInVoices(const VoiceList &voices);
    static void useEngine();
    void finishTelling();

signals:
    void told();

private:
    void engineStateChanged();

    QTextToSpeech *_engine = nullptr;
    VoiceName _voice;
    int _rate = 0;
    QString _told;
    bool _telling = false;
};

#endif // SPEECHKIT_H
