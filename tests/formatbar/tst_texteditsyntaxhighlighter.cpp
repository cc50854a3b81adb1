/*
 * Runs a syntax highlighter over small documents and reads back the colours it lays over the text,
 * character by character. The colours sit in each block's layout as format ranges, apart from the
 * document's own character formats, so one helper looks them up there for the tests that check
 * colours. A table drives the single-line cases; two more tests cover a comment carried from block
 * to block and the removal of the colours. Each test attaches a highlighter and then calls
 * rehighlight(), so that the formats are in place before they are read.
 */
#include "common/testenvironment.h"
#include "formatbar/texteditsyntaxhighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// The colours the highlighter lays over a document's blocks, read back from the layouts.
class TestTextEditSyntaxHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void commentRunsIntoTheNextBlock();
    void detachingLeavesTheDocumentAsItWas();

private:
    // The display format over the character at the position of the block, or none.
    static QTextCharFormat formatAt(const QTextBlock &block, int position);
};

QTextCharFormat TestTextEditSyntaxHighlighter::formatAt(const QTextBlock &block, int position)
{
    QTextCharFormat found;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // Ranges are half-open: start 5 with length 3 covers 5, 6 and 7. Where ranges overlap, the
        // last one in the list wins.
        if (position >= range.start && position < range.start + range.length)
            found = range.format;
    }
    return found;
}

void TestTextEditSyntaxHighlighter::colours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QColor>("colour"); // invalid: no colour at all
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // A default QColor is invalid. Rows that use it expect no foreground at all, and their bold
    // and italic values are not read.
    const QColor none;
    QTest::newRow("DOCTYPE") << "<!DOCTYPE html>"
                             << "DOCTYPE" << QColor(Qt::darkMagenta) << true << false;
    // Together with the row above this pins the match as case-sensitive.
    QTest::newRow("lower-case doctype") << "<!doctype x>"
                                        << "doctype" << none << false << false;
    QTest::newRow("Class") << "Class room"
                           << "Class" << none << false << false;
    QTest::newRow("keyword") << "static int x;"
                             << "int" << QColor(Qt::darkBlue) << true << false;
    QTest::newRow("single letter in prose") << "a seat by the door"
                                            << "a" << QColor(Qt::darkMagenta) << true << false;
    QTest::newRow("Qt class") << "QWidget w;"
                              << "QWidget" << QColor(Qt::darkMagenta) << true << false;
    QTest::newRow("keyword in comment") << "x; // int here"
                                        << "int" << QColor(Qt::red) << false << false;
    // The word lies outside both strings, yet the row expects dark green and no bold, as if one
    // string ran from the first quote to the last.
    QTest::newRow("between two strings") << "\"a\" int \"b\""
                                         << "int" << QColor(Qt::darkGreen) << false << false;
    QTest::newRow("function in string") << "\"call(x)\""
                                        << "call" << QColor(Qt::blue) << false << true;
    // Quotes do not shield the opener: the comment starts inside the string and still covers "y"
    // at position 7.
    QTest::newRow("comment opener in a string") << "\"/* x\" y"
                                                << "y" << QColor(Qt::red) << false << false;
}

void TestTextEditSyntaxHighlighter::colours()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    QTextDocument document;
    document.setPlainText(line);
    TextEditSyntaxHighlighter highlighter(&document);
    highlighter.rehighlight();
    const int at = line.indexOf(word);
    QVERIFY(at >= 0);
    // Each character of the word is compared, so a format that covers only part of it fails.
    for (int i = at; i < at + word.size(); ++i) {
        const QTextCharFormat format = formatAt(document.firstBlock(), i);
        // The property itself is tested, because foreground() returns a default brush with a
        // colour even when none was set.
        if (!colour.isValid()) {
            QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush), qPrintable(word));
            continue;
        }
        QCOMPARE(format.foreground().color(), colour);
        QCOMPARE(format.fontWeight() == QFont::Bold, bold);
        QCOMPARE(format.fontItalic(), italic);
    }
}

void TestTextEditSyntaxHighlighter::commentRunsIntoTheNextBlock()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("code /* open\nstill */ after"));
    TextEditSyntaxHighlighter highlighter(&document);
    highlighter.rehighlight();
    const QTextBlock first = document.firstBlock();
    const QTextBlock second = first.next();
    QVERIFY(!formatAt(first, 0).hasProperty(QTextFormat::ForegroundBrush));
    for (int i = 5; i < first.length() - 1; ++i)
        QCOMPARE(formatAt(first, i).foreground().color(), QColor(Qt::red));
    const int close = second.text().indexOf(QLatin1String("*/"));
    for (int i = 0; i <= close + 1; ++i)
        QCOMPARE(formatAt(second, i).foreground().color(), QColor(Qt::red));
    QVERIFY(!formatAt(second, close + 3).hasProperty(QTextFormat::ForegroundBrush));
    // State 1 marks a block that ends inside a comment, which is how the next block knows to start
    // in one; 0 marks it closed.
    QCOMPARE(first.userState(), 1);
    QCOMPARE(second.userState(), 0);
}

void TestTextEditSyntaxHighlighter::detachingLeavesTheDocumentAsItWas()
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p><b>int</b> main() { return \"x\"; } /* note */</p>"));
    const QString before = document.toHtml();
    TextEditSyntaxHighlighter highlighter;
    highlighter.setDocument(&document);
    highlighter.rehighlight();
    // Proves that there were colours to remove; without it the check after detaching could pass on
    // a document never highlighted.
    QVERIFY(!document.firstBlock().layout()->formats().isEmpty());
    highlighter.detachFromDocument();
    QVERIFY(document.firstBlock().layout()->formats().isEmpty());
    const QString after = document.toHtml();
    // The bold "int" is the document's own format and must survive, and a block state left behind
    // would show up in this HTML too.
    QVERIFY2(after == before, qPrintable(before + QLatin1Char('\n') + after));
}

TAVRIN_TEST_MAIN(TestTextEditSyntaxHighlighter)
#include "tst_texteditsyntaxhighlighter.moc"
