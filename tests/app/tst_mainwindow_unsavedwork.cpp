// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/blanklesson.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "core/appinstancemonitor.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QUndoStack>

#include <memory>

// Work on the board is never thrown away without the question New asks: opening another lesson
// from either bar asks first, and every change to the pages counts as a change, so that Exit
// asks about it too.
class TestMainWindowUnsavedWork : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test; the lesson it writes is shared by the rest, and no test
    // may change it.
    void initTestCase();
    void init();
    void cleanup();
    void openAsksAboutUnsavedWork_data();
    void openAsksAboutUnsavedWork();
    void handedLessonAsksAboutUnsavedWork_data();
    void handedLessonAsksAboutUnsavedWork();
    void openDialogStartsInTheDocumentsFolder_data();
    void openDialogStartsInTheDocumentsFolder();
    void pageCommandsAreChanges_data();
    void pageCommandsAreChanges();
    void exitAsksAfterAnAddedPage();
    void newLessonSaveSuggestsANewName_data();
    void newLessonSaveSuggestsANewName();
    void undoneObjectEditsAreChanges_data();
    void undoneObjectEditsAreChanges();

private:
    void openWindow(bool classic);
    // Home, Open on the touch bar or File, Open on the classic bar.
    void pressOpen(bool classic);
    // Null while the question is not on show.
    MessageHubEntry *question() const;
    // Waits for the question to appear, so it may be called straight after the action that raises
    // it.
    void answer(QDialogButtonBox::StandardButton button);
    // Undo or Redo on the bar of the interface shown.
    void pressHistory(bool classic, bool redo);
    // Counts the objects on all pages of a lesson file, or gives -1 when it does not load in time.
    int savedObjects(const QString &lesson);
    // A trailing asterisk in the title is the mark of unsaved changes that the user sees.
    bool titleMarked() const { return m_window->windowTitle().endsWith(QLatin1Char('*')); }
    // Asked for at each use, so the tests keep no pointer to a document while another lesson is
    // opened.
    BDocument *document() const { return m_window->documents()->document(); }
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QString other() const { return QDir(folder()).filePath(QStringLiteral("other.tavrin")); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowUnsavedWork::initTestCase()
{
    // File dialogs have to be Qt's own widgets here, because a dialog drawn by the platform could
    // not be reached and answered from within the test.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Three pages tell this lesson from the single page of a new one, and their identifiers start
    // with "other", the first being "other0".
    QVERIFY(BlankLesson::write(other(), 3, QStringLiteral("other")));
}

// Opens no window, unlike many fixtures: the tests choose between the two bars, and some change
// settings first. The save parameters are emptied because several tests leave a path in them.
void TestMainWindowUnsavedWork::init()
{
    Settings *settings = Settings::instance();
    settings->systemSaveDialog = false;
    settings->surpassSaveNotification = false;
    settings->saveParameters.clear();
}

void TestMainWindowUnsavedWork::cleanup()
{
    // The change mark is taken away first, so a test that ends with unsaved work does not carry an
    // open question into the closing of its window.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
    // The translator serves the whole process, and question() looks for an English text. A
    // language left over from one row would keep later tests from finding it.
    if (Settings::instance()->Language != 0) {
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    }
}

void TestMainWindowUnsavedWork::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // A fresh window has to start unmodified, or the marks checked later could not be put down to
    // the test's own actions.
    QVERIFY(!m_window->documents()->isDocumentModified());
}

// Stops at the click on Open and waits for nothing after it. What follows, a question or a file
// dialog, is left to the caller.
void TestMainWindowUnsavedWork::pressOpen(bool classic)
{
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Open"));
        return;
    }
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    MainWindowRig::click(navigation->homeButton());
    ModernDialogHome *home = navigation->homeDialog();
    QTRY_VERIFY(home && home->isVisible());
    // The menu must have come to rest before its button is clicked, since the click is aimed at a
    // position.
    ToolDialogRig::settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
}

// Finds the question by its exact English wording among the entries of the message hub, so other
// messages on show do not matter.
MessageHubEntry *TestMainWindowUnsavedWork::question() const
{
    const QString text
            = QStringLiteral("The document has been modified. Do you want to save your changes?");
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text() == text)
            return entry;
    }
    return nullptr;
}

void TestMainWindowUnsavedWork::answer(QDialogButtonBox::StandardButton button)
{
    MessageHubEntry *entry = nullptr;
    // Each retry searches again and stores the result; the extra parentheses mark the assignment
    // as intended.
    QTRY_VERIFY((entry = question()));
    auto *box = entry->findChild<QDialogButtonBox *>();
    // All three choices must be offered, whichever one the caller picks.
    QVERIFY(box && box->button(QDialogButtonBox::Save) && box->button(QDialogButtonBox::Discard)
            && box->button(QDialogButtonBox::Cancel));
    box->button(button)->click();
}

// Cancel neither opens nor saves, Discard opens without saving, and Save does both. The three
// answers are tried on each bar, which makes six rows.
void TestMainWindowUnsavedWork::openAsksAboutUnsavedWork_data()
{
    QTest::addColumn<bool>("classic");
    // The button travels as a plain int, which needs no declaration as a meta type, and is cast
    // back where it is used.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("saved");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, cancel", bar)
                << classic << int(QDialogButtonBox::Cancel) << false << false;
        QTest::addRow("%s, discard", bar)
                << classic << int(QDialogButtonBox::Discard) << true << false;
        QTest::addRow("%s, save", bar) << classic << int(QDialogButtonBox::Save) << true << true;
    }
}

void TestMainWindowUnsavedWork::openAsksAboutUnsavedWork()
{
    QFETCH(bool, classic);
    QFETCH(int, button);
    QFETCH(bool, opens);
    QFETCH(bool, saved);
    openWindow(classic);
    const QString lesson = QDir(folder()).filePath(QStringLiteral("drawing.tavrin"));
    // Rows share the temporary folder, so a file saved by an earlier row would spoil the check on
    // whether this one saved.
    QFile::remove(lesson);
    // Gives Save a path to write to, so that no dialog asks for a name in between.
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), lesson);
    // The teacher's drawing.
    DocumentFixture::addStroke(document()->currentPage(), 0);
    m_window->documents()->setDocumentModified(true);
    QVERIFY(titleMarked());
    // Identifies the page with the drawing, so that a Cancel can be shown to have kept this very
    // page and not merely a single page.
    const QString drawnPage = document()->currentPage()->id();

    bool dialogShown = false;
    // Arranged before Open is pressed, as the answer has to be waiting when the file dialog comes
    // up. The callback records whether the dialog came at all.
    FileDialogAnswer::chooseNext(this, other(),
                                 [&dialogShown](QFileDialog *) { dialogShown = true; });
    pressOpen(classic);
    answer(QDialogButtonBox::StandardButton(button));

    if (opens) {
        // One page becomes three when the other lesson is loaded. The identifier of the first page
        // then proves that they come from the file and were not added to the drawing.
        QTRY_COMPARE(document()->pageCount(), 3);
        QVERIFY(dialogShown);
        QTRY_VERIFY(!m_window->documents()->isDocumentModified());
        QCOMPARE(document()->page(0)->id(), QStringLiteral("other0"));
    } else {
        // Nothing comes after a Cancel; the board is as it was.
        QTest::qWait(300);
        // The file dialog must not even have been shown: the question comes before it.
        QVERIFY(!dialogShown);
        QCOMPARE(document()->pageCount(), 1);
        QCOMPARE(document()->currentPage()->id(), drawnPage);
        QVERIFY(!document()->currentPage()->objects().isEmpty());
        QVERIFY(m_window->documents()->isDocumentModified());
        QVERIFY(titleMarked());
    }
    QCOMPARE(QFile::exists(lesson), saved);
    // The stray answerer of a dialog that never came goes with the test.
    for (QTimer *timer : findChildren<QTimer *>())
        delete timer;
}

void TestMainWindowUnsavedWork::handedLessonAsksAboutUnsavedWork_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false << false;
    QTest::newRow("discard") << int(QDialogButtonBox::Discard) << true << false;
    QTest::newRow("save") << int(QDialogButtonBox::Save) << true << true;
}

// The same three answers as for Open, but the lesson arrives from a second start of the program,
// which hands it over to this process and ends.
void TestMainWindowUnsavedWork::handedLessonAsksAboutUnsavedWork()
{
    QFETCH(int, button);
    QFETCH(bool, opens);
    QFETCH(bool, saved);
    openWindow(false);
    // This process is the running copy; the real program is started a second time.
    AppInstanceMonitor monitor;
    // Listening starts before the second copy does, so that copy finds a running one to hand its
    // lesson to.
    QVERIFY(monitor.startListening());
    m_window->watchHandOvers(&monitor);
    const QString lesson = QDir(folder()).filePath(QStringLiteral("handed.tavrin"));
    QFile::remove(lesson);
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), lesson);
    DocumentFixture::addStroke(document()->currentPage(), 0);
    m_window->documents()->setDocumentModified(true);
    const QString drawnPage = document()->currentPage()->id();

    ProgramRun second;
    // The second copy reads its settings from a user folder of its own, which has to exist before
    // the file can be written.
    QDir().mkpath(second.userFolder());
    QFile settings(second.userFolder() + QStringLiteral("settings.data"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Asks the second copy to keep to a single running instance, the condition under which it
    // hands over its file.
    settings.write("singleAppInstance=true\n");
    // Closed before the start, so that the line is on disk when the second copy reads it.
    settings.close();
    // Both processes must share one runtime directory, or they would look for each other in
    // different places.
    second.environment().insert(QStringLiteral("XDG_RUNTIME_DIR"),
                                qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QVERIFY(second.start({other()}));
    // The running copy answers while the second start waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(second.process().state() == QProcess::NotRunning, 60000);
    // A normal end of the second copy shows that its lesson was taken over; the question is
    // answered only afterwards, in this process.
    QCOMPARE(second.process().exitCode(), 0);
    answer(QDialogButtonBox::StandardButton(button));

    if (opens) {
        QTRY_COMPARE(document()->pageCount(), 3);
        QCOMPARE(document()->page(0)->id(), QStringLiteral("other0"));
        QTRY_VERIFY(!m_window->documents()->isDocumentModified());
    } else {
        // Gives a wrongly opened lesson time to appear; an immediate check after Cancel could pass
        // too early.
        QTest::qWait(300);
        QCOMPARE(document()->currentPage()->id(), drawnPage);
        QVERIFY(m_window->documents()->isDocumentModified());
    }
    QCOMPARE(QFile::exists(lesson), saved);
}

void TestMainWindowUnsavedWork::openDialogStartsInTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

void TestMainWindowUnsavedWork::openDialogStartsInTheDocumentsFolder()
{
    QFETCH(bool, classic);
    openWindow(classic);
    // A folder remembered from an earlier load would decide where the dialog starts, so it is
    // forgotten first.
    Settings::instance()->_lastLoadPath.clear();
    QString shownFolder;
    FileDialogAnswer::chooseNext(this, other(), [&shownFolder](QFileDialog *dialog) {
        // Read while the dialog is up, since it is gone by the time the test compares.
        shownFolder = dialog->directory().absolutePath();
    });
    pressOpen(classic);
    // Once the lesson is loaded the dialog has been answered, so the recorded folder is set.
    QTRY_COMPARE(document()->pageCount(), 3);
    // Compared as folders and not as text, so a different spelling of the same path does not
    // matter.
    QCOMPARE(QDir(shownFolder), QDir(Settings::instance()->savePath()));
    // Guards against a save path that is itself the folder of the program, in which case the
    // comparison above would say little.
    QVERIFY(QDir(shownFolder) != QDir(QCoreApplication::applicationDirPath()));
}

// The text of a command also chooses the interface: those starting with "classic" run on the
// classic bar, the others on the touch bar.
void TestMainWindowUnsavedWork::pageCommandsAreChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("touch Add Page") << "touch add";
    QTest::newRow("classic New Page") << "classic add";
    QTest::newRow("classic Delete Page") << "classic delete";
    QTest::newRow("pages panel copy") << "duplicate";
    QTest::newRow("pages panel remove") << "remove";
}

// Each page command marks the lesson changed; so do its undo and its redo after a save.
void TestMainWindowUnsavedWork::pageCommandsAreChanges()
{
    QFETCH(QString, command);
    const bool classic = command.startsWith(QLatin1String("classic"));
    openWindow(classic);
    const QString lesson = QDir(folder()).filePath(QStringLiteral("pages.tavrin"));
    // A second page is added so that deleting one leaves a page over. The count to start from is
    // therefore 2.
    document()->addPage(QString(), QStringLiteral("Default"));
    // Saving clears the change mark, so the mark seen after the command can only come from the
    // command.
    m_window->saveFile(lesson);
    QVERIFY(!m_window->documents()->isDocumentModified());
    QVERIFY(!titleMarked());
    const int pages = document()->pageCount();

    if (command == QLatin1String("touch add")) {
        MainWindowRig::click(m_window->touchMenu()->pagePanel()->addPageButton());
        QTRY_COMPARE(document()->pageCount(), pages + 1);
    } else if (command == QLatin1String("classic add")) {
        MainWindowRig::clickThroughWindow(m_window->classicBar()->item(QStringLiteral("New Page")));
        QTRY_COMPARE(document()->pageCount(), pages + 1);
    } else if (command == QLatin1String("classic delete")) {
        ClassicMenu *bar = m_window->classicBar();
        CustomWidget *item = bar->item(QStringLiteral("Delete Page"));
        // When the bar has no room for the item it sits in the row behind "More...", which is
        // opened and scrolled to it before the click.
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTRY_VERIFY(item->isVisible());
            ClassicBarRig::revealInMoreRow(bar, item);
        }
        MainWindowRig::clickThroughWindow(item);
        MessageHubEntry *confirm = nullptr;
        // value(0) gives null for an empty list, where first() must not be called, so the
        // condition can be tried before the message is there.
        QTRY_VERIFY((confirm = MessageHubForm::instance()->entries().value(0))
                    && confirm->text() == QStringLiteral("Confirm delete this page?"));
        confirm->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QTRY_COMPARE(document()->pageCount(), pages - 1);
    } else {
        ModernMenu *menu = m_window->touchMenu();
        MainWindowRig::click(menu->pagePanel()->pageButton());
        PagesDialog *panel = menu->pagesDialog();
        QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
        // Waits for one widget per page and then for the panel to stand still; before that the
        // buttons looked up below could be absent or on the move.
        QTRY_COMPARE(panel->pageWidgets().size(), pages);
        QTRY_VERIFY(!panel->pageContainer()->isAnimating());
        // Clicks near the upper left corner of the widget itself, without going through the main
        // window. The check turns a failed lookup into a recorded failure.
        const auto tap = [](QWidget *widget) {
            QVERIFY(widget);
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        };
        if (command == QLatin1String("duplicate")) {
            CustomWidget *copy = nullptr;
            const QString icon = QStringLiteral(":/icons/icons/PageDialog/CopyPage.png");
            // The copy button has no name to search for and is told by the path of its icon.
            // Without a match the pointer stays null, which tap reports.
            for (CustomWidget *child : panel->pageWidgets().first()->findChildren<CustomWidget *>())
                copy = child->iconPath() == icon ? child : copy;
            tap(copy);
            QTRY_COMPARE(document()->pageCount(), pages + 1);
        } else {
            // Every page chosen: one blank page takes their place.
            tap(panel->findChild<CustomWidget *>(QStringLiteral("buttonRemove")));
            QTRY_VERIFY(panel->isRemoveMode());
            tap(panel->findChild<CustomCheckBox *>(QStringLiteral("selectAllCheckBox")));
            tap(panel->findChild<CustomWidget *>(QStringLiteral("buttonAcceptRemove")));
            // Both pages are removed and a blank one is added, so 2 becomes 1, the same as pages -
            // 1.
            QTRY_COMPARE(document()->pageCount(), pages - 1);
        }
    }
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(titleMarked());

    // The copy has no undo step of its own; the other commands are undone and redone.
    if (command == QLatin1String("duplicate"))
        return;
    // The count after the command: 3 for an added page, 1 for a removed one. Undo has to lead back
    // to 2 and redo to this number again.
    const int changed = document()->pageCount();
    m_window->saveFile(lesson);
    QVERIFY(!m_window->documents()->isDocumentModified());
    // Undone after a save, so the board no longer matches the file although the step itself only
    // goes back.
    QVERIFY(document()->undo());
    QTRY_COMPARE(document()->pageCount(), pages);
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(titleMarked());
    // Saved once more, so that the mark found after the redo is not left over from the undo.
    m_window->saveFile(lesson);
    QVERIFY(document()->redo());
    QTRY_COMPARE(document()->pageCount(), changed);
    QVERIFY(m_window->documents()->isDocumentModified());
}

// Save, Add Page, Exit: the added page is not lost without a question.
void TestMainWindowUnsavedWork::exitAsksAfterAnAddedPage()
{
    openWindow(false);
    const QString lesson = QDir(folder()).filePath(QStringLiteral("exit.tavrin"));
    // With the lesson saved first, the added page is the only change there is to ask about.
    m_window->saveFile(lesson);
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), lesson);
    MainWindowRig::click(m_window->touchMenu()->pagePanel()->addPageButton());
    QTRY_COMPARE(document()->pageCount(), 2);

    // close() returns false because the window refuses to go while the question is open. Answering
    // Save then closes it without a second request.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    answer(QDialogButtonBox::Save);
    QTRY_VERIFY(!m_window->isVisible());
    // The saved lesson holds both pages.
    BDocumentManager reader;
    // Set up before load, so the signal is caught even if it comes while load is still running.
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(lesson, BDocumentManager::TavrinFormat, true);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(reader.document()->pageCount(), 2);
}

// Both bars label the buttons alike, so one caption serves either interface.
void TestMainWindowUnsavedWork::pressHistory(bool classic, bool redo)
{
    const QString caption = redo ? QStringLiteral("Redo") : QStringLiteral("Undo");
    if (classic) {
        MainWindowRig::clickThroughWindow(m_window->classicBar()->item(caption));
        return;
    }
    ModernMenuButton *button = nullptr;
    for (ModernMenuButton *candidate : m_window->touchMenu()->findChildren<ModernMenuButton *>()) {
        // Only a button on show can be clicked, so hidden ones with the same caption are passed
        // over.
        if (candidate->captionText() == caption && candidate->isVisible())
            button = candidate;
    }
    MainWindowRig::clickThroughWindow(button);
}

// Reads the file with a manager of its own, so the count tells what was written and not what the
// window holds.
int TestMainWindowUnsavedWork::savedObjects(const QString &lesson)
{
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(lesson, BDocumentManager::TavrinFormat, true);
    // The signal may already have come during load. Waiting for another would then run into the
    // time limit, so the spy is looked at first.
    if (loaded.isEmpty() && !loaded.wait(kConditionDeadlineMs))
        return -1;
    int count = 0;
    for (BPage *page : reader.document()->pages())
        count += page->objects().size();
    return count;
}

void TestMainWindowUnsavedWork::undoneObjectEditsAreChanges_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("edit");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, delete", bar) << classic << "delete";
        QTest::addRow("%s, move", bar) << classic << "move";
    }
}

// An edit saved away and then undone leaves the board unlike the file: the title says so, Exit
// asks, and a save writes what the board shows. So does the redo after another save.
void TestMainWindowUnsavedWork::undoneObjectEditsAreChanges()
{
    QFETCH(bool, classic);
    QFETCH(QString, edit);
    openWindow(classic);
    const QString lesson = QDir(folder()).filePath(QStringLiteral("u1.tavrin"));
    QFile::remove(lesson);
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), lesson);
    ViewController *controller = ViewController::getInstance();
    // With the selection tool a press picks an object instead of drawing a new one.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);

    // The square reaches 50 to each side of this point: from 450 to 550 across and from 250 to 350
    // down.
    const QPointF centre(500, 300);
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(centre - QPointF(50, 50), QSizeF(100, 100)));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);
    m_window->saveFile(lesson);
    QVERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(savedObjects(lesson), 1);

    // Lets the double-click interval run out, so the next press is not joined with an earlier
    // click into a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // This is (500, 250), the middle of the upper edge, so the press meets the outline.
    MainWindowRig::pressOnBoard(m_window.get(), centre - QPointF(0, 50));
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});
    // The position of the stack before the edit. Anything above it means that the edit, or later
    // its redo, is in force.
    const int steps = document()->undoStack()->index();
    if (edit == QLatin1String("delete")) {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Delete);
        QTRY_VERIFY(document()->currentPage()->objects().isEmpty());
    } else {
        GraphicsView *view = m_window->boardView();
        QWindow *surface = m_window->windowHandle();
        // Goes from the scene to the viewport and from there to the main window, because the mouse
        // events are sent to the window's surface.
        const auto at = [&](const QPointF &scene) {
            return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scene));
        };
        // Takes hold inside the square, off its centre, and drags from x 520 to 590 - 20 = 570 in
        // two steps of 25, so the shape moves 50 to the right.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(centre + QPointF(20, 20)));
        QTest::mouseMove(surface, at(centre + QPointF(45, 20)));
        QTest::mouseMove(surface, at(centre + QPointF(70, 20)));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(centre + QPointF(70, 20)));
    }
    QTRY_VERIFY(document()->undoStack()->index() > steps);
    QVERIFY(m_window->documents()->isDocumentModified());
    m_window->saveFile(lesson);
    QVERIFY(!m_window->documents()->isDocumentModified());
    // The bounds after the edit, kept for comparison with the redo. After a deletion there is no
    // object to measure, and the rectangle stays empty.
    const QRectF edited = document()->currentPage()->objects().isEmpty()
                                  ? QRectF()
                                  : document()
                                            ->currentPage()
                                            ->objects()
                                            .first()
                                            ->graphicsItem()
                                            ->sceneBoundingRect();

    pressHistory(classic, false);
    QTRY_COMPARE(document()->currentPage()->objects().size(), 1);
    // Undoing the move must bring the centre back from its new place to (500, 300); after a
    // deletion the shape must return where it stood.
    QTRY_COMPARE(document()
                         ->currentPage()
                         ->objects()
                         .first()
                         ->graphicsItem()
                         ->sceneBoundingRect()
                         .center(),
                 centre);
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(titleMarked());
    // This save has to write the undone state. The count read back shows that the file follows the
    // board and not the last edit.
    m_window->saveFile(lesson);
    QCOMPARE(savedObjects(lesson), 1);

    pressHistory(classic, true);
    QTRY_VERIFY(document()->undoStack()->index() > steps);
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(titleMarked());
    if (edit == QLatin1String("move")) {
        QCOMPARE(document()->currentPage()->objects().first()->graphicsItem()->sceneBoundingRect(),
                 edited);
    }
    // Exit asks before the redone edit is lost.
    QVERIFY(!m_window->close());
    answer(QDialogButtonBox::Save);
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(savedObjects(lesson), edit == QLatin1String("delete") ? 0 : 1);
}

// The rows cover both bars in one language and the touch bar in four more, since the suggested
// name is translated and the search for a free number has to work on the translated word.
void TestMainWindowUnsavedWork::newLessonSaveSuggestsANewName_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("language");
    // "Untitled" in the language, as the name of a file and in the window's title.
    QTest::addColumn<QString>("untitled");
    QTest::newRow("touch") << false << 0 << "Untitled";
    QTest::newRow("classic") << true << 0 << "Untitled";
    QTest::newRow("touch, French") << false << 2 << "Sans titre";
    QTest::newRow("touch, German") << false << 3 << "Unbenannt";
    QTest::newRow("touch, Dutch") << false << 4 << "Naamloos";
    QTest::newRow("touch, Polish") << false << 1 << "Bez tytułu";
}

// A lesson never saved is offered a new name, never the lesson saved in an earlier run, and a
// click into the name followed by typing replaces the name and keeps the ending.
void TestMainWindowUnsavedWork::newLessonSaveSuggestsANewName()
{
    QFETCH(bool, classic);
    QFETCH(int, language);
    QFETCH(QString, untitled);
    Settings *settings = Settings::instance();
    // Language and translator are set before the window is built, so its title is made with the
    // right word.
    settings->Language = language;
    settings->installTranslator();
    const QDir lessons(folder());
    // Takes the plain name and the number 2 with empty files. The second is a PDF, so a number
    // counts as used whatever the ending, and 3 is the first one free.
    for (const QString &taken :
         {untitled + QStringLiteral(".tavrin"), untitled + QStringLiteral(" 2.pdf")}) {
        QFile file(lessons.filePath(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The bytes of the lesson saved earlier, to be compared at the end.
    const QByteArray earlier = [this]() {
        QFile file(other());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    openWindow(classic);
    // The title of a new lesson carries the bare word without a number and has no change mark yet.
    QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral(" - ") + untitled
                                              + QStringLiteral(".tavrin")),
             qPrintable(m_window->windowTitle()));
    // Plays the part of a lesson saved in an earlier run. Its folder may be offered again, but not
    // its name.
    settings->_lastSavePath = other();
    DocumentFixture::addStroke(document()->currentPage(), 0);
    m_window->documents()->setDocumentModified(true);

    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Save"));
    } else {
        MainWindowRig::click(m_window->touchMenu()->navigationPanel()->saveButton());
    }
    SaveFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = m_window->findChild<SaveFileDialog *>()) && dialog->isVisible());
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), untitled + QStringLiteral(" 3.tavrin"));
    QCOMPARE(QDir(dialog->directory()), lessons);
    // Only the part before the ending is selected, so typing leaves ".tavrin" in place.
    QTRY_COMPARE(name->selectedText(), untitled + QStringLiteral(" 3"));

    // A click at the end of the name, then the teacher's own name.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
    // The click must not drop the selection, or the typed letters would be added to the suggested
    // name instead of replacing it.
    QTRY_COMPARE(name->selectedText(), untitled + QStringLiteral(" 3"));
    QTest::keyClicks(name, QStringLiteral("lesson"));
    // "Untitled 3.tavrin" with its first part typed over becomes "lesson.tavrin".
    QCOMPARE(name->text(), QStringLiteral("lesson.tavrin"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(lessons.filePath(QStringLiteral("lesson.tavrin"))));
    QFile kept(other());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Saving under the new name must leave the earlier lesson as it was, byte for byte.
    QCOMPARE(kept.readAll(), earlier);
    // Removed so that the next row cannot mistake this file for its own.
    QFile::remove(lessons.filePath(QStringLiteral("lesson.tavrin")));
}

TAVRIN_TEST_MAIN(TestMainWindowUnsavedWork)
#include "tst_mainwindow_unsavedwork.moc"
