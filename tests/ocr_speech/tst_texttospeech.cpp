#include "common/testenvironment.h"
#include "ocr_speech/texttospeech.h"

#include <QTextToSpeech>

class TestTextToSpeech : public QObject
{
    Q_OBJECT
private slots:
    void availabilityCanBeSetEitherWay();
    void emptyTextIsRefused_data();
    void emptyTextIsRefused();
    void unavailableSpeechStartsNoEngine();
};

void TestTextToSpeech::availabilityCanBeSetEitherWay()
{
    // The engines' own answer depends on the machine; it is asked once and then kept.
    const bool asked = TextToSpeech::isAvailable();
    QCOMPARE(TextToSpeech::isAvailable(), asked);
    TextToSpeech::setAvailable(true);
    QVERIFY(TextToSpeech::isAvailable());
    TextToSpeech::setAvailable(false);
    QVERIFY(!TextToSpeech::isAvailable());
}

void TestTextToSpeech::emptyTextIsRefused_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("speech available") << true;
    QTest::newRow("speech not available") << false;
}

void TestTextToSpeech::emptyTextIsRefused()
{
    QFETCH(bool, available);
    TextToSpeech::setAvailable(available);
    TextToSpeech speech;
    QVERIFY(!speech.say(QString()));
    QVERIFY(speech.findChildren<QTextToSpeech *>().isEmpty());
}

void TestTextToSpeech::unavailableSpeechStartsNoEngine()
{
    TextToSpeech::setAvailable(false);
    TextToSpeech speech;
    // The text is taken, but without a voice nothing is handed to an engine.
    QVERIFY(speech.say(QStringLiteral("Hello")));
    QVERIFY(speech.findChildren<QTextToSpeech *>().isEmpty());
}

TAVRIN_TEST_MAIN(TestTextToSpeech)
#include "tst_texttospeech.moc"
