// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QUndoStack>

#include <memory>

namespace {
// Scene coordinates of the objects in the lesson. The rectangle lies alone on page 1; the text and
// the picture share page 2, far enough apart that a click in the middle of one does not land on
// the other.
const QPointF kRectangleCentre(400, 300);
const QPointF kPictureTopLeft(500, 200);
const QPointF kTextTopLeft(200, 200);
} // namespace

// A lesson opened, restored or dropped on the real main window: the first edit of an object
// read from the file is undone back to the file's state, and appended objects go again one
// page at a time.
class TestMainWindowOpenHistory : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test and cleanup() after each test or data row,
    // whether it passed or failed.
    void initTestCase();
    void cleanup();
    void openedLessonUndoesEdits_data();
    void openedLessonUndoesEdits();
    void classicOpenUndoesADrag();
    void droppedLessonIsUndoneStepByStep();

private:
    // Asked of the window on each call and not kept, since restoreCopy() replaces the window and
    // opening a lesson may replace the document.
    BDocument *document() const { return m_window->documents()->document(); }
    // A failed QVERIFY in a helper returns from the helper alone, so callers check
    // QTest::currentTestFailed() right after it.
    void openWindow(bool classic);
    // Page 1: a rectangle; page 2: a text and a picture; page 3 blank. Saved, and the board left
    // unchanged.
    QString writeLesson(const QString &name);
    // Returns null if no button of the touch tools panel bears the caption.
    ModernMenuButton *touchButton(const QString &caption) const;
    // Selects the object with a click at the point, apart from any click before.
    void select(const QPointF &scenePoint, BObject *object);
    // Both points are in scene coordinates. The object should be selected first, by select().
    void dragOnBoard(const QPointF &from, const QPointF &to);
    // The centre of the object's bounding box in scene coordinates. The tests compare two such
    // places, so a drag shows as the plain difference.
    QPointF placeOf(BObject *object) const;
    void openFromHome(const QString &file);
    void restoreCopy(const QString &file);

    std::unique_ptr<MainWindow> m_window;
    // Ids of the objects made by writeLesson(). The lesson read back holds other instances, so the
    // tests find them through objectById() and keep no pointer from the writing.
    QString m_rectangleId;
    QString m_textId;
    QString m_pictureId;
};

void TestMainWindowOpenHistory::initTestCase()
{
    // Dialogs drawn by Qt are widgets of this process, which a test can reach; native ones are
    // not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Settings::instance()->systemSaveDialog = false;
}

void TestMainWindowOpenHistory::cleanup()
{
    // restoreCopy() sets the auto-save settings, and they would otherwise carry over to the next
    // test. They are cleared while the window still exists; the classic mode is put back only once
    // it is gone.
    Settings::instance()->autoSaveFilePath.clear();
    Settings::instance()->autoSaveFile = false;
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowOpenHistory::openWindow(bool classic)
{
    // Goes before the window is opened, so that the window comes up with these settings.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // The message panel outlives a window; what an earlier test left there would cover the board.
    MessageHubForm::instance()->hide();
    // With the selection tool a press on the board picks or drags an object and does not draw a
    // new one.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

QString TestMainWindowOpenHistory::writeLesson(const QString &name)
{
    ViewController *controller = ViewController::getInstance();
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    // A square from (350, 250) to (450, 350). Its top edge runs through (400, 250), the point
    // where the tests click to select it.
    outline.addRect(QRectF(kRectangleCentre - QPointF(50, 50), QSizeF(100, 100)));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);
    m_rectangleId = rectangle->objectId();

    // The new page is made current in the document and also handed to the controller, so that the
    // text and the picture added below land on page 2 and not beside the rectangle.
    BPage *second = document()->addPage(QString(), QString());
    document()->setCurrentPage(document()->pages().indexOf(second));
    controller->setPage(second);
    auto *text = new BText(QString());
    text->setPlainText(QStringLiteral("Fractions"), true);
    text->moveBy(kTextTopLeft.x(), kTextTopLeft.y());
    controller->addToCurrentPage(text, false);
    m_textId = text->objectId();
    // 80 by 60 pixels, placed by its top left corner at (500, 200), so the picture is centred near
    // (540, 230).
    QPixmap pixels(80, 60);
    pixels.fill(Qt::darkGreen);
    auto *picture = new BImage(QString());
    picture->setPixmap(kPictureTopLeft, pixels);
    controller->addToCurrentPage(picture, false);
    m_pictureId = picture->objectId();

    // A last page as well: an opened lesson shows its last page at once, and page 2 is then
    // built only later, from its records alone.
    document()->addPage(QString(), QString());

    const QString file = TestEnvironment::current()->tempBase() + QLatin1Char('/') + name;
    // The spy is in place before the save starts. If the signal comes during save() itself, it is
    // already recorded and the wait is skipped; waiting then would run the full ten seconds for a
    // second signal.
    QSignalSpy saved(m_window->documents(), &BDocumentManager::fileSaved);
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, QString());
    if (saved.isEmpty())
        saved.wait(10000);
    // Back to page 1, again in both the document and the controller.
    document()->setCurrentPage(0);
    controller->setPage(document()->currentPage());
    m_window->documents()->setDocumentModified(false);
    return file;
}

ModernMenuButton *TestMainWindowOpenHistory::touchButton(const QString &caption) const
{
    // The buttons are told apart by their visible caption; the first match wins.
    const QList<ModernMenuButton *> buttons
            = m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>();
    for (ModernMenuButton *candidate : buttons) {
        if (candidate->captionText() == caption)
            return candidate;
    }
    return nullptr;
}

void TestMainWindowOpenHistory::select(const QPointF &scenePoint, BObject *object)
{
    // At most three tries, and no click at all if the object is already the whole selection. The
    // comparison is with a list of exactly one object, so a selection that holds anything more
    // does not count.
    Selection *frame = ViewController::getInstance()->selection();
    // A pop-up left open over the board takes the first click for itself.
    for (int attempt = 0; attempt < 3 && frame->selectedObjects() != BObjectList{object};
         ++attempt) {
        // Longer than the double-click interval, so the press is not joined with an earlier one
        // into a double click. With an interval of 400 ms the wait is 450 ms.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        MainWindowRig::pressOnBoard(m_window.get(), scenePoint);
        // The result is not used here, because the loop condition looks at the selection again.
        QTest::qWaitFor([&] { return frame->selectedObjects() == BObjectList{object}; }, 2000);
    }
    // A selection slower than the tries still counts.
    QTRY_VERIFY(frame->selectedObjects() == BObjectList{object});
}

void TestMainWindowOpenHistory::dragOnBoard(const QPointF &from, const QPointF &to)
{
    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    // The events go to the window and not to the board, so a scene point is mapped first to the
    // viewport and then to the window. Both ends are worked out before the press, so nothing that
    // happens during the drag can shift the target.
    const QPoint start = view->viewport()->mapTo(m_window.get(), view->mapFromScene(from));
    const QPoint end = view->viewport()->mapTo(m_window.get(), view->mapFromScene(to));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    // A stop halfway gives the board a real movement before the final position; a 60 pixel drag
    // arrives as two moves of 30.
    QTest::mouseMove(surface, (start + end) / 2);
    QTest::mouseMove(surface, end);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);
}

QPointF TestMainWindowOpenHistory::placeOf(BObject *object) const
{
    // Mapping through the item takes in its position and any transform, so a move shows whichever
    // of them carries it.
    return object->graphicsItem()->mapToScene(object->graphicsItem()->boundingRect().center());
}

void TestMainWindowOpenHistory::openFromHome(const QString &file)
{
    // Set up before the click, so that a load which finishes at once is counted too.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    // The answer is arranged before the button that asks for a file is clicked.
    FileDialogAnswer::chooseNext(this, file);
    ModernMenu *menu = m_window->touchMenu();
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    QVERIFY(home);
    QTRY_VERIFY(home->isVisible());
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    // The next steps work on the board, so the dialog has to be gone first.
    QTRY_VERIFY(home->isHidden());
}

void TestMainWindowOpenHistory::restoreCopy(const QString &file)
{
    // The copy a run that ended without saving left behind, found by the next start.
    Settings *settings = Settings::instance();
    const QString copy
            = TestEnvironment::current()->tempBase() + QStringLiteral("/~autosave.tavrin");
    // QFile::copy() does not overwrite, so a copy left by an earlier run would make it fail.
    // Removing a file that is not there does no harm.
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
    // The window that wrote the lesson is destroyed before the next one is made, so what is
    // restored comes from the file and not from its memory. Pointers into the old window or its
    // document are invalid from here on.
    m_window.reset();
    settings->autoSaveFile = true;
    settings->autoSaveFilePath = copy;
    settings->autoSaveLastFilePath = file;
    MainWindowRig::prepareSettings(false);
    // Constructed here and not through MainWindowRig::open(), so that the spy is attached before
    // the window is shown.
    m_window = std::make_unique<MainWindow>();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->showNormal();
    m_window->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    MessageHubEntry *question = nullptr;
    // value(0) gives null while the list is empty, so the condition is tried again until the first
    // entry appears.
    QTRY_VERIFY_WITH_TIMEOUT((question = MessageHubForm::instance()->entries().value(0)), 15000);
    // Makes sure that the OK pressed next answers the question about restoring and not some other
    // message.
    QCOMPARE(question->text(),
             QStringLiteral("A document to restore was found.\nDo you want to restore it?"));
    question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    // A modal dialog still open would keep the pointer events from the board.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    // The window system may apply the resize later. The drags are mapped through the window's
    // layout, so its size has to settle first.
    QTRY_VERIFY(m_window->height() == 800);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowOpenHistory::openedLessonUndoesEdits_data()
{
    // Both rows run the same checks; only the way the lesson gets onto the board differs.
    QTest::addColumn<bool>("restored");
    QTest::newRow("opened from Home") << false;
    QTest::newRow("restored auto-save copy") << true;
}

void TestMainWindowOpenHistory::openedLessonUndoesEdits()
{
    QFETCH(bool, restored);
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QString lesson = writeLesson(QStringLiteral("yesterday.tavrin"));
    if (restored)
        restoreCopy(lesson);
    else
        openFromHome(lesson);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(document()->currentPageIndex(), 0);
    // Reading the file must leave no steps behind, or the first Undo would take back part of the
    // loading instead of the user's edit.
    QCOMPARE(document()->undoStack()->count(), 0);
    // Looked up only now, because restoreCopy() has replaced the window and its buttons.
    ModernMenuButton *undo = touchButton(QStringLiteral("Undo"));
    ModernMenuButton *redo = touchButton(QStringLiteral("Redo"));
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());

    // Page 1: the rectangle dragged by (60, 0), undone and done again.
    BPage *first = document()->currentPage();
    BObject *rectangle = first->objectById(m_rectangleId);
    QVERIFY(rectangle);
    const QPointF before = placeOf(rectangle);
    // The click goes to (400, 250), on the outline itself. The drag then runs inside the selected
    // rectangle from (420, 320) to (480, 320), which is a move by (60, 0).
    select(kRectangleCentre - QPointF(0, 50), rectangle);
    dragOnBoard(kRectangleCentre + QPointF(20, 20), kRectangleCentre + QPointF(80, 20));
    QTRY_COMPARE(placeOf(rectangle), before + QPointF(60, 0));
    QTRY_VERIFY(undo->isEnabled());
    // Undo lowers the index of the stack and leaves its count alone, so the index should go to
    // steps - 1 and come back to steps with Redo.
    const int steps = document()->undoStack()->count();
    MainWindowRig::click(undo);
    QTRY_COMPARE(document()->undoStack()->index(), steps - 1);
    // Found again by its id after each Undo and Redo. This shows that the object is still on the
    // page, and the old pointer need not be relied on.
    rectangle = first->objectById(m_rectangleId);
    QVERIFY2(rectangle, "Undo took the rectangle off the page");
    QCOMPARE(placeOf(rectangle), before);
    MainWindowRig::click(redo);
    QTRY_COMPARE(document()->undoStack()->index(), steps);
    rectangle = first->objectById(m_rectangleId);
    QVERIFY(rectangle);
    QCOMPARE(placeOf(rectangle), before + QPointF(60, 0));

    // Page 2, built when it is first shown: the text's colour and a drag of the picture.
    MainWindowRig::click(m_window->touchMenu()->pagePanel()->nextButton());
    QTRY_COMPARE(document()->currentPageIndex(), 1);
    BPage *second = document()->currentPage();
    BObject *text = second->objectById(m_textId);
    QVERIFY(text);
    const QPointF textBefore = placeOf(text);
    select(textBefore, text);
    // The text is grabbed at its centre and moved on both axes; the picture further down is moved
    // along one.
    dragOnBoard(textBefore, textBefore + QPointF(40, 40));
    QTRY_COMPARE(placeOf(text), textBefore + QPointF(40, 40));
    MainWindowRig::click(undo);
    text = second->objectById(m_textId);
    QVERIFY2(text, "Undo took the text off the page");
    QTRY_COMPARE(placeOf(text), textBefore);

    BObject *picture = second->objectById(m_pictureId);
    QVERIFY(picture);
    // Taken after the text's Undo, so the picture is measured from the state its own drag starts
    // from.
    const QPointF pictureBefore = placeOf(picture);
    select(pictureBefore, picture);
    dragOnBoard(pictureBefore, pictureBefore + QPointF(0, 70));
    QTRY_COMPARE(placeOf(picture), pictureBefore + QPointF(0, 70));
    MainWindowRig::click(undo);
    picture = second->objectById(m_pictureId);
    QVERIFY2(picture, "Undo took the picture off the page");
    QTRY_COMPARE(placeOf(picture), pictureBefore);
}

void TestMainWindowOpenHistory::classicOpenUndoesADrag()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    const QString lesson = writeLesson(QStringLiteral("classic.tavrin"));
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *file = bar->item(QStringLiteral("File"));
    // The File item may be folded away behind "More...", in which case that is opened first.
    if (!file->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(file->isVisible());
    }
    MainWindowRig::clickThroughWindow(file);
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    FileDialogAnswer::chooseNext(this, lesson);
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    CustomWidget *undo = bar->item(QStringLiteral("Undo"));
    // Waits until Undo is disabled: the opened lesson starts without steps, so the button can only
    // become enabled again through the drag below.
    QTRY_VERIFY(!undo->isEnabled());

    BPage *first = document()->currentPage();
    BObject *rectangle = first->objectById(m_rectangleId);
    QVERIFY(rectangle);
    const QPointF before = placeOf(rectangle);
    select(kRectangleCentre - QPointF(0, 50), rectangle);
    dragOnBoard(kRectangleCentre + QPointF(20, 20), kRectangleCentre + QPointF(80, 20));
    QTRY_COMPARE(placeOf(rectangle), before + QPointF(60, 0));
    QTRY_VERIFY(undo->isEnabled());
    MainWindowRig::clickThroughWindow(undo);
    // The lookup is part of the retried expression, so each try asks the page for the object
    // afresh.
    QTRY_COMPARE(placeOf(first->objectById(m_rectangleId)), before);
}

void TestMainWindowOpenHistory::droppedLessonIsUndoneStepByStep()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QString lesson = writeLesson(QStringLiteral("dropped.tavrin"));
    // The board's own lesson, and the same lesson dropped onto it from a file manager.
    openFromHome(lesson);
    QVERIFY(!QTest::currentTestFailed());
    const int pages = document()->pageCount();
    QCOMPARE(pages, 3);
    // Made after openFromHome(), so it counts the dropped lesson alone.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QWidget *viewport = m_window->boardView()->viewport();
    QMimeData mimeData;
    // The format of a file manager's drop: encoded URLs, each line ended by CR LF.
    mimeData.setData(QStringLiteral("text/uri-list"),
                     QUrl::fromLocalFile(lesson).toEncoded() + QByteArrayLiteral("\r\n"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const QPoint at(100, 100);
    // Enter, move and drop are sent in the order Qt delivers them in a real drag. sendEvent()
    // returns only after the event is handled, so the events and the MIME data can live on the
    // stack.
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // An accepted move means that the board is willing to take the drop at this point.
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    // The dropped pages are added behind the three present ones, 6 in all: indexes 0 to 2 are the
    // board's own, 3 to 5 the appended ones. The last of each three is blank.
    QCOMPARE(document()->pageCount(), 2 * pages);

    // Every appended object is on its page; the board's own are on theirs.
    BPage *ownFirst = document()->page(0);
    BPage *ownSecond = document()->page(1);
    BPage *appendedFirst = document()->page(3);
    BPage *appendedSecond = document()->page(4);
    QCOMPARE(appendedFirst->objects().size(), 1);
    QCOMPARE(appendedSecond->objects().size(), 2);
    BObject *appendedRectangle = appendedFirst->objects().first();
    // Two pages with objects: one step each, and none for the board's own.
    QUndoStack *stack = document()->undoStack();
    QCOMPARE(stack->count(), 2);

    // A drag of an appended object, and Undo puts it back.
    ModernMenuPage *pagePanel = m_window->touchMenu()->pagePanel();
    // The page shown after the drop may lie on either side of index 3, so the test turns back or
    // forward as needed. Only one of the two loops has work to do.
    while (document()->currentPageIndex() > 3)
        MainWindowRig::click(pagePanel->backButton());
    while (document()->currentPageIndex() < 3)
        MainWindowRig::click(pagePanel->nextButton());
    QTRY_COMPARE(document()->currentPageIndex(), 3);
    const QPointF before = placeOf(appendedRectangle);
    // Turning pages is a step of its own.
    const int steps = stack->count();
    select(kRectangleCentre - QPointF(0, 50), appendedRectangle);
    dragOnBoard(kRectangleCentre + QPointF(20, 20), kRectangleCentre + QPointF(80, 20));
    QTRY_COMPARE(placeOf(appendedRectangle), before + QPointF(60, 0));
    QTRY_COMPARE(stack->count(), steps + 1);
    ModernMenuButton *undo = touchButton(QStringLiteral("Undo"));
    QVERIFY(undo);
    MainWindowRig::click(undo);
    // Only the drag is taken back; the steps of the page turns and of the drop remain below it.
    QTRY_COMPARE(stack->index(), steps);
    QCOMPARE(appendedFirst->objects().size(), 1);
    QCOMPARE(placeOf(appendedFirst->objects().first()), before);

    // Further Undos take the appended objects off their pages; the board's own stay.
    while (stack->index() > 0) {
        // One Undo at a time, each waited for before the next click. The board's own pages are
        // counted after every step, so a step that touched them would fail at once and not only at
        // the end.
        const int index = stack->index();
        MainWindowRig::click(undo);
        QTRY_COMPARE(stack->index(), index - 1);
        QCOMPARE(ownFirst->objects().size(), 1);
        QCOMPARE(ownSecond->objects().size(), 2);
    }
    QCOMPARE(appendedFirst->objects().size(), 0);
    QCOMPARE(appendedSecond->objects().size(), 0);
    // With the index at 0 nothing is left to undo, and the button has to show it.
    QVERIFY(!undo->isEnabled());
}

TAVRIN_TEST_MAIN(TestMainWindowOpenHistory)
#include "tst_mainwindow_openhistory.moc"
