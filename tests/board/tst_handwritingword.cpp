#include "boardrig.h"

#include "board/multiclick.h"
#include "board/viewcontroller.h"
#include "common/handwritingglyphs.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "core/ocrengine.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/btext.h"
#include "records/toolselection.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {
// The word tool waits a second after the last stroke; the reader then needs a moment.
constexpr int kWordTimeoutMs = 30000;

QList<BText *> textsOf(BPage *page)
{
    QList<BText *> texts;
    for (BObject *object : page->objects()) {
        if (auto *text = dynamic_cast<BText *>(object))
            texts.append(text);
    }
    return texts;
}
} // namespace

// The word handwriting tool on the board: strokes written with scene events become a text
// object where they were written.
class TestHandwritingWord : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // These run first: once the reader's plugin is loaded, it stays for the whole run.
    void wordWithoutTheReaderSaysWhy_data();
    void wordWithoutTheReaderSaysWhy();
    void nextWordIsReadOnceTheReaderLoads();
    void writtenWordBecomesText();
    void nextWordIsCollectedWhileTheLastIsRead();

private:
    void sendScene(QEvent::Type type, const QPointF &at);
    // Each stroke as a press, moves and a release; the strokes' top-left corner comes back.
    QPointF write(const QString &word, const QPointF &origin);
    void writeStrokes(const QList<HandwritingGlyphs::Stroke> &strokes);
};

void TestHandwritingWord::initTestCase()
{
    buildBoard(QSize(1000, 700), QSize(1000, 700), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    Settings::instance()->hrLanguage.clear();
}

void TestHandwritingWord::init()
{
    openDocument(QRectF(0, 0, 1000, 700));
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_TEXT_WORD);
}

void TestHandwritingWord::cleanup()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    closeDocument();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestHandwritingWord::sendScene(QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setScenePos(at);
    event.setLastScenePos(at);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    QApplication::sendEvent(page(), &event);
}

void TestHandwritingWord::writeStrokes(const QList<HandwritingGlyphs::Stroke> &strokes)
{
    for (const HandwritingGlyphs::Stroke &stroke : strokes) {
        sendScene(QEvent::GraphicsSceneMousePress, stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            sendScene(QEvent::GraphicsSceneMouseMove, stroke.at(i));
        sendScene(QEvent::GraphicsSceneMouseRelease, stroke.last());
    }
}

QPointF TestHandwritingWord::write(const QString &word, const QPointF &origin)
{
    HandwritingGlyphs::Hand hand;
    hand.height = 60;
    hand.origin = origin;
    hand.slantDegrees = 2;
    hand.wobble = 0.03;
    const QList<HandwritingGlyphs::Stroke> strokes = HandwritingGlyphs::write(word, hand);
    writeStrokes(strokes);
    return HandwritingGlyphs::boundsOf(strokes).topLeft();
}

void TestHandwritingWord::wordWithoutTheReaderSaysWhy_data()
{
    UnusablePlugin::addRows();
}

void TestHandwritingWord::wordWithoutTheReaderSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QTemporaryDir folder;
    const QString path = folder.filePath(OcrEngineLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);
    OcrEngineLoader::setFolder(folder.path());

    QSignalSpy messages(controller, &ViewController::userMessage);
    write(QStringLiteral("HAT"), QPointF(200, 150));
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, kWordTimeoutMs);
    // The reader's own reason, as the loader gives it.
    QString reason;
    QVERIFY(!OcrEngineLoader::createEngine(&reason));
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Recognition error. ") + reason);
    QVERIFY(reason.contains(path));

    QVERIFY(page()->objects().isEmpty());
    QVERIFY(!controller->multiClickItem()->scene());
    QCOMPARE(document()->undoStack()->count(), 0);
}

void TestHandwritingWord::nextWordIsReadOnceTheReaderLoads()
{
    // The last test left the reader unusable; now the plugin beside the program is there.
    QVERIFY(!OcrEngineLoader::isLoaded());
    QSignalSpy messages(controller, &ViewController::userMessage);
    write(QStringLiteral("TEA"), QPointF(200, 350));
    QTRY_COMPARE_WITH_TIMEOUT(textsOf(page()).size(), 1, kWordTimeoutMs);
    QCOMPARE(textsOf(page()).first()->toPlainText(), QStringLiteral("TEA"));
    QCOMPARE(messages.count(), 0);
}

void TestHandwritingWord::writtenWordBecomesText()
{
    QSignalSpy messages(controller, &ViewController::userMessage);
    const QPointF topLeft = write(QStringLiteral("HAT"), QPointF(240, 180));
    MultiClick *collector = controller->multiClickItem();
    QVERIFY(collector && collector->isActive());
    // The strokes are the collector's until the pause: no object yet.
    QVERIFY(page()->objects().isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(page()->objects().size(), 1, kWordTimeoutMs);
    QCOMPARE(messages.count(), 0);
    const QList<BText *> texts = textsOf(page());
    QCOMPARE(texts.size(), 1);
    BText *text = texts.first();
    QCOMPARE(text->toPlainText(), QStringLiteral("HAT"));
    // The settings' typeface, at the size of the writing rather than the size for typing.
    QCOMPARE(text->font().family(), Settings::instance()->defaultFont.family());
    QVERIFY(text->font().pointSizeF() > Settings::instance()->defaultFont.pointSizeF());
    QVERIFY(text->isFromRecognition());
    QCOMPARE(text->scenePos(), topLeft);
    // The written strokes are gone with the collector.
    QVERIFY(!collector->isActive());
    QVERIFY(!collector->scene());

    QUndoStack *stack = document()->undoStack();
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QVERIFY(page()->objects().isEmpty());
}

void TestHandwritingWord::nextWordIsCollectedWhileTheLastIsRead()
{
    HandwritingGlyphs::Hand hand;
    hand.height = 60;
    hand.origin = QPointF(500, 400);
    const QList<HandwritingGlyphs::Stroke> second
            = HandwritingGlyphs::write(QStringLiteral("TEA"), hand);

    write(QStringLiteral("HAT"), QPointF(100, 100));
    MultiClick *collector = controller->multiClickItem();
    QTRY_VERIFY_WITH_TIMEOUT(!collector->isActive(), kWordTimeoutMs);
    // The pen is on the next word's first stroke when the first word's answer comes. It stays
    // down until then, so that the pause after a stroke cannot end the word on a slow machine.
    const HandwritingGlyphs::Stroke &first = second.first();
    sendScene(QEvent::GraphicsSceneMousePress, first.first());
    for (int i = 1; i < first.size(); ++i)
        sendScene(QEvent::GraphicsSceneMouseMove, first.at(i));
    QVERIFY(collector->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(textsOf(page()).size(), 1, kWordTimeoutMs);
    QCOMPARE(textsOf(page()).first()->toPlainText(), QStringLiteral("HAT"));
    QVERIFY(collector->isActive());
    sendScene(QEvent::GraphicsSceneMouseRelease, first.last());

    writeStrokes(second.mid(1));
    QTRY_COMPARE_WITH_TIMEOUT(textsOf(page()).size(), 2, kWordTimeoutMs);
    BText *next = textsOf(page()).last();
    QCOMPARE(next->toPlainText(), QStringLiteral("TEA"));
    QCOMPARE(next->scenePos(), HandwritingGlyphs::boundsOf(second).topLeft());
}

TAVRIN_TEST_MAIN(TestHandwritingWord)
#include "tst_handwritingword.moc"
