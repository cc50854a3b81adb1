#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "recognition/handwriting/strokesrecognizer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {
constexpr int kReadTimeoutMs = 30000;
constexpr double kLetterAdvance = 15.0;

using Stroke = QList<QPointF>;

// Block capitals as a pen draws them, in a 10 x 14 box with y growing downwards.
QList<Stroke> letter(QChar c)
{
    switch (c.unicode()) {
    case 'H':
        return {{{0, 0}, {0, 14}}, {{10, 0}, {10, 14}}, {{0, 7}, {10, 7}}};
    case 'E':
        return {{{10, 0}, {0, 0}, {0, 14}, {10, 14}}, {{0, 7}, {8, 7}}};
    case 'L':
        return {{{0, 0}, {0, 14}, {10, 14}}};
    case 'T':
        return {{{0, 0}, {10, 0}}, {{5, 0}, {5, 14}}};
    case 'I':
        return {{{5, 0}, {5, 14}}};
    case 'N':
        return {{{0, 14}, {0, 0}, {10, 14}, {10, 0}}};
    case 'M':
        return {{{0, 14}, {0, 0}, {5, 8}, {10, 0}, {10, 14}}};
    case 'O': {
        Stroke ring;
        for (int i = 0; i <= 32; ++i) {
            const double a = 2 * M_PI * i / 32;
            ring.append(QPointF(5 + 5 * std::sin(a), 7 - 7 * std::cos(a)));
        }
        return {ring};
    }
    default:
        return {};
    }
}

// The word's strokes as paths, letters side by side, scaled and moved on the page.
QList<QPainterPath> writtenWord(const QString &word, double scale, const QPointF &origin)
{
    QList<QPainterPath> paths;
    for (int i = 0; i < word.size(); ++i) {
        for (const Stroke &stroke : letter(word.at(i))) {
            const auto at = [&](const QPointF &p) {
                return origin + (p + QPointF(i * kLetterAdvance, 0)) * scale;
            };
            QPainterPath path(at(stroke.first()));
            for (int k = 1; k < stroke.size(); ++k)
                path.lineTo(at(stroke.at(k)));
            paths.append(path);
        }
    }
    return paths;
}

QString readBack(HandRecognitionText &reader, const QList<QPainterPath> &paths)
{
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognize(paths);
    if (!spy.wait(kReadTimeoutMs) || spy.count() != 1)
        return QStringLiteral("<no answer>");
    return spy.first().first().toString();
}
} // namespace

class TestHandRecognitionText : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void readsAWrittenWord_data();
    void readsAWrittenWord();
    void readsThePenStrokesOfObjectsAtTheirPlace();
    void anEmptyRequestAnswersAtOnceWithoutText();
    void missingLanguageDataIsReported_data();
    void missingLanguageDataIsReported();
    void unreadableCoordinatesAreReported();
    void requestsAnswerInTheirOrder();
    void listsTheInstalledLanguages();
};

void TestHandRecognitionText::init()
{
    // The engine is the plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
    qunsetenv("TESSDATA_PREFIX");
}

void TestHandRecognitionText::readsAWrittenWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("scale");
    QTest::newRow("large") << QStringLiteral("HELLO") << 6.0;
    QTest::newRow("small, zoomed out") << QStringLiteral("HELLO") << 0.8;
    QTest::newRow("another word") << QStringLiteral("TIME") << 3.0;
}

void TestHandRecognitionText::readsAWrittenWord()
{
    QFETCH(QString, word);
    QFETCH(double, scale);
    HandRecognitionText reader(nullptr);
    const QString text = readBack(reader, writtenWord(word, scale, QPointF(200, 120)));
    QCOMPARE(text, word);
    QVERIFY(!reader.hasError());
    QVERIFY(reader.errorString().isEmpty());
}

void TestHandRecognitionText::readsThePenStrokesOfObjectsAtTheirPlace()
{
    BObjectList objects;
    const QList<QPainterPath> paths = writtenWord(QStringLiteral("HELLO"), 4.0, QPointF(0, 0));
    for (const QPainterPath &path : paths) {
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        stroke->setPath(path, false);
        // Strokes moved after drawing keep their outline in their own coordinates.
        stroke->setPos(300, 150);
        objects.append(stroke);
    }
    // A shape among the strokes is no handwriting.
    auto *frame = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    frame->setPath(QPainterPath(QPointF(-500, -500)), false);
    frame->makeShapeOutline(QRectF(-500, -500, 40, 40));
    objects.append(frame);

    HandRecognitionText reader(nullptr);
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognizeObjects(objects);
    QVERIFY(spy.wait(kReadTimeoutMs));
    QCOMPARE(spy.first().first().toString(), QStringLiteral("HELLO"));
    QCOMPARE(reader.strokesPosition(), QPointF(300, 150));
    qDeleteAll(objects);
}

void TestHandRecognitionText::anEmptyRequestAnswersAtOnceWithoutText()
{
    HandRecognitionText reader(nullptr);
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognize({});
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().first().toString().isNull());
    QVERIFY(!reader.hasError());
    QVERIFY(reader.errorString().isNull());

    // Objects without a pen stroke leave the position where it was: nothing read.
    auto *shape = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    shape->makeShapeOutline(QRectF(50, 50, 40, 40));
    reader.recognizeObjects({shape});
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.last().first().toString().isNull());
    QCOMPARE(reader.strokesPosition(), QPointF(0, 0));
    delete shape;

    // Paths without a single point are read as nothing, not as an error.
    QCOMPARE(readBack(reader, {QPainterPath(), QPainterPath()}), QString());
    QVERIFY(!reader.hasError());
}

void TestHandRecognitionText::missingLanguageDataIsReported_data()
{
    QTest::addColumn<bool>("emptyDataFolder");
    QTest::addColumn<QString>("language");
    QTest::newRow("no data in the folder") << true << QString();
    QTest::newRow("language not installed") << false << QStringLiteral("xyz");
    QTest::newRow("a path, not a name") << false << QStringLiteral("../eng");
}

void TestHandRecognitionText::missingLanguageDataIsReported()
{
    QFETCH(bool, emptyDataFolder);
    QFETCH(QString, language);
    QTemporaryDir emptyFolder;
    if (emptyDataFolder)
        qputenv("TESSDATA_PREFIX", QFile::encodeName(emptyFolder.path() + QLatin1Char('/')));
    Settings::instance()->hrLanguage = language;

    HandRecognitionText reader(nullptr);
    const QString text = readBack(reader, writtenWord(QStringLiteral("HELLO"), 4.0, QPointF()));
    QVERIFY(text.isNull());
    QVERIFY(reader.hasError());
    QCOMPARE(reader.errorString(),
             QStringLiteral("Error: unable to find recognizer. Recognition for current language "
                            "not installed."));

    // Once the data is there again the next job reads, and the error is gone.
    qunsetenv("TESSDATA_PREFIX");
    Settings::instance()->hrLanguage.clear();
    QCOMPARE(readBack(reader, writtenWord(QStringLiteral("HELLO"), 4.0, QPointF())),
             QStringLiteral("HELLO"));
    QVERIFY(!reader.hasError());
}

void TestHandRecognitionText::unreadableCoordinatesAreReported()
{
    // Paths refuse such points, but the job takes point lists from any caller.
    QList<QList<QPointF>> strokes;
    for (const QPainterPath &path : writtenWord(QStringLiteral("HELLO"), 4.0, QPointF()))
        strokes.append(HandRecognitionText::pointsOf(path));
    strokes.append({QPointF(0, 0), QPointF(std::numeric_limits<double>::infinity(), 10)});

    StrokesRecognizer job;
    QSignalSpy spy(&job, &StrokesRecognizer::recognized);
    job.recognize(strokes);
    QVERIFY(spy.wait(kReadTimeoutMs));
    QVERIFY(spy.first().first().toString().isNull());
    QCOMPARE(job.errorString(), QStringLiteral("Error: unable to create strokes object"));
}

void TestHandRecognitionText::requestsAnswerInTheirOrder()
{
    HandRecognitionText reader(nullptr);
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognize(writtenWord(QStringLiteral("HELLO"), 4.0, QPointF()));
    reader.recognize(writtenWord(QStringLiteral("TIME"), 4.0, QPointF()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kReadTimeoutMs);
    QCOMPARE(spy.at(0).first().toString(), QStringLiteral("HELLO"));
    QCOMPARE(spy.at(1).first().toString(), QStringLiteral("TIME"));

    // A reader dropped while it still reads neither crashes nor answers.
    auto *dropped = new HandRecognitionText(nullptr);
    QSignalSpy droppedSpy(dropped, &HandRecognitionText::recognized);
    dropped->recognize(writtenWord(QStringLiteral("HELLO"), 4.0, QPointF()));
    delete dropped;
    QCOMPARE(droppedSpy.count(), 0);
}

void TestHandRecognitionText::listsTheInstalledLanguages()
{
    const QStringList names = installedInkRecognizers();
    QVERIFY(names.contains(QStringLiteral("eng")));
    QVERIFY(!names.contains(QStringLiteral("osd")));

    QTemporaryDir emptyFolder;
    qputenv("TESSDATA_PREFIX", QFile::encodeName(emptyFolder.path() + QLatin1Char('/')));
    QVERIFY(installedInkRecognizers().isEmpty());
}

TAVRIN_TEST_MAIN(TestHandRecognitionText)
#include "tst_handrecognitiontext.moc"
