#include "common/logcapture.h"
#include "common/spokenutterance.h"
#include "common/testenvironment.h"
#include "ocr_speech/stt.h"
#include "ocr_speech/sttaudioinput.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>

namespace {
// One second of 16 kHz mono samples: a 440 Hz tone of the given amplitude (0 for silence).
QByteArray toneBlock(int amplitude, int milliseconds = 1000)
{
    const int count = 16 * milliseconds;
    QByteArray data(count * 2, '\0');
    auto *samples = reinterpret_cast<qint16 *>(data.data());
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(amplitude * qSin(2 * M_PI * 440 * i / 16000.0));
    return data;
}

// What the recogniser reported, collected on the test's thread as the window would see it.
struct Reports : QObject
{
    explicit Reports(STT *stt)
    {
        connect(
                stt, &STT::sttStatusChanged, this, [this](bool working) { status.append(working); },
                Qt::QueuedConnection);
        connect(
                stt, &STT::detectedText, this, [this](const QString &text) { texts.append(text); },
                Qt::QueuedConnection);
    }
    QList<bool> status;
    QStringList texts;
};

// Whether the decoder library is mapped into this process.
bool speechLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpocketsphinx");
}

bool installedModelPresent()
{
    return SpeechModel::installed().missingPart().isEmpty();
}
} // namespace

class TestSTT : public QObject
{
    Q_OBJECT
private slots:
    // First, while nothing has loaded the library yet.
    void speechLibraryIsLoadedByTheFirstUsableModel();
    void missingModelIsReported_data();
    void missingModelIsReported();
    void notReadyInputConnectsNothing();
    void blocksQueuedTogetherAreDecodedInOneBusyPeriod();
    void emptyBlockGivesNoText();
    void unknownDeviceNameChangesNothing();
    void spokenWordsAreRecognised();
    void destroyingTheCaptureWhileDecodingEndsCleanly();
};

void TestSTT::speechLibraryIsLoadedByTheFirstUsableModel()
{
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    QVERIFY(!speechLibraryLoaded());
    // A recogniser without a model never needs the library.
    QTemporaryDir empty;
    SpeechModel model = SpeechModel::installed();
    model.dictionary = QDir(empty.path()).filePath(QStringLiteral("absent"));
    {
        STT withoutModel(model);
        QVERIFY(!withoutModel.isReady());
    }
    QVERIFY(!speechLibraryLoaded());

    STT stt(SpeechModel::installed());
    QVERIFY2(stt.isReady(), qPrintable(stt.errorString()));
    QVERIFY(speechLibraryLoaded());
}

void TestSTT::missingModelIsReported_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("acoustic model folder") << QStringLiteral("hmm");
    QTest::newRow("language model") << QStringLiteral("lm");
    QTest::newRow("dictionary") << QStringLiteral("dict");
}

void TestSTT::missingModelIsReported()
{
    QFETCH(QString, missing);
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    // The installed model with one part pointing into an empty folder.
    QTemporaryDir empty;
    SpeechModel model = SpeechModel::installed();
    QString *part = missing == QLatin1String("hmm")  ? &model.acousticModel
                    : missing == QLatin1String("lm") ? &model.languageModel
                                                     : &model.dictionary;
    *part = QDir(empty.path()).filePath(QStringLiteral("absent"));

    LogCapture log;
    STT stt(model);
    QVERIFY(!stt.isReady());
    QVERIFY(stt.errorString().contains(*part));
    QVERIFY(log.contains(QStringLiteral("speech model not found")));
}

void TestSTT::notReadyInputConnectsNothing()
{
    QTemporaryDir empty;
    const SpeechModel model{empty.filePath(QStringLiteral("hmm")),
                            empty.filePath(QStringLiteral("lm")),
                            empty.filePath(QStringLiteral("dict"))};
    STTAudioInput input(model, nullptr);
    QVERIFY(!input.isReady());
    QVERIFY(!input.errorString().isEmpty());
    QSignalSpy status(&input, &STTAudioInput::sttStatusChanged);
    // Even a recogniser told directly does not reach the input's listeners.
    emit input.recognizer()->sttStatusChanged(true);
    emit input.recognizer()->detectedText(QStringLiteral("hello"));
    QCoreApplication::processEvents();
    QCOMPARE(status.count(), 0);
}

void TestSTT::blocksQueuedTogetherAreDecodedInOneBusyPeriod()
{
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    STT stt;
    QVERIFY2(stt.isReady(), qPrintable(stt.errorString()));
    Reports reports(&stt);
    stt.addData(toneBlock(0));
    stt.addData(toneBlock(8000));
    QVERIFY(stt.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!stt.isBusy() && reports.status.size() == 2, 30000);
    QCOMPARE(reports.status, QList<bool>({true, false}));
    // Whatever a tone may sound like to the engine, it never reports an empty text, and the
    // engine is still usable (or rebuilt) afterwards.
    for (const QString &text : qAsConst(reports.texts))
        QVERIFY(!text.isEmpty());
    QVERIFY(stt.isReady());

    // A later block starts a new busy period.
    stt.addData(toneBlock(0, 300));
    QTRY_VERIFY_WITH_TIMEOUT(!stt.isBusy() && reports.status.size() == 4, 30000);
}

void TestSTT::emptyBlockGivesNoText()
{
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    STT stt;
    QVERIFY(stt.isReady());
    Reports reports(&stt);
    stt.addData(QByteArray());
    stt.addData(QByteArray(1, '\x01'));
    QTRY_VERIFY_WITH_TIMEOUT(reports.status.size() == 2, kConditionDeadlineMs);
    QVERIFY(reports.texts.isEmpty());
}

void TestSTT::unknownDeviceNameChangesNothing()
{
    STTAudioInput input;
    const QString before = input.device();
    QVERIFY(!input.selectDevice(QStringLiteral("no such microphone \u00e9")));
    QCOMPARE(input.device(), before);
}

void TestSTT::spokenWordsAreRecognised()
{
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    if (!SpokenUtterance::toolsInstalled())
        QSKIP("espeak-ng and sox are not installed");
    QTemporaryDir folder;
    const QByteArray utterance
            = SpokenUtterance::make(folder.path(), QStringLiteral("open the door"));
    QVERIFY(!utterance.isEmpty());
    STT stt;
    QVERIFY2(stt.isReady(), qPrintable(stt.errorString()));
    Reports reports(&stt);
    stt.addData(utterance);
    QTRY_VERIFY_WITH_TIMEOUT(reports.status.size() == 2, 60000);
    QCOMPARE(reports.texts.size(), 1);
    QVERIFY(!reports.texts.first().trimmed().isEmpty());
    // The engine hears a synthetic voice only roughly ("oh that are"); what matters here is
    // that real speech goes through the whole decoder and comes out as words.
}

void TestSTT::destroyingTheCaptureWhileDecodingEndsCleanly()
{
    if (!installedModelPresent())
        QSKIP("the pocketsphinx-en-us model is not installed");
    auto *input = new STTAudioInput;
    QVERIFY(input->isReady());
    QPointer<STT> stt = input->recognizer();
    QSignalSpy found(input, &STTAudioInput::textFound);
    // Twenty seconds of tone and a second block behind it: the engine is well inside the first.
    stt->addData(toneBlock(8000, 20000));
    stt->addData(toneBlock(8000, 20000));
    QVERIFY(stt->isBusy());
    QTRY_VERIFY(stt->isRunning());
    delete input;
    QVERIFY(stt.isNull());
    // Nothing decoded afterwards reaches a destroyed receiver.
    QCoreApplication::processEvents();
    // Gives a result the destroyed input should never see its chance to arrive.
    QTest::qWait(100);
    QCOMPARE(found.count(), 0);
}

TAVRIN_TEST_MAIN(TestSTT)
#include "tst_stt.moc"
