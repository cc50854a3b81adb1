#include "app/mainwindow.h"
#include "common/hostilefiles.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"
#include "platform/terminationsignalwatcher.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipwriter.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QSignalSpy>

#include <memory>

#include <signal.h>
#include <unistd.h>

namespace {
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

// Opening a long document in the main window: the load shows how far it is, the pages not
// shown are built later, and a termination request that comes between its pages is honoured.
class TestMainWindowPageLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void longDocumentOpens();
    void fullPagesWaitUntilShown();
    void latePagesShowTheirPreviewsInThePanel();
    void terminationStopsTheLoad();

private:
    QString writeBlankPages(int count);
    QString writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<MainWindow> m_window;
};

QString TestMainWindowPageLoad::writeBlankPages(int count)
{
    QByteArray pages = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tavrin><metadata/>"
                       "<storage internal=\"1\"/>";
    for (int i = 0; i < count; ++i)
        pages += "<page pageId=\"p" + QByteArray::number(i)
                 + "\" pageGroup=\"Default\"/><actions/>";
    pages += "</tavrin>\n";
    QByteArray bytes = QByteArrayLiteral("MTAVRIN0001");
    bytes.append(char(0));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(bytes.size());
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("pages.xml"), pages);
    writer.close();

    return writeFile(QStringLiteral("pages-%1.tavrin").arg(count), bytes);
}

QString TestMainWindowPageLoad::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(TestEnvironment::current()->tempBase()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestMainWindowPageLoad::initTestCase()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestMainWindowPageLoad::cleanupTestCase()
{
    m_window.reset();
}

void TestMainWindowPageLoad::longDocumentOpens()
{
    const QString file = writeBlankPages(1000);
    QVERIFY(!file.isEmpty());
    BDocumentManager *manager = m_window->documents();
    QStringList shown;
    connect(manager, &BDocumentManager::loadProgress, this, [this, &shown]() {
        if (FileLoadProgress *box = m_window->loadProgressWindow())
            shown.append(box->pageProgress());
    });
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    QSignalSpy failed(manager, &BDocumentManager::loadError);
    // Pages still to be built when the window has taken the document.
    int waiting = -1;
    connect(manager, &BDocumentManager::fileLoaded, this, [manager, &waiting]() {
        waiting = 0;
        for (BPage *page : manager->document()->pages())
            waiting += page->hasPendingContent() ? 1 : 0;
    });
    m_window->openFile(file);
    QTRY_COMPARE(loaded.count(), 1);
    disconnect(manager, &BDocumentManager::loadProgress, this, nullptr);
    disconnect(manager, &BDocumentManager::fileLoaded, this, nullptr);

    QCOMPARE(failed.count(), 0);
    BDocument *document = manager->document();
    QCOMPARE(document->pageCount(), 1000);
    QCOMPARE(document->currentPageIndex(), 0);
    QCOMPARE(document->page(999)->id(), QStringLiteral("p999"));
    QVERIFY(shown.contains(QStringLiteral("Page 500 of 1000")));
    QVERIFY(!m_window->loadProgressWindow());
    // Only the page on the board (and the last one read) is built at once; the rest follows
    // while the program is idle.
    QCOMPARE(waiting, 998);
    QVERIFY(!document->currentPage()->hasPendingContent());
    QTRY_VERIFY(!document->page(998)->hasPendingContent());
}

// Every page and object of the lesson in the file, read whole.
static QList<BPropertiesList> lessonSnapshot(const QString &path)
{
    BDocument document(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&document);
    if (!reader.load(path, QString(), true))
        return {};
    return DocumentFixture::snapshot(&document);
}

// A lesson of many full pages holds the objects of the pages the teacher looks at, not of every
// page: idle time builds some ten thousand objects ahead, the rest when shown, and a save
// writes every page as it came.
void TestMainWindowPageLoad::fullPagesWaitUntilShown()
{
    const QString file = writeFile(QStringLiteral("full-pages.tavrin"),
                                   HostileFiles::nativePages(14, QString(), 1000));
    QVERIFY(!file.isEmpty());
    BDocumentManager *manager = m_window->documents();
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    BDocument *document = manager->document();
    QCOMPARE(document->pageCount(), 14);
    // The board shows the first page; the last one, read last, is built as well.
    QCOMPARE(document->currentPageIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBuildingPendingPages(), kConditionDeadlineMs);
    for (int index = 0; index < 14; ++index)
        QCOMPARE(document->page(index)->hasPendingContent(), index == 11 || index == 12);

    for (int turn = 1; turn <= 11; ++turn) {
        m_window->nextPage();
        QTRY_COMPARE(document->currentPageIndex(), turn);
    }
    QVERIFY(!document->page(11)->hasPendingContent());
    QCOMPARE(document->page(11)->objectList().size(), 1000);
    QVERIFY(document->page(12)->hasPendingContent());

    const QString saved = QDir(TestEnvironment::current()->tempBase())
                                  .filePath(QStringLiteral("full-pages-saved.tavrin"));
    QSignalSpy written(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFile(saved);
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, kConditionDeadlineMs);
    const QList<BPropertiesList> before = lessonSnapshot(file);
    QCOMPARE(before.size(), 14);
    QCOMPARE(before.last().size(), 1001);
    QCOMPARE(lessonSnapshot(saved), before);
}

// Scrolled to in the pages panel, a page past those built ahead of need is built and its
// thumbnail shows what is on it, while the pages nobody scrolled to stay waiting.
void TestMainWindowPageLoad::latePagesShowTheirPreviewsInThePanel()
{
    constexpr int kPages = 24;
    const QString file = writeFile(QStringLiteral("late-pages.tavrin"),
                                   HostileFiles::nativePages(kPages, QString(), 1000));
    QVERIFY(!file.isEmpty());
    BDocumentManager *manager = m_window->documents();
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    BDocument *document = manager->document();
    QCOMPARE(document->pageCount(), kPages);
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBuildingPendingPages(), kConditionDeadlineMs);
    // The last page is read last and built at once; the one before it waits.
    const int late = kPages - 2;
    BPage *page = document->page(late);
    QVERIFY(page->hasPendingContent());
    QVERIFY(!drawsSomething(page->preview().toImage()));

    // The teacher opens the panel from the page bar and scrolls down to the page.
    ModernMenu *menu = m_window->touchMenu();
    MainWindowRig::click(menu->pagePanel()->pageButton());
    PagesDialog *panel = menu->pagesDialog();
    QTRY_VERIFY(panel->isVisible());
    const QList<CustomPageWidget *> thumbnails = panel->pageWidgets();
    QCOMPARE(thumbnails.size(), kPages);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->pageContainer()->isAnimating(), kConditionDeadlineMs);
    auto *column = panel->findChild<QScrollArea *>();
    QVERIFY(column);
    column->ensureWidgetVisible(thumbnails.at(late));
    QTRY_VERIFY_WITH_TIMEOUT(!page->hasPendingContent()
                                     && drawsSomething(page->preview().toImage()),
                             kConditionDeadlineMs);
    QCOMPARE(page->objectList().size(), 1000);
    QCOMPARE(thumbnails.at(late)->previewSource(), &page->preview());

    // Pages whose thumbnails the column did not show still wait.
    const QRect shown = column->viewport()->rect();
    int unseenWaiting = 0;
    for (int i = 0; i < kPages; ++i) {
        const CustomPageWidget *thumbnail = thumbnails.at(i);
        const QRect place(thumbnail->mapTo(column->viewport(), QPoint()), thumbnail->size());
        if (!place.intersects(shown) && document->page(i)->hasPendingContent())
            ++unseenWaiting;
    }
    QVERIFY(unseenWaiting > 0);
    MainWindowRig::click(menu->pagePanel()->pageButton());
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowPageLoad::terminationStopsTheLoad()
{
    const QString file = writeBlankPages(BDocument::maximumPageCount);
    QVERIFY(!file.isEmpty());
    // As the program's main function does.
    TerminationSignalWatcher watcher;
    QVERIFY(watcher.isInstalled());
    connect(&watcher, &TerminationSignalWatcher::terminationRequested, m_window.get(),
            [this]() { m_window->close(); });

    BDocumentManager *manager = m_window->documents();
    int lastRead = 0;
    connect(manager, &BDocumentManager::loadProgress, this, [&lastRead](int read) {
        lastRead = read;
        if (read == 50)
            ::kill(::getpid(), SIGTERM);
    });
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    QSignalSpy failed(manager, &BDocumentManager::loadError);
    m_window->openFile(file);
    QTRY_VERIFY(!m_window->isVisible());
    disconnect(manager, &BDocumentManager::loadProgress, this, nullptr);

    // Stopped between pages, long before the end.
    QVERIFY(lastRead < BDocument::maximumPageCount);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(failed.count(), 1);
    // What is left is a new empty page that no save writes over the file opened before.
    BDocument *document = manager->document();
    QCOMPARE(document->pageCount(), 1);
    QVERIFY(document->currentPage()->objectList().isEmpty());
    QVERIFY(!manager->isDocumentModified());
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("Untitled.tavrin")));
    QVERIFY(!m_window->loadProgressWindow());
}

TAVRIN_TEST_MAIN(TestMainWindowPageLoad)
#include "tst_mainwindow_pageload.moc"
