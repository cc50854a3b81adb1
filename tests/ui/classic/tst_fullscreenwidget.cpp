/*
 * Drives the full-screen window by real clicks on its page bar and checks that the document's
 * current page, the page label and the pages menu stay in step. Each test builds its own window,
 * and those that turn pages hand it a document first, click, then compare the zero-based page
 * index with the one-based label. Tests that need the window on screen call showOverScreen() and
 * wait until it is exposed before they touch it. The last test runs an event loop of its own,
 * because what it checks happens only inside a running one.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "ui/classic/fullscreenwidget.h"
#include "widgets/base/customwidget.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
// A document of that many pages with the page at index current shown.
std::unique_ptr<BDocument> documentOf(int pages, int current)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    // Switched off before the pages are added, so that building the document records no undo
    // steps.
    document->setUndoRecording(false);
    // A new document already holds its first page.
    while (document->pageCount() < pages)
        document->addPage(QString(), QStringLiteral("Default"));
    // Comes after the last addPage(), so the page shown is this index whatever adding pages did to
    // it. The index counts from 0: documentOf(12, 1) shows the second of twelve pages.
    document->setCurrentPage(current);
    return document;
}

// Clicks the middle of the widget in its own coordinates, so the result does not depend on where
// the widget sits in the window.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
} // namespace

// The full-screen window's page bar on its own, with a document and a stand-in view.
class TestFullScreenWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot whose name ends in _data before the slot of the same name, then runs
    // that slot once per row added.
    void labelAndPagesMenuFollowTheDocument_data();
    void labelAndPagesMenuFollowTheDocument();
    void previousAndNextStopAtTheEnds();
    void pagesMenuChoosesAPage_data();
    void pagesMenuChoosesAPage();
    void barGeometry_data();
    void barGeometry();
    void coversTheScreenWithTheBarOverTheView();
    void closeButtonAsksForTheApplicationMode();
    void closingTheWindowDoesNotEndTheProgram();
};

void TestFullScreenWidget::labelAndPagesMenuFollowTheDocument_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("label");
    QTest::newRow("one page") << 1 << 0 << QStringLiteral("1/1");
    // Index 1 of 12 pages reads "2/12": the label counts from 1, the document from 0.
    QTest::newRow("second of twelve") << 12 << 1 << QStringLiteral("2/12");
}

void TestFullScreenWidget::labelAndPagesMenuFollowTheDocument()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(QString, label);
    auto document = documentOf(pages, current);
    FullScreenWidget window;
    window.setDocument(document.get());
    QCOMPARE(window.pageNumberLabel()->text(), label);
    const QList<QAction *> entries = window.pageMenu()->actions();
    // Compared before the loop, because a failed QCOMPARE leaves the function and so keeps
    // entries.at(page) within the list.
    QCOMPARE(entries.size(), pages);
    for (int page = 0; page < pages; ++page)
        QCOMPARE(entries.at(page)->text(), QStringLiteral("Page %1").arg(page + 1));

    // Entering again with a smaller document leaves no entry of the earlier one behind.
    auto smaller = documentOf(1, 0);
    window.setDocument(smaller.get());
    QCOMPARE(window.pageMenu()->actions().size(), 1);
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("1/1"));
}

void TestFullScreenWidget::previousAndNextStopAtTheEnds()
{
    // Starts on the last of three pages, index 2, so that the first click on the next button
    // already meets the end. The document is declared before the window and therefore outlives it.
    auto document = documentOf(3, 2);
    FullScreenWidget window;
    window.setDocument(document.get());
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("3/3"));

    click(window.nextPageButton());
    QCOMPARE(document->currentPageIndex(), 2);
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("3/3"));

    click(window.previousButton());
    // Two clicks lead from index 2 to 0; the third, below, must leave both index and label as they
    // are.
    click(window.previousButton());
    QCOMPARE(document->currentPageIndex(), 0);
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("1/3"));
    click(window.previousButton());
    QCOMPARE(document->currentPageIndex(), 0);
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("1/3"));

    // One step forward from the first page shows that the click stopped at the start was not
    // stored up: the index becomes 1, not 0.
    click(window.nextPageButton());
    QCOMPARE(document->currentPageIndex(), 1);
    QCOMPARE(window.pageNumberLabel()->text(), QStringLiteral("2/3"));
}

void TestFullScreenWidget::pagesMenuChoosesAPage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::newRow("Page 7") << QStringLiteral("Page 7") << 6 << QStringLiteral("7/12");
    // An empty entry stands for closing the menu without a choice, so the page stays at index 1,
    // where the test starts.
    QTest::newRow("no choice") << QString() << 1 << QStringLiteral("2/12");
}

void TestFullScreenWidget::pagesMenuChoosesAPage()
{
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, label);
    auto document = documentOf(12, 1);
    FullScreenWidget window;
    window.setDocument(document.get());
    window.showOverScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // The menu runs modally: it is answered from a timer while it is open.
    QMenu *menu = window.pageMenu();
    // Guards against a second answer on a later tick of the timer, and tells the test afterwards
    // that the menu really opened.
    bool answered = false;
    QTimer poll;
    poll.setInterval(20);
    // The locals are captured by reference, which holds because the timer is a local too and stops
    // firing once it is destroyed. A QVERIFY that fails in here records the failure but leaves
    // only the lambda.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!menu->isVisible() || answered)
            return;
        // Set before the checks and clicks, so that the timer cannot answer twice if it fires
        // again while they run.
        answered = true;
        // The menu stands above the pages button, clear of it.
        QVERIFY(menu->geometry().bottom()
                < window.pagesMenuButton()->mapToGlobal(QPoint(0, 0)).y());
        if (entry.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // The entry is looked up by its text and clicked at its own place in the menu. Texts are
        // unique, "Page 1" to "Page 12", so at most one entry matches.
        for (QAction *action : menu->actions()) {
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
        }
    });
    // Must start before the click: the click returns only when the menu has closed, and nothing
    // else would close it.
    poll.start();
    click(window.pagesMenuButton());
    QVERIFY(answered);
    QVERIFY(!menu->isVisible());
    QCOMPARE(document->currentPageIndex(), index);
    QCOMPARE(window.pageNumberLabel()->text(), label);
}

void TestFullScreenWidget::barGeometry_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("bar");
    // The bar is 250 x 40, centred at the bottom edge: (1920 - 250) / 2 = 835 and 1080 - 40 =
    // 1040.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(835, 1040, 250, 40);
    // (1365 - 250) / 2 is 557.5, and the half pixel is dropped, giving 557.
    QTest::newRow("odd width") << QSize(1365, 768) << QRect(557, 728, 250, 40);
}

void TestFullScreenWidget::barGeometry()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, bar);
    QCOMPARE(FullScreenWidget::barGeometry(screen), bar);
}

void TestFullScreenWidget::coversTheScreenWithTheBarOverTheView()
{
    auto document = documentOf(2, 0);
    FullScreenWidget window;
    // Declared after the window, so it is destroyed first and takes itself out of its parent. In
    // the other order the window would delete a child that lives on the stack.
    QWidget view;
    window.setView(&view);
    window.setDocument(document.get());
    window.showOverScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    const QRect screen = Settings::instance()->currentScreenGeometry();
    QVERIFY(window.isWindow());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // The window covers the screen by its geometry alone, without the window system's full-screen
    // state.
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
    QCOMPARE(window.geometry(), screen);
    QCOMPARE(window.pageBar()->geometry(), FullScreenWidget::barGeometry(screen.size()));
    QCOMPARE(view.parentWidget(), &window);
    QCOMPARE(view.geometry(), window.rect());
    // The bar stays on top of the board that fills the window.
    const QPoint barCentre = window.pageBar()->geometry().center();
    // childAt() gives the topmost visible child at that point, which may be the bar itself or one
    // of the buttons and labels on it.
    QWidget *top = window.childAt(barCentre);
    QVERIFY(top == window.pageBar() || window.pageBar()->isAncestorOf(top));

    window.removeView();
    QCOMPARE(window.layout()->indexOf(&view), -1);
}

void TestFullScreenWidget::closeButtonAsksForTheApplicationMode()
{
    FullScreenWidget window;
    window.showOverScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    // Attached before the click, since a spy records only what is emitted after it was made.
    QSignalSpy request(&window, &FullScreenWidget::appModeRequest);
    click(window.backButton());
    QCOMPARE(request.count(), 1);
    // The window leaves closing to whoever asked for it.
    QVERIFY(window.isVisible());
}

void TestFullScreenWidget::closingTheWindowDoesNotEndTheProgram()
{
    // Leaving the mode closes this window while the main window is still hidden, inside the
    // program's running event loop.
    FullScreenWidget window;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // A delay of 0 runs this once exec() below is processing events, so the window is both shown
    // and closed inside the loop.
    QTimer::singleShot(0, &window, [&window] {
        window.showOverScreen();
        QTimer::singleShot(50, &window, &QWidget::close);
    });
    // The expected way out of the loop, well after the close at about 50 ms. If closing the window
    // ended the program, exec() would return earlier with quit's code 0 instead of 7.
    QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(!window.isVisible());
    QCOMPARE(lastClosed.count(), 0);
}

TAVRIN_TEST_MAIN(TestFullScreenWidget)
#include "tst_fullscreenwidget.moc"
