// SMART Notebook files that cannot be opened end in one load error and leave the open lesson as
// it was; inside a readable package a damaged page keeps what was read of it, and nothing of a
// package is written outside the document's media folder.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/documents/documentfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace DocumentFixture;
using namespace SmartFixture;

namespace {
// The one drawable object put on the pages built here, so a row expecting 1 kept object expects
// this rectangle and nothing beside it.
const QString kRect = QStringLiteral("<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>");

// Wraps the given bytes as page0.svg, the single page the manifest names. The bytes go in
// unchecked, so a caller can pass a page that is not well-formed and still have a readable package
// around it.
QByteArray lesson(const QByteArray &pageBytes)
{
    return packageBytes({{QStringLiteral("imsmanifest.xml"),
                          manifest({{QStringLiteral("G"), {QStringLiteral("page0.svg")}}})},
                         {QStringLiteral("page0.svg"), pageBytes}});
}

// A gallery whose only page lies in an item nested levels deep.
QByteArray nestedGallery(int levels)
{
    // Gallery pages are read without their header: this one has only its object.
    QByteArray inner = lesson(
            QStringLiteral("<svg><g class=\"foreground\">%1</g></svg>").arg(kRect).toUtf8());
    // Each pass makes the archive so far an entry of a new one. With levels 0 the plain gallery
    // comes back; with 3 there are four archives, and three must be opened before the one holding
    // the page.
    for (int level = 0; level < levels; ++level) {
        inner = packageBytes(
                {{QStringLiteral("imsmanifest.xml"),
                  manifest({}, QStringLiteral(
                                       "<resource identifier=\"item\" href=\"inner.gallery\"/>"))},
                 {QStringLiteral("inner.gallery"), inner}});
    }
    return inner;
}

// Searches the folder and all below it, hidden files included, so a stray file cannot escape by
// its name or depth. The name is a wildcard pattern: "*" lists whatever lies there.
QStringList filesNamed(const QString &folder, const QString &name)
{
    QStringList found;
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}
} // namespace

// Each test opens its input over a small lesson of one page and one stroke. The ids of both are
// kept, so a refused load can be told from one that replaced the lesson with another of the same
// size.
class TestSmartFileDamaged : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void badInput_data();
    void badInput();
    void archivesOfOtherProgramsAreRefused();

private:
    // The counts come back through pointers because QVERIFY needs a function returning void. A
    // failing check inside leaves only this helper, not its caller.
    void loadOverLesson(const QString &file, int *errors, int *loads);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SmartFile> m_file;
    std::unique_ptr<BDocument> m_document;
    QString m_pageId;
    QString m_strokeId;
};

// QtTest calls this before each test function and again before each data row, so no row sees a
// document an earlier one has replaced.
void TestSmartFileDamaged::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SmartFile>();
    m_document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_pageId = m_document->currentPage()->id();
    m_strokeId = addStroke(m_document->currentPage(), 1)->objectId();
    m_file->setDocument(m_document.get());
}

void TestSmartFileDamaged::cleanup()
{
    // The file object was given a plain pointer to the document, so it goes first. The folder with
    // the input files goes last.
    m_file.reset();
    m_document.reset();
    m_dir.reset();
}

void TestSmartFileDamaged::loadOverLesson(const QString &file, int *errors, int *loads)
{
    // Both spies must exist before the load, and their counts are read as soon as it returns:
    // signals sent later would be missed.
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    m_file->load(file, QString(), true);
    *errors = failed.count();
    *loads = loaded.count();
    // The counts are stored before this check, so the caller has them even if the message lacks
    // the file name.
    if (!failed.isEmpty())
        QVERIFY(failed.first().first().toString().contains(QFileInfo(file).fileName()));
}

void TestSmartFileDamaged::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // -1: refused; otherwise the objects of the one page read.
    QTest::addColumn<int>("objectsKept");

    // The loop below overwrites all 4096 uninitialised bytes. The fixed seed gives the same noise
    // in each run, so a failure can be repeated.
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator generator(86);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << QStringLiteral("noise.notebook") << noise << -1;
    QTest::newRow("zip without manifest")
            << QStringLiteral("bare.notebook")
            << packageBytes({{QStringLiteral("page0.svg"), page(kRect)}}) << -1;
    // Renaming one closing tag leaves it without a matching start tag, which is an XML error. The
    // page beside it is whole, so the refusal must come from the manifest.
    QByteArray brokenManifest = manifest({{QStringLiteral("G"), {QStringLiteral("page0.svg")}}});
    brokenManifest.replace("</organizations>", "</organization>");
    QTest::newRow("manifest with an XML error")
            << QStringLiteral("manifest.notebook")
            << packageBytes({{QStringLiteral("imsmanifest.xml"), brokenManifest},
                             {QStringLiteral("page0.svg"), page(kRect)}})
            << -1;
    QTest::newRow("manifest without pages")
            << QStringLiteral("empty.notebook")
            << packageBytes({{QStringLiteral("imsmanifest.xml"), manifest({})}}) << -1;
    // The second rectangle's tag is never finished, and the stray "<" falls inside it. The first
    // rectangle precedes the error and must be kept, hence 1. The replacement matches only while
    // page() puts the closing </g> straight after its content.
    QByteArray cutPage = page(kRect + QStringLiteral("<rect x=\"5\" y=\"5\" width=\"3\""));
    cutPage.replace("<rect x=\"5\" y=\"5\" width=\"3\"</g>",
                    "<rect x=\"5\" y=\"5\" width=\"3\" <</g>");
    QTest::newRow("page with an XML error")
            << QStringLiteral("page.notebook") << lesson(cutPage) << 1;
    // A real 8 by 6 PNG made in memory, so the entry reached through "../../" holds a readable
    // picture and is not passed over merely for bad image data.
    const QByteArray picture = [] {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }();
    // One image names an entry that climbs two folders up, the other an absolute path. Neither may
    // become an object, yet the page still loads with its rectangle, hence 1.
    QTest::newRow("entry leaving the package")
            << QStringLiteral("traversal.notebook")
            << packageBytes({{QStringLiteral("imsmanifest.xml"),
                              manifest({{QStringLiteral("G"), {QStringLiteral("page0.svg")}}})},
                             {QStringLiteral("page0.svg"),
                              page(kRect
                                   + QStringLiteral("<image x=\"0\" y=\"0\" width=\"8\" "
                                                    "height=\"6\" xlink:href=\"../../x.png\"/>"
                                                    "<image x=\"0\" y=\"0\" width=\"8\" "
                                                    "height=\"6\" xlink:href=\"/tmp/x.png\"/>"))},
                             {QStringLiteral("../../x.png"), picture}})
            << 1;
    // This row and the next enclose the nesting limit: five wrappers are refused, three are read
    // down to the page. Four is left open.
    QTest::newRow("gallery nested 5 deep")
            << QStringLiteral("deep.gallery") << nestedGallery(5) << -1;
    QTest::newRow("gallery nested 3 deep")
            << QStringLiteral("three.gallery") << nestedGallery(3) << 1;
}

void TestSmartFileDamaged::badInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, objectsKept);
    // Two folders deep, so that "../../x.png" taken from the file's own folder would land in
    // m_dir, which the search at the end covers.
    QDir(m_dir->path()).mkpath(QStringLiteral("a/b"));
    const QString file = path(QStringLiteral("a/b/") + name);
    QVERIFY(writeBytes(file, bytes));

    LogCapture log;
    // No signal count can be -1, so a value that was never filled in cannot pass for a result.
    int errors = -1;
    int loads = -1;
    loadOverLesson(file, &errors, &loads);
    if (objectsKept < 0) {
        QCOMPARE(errors, 1);
        QCOMPARE(loads, 0);
        // The lesson on the board is the one that was there.
        QCOMPARE(m_document->pageCount(), 1);
        // A page count of 1 would also fit a new blank page; the id shows it is the same page.
        QCOMPARE(m_document->currentPage()->id(), m_pageId);
        QVERIFY(m_document->findObject(m_strokeId));
    } else {
        QCOMPARE(errors, 0);
        QCOMPARE(loads, 1);
        QCOMPARE(m_document->pageCount(), 1);
        BPage *read = m_document->page(0);
        QCOMPARE(read->objectList(false, true).size(), objectsKept);
        // A successful load replaces the lesson, so the earlier stroke must be gone.
        QVERIFY(!m_document->findObject(m_strokeId));
    }
    // Nothing of the package lands outside the document's media folder.
    const QString media = m_document->mediaFolder();
    TestEnvironment *environment = TestEnvironment::current();
    QStringList outside = filesNamed(environment->tempBase(), QStringLiteral("x.png"))
                          + filesNamed(m_dir->path(), QStringLiteral("x.png"))
                          + filesNamed(environment->documentsBase(), QStringLiteral("x.png"));
    // A picture below the media folder is allowed, so those paths are taken off the list. They are
    // matched as strings, which works only while both searches spell the folder the same way.
    for (const QString &found : filesNamed(media, QStringLiteral("*")))
        outside.removeAll(found);
    QCOMPARE(outside, QStringList());
}

// One file object and one document serve for all the archives, so anything a refusal left behind
// would be carried into the next load.
void TestSmartFileDamaged::archivesOfOtherProgramsAreRefused()
{
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus + QStringLiteral("/zip")).exists())
        QSKIP("The shared corpus of archives is not beside the repository");
    QStringList archives;
    QDirIterator it(corpus, {QStringLiteral("*.zip"), QStringLiteral("*.pptx")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        archives << it.next();
    // Without this, a corpus holding no archives would pass with nothing tested.
    QVERIFY(!archives.isEmpty());
    for (const QString &archive : qAsConst(archives)) {
        const QString file = path(QStringLiteral("corpus.notebook"));
        // QFile::copy does not overwrite, so the copy of the previous archive has to go first.
        QFile::remove(file);
        QVERIFY(QFile::copy(archive, file));
        int errors = -1;
        int loads = -1;
        loadOverLesson(file, &errors, &loads);
        // None of them is a notebook: each is refused once, the lesson stays.
        QVERIFY2(errors == 1 && loads == 0, qPrintable(archive));
        QCOMPARE(m_document->pageCount(), 1);
        QVERIFY(m_document->findObject(m_strokeId));
    }
}

// The class is defined in this source file, so its generated moc code is included below rather
// than built from a header.
TAVRIN_TEST_MAIN(TestSmartFileDamaged)
#include "tst_smartfile_damaged.moc"
