// A teacher opens a flipchart on the real main window: Home → Open on the touch bar and
// File → Open on the classic bar with the flipchart type in the open dialog, a flipchart file
// dropped on the board, and Save refused for the format.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "formats/flipchart/flipchartfixture.h"
#include "formats/flipchart/prometheanfile.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"

#include <QBuffer>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>

#include <memory>

using namespace FlipchartFixture;

namespace {
// The text must match the dialog's entry letter for letter: it is looked up with findText and then
// compared with the selected name filter.
const QString kFlipchartType = QStringLiteral("Promethean [experimental] (*.flipchart)");

// Answers the next open dialog as a person does: the flipchart type, then the file's name.
class OpenDialogAnswer : public QObject
{
public:
    // Polling begins in the constructor, so the object has to exist before the click that brings
    // up the dialog. A modal dialog may run its own event loop inside that click, and the timer
    // still fires there.
    explicit OpenDialogAnswer(const QString &path)
    {
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, [this, path]() {
            // Until a file dialog is the active modal widget the cast gives null, and the timer
            // keeps running for another try 100 ms later.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the dialog is touched, so a later tick cannot answer it a second
            // time.
            m_timer.stop();
            // The combo box and the line edit are found by the object names Qt gives them in its
            // own file dialog. A native dialog has no such children, which is why initTestCase
            // turns native dialogs off.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            const int index = types ? types->findText(kFlipchartType) : -1;
            if (index >= 0) {
                types->setCurrentIndex(index);
                // Setting the index from code does not emit activated, the signal Qt's dialog
                // takes as the user's choice of a filter. Without this emit the selected name
                // filter would stay as it was.
                emit types->activated(index);
                typeOffered = dialog->selectedNameFilter() == kFlipchartType;
            }
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Without the name field the dialog is dismissed rather than left open, so the test
            // goes on and fails at its wait for the load instead of hanging.
            if (!field) {
                dialog->reject();
                return;
            }
            field->setText(path);
            QTest::keyClick(field, Qt::Key_Return);
        });
        m_timer.start();
    }
    // Stays false when the type is missing from the list or choosing it did not change the
    // dialog's filter; the file name is entered either way, so tests have to check this
    // separately.
    bool typeOffered = false;

private:
    QTimer m_timer;
};

// The ids of a page's objects in drawing order.
QStringList objectIds(BPage *page)
{
    QStringList ids;
    for (const BObject *object : page->objectList())
        ids.append(object->objectId());
    return ids;
}

// Two pages; the first holds a text, a picture, a shape that leads to the next page and a line.
QByteArray contentFlipchart()
{
    // The picture is 64 by 48, the same size as the place given to element 310 below, so it is
    // shown unscaled.
    QImage sun(64, 48, QImage::Format_ARGB32);
    sun.fill(Qt::darkYellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sun.save(&buffer, "PNG");
    const QList<Record> pen = stroke(6, 1, {0, 0, 200, 255});
    FixturePage first{1};
    // Each element names the record that holds its content: 300 uses 301, 310 uses 311, 320 uses
    // 321 and 330 uses 331. The last number given to placed rises from 0 to 3, the drawing order
    // the tests expect. Action 340 refers to 320 and shows up as that shape's link, not as an
    // object of its own.
    first.objects
            = {element(300, 11, placed(60, 40, 400, 80, 0, 0), 301),
               textContent(301,
                           QStringLiteral("<html><body><p style=\"font-size:24pt\">Good morning"
                                          "</p></body></html>"),
                           {{QStringLiteral("Good morning"), QPointF(0, 0)}}),
               element(310, 9, placed(600, 60, 64, 48, 0, 1), 311),
               linked(311, {}),
               {QStringLiteral("sun.png"), png},
               element(320, 7, placed(200, 300, 300, 150, 0, 2) + pen, 321),
               outline(321, {{0, 0}, {300, 0}, {300, 150}, {0, 150}, {0, 0}}),
               action(340, 23, 0, 91, 320),
               element(330, 3, placed(100, 600, 500, 10, 0, 3) + pen, 331),
               outline(331, {{0, 0}, {500, 0}})};
    // This page gets a colour but no objects, so after loading it holds just its border.
    FixturePage second{2};
    second.colour = {10, 200, 20, 255};
    // The resource table ties record 311 to the name sun.png, the same name under which the PNG
    // bytes are stored on the first page.
    return flipchart({first, second}, {resourceNames({{311, QStringLiteral("sun.png")}})});
}

// Ids join the page's number, counted from 0, and the element's number, so element 320 of the
// first page is PrometheanPage_0-320. The border comes first because it lies beneath everything
// else.
const QStringList kFirstPageIds
        = {"PrometheanPage_0_Border", "PrometheanPage_0-300", "PrometheanPage_0-310",
           "PrometheanPage_0-320", "PrometheanPage_0-330"};

// Reads each page's background from its border object. A page without one gives an invalid colour,
// so the list keeps one entry per page and a comparison fails instead of crashing.
QList<QColor> borderColours(const BDocument *document)
{
    QList<QColor> colours;
    for (BPage *page : document->pages()) {
        BObject *border = page->objectById(page->id() + QStringLiteral("_Border"));
        colours.append(border ? border->brush().color() : QColor());
    }
    return colours;
}
} // namespace

// Qt Test runs initTestCase once to write the fixture files, then cleanup after each test. Every
// test begins with openWindow, which fills m_window; document() dereferences that pointer and so
// may be called only after it.
class TestMainWindowFlipchart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openedFromHomeAndSaveRefused();
    void openedFromClassicFileRow();
    void droppedFlipchartIsAppended();
    void pageContentAndItsLink();
    void pageContentInClassicMode();

private:
    void openWindow(bool classic);
    QString fixture(const QString &name) const;
    BDocument *document() const { return m_window->documents()->document(); }

    std::unique_ptr<MainWindow> m_window;
    QString m_folder;
};

void TestMainWindowFlipchart::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_folder = TestEnvironment::current()->tempBase() + QStringLiteral("/flipcharts");
    QVERIFY(QDir().mkpath(m_folder));
    // The red page keeps the fixture's default colour, which the Home test expects to read back as
    // 200, 10, 20.
    FixturePage red{1};
    FixturePage green{2};
    green.colour = {10, 200, 20, 255};
    FixturePage blue{3};
    blue.colour = {10, 20, 200, 255};
    QVERIFY(write(m_folder + QStringLiteral("/lesson.flipchart"), flipchart({red, green, blue})));
    QVERIFY(write(m_folder + QStringLiteral("/two.flipchart"), pages(2)));
    QVERIFY(write(m_folder + QStringLiteral("/content.flipchart"), contentFlipchart()));
}

void TestMainWindowFlipchart::cleanup()
{
    // The window is null when a test failed before it was created. The modified mark is cleared
    // while the window still exists, so it is not torn down with changes pending.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    // Settings is a single shared object that outlives the window, so classic mode would otherwise
    // carry over into the next test.
    Settings::instance()->classicMode = false;
}

// A failed QVERIFY in here returns from this helper alone, not from the test that called it.
// Callers therefore check currentTestFailed straight afterwards, before they use the window.
void TestMainWindowFlipchart::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program does at start-up.
    m_window->documents()->setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    Settings::instance()->_lastLoadPath = m_folder;
}

QString TestMainWindowFlipchart::fixture(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

void TestMainWindowFlipchart::openedFromHomeAndSaveRefused()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    const QString path = fixture(QStringLiteral("lesson.flipchart"));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The bytes are kept from before the load, to be compared at the end with the file after the
    // refused save.
    const QByteArray bytes = original.readAll();

    // The spy is set up before the click, so a load that finishes during the click is counted too.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    OpenDialogAnswer answer(path);
    ModernMenu *menu = m_window->touchMenu();
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    QVERIFY(home);
    QTRY_VERIFY(home->isVisible());
    ToolDialogRig::settle(home);
    ToolDialogRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(answer.typeOffered);
    QVERIFY(m_window->windowTitle().contains(QStringLiteral("lesson.flipchart")));
    QCOMPARE(document()->pageCount(), 3);
    QCOMPARE(borderColours(document()),
             (QList<QColor>{QColor(200, 10, 20), QColor(10, 200, 20), QColor(10, 20, 200)}));

    // The pages dialog shows the three pages, each drawn with its background.
    QTRY_VERIFY(home->isHidden());
    MainWindowRig::click(menu->pagePanel()->pageButton());
    PagesDialog *pagesDialog = menu->pagesDialog();
    // Waiting for the animation to end as well keeps the later clicks from landing on a dialog
    // that is still moving.
    QTRY_VERIFY(pagesDialog->isVisible() && !pagesDialog->isAnimationRunning());
    QTRY_COMPARE(pagesDialog->pageContainer()->items().size(), 3);
    for (int i = 0; i < 3; ++i) {
        BPage *page = document()->page(i);
        const QColor expected = borderColours(document()).at(i);
        // Previews may be drawn after the dialog appears, hence the polling. The null check comes
        // first because an empty pixmap has no centre pixel to read. These pages carry no objects,
        // so the centre shows the plain background.
        QTRY_VERIFY(!page->preview().isNull()
                    && page->preview().toImage().pixelColor(page->preview().rect().center())
                               == expected);
    }
    MainWindowRig::click(menu->pagePanel()->pageButton());
    QTRY_VERIFY(!pagesDialog->isVisible());

    // Save on the touch bar: the format cannot be written, and the file stays as it was.
    const int toasts = Notification::instance()->notifications().size();
    MainWindowRig::click(menu->navigationPanel()->saveButton());
    QTRY_VERIFY(Notification::instance()->notifications().size() > toasts);
    const NotificationWidget *toast = Notification::instance()->notifications().constLast();
    QCOMPARE(toast->title(), QStringLiteral("Info"));
    QCOMPARE(toast->message(), QStringLiteral("Save not supported for format: PrometheanFormat"));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

void TestMainWindowFlipchart::openedFromClassicFileRow()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    CustomWidget *file = bar->item(QStringLiteral("File"));
    // File may stand in the row behind More... instead of on the bar, in which case that row is
    // opened first.
    if (!file->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(file->isVisible());
    }
    MainWindowRig::clickThroughWindow(file);
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    OpenDialogAnswer answer(fixture(QStringLiteral("lesson.flipchart")));
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(answer.typeOffered);
    QVERIFY(m_window->windowTitle().contains(QStringLiteral("lesson.flipchart")));
    QCOMPARE(document()->pageCount(), 3);
    QCOMPARE(document()->page(0)->id(), QStringLiteral("PrometheanPage_0"));
}

void TestMainWindowFlipchart::droppedFlipchartIsAppended()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    // An extra page makes it plain that the drop adds to the existing pages and keeps their order.
    document()->addPage(QString(), QStringLiteral("Default"));
    const QStringList before = [this]() {
        QStringList ids;
        for (BPage *page : document()->pages())
            ids.append(page->id());
        return ids;
    }();

    // A file manager's drag: the address as "text/uri-list", ended by CR LF.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    // A graphics view receives drag and drop events through its viewport, so they are sent there
    // and not to the view itself.
    QWidget *viewport = m_window->boardView()->viewport();
    QMimeData mimeData;
    mimeData.setData(QStringLiteral("text/uri-list"),
                     QUrl::fromLocalFile(fixture(QStringLiteral("two.flipchart"))).toEncoded()
                             + QByteArrayLiteral("\r\n"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // A real drag delivers the drop only where the move was accepted. sendEvent skips that
    // condition, so the test checks it itself.
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);

    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QCOMPARE(document()->pageCount(), before.size() + 2);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(document()->page(i)->id(), before.at(i));
    // The new pages follow the old ones: with two pages before, they take indexes 2 and 3. Their
    // ids still count from 0 within the flipchart, whatever their place in the document.
    QCOMPARE(document()->page(before.size())->id(), QStringLiteral("PrometheanPage_0"));
    QCOMPARE(document()->page(before.size() + 1)->id(), QStringLiteral("PrometheanPage_1"));
}

void TestMainWindowFlipchart::pageContentAndItsLink()
{
    openWindow(false);
    QVERIFY(!QTest::currentTestFailed());
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    OpenDialogAnswer answer(fixture(QStringLiteral("content.flipchart")));
    ModernMenu *menu = m_window->touchMenu();
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    QTRY_VERIFY(home && home->isVisible());
    ToolDialogRig::settle(home);
    ToolDialogRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QVERIFY(answer.typeOffered);
    QTRY_VERIFY(home->isHidden());
    QCOMPARE(document()->pageCount(), 2);
    BPage *first = document()->page(0);
    QCOMPARE(objectIds(first), kFirstPageIds);
    BObject *shape = first->objectById(QStringLiteral("PrometheanPage_0-320"));
    QCOMPARE(shape->hyperlink(),
             QStringLiteral("pos://PrometheanPage_0-320,PrometheanPage_1_Border,1"));

    // A person selects the shape on its edge and presses its link badge: page 2 shows.
    QCOMPARE(document()->currentPageIndex(), 0);
    ViewController *controller = ViewController::getInstance();
    // The pause outlasts the double-click interval, so the press on the board is not joined with
    // the earlier click on Open into a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The shape starts at 200, 300 and is 300 wide, so 350, 300 is the middle of its top edge: 200
    // + 300 / 2 = 350.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(350, 300));
    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{shape});
    QTRY_VERIFY(frame->isBadgeVisible());
    // The badge's rectangle is in the selection frame's own coordinates, so its centre is mapped
    // to the scene before the press. An empty rectangle would give no real spot to press, hence
    // the check between.
    const QRectF badge = frame->handleRect(Selection::Badge);
    QVERIFY(!badge.isEmpty());
    MainWindowRig::pressOnBoard(m_window.get(), frame->mapToScene(badge.center()));
    QTRY_COMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(document()->currentPage()->id(), QStringLiteral("PrometheanPage_1"));
}

// Loads the same flipchart through the classic bar and expects the same object ids as on the touch
// bar, so the interface mode must not alter what is read.
void TestMainWindowFlipchart::pageContentInClassicMode()
{
    openWindow(true);
    QVERIFY(!QTest::currentTestFailed());
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *file = bar->item(QStringLiteral("File"));
    if (!file->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(file->isVisible());
    }
    MainWindowRig::clickThroughWindow(file);
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(row->isVisible());
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    OpenDialogAnswer answer(fixture(QStringLiteral("content.flipchart")));
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QCOMPARE(objectIds(document()->page(0)), kFirstPageIds);
    QCOMPARE(objectIds(document()->page(1)), QStringList{"PrometheanPage_1_Border"});
}

// The class is declared with Q_OBJECT in a source file, so its generated moc code has to be
// included at the end, after the declaration.
TAVRIN_TEST_MAIN(TestMainWindowFlipchart)
#include "tst_mainwindow_flipchart.moc"
