// The scan that checks a page description and finds where each page's content lies, so that a
// page can be read on its own later: what each page reads alone must be what the whole
// description gives it, and descriptions whose pages cannot be read alone say so.
#include "common/testenvironment.h"
#include "storage/native/pagedescriptionscan.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {
// The root element is left open here, so each description built on this head has to close it with
// its own </tavrin>.
const QByteArray kHead = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tavrin xmlns:tavrin=\"http://t/\">\n"
        "<metadata title=\"Lesson\"/>\n<storage internal=\"1\"/>\n");

// The ids of the objects and the names of the actions a page document holds, in order.
QStringList contentOf(const QString &pageDocument)
{
    QStringList found;
    QXmlStreamReader reader(pageDocument);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name is compared without its prefix, so p:BObject is found too. The attribute is
        // looked up by its full name, however, so p:objectId is not matched and adds an empty
        // string.
        if (reader.name() == QLatin1String("BObject"))
            found << reader.attributes().value(QStringLiteral("objectId")).toString();
        else if (reader.name() == QLatin1String("action"))
            found << QStringLiteral("action");
    }
    // A parse error becomes an entry of its own, so a page document that is not well formed fails
    // the comparison even when its objects were read before the error.
    if (reader.hasError())
        found << QStringLiteral("error: ") + reader.errorString();
    return found;
}
// The object records of the first page and of the second.
using ObjectCounts = QPair<int, int>;
} // namespace

class TestPageDescriptionScan : public QObject
{
    Q_OBJECT
private slots:
    void pagesReadAlone_data();
    void pagesReadAlone();
    void notSplit_data();
    void notSplit();
    void problems_data();
    void problems();
    void boundedRecords_data();
    void boundedRecords();
};

void TestPageDescriptionScan::pagesReadAlone_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    // Members of groups are not counted.
    QTest::addColumn<ObjectCounts>("objects");

    // The notes element follows the last page's object but is no object record, so the counts are
    // 2 and 1.
    QTest::newRow("written form")
            << kHead
                       + "<page pageId=\"page.a\"/>\n<BObject objectId=\"o1\" path=\"AAAA\"/>\n"
                         "<BObject objectId=\"o2\"/>\n<page pageId=\"page.b\"/>\n"
                         "<BObject objectId=\"o3\"/>\n<notes notes=\"AA==\"/>\n</tavrin>\n"
            << QStringList{"o1", "o2"} << QStringList{"o3"} << qMakePair(2, 1);
    // Offsets count characters: text beyond ASCII and Windows line ends must not shift them.
    QTest::newRow("wide text and CRLF")
            << kHead
                       + "<page pageId=\"page.a\" title=\"\xc3\xa4\xf0\x9f\x98\x80\"/>\r\n"
                         "<BObject objectId=\"\xe2\x82\xac\" text=\"a &amp; &lt;b&gt; "
                         "\xf0\x9f\x98\x80\"/>\r\n"
                         "<page pageId=\"page.b\"></page><BObject objectId=\"x\"/></tavrin>"
            << QStringList{QString::fromUtf8("\xe2\x82\xac")} << QStringList{"x"}
            << qMakePair(1, 1);
    // The '>' inside the comment must not end a tag. The group's child shows up in the page's
    // content but not in its count, hence three entries beside a count of 1, and the second page
    // is empty.
    QTest::newRow("actions and comments")
            << kHead
                       + "<page pageId=\"page.a\"/><actions><event name=\"PageEnter\"><action "
                         "type=\"1\"/></event></actions><!-- a > b --><BObject objectId=\"o1\">"
                         "<BObject objectId=\"child\"/></BObject><page pageId=\"page.b\"/></tavrin>"
            << QStringList{"action", "o1", "child"} << QStringList{} << qMakePair(1, 0);
    // The prefix is declared on the root only. A page document that did not carry the declaration
    // over would make the reader report an error in place of the object.
    QTest::newRow("prefixed objects")
            << QByteArray("<tavrin xmlns:p=\"http://p/\"><page/><p:BObject p:objectId=\"n\"/>"
                          "<page/></tavrin>")
            << QStringList{""} << QStringList{} << qMakePair(1, 0);
}

void TestPageDescriptionScan::pagesReadAlone()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    QFETCH(ObjectCounts, objects);

    PageDescriptionScan scan;
    // An empty string means that no problem was found. The 500 is the room for pages, and the last
    // argument asks for the split.
    QCOMPARE(scan.scan(description, QStringLiteral("lesson.tavrin"), 500, true), QString());
    QVERIFY(scan.isSplit());
    QCOMPARE(scan.pageCount(), 2);
    QCOMPARE(scan.pages().size(), 2);
    // Each page document is parsed by a reader of its own, so it must be a complete XML document
    // and not just a slice of the description.
    QCOMPARE(contentOf(scan.pageDocument(0)), first);
    QCOMPARE(contentOf(scan.pageDocument(1)), last);
    QCOMPARE(qMakePair(scan.pages().at(0).objects, scan.pages().at(1).objects), objects);
    // The row without page ids expects an empty value here, since value() gives an empty reference
    // for an attribute that is not there.
    QCOMPARE(scan.pages().at(1).attributes.value(QStringLiteral("pageId")).toString(),
             QString(description.contains("page.b") ? "page.b" : ""));
}

void TestPageDescriptionScan::notSplit_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<int>("pages");

    // Here the object lies inside its page element, whereas in the descriptions that do split, a
    // page's records follow the element as siblings.
    QTest::newRow("objects inside the page element")
            << kHead + "<page><BObject objectId=\"a\"/></page><page/></tavrin>" << 2;
    QTest::newRow("page below the root's children")
            << kHead + "<group><page/></group><page/></tavrin>" << 2;
    // The entity is declared in the document type ahead of the root, so a page cut out without
    // that declaration could not resolve it.
    QTest::newRow("document type with entities")
            << QByteArray("<!DOCTYPE tavrin [<!ENTITY e \"x\">]><tavrin><page/>"
                          "<BObject objectId=\"&e;\"/></tavrin>")
            << 1;
    // The byte \xe4 is a whole character in ISO-8859-1, but followed by a quote it would be broken
    // UTF-8, so the declared encoding has to be respected.
    QTest::newRow("other encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tavrin><page "
                          "title=\"\xe4\"/></tavrin>")
            << 1;
}

// Such descriptions are still read, only as a whole.
void TestPageDescriptionScan::notSplit()
{
    QFETCH(QByteArray, description);
    QFETCH(int, pages);

    PageDescriptionScan scan;
    // The split is asked for and not given, yet this is no problem: the text stays empty and the
    // pages are still counted.
    QCOMPARE(scan.scan(description, QStringLiteral("lesson.tavrin"), 500, true), QString());
    QCOMPARE(scan.pageCount(), pages);
    QVERIFY(!scan.isSplit());
}

void TestPageDescriptionScan::problems_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("problem");

    QTest::newRow("cut off") << kHead + "<page/><BObject objectId=\"a\"" << 500
                             << QStringLiteral("The page description of l.tavrin is damaged");
    QTest::newRow("no pages") << kHead + "</tavrin>" << 500
                              << QStringLiteral("The document l.tavrin holds no pages.");
    // Three pages against a room of two. The message gives the number found, so the count goes on
    // past the limit.
    QTest::newRow("too many pages") << kHead + "<page/><page/><page/></tavrin>" << 2
                                    << QStringLiteral("The document l.tavrin has 3 pages");
    // Neither \xff nor \xfe can occur in UTF-8, so the description fails as damaged and not as one
    // in another encoding.
    QTest::newRow("broken UTF-8") << kHead + "<page title=\"\xff\xfe\"/></tavrin>" << 500
                                  << QStringLiteral("The page description of l.tavrin is damaged");
}

void TestPageDescriptionScan::problems()
{
    QFETCH(QByteArray, description);
    QFETCH(int, room);
    QFETCH(QString, problem);

    // A problem has to be found with and without the split. Only the start of the message is
    // compared, because the rows leave out whatever follows it.
    for (const bool split : {false, true}) {
        PageDescriptionScan scan;
        const QString found = scan.scan(description, QStringLiteral("l.tavrin"), room, split);
        QVERIFY2(found.startsWith(problem), qPrintable(found));
        QVERIFY(!scan.isSplit());
        // A refused description reports no pages at all, not even the three that were counted in
        // the row with too many.
        QCOMPARE(scan.pageCount(), 0);
    }
}

TAVRIN_TEST_MAIN(TestPageDescriptionScan)

void TestPageDescriptionScan::boundedRecords_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("bounded");
    // Texts cut, outlines emptied and records left out.
    QTest::addColumn<QVector<int>>("cuts");

    // The text has three characters against a bound of 5 and the outline four against 8, so the
    // bytes come back unchanged.
    const QByteArray plain = "<page/><BObject objectId=\"o1\" htmlText=\"abc\" path=\"AAAA\"/>";
    QTest::newRow("nothing past a bound") << plain << plain << QVector<int>{0, 0, 0};
    // Six characters kept, one past the longest text, so that the text knows it was cut.
    QTest::newRow("text cut, an entity one character")
            << QByteArray("<page/><BObject htmlText=\"&lt;p&gt;abcdefgh\" objectId=\"t\"/>")
            << QByteArray("<page/><BObject htmlText=\"&lt;p&gt;abc\" objectId=\"t\"/>")
            << QVector<int>{1, 0, 0};
    // Seven characters of two bytes each become six, that is 14 bytes become 12. A cut counted in
    // bytes would keep too little or could split a character.
    QTest::newRow("text cut between characters of two bytes")
            << QByteArray("<page/><BObject htmlText='\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                          "\xa9\xc3\xa9'/>")
            << QByteArray("<page/><BObject htmlText='\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                          "\xa9'/>")
            << QVector<int>{1, 0, 0};
    // The bounds hold for names with a member's prefix and for an equals sign with spaces around
    // it. The outline of 12 characters is emptied, not shortened, since the bound is 8.
    QTest::newRow("group member's text and outline")
            << QByteArray("<page/><BObject Sub0_htmlText=\"abcdefghij\" Sub0_path = "
                          "\"AAAAAAAAAAAA\"/>")
            << QByteArray("<page/><BObject Sub0_htmlText=\"abcdef\" Sub0_path = \"\"/>")
            << QVector<int>{1, 1, 0};
    // These values pass the bounds but have other names. xhtmlText merely ends like htmlText, so
    // names must be matched whole, and notes is not an object record.
    const QByteArray others = "<page/><BObject points=\"AAAAAAAAAAAAAAAA\" xhtmlText="
                              "\"abcdefghij\"/><notes notes=\"AAAAAAAAAAAAAAAAAAAA\"/>";
    QTest::newRow("other long values kept") << others << others << QVector<int>{0, 0, 0};
    // Three records are allowed for a page. The fourth goes but the line break after it stays,
    // which leaves two in a row, and the second page starts counting from nothing.
    QTest::newRow("records past a page's count left out, counted again on the next page")
            << QByteArray("<page/><BObject objectId=\"1\"/>\n<BObject objectId=\"2\"/>\n"
                          "<BObject objectId=\"3\"/>\n<BObject objectId=\"4\"/>\n<page/>"
                          "<BObject objectId=\"5\"/>")
            << QByteArray("<page/><BObject objectId=\"1\"/>\n<BObject objectId=\"2\"/>\n"
                          "<BObject objectId=\"3\"/>\n\n<page/><BObject objectId=\"5\"/>")
            << QVector<int>{0, 0, 1};
    // The long first record and the cut one of 28 bytes fit into 100 bytes together. The third, as
    // long as the first, would pass the bound and is dropped, though the count of three would
    // still allow it.
    QTest::newRow("records past a page's bytes left out, a cut text counting as kept")
            << QByteArray("<page/><BObject a=\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"/>"
                          "<BObject htmlText=\"abcdefghijklmnopqrstuvwxyz\"/>"
                          "<BObject a=\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"/>")
            << QByteArray("<page/><BObject a=\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"/>"
                          "<BObject htmlText=\"abcdef\"/>")
            << QVector<int>{1, 0, 1};
    // Three real records follow the lookalikes, exactly the number allowed. If one lookalike were
    // counted as a record, the last real one would be left out.
    const QByteArray hidden
            = "<page/><!-- <BObject htmlText=\"abcdefghij\"/> --><![CDATA[<BObject "
              "path=\"AAAAAAAAAAAA\"/>]]><?pi htmlText=\"abcdefghij\"?><BObject/><BObject/>"
              "<BObject/>";
    QTest::newRow("comments, character data and instructions hold no records")
            << hidden << hidden << QVector<int>{0, 0, 0};
    // The fourth record is past the count of three but has a child element, so it stays.
    const QByteArray withContent = "<page/><BObject/><BObject/><BObject/><BObject>"
                                   "<inner/></BObject>";
    QTest::newRow("a record with content is never left out")
            << withContent << withContent << QVector<int>{0, 0, 0};
    // A '>' within quotes does not end the tag. The text keeps its first six characters, and the
    // '>' counts as one of them.
    QTest::newRow("quoted '>' inside a value")
            << QByteArray("<page/><BObject a=\"b>c\" htmlText=\"a>bcdefghij\"/>")
            << QByteArray("<page/><BObject a=\"b>c\" htmlText=\"a>bcde\"/>")
            << QVector<int>{1, 0, 0};
}

void TestPageDescriptionScan::boundedRecords()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, bounded);
    QFETCH(QVector<int>, cuts);
    // In order: the longest text in characters, the longest outline, the records for a page and
    // the bytes for a page. The rows are worked out against these numbers, so changing one here
    // changes what they must expect.
    const PageDescriptionScan::RecordBounds bounds{5, 8, 3, 100};
    PageDescriptionScan::RecordCuts made;
    QCOMPARE(PageDescriptionScan::withBoundedRecords(description, bounds, &made), bounded);
    QCOMPARE(QVector<int>({made.texts, made.outlines, made.objects}), cuts);
}

#include "tst_pagedescriptionscan.moc"
