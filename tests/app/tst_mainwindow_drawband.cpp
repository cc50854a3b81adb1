// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

// The touch bar's Draw band on the very first start, with no settings file: a shape is an
// outline until the teacher picks a fill, and an empty text box left behind takes no drag.
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/inputready.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

class TestMainWindowDrawBand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstShapeIsUnfilled();
    void emptyTextBoxLeftBehindTakesNoDrag();
    void emptyTextLeavesNoHistory();
    void emptiedTextGoesInOneStep();

private:
    ModernMenuButton *barButton(const QString &caption) const;
    void drag(const QPoint &from, const QPoint &to);
    void clickBoard(const QPoint &place);
    // Taps a button of the touch bar once its bands have stopped fading, and waits until the
    // band it opens has faded in: a tap during a fade is the bands' own affair, not the text's.
    void tapBar(const QString &caption);
    int textCount() const;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDrawBand::initTestCase()
{
    QVERIFY(!QFile::exists(TestEnvironment::current()->userFolder()
                           + QStringLiteral("settings.data")));
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

ModernMenuButton *TestMainWindowDrawBand::barButton(const QString &caption) const
{
    // On the bar, or in its More panel when the bar has no room for it.
    for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
        if (button->captionText() == caption && button->isWanted())
            return button;
    }
    return nullptr;
}

// A drag across the board, in the board view's own coordinates.
void TestMainWindowDrawBand::drag(const QPoint &from, const QPoint &to)
{
    QWidget *viewport = m_window->boardView()->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(from));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(surface, at(from + (to - from) * step / 10));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(to));
}

void TestMainWindowDrawBand::tapBar(const QString &caption)
{
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    MainWindowRig::tapBarButton(*m_window, barButton(caption));
    // The band it opens takes the keyboard once shown: a tap on the board before then would
    // make a text whose keys go to the band.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
}

void TestMainWindowDrawBand::clickBoard(const QPoint &place)
{
    QWidget *viewport = m_window->boardView()->viewport();
    QCursor::setPos(viewport->mapToGlobal(place));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      viewport->mapTo(m_window.get(), place));
}

int TestMainWindowDrawBand::textCount() const
{
    int count = 0;
    for (BObject *object : m_window->documents()->document()->currentPage()->objects())
        count += dynamic_cast<BText *>(object) ? 1 : 0;
    return count;
}

void TestMainWindowDrawBand::firstShapeIsUnfilled()
{
    tapBar(QStringLiteral("Draw"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QWidget *viewport = m_window->boardView()->viewport();
    drag(QPoint(300, 200), QPoint(500, 350));

    BPage *page = m_window->documents()->document()->currentPage();
    QTRY_COMPARE(page->objects().size(), 1);
    const QBrush brush = page->objects().first()->brush();
    QVERIFY2(brush.style() == Qt::NoBrush || brush.color().alpha() == 0,
             qPrintable(brush.color().name()));
    // The inside shows the page.
    viewport->update();
    QCoreApplication::processEvents();
    const QImage shown = viewport->grab().toImage();
    QCOMPARE(shown.pixelColor(400, 275), shown.pixelColor(100, 600));
}

void TestMainWindowDrawBand::emptyTextBoxLeftBehindTakesNoDrag()
{
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    tapBar(QStringLiteral("Text"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_TEXT);
    QWidget *viewport = m_window->boardView()->viewport();
    const QPoint place(600, 420);
    const auto textCount = [page] {
        int count = 0;
        for (BObject *object : page->objects())
            count += dynamic_cast<BText *>(object) ? 1 : 0;
        return count;
    };
    // One click makes the text box, in edit mode.
    QCursor::setPos(viewport->mapToGlobal(place));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      viewport->mapTo(m_window.get(), place));
    QTRY_COMPARE(textCount(), 1);
    QVERIFY(ViewController::getInstance()->selection()->isEditTextMode());

    // The teacher leaves it empty and draws a rectangle over the same place: one click on
    // the bar ends the edit and picks the tool.
    tapBar(QStringLiteral("Draw"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QTRY_COMPARE(textCount(), 0);
    drag(place + QPoint(5, 5), place + QPoint(180, 120));
    QTRY_COMPARE(page->objects().size(), before + 1);
    QCOMPARE(textCount(), 0);
}

void TestMainWindowDrawBand::emptyTextLeavesNoHistory()
{
    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    QUndoStack *stack = document->undoStack();
    ToolSelection *tools = ToolSelection::instance();
    // A stroke with the pen.
    tapBar(QStringLiteral("Pens"));
    QTRY_COMPARE(ToolSelection::toolGroup(tools->currentTool()), ToolSelection::T_PEN);
    const int objects = page->objects().size();
    drag(QPoint(150, 500), QPoint(350, 560));
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QTRY_VERIFY(stack->canUndo());
    const int steps = stack->count();
    const int index = stack->index();

    // A stray tap with the Text tool, left empty for the Draw band.
    tapBar(QStringLiteral("Text"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_TEXT);
    clickBoard(QPoint(700, 250));
    QTRY_COMPARE(textCount(), 1);
    tapBar(QStringLiteral("Draw"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QTRY_COMPARE(textCount(), 0);
    QCOMPARE(stack->count(), steps);
    QCOMPARE(stack->index(), index);
    QVERIFY(!stack->canRedo());

    // Undo takes the stroke, Redo brings it back; no text comes back either way.
    QVERIFY(document->undo());
    QTRY_COMPARE(page->objects().size(), objects);
    QCOMPARE(textCount(), 0);
    QVERIFY(document->redo());
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QCOMPARE(textCount(), 0);
    QVERIFY(!stack->canRedo());

    // Saved and opened again, the lesson holds no text.
    BDocumentManager *manager = m_window->documents();
    const QString lesson = QDir::tempPath() + QStringLiteral("/no empty text.tavrin");
    QSignalSpy saved(manager, &BDocumentManager::fileSaved);
    QSignalSpy failed(manager, &BDocumentManager::loadError);
    manager->save(lesson, BDocumentManager::TavrinFormat, QString());
    QTRY_VERIFY_WITH_TIMEOUT(saved.count() + failed.count() > 0, 20000);
    QVERIFY(failed.isEmpty());
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    manager->load(lesson, BDocumentManager::TavrinFormat, true);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() + failed.count() > 0, 20000);
    QVERIFY(failed.isEmpty());
    BDocument *opened = manager->document();
    int texts = 0;
    int strokes = 0;
    for (BPage *openedPage : opened->pages()) {
        for (BObject *object : openedPage->objectList()) {
            texts += dynamic_cast<BText *>(object) ? 1 : 0;
            strokes += ToolSelection::toolGroup(ToolSelection::Tools(object->objectType()))
                                       == ToolSelection::T_PEN
                               ? 1
                               : 0;
        }
    }
    QCOMPARE(texts, 0);
    QVERIFY(strokes >= 1);
}

void TestMainWindowDrawBand::emptiedTextGoesInOneStep()
{
    BDocument *document = m_window->documents()->document();
    QUndoStack *stack = document->undoStack();
    ToolSelection *tools = ToolSelection::instance();
    Selection *frame = ViewController::getInstance()->selection();
    GraphicsView *view = m_window->boardView();
    tapBar(QStringLiteral("Text"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_TEXT);
    const QPoint place(450, 330);
    clickBoard(place);
    QTRY_VERIFY(frame->isEditTextMode());
    auto *text = dynamic_cast<BText *>(frame->selectedObjects().value(0));
    QVERIFY(text);
    QVERIFY(InputReady::waitForKeyboard(view, text));
    QTest::keyClicks(view->viewport(), QStringLiteral("abc"));
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
    const QString id = text->objectId();
    tapBar(QStringLiteral("Draw"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QTRY_VERIFY(!frame->isEditTextMode());
    QCOMPARE(textCount(), 1);

    // Selected, edited again from its menu, emptied and left.
    tapBar(QStringLiteral("Select"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SELECTION);
    // The Draw band fades out first.
    ModernMenuTools *toolBar = m_window->touchMenu()->toolsPanel();
    QTRY_VERIFY(!toolBar->firstVisibleToolDialog());
    // On its letters, not on the width it keeps beside them.
    const QRectF box = text->sceneBoundingRect();
    clickBoard(view->mapFromScene(QPointF(box.left() + 8, box.center().y())));
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::clickThroughWindow(menu->button(QStringLiteral("buttonEdit")));
    QTRY_VERIFY(frame->isEditTextMode());
    QCOMPARE(frame->selectedObjects().value(0), text);
    QVERIFY(InputReady::waitForKeyboard(view, text));
    const int steps = stack->count();
    QTest::keyClick(view->viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view->viewport(), Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), QString());
    tapBar(QStringLiteral("Draw"));
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QTRY_COMPARE(textCount(), 0);
    QCOMPARE(stack->count(), steps + 1);

    // One Undo brings the text back with what it held.
    QVERIFY(document->undo());
    QTRY_COMPARE(textCount(), 1);
    auto *back = dynamic_cast<BText *>(document->findObject(id));
    QVERIFY(back);
    QCOMPARE(back->toPlainText(), QStringLiteral("abc"));
}

TAVRIN_TEST_MAIN(TestMainWindowDrawBand)
#include "tst_mainwindow_drawband.moc"
