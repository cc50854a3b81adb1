// Damaged and hostile native documents: each opens to its message or to the sound part of
// the document, never to a crash, a hang or gigabytes of memory. The hostile files are the
// shared corpus's smallest reproducers, read from beside the repository.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "records/recordcodec.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace DocumentFixture;

namespace {
QString corpusFolder()
{
    const QByteArray configured = qgetenv("TAVRIN_CORPUS");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    // The corpus lies next to the repository.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath()
           + QStringLiteral("/../../../../shared/corpus");
}

QByteArray nativeFile(const QByteArray &pages)
{
    QByteArray bytes = QByteArrayLiteral("MTAVRIN0001");
    bytes.append(char(0));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(bytes.size());
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("pages.xml"), pages);
    writer.close();
    return bytes;
}

// Paints every page as the page previews do; a path that never ends would hang here.
void paintPages(BDocument *document)
{
    QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (BPage *page : document->pages()) {
        QPainter painter(&picture);
        page->render(&painter, QRectF(picture.rect()), QRectF(0, 0, 800, 600));
    }
}
} // namespace

class TestTavrinFileDamaged : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hostileDocuments_data();
    void hostileDocuments();
    void damagedStrokeAmongGoodOnes();
    void fiveThousandEmptyPagesOpen();
    void oversizedPageDescriptionIsRefused();

private:
    std::unique_ptr<BDocument> load(const QString &path, int *errors);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TavrinFile> m_file;
};

void TestTavrinFileDamaged::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<TavrinFile>();
}

void TestTavrinFileDamaged::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    m_file.reset();
    m_dir.reset();
}

std::unique_ptr<BDocument> TestTavrinFileDamaged::load(const QString &path, int *errors)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    m_file->load(path, QString(), true);
    *errors = failures.count();
    return document;
}

void TestTavrinFileDamaged::hostileDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logged");
    // Objects the page keeps: a damaged record goes, a picture too large to decode keeps its
    // place as its frame.
    QTest::addColumn<int>("kept");

    const QString skipped = QStringLiteral("damaged object record skipped: %1 field %2");
    QTest::newRow("path start index") << "path-cstart" << skipped.arg("a", "path") << 0;
    QTest::newRow("path count") << "path-count" << skipped.arg("a", "path") << 0;
    QTest::newRow("path element type 7") << "path-type-7" << skipped.arg("a", "path") << 0;
    QTest::newRow("pen dash count") << "pen-dash-10000000" << skipped.arg("a", "pen") << 0;
    QTest::newRow("picture rectangle 3e9")
            << "rect-3e9-nopic" << skipped.arg("i", "contentRect") << 0;
    QTest::newRow("gradient colour spec")
            << "gradient-colorspec" << QStringLiteral("damaged gradient ignored") << 0;
    // Never decoded whole: too large to read smaller within the lesson's budget, the picture
    // keeps its place as its frame.
    QTest::newRow("picture of 30000 x 30000")
            << "png-bomb-30000"
            << QStringLiteral("Picture shown as its frame, too large to decode smaller") << 1;
}

void TestTavrinFileDamaged::hostileDocuments()
{
    QFETCH(QString, name);
    QFETCH(QString, logged);
    QFETCH(int, kept);
    const QString file
            = corpusFolder() + QStringLiteral("/fuzz/") + name + QStringLiteral(".tavrin");
    if (!QFileInfo::exists(file))
        QSKIP("The shared corpus of hostile documents is not there");

    LogCapture log;
    int errors = 0;
    std::unique_ptr<BDocument> document = load(file, &errors);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(errors, 0);
    QCOMPARE(document->pageCount(), 1);
    const QString lines = log.lines.join(QLatin1Char('\n'));
    QVERIFY2(document->currentPage()->objectList(true, false).size() == kept, qPrintable(lines));
    QVERIFY2(log.contains(logged), qPrintable(lines));
    paintPages(document.get());

    // What was kept saves again, and every colour it writes is one Qt can read back.
    const PageBackground background = document->currentPage()->background();
    for (const QGradientStop &stop : background.gradient.stops())
        QVERIFY(stop.second.isValid());
    QVERIFY(m_file->pageDescription(nullptr).contains("<page"));
}

void TestTavrinFileDamaged::fiveThousandEmptyPagesOpen()
{
    // Each page used to rebuild the records of all pages before it: minutes for this file.
    const QString file = corpusFolder() + QStringLiteral("/fuzz/pages-5000.tavrin");
    if (!QFileInfo::exists(file))
        QSKIP("The shared corpus of hostile documents is not there");
    int errors = 0;
    std::unique_ptr<BDocument> document = load(file, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(document->pageCount(), 5000);
}

void TestTavrinFileDamaged::damagedStrokeAmongGoodOnes()
{
    BDocument original(BDocument::BoardDocument);
    for (int i = 0; i < 101; ++i)
        addStroke(original.currentPage(), i);
    const QString damagedId = original.currentPage()->objectList(true, false).at(50)->objectId();
    m_file->setDocument(&original);
    QString pages = QString::fromUtf8(m_file->pageDescription(nullptr));

    // Its pen's dash count claims 0x10000000 dashes that are not there.
    QByteArray pen = QByteArray::fromBase64(penToBase64(QPen(Qt::red, 2)).toLatin1());
    qToBigEndian(quint32(0x10000000), pen.data() + 103);
    const QRegularExpression element(QStringLiteral("<BObject [^>]*objectId=\"%1\"[^>]*>")
                                             .arg(QRegularExpression::escape(damagedId)));
    const QRegularExpressionMatch match = element.match(pages);
    QVERIFY(match.hasMatch());
    QString damaged = match.captured();
    damaged.replace(QRegularExpression(QStringLiteral(" pen=\"[^\"]*\"")),
                    QStringLiteral(" pen=\"%1\"").arg(QString::fromLatin1(pen.toBase64())));
    QVERIFY(damaged != match.captured());
    pages.replace(match.capturedStart(), match.capturedLength(), damaged);

    const QString file = m_dir->filePath(QStringLiteral("strokes.tavrin"));
    QVERIFY(writeBytes(file, nativeFile(pages.toUtf8())));
    LogCapture log;
    int errors = 0;
    std::unique_ptr<BDocument> document = load(file, &errors);
    QCOMPARE(errors, 0);
    const QList<BObject *> kept = document->currentPage()->objectList(true, false);
    QCOMPARE(kept.size(), 100);
    QVERIFY(std::none_of(kept.cbegin(), kept.cend(),
                         [&](BObject *object) { return object->objectId() == damagedId; }));
    QVERIFY2(log.contains(
                     QStringLiteral("damaged object record skipped: %1 field pen").arg(damagedId)),
             qPrintable(log.lines.join(QLatin1Char('\n'))));
}

void TestTavrinFileDamaged::oversizedPageDescriptionIsRefused()
{
    // One page, then 200 MB of spaces: packed, a few hundred kilobytes.
    QByteArray pages = QByteArrayLiteral("<tavrin><page pageId=\"p1\"/>");
    pages.append(QByteArray(200 << 20, ' '));
    pages.append("</tavrin>");
    const QString file = m_dir->filePath(QStringLiteral("spaces.tavrin"));
    QVERIFY(writeBytes(file, nativeFile(pages)));
    pages.clear();
    QVERIFY(QFileInfo(file).size() < (4 << 20));

    BDocument document(BDocument::BoardDocument);
    m_file->setDocument(&document);
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    QVERIFY(!m_file->load(file, QString(), true));
    QCOMPARE(failures.count(), 1);
    QVERIFY(failures.first().first().toString().contains(QStringLiteral("spaces.tavrin")));
}

TAVRIN_TEST_MAIN(TestTavrinFileDamaged)
#include "tst_tavrinfile_damaged.moc"
