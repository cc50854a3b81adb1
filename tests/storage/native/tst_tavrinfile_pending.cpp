// An opened document builds its current page at once and the others later: when something
// first needs them, or while the program is idle. Nothing of a page may be lost on the way,
// whatever happens to the file or the document in between.
#include "common/hostilefiles.h"
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DocumentFixture;

namespace {
constexpr int kPages = 6;

int pendingPages(BDocument *document)
{
    int pending = 0;
    for (BPage *page : document->pages())
        pending += page->hasPendingContent() ? 1 : 0;
    return pending;
}

QColor pictureColour(BPage *page)
{
    for (BObject *object : page->objectList()) {
        if (auto *picture = dynamic_cast<BImage *>(object))
            return picture->toImage().pixelColor(2, 2);
    }
    return QColor();
}
} // namespace

class TestTavrinFilePending : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pagesAreBuiltWhenNeeded_data();
    void pagesAreBuiltWhenNeeded();
    void idleTimeBuildsTheRest();
    void saveRightAfterOpenKeepsEveryPage();
    void fileReplacedAfterOpen();
    void documentGoesWithPagesPending();
    void logKeepsToPagesWhileALessonIsRead_data();
    void logKeepsToPagesWhileALessonIsRead();

private:
    // A lesson of several pages, each with strokes and a picture of its own colour; the
    // second page is the current one when saved.
    QList<BPropertiesList> writeLesson(const QString &target, const QString &password = {});
    std::unique_ptr<BDocument> load(const QString &source, const QString &password = {});
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TavrinFile> m_file;
};

void TestTavrinFilePending::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<TavrinFile>();
}

void TestTavrinFilePending::cleanup()
{
    m_file.reset();
    m_dir.reset();
}

QList<BPropertiesList> TestTavrinFilePending::writeLesson(const QString &target,
                                                          const QString &password)
{
    BDocument document(BDocument::BoardDocument);
    for (int index = 0; index < kPages; ++index) {
        BPage *page = index == 0 ? document.currentPage()
                                 : document.addPage(QString(), QStringLiteral("Default"));
        addStroke(page, index);
        addStroke(page, index + 10, 30);
        const QString picture = path(QStringLiteral("photo%1.png").arg(index));
        addPicture(page, writePicture(picture, QColor(20 * index, 100, 200)));
    }
    document.setCurrentPage(1);
    m_file->setDocument(&document);
    if (!m_file->save(target, password))
        return {};
    return snapshot(&document);
}

std::unique_ptr<BDocument> TestTavrinFilePending::load(const QString &source,
                                                       const QString &password)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    if (!m_file->load(source, password, true) || !failures.isEmpty())
        return nullptr;
    return document;
}

void TestTavrinFilePending::pagesAreBuiltWhenNeeded_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QString();
    QTest::newRow("protected") << QStringLiteral("geheim");
}

void TestTavrinFilePending::pagesAreBuiltWhenNeeded()
{
    QFETCH(QString, password);
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    const QList<BPropertiesList> saved = writeLesson(lesson, password);
    QVERIFY(!saved.isEmpty());

    std::unique_ptr<BDocument> document = load(lesson, password);
    QVERIFY(document);
    QCOMPARE(document->pageCount(), kPages);
    // The last page read is current and ready; the rest waits.
    QCOMPARE(document->currentPageIndex(), kPages - 1);
    QVERIFY(!document->currentPage()->hasPendingContent());
    QCOMPARE(pendingPages(document.get()), kPages - 1);

    // Going to a page builds it, with its picture unpacked, and records no step of the user.
    document->setUndoRecording(true);
    const int steps = document->undoStack()->count();
    document->setCurrentPage(2);
    QVERIFY(!document->page(2)->hasPendingContent());
    QCOMPARE(pictureColour(document->page(2)), QColor(40, 100, 200));
    QCOMPARE(pendingPages(document.get()), kPages - 2);
    QCOMPARE(document->undoStack()->count(), steps + 1);
    QVERIFY(document->isUndoRecording());

    // Looking up an object anywhere builds what it has to, and every page ends up as saved.
    const QString id = saved.at(4).at(1).value(QStringLiteral("objectId"));
    QCOMPARE(document->pageOfObject(id), document->page(4));
    QCOMPARE(snapshot(document.get()), saved);
    QCOMPARE(pendingPages(document.get()), 0);
}

void TestTavrinFilePending::idleTimeBuildsTheRest()
{
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    const QList<BPropertiesList> saved = writeLesson(lesson);
    std::unique_ptr<BDocument> document = load(lesson);
    QVERIFY(document);
    QVERIFY(pendingPages(document.get()) > 0);
    QSignalSpy previews(document.get(), &BDocument::previewsUpdateRequest);
    QTRY_COMPARE(pendingPages(document.get()), 0);
    QCOMPARE(document->undoStack()->count(), 0);
    QCOMPARE(snapshot(document.get()), saved);
    // Each page's preview is asked for once it has its objects.
    QTRY_COMPARE(previews.count(), kPages);
    QSet<QString> asked;
    for (const QList<QVariant> &request : qAsConst(previews)) {
        for (const QString &id : request.at(0).toStringList())
            asked.insert(id);
    }
    QCOMPARE(asked.size(), kPages);
}

void TestTavrinFilePending::saveRightAfterOpenKeepsEveryPage()
{
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    const QList<BPropertiesList> saved = writeLesson(lesson);
    std::unique_ptr<BDocument> document = load(lesson);
    QVERIFY(document);
    QCOMPARE(pendingPages(document.get()), kPages - 1);

    // Saved before anything showed the other pages: they still go into the file whole.
    const QString copy = path(QStringLiteral("copy.tavrin"));
    m_file->setDocument(document.get());
    QVERIFY(m_file->save(copy, QString()));
    document.reset();
    std::unique_ptr<BDocument> reopened = load(copy);
    QVERIFY(reopened);
    QCOMPARE(snapshot(reopened.get()), saved);
    QCOMPARE(pictureColour(reopened->page(5)), QColor(100, 100, 200));
}

void TestTavrinFilePending::fileReplacedAfterOpen()
{
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    const QList<BPropertiesList> saved = writeLesson(lesson);
    std::unique_ptr<BDocument> document = load(lesson);
    QVERIFY(document);

    // Another lesson saved over the same name: the pages still to be built come from the
    // file as it was opened.
    BDocument other(BDocument::BoardDocument);
    addStroke(other.currentPage(), 99);
    TavrinFile writer;
    writer.setDocument(&other);
    QVERIFY(writer.save(lesson, QString()));
    QVERIFY(document->page(0)->hasPendingContent());
    QCOMPARE(snapshot(document.get()), saved);
    QCOMPARE(pictureColour(document->page(3)), QColor(60, 100, 200));

    // Even a file gone altogether.
    const QString second = path(QStringLiteral("second.tavrin"));
    const QList<BPropertiesList> secondSaved = writeLesson(second);
    std::unique_ptr<BDocument> again = load(second);
    QVERIFY(again);
    QVERIFY(QFile::remove(second));
    QCOMPARE(snapshot(again.get()), secondSaved);
}

void TestTavrinFilePending::documentGoesWithPagesPending()
{
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    writeLesson(lesson);
    std::unique_ptr<BDocument> document = load(lesson);
    QVERIFY(document);
    QPointer<BPage> waiting = document->page(0);
    QVERIFY(waiting->hasPendingContent());

    // Opening another document over it drops the waiting pages unbuilt.
    BDocument other(BDocument::BoardDocument);
    addStroke(other.currentPage(), 7);
    const QString next = path(QStringLiteral("next.tavrin"));
    TavrinFile writer;
    writer.setDocument(&other);
    QVERIFY(writer.save(next, QString()));
    m_file->setDocument(document.get());
    QVERIFY(m_file->load(next, QString(), true));
    QCOMPARE(document->pageCount(), 1);
    QVERIFY(waiting.isNull() || !waiting->hasPendingContent());
    QTRY_VERIFY(waiting.isNull());

    // And a document closed with pages waiting goes without building them.
    std::unique_ptr<BDocument> closing = load(lesson);
    QVERIFY(closing);
    QCOMPARE(pendingPages(closing.get()), kPages - 1);
    closing.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTavrinFilePending::logKeepsToPagesWhileALessonIsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("eachObject");
    QTest::newRow("verbose level")
            << QStringList{QStringLiteral("tavrin"), QStringLiteral("--log=2")} << true;
    // Last, so that the lines of each object are off again for the tests after it.
    QTest::newRow("default level") << QStringList{QStringLiteral("tavrin")} << false;
}

// The program's log writes each line to the disk at once: a line for each object read would
// make a lesson of many objects wait on the log longer than on its own file.
void TestTavrinFilePending::logKeepsToPagesWhileALessonIsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, eachObject);
    constexpr int kLessonPages = 3;
    constexpr int kRectangles = 400;
    const QString lesson = path(QStringLiteral("many-objects.tavrin"));
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(HostileFiles::nativePages(kLessonPages, QString(), kRectangles)) > 0);
    file.close();

    Logger *logger = Logger::instance();
    logger->setArguments(arguments);
    const auto closeLog = qScopeGuard([logger] { logger->close(); });
    QFile log(Settings::instance()->settingsPath() + QStringLiteral("ulvek-current.log"));
    const qint64 header = log.size();
    std::unique_ptr<BDocument> document = load(lesson);
    QVERIFY(document);
    QCOMPARE(document->pageCount(), kLessonPages);
    int objects = 0;
    for (BPage *page : document->pages())
        objects += page->objectList().size();
    QCOMPARE(objects, kLessonPages * kRectangles);
    document.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const int added = text.count(QStringLiteral("Adding new object:"));
    if (eachObject) {
        QCOMPARE(added, objects);
        QVERIFY(text.contains(QStringLiteral("---Set transform:")));
        QVERIFY(text.count(QStringLiteral("--- Deleted page:")) >= kLessonPages);
    } else {
        QCOMPARE(added, 0);
        QVERIFY(!text.contains(QStringLiteral("---Set transform:")));
        QVERIFY(!text.contains(QStringLiteral("--- Deleted page:")));
        // A few lines for the lesson and its pages, not one for each object.
        QVERIFY2(log.size() - header < 100 * kLessonPages + 4096,
                 qPrintable(QStringLiteral("%1 bytes logged").arg(log.size() - header)));
    }
}

TAVRIN_TEST_MAIN(TestTavrinFilePending)
#include "tst_tavrinfile_pending.moc"
