/*
 * Feeds XML bytes to XmlRuns::shortened() and checks the result, byte for byte in the table of
 * cuts and through QXmlStreamReader where the meaning counts. Most lengths are built from the
 * limits that XmlRuns and DocumentBudget report, so inputs sit exactly at a limit or just past it
 * and follow when a limit changes. The last two tests put a DocumentBudget in force through a
 * DocumentBudget::Scope; the calls made while that scope lives draw on the one budget, so their
 * order decides which of them loses something.
 */
#include "base/documentbudget.h"
#include "base/xmlruns.h"
#include "common/testenvironment.h"

#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtEndian>

#include <memory>

// XML from a document keeps every run of blanks and every text between tags up to a length no
// lesson needs, and reads the same to the XML reader once longer runs are cut.
class TestXmlRuns : public QObject
{
    Q_OBJECT
private slots:
    void cutsOnlyLongRuns_data();
    void cutsOnlyLongRuns();
    void xmlReadsTheSame();
    void wideCodesReadAsUtf8_data();
    void wideCodesReadAsUtf8();
    void documentTextsShareTheBudget();
    void addressesShareTheBudget();
};

namespace {
// Rows pass counts such as blanks - 10 or text - 3, so the limits must be larger than these
// offsets for the rows to mean what their names say.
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
    // Only the excess goes: the run is cut to the longest length, not folded into a single blank.
    QTest::newRow("blanks one longer") << "<a>" + kept + " </a>"
                                       << "<a>" + kept + "</a>";
    QTest::newRow("megabytes of blanks between tags") << "<a>" + run(8 << 20) + "<b/></a>"
                                                      << "<a>" + kept + "<b/></a>";
    // Line breaks and tabs side by side count as one run: after 10 line breaks only blanks - 10 of
    // the tabs still fit.
    QTest::newRow("lines and tabs keep their first characters")
            << "<a>" + run(10, '\n') + run(blanks, '\t') + "x</a>"
            << "<a>" + run(10, '\n') + run(blanks - 10, '\t') + "x</a>";
    // Blanks outside the root element are held to the same limit.
    QTest::newRow("blanks at both ends")
            << run(blanks * 2) + "<a/>" + run(blanks + 1) << kept + "<a/>" + kept;
    QTest::newRow("blanks in a value and a text")
            << "<a x=\"" + run(blanks * 3) + "1\">" + run(blanks * 2) + "</a>"
            << "<a x=\"" + kept + "1\">" + kept + "</a>";
    QTest::newRow("text of the longest length") << "<t>" + run(text, 'a') + "</t>"
                                                << "<t>" + run(text, 'a') + "</t>";
    // The cut ends with the text; the closing tag and the element after it must come through
    // whole.
    QTest::newRow("text one longer") << "<t>" + run(text + 1, 'a') + "</t><u/>"
                                     << "<t>" + run(text, 'a') + "</t><u/>";
    // Three bytes a character: the cut falls on the first byte of one.
    const QByteArray wide = QString(text / 3 + 10, QChar(0x6587)).toUtf8();
    // The limit counts bytes, but a character is kept whole or dropped. If the limit were 100, 33
    // characters or 99 bytes would stay, as a split one would be invalid UTF-8.
    QTest::newRow("wide characters") << "<t>" + wide + "</t>"
                                     << "<t>" + wide.left(text / 3 * 3) + "</t>";
    // Three of the five bytes of "&amp;" would still fit, but "&am" is not well-formed, so the
    // whole reference goes, and the text after it too.
    QTest::newRow("a reference across the cut")
            << "<t>" + run(text - 3, 'a') + "&amp;" + run(10, 'b') + "</t>"
            << "<t>" + run(text - 3, 'a') + "</t>";
    // Ten bytes past the text limit; the rows below use it to show where that limit applies and
    // where it does not.
    const QByteArray inside = run(text + 10, 'a');
    // The '>' inside must not be taken for the end of the comment, or "b" would count as text.
    QTest::newRow("short comment")
            << QByteArray("<a><!-- > b --></a>") << QByteArray("<a><!-- > b --></a>");
    // A comment that is too long loses all of its content, not just the excess, and keeps its
    // delimiters.
    QTest::newRow("long comment") << "<a><!-- > " + inside + " --></a>"
                                  << QByteArray("<a><!----></a>");
    // CDATA counts as text: the three bytes " > " and text - 3 letters fill the limit exactly, and
    // the closing "]]>" has to survive the cut.
    QTest::newRow("CDATA") << "<a><![CDATA[ > " + inside + "]]></a>"
                           << "<a><![CDATA[ > " + run(text - 3, 'a') + "]]></a>";
    // A '>' within quotes of either kind does not end the tag, and the text limit does not apply
    // to the value.
    QTest::newRow("value holding '>'") << "<a x=\"> " + inside + "\" y='>'>b</a>"
                                       << "<a x=\"> " + inside + "\" y='>'>b</a>";
    QTest::newRow("document type") << "<!DOCTYPE a><a>" + inside + "</a>"
                                   << "<!DOCTYPE a><a>" + run(text, 'a') + "</a>";
    // A byte order mark, a declaration and a comment may precede the document type, and the '>' in
    // its quoted identifier does not end it.
    QTest::newRow("document type after a declaration and a comment")
            << "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- c -->\n<!DOCTYPE a SYSTEM \"a>b\"><a>"
                       + inside + "</a>"
            << "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- c -->\n<!DOCTYPE a SYSTEM \"a>b\"><a>"
                       + run(text, 'a') + "</a>";
    // The '>' in the entity value, the "] >" in the comment and the "]>" in the processing
    // instruction all look like the end of the subset; only the last "]>" is.
    const QByteArray subset = "<!DOCTYPE a [<!ENTITY e \"x>y\"><!-- ] > --><?p ]>?>]>";
    QTest::newRow("internal subset holding '>' and ']'")
            << subset + "<a>" + inside + "</a>" << subset + "<a>" + run(text, 'a') + "</a>";
    // If the words in the comment were taken for a document type, the text in <b> would escape the
    // cut.
    QTest::newRow("the words of a document type in a comment")
            << "<a><!-- <!DOCTYPE --><b>" + inside + "</b></a>"
            << "<a><!-- <!DOCTYPE --><b>" + run(text, 'a') + "</b></a>";
    QTest::newRow("the words of a document type in a text")
            << "<a>&lt;!DOCTYPE<!DOCTYPE b><b>" + inside + "</b></a>"
            << "<a>&lt;!DOCTYPE<!DOCTYPE b><b>" + run(text, 'a') + "</b></a>";
    // With no end to the document type there is no telling where text begins, so the bytes come
    // back unchanged although they exceed the limit.
    QTest::newRow("unended document type")
            << "<!DOCTYPE a [<a>" + inside << "<!DOCTYPE a [<a>" + inside;
    const int address = int(DocumentBudget::lessonBounds().longestAddress);
    // The prefix is 22 bytes long, which makes the whole address exactly as long as allowed.
    const QByteArray picture = "data:image/png;base64," + run(address - 22, 'A');
    QTest::newRow("picture address of the longest length") << "<image href=\"" + picture + "\"/>"
                                                           << "<image href=\"" + picture + "\"/>";
    // An address that is too long is emptied, not shortened, as part of a picture's data would be
    // of no use; its quotes and the other attributes stay.
    QTest::newRow("picture address one longer")
            << "<image href='" + picture + "A' x=\"1\"/><b>c</b>"
            << QByteArray("<image href='' x=\"1\"/><b>c</b>");
    // The value exceeds the text limit but is no data address, so it is kept whole.
    QTest::newRow("long value of another kind") << "<a d=\"" + inside + "\"/>"
                                                << "<a d=\"" + inside + "\"/>";
    const QString wideXml = QStringLiteral("<a>") + QString(blanks * 2, QLatin1Char(' '))
                            + QStringLiteral("</a>");
    // utf16() gives the machine's own byte order, so the little-endian mark written here fits a
    // little-endian machine. size() counts 16-bit units, hence the doubling.
    const QByteArray utf16
            = QByteArray("\xff\xfe", 2)
              + QByteArray(reinterpret_cast<const char *>(wideXml.utf16()), wideXml.size() * 2);
    QTest::newRow("UTF-16") << utf16 << QByteArray("<a>" + kept + "</a>");
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    const QByteArray unknownWide("\0\0<\0", 4);
    QTest::newRow("wide code of no kind read") << unknownWide << unknownWide;
}

void TestXmlRuns::cutsOnlyLongRuns()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, expected);
    const QByteArray shortened = XmlRuns::shortened(xml);
    // Comparing sizes first makes a failure print two numbers, which says more than the bare
    // failed condition of the next check.
    QCOMPARE(shortened.size(), expected.size());
    QVERIFY(shortened == expected);
    // Bytes with nothing to cut are handed back, not copied.
    if (xml == expected)
        QCOMPARE(shortened.constData(), xml.constData());
}

void TestXmlRuns::xmlReadsTheSame()
{
    const int text = XmlRuns::longestText();
    // The 20 blanks between "one" and "two" are expected back in full, so the longest blank run
    // must not be below 20.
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
        // Shortened runs of blanks between tags still arrive as characters; without this filter
        // they would be counted as texts.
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

void TestXmlRuns::wideCodesReadAsUtf8_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("UTF-16LE with its mark") << QByteArray("UTF-16LE") << QByteArray("\xff\xfe");
    QTest::newRow("UTF-16BE with its mark") << QByteArray("UTF-16BE") << QByteArray("\xfe\xff");
    // Without a mark the code has to be recognised from the bytes of the XML itself.
    QTest::newRow("UTF-16LE without") << QByteArray("UTF-16LE") << QByteArray();
    QTest::newRow("UTF-16BE without") << QByteArray("UTF-16BE") << QByteArray();
    // Without the explicit length the array would end at the first zero and hold only ff fe, the
    // mark of UTF-16LE.
    QTest::newRow("UTF-32LE with its mark")
            << QByteArray("UTF-32LE") << QByteArray("\xff\xfe\0\0", 4);
    QTest::newRow("UTF-32BE without") << QByteArray("UTF-32BE") << QByteArray();
}

// A page in a wide code reads as it was written, cut as one in UTF-8 is, its declaration
// telling the code the bytes are in now.
void TestXmlRuns::wideCodesReadAsUtf8()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, mark);
    const int text = XmlRuns::longestText();
    // Holds characters of one, two, three and four bytes in UTF-8; the last needs a surrogate pair
    // in UTF-16.
    const QString word = QStringLiteral("Gr\u00fc\u00dfe \u6587\U0001F600");
    // The declaration names UTF-16 in every row, even those in UTF-32, so it cannot be relied on
    // for the actual code.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding='UTF-16'?>\n"
                                       "<!DOCTYPE page><!-- <!DOCTYPE --><page><t>%1</t><t>%2</t>"
                                       "</page>")
                                .arg(word, QString(text + 100, QLatin1Char('x')));
    QByteArray bytes = mark;
    if (codec.startsWith("UTF-32")) {
        // Qt's own UTF-32 encoder counts a character beyond 16 bits twice.
        for (const uint character : xml.toUcs4()) {
            // '<' becomes 3c 00 00 00 in little endian and 00 00 00 3c in big endian.
            const uint ordered
                    = codec.endsWith("LE") ? qToLittleEndian(character) : qToBigEndian(character);
            bytes.append(reinterpret_cast<const char *>(&ordered), 4);
        }
    } else {
        // IgnoreHeader keeps the encoder from writing a mark of its own, so that only the row
        // decides whether there is one.
        const std::unique_ptr<QTextEncoder> encoder(
                QTextCodec::codecForName(codec)->makeEncoder(QTextCodec::IgnoreHeader));
        bytes += encoder->fromUnicode(xml);
    }
    const QByteArray shortened = XmlRuns::shortened(bytes);
    // Matching from the first byte also proves that the mark is gone.
    QVERIFY(shortened.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QXmlStreamReader reader(shortened);
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && !reader.isWhitespace())
            texts << reader.text().toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(texts, QStringList({word, QString(text, QLatin1Char('x'))}));
}

// The texts of a document's parts keep no more together than its budget allows, and what is
// cut is told once in its message.
void TestXmlRuns::documentTextsShareTheBudget()
{
    const int text = XmlRuns::longestText();
    const qint64 bound = DocumentBudget::lessonBounds().xmlTextBytes;
    // The numbers below need a bound that takes the first part whole but not the second.
    QVERIFY(bound > text && bound < 2 * text);
    auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget);
    // One byte under the limit for a single text, so whatever is cut here is cut by the shared
    // budget alone.
    const QByteArray part = "<page><t>" + run(text - 1, 'a') + "</t></page>";
    QCOMPARE(XmlRuns::shortened(part).size(), part.size());
    QVERIFY(!budget->leftOut(DocumentBudget::Text));
    const QByteArray second = XmlRuns::shortened(part);
    // With a text limit of 100 and a bound of 150, the first part would use 99 and leave 51, so
    // the second would keep 51 of its 99 letters.
    QCOMPARE(second.size(), part.size() - (text - 1) + int(bound - (text - 1)));
    QVERIFY(budget->leftOut(DocumentBudget::Text));
    // Nothing is left for the third part's text, nor for the blanks between its tags; its
    // tags stay.
    QCOMPARE(XmlRuns::shortened("<page>\n  <t>" + run(100, 'b') + "</t>\n</page>"),
             QByteArray("<page><t></t></page>"));
    QCOMPARE(budget->xmlTextLeft(), qint64(0));
}

void TestXmlRuns::addressesShareTheBudget()
{
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    // Small bounds make the sum easy to follow: two addresses of 1000 bytes fit into 2500, and the
    // 500 left are too few for a third.
    bounds.longestAddress = 1000;
    bounds.addressBytes = 2500;
    auto budget = std::make_shared<DocumentBudget>(bounds);
    const DocumentBudget::Scope scope(budget);
    // The prefix has 13 bytes, so the address is exactly 1000 long and passes the limit for a
    // single one.
    const QByteArray address = "data:;base64," + run(int(bounds.longestAddress) - 13, 'A');
    const QByteArray page = "<svg><image xlink:href=\"" + address + "\"/></svg>";
    for (int i = 0; i < 2; ++i)
        QCOMPARE(XmlRuns::shortened(page).size(), page.size());
    QVERIFY(!budget->leftOut(DocumentBudget::Pictures));
    // The third address is within its own limit and is emptied only because the budget cannot hold
    // it; it is not cut down to the 500 bytes left.
    QCOMPARE(XmlRuns::shortened(page), QByteArray("<svg><image xlink:href=\"\"/></svg>"));
    QVERIFY(budget->leftOut(DocumentBudget::Pictures));
    // What is left still takes a shorter one.
    const QByteArray shorter = "<svg><image xlink:href='data:,abc'/></svg>";
    QCOMPARE(XmlRuns::shortened(shorter), shorter);
}

TAVRIN_TEST_MAIN(TestXmlRuns)
#include "tst_xmlruns.moc"
