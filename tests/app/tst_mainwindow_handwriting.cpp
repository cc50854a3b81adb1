// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/multiclick.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/boardzoom.h"
#include "common/handwritingglyphs.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "core/ocrengine.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "recognition/formula/formulainkcanvas.h"
#include "recognition/formula/formulapad.h"
#include "records/toolselection.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionsubjects.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// The word tool's one-second pause and a read by the engine.
constexpr int kReadTimeoutMs = 30000;

using HandwritingGlyphs::Stroke;

// The origin and height are in the board's scene units, since writeOnBoard() maps the points from
// the scene. The slight slant and wobble keep the letters from being perfectly straight. Tests
// that need larger letters fill in a Hand of their own.
QList<Stroke> handwriting(const QString &text, const QPointF &origin)
{
    HandwritingGlyphs::Hand hand;
    hand.height = 60;
    hand.origin = origin;
    hand.slantDegrees = 2;
    hand.wobble = 0.02;
    return HandwritingGlyphs::write(text, hand);
}

// The height of a text's letters as they are drawn: the rows of its picture that hold ink.
int inkHeight(BText *text)
{
    const QRectF bounds = text->boundingRect();
    // The size is rounded to whole pixels; two spare ones each way keep the last row and column
    // from being cut off.
    QImage picture(bounds.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A bounding rectangle need not begin at 0,0, so the painter is shifted to bring its top-left
    // corner to the picture's origin.
    painter.translate(-bounds.topLeft());
    QStyleOptionGraphicsItem option;
    option.rect = bounds.toRect();
    text->paint(&painter, &option, nullptr);
    painter.end();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // An alpha above 64, about a quarter of full, leaves out the faint pixels of smoothed
            // edges, which would make the letters seem taller.
            if (qAlpha(picture.pixel(x, y)) > 64) {
                // The first inked row sets the top once, and every inked row moves the bottom
                // down. One pixel settles a row, so the rest of it is skipped.
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // Both end rows count, hence the 1: ink from row 10 to row 69 is 60 high. A picture without
    // ink gives 0.
    return top < 0 ? 0 : bottom - top + 1;
}

// The word's letters stand about as tall as they were written.
void verifyWrittenHeight(BText *text, const QRectF &written)
{
    const int drawn = inkHeight(text);
    // A fifth either way is allowed, as the font's letters are not shaped like the written ones:
    // 60 written accepts 48 to 72, and 120 accepts 96 to 144.
    QVERIFY2(drawn >= written.height() * 0.8 && drawn <= written.height() * 1.2,
             qPrintable(QStringLiteral("letters %1 high, written %2 high")
                                .arg(drawn)
                                .arg(written.height())));
}
} // namespace

// Handwriting and formulas reach the board through the real controls of both interfaces: the
// word tool, "Recognize handwriting" on selected pen strokes, and the formula pad.
class TestMainWindowHandwriting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // Runs first: once the reader's plugin is loaded, it stays for the whole run.
    void wordWithoutTheReaderTellsTheMessagePanel_data();
    void wordWithoutTheReaderTellsTheMessagePanel();
    void touchWordToolWritesText();
    void classicWordToolWritesText();
    void wordLandsWhereWrittenOnAZoomedBoard();
    void largeBlockLettersBecomeOneTextAsTall_data();
    void largeBlockLettersBecomeOneTextAsTall();
    void pausesKeepOneTextPerWrittenLine_data();
    void pausesKeepOneTextPerWrittenLine();
    void wordReadAfterAPageTurnStaysOnItsPage();
    void touchMoreMenuReadsSelectedStrokes();
    void classicRightClickReadsSelectedStrokes();
    void classicMathFormulaInsertsAPicture();
    void touchSubjectsTileShowsTheFormulaPad();

private:
    void openWindow(bool classic);
    void writeTwoAndInsert(FormulaPad *pad);
    // Text tools on the touch bar, then "Handwriting to Text".
    void chooseTouchWordTool();
    // From the board's scene through the view's viewport to the window, the coordinates in which
    // the pointer events are sent.
    QPoint inWindow(const QPointF &scenePoint) const;
    // Each stroke pressed, moved along and released on the board, as a pen writes it.
    void writeOnBoard(const QList<Stroke> &strokes);
    // A lasso drawn with the pointer around the rectangle.
    void lassoAround(const QRectF &rect);
    QList<BText *> texts() const;
    BPage *page() const;
    ModernMenuButton *touchToolButton(const QString &caption) const;
    void clickClassicItem(const QString &item, ClassicMenu::Panel panel, const QString &entry);
    // Pen strokes of the text on the page, selected with the lasso.
    QRectF writeAndSelect(const QString &text, const QPointF &origin);

    // Held by the class and not by each test, so cleanup() can delete the window even when a
    // failed check has left the test early.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowHandwriting::initTestCase()
{
    // The reader is the engine plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
}

// Qt Test runs this after each test function and data row, passed or failed, so the next one
// starts with no popup, no window and the touch interface.
void TestMainWindowHandwriting::cleanup()
{
    // Closing one popup can bring the one below it forward, so this repeats until none is active.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowHandwriting::openWindow(bool classic)
{
    // The settings come first because the window picks its interface when it opens.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

QPoint TestMainWindowHandwriting::inWindow(const QPointF &scenePoint) const
{
    GraphicsView *view = m_window->boardView();
    // mapFromScene() gives whole pixels, so a written point can be off by a fraction. That is why
    // the tests compare positions with a tolerance of 2 units and not exactly.
    return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
}

void TestMainWindowHandwriting::writeOnBoard(const QList<Stroke> &strokes)
{
    // The events go to the native window and not to a widget, so Qt finds the widget under the
    // pointer itself, as it does for real input.
    QWindow *surface = m_window->windowHandle();
    for (const Stroke &stroke : strokes) {
        // The cursor is placed as well, in screen coordinates, so that code asking for the
        // cursor's position gets the start of the stroke. Each stroke must hold at least one
        // point.
        QCursor::setPos(m_window->mapToGlobal(inWindow(stroke.first())));
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, inWindow(stroke.first()));
        // The first point is the press, so moves start at the second. The last point gets a move
        // and then the release.
        for (int i = 1; i < stroke.size(); ++i)
            QTest::mouseMove(surface, inWindow(stroke.at(i)));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, inWindow(stroke.last()));
    }
}

void TestMainWindowHandwriting::lassoAround(const QRectF &rect)
{
    // A margin of 30 on each side keeps the whole of each stroke inside the loop.
    const QRectF around = rect.adjusted(-30, -30, 30, 30);
    // The loop ends 10 units below its start, so it comes back almost to the first corner without
    // landing on it.
    const QList<QPointF> corners{around.topLeft(), around.topRight(), around.bottomRight(),
                                 around.bottomLeft(), around.topLeft() + QPointF(0, 10)};
    Stroke lasso;
    for (int i = 1; i < corners.size(); ++i) {
        // Each side gives eight points from its starting corner on; its end is step 0 of the next
        // side. Four sides and the final corner make 4 * 8 + 1 = 33 points. A side 200 long has a
        // point every 25 units.
        for (int step = 0; step < 8; ++step)
            lasso.append(corners.at(i - 1) + (corners.at(i) - corners.at(i - 1)) * step / 8.0);
    }
    lasso.append(corners.last());
    // The lasso is drawn like any other stroke, so the selection tool must already be chosen; with
    // a pen it would leave ink.
    writeOnBoard({lasso});
}

QList<BText *> TestMainWindowHandwriting::texts() const
{
    QList<BText *> found;
    // The texts come in the order of the page's objects, and callers that index the list rely on
    // it. Strokes and pictures are passed over.
    for (BObject *object : page()->objects()) {
        if (auto *text = dynamic_cast<BText *>(object))
            found.append(text);
    }
    return found;
}

BPage *TestMainWindowHandwriting::page() const
{
    // This is the page on show now, so the result changes when the page is turned.
    return m_window->documents()->document()->currentPage();
}

ModernMenuButton *TestMainWindowHandwriting::touchToolButton(const QString &caption) const
{
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestMainWindowHandwriting::clickClassicItem(const QString &item, ClassicMenu::Panel panel,
                                                 const QString &entry)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *barItem = bar->item(item);
    QVERIFY(barItem);
    // An item that does not fit on the bar is hidden, and "More..." brings it out. It must be
    // visible before it can be clicked.
    if (!barItem->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(barItem->isVisible());
    }
    MainWindowRig::clickThroughWindow(barItem);
    CustomWidget *row = bar->panel(panel);
    // The entry lies in a panel that opens on the item's click, so the panel is waited for first.
    // The entry is then found by its object name, not by its caption.
    QTRY_VERIFY(row->isVisible());
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(entry));
}

QRectF TestMainWindowHandwriting::writeAndSelect(const QString &text, const QPointF &origin)
{
    // The caller must have chosen a pen and the page must be empty, because the number of objects
    // is compared with the number of strokes. An empty rectangle reports failure, and the caller
    // checks for it.
    const QList<Stroke> strokes = handwriting(text, origin);
    writeOnBoard(strokes);
    if (page()->objects().size() != strokes.size())
        return QRectF();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    const QRectF bounds = HandwritingGlyphs::boundsOf(strokes);
    lassoAround(bounds);
    Selection *frame = ViewController::getInstance()->selection();
    // The QTRY macros leave a function with a plain return, which does not compile in one that
    // returns a rectangle. The wait is therefore written out and its result tested.
    if (!QTest::qWaitFor([&] { return frame->selectedObjects().size() == strokes.size(); },
                         kConditionDeadlineMs))
        return QRectF();
    return bounds;
}

void TestMainWindowHandwriting::chooseTouchWordTool()
{
    ModernMenu *bar = m_window->touchMenu();
    MainWindowRig::click(touchToolButton(QStringLiteral("Text")));
    CustomToolDialog *band = nullptr;
    QTRY_VERIFY((band = bar->toolsPanel()->firstVisibleToolDialog()) != nullptr);
    // The button moves along with the sliding band, so a click sent before the band stands still
    // could miss it.
    QTRY_VERIFY(!band->isAnimationRunning());
    CustomWidget *word = band->toolButton(ToolSelection::T_TEXT_WORD);
    QVERIFY(word);
    // simplified() turns line breaks and repeated spaces into single spaces, so the caption
    // compares equal however it is wrapped on the button.
    QCOMPARE(word->text().simplified(), QStringLiteral("Handwriting to Text"));
    MainWindowRig::click(word);
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_TEXT_WORD);
}

void TestMainWindowHandwriting::wordWithoutTheReaderTellsTheMessagePanel_data()
{
    UnusablePlugin::addRows();
}

void TestMainWindowHandwriting::wordWithoutTheReaderTellsTheMessagePanel()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QTemporaryDir folder;
    // The file takes the name that the loader looks for, in a temporary folder of its own that is
    // deleted when the test ends.
    const QString path = folder.filePath(OcrEngineLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    // A row whose source file is absent on this machine is skipped, not failed.
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);
    // The loader is pointed at the folder before the word tool is used, and back at the program's
    // own folder at the end for the tests that follow.
    OcrEngineLoader::setFolder(folder.path());

    openWindow(false);
    chooseTouchWordTool();
    writeOnBoard(handwriting(QStringLiteral("HAT"), QPointF(300, 200)));
    QString reason;
    // The test makes the same failing load itself to learn the reason. The expected message then
    // fits each row's kind of failure without its wording being written here.
    QVERIFY(!OcrEngineLoader::createEngine(&reason));
    const QString expected = QStringLiteral("Recognition error. ") + reason;
    // Every entry is searched, since the hub is shared and may hold other messages too.
    const auto told = [&expected] {
        const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
        return std::any_of(entries.begin(), entries.end(), [&expected](MessageHubEntry *entry) {
            return entry->text() == expected;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(told(), kReadTimeoutMs);
    // Nothing was added, and the written strokes are gone.
    QVERIFY(page()->objects().isEmpty());
    // An item without a scene is no longer on the board, so the strokes that the word tool was
    // collecting have been taken away with it.
    QVERIFY(!ViewController::getInstance()->multiClickItem()->scene());
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
}

void TestMainWindowHandwriting::touchWordToolWritesText()
{
    openWindow(false);
    chooseTouchWordTool();

    const QList<Stroke> strokes = handwriting(QStringLiteral("HAT"), QPointF(300, 200));
    writeOnBoard(strokes);
    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), 1, kReadTimeoutMs);
    QCOMPARE(texts().first()->toPlainText(), QStringLiteral("HAT"));
    // The text's position is compared with the top-left corner of the ink, not with the origin
    // passed to the writer, since the two need not be the same point.
    QVERIFY(QLineF(texts().first()->scenePos(), HandwritingGlyphs::boundsOf(strokes).topLeft())
                    .length()
            < 2.0);
    verifyWrittenHeight(texts().first(), HandwritingGlyphs::boundsOf(strokes));
    // The written strokes went with the word.
    QCOMPARE(page()->objects().size(), 1);
}

void TestMainWindowHandwriting::classicWordToolWritesText()
{
    openWindow(true);
    // The caption differs from the touch interface's, but the click must select the same tool.
    clickClassicItem(QStringLiteral("Text"), ClassicMenu::TextPanel, QStringLiteral("Handwriting"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_TEXT_WORD);

    const QList<Stroke> strokes = handwriting(QStringLiteral("TEA"), QPointF(300, 250));
    writeOnBoard(strokes);
    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), 1, kReadTimeoutMs);
    QCOMPARE(texts().first()->toPlainText(), QStringLiteral("TEA"));
    verifyWrittenHeight(texts().first(), HandwritingGlyphs::boundsOf(strokes));
    QCOMPARE(page()->objects().size(), 1);
}

void TestMainWindowHandwriting::largeBlockLettersBecomeOneTextAsTall_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch word tool") << false;
    QTest::newRow("classic Handwriting") << true;
}

// Large capitals written slowly, with the pause between letters a pen makes, read as one word
// as tall as the writing.
void TestMainWindowHandwriting::largeBlockLettersBecomeOneTextAsTall()
{
    QFETCH(bool, classic);
    openWindow(classic);
    if (classic) {
        clickClassicItem(QStringLiteral("Text"), ClassicMenu::TextPanel,
                         QStringLiteral("Handwriting"));
        QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_TEXT_WORD);
    } else {
        chooseTouchWordTool();
    }
    HandwritingGlyphs::Hand hand;
    hand.height = 120;
    hand.origin = QPointF(300, 220);
    const QList<Stroke> strokes = HandwritingGlyphs::write(QStringLiteral("HI"), hand);
    writeOnBoard(strokes);
    // A first text shows that reading has begun to give results. The object count then settles at
    // 1 only when no stroke and no second text remains.
    QTRY_VERIFY_WITH_TIMEOUT(!texts().isEmpty(), kReadTimeoutMs);
    // One word took all the strokes: a word cut in two would leave strokes or a second text.
    QTRY_COMPARE_WITH_TIMEOUT(page()->objects().size(), 1, kReadTimeoutMs);
    // The texts are joined for the failure message, so a word cut in two would show as "H|I".
    QStringList read;
    for (BText *text : texts())
        read << text->toPlainText();
    QVERIFY2(texts().size() == 1, qPrintable(read.join(QLatin1Char('|'))));
    verifyWrittenHeight(texts().first(), HandwritingGlyphs::boundsOf(strokes));
    QCOMPARE(texts().first()->toPlainText(), QStringLiteral("HI"));
}

void TestMainWindowHandwriting::pausesKeepOneTextPerWrittenLine_data()
{
    // Each piece is written and then left until the word tool has handed it to the reader,
    // as a teacher who stops writing for a moment; the last column waits for its text too.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<QPointF>>("origins");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("waitForText");
    const QPointF start(300, 150);
    // The second letter starts 110 units to the right of the first on the same line, and the two
    // must end as one word.
    QTest::newRow("between the letters") << QStringList{QStringLiteral("H"), QStringLiteral("I")}
                                         << QList<QPointF>{start, start + QPointF(110, 0)}
                                         << QStringList{QStringLiteral("HI")} << true;
    // Here the second word is written as soon as the first has been handed over, possibly while it
    // is still being read. The result must still be one text with a space.
    QTest::newRow("before a second word")
            << QStringList{QStringLiteral("HI"), QStringLiteral("TEA")}
            << QList<QPointF>{start, start + QPointF(280, 0)}
            << QStringList{QStringLiteral("HI TEA")} << false;
    // The second line starts 190 below the first. With letters 120 high that leaves a gap of about
    // 70, and the lines must stay two texts.
    QTest::newRow("two lines") << QStringList{QStringLiteral("HI"), QStringLiteral("TEA")}
                               << QList<QPointF>{start, start + QPointF(0, 190)}
                               << QStringList{QStringLiteral("HI"), QStringLiteral("TEA")} << true;
}

// Big block letters written slowly: a pause inside a line does not cut it into texts, and
// each written line becomes one text as tall as its letters, where it was written.
void TestMainWindowHandwriting::pausesKeepOneTextPerWrittenLine()
{
    QFETCH(QStringList, pieces);
    QFETCH(QList<QPointF>, origins);
    QFETCH(QStringList, expected);
    QFETCH(bool, waitForText);
    openWindow(false);
    chooseTouchWordTool();
    // The strokes are kept piece by piece, so the bounds of each line can be worked out after all
    // of them are written.
    QList<QList<Stroke>> written;
    for (int i = 0; i < pieces.size(); ++i) {
        HandwritingGlyphs::Hand hand;
        hand.height = 120;
        hand.origin = origins.at(i);
        written.append(HandwritingGlyphs::write(pieces.at(i), hand));
        writeOnBoard(written.last());
        // The pause: the word tool hands the piece over once no stroke followed it.
        MultiClick *collecting = ViewController::getInstance()->multiClickItem();
        QVERIFY(collecting);
        QTRY_VERIFY_WITH_TIMEOUT(!collecting->scene(), kReadTimeoutMs);
        // Only pauses between pieces wait here; the text of the last piece is waited for by the
        // checks after the loop.
        if (waitForText && i + 1 < pieces.size())
            QTRY_VERIFY_WITH_TIMEOUT(!texts().isEmpty(), kReadTimeoutMs);
    }

    // The line of each expected text: the pieces that stand on it.
    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), expected.size(), kReadTimeoutMs);
    const auto read = [this] {
        QStringList found;
        for (BText *text : texts())
            found << text->toPlainText();
        return found;
    };
    // The contents are polled, not only the count: with "H" and "I" there is already one text
    // after the first letter, and it has to become "HI".
    QTRY_COMPARE_WITH_TIMEOUT(read(), expected, kReadTimeoutMs);
    // No strokes may be left on the page beside the expected texts.
    QCOMPARE(page()->objects().size(), expected.size());
    for (int line = 0; line < expected.size(); ++line) {
        QList<Stroke> strokes;
        for (int i = 0; i < written.size(); ++i) {
            // A single expected text covers all pieces. Otherwise piece and line have the same
            // index, so a row with several lines needs exactly one piece for each.
            if (expected.size() == 1 || i == line)
                strokes += written.at(i);
        }
        const QRectF bounds = HandwritingGlyphs::boundsOf(strokes);
        BText *text = texts().at(line);
        QVERIFY2(QLineF(text->scenePos(), bounds.topLeft()).length() < 2.0,
                 qPrintable(QStringLiteral("%1 at %2,%3")
                                    .arg(text->toPlainText())
                                    .arg(text->scenePos().x())
                                    .arg(text->scenePos().y())));
        verifyWrittenHeight(text, bounds);
    }
}

void TestMainWindowHandwriting::wordLandsWhereWrittenOnAZoomedBoard()
{
    openWindow(false);
    // The word is written 200 units left of and 100 above the centre of the view. At zoom 2 that
    // is 400 and 200 pixels on screen, so a position or size taken from the screen without mapping
    // it back would be far off.
    QVERIFY(BoardZoom::zoomAndCentre(m_window.get(), 2.0, QPointF(1200, 900)));
    chooseTouchWordTool();
    const QList<Stroke> strokes = handwriting(QStringLiteral("HAT"), QPointF(1000, 800));
    writeOnBoard(strokes);
    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), 1, kReadTimeoutMs);
    QCOMPARE(texts().first()->toPlainText(), QStringLiteral("HAT"));
    const QPointF written = HandwritingGlyphs::boundsOf(strokes).topLeft();
    QVERIFY2(QLineF(texts().first()->scenePos(), written).length() < 2.0,
             qPrintable(QStringLiteral("%1,%2")
                                .arg(texts().first()->scenePos().x())
                                .arg(texts().first()->scenePos().y())));
}

void TestMainWindowHandwriting::wordReadAfterAPageTurnStaysOnItsPage()
{
    openWindow(false);
    BDocument *document = m_window->documents()->document();
    // The second page is needed to turn to. The loop below then goes back to the first one,
    // whichever page is current after adding.
    document->addPage(QString(), QString());
    ModernMenuPage *pages = m_window->touchMenu()->pagePanel();
    while (document->currentPageIndex() > 0)
        MainWindowRig::click(pages->backButton());
    // The page is remembered here, since the current page is another one by the time the word has
    // been read.
    BPage *written = document->currentPage();
    chooseTouchWordTool();
    const QList<Stroke> strokes = handwriting(QStringLiteral("TEA"), QPointF(300, 200));
    writeOnBoard(strokes);
    // The page is turned before the word tool's pause has handed the word to the reader.
    MainWindowRig::click(pages->nextButton());
    QTRY_VERIFY(document->currentPage() != written);
    BPage *next = document->currentPage();
    // texts() looks only at the current page, while this test has to look at the page that was
    // left as well as at the new one.
    const auto wordsOn = [](BPage *page) {
        QList<BText *> found;
        for (BObject *object : page->objects()) {
            if (auto *text = dynamic_cast<BText *>(object))
                found.append(text);
        }
        return found;
    };
    QTRY_COMPARE_WITH_TIMEOUT(wordsOn(written).size(), 1, kReadTimeoutMs);
    QCOMPARE(wordsOn(written).first()->toPlainText(), QStringLiteral("TEA"));
    QVERIFY(QLineF(wordsOn(written).first()->scenePos(),
                   HandwritingGlyphs::boundsOf(strokes).topLeft())
                    .length()
            < 2.0);
    // This is checked after the word has arrived on its own page, so the reader's result has
    // already been placed.
    QVERIFY(wordsOn(next).isEmpty());
}

void TestMainWindowHandwriting::touchMoreMenuReadsSelectedStrokes()
{
    openWindow(false);
    MainWindowRig::click(m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
    const QList<Stroke> strokes = handwriting(QStringLiteral("TEA"), QPointF(300, 200));
    writeOnBoard(strokes);
    // With the pen each stroke becomes an object of its own, so equal counts mean that all the
    // writing has reached the page.
    QTRY_COMPARE(page()->objects().size(), strokes.size());

    MainWindowRig::click(touchToolButton(QStringLiteral("Select")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    const QRectF bounds = HandwritingGlyphs::boundsOf(strokes);
    lassoAround(bounds);
    ViewController *controller = ViewController::getInstance();
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), strokes.size());

    SelectionMenu *menu = controller->selectionMenu();
    // The menu is fetched only after the selection is complete, and it may be null, so the pointer
    // is tested before its visibility.
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *recognize = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QStringLiteral("Recognize handwriting"))
            recognize = entry;
    }
    MainWindowRig::click(recognize);

    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), 1, kReadTimeoutMs);
    BText *text = texts().first();
    QCOMPARE(text->toPlainText(), QStringLiteral("TEA"));
    // The text stands where the strokes begin (the pointer gives whole pixels); the strokes
    // stay.
    QVERIFY(QLineF(text->scenePos(), bounds.topLeft()).length() < 2.0);
    verifyWrittenHeight(text, bounds);
    QCOMPARE(page()->objects().size(), strokes.size() + 1);
}

void TestMainWindowHandwriting::classicRightClickReadsSelectedStrokes()
{
    openWindow(true);
    // The tool is set directly, since this test is about the menu; writeAndSelect() needs the pen
    // to be active.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    const QRectF bounds = writeAndSelect(QStringLiteral("HAT"), QPointF(300, 250));
    QVERIFY(bounds.isValid());

    bool chosen = false;
    // The menu runs modally; the entry is picked from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    // The right click may not return until the menu closes, so nothing after it could pick the
    // entry. The timer fires inside the menu's own event loop and looks for it every 20 ms.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        // The flag is set and the timer stopped before the click, so a later tick cannot choose a
        // second time. It also tells the test that the menu did come up.
        chosen = true;
        poll.stop();
        QAction *recognize = menu->action(QStringLiteral("Recognize handwriting"));
        QVERIFY(recognize && recognize->isVisible() && recognize->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(recognize).center());
    });
    // The timer has to be running before the mouse press that opens the menu.
    poll.start();
    // The click goes to the middle of the selected strokes, so it falls on the selection and not
    // on the empty board.
    const QPoint inside = inWindow(bounds.center());
    QCursor::setPos(m_window->mapToGlobal(inside));
    QTest::mousePress(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, inside);
    QTRY_VERIFY(chosen);

    QTRY_COMPARE_WITH_TIMEOUT(texts().size(), 1, kReadTimeoutMs);
    QCOMPARE(texts().first()->toPlainText(), QStringLiteral("HAT"));
    QVERIFY(QLineF(texts().first()->scenePos(), bounds.topLeft()).length() < 2.0);
    verifyWrittenHeight(texts().first(), bounds);
}

void TestMainWindowHandwriting::classicMathFormulaInsertsAPicture()
{
    openWindow(true);
    clickClassicItem(QStringLiteral("Math Tools"), ClassicMenu::MathPanel,
                     QStringLiteral("Math Formula"));
    FormulaPad *pad = nullptr;
    QTRY_VERIFY((pad = m_window->findChild<FormulaPad *>()) && pad->isVisible());
    QCOMPARE(pad->windowTitle(), QStringLiteral("Math formula recognition"));
    // The pad is written on through its own native window, which must be on screen before it can
    // take pointer events.
    QVERIFY(QTest::qWaitForWindowExposed(pad, kConditionDeadlineMs));

    writeTwoAndInsert(pad);
    // Inserting the formula also closes the pad.
    QVERIFY(!pad->isVisible());
}

// Writes "2" on the pad's canvas with the pointer and inserts it: the picture lands in the
// middle of what the board shows, clear of the page's top-left corner.
void TestMainWindowHandwriting::writeTwoAndInsert(FormulaPad *pad)
{
    auto *canvas = pad->findChild<FormulaInkCanvas *>();
    QVERIFY(canvas);
    HandwritingGlyphs::Hand hand;
    hand.height = 120;
    // The origin is in the canvas's coordinates, 40 left of the middle: a canvas 600 wide gives x
    // 260.
    hand.origin = QPointF(canvas->width() / 2 - 40, 60);
    const QList<Stroke> two = HandwritingGlyphs::write(QStringLiteral("2"), hand);
    QWindow *surface = pad->windowHandle();
    // The pad receives the events, so each canvas point is rounded to whole pixels and mapped to
    // the pad.
    const auto at = [&](const QPointF &p) { return canvas->mapTo(pad, p.toPoint()); };
    for (const Stroke &stroke : two) {
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(stroke.first()));
        for (int i = 1; i < stroke.size(); ++i)
            QTest::mouseMove(surface, at(stroke.at(i)));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(stroke.last()));
    }
    // The digit is written in one go, so a second stroke would mean that the canvas had broken the
    // line.
    QCOMPARE(canvas->strokes().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(pad->formulaText(), QStringLiteral("2"), kReadTimeoutMs);

    auto *insert = pad->findChild<QPushButton *>(QStringLiteral("insert"));
    // The button can be pressed only when it is enabled, so this is waited for after the formula
    // has been read.
    QTRY_VERIFY(insert->isEnabled());
    MainWindowRig::clickThroughWindow(insert);
    // The page must be empty before the pad is used, as the picture is taken to be its first and
    // only object.
    QTRY_COMPARE(page()->objects().size(), 1);
    auto *picture = dynamic_cast<BImage *>(page()->objects().first());
    QVERIFY(picture);
    GraphicsView *view = m_window->boardView();
    // The expected centre is taken from the viewport and mapped to the scene, so it holds for
    // whatever part of the page is on show.
    const QPointF shownCentre = view->mapToScene(view->viewport()->rect().center());
    const QRectF placed = picture->graphicsItem()->sceneBoundingRect();
    QVERIFY2(QLineF(placed.center(), shownCentre).length() < 2.0,
             qPrintable(QStringLiteral("at %1, %2 of %3 x %4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
}

void TestMainWindowHandwriting::touchSubjectsTileShowsTheFormulaPad()
{
    openWindow(false);
    // Asking for the panel makes it if it does not exist yet; the handle then slides this same one
    // out.
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    PullOutWidget *handle = m_window->handles().at(1);
    QCOMPARE(handle->kind(), PullOutWidget::SessionTools);
    // The handle is dragged away from the edge, as a finger pulls the panel out.
    MainWindow *window = m_window.get();
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Six moves of 40 pixels up to 240, not one jump, so the handle sees a steady drag.
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());

    // The second button opens the subjects page, which the check below confirms.
    MainWindowRig::click(panel->menuButtons().at(1));
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects && subjects->isVisible());
    // The Maths section opens with the page.
    QWidget *maths = subjects->findChild<QWidget *>(QStringLiteral("widgetMaths"));
    QTRY_VERIFY(maths->isVisible());
    SessionItemTile *formula = nullptr;
    for (SessionItemTile *tile : maths->findChildren<SessionItemTile *>()) {
        if (tile->text() == QLatin1String("Formula Recognition"))
            formula = tile;
    }
    QVERIFY(formula);
    // A tile can count as visible while it is scrolled out of sight or covered. A non-empty
    // visible region means that some of it can really be clicked.
    QTRY_VERIFY(!formula->visibleRegion().isEmpty());
    MainWindowRig::click(formula);

    FormulaPad *pad = nullptr;
    QTRY_VERIFY((pad = m_window->findChild<FormulaPad *>()) && pad->isVisible());
    QCOMPARE(pad->windowTitle(), QStringLiteral("Math formula recognition"));
    // Choosing the tile slides the panel away again and leaves the pad on screen.
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(pad, kConditionDeadlineMs));
    writeTwoAndInsert(pad);
    QVERIFY(!pad->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowHandwriting)
#include "tst_mainwindow_handwriting.moc"
