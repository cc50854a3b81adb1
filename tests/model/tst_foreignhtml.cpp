// Rich text from other programs: tables nested past what the layout copes with become plain
// cells, before any layout sees them.
#include "common/testenvironment.h"
#include "model/foreignhtml.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {
// How deep tables inside tables go in the document.
int tableDepth(QTextFrame *frame)
{
    // Works from the inside out: the deepest child counts, plus one if this frame is itself a
    // table. The root frame and other plain frames add nothing.
    int deepest = 0;
    for (QTextFrame *child : frame->childFrames())
        deepest = qMax(deepest, tableDepth(child));
    return deepest + (qobject_cast<QTextTable *>(frame) ? 1 : 0);
}

// Each level has one cell with its own word and a second cell holding the next level. Two levels
// give w0 beside a table with w1 beside "core", and zero levels give only "core".
QString nestedTables(int levels)
{
    QString html;
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("<table border=\"1\"><tr><td>w%1</td><td>").arg(level);
    html += QStringLiteral("core");
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("</td></tr></table>");
    return html;
}
} // namespace

class TestForeignHtml : public QObject
{
    Q_OBJECT

private slots:
    void deepTablesBecomePlainCells_data();
    void deepTablesBecomePlainCells();
};

void TestForeignHtml::deepTablesBecomePlainCells_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("one table") << nestedTables(1) << 1 << QStringList{"w0", "core"};
    // No table is dropped here. The word w3 belongs to the fourth level, so the row needs a limit
    // of at least four.
    QTest::newRow("at the limit") << nestedTables(ForeignHtml::kMostTableDepth)
                                  << ForeignHtml::kMostTableDepth << QStringList{"w3", "core"};
    // The words come from both sides of the limit: w0 lies in a table that stays, w19 in one that
    // is dissolved. The text must survive either way.
    QTest::newRow("20 levels") << nestedTables(20) << ForeignHtml::kMostTableDepth
                               << QStringList{"w0", "w4", "w19", "core"};
    QTest::newRow("300 levels") << nestedTables(300) << ForeignHtml::kMostTableDepth
                                << QStringList{"w299", "core"};
    // Upper case changes the words too, hence W7 and CORE. The new attribute puts a ">" inside
    // quotes, so a scan that ends a tag at the first ">" would go wrong.
    QTest::newRow("upper case and attributes with \">\"")
            << nestedTables(8).toUpper().replace(QStringLiteral("BORDER=\"1\""),
                                                 QStringLiteral("title=\"a>b\""))
            << ForeignHtml::kMostTableDepth << QStringList{"W7", "CORE"};
    // The two table tags inside the comment must not count, so the depth stays at the two real
    // levels.
    QTest::newRow("tables in a comment")
            << QStringLiteral("<p>x</p><!-- <table><table> -->") + nestedTables(2) << 2
            << QStringList{"x", "core"};
    // A quote left open hides the tables from the tag scan; the parsed text is checked too.
    QTest::newRow("quote left open") << QStringLiteral("<tabl<span style=\"x>") + nestedTables(30)
                                     << 0 << QStringList{"w0", "w29", "core"};
    // Cuts right after the four letters of "core", which leaves all thirty tables without closing
    // tags.
    QTest::newRow("unclosed tables") << nestedTables(30).left(nestedTables(30).indexOf("core") + 4)
                                     << ForeignHtml::kMostTableDepth << QStringList{"w29", "core"};
}

void TestForeignHtml::deepTablesBecomePlainCells()
{
    QFETCH(QString, html);
    QFETCH(int, depth);
    QFETCH(QStringList, words);

    QTextDocument document;
    document.setHtml(ForeignHtml::withoutOutsideResources(html));
    // Measured on the parsed document and not on the HTML text, so it shows what a layout would
    // really get.
    QCOMPARE(tableDepth(document.rootFrame()), depth);
    const QString text = document.toPlainText();
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word));
    // Cells left out keep their words apart.
    QVERIFY(!text.contains(QStringLiteral("w5w6")));
}

TAVRIN_TEST_MAIN(TestForeignHtml)
#include "tst_foreignhtml.moc"
