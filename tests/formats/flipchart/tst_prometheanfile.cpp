// Opening a flipchart into a lesson: its pages with their borders, backgrounds and grids, the
// unpacked files and graph dumps it leaves, appending to a lesson, and the files it refuses
// without costing the lesson on the board.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "flipchartfixture.h"
#include "formats/flipchart/prometheanfile.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLinearGradient>
#include <QLocale>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextStream>

#include <memory>

using namespace FlipchartFixture;

namespace {
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList pageIds(const BDocument &document)
{
    QStringList ids;
    for (const BPage *page : document.pages())
        ids.append(page->id());
    return ids;
}

// The objects of a page other than its border.
QList<BObject *> gridObjects(BPage *page)
{
    QList<BObject *> objects = page->objects(true);
    objects.removeFirst();
    return objects;
}
} // namespace

class TestPrometheanFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void threePages();
    void dumps();
    void grids_data();
    void grids();
    void damagedGrid();
    void appended();
    void refused_data();
    void refused();
    void otherProgramsFiles();
    void staleFilesGone();
    void saveRefused();

private:
    QString file(const QString &name, const QByteArray &data);
    bool load(const QString &path, bool clearDocument = true);

    std::unique_ptr<PrometheanFile> m_file;
    std::unique_ptr<BDocument> m_document;
    QString m_folder;
};

void TestPrometheanFile::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German));
    m_folder = TestEnvironment::current()->documentsBase();
}

void TestPrometheanFile::init()
{
    m_file = std::make_unique<PrometheanFile>();
    m_document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_document->clear();
    m_document->addPage(QStringLiteral("lesson-1"), QStringLiteral("Default"))
            ->addRectangle(QRectF(1, 2, 3, 4), QStringLiteral("lesson-rect-1"));
    m_document->addPage(QStringLiteral("lesson-2"), QStringLiteral("Default"))
            ->addRectangle(QRectF(5, 6, 7, 8), QStringLiteral("lesson-rect-2"));
    m_file->setDocument(m_document.get());
}

void TestPrometheanFile::cleanup()
{
    m_file.reset();
    m_document.reset();
}

QString TestPrometheanFile::file(const QString &name, const QByteArray &data)
{
    const QString path = m_folder + QLatin1Char('/') + name;
    return write(path, data) ? path : QString();
}

bool TestPrometheanFile::load(const QString &path, bool clearDocument)
{
    return m_file->load(path, QString(), clearDocument);
}

void TestPrometheanFile::threePages()
{
    FixturePage solid{1};
    FixturePage linear{2};
    linear.fillStyle = 25;
    linear.direction = 2;
    FixturePage radial{3};
    radial.fillStyle = 25;
    radial.direction = 5;
    radial.width = 800;
    radial.height = 600;
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    QVERIFY(load(file(QStringLiteral("lesson.flipchart"), flipchart({solid, linear, radial}))));
    QCOMPARE(loaded.count(), 1);

    QCOMPARE(pageIds(*m_document),
             (QStringList{QStringLiteral("PrometheanPage_0"), QStringLiteral("PrometheanPage_1"),
                          QStringLiteral("PrometheanPage_2")}));
    for (int i = 0; i < 3; ++i) {
        BPage *page = m_document->page(i);
        QCOMPARE(page->pageGroup(), QStringLiteral("Default"));
        const QString border = page->id() + QStringLiteral("_Border");
        BObject *frame = page->objectById(border);
        QVERIFY(frame);
        QCOMPARE(page->objectList().size(), 1);
        QCOMPARE(frame->pen().color().alpha(), 0);
        QCOMPARE(frame->hyperlink(), QStringLiteral("pos://") + border + QStringLiteral(",0,1"));
    }
    QCOMPARE(m_document->page(0)->pageSize(), QSize(1024, 768));
    QCOMPARE(m_document->page(2)->pageSize(), QSize(800, 600));
    auto *first = static_cast<BPath *>(m_document->page(0)->objectList().first());
    QCOMPARE(first->path().boundingRect(), QRectF(0, 0, 1024, 768));

    const QBrush colour = m_document->page(0)->objectList().first()->brush();
    QCOMPARE(colour.style(), Qt::SolidPattern);
    QCOMPARE(colour.color(), QColor(200, 10, 20, 255));
    const QBrush across = m_document->page(1)->objectList().first()->brush();
    QCOMPARE(across.style(), Qt::LinearGradientPattern);
    const auto *gradient = static_cast<const QLinearGradient *>(across.gradient());
    QCOMPARE(gradient->start(), QPointF(0, 384));
    QCOMPARE(gradient->finalStop(), QPointF(1024, 384));
    QCOMPARE(gradient->stops().first().second, QColor(200, 10, 20, 255));
    QCOMPARE(gradient->stops().last().second, QColor(10, 20, 200, 255));
    const QBrush round = m_document->page(2)->objectList().first()->brush();
    QCOMPARE(round.style(), Qt::RadialGradientPattern);
    const auto *circle = static_cast<const QRadialGradient *>(round.gradient());
    QCOMPARE(circle->center(), QPointF(400, 300));
    QCOMPARE(circle->radius(), 400.0);
}

void TestPrometheanFile::dumps()
{
    const QString path = file(QStringLiteral("lesson.flipchart"), pages(2));
    QVERIFY(load(path));
    // Opening the same file again reuses the same folders.
    QVERIFY(load(path));
    const QString base
            = Settings::instance()->tempPath() + QStringLiteral("/PrometheanImport_lesson");
    QVERIFY(QFileInfo(base + QStringLiteral("/raw")).isDir());
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/raw/101.in")));
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/raw/11.io")));

    const QString dot = readText(base + QStringLiteral("/graph.dot"));
    QVERIFY(dot.startsWith(QStringLiteral("digraph G{\n")));
    QVERIFY(dot.endsWith(QStringLiteral("}\n")));
    QVERIFY(dot.contains(QStringLiteral("\n\"11.io(2)\"\n")));
    QVERIFY(dot.contains(QStringLiteral("\n\"101.in(0)\" -> \"1.fpg(0)\";\n")));
    QVERIFY(dot.contains(QStringLiteral("\n\"2.fpg(0)\" -> \"22.io(29)\";\n")));

    const QString segments = readText(base + QStringLiteral("/graph.dot.segments"));
    // "11.io": " Bamboo ", 4 bytes, 'O', kind and 4 bytes, then "pP" puts the tag at 21; the
    // size's two doubles follow it, and the next tag is at 43.
    QVERIFY(segments.contains(
            QStringLiteral("\"11.io(2)\"\n\t0x10011 -> 0x2b\t\t[65553 -> 43]\n\t0x160006 -> "
                           "0x15\t\t[1441798 -> 21]\n")));
}

void TestPrometheanFile::grids_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<qint8>("onTop");
    QTest::addColumn<int>("objects");
    QTest::addColumn<qreal>("dotSize");
    QTest::addColumn<int>("penStyle");
    // 1024 x 768 at a spacing of 100: 10 columns and 7 rows.
    QTest::newRow("small dots") << 1 << qint8(0) << 70 << 1.0 << int(Qt::SolidLine);
    QTest::newRow("dots") << 2 << qint8(0) << 70 << 2.0 << int(Qt::SolidLine);
    QTest::newRow("large dots, on top") << 6 << qint8(1) << 70 << 3.0 << int(Qt::SolidLine);
    QTest::newRow("solid lines") << 3 << qint8(0) << 17 << 0.0 << int(Qt::SolidLine);
    QTest::newRow("dotted lines, on top") << 4 << qint8(1) << 17 << 0.0 << int(Qt::DotLine);
    QTest::newRow("dashed lines") << 5 << qint8(0) << 17 << 0.0 << int(Qt::DashLine);
}

void TestPrometheanFile::grids()
{
    QFETCH(int, pattern);
    QFETCH(qint8, onTop);
    QFETCH(int, objects);
    QFETCH(qreal, dotSize);
    QFETCH(int, penStyle);
    FixturePage gridPage{1};
    gridPage.grid = true;
    gridPage.pattern = pattern;
    gridPage.onTop = onTop;
    QVERIFY(load(file(QStringLiteral("grid.flipchart"), flipchart({gridPage}))));
    BPage *page = m_document->page(0);
    // The border comes first, under the grid.
    QCOMPARE(page->objects(true).first()->objectId(), QStringLiteral("PrometheanPage_0_Border"));
    const QList<BObject *> grid = gridObjects(page);
    QCOMPARE(grid.size(), objects);
    for (BObject *object : grid) {
        QCOMPARE(object->pen().color(), QColor(30, 40, 60));
        if (dotSize > 0) {
            QCOMPARE(object->brush().color(), QColor(30, 40, 60));
            QCOMPARE(static_cast<BPath *>(object)->path().boundingRect().width(), 2 * dotSize);
        } else {
            QCOMPARE(int(object->pen().style()), penStyle);
        }
    }
    if (dotSize > 0) {
        // The last dot sits at the last column and row.
        QCOMPARE(static_cast<BPath *>(grid.last())->path().boundingRect().center(),
                 QPointF(900, 600));
    }
}

void TestPrometheanFile::damagedGrid()
{
    FixturePage tight{1};
    tight.grid = true;
    tight.spacing = 0.0001;
    FixturePage slanted{2};
    slanted.grid = true;
    slanted.angleMode = 2;
    LogCapture log;
    QVERIFY(load(file(QStringLiteral("damaged.flipchart"), flipchart({tight, slanted}))));
    QCOMPARE(m_document->pageCount(), 2);
    QVERIFY(gridObjects(m_document->page(0)).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Grid of page 0 not drawn")));
    // A 45-degree grid covers the page with slanted lines that stay on the page; the one
    // through the top left corner runs to the bottom edge.
    const QList<BObject *> lines = gridObjects(m_document->page(1));
    QVERIFY(lines.size() > 17);
    for (BObject *line : lines) {
        const QRectF box = static_cast<BPath *>(line)->path().boundingRect();
        const QRectF page(-0.5, -0.5, 1025, 769);
        QVERIFY(page.contains(box.topLeft()) && page.contains(box.bottomRight()));
        QVERIFY(qAbs(box.width() - box.height()) < 0.5);
    }
    const QRectF corner = static_cast<BPath *>(lines.first())->path().boundingRect();
    QVERIFY(qAbs(corner.width() - 768) < 0.5 && qAbs(corner.height() - 768) < 0.5);
}

void TestPrometheanFile::appended()
{
    const QString path = file(QStringLiteral("two.flipchart"), pages(2));
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    QVERIFY(load(path, false));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), false);
    QCOMPARE(pageIds(*m_document),
             (QStringList{QStringLiteral("lesson-1"), QStringLiteral("lesson-2"),
                          QStringLiteral("PrometheanPage_0"), QStringLiteral("PrometheanPage_1")}));
    QCOMPARE(m_document->page(0)->objectList().size(), 1);
    QVERIFY(m_document->page(0)->objectById(QStringLiteral("lesson-rect-1")));
    QVERIFY(m_document->page(1)->objectById(QStringLiteral("lesson-rect-2")));

    // The same flipchart once more: its pages get ids of their own, and so do their borders
    // and the links to them.
    QVERIFY(load(path, false));
    QCOMPARE(m_document->pageCount(), 6);
    BPage *again = m_document->page(4);
    QCOMPARE(again->id(), QStringLiteral("PrometheanPage_0_2"));
    BObject *border = again->objectById(QStringLiteral("PrometheanPage_0_2_Border"));
    QVERIFY(border);
    QCOMPARE(border->hyperlink(), QStringLiteral("pos://PrometheanPage_0_2_Border,0,1"));
    QVERIFY(m_document->page(2)->objectById(QStringLiteral("PrometheanPage_0_Border")));
}

void TestPrometheanFile::refused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("clearDocument");
    QByteArray random(4096, '\0');
    QRandomGenerator generator(88);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QByteArray nested = pages(1);
    for (int level = 9; level >= 1; --level)
        nested = container({{QStringLiteral("%1.fpg").arg(level), nested}});
    QByteArray huge = qCompress(pages(1));
    huge[0] = huge[1] = huge[2] = huge[3] = char(0xFF);

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("random bytes") << random << true;
    QTest::newRow("random bytes, appended") << random << false;
    QTest::newRow("entry outside its folder")
            << container({{QStringLiteral("../../x"), pages(1)}}) << true;
    QTest::newRow("nested 9 levels") << nested << true;
    QTest::newRow("declares 4 GiB")
            << container({{QStringLiteral("whole.bin"), QByteArray(), huge}}) << true;
    QTest::newRow("no document record")
            << container({{QStringLiteral("101.in"), pageList({1})},
                          {QStringLiteral("1.fpg"), pageContainer(FixturePage{1})}})
            << true;
}

void TestPrometheanFile::refused()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, clearDocument);
    const QString path = file(QStringLiteral("bad.flipchart"), data);
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    LogCapture log;
    QVERIFY(!load(path, clearDocument));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(log.contains(QStringLiteral("Flipchart extraction failed for: ") + path),
             data.isEmpty());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("File %1 could not be loaded").arg(path));
    QCOMPARE(pageIds(*m_document),
             (QStringList{QStringLiteral("lesson-1"), QStringLiteral("lesson-2")}));
    QVERIFY(m_document->findObject(QStringLiteral("lesson-rect-1")));
    QVERIFY(m_document->findObject(QStringLiteral("lesson-rect-2")));
    // Nothing lands beside the raw folder but the two dumps.
    const QString temp = Settings::instance()->tempPath();
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral("/x")));
    QVERIFY(!QFileInfo::exists(QFileInfo(temp).absolutePath() + QStringLiteral("/x")));
    const QStringList beside = QDir(temp + QStringLiteral("/PrometheanImport_bad"))
                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : beside)
        QVERIFY2(name == QLatin1String("raw") || name.startsWith(QLatin1String("graph.dot")),
                 qPrintable(name));
}

void TestPrometheanFile::otherProgramsFiles()
{
    // No program here writes flipcharts; the archives, presentations and pictures that other
    // programs wrote are refused as flipcharts, each with one load error and the lesson kept.
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus).exists())
        QSKIP("The shared corpus of files is not beside the repository");
    QDirIterator it(corpus,
                    {QStringLiteral("*.zip"), QStringLiteral("*.pptx"), QStringLiteral("*.svg"),
                     QStringLiteral("*.png")},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile source(it.next());
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString path = file(QStringLiteral("other.flipchart"), source.readAll());
        QSignalSpy failed(m_file.get(), &IOPages::loadError);
        QVERIFY2(!load(path), qPrintable(source.fileName()));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(pageIds(*m_document),
                 (QStringList{QStringLiteral("lesson-1"), QStringLiteral("lesson-2")}));
        ++files;
    }
    QVERIFY(files > 50);
}

void TestPrometheanFile::staleFilesGone()
{
    const QString raw
            = Settings::instance()->tempPath() + QStringLiteral("/PrometheanImport_stale/raw");
    QVERIFY(QDir().mkpath(raw));
    // What an earlier flipchart of that name left: a page list of its own.
    QVERIFY(write(raw + QStringLiteral("/old.png"), "old"));
    QVERIFY(load(file(QStringLiteral("stale.flipchart"), pages(1))));
    QVERIFY(!QFileInfo::exists(raw + QStringLiteral("/old.png")));
    QVERIFY(QFileInfo::exists(raw + QStringLiteral("/101.in")));
}

void TestPrometheanFile::saveRefused()
{
    BDocumentManager manager;
    manager.setHandler(BDocumentManager::PrometheanFormat, new PrometheanFile);
    const QByteArray original = pages(1);
    const QString path = file(QStringLiteral("kept.flipchart"), original);
    QSignalSpy failed(&manager, &BDocumentManager::loadError);
    QSignalSpy saved(&manager, &BDocumentManager::fileSaved);
    manager.save(path, BDocumentManager::PrometheanFormat, QString());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(),
             QStringLiteral("Save not supported for format: PrometheanFormat"));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Info"));
    QCOMPARE(saved.count(), 0);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), original);

    // Asked to write all the same, the handler writes nothing and says why.
    LogCapture log;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(!m_file->saveContent(QString(), &buffer));
    QCOMPARE(buffer.size(), qint64(0));
    QVERIFY(log.contains(QStringLiteral("Promethean support is read-only. Can't generate file "
                                        "contents. Bailing out.")));
    QVERIFY(log.contains(QStringLiteral("PrometheanFile::saveContent")));
}

TAVRIN_TEST_MAIN(TestPrometheanFile)
#include "tst_prometheanfile.moc"
