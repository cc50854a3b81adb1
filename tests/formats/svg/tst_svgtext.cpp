// Text objects written as SVG: paragraphs, the lines they break into, the runs with their
// fonts, list markers and where each line is placed. Widths come from the fonts themselves.
#include "common/testenvironment.h"
#include "model/btext.h"
#include "objects/tablecell.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgfixture.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using namespace SvgFixture;

namespace {
// Paragraphs of lines of runs, as the text element holds them.
using Line = QVector<Element>;
using Paragraph = QVector<Line>;

// The written text sorted by level: lines[p][l][r] is run r of line l in paragraph p, and
// paragraphs[p] holds the attributes of that same paragraph. The two vectors must therefore grow
// together.
struct WrittenText
{
    Element text;
    QVector<Element> paragraphs;
    QVector<Paragraph> lines;
    QString xml;

    // Every character written, markers left out, paragraph by paragraph.
    QString characters(bool withMarkers = false) const
    {
        QString all;
        for (const Paragraph &paragraph : lines) {
            for (const Line &line : paragraph) {
                for (const Element &run : line) {
                    // A marker is recognised only by its Symbol font. Markers in other fonts are
                    // not filtered out here, so the list test drops them by their position
                    // instead.
                    if (withMarkers || run.value(QStringLiteral("font-family")) != "Symbol")
                        all += run.text;
                }
            }
        }
        return all;
    }
};

// The size is set in pixels and not in points, so it does not depend on the screen's resolution.
// Tests measure with this same font to get the widths they expect.
QFont textFont(int pixels = 16)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

// The width serves both as the width of the rectangle and as the text width at which lines break.
// The caller owns the object.
std::unique_ptr<BText> textObject(const QString &html, qreal width, int pixels = 16)
{
    auto text = std::make_unique<BText>(QRectF(0, 0, width, 100), QString(), QStringLiteral("t1"));
    text->setFont(textFont(pixels));
    text->setHtml(html);
    text->setTextWidth(width);
    return text;
}

// Writes the content into an open text element, then rebuilds the levels from the depth of each
// element: 1 is the text, 2 a paragraph, 3 a line and 4 a run. This relies on the elements coming
// in document order, so that last() is the parent of the one at hand.
WrittenText written(BText *text, bool wrapping = true)
{
    WrittenText result;
    result.xml = writtenXml([&](QXmlStreamWriter *writer) {
        writer->writeStartElement(QStringLiteral("text"));
        SvgCodec::writeTextContent(text, writer, {}, wrapping);
        writer->writeEndElement();
    });
    for (const Element &element : elementsOf(result.xml)) {
        if (element.depth == 1) {
            result.text = element;
        } else if (element.depth == 2) {
            // Both vectors grow in the same step, which keeps their indexes equal even for a
            // paragraph without lines.
            result.paragraphs.append(element);
            result.lines.append(Paragraph());
        } else if (element.depth == 3) {
            // Only the existence of the line is recorded, as the tests look for position and style
            // on the runs.
            result.lines.last().append(Line());
        } else if (element.depth == 4) {
            result.lines.last().last().append(element);
        }
    }
    return result;
}

// The breaks of a plain run laid out one character at a time, the slow way.
QStringList greedyLines(const QString &text, const QFont &font, int width)
{
    // Measures the growing piece as a whole and does not add up single letters, so kerning counts
    // as it would in the finished line.
    const QFontMetrics metrics(font);
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        int length = 0;
        // A piece exactly as wide as the line still fits. The count is in QChars, so this suits
        // text without surrogate pairs, such as the plain letters it is given.
        while (start + length < text.size()
               && metrics.horizontalAdvance(text.mid(start, length + 1)) <= width)
            ++length;
        // A line takes at least one character even if none fits. Without this, start would not
        // advance and the loop would never end.
        length = qMax(length, 1);
        lines << text.mid(start, length);
        start += length;
    }
    return lines;
}
} // namespace

// Expected widths and breaks are measured at run time with QFontMetrics and not written down as
// numbers, so the tests follow the metrics of the font in use. Each test builds its own text
// object and shares nothing with the others.
class TestSvgText : public QObject
{
    Q_OBJECT

private slots:
    void textAttributes();
    void linesArePlacedByAlignment_data();
    void linesArePlacedByAlignment();
    void paragraphsRunOnDownwards();
    void runsCarryTheirStyle();
    void everyListLineStartsWithItsMarker_data();
    void everyListLineStartsWithItsMarker();
    void bulletsInATableCellShowNoMarker();
    void longRunIsCutWhereTheTextBreaks_data();
    void longRunIsCutWhereTheTextBreaks();
    void narrowTextKeepsEveryCharacter();
    void runThatCannotStartOnTheLineStartsTheNext();
    void withoutWidthOrWrappingLinesDoNotBreak();
    void writtenTextIsWellFormed();
};

void TestSvgText::textAttributes()
{
    auto text = textObject(QStringLiteral("<p>Hello</p>"), 200);
    const WrittenText out = written(text.get());
    // The document's laid-out size is expected, not the 200 by 100 rectangle the object was made
    // with.
    const QSizeF size = text->document()->size();
    QCOMPARE(out.text.value(QStringLiteral("editwidth")), QString::number(size.width(), 'f', 2));
    QCOMPARE(out.text.value(QStringLiteral("editheight")), QString::number(size.height(), 'f', 2));
    QCOMPARE(out.text.value(QStringLiteral("forcewidth")), QStringLiteral("0"));
    QCOMPARE(out.text.value(QStringLiteral("textdirection")), QStringLiteral("0"));
    // One paragraph whose one run fits: one line with one run.
    QCOMPARE(out.lines.size(), 1);
    QCOMPARE(out.lines[0].size(), 1);
    QCOMPARE(out.lines[0][0].size(), 1);
    const Element run = out.lines[0][0][0];
    QCOMPARE(run.text, QStringLiteral("Hello"));
    // textLength is the whole-number advance of the run, while sizes and positions are written
    // with two decimals.
    QCOMPARE(run.value(QStringLiteral("textLength")),
             QString::number(QFontMetrics(textFont()).horizontalAdvance(QStringLiteral("Hello"))));
    QCOMPARE(run.value(QStringLiteral("font-size")), QStringLiteral("16.00"));
    QCOMPARE(run.value(QStringLiteral("fill")), QStringLiteral("#000000"));
    // The first line stands one font size below the top, here 16 pixels.
    QCOMPARE(run.value(QStringLiteral("y")), QStringLiteral("16.00"));
}

void TestSvgText::linesArePlacedByAlignment_data()
{
    QTest::addColumn<QString>("align");
    QTest::addColumn<QString>("justification");
    QTest::newRow("right") << "right"
                           << "right";
    QTest::newRow("centre") << "center"
                            << "center";
    QTest::newRow("left") << "left"
                          << "left";
    // Justified text gets an empty justification and, as no case below changes x for it, starts at
    // the left like the row before.
    QTest::newRow("justified") << "justify" << QString();
}

void TestSvgText::linesArePlacedByAlignment()
{
    QFETCH(QString, align);
    QFETCH(QString, justification);
    const QString words = QStringLiteral("Hello there");
    auto text = textObject(QStringLiteral("<p align=\"%1\">%2</p>").arg(align, words), 200);
    const WrittenText out = written(text.get());
    QCOMPARE(out.paragraphs[0].value(QStringLiteral("justification")), justification);
    QCOMPARE(out.paragraphs[0].value(QStringLiteral("bullet")), QStringLiteral("0"));
    const int width = QFontMetrics(textFont()).horizontalAdvance(words);
    qreal x = 1;
    if (align == QLatin1String("right"))
        x = 200 - width;
    else if (align == QLatin1String("center"))
        x = (200 - width) / 2.0;
    // Dividing by 2.0 keeps the half pixel of an odd remainder: a width of 81 gives 59.50.
    QCOMPARE(out.lines[0][0][0].value(QStringLiteral("x")), QString::number(x, 'f', 2));
}

void TestSvgText::paragraphsRunOnDownwards()
{
    auto text
            = textObject(QStringLiteral("<p>first</p><p style=\"font-size:24px\">second</p>"), 300);
    const WrittenText out = written(text.get());
    QCOMPARE(out.paragraphs.size(), 2);
    QCOMPARE(out.lines[0][0][0].value(QStringLiteral("y")), QStringLiteral("16.00"));
    // The second paragraph goes on from the first and moves down by its own font size: 16 + 24 =
    // 40.
    QCOMPARE(out.lines[1][0][0].value(QStringLiteral("y")), QStringLiteral("40.00"));
    QCOMPARE(out.characters(), QStringLiteral("firstsecond"));
}

void TestSvgText::runsCarryTheirStyle()
{
    auto text = textObject(
            QStringLiteral("<p>plain <b><i><u>marked</u></i></b> <span style=\"font-family:"
                           "'Liberation Serif'; color:#336699\">serif</span></p>"),
            400);
    const WrittenText out = written(text.get());
    const Line line = out.lines[0][0];
    // The four runs are "plain ", "marked", the single blank between the two styled parts, and
    // "serif". The blank has neither style and so forms a run of its own.
    QCOMPARE(line.size(), 4);
    QCOMPARE(line[0].text, QStringLiteral("plain "));
    QVERIFY(line[0].has(QStringLiteral("x")));
    // A normal weight is not written, so the attribute is missing and not set to some default.
    QVERIFY(!line[0].has(QStringLiteral("font-weight")));
    QCOMPARE(line[1].text, QStringLiteral("marked"));
    // Only the first run of a line is placed; the others follow it.
    QVERIFY(!line[1].has(QStringLiteral("x")));
    QCOMPARE(line[1].value(QStringLiteral("font-weight")), QStringLiteral("bold"));
    QCOMPARE(line[1].value(QStringLiteral("font-style")), QStringLiteral("italic"));
    QCOMPARE(line[1].value(QStringLiteral("text-decoration")), QStringLiteral("underline"));
    // The complete list in its exact order, which also shows that a run inside a line has neither
    // x nor y.
    QCOMPARE(line[1].names(),
             QStringList({"textLength", "font-family", "font-size", "text-decoration", "font-style",
                          "font-weight", "fill"}));
    QCOMPARE(line[3].value(QStringLiteral("font-family")), QStringLiteral("Liberation Serif"));
    QCOMPARE(line[3].value(QStringLiteral("fill")), QStringLiteral("#336699"));
}

// Only the disc sets bullet to 1. The circle is written with the same marker character but with
// bullet 0, like the numbered lists. Each marker ends in a blank.
void TestSvgText::everyListLineStartsWithItsMarker_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("bullet");
    QTest::addColumn<QStringList>("markers");
    QTest::newRow("disc") << "<ul>"
                          << "1"
                          << QStringList{QString(QChar(0xB7)) + ' ', QString(QChar(0xB7)) + ' '};
    QTest::newRow("circle") << "<ul type=\"circle\">"
                            << "0"
                            << QStringList{QString(QChar(0xB7)) + ' ', QString(QChar(0xB7)) + ' '};
    QTest::newRow("decimal") << "<ol>"
                             << "0" << QStringList{"1. ", "2. "};
    QTest::newRow("alphabetic") << "<ol type=\"a\">"
                                << "0" << QStringList{"a. ", "b. "};
}

void TestSvgText::everyListLineStartsWithItsMarker()
{
    QFETCH(QString, list);
    QFETCH(QString, bullet);
    QFETCH(QStringList, markers);
    const QString item = QStringLiteral("one two three four five six seven eight nine ten");
    const QString end = list.startsWith(QLatin1String("<ul")) ? QStringLiteral("</ul>")
                                                              : QStringLiteral("</ol>");
    // One argument fills both places marked %1, so the two items have the same text. Only their
    // markers tell them apart.
    auto text = textObject(list + QStringLiteral("<li>%1</li><li>%1</li>").arg(item) + end, 150);
    const WrittenText out = written(text.get());
    QCOMPARE(out.paragraphs.size(), 2);
    for (int p = 0; p < 2; ++p) {
        QCOMPARE(out.paragraphs[p].value(QStringLiteral("bullet")), bullet);
        // At a width of 150 each item must break. Otherwise the loop would not show that continued
        // lines repeat the marker.
        QVERIFY(out.lines[p].size() > 1);
        for (const Line &line : out.lines[p]) {
            QCOMPARE(line.first().text, markers[p]);
            QVERIFY(line.first().has(QStringLiteral("x")));
            // The text after the marker follows it unplaced.
            QVERIFY(!line[1].has(QStringLiteral("x")));
        }
    }
    // The first run of each line is passed over by position, since characters() would keep any
    // marker that is not in the Symbol font. The exact match with both items also proves that
    // blanks at the breaks are kept.
    QString characters;
    for (const Paragraph &paragraph : out.lines) {
        for (const Line &line : paragraph) {
            for (int i = 1; i < line.size(); ++i)
                characters += line[i].text;
        }
    }
    QCOMPARE(characters, item + item);
    if (bullet == QLatin1String("1")) {
        const Element marker = out.lines[0][0][0];
        QCOMPARE(marker.value(QStringLiteral("font-family")), QStringLiteral("Symbol"));
        // The disc is indented by one indent width of the document, added to the left edge of 1.
        QCOMPARE(marker.value(QStringLiteral("x")),
                 QString::number(text->document()->indentWidth() + 1, 'f', 2));
    }
    // A decimal marker starts at the left edge without the indent. The exact comparison leaves the
    // alphabetic list out of this check.
    if (list == QLatin1String("<ol>")) {
        QCOMPARE(out.lines[0][0][0].value(QStringLiteral("x")), QStringLiteral("1.00"));
    }
}

void TestSvgText::bulletsInATableCellShowNoMarker()
{
    TableCell cell(QRectF(0, 0, 300, 100));
    BText *text = new BText(QRectF(0, 0, 300, 100), QString(), QStringLiteral("cellText"));
    text->setFont(textFont());
    text->setHtml(QStringLiteral("<ul><li>in a cell</li></ul>"));
    // From here on the text belongs to a cell, and this alone makes the difference: the same kind
    // of list gets its marker in the test above.
    cell.setTextObject(text, true);
    const WrittenText out = written(text);
    // The paragraph still says that it has a bullet; only the marker run is missing, so the text
    // itself is the first run.
    QCOMPARE(out.paragraphs[0].value(QStringLiteral("bullet")), QStringLiteral("1"));
    QCOMPARE(out.lines[0][0].size(), 1);
    QCOMPARE(out.lines[0][0][0].text, QStringLiteral("in a cell"));

    // A numbered list keeps its numbers in a cell.
    text->setHtml(QStringLiteral("<ol><li>in a cell</li></ol>"));
    // The same object stays in its cell and only its content is replaced, so the cell suppresses
    // bullets but not numbers.
    QCOMPARE(written(text).lines[0][0][0].text, QStringLiteral("1. "));
}

void TestSvgText::longRunIsCutWhereTheTextBreaks_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 180;
    QTest::newRow("narrow") << 60;
    QTest::newRow("a letter or two") << 14;
}

void TestSvgText::longRunIsCutWhereTheTextBreaks()
{
    QFETCH(int, width);
    // There is no blank in the text, so the breaks have to fall inside the single run and not
    // between words.
    const QString letters = QStringLiteral("Thequickbrownfoxjumpsoverthelazydogandkeepsonrunning");
    auto text = textObject(QStringLiteral("<p>%1</p>").arg(letters), width);
    const WrittenText out = written(text.get());
    const QStringList expected = greedyLines(letters, textFont(), width);
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(out.lines[0].size(), expected.size());
    // Starting from 0 also requires the first line to stand below the top edge.
    qreal previousY = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const Line &line = out.lines[0][i];
        QCOMPARE(line.size(), 1);
        QCOMPARE(line[0].text, expected[i]);
        // A line that begins inside the run is placed again, one line further down.
        const qreal y = line[0].value(QStringLiteral("y")).toDouble();
        QVERIFY(y > previousY);
        previousY = y;
        // The length belongs to the piece on this line and not to the whole run it was cut from.
        QCOMPARE(line[0].value(QStringLiteral("textLength")),
                 QString::number(QFontMetrics(textFont()).horizontalAdvance(expected[i])));
    }
    QCOMPARE(out.characters(), letters);
}

void TestSvgText::narrowTextKeepsEveryCharacter()
{
    // Not one letter fits: each line still takes one, and none is lost or doubled.
    auto text = textObject(QString::fromUtf8("<p>ab<b>cd</b>\xF0\x9F\x98\x80</p>"), 2);
    const WrittenText out = written(text.get());
    QCOMPARE(out.characters(), QString::fromUtf8("abcd\xF0\x9F\x98\x80"));
    // Four letters and one last character make five lines. That character takes two QChars, and
    // cutting between them would give six lines and two broken halves.
    QCOMPARE(out.lines[0].size(), 5);
    for (const Line &line : out.lines[0])
        QCOMPARE(line.size(), 1);
    QCOMPARE(out.lines[0][4][0].text, QString::fromUtf8("\xF0\x9F\x98\x80"));
}

void TestSvgText::runThatCannotStartOnTheLineStartsTheNext()
{
    const QFontMetrics metrics(textFont());
    const QString first = QStringLiteral("aaaa");
    const QString second = QStringLiteral("WWWW");
    // Room for the first run and less than one letter of the second.
    const int width = metrics.horizontalAdvance(first) + metrics.horizontalAdvance('W') / 2;
    auto text = textObject(QStringLiteral("<p>%1<b>%2</b></p>").arg(first, second), width);
    const WrittenText out = written(text.get());
    // Only a lower limit, because how many bold letters fit on the later lines depends on the
    // font.
    QVERIFY(out.lines[0].size() >= 2);
    // The first line must hold just its own run, with no empty piece of the second one left
    // behind.
    QCOMPARE(out.lines[0][0].size(), 1);
    QCOMPARE(out.lines[0][0][0].text, first);
    QVERIFY(out.lines[0][1][0].text.startsWith(QLatin1Char('W')));
    QCOMPARE(out.characters(), first + second);
}

void TestSvgText::withoutWidthOrWrappingLinesDoNotBreak()
{
    const QString words = QStringLiteral("a sentence much longer than the text is wide");
    auto text = textObject(QStringLiteral("<p>%1 <i>and more</i></p>").arg(words), 50);
    const WrittenText unwrapped = written(text.get(), false);
    // Without wrapping, the width of 50 is ignored and the only division left is the one between
    // plain and italic.
    QCOMPARE(unwrapped.lines[0].size(), 1);
    QCOMPARE(unwrapped.lines[0][0].size(), 2);
    QCOMPARE(unwrapped.characters(), words + QStringLiteral(" and more"));

    // For a QTextDocument a width of -1 means that none is set. Wrapping is switched on in this
    // call, yet there is nothing to break at.
    text->setTextWidth(-1);
    const WrittenText free = written(text.get());
    QCOMPARE(free.lines[0].size(), 1);
    QCOMPARE(free.characters(), words + QStringLiteral(" and more"));
}

void TestSvgText::writtenTextIsWellFormed()
{
    // Markup characters, quotes, a bullet list and a numbered list are combined at a small width,
    // so that escaping, markers and broken lines meet in one output.
    auto text = textObject(QStringLiteral("<p align=\"center\">&lt;tags&gt; &amp; \"quotes\"</p>"
                                          "<ul><li>item</li></ul><ol><li>one</li></ol>"),
                           80);
    SvgCodec codec;
    // Goes through the whole object writer and not just the text content, as attributes of the
    // object and of the text could clash only there.
    const QString xml = objectXml(codec, text.get());
    for (const Element &element : elementsOf(xml)) {
        QStringList names = element.names();
        names.removeDuplicates();
        // If a name occurred twice in an element, the list without duplicates would be shorter
        // than the list of attributes.
        QCOMPARE(names.size(), element.attributes.size());
    }
    QVERIFY(xml.contains(QStringLiteral("&lt;tags&gt;")));
    SVG_VERIFY_WELL_FORMED(xml);
}

TAVRIN_TEST_MAIN(TestSvgText)
#include "tst_svgtext.moc"
