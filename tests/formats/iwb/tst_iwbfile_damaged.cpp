// IWB files that cannot be opened end in one load error and leave the open document as it was;
// references in a package never reach outside the document's media folder.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "storage/documents/documentfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace DocumentFixture;
using namespace IwbFixture;

namespace {
// Feeds an IWB reader input it must refuse, or may only follow in part, and checks what is left on
// the board and on disk. Before each test function and data row a fresh document with one page and
// one stroke is set up, and the ids of both are remembered. Loads run through a shared helper that
// counts error and success signals, and the tests compare the document with the remembered ids
// afterwards. The last test takes the opposite path: its package must load, and the files written
// by the load are then searched for strays.
const QString kPage = QStringLiteral("<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                                     "<svg:page id=\"p1\">%1</svg:page></svg:pageset></svg:svg>");

// Every file below the folder whose name is the given one.
QStringList filesNamed(const QString &folder, const QString &name)
{
    QStringList found;
    // Hidden and system entries are listed too, so a stray copy cannot escape the search through
    // its attributes. The name acts as a wildcard filter, so one with * or ? would match more than
    // itself.
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}
} // namespace

class TestIwbFileDamaged : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedFiles_data();
    void refusedFiles();
    void archivesOfOtherProgramsAreRefused();
    void referencesStayInsideTheMediaFolder();

private:
    // Loads into a document that already shows a page with a stroke; errors and loads counted.
    void loadOverDocument(const QString &file, int *errors, int *loads);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<IwbFile> m_file;
    std::unique_ptr<BDocument> m_document;
    // Ids taken before the load. They tell the original page and stroke from replacements, which a
    // page count alone could not do.
    QString m_pageId;
    QString m_strokeId;
};

void TestIwbFileDamaged::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<IwbFile>();
    m_document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_pageId = m_document->currentPage()->id();
    m_strokeId = addStroke(m_document->currentPage(), 1)->objectId();
    // The reader gets a plain pointer while m_document keeps ownership, so the document has to
    // outlive its use by the reader.
    m_file->setDocument(m_document.get());
}

void TestIwbFileDamaged::cleanup()
{
    // The reader goes first because it was given a plain pointer to the document. Left to the
    // destructor, members die in reverse order of declaration, which would take the document
    // before the reader. The folder goes last, after whatever may use files in it.
    m_file.reset();
    m_document.reset();
    m_dir.reset();
}

void TestIwbFileDamaged::loadOverDocument(const QString &file, int *errors, int *loads)
{
    // The spies are connected before the load, since they record only what is emitted afterwards.
    // The counts are read as soon as load() returns, so the outcome has to be signalled by then.
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    m_file->load(file, QString(), true);
    *errors = failed.count();
    *loads = loaded.count();
    // A failing QVERIFY returns from this helper only, not from the calling test. The counts are
    // therefore handed over first, and the caller still compares real numbers.
    if (!failed.isEmpty())
        QVERIFY(!failed.first().first().toString().isEmpty());
}

void TestIwbFileDamaged::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // True for rows whose XML breaks off inside a tag; refusedFiles() then also expects a log line
    // from the reader.
    QTest::addColumn<bool>("xmlError");

    QByteArray noise(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. bounded(256)
    // yields 0 to 255, and the loop fills the whole array, which starts uninitialized.
    QRandomGenerator generator(39);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << noise << false;
    QTest::newRow("empty file") << QByteArray() << false;

    const QByteArray whole = content(kPage.arg(
            QStringLiteral("<rect id=\"r1\" x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>")));
    // Cut before its first page there is nothing to keep; a page cut short keeps what came
    // before the cut, as the round trip of every format checks.
    const QByteArray cut = whole.left(whole.indexOf("height=\"600") + 4);
    QTest::newRow("bare content cut inside an element") << cut << true;

    auto package = [](const QList<QPair<QString, QByteArray>> &entries) {
        QByteArray bytes;
        QBuffer device(&bytes);
        device.open(QIODevice::WriteOnly);
        BZipWriter writer(&device);
        for (const auto &entry : entries)
            writer.addFile(entry.first, entry.second);
        // Closing writes the archive's directory into the buffer, so it has to come before the
        // bytes are returned.
        writer.close();
        return bytes;
    };
    QTest::newRow("package, content cut inside an element")
            << package({{QStringLiteral("content.xml"), cut}}) << true;
    // The content is the intact lesson and only the entry name differs, so the refusal has to come
    // from the missing name.
    QTest::newRow("package without content.xml")
            << package({{QStringLiteral("pages.xml"), whole}}) << false;
    // A ZIP keeps its directory at the end. Sixty bytes cover the 30 fixed bytes of the first
    // local header, the 11 of "content.xml" and at most 19 more, so the directory is lost.
    QTest::newRow("package cut short")
            << package({{QStringLiteral("content.xml"), whole}}).left(60) << false;
    QTest::newRow("content without pages") << content(QStringLiteral("<svg:svg/>")) << false;
}

void TestIwbFileDamaged::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, xmlError);
    const QString file = path(QStringLiteral("damaged.iwb"));
    QVERIFY(writeBytes(file, bytes));

    LogCapture log;
    // Starting at -1, a count that was never filled in cannot pass for 0 or 1.
    int errors = -1;
    int loads = -1;
    loadOverDocument(file, &errors, &loads);
    QCOMPARE(errors, 1);
    QCOMPARE(loads, 0);
    if (xmlError) {
        bool reported = false;
        // The prefix "IwbFile: " is 9 characters long, so a longer line carries some text of its
        // own after it.
        for (const QString &line : qAsConst(log.lines))
            reported
                    = reported || (line.startsWith(QStringLiteral("IwbFile: ")) && line.size() > 9);
        QVERIFY(reported);
    }
    // The document on the board is the one that was there.
    QCOMPARE(m_document->pageCount(), 1);
    QCOMPARE(m_document->currentPage()->id(), m_pageId);
    QVERIFY(m_document->findObject(m_strokeId));
}

void TestIwbFileDamaged::archivesOfOtherProgramsAreRefused()
{
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus + QStringLiteral("/zip")).exists())
        QSKIP("The shared corpus of archives is not beside the repository");
    QStringList archives;
    QDirIterator it(corpus + QStringLiteral("/zip"), {QStringLiteral("*.zip")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        archives << it.next();
    // A corpus folder without archives fails here; otherwise the loop would run zero times and the
    // test would pass unchecked.
    QVERIFY(!archives.isEmpty());
    for (const QString &archive : qAsConst(archives)) {
        const QString file = path(QStringLiteral("corpus.iwb"));
        // QFile::copy() does not overwrite, so the copy from the previous round has to go first.
        QFile::remove(file);
        QVERIFY(QFile::copy(archive, file));
        int errors = -1;
        int loads = -1;
        loadOverDocument(file, &errors, &loads);
        // None of them holds a lesson.
        QVERIFY2(errors == 1 && loads == 0, qPrintable(archive));
        // Reader and document are shared by all rounds, so checking here shows which archive
        // disturbed the board.
        QCOMPARE(m_document->pageCount(), 1);
        QVERIFY(m_document->findObject(m_strokeId));
    }
}

void TestIwbFileDamaged::referencesStayInsideTheMediaFolder()
{
    writePicture(path(QStringLiteral("cat.png")), Qt::green);
    const QByteArray picture = readBytes(path(QStringLiteral("cat.png")));
    // The same string serves as reference and as entry name, so the entry is really found in the
    // package; a plain "pwned.png" lies beside it with the same bytes.
    const QString traversal = QStringLiteral("../../../../../root/pwned.png");
    const QString package = path(QStringLiteral("hostile.iwb"));
    QVERIFY(writePackage(
            package,
            {{QStringLiteral("content.xml"),
              content(kPage.arg(QStringLiteral("<image id=\"i1\" x=\"0\" y=\"0\" width=\"16\" "
                                               "height=\"12\" xlink:href=\"%1\"/>"
                                               "<image id=\"i2\" x=\"0\" y=\"0\" width=\"16\" "
                                               "height=\"12\" xlink:href=\"/etc/passwd\"/>")
                                        .arg(traversal)))},
             {QStringLiteral("pwned.png"), picture},
             {traversal, picture}}));
    // Noted before the load, so a file already there does not fail the test; only a change does.
    const bool rootHadOne = QFileInfo::exists(QStringLiteral("/root/pwned.png"));

    int errors = -1;
    int loads = -1;
    loadOverDocument(package, &errors, &loads);
    QCOMPARE(errors, 0);
    QCOMPARE(loads, 1);
    auto *image = dynamic_cast<BImage *>(m_document->findObject(QStringLiteral("i1")));
    QVERIFY(image);
    const QString media = m_document->mediaFolder();
    QVERIFY(!media.isEmpty());
    // Only the last part of the reference survives as the file name, directly in the media folder.
    QCOMPARE(image->sourcePath(), QDir(media).filePath(QStringLiteral("pwned.png")));
    QCOMPARE(readBytes(image->sourcePath()), picture);
    // "/etc/passwd" is no entry: nothing of it is read or copied.
    QVERIFY(!m_document->findObject(QStringLiteral("i2")));
    // This lists the media folder itself without its subfolders; the recursive search below covers
    // those under the two base folders.
    QCOMPARE(QDir(media).entryList(QDir::Files), QStringList({QStringLiteral("pwned.png")}));

    // Nowhere else in the test's folders, nor where the reference points.
    TestEnvironment *environment = TestEnvironment::current();
    QStringList everywhere
            = filesNamed(environment->tempBase(), QStringLiteral("pwned.png"))
              + filesNamed(environment->documentsBase(), QStringLiteral("pwned.png"));
    // The one legitimate copy is taken out, so anything remaining is a stray. The source picture
    // is named cat.png and does not turn up in the search.
    everywhere.removeAll(image->sourcePath());
    QCOMPARE(everywhere, QStringList());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/root/pwned.png")), rootHadOne);
}

TAVRIN_TEST_MAIN(TestIwbFileDamaged)
#include "tst_iwbfile_damaged.moc"
