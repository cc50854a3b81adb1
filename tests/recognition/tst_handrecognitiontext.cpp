/*
 * Sends synthetic pen strokes through the handwriting reader and checks the text, the text
 * position and the error state that come back. Words are turned into painter paths, handed to a
 * HandRecognitionText, and answered by its recognized signal once the event loop runs; a request
 * with nothing to read is answered inside the call. The engine folder, the language setting and
 * TESSDATA_PREFIX are shared by the whole process, so init resets them before each test.
 */
#include "common/handwritingglyphs.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "recognition/handwriting/strokesrecognizer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

namespace {
constexpr int kReadTimeoutMs = 30000;

using HandwritingGlyphs::Hand;

// The word written as a hand writes it: scale is the glyph box's 14 units to the page.
QList<QPainterPath> writtenWord(const QString &word, double scale, const QPointF &origin)
{
    Hand hand;
    // A scale of 4, which most tests use, gives letters 56 units high.
    hand.height = 14.0 * scale;
    hand.origin = origin;
    return HandwritingGlyphs::writePaths(word, hand);
}

// Returns the text of one reading, or a marker that matches no expected text if no signal came in
// time or more than one did. The wait counts signals that arrive after it starts, so this suits
// requests answered later; one answered inside recognize() would run into the timeout.
QString readBack(HandRecognitionText &reader, const QList<QPainterPath> &paths)
{
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognize(paths);
    if (!spy.wait(kReadTimeoutMs) || spy.count() != 1)
        return QStringLiteral("<no answer>");
    return spy.first().first().toString();
}
} // namespace

// The macro specializes a template of the global namespace, so it has to stand outside the unnamed
// one above.
Q_DECLARE_METATYPE(HandwritingGlyphs::Hand)

class TestHandRecognitionText : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void readsAWrittenWord_data();
    void readsAWrittenWord();
    void readsEveryDigit_data();
    void readsEveryDigit();
    void readsDigitsSideBySideAsANumber();
    void readsThePenStrokesOfObjectsAtTheirPlace();
    void anEmptyRequestAnswersAtOnceWithoutText();
    void missingLanguageDataIsReported_data();
    void missingLanguageDataIsReported();
    void unreadableCoordinatesAreReported();
    void requestsAnswerInTheirOrder();
    void listsTheInstalledLanguages();
};

// Runs before each data row as well as each test, so a language or data folder set by one cannot
// reach the next, even if that one stopped at a failed check.
void TestHandRecognitionText::init()
{
    // The engine is the plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
    qunsetenv("TESSDATA_PREFIX");
}

// Varies height, place and slant over a few words. The values are constants, so a failing row gets
// the same hand again on the next run.
void TestHandRecognitionText::readsAWrittenWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Hand>("hand");
    const auto hand = [](double height, QPointF origin, double slant, quint32 seed) {
        Hand h;
        h.height = height;
        h.origin = origin;
        h.slantDegrees = slant;
        h.wobble = 0.03;
        h.seed = seed;
        return h;
    };
    QTest::newRow("large") << QStringLiteral("HELLO") << hand(84, {200, 120}, 0, 1);
    QTest::newRow("small, zoomed out") << QStringLiteral("HELLO") << hand(11, {200, 120}, 0, 2);
    QTest::newRow("another word") << QStringLiteral("TIME") << hand(42, {40, 600}, 4, 3);
    QTest::newRow("TEA") << QStringLiteral("TEA") << hand(50, {300, 200}, -4, 4);
    QTest::newRow("TEA, small, leaning") << QStringLiteral("TEA") << hand(30, {900, 500}, 8, 5);
    QTest::newRow("HAT") << QStringLiteral("HAT") << hand(60, {120, 400}, 3, 6);
    QTest::newRow("HAT, large") << QStringLiteral("HAT") << hand(120, {700, 80}, -3, 7);
}

void TestHandRecognitionText::readsAWrittenWord()
{
    QFETCH(QString, word);
    QFETCH(Hand, hand);
    HandRecognitionText reader(nullptr);
    const QString text = readBack(reader, HandwritingGlyphs::writePaths(word, hand));
    QCOMPARE(text, word);
    QVERIFY(!reader.hasError());
    QVERIFY(reader.errorString().isEmpty());
}

// Ten digits, two heights and two places make 40 rows; the row names carry all three, so each is
// distinct.
void TestHandRecognitionText::readsEveryDigit_data()
{
    QTest::addColumn<QString>("digit");
    QTest::addColumn<Hand>("hand");
    quint32 seed = 10;
    for (const QChar digit : QStringLiteral("0123456789")) {
        for (const double height : {40.0, 120.0}) {
            for (const QPointF &place : {QPointF(60, 50), QPointF(1400, 820)}) {
                Hand hand;
                hand.height = height;
                hand.origin = place;
                // Every row leans and wanders its own way.
                hand.slantDegrees = (seed % 3 == 0 ? -1.0 : 1.0) * double(seed % 5);
                hand.wobble = 0.03;
                hand.seed = ++seed;
                QTest::addRow("%c, %g high at %g,%g", digit.toLatin1(), height, place.x(),
                              place.y())
                        << QString(digit) << hand;
            }
        }
    }
}

void TestHandRecognitionText::readsEveryDigit()
{
    QFETCH(QString, digit);
    QFETCH(Hand, hand);
    const QList<QPainterPath> strokes = HandwritingGlyphs::writePaths(digit, hand);
    // Each digit is one stroke, as a person writes it.
    QCOMPARE(strokes.size(), 1);
    HandRecognitionText reader(nullptr);
    QCOMPARE(readBack(reader, strokes), digit);
}

// Two digits in one request have to come back as a single number, without a space between them.
void TestHandRecognitionText::readsDigitsSideBySideAsANumber()
{
    Hand hand;
    hand.height = 60;
    hand.origin = QPointF(500, 300);
    hand.wobble = 0.03;
    HandRecognitionText reader(nullptr);
    QCOMPARE(readBack(reader, HandwritingGlyphs::writePaths(QStringLiteral("25"), hand)),
             QStringLiteral("25"));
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
    // The word starts at (0, 0) and its strokes were moved by (300, 150), so its corner on the
    // page is (300, 150). The frame near (-500, -500) would pull that corner away if it were
    // counted.
    QCOMPARE(reader.textPosition(), QPointF(300, 150));

    // A selection without pen strokes reads nothing and puts the position back to (0, 0).
    reader.recognizeObjects({frame});
    // Compared without a wait: with no pen stroke left, the answer comes from within
    // recognizeObjects.
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.last().first().toString().isNull());
    QCOMPARE(reader.textPosition(), QPointF(0, 0));
    // The reader does not take the objects over, so strokes and frame are deleted here, after
    // their last use.
    qDeleteAll(objects);
}

// A list without paths is answered inside the call. A list of empty paths still gets its answer
// later, which is why just that case goes through readBack.
void TestHandRecognitionText::anEmptyRequestAnswersAtOnceWithoutText()
{
    HandRecognitionText reader(nullptr);
    QSignalSpy spy(&reader, &HandRecognitionText::recognized);
    reader.recognize({});
    QCOMPARE(spy.count(), 1);
    // A null string, not merely an empty one, tells that nothing was read.
    QVERIFY(spy.first().first().toString().isNull());
    QVERIFY(!reader.hasError());
    QVERIFY(reader.errorString().isNull());

    // Objects without a pen stroke leave the position where it was: nothing read.
    auto *shape = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    shape->makeShapeOutline(QRectF(50, 50, 40, 40));
    reader.recognizeObjects({shape});
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.last().first().toString().isNull());
    QCOMPARE(reader.textPosition(), QPointF(0, 0));
    delete shape;

    // Paths without a single point are read as nothing, not as an error.
    QCOMPARE(readBack(reader, {QPainterPath(), QPainterPath()}), QString());
    QVERIFY(!reader.hasError());
}

// All rows must end in the same error. eng itself is installed, yet a value with a path in it must
// not be taken for its name.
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
    // A failed reading still sends its signal, with a null string, so a caller that waits is not
    // left hanging; the reason is in errorString().
    QVERIFY(text.isNull());
    QVERIFY(reader.hasError());
    QCOMPARE(reader.errorString(),
             QStringLiteral("Error: unable to find recognizer. Recognition for current language "
                            "not installed."));

    // Once the data is there again the next job reads, and the error is gone.
    qunsetenv("TESSDATA_PREFIX");
    // The same reader goes on, so language and data folder have to be looked up for each job, not
    // once when the reader is made.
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
    // One infinite coordinate among good strokes has to fail the whole job; no part of the word
    // may come back.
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
    // Both requests are made before the event loop runs, so the second comes in while the first is
    // still unanswered. Their answers may neither swap nor merge.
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
    // The spy outlives the reader it watches and keeps its count.
    QCOMPARE(droppedSpy.count(), 0);
}

void TestHandRecognitionText::listsTheInstalledLanguages()
{
    const QStringList names = installedInkRecognizers();
    QVERIFY(names.contains(QStringLiteral("eng")));
    // osd is Tesseract's data for orientation and script detection, not a language, so it must not
    // be offered as one.
    QVERIFY(!names.contains(QStringLiteral("osd")));

    QTemporaryDir emptyFolder;
    // The folder is looked up anew at each call, so the changed variable shows at once.
    qputenv("TESSDATA_PREFIX", QFile::encodeName(emptyFolder.path() + QLatin1Char('/')));
    QVERIFY(installedInkRecognizers().isEmpty());
}

TAVRIN_TEST_MAIN(TestHandRecognitionText)
#include "tst_handrecognitiontext.moc"
