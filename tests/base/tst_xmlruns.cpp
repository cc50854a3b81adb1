#include "base/blankruns.h"
#include "common/testenvironment.h"

#include <QXmlStreamReader>

// XML from a document keeps every run of blanks up to a length no page needs, and reads the
// same to the XML reader once longer runs are cut.
class TestBlankRuns : public QObject
{
    Q_OBJECT
private slots:
    void cutsOnlyLongRuns_data();
    void cutsOnlyLongRuns();
    void xmlReadsTheSame();
};

namespace {
QByteArray blanks(int count, char blank = ' ')
{
    return QByteArray(count, blank);
}
} // namespace

void TestBlankRuns::cutsOnlyLongRuns_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("expected");
    const int longest = BlankRuns::longestRun();
    const QByteArray kept = blanks(longest);
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("indented page") << QByteArray("<svg>\n    <rect/>\n</svg>\n")
                                   << QByteArray("<svg>\n    <rect/>\n</svg>\n");
    QTest::newRow("run of the longest length") << "<a>" + kept + "</a>"
                                               << "<a>" + kept + "</a>";
    QTest::newRow("run one longer") << "<a>" + kept + " </a>"
                                    << "<a>" + kept + "</a>";
    QTest::newRow("many megabytes between tags") << "<a>" + blanks(8 << 20) + "<b/></a>"
                                                 << "<a>" + kept + "<b/></a>";
    QTest::newRow("lines and tabs keep their first characters")
            << "<a>" + blanks(10, '\n') + blanks(longest, '\t') + "x</a>"
            << "<a>" + blanks(10, '\n') + blanks(longest - 10, '\t') + "x</a>";
    QTest::newRow("at both ends") << blanks(longest * 2) + "<a/>" + blanks(longest + 1)
                                  << kept + "<a/>" + kept;
    QTest::newRow("two runs") << "<a x=\"" + blanks(longest * 3) + "1\">" + blanks(longest * 2)
                                         + "</a>"
                              << "<a x=\"" + kept + "1\">" + kept + "</a>";
}

void TestBlankRuns::cutsOnlyLongRuns()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, expected);
    const QByteArray shortened = BlankRuns::shortened(xml);
    QCOMPARE(shortened.size(), expected.size());
    QCOMPARE(shortened, expected);
    // Bytes with nothing to cut are handed back, not copied.
    if (xml == expected)
        QCOMPARE(shortened.constData(), xml.constData());
}

void TestBlankRuns::xmlReadsTheSame()
{
    const QByteArray xml = "<page>" + blanks(1 << 20) + "<rect width=\"5\"/>"
                           + blanks(1 << 20, '\n') + "<text>one" + blanks(20) + "two</text></page>";
    QXmlStreamReader reader(BlankRuns::shortened(xml));
    QStringList elements;
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            elements << reader.name().toString();
        if (reader.isCharacters() && !reader.isWhitespace())
            text += reader.text();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(elements,
             QStringList({QStringLiteral("page"), QStringLiteral("rect"), QStringLiteral("text")}));
    QCOMPARE(text, QStringLiteral("one") + QString(20, QLatin1Char(' ')) + QStringLiteral("two"));
}

TAVRIN_TEST_MAIN(TestBlankRuns)
#include "tst_blankruns.moc"
