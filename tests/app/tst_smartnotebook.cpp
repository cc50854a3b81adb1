// A teacher opens SMART Notebook lessons on the real main window: Home → Open of the touch bar
// and File → Open of the classic bar with the "SMART Notebook" type, a notebook dropped on the
// board, and Save As in that type from either bar, which opens again with what it held.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "pages/custompagewidget.h"
#include "pages/pagesdialog.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/externaltool.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

namespace {
using ToolDialogRig::settle;
// Both texts have to match an entry of the dialog's type list letter for letter, because
// chooseType looks them up by their whole text. Opening offers three patterns, saving only one.
const QString kOpenType = QStringLiteral("SMART Notebook (*.notebook *.gallery *.galleryitem)");
const QString kSaveType = QStringLiteral("SMART Notebook (*.notebook)");

// Picks a type in the dialog's own combo box. False means that the box is missing, that the type
// is not listed, or that the dialog's selected filter did not follow the choice.
bool chooseType(QFileDialog *dialog, const QString &type)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return false;
    const int index = types->findText(type);
    if (index < 0)
        return false;
    types->setCurrentIndex(index);
    // Setting the index does not send activated, which Qt keeps for a choice made by the user, so
    // it is sent by hand for whatever listens to it.
    emit types->activated(index);
    return dialog->selectedNameFilter() == type;
}
} // namespace

// Every test opens a window of its own, and cleanup takes it away again. The tests that start from
// a made notebook compare what the board then holds with the page ids makeNotebook noted.
class TestSmartNotebook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void touchHomeOpensTheNotebook();
    void classicFileOpenOpensTheNotebook();
    void droppedNotebookIsAppended();
    void savedAsNotebookOpensAgain_data();
    void savedAsNotebookOpensAgain();

private:
    void openWindow(bool classic);
    // A two-page notebook of a rectangle and an ellipse, written by the format itself.
    QString makeNotebook(const QString &name);
    // Answers the next open dialog with the type and the file; typeOffered tells whether the
    // type was in its list.
    void answerOpenDialog(QTimer &timer, const QString &file, bool &typeOffered);
    // The lesson shows the notebook's two pages with their objects in the pages dialog.
    void checkOpened(const QString &file);
    ModernDialogHome *openHome();
    BDocument *document() const { return m_window->documents()->document(); }
    QString folder() const { return TestEnvironment::current()->tempBase(); }

    // Null until openWindow has run and again after cleanup; document() goes through it without a
    // check.
    std::unique_ptr<MainWindow> m_window;
    // The ids of the notebook makeNotebook wrote last, in page order.
    QStringList m_pageIds;
};

void TestSmartNotebook::init()
{
    // Without a desktop dialog the program's own save dialog stands in for the system's.
    Settings::instance()->systemSaveDialog = true;
    // Qt then builds its file dialogs from widgets, which is what lets the tests find the type box
    // and the name field by their object names. It has to be set before a dialog is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestSmartNotebook::cleanup()
{
    // A test can fail before its window exists, hence the check. The document is marked unmodified
    // first, so that the window does not go down with unsaved changes.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    // The settings object outlives the window, so a classic test must not leave its mode to the
    // next one.
    Settings::instance()->classicMode = false;
}

// Comes first in each test, since the document and both bars are reached through the window made
// here.
void TestSmartNotebook::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::SmartFormat, new SmartFile);
}

// Builds the lesson apart from the window's document, so the board is untouched until the file is
// opened or dropped. Gives the full path, or an empty string when the writing fails, which the
// callers check.
QString TestSmartNotebook::makeNotebook(const QString &name)
{
    BDocument lesson(BDocument::BoardDocument);
    lesson.setPageGroup(lesson.currentPage(), QStringLiteral("Fractions"));
    lesson.currentPage()->addRectangle(QRectF(40, 40, 200, 120));
    BPage *second = lesson.addPage(QString(), QStringLiteral("Fractions"));
    second->addEllipse(QPointF(300, 200), 80, 50);
    // Noted in page order, because the checks compare whole lists: the right pages in the wrong
    // order fail too.
    m_pageIds = QStringList{lesson.page(0)->id(), second->id()};
    const QString file = folder() + QLatin1Char('/') + name;
    SmartFile writer;
    // The writer is given the address of a local document. The document is declared before the
    // writer and so is destroyed after it.
    writer.setDocument(&lesson);
    if (!writer.save(file))
        return QString();
    return file;
}

// Has to be called before the click that opens the dialog: a modal dialog can hold that click
// until it closes, and only the timer still runs meanwhile, in the dialog's event loop. The timer
// and typeOffered are captured by reference and must live until the answer is given; the path is
// copied.
void TestSmartNotebook::answerOpenDialog(QTimer &timer, const QString &file, bool &typeOffered)
{
    timer.setInterval(100);
    connect(&timer, &QTimer::timeout, this, [&timer, &typeOffered, file]() {
        // While no file dialog is the active modal window, a tick does nothing and the next one
        // looks again 100 ms later.
        auto *open = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!open)
            return;
        // Stopped before the dialog is touched, so that no later tick answers a second time.
        timer.stop();
        // The file is entered even if the type was not offered; the caller learns of that from the
        // flag.
        typeOffered = chooseType(open, kOpenType);
        auto *field = open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field) {
            // Closing the dialog gives control back to the test, which then fails for want of a
            // load instead of hanging.
            open->reject();
            return;
        }
        // The full path is entered, so it does not matter which folder the dialog shows.
        field->setText(file);
        QTest::keyClick(field, Qt::Key_Return);
    });
    timer.start();
}

void TestSmartNotebook::checkOpened(const QString &file)
{
    BDocument *lesson = document();
    // Exactly two: the page the window started with must have given way to the notebook, not
    // stayed in front of it.
    QCOMPARE(lesson->pageCount(), 2);
    QStringList ids;
    for (BPage *page : lesson->pages()) {
        ids << page->id();
        // The rectangle on the first page, the ellipse on the second.
        QCOMPARE(page->objectList().size(), 1);
        QCOMPARE(page->pageGroup(), QStringLiteral("Fractions"));
    }
    QCOMPARE(ids, m_pageIds);
    QVERIFY(m_window->windowTitle().contains(QFileInfo(file).fileName()));

    // The pages dialog lists both pages of the notebook.
    ModernMenu *menu = m_window->touchMenu();
    QVERIFY(menu);
    if (ClassicMenu *bar = m_window->classicBar(); bar && bar->isVisible()) {
        CustomWidget *item = bar->item(QStringLiteral("Pages"));
        // The classic bar may not show the item directly; then "More..." has to bring it up before
        // it can be clicked.
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTRY_VERIFY(item->isVisible());
        }
        MainWindowRig::clickThroughWindow(item);
    } else {
        MainWindowRig::click(menu->pagePanel()->pageButton());
    }
    // The dialog is asked of the touch menu in classic mode as well, which is why the menu is
    // needed for either bar.
    PagesDialog *pages = menu->pagesDialog();
    QTRY_VERIFY(pages->isVisible() && !pages->isAnimationRunning());
    QStringList shown;
    for (CustomPageWidget *widget : pages->pageWidgets())
        shown << widget->pageId();
    QCOMPARE(shown, m_pageIds);
}

// Gives the Home dialog once it is visible, or null if the touch menu or its navigation panel is
// missing or a wait of five seconds runs out.
ModernDialogHome *TestSmartNotebook::openHome()
{
    ModernMenu *menu = m_window->touchMenu();
    if (!menu || !menu->navigationPanel())
        return nullptr;
    ModernDialogHome *shown = menu->navigationPanel()->homeDialog();
    // A dialog still up from an earlier use has to go first; otherwise the wait for a visible one
    // below would be met at once by the old showing.
    if (shown && !QTest::qWaitFor([shown]() { return shown->isHidden(); }, 5000))
        return nullptr;
    menu->navigationPanel()->showHomeDialog();
    // Asked for again, since there may have been no dialog before the call that shows it.
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    if (!home || !QTest::qWaitFor([home]() { return home->isVisible(); }, 5000))
        return nullptr;
    return home;
}

void TestSmartNotebook::touchHomeOpensTheNotebook()
{
    openWindow(false);
    const QString file = makeNotebook(QStringLiteral("fractions.notebook"));
    QVERIFY(!file.isEmpty());
    Settings::instance()->_lastLoadPath = folder();
    // The spy must be in place before the click, or a load that ends within it would go uncounted.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    bool typeOffered = false;
    QTimer answer;
    answerOpenDialog(answer, file, typeOffered);
    ModernDialogHome *home = openHome();
    QVERIFY(home);
    settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(typeOffered);
    checkOpened(file);
}

void TestSmartNotebook::classicFileOpenOpensTheNotebook()
{
    openWindow(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    // The space in the name takes the dialog through a path that has one.
    const QString file = makeNotebook(QStringLiteral("classic lesson.notebook"));
    QVERIFY(!file.isEmpty());
    Settings::instance()->_lastLoadPath = folder();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    bool typeOffered = false;
    QTimer answer;
    answerOpenDialog(answer, file, typeOffered);
    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(typeOffered);
    checkOpened(file);
}

void TestSmartNotebook::droppedNotebookIsAppended()
{
    openWindow(false);
    const QString file = makeNotebook(QStringLiteral("dropped lesson.notebook"));
    QVERIFY(!file.isEmpty());
    // The id and the object count of the board's own page are kept to show later that the drop
    // left that page as it was.
    const QStringList ownPages{document()->page(0)->id()};
    const int ownObjects = document()->page(0)->objectList().size();

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QMimeData mimeData;
    // In this format each address ends with a carriage return and a line feed. Encoding turns the
    // space in the name into %20, so the board has to decode it to find the file.
    mimeData.setData(QStringLiteral("text/uri-list"),
                     QUrl::fromLocalFile(file).toEncoded() + QByteArrayLiteral("\r\n"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const QPoint at(200, 200);
    // The events go straight to the viewport in the order of a real drag: enter, move, drop. All
    // three point to the same mime data, which therefore has to outlive them.
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);

    // One page of its own and two from the notebook make three.
    QCOMPARE(document()->pageCount(), 3);
    QStringList ids;
    for (BPage *page : document()->pages())
        ids << page->id();
    QCOMPARE(ids, ownPages + m_pageIds);
    QCOMPARE(document()->page(0)->objectList().size(), ownObjects);
    // Index 2 is the notebook's second page, the one with the ellipse.
    QCOMPARE(document()->page(2)->objectList().size(), 1);
}

void TestSmartNotebook::savedAsNotebookOpensAgain_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch Home") << false;
    QTest::newRow("classic File") << true;
}

void TestSmartNotebook::savedAsNotebookOpensAgain()
{
    QFETCH(bool, classic);
    openWindow(classic);
    BPage *page = document()->currentPage();
    PageBackground hatch;
    SmartFile::applyHatchPattern(hatch, QStringLiteral("#000000"), QStringLiteral("#ffffff"),
                                 QStringLiteral("1"));
    page->setBackground(hatch);
    page->addRectangle(QRectF(20, 30, 120, 80));
    auto *stroke = dynamic_cast<BPath *>(page->addPath({{10, 300}, {200, 320}, {300, 400}}));
    QVERIFY(stroke);
    // This stroke is expected back as T_PEN_FANCY, not as the type set here; the loop at the end
    // looks for that.
    stroke->setObjectType(ToolSelection::T_PEN_MAGIC);
    auto *table = new Table;
    table->setCells(
            {new TableCell(QRectF(300, 100, 80, 30)), new TableCell(QRectF(380, 100, 80, 30))},
            false);
    // Only the second cell is shaded, and the same index is checked after the file is read back.
    table->cells().at(1)->shadeCell();
    page->addObject(table);
    // A second page with nothing on it.
    document()->appendPage(QString(), QString());
    // Set on purpose: the flag going down again is how the test learns that the save is done.
    m_window->documents()->setDocumentModified(true);
    Settings::instance()->_lastSavePath = folder() + QStringLiteral("/");
    const QString file = folder() + QStringLiteral("/lesson.notebook");
    // Both rows save under this name, so a file left from before must not pass for the new one.
    QFile::remove(file);

    ClassicMenu *bar = m_window->classicBar();
    if (classic) {
        QVERIFY(bar && bar->isVisible());
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
        CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
        QTRY_VERIFY(row->isVisible());
        MainWindowRig::clickThroughWindow(
                row->findChild<CustomWidget *>(QStringLiteral("Save As")));
    } else {
        ModernDialogHome *home = openHome();
        QVERIFY(home);
        settle(home);
        MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
        QVERIFY(home->saveAsPanel());
        settle(home->saveAsPanel());
        MainWindowRig::click(home->saveAsPanel()->findChild<CustomWidget *>(
                QStringLiteral("buttonSaveAsUlvek")));
    }
    SaveFileDialog *dialog = nullptr;
    // This dialog is answered from the test itself, without a timer, as the click returns while it
    // is still open.
    QTRY_VERIFY((dialog = m_window->ownSaveDialog()) && dialog->isVisible());
    QVERIFY(chooseType(dialog, kSaveType));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // The suggested name is cleared and only "lesson" typed, so the ending in lesson.notebook has
    // to come from the chosen type.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("lesson"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->documents()->isDocumentModified(), kConditionDeadlineMs);
    QVERIFY(QFile::exists(file));
    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), file});
    // Where unzip cannot be started this check is left out; where it runs, exit code 0 means the
    // archive passed its test.
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());
    // The empty page is as tall as the page the board shows, not as its missing content.
    QXmlStreamReader emptyPage(BZipReader(file).fileData(QStringLiteral("page1.svg")));
    QVERIFY(emptyPage.readNextStartElement());
    QCOMPARE(emptyPage.name().toString(), QStringLiteral("svg"));
    const QSize shown = m_window->boardView()->viewport()->size();
    QCOMPARE(emptyPage.attributes().value(QStringLiteral("height")).toInt(), shown.height());
    // The width is a fixed 800 whatever the board's size; only the height follows the viewport.
    QCOMPARE(emptyPage.attributes().value(QStringLiteral("width")).toInt(), 800);

    // Open it again in place of what the board shows.
    document()->page(0)->removeObject(table, true);
    m_window->documents()->setDocumentModified(false);
    Settings::instance()->_lastLoadPath = folder();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    bool typeOffered = false;
    QTimer answer;
    answerOpenDialog(answer, file, typeOffered);
    if (classic) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("File")));
        CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
        QTRY_VERIFY(row->isVisible());
        MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    } else {
        ModernDialogHome *home = openHome();
        QVERIFY(home);
        settle(home);
        MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(typeOffered);
    // The empty page must come back too, not just the one with objects.
    QCOMPARE(document()->pageCount(), 2);
    BPage *back = document()->page(0);
    const QImage tile = back->background().pixmap().toImage();
    QCOMPARE(tile.size(), QSize(8, 8));
    // The hatch was black on white, and this point of its 8 by 8 tile lies on a black line.
    QCOMPARE(QColor(tile.pixel(4, 0)), QColor(Qt::black));
    Table *backTable = nullptr;
    bool fancy = false;
    for (BObject *object : back->objectList(false, true)) {
        if (auto *found = dynamic_cast<Table *>(object))
            backTable = found;
        fancy = fancy || object->objectType() == ToolSelection::T_PEN_FANCY;
    }
    QVERIFY(fancy);
    // The first table was taken off the board before the file was opened, so this one was read
    // from the file.
    QVERIFY(backTable);
    QCOMPARE(backTable->cells().size(), 2);
    QVERIFY(backTable->cells().at(1)->isShaded());
}

TAVRIN_TEST_MAIN(TestSmartNotebook)
#include "tst_smartnotebook.moc"
