#include "base/xmlruns.h"
#include "common/testenvironment.h"

#include <QXmlStreamReader>

// XML from a document keeps every run of blanks and every text between tags up to a length no
// lesson needs, and reads the same to the XML reader once longer runs are cut.
class TestXmlRuns : public QObject
{
    Q_OBJECT
private slots:
    void cutsOnlyLongRuns_data();
    void cutsOnlyLongRuns();
    void xmlReadsTheSame();
};

namespace {
QByteArray run(int count, char c = ' ')
{
    return QByteArray(count, c);
}
} // namespace

void TestXmlRuns::cutsOnlyLongRuns_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("expected");
    const int blanks = XmlRuns::longestBlankRun();
    const int text = XmlRuns::longestText();
    const QByteArray kept = run(blanks);
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("indented page") << QByteArray("<svg>\n    <rect/>\n</svg>\n")
                                   << QByteArray("<svg>\n    <rect/>\n</svg>\n");
    QTest::newRow("blanks of the longest length") << "<a>" + kept + "</a>"
                                                  << "<a>" + kept + "</a>";
    QTest::newRow("blanks one longer") << "<a>" + kept + " </a>"
                                       << "<a>" + kept + "</a>";
    QTest::newRow("megabytes of blanks between tags") << "<a>" + run(8 << 20) + "<b/></a>"
                                                      << "<a>" + kept + "<b/></a>";
    QTest::newRow("lines and tabs keep their first characters")
            << "<a>" + run(10, '\n') + run(blanks, '\t') + "x</a>"
            << "<a>" + run(10, '\n') + run(blanks - 10, '\t') + "x</a>";
    QTest::newRow("blanks at both ends")
            << run(blanks * 2) + "<a/>" + run(blanks + 1) << kept + "<a/>" + kept;
    QTest::newRow("blanks in a value and a text")
            << "<a x=\"" + run(blanks * 3) + "1\">" + run(blanks * 2) + "</a>"
            << "<a x=\"" + kept + "1\">" + kept + "</a>";
    QTest::newRow("text of the longest length") << "<t>" + run(text, 'a') + "</t>"
                                                << "<t>" + run(text, 'a') + "</t>";
    QTest::newRow("text one longer") << "<t>" + run(text + 1, 'a') + "</t><u/>"
                                     << "<t>" + run(text, 'a') + "</t><u/>";
    // Three bytes a character: the cut falls on the first byte of one.
    const QByteArray wide = QString(text / 3 + 10, QChar(0x6587)).toUtf8();
    QTest::newRow("wide characters") << "<t>" + wide + "</t>"
                                     << "<t>" + wide.left(text / 3 * 3) + "</t>";
    QTest::newRow("a reference across the cut")
            << "<t>" + run(text - 3, 'a') + "&amp;" + run(10, 'b') + "</t>"
            << "<t>" + run(text - 3, 'a') + "</t>";
    const QByteArray inside = run(text + 10, 'a');
    QTest::newRow("comment") << "<a><!-- > " + inside + " --></a>"
                             << "<a><!-- > " + inside + " --></a>";
    QTest::newRow("CDATA") << "<a><![CDATA[ > " + inside + "]]></a>"
                           << "<a><![CDATA[ > " + inside + "]]></a>";
    QTest::newRow("value holding '>'") << "<a x=\"> " + inside + "\" y='>'>b</a>"
                                       << "<a x=\"> " + inside + "\" y='>'>b</a>";
    QTest::newRow("document type") << "<!DOCTYPE a><a>" + inside + "</a>"
                                   << "<!DOCTYPE a><a>" + inside + "</a>";
    const QString wideXml = QStringLiteral("<a>") + QString(blanks * 2, QLatin1Char(' '))
                            + QStringLiteral("</a>");
    const QByteArray utf16
            = QByteArray("\xff\xfe", 2)
              + QByteArray(reinterpret_cast<const char *>(wideXml.utf16()), wideXml.size() * 2);
    QTest::newRow("UTF-16") << utf16 << utf16;
}

void TestXmlRuns::cutsOnlyLongRuns()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, expected);
    const QByteArray shortened = XmlRuns::shortened(xml);
    QCOMPARE(shortened.size(), expected.size());
    QVERIFY(shortened == expected);
    // Bytes with nothing to cut are handed back, not copied.
    if (xml == expected)
        QCOMPARE(shortened.constData(), xml.constData());
}

void TestXmlRuns::xmlReadsTheSame()
{
    const int text = XmlRuns::longestText();
    const QByteArray xml = "<page>" + run(1 << 20) + "<rect width=\"5\"/>" + run(1 << 20, '\n')
                           + "<text>one" + run(20) + "two</text><text>" + run(text * 2, 'x')
                           + "</text></page>";
    QXmlStreamReader reader(XmlRuns::shortened(xml));
    QStringList elements;
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            elements << reader.name().toString();
        if (reader.isCharacters() && !reader.isWhitespace())
            texts << reader.text().toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(elements, QStringList({QStringLiteral("page"), QStringLiteral("rect"),
                                    QStringLiteral("text"), QStringLiteral("text")}));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(),
             QStringLiteral("one") + QString(20, QLatin1Char(' ')) + QStringLiteral("two"));
    QCOMPARE(texts.last(), QString(text, QLatin1Char('x')));
}

TAVRIN_TEST_MAIN(TestXmlRuns)
#include "tst_xmlruns.moc"
