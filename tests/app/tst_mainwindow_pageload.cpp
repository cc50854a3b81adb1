#include "app/mainwindow.h"
#include "base/documentbudget.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/heldthreadpool.h"
#include "common/hostilefiles.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/picturecache.h"
#include "platform/terminationsignalwatcher.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipwriter.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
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
    void leftPagesGiveBackTheirBackgrounds();
    void givenBackBackgroundDecodesOnAWorker();

private:
    QString writeBlankPages(int count);
    // A lesson of pages whose backgrounds are PNGs of the size, each page in its colour.
    QString writeBackgroundPages(const QString &name, const QSize &side,
                                 const QList<QColor> &colours);
    void turnTo(int index);
    // Opens the lesson in the window and waits for it; null when it did not load.
    BDocument *openLesson(const QString &file);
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

QString TestMainWindowPageLoad::writeBackgroundPages(const QString &name, const QSize &side,
                                                     const QList<QColor> &colours)
{
    const QString file = QDir(TestEnvironment::current()->tempBase()).filePath(name);
    BDocument lesson(BDocument::BoardDocument);
    for (int index = 0; index < colours.size(); ++index) {
        if (index > 0)
            lesson.addPage(QString(), QString());
        QImage picture(side, QImage::Format_RGB32);
        picture.fill(colours.at(index));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            return QString();
        BProperties record;
        record.insert(QStringLiteral("backgroundPixmap"), QString::fromLatin1(png.toBase64()));
        lesson.currentPage()->setBackgroundProperties(record);
    }
    TavrinFile writer;
    writer.setDocument(&lesson);
    return writer.save(file) ? file : QString();
}

BDocument *TestMainWindowPageLoad::openLesson(const QString &file)
{
    BDocumentManager *manager = m_window->documents();
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    if (!QTest::qWaitFor([&loaded]() { return !loaded.isEmpty(); }, kConditionDeadlineMs))
        return nullptr;
    return manager->document();
}

void TestMainWindowPageLoad::turnTo(int index)
{
    BDocument *document = m_window->documents()->document();
    while (document->currentPageIndex() < index)
        m_window->nextPage();
    while (document->currentPageIndex() > index)
        m_window->previousPage();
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
// page: idle time builds pages ahead until the lesson holds some five thousand objects, the
// rest when shown, and a save writes every page as it came.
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
    // With those two, three more pages of 1,000 objects are built ahead, and a fourth would pass
    // the five thousand.
    for (int index = 0; index < 14; ++index)
        QCOMPARE(document->page(index)->hasPendingContent(), index >= 4 && index <= 12);

    for (int turn = 1; turn <= 11; ++turn) {
        m_window->nextPage();
        QTRY_COMPARE_WITH_TIMEOUT(document->currentPageIndex(), turn, kConditionDeadlineMs);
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
// A lesson of many pages, each with a large background picture: the pages left behind give
// their decoded pictures back, a page shown again shows its own picture, and a save writes
// every picture's bytes as they came.
void TestMainWindowPageLoad::leftPagesGiveBackTheirBackgrounds()
{
    constexpr int kPages = 16;
    const QSize side(1200, 900);
    const qint64 pictureBytes = qint64(side.width()) * side.height() * 4;
    const auto colour
            = [](int page) { return QColor::fromHsv(page * 360 / kPages, 220, 200).toRgb(); };
    QList<QColor> colours;
    for (int index = 0; index < kPages; ++index)
        colours << colour(index);
    const QString file
            = writeBackgroundPages(QStringLiteral("background-pages.tavrin"), side, colours);
    QVERIFY(!file.isEmpty());

    PictureCache *cache = PictureCache::instance();
    const qint64 budget = cache->budget();
    cache->setBudget(3 * pictureBytes);
    const auto restore = qScopeGuard([cache, budget]() { cache->setBudget(budget); });
    BDocument *document = openLesson(file);
    QVERIFY(document);
    QCOMPARE(document->pageCount(), kPages);

    // What the pages hold decoded, counted page by page rather than trusted to the cache.
    const auto heldBytes = [document]() {
        qint64 bytes = 0;
        for (BPage *page : document->pages())
            bytes += page->background().decodedBytes();
        return bytes;
    };
    GraphicsView *board = ViewController::getInstance()->view();
    QVERIFY(board);
    const auto shows = [board](const QColor &expected) {
        const QImage shown = board->pageBackground().pixmap().toImage();
        return !shown.isNull() && shown.pixel(shown.width() / 2, 10) == expected.rgb();
    };
    for (int index : {1, 2, 5, 9, kPages - 1, 0, 7, kPages - 1, 0}) {
        turnTo(index);
        QTRY_COMPARE(document->currentPageIndex(), index);
        const auto described = [&]() {
            const QImage shown = board->pageBackground().pixmap().toImage();
            const QImage held = document->currentPage()->background().pixmap().toImage();
            return QStringLiteral("page %1 shows %2x%3 %4, holds %5x%6, wanted %7")
                    .arg(index)
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(shown.isNull() ? QString() : shown.pixelColor(0, 0).name())
                    .arg(held.width())
                    .arg(held.height())
                    .arg(colour(index).name());
        };
        QTRY_VERIFY2(shows(colour(index)), qPrintable(described()));
        QVERIFY2(heldBytes() <= cache->budget() + pictureBytes,
                 qPrintable(QStringLiteral("page %1: %2 bytes held").arg(index).arg(heldBytes())));
        QVERIFY(cache->decodedBackgroundBytes() <= cache->budget() + pictureBytes);
    }

    const QString saved = QDir(TestEnvironment::current()->tempBase())
                                  .filePath(QStringLiteral("background-pages-saved.tavrin"));
    QSignalSpy written(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFile(saved);
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, kConditionDeadlineMs);
    QVERIFY(heldBytes() <= cache->budget() + pictureBytes);
    const QList<BPropertiesList> before = lessonSnapshot(file);
    QCOMPARE(before.size(), kPages);
    QCOMPARE(lessonSnapshot(saved), before);
    BDocument reread(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&reread);
    QVERIFY(reader.load(saved, QString(), true));
    for (int index = 0; index < kPages; ++index) {
        const QImage picture = reread.page(index)->background().pixmap().toImage();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.pixel(5, 5), colour(index).rgb());
    }
}

// Turning back to a page whose background picture was given back shows a small copy of it at
// once and decodes the picture on a worker, from the lesson's budget: with every worker busy the
// window's thread decodes nothing, and the board shows the picture once it arrived.
void TestMainWindowPageLoad::givenBackBackgroundDecodesOnAWorker()
{
    const QList<QColor> colours{Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkCyan};
    const QSize side(1200, 900);
    const QString file
            = writeBackgroundPages(QStringLiteral("given-back-backgrounds.tavrin"), side, colours);
    QVERIFY(!file.isEmpty());
    PictureCache *cache = PictureCache::instance();
    const qint64 budget = cache->budget();
    // Room for about one picture: the page left gives its picture back.
    cache->setBudget(qint64(side.width()) * side.height() * 4);
    const auto restore = qScopeGuard([cache, budget]() { cache->setBudget(budget); });
    BDocument *document = openLesson(file);
    QVERIFY(document);
    QCOMPARE(document->pageCount(), colours.size());
    BPage *first = document->page(0);
    QTRY_VERIFY(first->background().decodedBytes() > 0);
    const QSize decoded = first->background().decodedSize();
    QVERIFY(first->backgroundReservedPixels() > 0);

    turnTo(2);
    QTRY_COMPARE(document->currentPageIndex(), 2);
    QTRY_VERIFY(first->background().isReleased());
    // Given back, its pixels went back to the lesson's budget.
    QCOMPARE(first->backgroundReservedPixels(), 0);

    GraphicsView *board = ViewController::getInstance()->view();
    QVERIFY(board);
    const auto shown = [board]() { return board->pageBackground().pixmap(); };
    const auto centreColour = [](const QPixmap &pixmap) {
        const QImage image = pixmap.toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    };
    {
        HeldThreadPool held;
        QVERIFY(held.isHeld());
        turnTo(0);
        QTRY_COMPARE(document->currentPageIndex(), 0);
        QCoreApplication::processEvents();
        // Not decoded here: a small copy stands in, drawn at the picture's size.
        QVERIFY(first->background().isReleased());
        QVERIFY(first->isDecodingBackground());
        const QPixmap standIn = shown();
        QVERIFY(!standIn.isNull());
        QVERIFY2(standIn.width() < decoded.width() / 2,
                 qPrintable(QString::number(standIn.width())));
        // Drawn at the size the page draws its picture, whatever size it was decoded at.
        QCOMPARE(qRound(standIn.width() / standIn.devicePixelRatioF()),
                 first->background().packedSize().width());
        QCOMPARE(centreColour(standIn), QColor(colours.at(0)));
    }
    // Arrived, the board shows the picture whole, held in the lesson's budget.
    QTRY_VERIFY_WITH_TIMEOUT(shown().size() == decoded, kConditionDeadlineMs);
    QCOMPARE(centreColour(shown()), QColor(colours.at(0)));
    QVERIFY(!first->background().isReleased());
    QCOMPARE(first->backgroundReservedPixels(), qint64(decoded.width()) * decoded.height());
    qint64 reserved = 0;
    for (BPage *page : document->pages())
        reserved += page->backgroundReservedPixels();
    QVERIFY(reserved <= DocumentBudget::lessonBounds().picturePixels);
    QVERIFY(cache->decodedBackgroundBytes()
            <= cache->budget() + qint64(decoded.width()) * decoded.height() * 4);

    // Saved, the lesson is the file it came from.
    const QString saved = QDir(TestEnvironment::current()->tempBase())
                                  .filePath(QStringLiteral("given-back-backgrounds-saved.tavrin"));
    QSignalSpy written(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFile(saved);
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, kConditionDeadlineMs);
    QCOMPARE(lessonSnapshot(saved), lessonSnapshot(file));
}

#include "tst_mainwindow_pageload.moc"
