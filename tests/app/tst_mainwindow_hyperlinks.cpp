// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenuedit.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QSet>
#include <QStyleHints>
#include <QUndoStack>
#include <QUrl>

#include <memory>

// Links on the real main window: a person selects a shape, presses its link badge and edits
// its link through the selection menu; a linked board document asks before the board's
// unsaved work is replaced.
class TestMainWindowHyperlinks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for each data row, so no test starts
    // with another's window, objects or undo steps.
    void init();
    void cleanup();
    void badgeFollowsAndEditorChangesTheLink();
    // The `_data` suffix is how Qt Test pairs this table with the function of the same name;
    // renaming one without the other breaks the link.
    void editorShowsEachObjectsOwnLink_data();
    void editorShowsEachObjectsOwnLink();
    void linkedDocumentAsksBeforeReplacingWork();
    void cutWhileEditingLeavesNothingToWrite();
    void okWritesOnlyTheObjectsStillThere();
    void editorFollowsTheBoardIntoDesktopMode();

private:
    // The object is handed to the current page, and callers keep the returned pointer only to
    // compare or inspect it; none of them deletes it.
    BPath *addRectangle(const QRectF &rect, const QString &link = QString());
    // Selects the object under the point and opens the link editor from "more".
    EditHyperLink *openEditorAt(const QPointF &scenePoint);
    // Compares whole entry texts, so a message that merely contains the text does not count.
    static bool hubShows(const QString &text);

    // Filled by init() and destroyed by cleanup(), so test functions can use it without creating a
    // window themselves.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowHyperlinks::init()
{
    // The settings are put in place before the window is opened, so that it starts up with them
    // already in force.
    MainWindowRig::prepareSettings(false);
    Settings::instance()->systemSaveDialog = false;
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowHyperlinks::cleanup()
{
    m_window.reset();
}

// The link is set on the object before the page receives it, so the tests start from an object
// that already carries its link and not from an edit made to it.
BPath *TestMainWindowHyperlinks::addRectangle(const QRectF &rect, const QString &link)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    rectangle->setHyperlink(link);
    QPainterPath outline;
    outline.addRect(rect);
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    return rectangle;
}

// Looks at the hub once and does not wait. A caller expecting a message that arrives later has to
// poll, as QTRY_VERIFY does in the badge test.
bool TestMainWindowHyperlinks::hubShows(const QString &text)
{
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text() == text)
            return true;
    }
    return false;
}

// Walks the whole path a user takes: press, selection menu, "more", entry, editor. Each stage
// waits for its widget before the next click. Failures come back as a null pointer because QVERIFY
// can only be used in a function returning void, so callers must check the result.
EditHyperLink *TestMainWindowHyperlinks::openEditorAt(const QPointF &scenePoint)
{
    ViewController *controller = ViewController::getInstance();
    // Apart from a press before, so that it does not read as a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint);
    // Exactly one object must be selected. Two overlapping hits or a missed press both run into
    // the deadline and give null.
    if (!QTest::qWaitFor([&] { return controller->selection()->selectedObjects().size() == 1; },
                         kConditionDeadlineMs))
        return nullptr;
    SelectionMenu *menu = controller->selectionMenu();
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    // The entry is found by its exact caption. If none matches, nothing is clicked and the wait
    // for the editor below decides the outcome.
    for (EditMenuEntry *candidate : edit->entries()) {
        if (candidate->caption() == QStringLiteral("Edit Hyperlink"))
            MainWindowRig::click(candidate);
    }
    EditHyperLink *editor = controller->hyperlinkEditor();
    if (!editor || !QTest::qWaitFor([editor] { return editor->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return editor;
}

// Each row opens the editor on one object and then on another, to show that nothing of the first
// link remains for the second. An object without a link is expected to show the file kind and an
// empty field.
void TestMainWindowHyperlinks::editorShowsEachObjectsOwnLink_data()
{
    QTest::addColumn<QString>("firstLink");
    QTest::addColumn<QString>("secondLink");
    // The kind travels as an int, so the enum needs no metatype declaration; the test casts the
    // editor's kind to match.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message, then no link")
            << "txt://Hello" << QString() << int(EditHyperLink::FileKind) << QString();
    QTest::newRow("anchor, then no link")
            << "pos://Start,end,1" << QString() << int(EditHyperLink::FileKind) << QString();
    QTest::newRow("message, then a web address")
            << "txt://Hello"
            << "http://example.org" << int(EditHyperLink::UrlKind) << "example.org";
}

void TestMainWindowHyperlinks::editorShowsEachObjectsOwnLink()
{
    QFETCH(QString, firstLink);
    QFETCH(QString, secondLink);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    addRectangle(QRectF(200, 200, 200, 120), firstLink);
    addRectangle(QRectF(600, 200, 200, 120), secondLink);

    // The first rectangle spans x 200 to 400 with its top at y 200, so (300, 200) is the middle of
    // its top edge and the press lands on the drawn outline. (700, 200) is the same spot on the
    // second one.
    EditHyperLink *editor = openEditorAt(QPointF(300, 200));
    QVERIFY(editor);
    // The first object's own kind of link.
    QVERIFY(editor->currentKind() != EditHyperLink::FileKind);
    // Without hiding it here, the visibility wait in the next openEditorAt() could be satisfied by
    // this first showing.
    editor->hide();

    editor = openEditorAt(QPointF(700, 200));
    QVERIFY(editor);
    QCOMPARE(int(editor->currentKind()), kind);
    QCOMPARE(editor->linkEdit()->text(), shown);
    // The check box is looked up by object name, which has to stay in step with the editor. It
    // must be unticked for the second object in every row.
    QVERIFY(!editor->findChild<CustomCheckBox *>(QStringLiteral("cb_Animated"))->isChecked());
}

void TestMainWindowHyperlinks::badgeFollowsAndEditorChangesTheLink()
{
    ViewController *controller = ViewController::getInstance();
    BPath *rectangle = addRectangle(QRectF(300, 200, 240, 160), QStringLiteral("txt://Hello"));
    QUndoStack *stack = m_window->documents()->document()->undoStack();

    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{rectangle});
    QTRY_VERIFY(frame->isBadgeVisible());

    // The badge lies below the frame.
    const QRectF badge = frame->handleRect(Selection::Badge);
    // An empty rectangle would still have a centre, and the press below would then land somewhere
    // meaningless.
    QVERIFY(!badge.isEmpty());
    // handleRect() is in the frame's own coordinates while pressOnBoard() takes scene coordinates,
    // hence the mapping.
    const QPointF badgeCentre = frame->mapToScene(badge.center());
    // Scene y grows downwards, so a larger y than the frame's centre means the badge is in the
    // lower part.
    QVERIFY(badgeCentre.y() > frame->mapToScene(frame->boundingRect()).boundingRect().center().y());
    MainWindowRig::pressOnBoard(m_window.get(), badgeCentre);
    QTRY_VERIFY(hubShows(QStringLiteral("Message: Hello")));
    // Following the link also drops the selection, which is why the rectangle has to be selected
    // again before it can be edited.
    QVERIFY(frame->selectedObjects().isEmpty());

    // Select again and change the link through "more"; the wait keeps the press from
    // reading as the second half of a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{rectangle});
    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *entry = nullptr;
    for (EditMenuEntry *candidate : edit->entries()) {
        if (candidate->caption() == QStringLiteral("Edit Hyperlink"))
            entry = candidate;
    }
    // Taken before the editor opens, so the comparison after OK counts everything the edit pushes,
    // including any step caused by merely opening it.
    const int steps = stack->count();
    MainWindowRig::click(entry);

    EditHyperLink *editor = controller->hyperlinkEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // The six kinds are pictures over check boxes, each named in a tool tip of its own.
    QSet<QString> names;
    // The loop relies on the enumerators from FileKind to AnchorKind being consecutive. Names are
    // gathered in a set, so two kinds sharing a tool tip would leave fewer than six.
    for (int kind = EditHyperLink::FileKind; kind <= EditHyperLink::AnchorKind; ++kind) {
        const auto which = EditHyperLink::Kind(kind);
        QVERIFY(editor->kindIcon(which) && editor->kindBox(which));
        const QString name = editor->kindIcon(which)->toolTip();
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(kind)));
        QCOMPARE(editor->kindBox(which)->toolTip(), name);
        names.insert(name);
    }
    QCOMPARE(names.size(), 6);
    MainWindowRig::click(editor->kindBox(EditHyperLink::MessageKind));
    QCOMPARE(editor->currentKind(), EditHyperLink::MessageKind);
    editor->linkEdit()->clear();
    editor->linkEdit()->setFocus();
    QTest::keyClicks(editor->linkEdit(), QStringLiteral("hi"));
    MainWindowRig::click(editor->acceptButton());

    QTRY_COMPARE(rectangle->hyperlink(), QStringLiteral("txt://hi"));
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(stack->count(), steps + 1);
    stack->undo();
    QCOMPARE(rectangle->hyperlink(), QStringLiteral("txt://Hello"));
}

void TestMainWindowHyperlinks::linkedDocumentAsksBeforeReplacingWork()
{
    const QString lesson
            = TestEnvironment::current()->tempBase() + QStringLiteral("/lesson.notebook");
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04");
    // Closed before the link is followed, so the bytes are on disk when the application reads the
    // file.
    file.close();
    const QString question
            = QStringLiteral("The document has been modified. Do you want to save your changes?");
    ViewController *controller = ViewController::getInstance();
    BDocumentManager *documents = m_window->documents();
    BPath *work = addRectangle(QRectF(100, 100, 50, 50));
    // Kept to compare identity after Cancel: the very same document object must still be open. It
    // is not used after Discard, when it may have been replaced.
    BDocument *document = documents->document();
    // Set explicitly, so the question does not depend on whether adding a rectangle this way marks
    // the document as modified.
    documents->setDocumentModified(true);
    // Starts empty so that a path found here later can only come from the load under test.
    Settings::instance()->_lastLoadPath.clear();

    // Called straight after the link is followed, without waiting, so the question must be in the
    // hub by the time itemHyperLinkClicked() returns. The last matching entry wins if an earlier
    // question is still listed.
    const auto answer = [&](QDialogButtonBox::StandardButton button) {
        MessageHubEntry *asked = nullptr;
        for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
            if (entry->text() == question)
                asked = entry;
        }
        QVERIFY(asked);
        asked->findChild<QDialogButtonBox *>()->button(button)->click();
    };

    controller->itemHyperLinkClicked(QUrl::fromLocalFile(lesson).toString(), 5);
    answer(QDialogButtonBox::Cancel);
    // Gives a lesson that a Cancel should not open its chance to replace the document.
    QTest::qWait(50);
    QCOMPARE(documents->document(), document);
    QVERIFY(document->currentPage()->objects().contains(work));
    QVERIFY(documents->isDocumentModified());
    QVERIFY(Settings::instance()->_lastLoadPath.isEmpty());

    // Discarding the work lets the document open.
    controller->itemHyperLinkClicked(QUrl::fromLocalFile(lesson).toString(), 5);
    answer(QDialogButtonBox::Discard);
    // The recorded path is the sign that loading went ahead; the contents of the opened document
    // are not examined.
    QTRY_COMPARE(Settings::instance()->_lastLoadPath, lesson);
}

// The editor is left open with "hi" typed while its only object is cut. Pressing OK must then
// neither add an undo step nor alter the object waiting on the clipboard.
void TestMainWindowHyperlinks::cutWhileEditingLeavesNothingToWrite()
{
    ViewController *controller = ViewController::getInstance();
    BPath *rectangle = addRectangle(QRectF(300, 200, 240, 160));
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    EditHyperLink *editor = openEditorAt(QPointF(420, 200));
    QVERIFY(editor);
    MainWindowRig::click(editor->kindBox(EditHyperLink::MessageKind));
    editor->linkEdit()->setFocus();
    QTest::keyClicks(editor->linkEdit(), QStringLiteral("hi"));

    // The board stays usable: the rectangle is selected again and cut with the touch bar.
    Selection *frame = controller->selection();
    // Works whether or not opening the editor kept the selection; the extra press, with its wait
    // against a double click, is made only when it was lost.
    if (frame->selectedObjects() != BObjectList{rectangle}) {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
        QTRY_COMPARE(frame->selectedObjects(), BObjectList{rectangle});
    }
    ModernMenuButton *cut = nullptr;
    for (ModernMenuButton *button :
         m_window->touchMenu()->editPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Cut"))
            cut = button;
    }
    QVERIFY(cut);
    QTRY_VERIFY(cut->isVisible());
    MainWindowRig::click(cut);
    BPage *page = m_window->documents()->document()->currentPage();
    QTRY_VERIFY(page->objects().isEmpty());
    // Counted after the cut, so the cut's own step is included and any difference after OK would
    // come from the editor.
    const int steps = stack->count();

    QVERIFY(editor->isVisible());
    MainWindowRig::click(editor->acceptButton());
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(stack->count(), steps);

    // The key goes to the native window and not to a chosen widget, so it takes the normal route
    // through focus and shortcuts.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(page->objects().size(), 1);
    // The pasted object shows what the cut stored: the rectangle had no link, and the "hi" typed
    // before the cut must not have reached it.
    QVERIFY(page->objects().first()->hyperlink().isEmpty());
}

// Of two objects being edited together, one disappears before OK. The other must still get the
// link, in one undo step.
void TestMainWindowHyperlinks::okWritesOnlyTheObjectsStillThere()
{
    ViewController *controller = ViewController::getInstance();
    BPath *kept = addRectangle(QRectF(200, 200, 200, 120));
    BPath *deleted = addRectangle(QRectF(600, 200, 200, 120));
    Selection *frame = controller->selection();
    // Starts from an empty selection, so the editor is opened for exactly the two objects added
    // next.
    frame->removeSelectedItems();
    frame->addObject(kept, false);
    frame->addObject(deleted, false);
    // The selection menu offers no link for several objects; the controller's command does.
    controller->itemEditHyperLink();
    EditHyperLink *editor = controller->hyperlinkEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    MainWindowRig::click(editor->kindBox(EditHyperLink::MessageKind));
    editor->linkEdit()->setFocus();
    QTest::keyClicks(editor->linkEdit(), QStringLiteral("hi"));

    // From here on the pointer is not dereferenced, as the test makes no assumption about whether
    // the object outlives its removal.
    controller->removeSceneObject(deleted);
    BPage *page = m_window->documents()->document()->currentPage();
    QCOMPARE(page->objects(), QList<BObject *>{kept});
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    // Counted after the removal, so the one extra step expected below belongs to the link change
    // alone.
    const int steps = stack->count();
    MainWindowRig::click(editor->acceptButton());
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(kept->hyperlink(), QStringLiteral("txt://hi"));
    QCOMPARE(stack->count(), steps + 1);
}

// A single editor instance is reused across both modes. It must be reparented with each switch, or
// it would belong to a window the user is no longer working in.
void TestMainWindowHyperlinks::editorFollowsTheBoardIntoDesktopMode()
{
    ViewController *controller = ViewController::getInstance();
    addRectangle(QRectF(300, 200, 240, 160));
    EditHyperLink *editor = openEditorAt(QPointF(420, 200));
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), m_window.get());
    editor->closeWidget();
    QTRY_VERIFY(!editor->isVisible());

    // The handle is picked by position and its kind checked before the click, so a changed order
    // fails here and does not press a different handle.
    PullOutWidget *handle = m_window->handles().at(2);
    QCOMPARE(handle->kind(), int(PullOutWidget::DesktopMode));
    MainWindowRig::click(handle);
    // The view pointer is tested first because it may still be null while the mode is changing.
    QTRY_VERIFY(m_window->desktopBoardView() && m_window->desktopBoardView()->isVisible());
    GraphicsView *overlay = m_window->desktopBoardView();
    QVERIFY(QTest::qWaitForWindowExposed(overlay, kConditionDeadlineMs));
    // Already true while the editor is closed: the switch itself moves it, not the next opening.
    QCOMPARE(editor->parentWidget(), overlay);

    // A rectangle over the desktop, selected, and its link edited from the selection menu.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BPath *over = addRectangle(QRectF(300, 200, 240, 160));
    Selection *frame = controller->selection();
    // Here the object is selected through the frame directly, as pressOnBoard() is aimed at the
    // main window and not at the overlay.
    frame->removeSelectedItems();
    frame->addObject(over, false);
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{over});
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::clickThroughWindow(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    for (EditMenuEntry *candidate : edit->entries()) {
        if (candidate->caption() == QStringLiteral("Edit Hyperlink"))
            MainWindowRig::clickThroughWindow(candidate);
    }
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(controller->hyperlinkEditor(), editor);
    QCOMPARE(editor->parentWidget(), overlay);
    // In Qt a widget can have a parent and still be a top-level window. Over the desktop the
    // editor has to be one, while the overlay remains its owner.
    QVERIFY(editor->isWindow());
    editor->closeWidget();

    // Back in the window the editor opens over the window again.
    m_window->showAppMode();
    // Checked before the editor is opened again, so it proves that leaving desktop mode moves it
    // back.
    QCOMPARE(editor->parentWidget(), m_window.get());
    // Both rectangles in this test use the same geometry, so (420, 200) is the middle of the top
    // edge of either; openEditorAt() needs just one object selected there.
    QVERIFY(openEditorAt(QPointF(420, 200)));
    QCOMPARE(editor->parentWidget(), m_window.get());
}

// Supplies main() for this test class. The moc include after it is needed because a class with
// Q_OBJECT is declared in a source file and not in a header.
TAVRIN_TEST_MAIN(TestMainWindowHyperlinks)
#include "tst_mainwindow_hyperlinks.moc"
