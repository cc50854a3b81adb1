#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "core/ocrengine.h"
#include "core/ocrengineloader.h"
#include "ocr_speech/imageocr.h"
#include "recognition/platform/tesseractreader.h"

#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

// The text-recognition engine is a plugin beside the program: a plugin that is missing, damaged
// or of another kind leaves the program running and says what to do; the real one is loaded
// once, from whichever thread asks first.
class TestOcrEngineLoader : public QObject
{
    Q_OBJECT
private slots:
    void unusablePluginIsReportedClearly_data();
    void unusablePluginIsReportedClearly();
    void recognitionWithoutThePluginTellsTheUser();
    void pluginBesideTheProgramIsLoadedOnceAcrossThreads();
    void programDoesNotLinkTheEngine();
};

void TestOcrEngineLoader::unusablePluginIsReportedClearly_data()
{
    UnusablePlugin::addRows();
}

void TestOcrEngineLoader::unusablePluginIsReportedClearly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(OcrEngineLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);

    OcrEngineLoader::setFolder(folder.path());
    QCOMPARE(OcrEngineLoader::pluginPath(), path);
    // A second request meets the same fault and says so again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        QString error;
        QVERIFY(!OcrEngineLoader::createEngine(&error));
        QVERIFY(!OcrEngineLoader::isLoaded());
        QVERIFY2(error.startsWith(QStringLiteral("Text recognition cannot start")),
                 qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(error.contains(path));
        QVERIFY(log.contains(QStringLiteral("Text recognition plugin not")));
    }
}

void TestOcrEngineLoader::recognitionWithoutThePluginTellsTheUser()
{
    QTemporaryDir empty;
    OcrEngineLoader::setFolder(empty.path());

    // The picture tool's worker answers with the message instead of a result.
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ImageOCR worker;
    worker.setImage(&picture);
    worker.setLanguage(QStringLiteral("eng"));
    worker.setDataPath(empty.path());
    worker.setJobType(ImageOCR::JOB_TEXT);
    worker.setRegions({picture.rect()});
    QSignalSpy errors(&worker, &ImageOCR::error);
    QSignalSpy done(&worker, &ImageOCR::recognitionDone);
    worker.startJob();
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().first().toString().contains(OcrEngineLoader::pluginFileName()));
    QCOMPARE(done.count(), 0);
    QVERIFY(ImageOCR::defaultDataPath().isEmpty());

    // The handwriting reader opens nothing and says why.
    TesseractReader reader;
    QVERIFY(!reader.open(QString()));
    QVERIFY(!reader.isOpen());
    QVERIFY(reader.engineError().contains(OcrEngineLoader::pluginFileName()));
    QVERIFY(!reader.read(picture, TesseractReader::Block));
    QVERIFY(TesseractReader::installedLanguages().isEmpty());
}

void TestOcrEngineLoader::pluginBesideTheProgramIsLoadedOnceAcrossThreads()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QVERIFY(!OcrEngineLoader::isLoaded());
    LogCapture log;
    // Recognition runs on worker threads: two of them ask at the same moment.
    std::unique_ptr<OcrEngine> engines[2];
    QString errors[2];
    std::unique_ptr<QThread> threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i].reset(QThread::create([&engines, &errors, i] {
            engines[i] = OcrEngineLoader::createEngine(&errors[i]);
        }));
        threads[i]->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));
    for (int i = 0; i < 2; ++i)
        QVERIFY2(engines[i], qPrintable(errors[i]));
    QVERIFY(engines[0] != engines[1]);
    QVERIFY(OcrEngineLoader::isLoaded());
    QCOMPARE(log.lines.filter(QStringLiteral("Text recognition plugin loaded:")).size(), 1);

    // The engine finds its language data where the system put it.
    QVERIFY(engines[0]->init(QString(), QStringLiteral("eng")));
    QVERIFY(!engines[0]->dataPath().isEmpty());
    QVERIFY(engines[0]->availableLanguages().contains(QStringLiteral("eng")));
    // A folder set later does not unload the plugin in use.
    QTemporaryDir empty;
    OcrEngineLoader::setFolder(empty.path());
    QVERIFY(OcrEngineLoader::createEngine());
}

void TestOcrEngineLoader::programDoesNotLinkTheEngine()
{
    // The engine's libraries would cost every start; only the plugin may load them.
    const QString program = QString::fromLocal8Bit(qgetenv("TAVRIN_BINARY"));
    if (program.isEmpty())
        QSKIP("Run through CTest, which names the program");
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), program});
    if (!objdump.waitForFinished(30000) || objdump.exitCode() != 0)
        QSKIP("objdump (binutils) is not installed");
    const QString headers = QString::fromLatin1(objdump.readAllStandardOutput());
    QVERIFY(headers.contains(QStringLiteral("NEEDED")));
    QVERIFY(!headers.contains(QStringLiteral("libtesseract")));
    QVERIFY(!headers.contains(QStringLiteral("libgomp")));
}

TAVRIN_TEST_MAIN(TestOcrEngineLoader)
#include "tst_ocrengineloader.moc"
