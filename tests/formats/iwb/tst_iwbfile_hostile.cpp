// Lessons from elsewhere that are built to leak a file of this computer into the next save, or
// to make the reader work for minutes on a few hundred bytes: they load whole in their safe
// part, with a log line for what was left out, and carry no outside file into a save.
#include "base/documentbudget.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "formats/svg/svgcodec.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/objectgroup.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

using namespace DocumentFixture;
using namespace IwbFixture;

namespace {
const QString kHostilePage
        = QStringLiteral("<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                         "<svg:page id=\"p1\">%1</svg:page></svg:pageset></svg:svg>");

// A native document's package follows its plain header.
constexpr int kNativeHeader = 12;

// The bytes of every entry of a package that starts after skip bytes of its file.
QList<QByteArray> entryContents(const QString &path, int skip)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(skip))
        return {};
    BZipReader reader(&file);
    QList<QByteArray> contents;
    for (const BZipReader::FileInfo &info : reader.entries())
        contents.append(reader.fileData(info.filePath));
    return contents;
}

// The groups in and below the object; for a chain of groups, how deep it goes.
int groupCount(BObject *object)
{
    ObjectGroup *group = ObjectGroup::of(object);
    if (!group)
        return 0;
    int count = 1;
    for (BObject *child : group->allChildren())
        count += ObjectGroup::of(child) ? 1 : 0;
    return count;
}
// Every page and object of the document as lines: ids, kinds, fill, lock and group members.
QStringList describe(BDocument *document)
{
    QStringList lines;
    for (BPage *page : document->pages()) {
        lines << QStringLiteral("page %1").arg(page->background().color.name());
        for (BObject *object : page->objects()) {
            QString line = QStringLiteral("%1 %2 %3 %4")
                                   .arg(object->objectId(), QString::number(object->objectType()),
                                        object->brush().color().name())
                                   .arg(object->isLocked());
            if (ObjectGroup *group = ObjectGroup::of(object)) {
                for (BObject *child : group->allChildren())
                    line += QLatin1Char(' ') + child->objectId();
            }
            lines << line;
        }
    }
    return lines;
}
} // namespace

class TestIwbFileHostile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksToLocalFilesAreNotCarriedIntoSaves();
    void costlyShapesLoadWithinLimits_data();
    void costlyShapesLoadWithinLimits();
    void cutGroupsKeepTheirObjects();
    void fullPagesReadAsTheCodecKeepsThem_data();
    void fullPagesReadAsTheCodecKeepsThem();
    void fullPageDamagedPastItsLimitKeepsItsObjects();
    void pictureAddressesAreNoFileNames();
    void unreadablePicturesAreLoggedOnce();
    void contentPastTheLargestPartIsRefused();

private:
    bool loadBody(const QString &body);
    bool loadContent(const QByteArray &content);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<IwbFile> m_file;
    std::unique_ptr<BDocument> m_document;
};

void TestIwbFileHostile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<IwbFile>();
    m_document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(m_document.get());
}

void TestIwbFileHostile::cleanup()
{
    m_file.reset();
    m_document.reset();
    m_dir.reset();
}

bool TestIwbFileHostile::loadBody(const QString &body)
{
    return loadContent(content(kHostilePage.arg(body)));
}

bool TestIwbFileHostile::loadContent(const QByteArray &content)
{
    const QString package = path(QStringLiteral("lesson.iwb"));
    if (!writePackage(package, {{QStringLiteral("content.xml"), content}}))
        return false;
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    m_file->load(package, QString(), true);
    return loaded.count() == 1;
}

void TestIwbFileHostile::linksToLocalFilesAreNotCarriedIntoSaves()
{
    // A file of the teacher's own, marked so that its bytes are found in any package.
    const QByteArray marker = "private marks of the class 7b";
    const QString privateFile = path(QStringLiteral("home/marks.txt"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(writeBytes(privateFile, marker));
    const QByteArray passwd = readBytes(QStringLiteral("/etc/passwd")).left(64);

    const QString rect
            = QStringLiteral("<svg:rect id=\"%1\" x=\"10\" y=\"10\" width=\"20\" height=\"20\" "
                             "linked-resource=\"%2\"/>");
    const QString body
            = rect.arg(QStringLiteral("r1"), QStringLiteral("file:///etc/passwd"))
              + rect.arg(QStringLiteral("r2"), QUrl::fromLocalFile(privateFile).toString())
              + rect.arg(QStringLiteral("r3"), privateFile)
              + rect.arg(QStringLiteral("r4"), QStringLiteral("FILE:///etc/passwd"))
              + rect.arg(QStringLiteral("r5"), QStringLiteral("http://example.org/a"));
    LogCapture log;
    QVERIFY(loadBody(body));
    for (const char *id : {"r1", "r2", "r3", "r4"}) {
        BObject *object = m_document->findObject(QLatin1String(id));
        QVERIFY2(object, id);
        QVERIFY2(object->hyperlink().isEmpty(), id);
    }
    QCOMPARE(m_document->findObject(QStringLiteral("r5"))->hyperlink(),
             QStringLiteral("http://example.org/a"));
    QVERIFY(log.contains(QStringLiteral("Link to a file outside the document dropped")));

    // Had a link slipped through, the native save would pack its file: it packs none that the
    // teacher did not choose herself.
    m_document->findObject(QStringLiteral("r1"))
            ->setHyperlink(QUrl::fromLocalFile(privateFile).toString());

    TavrinFile native;
    native.setDocument(m_document.get());
    const QString nativePath = path(QStringLiteral("saved.tvn"));
    QVERIFY(native.save(nativePath));
    IwbFile iwb;
    iwb.setDocument(m_document.get());
    const QString iwbPath = path(QStringLiteral("saved.iwb"));
    QVERIFY(iwb.save(iwbPath));

    const QList<QPair<QString, int>> packages{{nativePath, kNativeHeader}, {iwbPath, 0}};
    for (const auto &package : packages) {
        const QList<QByteArray> contents = entryContents(package.first, package.second);
        // The page content at least: the package was read.
        QVERIFY2(!contents.isEmpty(), qPrintable(package.first));
        for (const QByteArray &data : contents) {
            QVERIFY2(!data.contains(marker), qPrintable(package.first));
            QVERIFY2(passwd.isEmpty() || !data.contains(passwd), qPrintable(package.first));
            QVERIFY2(!data.contains(QFile::encodeName(privateFile)), qPrintable(package.first));
        }
    }
}

void TestIwbFileHostile::costlyShapesLoadWithinLimits_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("topLevelObjects");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("logLine");

    const QString rect = QStringLiteral("<svg:rect width=\"2\" height=\"2\"/>");
    for (int levels : {1000, 10000}) {
        QTest::addRow("%d nested groups", levels)
                << QStringLiteral("<svg:group>").repeated(levels) + rect
                           + QStringLiteral("</svg:group>").repeated(levels)
                << 1 << SvgCodec::kMostGroupDepth << QStringLiteral("nested deeper than");
    }
    for (int levels : {1000, 10000}) {
        QTest::addRow("%d nested style groups", levels)
                << QStringLiteral("<svg:g fill=\"red\">").repeated(levels) + rect
                           + QStringLiteral("</svg:g>").repeated(levels)
                << 1 << 0 << QStringLiteral("nested deeper than");
    }
    for (int count : {100000, 1000000}) {
        QTest::addRow("%d rectangles", count)
                << rect.repeated(count) << SvgCodec::kMostObjectsPerPage << 0
                << QStringLiteral("%1 objects past the first %2 of the page left out")
                           .arg(count - SvgCodec::kMostObjectsPerPage)
                           .arg(SvgCodec::kMostObjectsPerPage);
    }
    for (int count : {50000, 500000}) {
        QTest::addRow("%d runs in a text", count)
                << QStringLiteral("<svg:text x=\"5\" y=\"5\">")
                           + QStringLiteral("<svg:tspan font-weight=\"bold\">a </svg:tspan>")
                                     .repeated(count)
                           + QStringLiteral("</svg:text>")
                << 1 << 0 << QStringLiteral("styled runs past the first");
    }
    QTest::newRow("empty groups") << QStringLiteral("<svg:group/>").repeated(100000) + rect << 1
                                  << 0 << QString();
}

// Each shape at the size that took minutes, and at ten times it: the page keeps what the
// limits allow and the log names what was left out. The time is measured in bench/.
void TestIwbFileHostile::costlyShapesLoadWithinLimits()
{
    QFETCH(QString, body);
    QFETCH(int, topLevelObjects);
    QFETCH(int, depth);
    QFETCH(QString, logLine);

    LogCapture log;
    QVERIFY(loadBody(body));
    BPage *page = m_document->currentPage();
    QCOMPARE(page->objects().size(), topLevelObjects);
    QCOMPARE(groupCount(page->objects().first()), depth);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(logLine));
    if (auto *text = dynamic_cast<BText *>(page->objects().first())) {
        // The runs within the limit keep their words; those past it are left out.
        const QString words = text->plainText();
        QCOMPARE(words.count(QLatin1Char('a')), SvgCodec::kMostRunsPerText);
    }
}

// SVG cut inside nested groups still shows every object it held, each in its group.
void TestIwbFileHostile::cutGroupsKeepTheirObjects()
{
    const QString rect = QStringLiteral("<rect id=\"r%1\" width=\"2\" height=\"2\"/>");
    const QString cut = QStringLiteral("<svg><group>") + rect.arg(1) + QStringLiteral("<group>")
                        + rect.arg(2) + QStringLiteral("<group>") + rect.arg(3)
                        + QStringLiteral("</group>");
    QXmlStreamReader reader(cut);
    SvgCodec codec;
    std::unique_ptr<BDocument> document(codec.readDocument(&reader));
    QVERIFY(reader.hasError());
    BPage *page = document->page(0);
    QCOMPARE(page->objects().size(), 1);
    QCOMPARE(groupCount(page->objects().first()), 3);
    for (const char *id : {"r1", "r2", "r3"})
        QVERIFY2(page->objectById(QLatin1String(id), true), id);
}

void TestIwbFileHostile::fullPagesReadAsTheCodecKeepsThem_data()
{
    QTest::addColumn<QString>("inner");

    const int limit = SvgCodec::kMostObjectsPerPage;
    const QString rect = QStringLiteral("<svg:rect id=\"%1%2\" width=\"2\" height=\"2\"/>");
    const auto rects = [&rect](const QString &prefix, int count) {
        QString all;
        for (int i = 0; i < count; ++i)
            all += rect.arg(prefix).arg(i);
        return all;
    };
    // Words of several lengths in UTF-8, references and line ends before the page is full.
    const QString words = QStringLiteral("<svg:text id=\"t0\" x=\"5\" y=\"5\">\r\n\u00e9l\u00e8ve "
                                         "\U0001F600 &amp; &#x1F600;</svg:text>\r\n");
    QTest::newRow("past the limit between other children") << kHostilePage.arg(
            words + rects(QStringLiteral("a"), limit)
            + QStringLiteral("<svg:text id=\"t1\" x=\"5\" y=\"5\">left out</svg:text>")
            + rects(QStringLiteral("b"), 3)
            + QStringLiteral("<svg:group><svg:rect id=\"g1\" width=\"2\" "
                             "height=\"2\"/></svg:group>")
            + rects(QStringLiteral("c"), 2) + QStringLiteral("<!-- note -->")
            + QStringLiteral("<svg:text id=\"t2\"><svg:tspan>a</svg:tspan></svg:text>")
            + QStringLiteral("<iwb:element ref=\"a3\" locked=\"true\"/>")
            + rects(QStringLiteral("d"), 2)
            + QStringLiteral("<svg:linearGradient id=\"red\"><svg:stop offset=\"0\" "
                             "stop-color=\"#ff0000\"/></svg:linearGradient>")
            + rects(QStringLiteral("e"), 2)
            + QStringLiteral("</svg:page><svg:page id=\"p2\">"
                             "<svg:rect id=\"r\" width=\"2\" height=\"2\" "
                             "style=\"fill:url(#red)\"/>")
            + rects(QStringLiteral("f"), 3));
    QTest::newRow("single page in svg:svg")
            << QStringLiteral("<svg:svg width=\"800\" height=\"600\">") + words
                       + rects(QStringLiteral("a"), limit + 2)
                       + QStringLiteral("<svg:rect id=\"background-color\" fill=\"#00ff00\" "
                                        "width=\"800\" height=\"600\"/>")
                       + rects(QStringLiteral("b"), 2) + QStringLiteral("</svg:svg>");
}

// Objects past a page's limit are skipped before the build reads them; the pages come out as
// the codec makes them when it reads every element (as it does for content that declares
// entities), with the same log line.
void TestIwbFileHostile::fullPagesReadAsTheCodecKeepsThem()
{
    QFETCH(QString, inner);

    const QByteArray plain = content(inner);
    QByteArray declared = plain;
    declared.replace("?>\n<iwb", "?>\n<!DOCTYPE iwb>\n<iwb");
    QVERIFY(declared != plain);

    QStringList pages[2];
    QStringList leftOut[2];
    for (int read = 0; read < 2; ++read) {
        cleanup();
        init();
        LogCapture log;
        QVERIFY(loadContent(read == 0 ? plain : declared));
        pages[read] = describe(m_document.get());
        leftOut[read] = log.lines.filter(QStringLiteral("left out"));
    }
    QCOMPARE(pages[0], pages[1]);
    QCOMPARE(leftOut[0], leftOut[1]);
    QVERIFY(!leftOut[0].isEmpty());
    // The first page keeps the first objects up to the limit, the texts with their words.
    QCOMPARE(m_document->page(0)->objects().size(), SvgCodec::kMostObjectsPerPage);
    QVERIFY(m_document->findObject(QStringLiteral("t0")));
    QVERIFY(!m_document->findObject(QStringLiteral("t1")));
}

// A full page does not hide damage: the page past its limit keeps the objects up to the limit,
// and the damage is told once.
void TestIwbFileHostile::fullPageDamagedPastItsLimitKeepsItsObjects()
{
    const QString rect = QStringLiteral("<svg:rect width=\"2\" height=\"2\"/>");
    QSignalSpy notices(m_file.get(), &IOPages::loadNotice);
    QVERIFY(loadBody(rect.repeated(SvgCodec::kMostObjectsPerPage + 5)
                     + QStringLiteral("<svg:rect width=\"2\"></svg:group>") + rect.repeated(5)));
    QCOMPARE(m_document->pageCount(), 1);
    QCOMPARE(m_document->page(0)->objects().size(), SvgCodec::kMostObjectsPerPage);
    QStringList damage;
    for (const QList<QVariant> &notice : qAsConst(notices)) {
        if (notice.first().toString().contains(QLatin1String("damaged")))
            damage << notice.first().toString();
    }
    QCOMPARE(damage.size(), 1);
}

// A picture in its address becomes a file of the lesson's media, even in a bare content without
// a package; one past the longest address is left out with the lesson's message, and the address
// is never taken for a file name nor logged whole.
void TestIwbFileHostile::pictureAddressesAreNoFileNames()
{
    QImage green(3, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    const QString image = QStringLiteral("<svg:image x=\"10\" y=\"10\" width=\"30\" "
                                         "height=\"20\" xlink:href=\"%1\"/>");
    const QString small
            = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    const QString large = QStringLiteral("data:image/png;base64,")
                          + QString(int(DocumentBudget::lessonBounds().longestAddress), 'A');
    LogCapture log;
    QSignalSpy notices(m_file.get(), &IOPages::loadNotice);
    QVERIFY(loadBody(image.arg(small) + image.arg(large)));
    QStringList sources;
    for (BObject *object : m_document->currentPage()->objectList()) {
        if (auto *picture = dynamic_cast<BImage *>(object))
            sources << picture->sourcePath();
    }
    QVERIFY(!sources.isEmpty());
    QVERIFY2(QFileInfo(sources.first()).isFile(), qPrintable(sources.first()));
    QCOMPARE(QImage(sources.first()).pixelColor(2, 1), QColor(Qt::green));
    for (const QString &source : qAsConst(sources))
        QVERIFY(!source.contains(QStringLiteral("data:")));
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.first().first().toString().contains(QStringLiteral("pictures past")));
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(line.size() <= 1000, qPrintable(line.left(200)));
}

// Pictures that do not decode are each removed, but the log tells of them once for the lesson.
void TestIwbFileHostile::unreadablePicturesAreLoggedOnce()
{
    QList<QPair<QString, QByteArray>> entries{{QStringLiteral("content.xml"), QByteArray()}};
    QString body;
    for (int i = 0; i < 50; ++i) {
        entries.append({QStringLiteral("images/broken%1.png").arg(i), QByteArray(16, 'x')});
        body += QStringLiteral("<svg:image x=\"%1\" y=\"10\" width=\"10\" height=\"10\" "
                               "xlink:href=\"images/broken%2.png\"/>")
                        .arg(10 + i * 12)
                        .arg(i);
    }
    entries.first().second = content(kHostilePage.arg(body));
    const QString package = path(QStringLiteral("broken.iwb"));
    QVERIFY(writePackage(package, entries));
    LogCapture log;
    // Only the lines at the default level: the items' verbose lines tell each.
    setDocumentItemsLogged(false);
    m_file->load(package, QString(), true);
    const auto removedLines = [&log]() {
        int lines = 0;
        for (const QString &line : qAsConst(log.lines))
            lines += line.contains(QStringLiteral("picture does not decode")) ? 1 : 0;
        return lines;
    };
    QTRY_VERIFY_WITH_TIMEOUT(m_document->currentPage()->objectList().isEmpty(),
                             kConditionDeadlineMs);
    QCOMPARE(removedLines(), 1);
}

// A lesson whose content is larger than any XML part read is refused before it is unpacked,
// saying why, and the board keeps the lesson it had.
void TestIwbFileHostile::contentPastTheLargestPartIsRefused()
{
    QVERIFY(loadBody(QStringLiteral("<svg:rect id=\"kept\" width=\"2\" height=\"2\"/>")));
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    const QByteArray large = content(kHostilePage.arg(
            QStringLiteral("<svg:text x=\"5\" y=\"5\">%1</svg:text>")
                    .arg(QString(int(DocumentBudget::kLongestXmlPart), QLatin1Char('a')))));
    QVERIFY(!loadContent(large));
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().contains(QStringLiteral("larger than")));
    QVERIFY(m_document->findObject(QStringLiteral("kept")));
}

TAVRIN_TEST_MAIN(TestIwbFileHostile)
#include "tst_iwbfile_hostile.moc"
