#include "app/mainwindow.h"
#include "common/hostilefiles.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "platform/terminationsignalwatcher.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipwriter.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>

#include <signal.h>
#include <unistd.h>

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
