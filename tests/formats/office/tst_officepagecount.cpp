/*
 * Builds small office packages in a temporary folder and checks which page count and which PDF
 * export filter OfficePageCount::read() gets from them. Each data row lists archive entries with
 * the expected count and filter; the test writes the entries to a file and reads that file back. A
 * count of -1 stands for no usable count, and an empty filter for a file that matches no office
 * kind.
 */
#include "common/officefixtures.h"
#include "common/testenvironment.h"
#include "formats/office/officepagecount.h"
#include "storage/zip/bzipwriter.h"

#include <QTemporaryDir>

namespace {
using Entries = QList<QPair<QString, QByteArray>>;

// Inserts the element unescaped, so a row can pass several elements at once.
QByteArray appProperties(const QByteArray &element)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>Microsoft Office</Application>)"
           + element + "</Properties>";
}
} // namespace

// The page count office documents state of themselves, read from their packages before they
// are converted.
class TestOfficePageCount : public QObject
{
    Q_OBJECT
private slots:
    void statedPages_data();
    void statedPages();

private:
    QTemporaryDir m_files;
};

void TestOfficePageCount::statedPages_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("filter");
    const QString writer = QStringLiteral("writer_pdf_Export");
    const QString impress = QStringLiteral("impress_pdf_Export");
    const QPair<QString, QByteArray> odt{QStringLiteral("mimetype"),
                                         "application/vnd.oasis.opendocument.text"};
    const QPair<QString, QByteArray> word{QStringLiteral("word/document.xml"), "<w:document/>"};
    const QPair<QString, QByteArray> slides{QStringLiteral("ppt/presentation.xml"),
                                            "<p:presentation/>"};
    const QString meta = QStringLiteral("meta.xml");
    const QString properties = QStringLiteral("docProps/app.xml");

    QTest::newRow("OpenDocument text")
            << Entries{odt, {meta, OfficeFixtures::statedMeta(12)}} << 12 << writer;
    QTest::newRow("OpenDocument presentation")
            << Entries{{QStringLiteral("mimetype"),
                        "application/vnd.oasis.opendocument.presentation"},
                       {meta, OfficeFixtures::statedMeta(3000)}}
            << 3000 << impress;
    // The filter is known from the mimetype entry even where no count is stated.
    QTest::newRow("OpenDocument without metadata") << Entries{odt} << -1 << writer;
    QTest::newRow("Word document")
            << Entries{word, {properties, appProperties("<Pages>7</Pages>")}} << 7 << writer;
    // Both elements are present, so the row fails if the count of a presentation is taken from
    // Pages, which says 1.
    QTest::newRow("PowerPoint presentation")
            << Entries{slides, {properties, appProperties("<Slides>420</Slides><Pages>1</Pages>")}}
            << 420 << impress;
    QTest::newRow("Excel workbook") << Entries{{QStringLiteral("xl/workbook.xml"), "<workbook/>"},
                                               {properties, appProperties("<TitlesOfParts/>")}}
                                    << -1 << QStringLiteral("calc_pdf_Export");
    QTest::newRow("count that is no number")
            << Entries{word, {properties, appProperties("<Pages>many</Pages>")}} << -1 << writer;
    QTest::newRow("negative count")
            << Entries{word, {properties, appProperties("<Pages>-4</Pages>")}} << -1 << writer;
    // 2000000000 still fits a 32-bit int, so a check for overflow alone would let it through; -1
    // needs an upper bound, which must still admit the 3000 above.
    QTest::newRow("count past any document")
            << Entries{word, {properties, appProperties("<Pages>2000000000</Pages>")}} << -1
            << writer;
    // Seven pages are stated, but without a main part that tells the kind of document they are not
    // reported.
    QTest::newRow("package of neither kind")
            << Entries{{properties, appProperties("<Pages>7</Pages>")}} << -1 << QString();
    QTest::newRow("no package") << Entries() << -1 << QString();
}

void TestOfficePageCount::statedPages()
{
    QFETCH(Entries, entries);
    QFETCH(int, pages);
    QFETCH(QString, filter);
    // The data tag names the file, so no row reads what another row wrote.
    const QString path = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (entries.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 Not a package}");
    } else {
        BZipWriter writer(path);
        for (const auto &entry : qAsConst(entries))
            QVERIFY(writer.addFile(entry.first, entry.second));
        // Closed before the status is read, so that an error in finishing the archive counts too.
        writer.close();
        QCOMPARE(writer.status(), BZipWriter::NoError);
    }
    const OfficePageCount stated = OfficePageCount::read(path);
    QCOMPARE(stated.pages(), pages);
    QCOMPARE(stated.pdfFilter(), filter);
}

TAVRIN_TEST_MAIN(TestOfficePageCount)
#include "tst_officepagecount.moc"
