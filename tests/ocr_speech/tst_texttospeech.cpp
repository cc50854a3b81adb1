#include "common/testenvironment.h"
#include "core/settings.h"
#include "ocr_speech/platform/speechkit.h"
#include "ocr_speech/texttospeech.h"
#include "ocr_speech/texttospeechdesktop.h"
#include "ocr_speech/texttospeechembeded.h"

#include <QPointer>
#include <QTextToSpeech>

// The facade and its backend are driven against stand-in voices, whose kits speak nothing and
// finish when told to; one test speaks through the real flite engine.
class TestTextToSpeech : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void availabilityCanBeSetEitherWay();
    void emptyTextMakesNoBackend();
    void rateFollowsTheSetting_data();
    void rateFollowsTheSetting();
    void speakerIsRenewedOnlyWhileTalking();
    void voiceFollowsTheSetting_data();
    void voiceFollowsTheSetting();
    void noInstalledVoiceSaysNothing();
    void embeddedBackendSpeaksNothing();
    void fliteSpeaksToTheEnd();
    void defaultEngineHasVoices();

private:
    // The search goes through all levels, so it reaches speakers held by the backend. It also
    // still counts a replaced speaker that waits for its deletion.
    static QList<SpeechKit *> speakers(const TextToSpeech &speech)
    {
        return speech.findChildren<SpeechKit *>();
    }
    // Speakers not yet disposed of: deleteLater takes effect at the next turn of the loop.
    static QList<SpeechKit *> liveSpeakers(const TextToSpeech &speech)
    {
        // Delivers the pending deletions at once, without running other events that might change
        // the speakers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return speakers(speech);
    }
};

// Pairs of id and name. The order matters: the voice tests expect the first entry, en/alan,
// whenever the setting matches no name.
const SpeechKit::VoiceList kVoices = {{QStringLiteral("en/alan"), QStringLiteral("alan")},
                                      {QStringLiteral("en/kal"), QStringLiteral("kal")},
                                      {QStringLiteral("de/hans"), QStringLiteral("hans")}};

void TestTextToSpeech::init()
{
    SpeechKit::useStandInVoices(kVoices);
    TextToSpeech::setAvailable(true);
    // This rate gives the kit rate 0, and the voice below is the first in kVoices; tests that
    // change neither can rely on both.
    Settings::instance()->SpeechRate = 3;
    Settings::instance()->SpeechVoice = QStringLiteral("alan");
}

void TestTextToSpeech::cleanup()
{
    // Runs after a failed test as well, so neither the voices nor an engine choice reach the next
    // one.
    SpeechKit::useEngine();
    Settings::instance()->speechEngine.clear();
}

void TestTextToSpeech::availabilityCanBeSetEitherWay()
{
    TextToSpeech::setAvailable(true);
    QVERIFY(TextToSpeech::isAvailable());
    TextToSpeech::setAvailable(false);
    QVERIFY(!TextToSpeech::isAvailable());
}

void TestTextToSpeech::emptyTextMakesNoBackend()
{
    TextToSpeech speech;
    QVERIFY(!speech.say(QString()));
    speech.setVoice(QString());
    QVERIFY(speech.findChildren<TextToSpeechDesktop *>().isEmpty());
    // The backend is also tried alone, since the facade turns the empty text away before making
    // one.
    TextToSpeechDesktop backend;
    QVERIFY(!backend.say(QString()));
    QVERIFY(backend.findChildren<SpeechKit *>().isEmpty());
}

void TestTextToSpeech::rateFollowsTheSetting_data()
{
    // The middle setting 3 means normal speed and each step counts three: (5 - 3) * 3 = 6, (0 - 3)
    // * 3 = -9 and (6 - 3) * 3 = 9.
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("kitRate");
    QTest::newRow("normal") << 3 << 0;
    QTest::newRow("faster") << 5 << 6;
    QTest::newRow("slowest") << 0 << -9;
    QTest::newRow("fastest") << 6 << 9;
}

void TestTextToSpeech::rateFollowsTheSetting()
{
    QFETCH(int, setting);
    QFETCH(int, kitRate);
    Settings::instance()->SpeechRate = setting;
    TextToSpeech speech;
    QVERIFY(speech.say(QStringLiteral("Hello")));
    // No event loop has run yet: the speaker is made and given its text within say() itself.
    QCOMPARE(speakers(speech).size(), 1);
    QCOMPARE(speakers(speech).first()->speechRate(), kitRate);
    QCOMPARE(speakers(speech).first()->toldText(), QStringLiteral("Hello"));
}

void TestTextToSpeech::speakerIsRenewedOnlyWhileTalking()
{
    TextToSpeech speech;
    QVERIFY(speech.say(QStringLiteral("one")));
    // A QPointer turns null when its object is deleted, so the test can ask later whether this
    // speaker is gone without touching freed memory.
    QPointer<SpeechKit> first = speakers(speech).first();
    // The second text comes while the first is being spoken: a fresh speaker takes it.
    QVERIFY(speech.say(QStringLiteral("two")));
    QCOMPARE(liveSpeakers(speech).size(), 1);
    QVERIFY(first.isNull());
    QPointer<SpeechKit> second = speakers(speech).first();
    QCOMPARE(second->toldText(), QStringLiteral("two"));

    // Once it has finished, the next text reuses it.
    second->finishTelling();
    QVERIFY(speech.say(QStringLiteral("three")));
    QCOMPARE(liveSpeakers(speech).size(), 1);
    QVERIFY(!second.isNull());
    QCOMPARE(second->toldText(), QStringLiteral("three"));
}

void TestTextToSpeech::voiceFollowsTheSetting_data()
{
    // Names are matched exactly: "hans" finds de/hans, while "Kal" differs from "kal" in case and
    // falls back to the first voice, like an unknown or empty name.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("voiceId");
    QTest::newRow("installed voice") << "hans"
                                     << "de/hans";
    QTest::newRow("unknown voice") << "nobody"
                                   << "en/alan";
    QTest::newRow("no voice chosen") << ""
                                     << "en/alan";
    QTest::newRow("case differs") << "Kal"
                                  << "en/alan";
}

void TestTextToSpeech::voiceFollowsTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, voiceId);
    TextToSpeech speech;
    QVERIFY(speech.say(QStringLiteral("first")));
    QCOMPARE(speakers(speech).first()->voice().id, QStringLiteral("en/alan"));
    // Ends the first text, so that a different voice below comes from the changed setting and not
    // from an interrupted speaker.
    speakers(speech).first()->finishTelling();

    // The setting is read again for the next text.
    Settings::instance()->SpeechVoice = setting;
    QVERIFY(speech.say(QStringLiteral("second")));
    const QList<SpeechKit *> now = liveSpeakers(speech);
    // One speaker is left in every row, whether or not the voice had to change.
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first()->voice().id, voiceId);
    QCOMPARE(now.first()->toldText(), QStringLiteral("second"));
}

void TestTextToSpeech::noInstalledVoiceSaysNothing()
{
    // Replaces the voices that init() set, before availability and names are asked for.
    SpeechKit::useStandInVoices({});
    TextToSpeech::setAvailable(false);
    QVERIFY(!TextToSpeech::isAvailable());
    QVERIFY(TextToSpeech::voiceNames().isEmpty());
    TextToSpeechDesktop backend;
    QVERIFY(!backend.say(QStringLiteral("Hello")));
    // Even when told otherwise, a backend without a voice makes no speaker.
    TextToSpeech::setAvailable(true);
    QVERIFY(!backend.say(QStringLiteral("Hello")));
    QVERIFY(backend.findChildren<SpeechKit *>().isEmpty());
}

void TestTextToSpeech::embeddedBackendSpeaksNothing()
{
    TextToSpeechEmbeded backend;
    QVERIFY(TextToSpeechEmbeded::voiceNames().isEmpty());
    // Returns true although nothing is made to speak, so a caller cannot tell from the result that
    // this backend is silent.
    QVERIFY(backend.say(QStringLiteral("Hello")));
    backend.setVoice(QStringLiteral("alan"));
    QVERIFY(backend.children().isEmpty());
}

void TestTextToSpeech::fliteSpeaksToTheEnd()
{
    SpeechKit::useEngine();
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QFAIL("The flite speech engine is not installed (qtspeech5-flite-plugin)");
    Settings::instance()->speechEngine = QStringLiteral("flite");
    Settings::instance()->SpeechVoice.clear();
    Settings::instance()->SpeechRate = 5;

    const SpeechKit::VoiceList voices = SpeechKit::voices();
    QVERIFY(!voices.isEmpty());
    QStringList names;
    for (const SpeechKit::VoiceName &voice : voices)
        names << voice.name;
    QCOMPARE(TextToSpeech::voiceNames(), names);
    // removeDuplicates() returns how many entries it took out. Zero means each name is unique, so
    // a name in the settings points to one voice.
    QCOMPARE(names.removeDuplicates(), 0);

    // Asked afresh, the engine itself answers.
    TextToSpeech::askEngineAgain();
    QVERIFY(TextToSpeech::isAvailable());
    TextToSpeech speech;
    // With several voices installed, the last one differs from the first, which an ignored setting
    // would give.
    Settings::instance()->SpeechVoice = voices.last().name;
    QVERIFY(speech.say(QStringLiteral("Hello class")));
    const QList<SpeechKit *> made = speakers(speech);
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->voice().name, voices.last().name);
    QTextToSpeech *engine = made.first()->findChild<QTextToSpeech *>();
    QVERIFY(engine);
    // Setting 5 becomes kit rate 6, as in the rate table, and a tenth of that for QTextToSpeech,
    // whose rates run from -1.0 to 1.0.
    QCOMPARE(engine->rate(), 0.6);
    QSignalSpy finished(made.first(), &SpeechKit::told);
    // The wait runs the event loop, which the engine needs to report its end, for at most 30
    // seconds; the count covers a signal that came before the wait.
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(finished.count(), 1);
    // The backend heard it: the next text is told by the same speaker.
    QPointer<SpeechKit> speaker = made.first();
    QVERIFY(speech.say(QStringLiteral("Goodbye")));
    // Comparing the pointers shows that it is the same speaker, and not just that there is one.
    QCOMPARE(liveSpeakers(speech), QList<SpeechKit *>{speaker.data()});
    QCOMPARE(speaker->toldText(), QStringLiteral("Goodbye"));
}

void TestTextToSpeech::defaultEngineHasVoices()
{
    // What the set-up scripts install gives the program a voice with no setting changed.
    SpeechKit::useEngine();
    // init() set availability to true by hand, so without asking again the next check would only
    // read that value back.
    TextToSpeech::askEngineAgain();
    QVERIFY(TextToSpeech::isAvailable());
    QVERIFY(!TextToSpeech::voiceNames().isEmpty());
}

TAVRIN_TEST_MAIN(TestTextToSpeech)
#include "tst_texttospeech.moc"
