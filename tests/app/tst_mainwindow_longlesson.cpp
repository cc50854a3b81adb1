// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/blanklesson.h"
#include "common/filedialoganswer.h"
#include "common/hostilefiles.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/controls/modernmenubutton.h"

#include <QScrollArea>
#include <QSignalSpy>

#include <memory>

namespace {
constexpr int kPages = 3000;

// Whether the preview shows anything besides white.
bool drawsSomething(const QImage &preview)
{
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            if (preview.pixelColor(x, y).lightness() < 240)
                return true;
        }
    }
    return false;
}
} // namespace

// A lesson of 3,000 pages on the real main window: opened through Home → Open, turned with
// the touch bar's page buttons, every page found in the pages dialog and its last one chosen
// there.
class TestMainWindowLongLesson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void longLessonOpensTurnsAndListsEveryPage();
    void latePagesShowTheirPreviewsInThePanel();

private:
    // A new window, and Home → Open with the lesson until it has loaded.
    void openFromHome(const QString &lesson);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowLongLesson::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowLongLesson::cleanup()
{
    m_window.reset();
}

void TestMainWindowLongLesson::openFromHome(const QString &lesson)
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ModernMenu *menu = m_window->touchMenu();
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    FileDialogAnswer::chooseNext(this, lesson);
    menu->navigationPanel()->showHomeDialog();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    QVERIFY(home);
    QTRY_VERIFY(home->isVisible());
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
}

void TestMainWindowLongLesson::longLessonOpensTurnsAndListsEveryPage()
{
    const QString lesson = TestEnvironment::current()->tempBase() + QStringLiteral("/long.tavrin");
    QVERIFY(BlankLesson::write(lesson, kPages, QStringLiteral("long")));
    openFromHome(lesson);
    QVERIFY(!QTest::currentTestFailed());
    ModernMenu *menu = m_window->touchMenu();
    BDocument *document = m_window->documents()->document();
    QCOMPARE(document->pageCount(), kPages);
    QCOMPARE(document->currentPageIndex(), 0);

    // Back on the first page stays there; Next and Back turn one page at a time.
    ModernMenuPage *pagePanel = menu->pagePanel();
    MainWindowRig::click(pagePanel->backButton());
    QCOMPARE(document->currentPageIndex(), 0);
    for (int turn = 0; turn < 3; ++turn)
        MainWindowRig::click(pagePanel->nextButton());
    MainWindowRig::click(pagePanel->backButton());
    QTRY_COMPARE(document->currentPageIndex(), 2);

    // The page button shows every page, in order, with the current one chosen; the last
    // thumbnail turns to the last page, past which Next goes no further.
    MainWindowRig::click(pagePanel->pageButton());
    PagesDialog *pages = menu->pagesDialog();
    QTRY_VERIFY(pages->isVisible());
    const QList<CustomPageWidget *> thumbnails = pages->pageWidgets();
    QCOMPARE(thumbnails.size(), kPages);
    for (int i = 0; i < kPages; ++i) {
        QCOMPARE(thumbnails.at(i)->pageId(), QStringLiteral("long%1").arg(i));
        QCOMPARE(thumbnails.at(i)->pageNumber(), i + 1);
    }
    QVERIFY(thumbnails.at(2)->isSelected());
    // The teacher scrolls to the end of the column and taps the last thumbnail, once the
    // thumbnails have slid into their places.
    QTRY_VERIFY_WITH_TIMEOUT(thumbnails.last()->y() > thumbnails.first()->y()
                                     && !pages->pageContainer()->isAnimating(),
                             20000);
    auto *column = pages->findChild<QScrollArea *>();
    QVERIFY(column);
    column->ensureWidgetVisible(thumbnails.last());
    QTRY_VERIFY(column->viewport()->rect().contains(
            thumbnails.last()->mapTo(column->viewport(), thumbnails.last()->rect().center())));
    // Its frame, clear of the picture and the buttons.
    QTest::mouseClick(thumbnails.last(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(document->currentPageIndex(), kPages - 1);
    QCOMPARE(document->currentPage()->id(), QStringLiteral("long%1").arg(kPages - 1));
    QTRY_VERIFY(thumbnails.last()->isSelected());
    if (pages->isVisible())
        MainWindowRig::click(pagePanel->pageButton());
    QTRY_VERIFY(!pages->isVisible());
    MainWindowRig::click(pagePanel->nextButton());
    QCOMPARE(document->currentPageIndex(), kPages - 1);
}

// Scrolled to in the pages panel, a page past those built ahead of need is built and its
// thumbnail shows what is on it, while the pages nobody scrolled to stay waiting.
void TestMainWindowLongLesson::latePagesShowTheirPreviewsInThePanel()
{
    constexpr int kFullPages = 24;
    const QString file
            = TestEnvironment::current()->tempBase() + QStringLiteral("/late-pages.tavrin");
    QVERIFY(DocumentFixture::writeBytes(file,
                                        HostileFiles::nativePages(kFullPages, QString(), 1000)));
    openFromHome(file);
    QVERIFY(!QTest::currentTestFailed());
    BDocument *document = m_window->documents()->document();
    QCOMPARE(document->pageCount(), kFullPages);
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBuildingPendingPages(), 60000);
    // The last page is read last and built at once; the one before it waits.
    const int late = kFullPages - 2;
    BPage *page = document->page(late);
    QVERIFY(page->hasPendingContent());
    QVERIFY(!drawsSomething(page->preview().toImage()));

    // The teacher opens the panel from the page bar and scrolls down to the page.
    ModernMenu *menu = m_window->touchMenu();
    MainWindowRig::click(menu->pagePanel()->pageButton());
    PagesDialog *panel = menu->pagesDialog();
    QTRY_VERIFY(panel->isVisible());
    const QList<CustomPageWidget *> thumbnails = panel->pageWidgets();
    QCOMPARE(thumbnails.size(), kFullPages);
    // Once the panel has slid in, scrolled to the current page, and its thumbnails have slid
    // into their places.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isAnimationRunning()
                                     && thumbnails.at(late)->y() > thumbnails.first()->y()
                                     && !panel->pageContainer()->isAnimating(),
                             60000);
    auto *column = panel->findChild<QScrollArea *>();
    QVERIFY(column);
    column->ensureWidgetVisible(thumbnails.at(late));
    QTRY_VERIFY(column->viewport()->rect().contains(
            thumbnails.at(late)->mapTo(column->viewport(), thumbnails.at(late)->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(
            !page->hasPendingContent() && drawsSomething(page->preview().toImage()), 60000);
    QCOMPARE(page->objectList().size(), 1000);
    QCOMPARE(thumbnails.at(late)->previewSource(), &page->preview());

    // Pages whose thumbnails the column did not show still wait.
    const QRect shown = column->viewport()->rect();
    int unseenWaiting = 0;
    for (int i = 0; i < kFullPages; ++i) {
        const CustomPageWidget *thumbnail = thumbnails.at(i);
        const QRect place(thumbnail->mapTo(column->viewport(), QPoint()), thumbnail->size());
        if (!place.intersects(shown) && document->page(i)->hasPendingContent())
            ++unseenWaiting;
    }
    QVERIFY(unseenWaiting > 0);
    MainWindowRig::click(menu->pagePanel()->pageButton());
    QTRY_VERIFY(!panel->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowLongLesson)
#include "tst_mainwindow_longlesson.moc"
