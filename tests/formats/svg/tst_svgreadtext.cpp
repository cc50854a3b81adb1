// Rich text read from SVG: the text buffer with its run placeholders, the CSS of every run,
// the text-styles action with its lists, "foreignObject" HTML, and splitting a text into
// one text per paragraph.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgreadvalues.h"
#include "model/bdocument.h"
#include "model/bemptyobject.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/tablecell.h"
#include "storage/documents/bobjectaction.h"

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Serves as expected output when reading and as input when splitting. The comparisons are made on
// whole strings, so the spacing, including the blank after the opening quote, has to match the
// codec's to the character.
const QString kParagraphStart = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "text-indent:0px; white-space:pre-wrap;\">");

// Members are initialised in the order they are declared, so document must stay above page, whose
// initialiser uses it. Page and current point into that document and are valid only as long as it
// lives.
struct Read
{
    std::unique_ptr<BDocument> document = std::make_unique<BDocument>(BDocument::BoardDocument);
    BPage *page = document->page(0);
    BObject *current = nullptr;
    QString buffer;
};

// Only the reader is new in each call; page, current and buffer carry on from the state in which
// the caller hands them over.
void readInto(SvgCodec &codec, Read &read, const QString &body)
{
    QXmlStreamReader reader(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">%1</svg>").arg(body));
    while (!reader.atEnd()) {
        reader.readNext();
        codec.readElement(&reader, read.document.get(), read.page, read.current, read.buffer);
    }
}

// Gives null both when the page holds any number of objects other than one and when the single
// object is no text.
BText *onlyText(BPage *page)
{
    const QList<BObject *> objects = page->objectList();
    return objects.size() == 1 ? dynamic_cast<BText *>(objects.first()) : nullptr;
}

// The CSS that readTextStyle keeps for one element.
QString cssOf(const QString &element, BObject *textObject = nullptr)
{
    // readTextStyle takes the attributes of the element the reader stands on, hence the step to
    // the start tag first. The result is filed under the key "run"; a missing entry would show up
    // as an empty string. Without a text object there is no opacity to mix into the colour.
    SvgCodec codec;
    QXmlStreamReader reader(element);
    reader.readNextStartElement();
    codec.readTextStyle(QStringLiteral("run"), &reader, textObject);
    return codec.textStyles().value(QStringLiteral("run"));
}

// Hands each object on to the inner action, whatever its type, so the inner action has to sort out
// the ones it does not handle. The inner action is borrowed and must outlive the wrapper.
class ApplyToAll : public BObjectAction
{
public:
    explicit ApplyToAll(BObjectAction *inner)
        : m_inner(inner)
    {
    }
    void apply(BObject *object) override { m_inner->apply(object); }

private:
    BObjectAction *m_inner;
};

BText *sourceText(BPage *page, const QString &styledHtml)
{
    // The corner 10,20 is the base from which the expected positions of the split texts are worked
    // out.
    auto *text = dynamic_cast<BText *>(
            page->addText(QRectF(10, 20, 200, 100), QString(), QStringLiteral("source")));
    // Setting the resolved HTML directly stands in for reading a text and running the text-styles
    // action, so the splitting is tested alone. Z value and lock are set to values that can be
    // recognised on the pieces.
    text->setProperty("styled-html-src", styledHtml);
    text->setZValue(7);
    text->setLocked(true);
    return text;
}
} // namespace

// Qt Test takes each private slot for a test and feeds runStyles from runStyles_data, matched by
// name.
class TestSvgReadText : public QObject
{
    Q_OBJECT

private slots:
    void runsAndCharacters();
    void runStyles_data();
    void runStyles();
    void tspanColourTakesTheTextsOpacity();
    void alignment();
    void stylesAreResolved();
    void bulletedRunBecomesAList();
    void textsFromElsewhereKeepTheirHtml();
    void foreignObjectHtml();
    void splitIntoParagraphs();
    void positionedLineBreaks();
    void textWithoutParagraphsStays();
    void splitTableCellText();
};

void TestSvgReadText::runsAndCharacters()
{
    SvgCodec codec;
    Read read;
    // One text covers the character cases: a tab, two escaped characters, runs with and without an
    // id, a line break and a CDATA section with markup in it.
    readInto(codec, read,
             QStringLiteral("<text x=\"3\" y=\"4\">a\tb &lt; c &amp; d<tspan>e</tspan> "
                            "<tspan id=\"own\">f</tspan><tbreak/>"
                            "<![CDATA[<b>g</b>]]></text>"));
    BText *text = onlyText(read.page);
    QVERIFY(text);
    // Runs without an id are numbered from 0: the text is txt0, the first tspan txt1, while the
    // second keeps its own id. A tab becomes two em spaces, "<" stays escaped so that it does not
    // open a tag, and "&" stands bare. The CDATA markup goes in as it is, and "tbreak" closes one
    // paragraph and opens the next.
    QCOMPARE(text->property("html-src").toString(),
             kParagraphStart
                     + QStringLiteral("<span style=#txt0>a&emsp;&emsp;b &lt; c & d"
                                      "<span style=#txt1>e</span> <span style=#own>f</span></p>")
                     + kParagraphStart + QStringLiteral("<b>g</b></p>"));
    // The keys come in sorted order, not in reading order.
    QCOMPARE(codec.textStyles().keys(),
             QStringList({QStringLiteral("own"), QStringLiteral("txt0"), QStringLiteral("txt1")}));
    // The id belongs to the run read last.
    QCOMPARE(codec.lastStyleId(), QStringLiteral("own"));
    // Until the action runs the text shows nothing of it.
    QVERIFY(text->toPlainText().isEmpty());
}

void TestSvgReadText::runStyles_data()
{
    // Each expected string starts with the text-indent entry and ends every declaration with a
    // semicolon and a blank. The order of declarations is the codec's own and need not follow that
    // of the attributes.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("css");
    // With no object to give an opacity, the colour is copied as it is written instead of being
    // turned into rgba.
    QTest::newRow("fill without an object") << "<text fill=\"blue\"/>"
                                            << "text-indent: 0; color:blue; ";
    // A bare number is taken as pixels and cut to a whole number, not rounded: 12.9 gives 12.
    QTest::newRow("fractional size") << "<text font-size=\"12.9\"/>"
                                     << "text-indent: 0; font-size:12px; ";
    QTest::newRow("pixel size") << "<text font-size=\"20px\"/>"
                                << "text-indent: 0; font-size:20px; ";
    QTest::newRow("fractional pixel size") << "<text font-size=\"12.9px\"/>"
                                           << "text-indent: 0; font-size:12px; ";
    // Sizes past what an int holds are held at its ends, not converted beyond them.
    QTest::newRow("huge size") << "<text font-size=\"1e30\"/>"
                               << "text-indent: 0; font-size:2147483647px; ";
    QTest::newRow("huge negative size") << "<text font-size=\"-1e30px\"/>"
                                        << "text-indent: 0; font-size:-2147483648px; ";
    // Not-a-number needs its own rule, since it has no place between the ends of the int range; it
    // gives 0.
    QTest::newRow("size that is no number") << "<text font-size=\"nan\"/>"
                                            << "text-indent: 0; font-size:0px; ";
    // Points and percentages keep their unit and are not turned into pixels.
    QTest::newRow("points") << "<text font-size=\"12pt\"/>"
                            << "text-indent: 0; font-size:12pt; ";
    QTest::newRow("percent") << "<text font-size=\"150%\"/>"
                             << "text-indent: 0; font-size:150%; ";
    // font-stretch leaves no trace in the CSS; only the log mentions it, which the test checks
    // separately.
    QTest::newRow("family, style, weight, decoration")
            << "<text font-family=\"Sans\" font-style=\"italic\" font-weight=\"bold\" "
               "text-decoration=\"underline\" font-stretch=\"wider\"/>"
            << "text-indent: 0; font-family:Sans; font-style:italic; font-weight:bold; "
               "text-decoration:underline; ";
    // One coordinate is enough to make the run positioned, and the missing one is left out instead
    // of being written as 0.
    QTest::newRow("only y") << "<tspan y=\"5\"/>"
                            << "text-indent: 0; position: fixed; top:5px; ";
    // The width comes from textLength and precedes the position, although it is the last
    // attribute. Coordinates keep their fraction, unlike font sizes.
    QTest::newRow("position and length")
            << "<tspan x=\"1.5\" y=\"5\" textLength=\"40\"/>"
            << "text-indent: 0; width:40px; position: fixed; left:1.5px; top:5px; ";
    // A positive shift means superscript and a negative one, as in the next row, subscript. The
    // font size is taken from supersuboriginalfont.
    QTest::newRow("superscript") << "<tspan baseline-shift=\"3\" supersuboriginalfont=\"20\"/>"
                                 << "text-indent: 0; baseline-shift:3px; font-size:20px; "
                                    "vertical-align: super; ";
    QTest::newRow("subscript") << "<tspan baseline-shift=\"-2.5\" supersuboriginalfont=\"20\"/>"
                               << "text-indent: 0; baseline-shift:-2.5px; font-size:20px; "
                                  "vertical-align: sub; ";
}

void TestSvgReadText::runStyles()
{
    QFETCH(QString, element);
    QFETCH(QString, css);
    LogCapture log;
    QCOMPARE(cssOf(element), css);
    // Checked in both directions: a row with font-stretch must log the notice and a row without it
    // must not.
    QCOMPARE(log.contains(QStringLiteral("font-stretch is in CSS 3")),
             element.contains(QLatin1String("font-stretch")));
}

void TestSvgReadText::tspanColourTakesTheTextsOpacity()
{
    SvgCodec codec;
    Read read;
    readInto(codec, read,
             QStringLiteral("<text opacity=\"0.5\" fill=\"#00ff00\">x<tspan id=\"t\" "
                            "fill=\"#ff0000\">y</tspan></text>"));
    BText *text = onlyText(read.page);
    QVERIFY(text);
    // The opacity read from the element is kept in the item's data, where the runs that follow
    // find it.
    QCOMPARE(text->data(ToolSelection::ID_READ_OPACITY).toDouble(), 0.5);
    // The alpha is the text's opacity on the scale of 255: 0.5 * 255 = 127.5, rounded to 128. The
    // tspan has no opacity attribute of its own.
    QCOMPARE(codec.textStyles().value(QStringLiteral("t")),
             QStringLiteral("text-indent: 0; color: rgba(255,0,0,128); "));
    // The text element itself is read before its object has the opacity.
    QCOMPARE(codec.textStyles().value(QStringLiteral("txt0")),
             QStringLiteral("text-indent: 0; color:#00ff00; "));
}

void TestSvgReadText::alignment()
{
    SvgCodec codec;
    Read read;
    // The alignment of the tspan belongs to the paragraph it stands in, the one opened by
    // "tbreak", so the first paragraph keeps the alignment of the text element.
    readInto(codec, read,
             QStringLiteral("<text text-align=\"end\">a<tbreak/><tspan text-align=\"center\">"
                            "b</tspan></text>"));
    const QString html = onlyText(read.page)->property("html-src").toString();
    // SVG's "end" becomes "right", as HTML has no "end" for this attribute here.
    QVERIFY2(html.startsWith(QStringLiteral("<p align=right style=")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("</p><p align=center style=")), qPrintable(html));
    // Blanks around a known value are dropped with the translation. An unknown value, as in the
    // next line, comes back untouched, leading blank included.
    QCOMPARE(SvgCodec::svgToCssValue(QStringLiteral(" start ")), QStringLiteral("left"));
    QCOMPARE(SvgCodec::svgToCssValue(QStringLiteral(" justify")), QStringLiteral(" justify"));
}

void TestSvgReadText::stylesAreResolved()
{
    SvgCodec codec;
    Read read;
    readInto(codec, read,
             QStringLiteral("<text font-weight=\"bold\">bold <tspan id=\"i\" "
                            "font-style=\"italic\">italic</tspan></text>"));
    // The replacement below puts a run named "gone" before the end of the paragraph, a name for
    // which the codec has no style.
    BText *text = onlyText(read.page);
    // A placeholder without a stored style stays, and the others are still resolved.
    text->setProperty("html-src",
                      text->property("html-src")
                              .toString()
                              .replace(QLatin1String("</p>"),
                                       QLatin1String("<span style=#gone>x</span></p>")));
    LogCapture log;
    // Replaces each placeholder by the stored CSS in quotes, keeps the result as "styled-html-src"
    // and only then gives the text its visible content. The blank at the end of the stored CSS is
    // trimmed, hence "bold;" directly before the quote.
    codec.textStylesAction()->apply(text);
    const QString html = text->property("styled-html-src").toString();
    QVERIFY2(html.contains(QStringLiteral("<span style=\"text-indent: 0; font-weight:bold;\">")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<span style=\"text-indent: 0; font-style:italic;\">")));
    QVERIFY(html.contains(QStringLiteral("<span style=#gone>")));
    QVERIFY(log.contains(QStringLiteral("BText object (id=%1) contains style named #gone but "
                                        "given styles map does not have such style")
                                 .arg(text->objectId())));
    // The run without a style loses its formatting but not its text.
    QCOMPARE(text->toPlainText(), QStringLiteral("bold italicx"));
    QTextCursor cursor(text->document());
    // A cursor's format is that of the character before it. Position 2 therefore asks about the
    // "o" of "bold", and position 8 below about the "a" of "italic".
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    cursor.setPosition(8);
    QVERIFY(cursor.charFormat().fontItalic());

    // Emptied styles leave placeholders, and a cleared codec resolves nothing more.
    codec.clearTextStyles();
    QVERIFY(codec.textStyles().isEmpty());
}

void TestSvgReadText::bulletedRunBecomesAList()
{
    // A style that begins with #UL marks its run as a bulleted list; what follows the mark is the
    // CSS. Blanks around the whole value do not hide the mark, as the second entry shows.
    QMap<QString, QString> styles;
    styles.insert(QStringLiteral("plain"), QStringLiteral("color:red;"));
    styles.insert(QStringLiteral("list"), QStringLiteral(" #ULcolor:blue; "));
    styles.insert(QStringLiteral("empty"), QStringLiteral("#UL"));
    // Inside a list run "</br>" separates the items, so "a</br>b" gives two of them. The empty run
    // has the list mark too, but with no text it gets an empty style and no list.
    const QString html
            = kParagraphStart
              + QStringLiteral("<span style=#plain>a b</span><span style=#list>a</br>b</span>"
                               "<span style=#empty></span></p>");
    const QString resolved = ApplyTextStyles::resolve(html, styles, QStringLiteral("id"));
    // A run named twice is styled in both places; a list run's own text only is the list.
    const QString twice = ApplyTextStyles::resolve(
            QStringLiteral("<span style=#plain>a</span><span style=#plain>b</span>"
                           "<span style=#list>c</br>d</span><span style=#list>e</span>"),
            styles, QStringLiteral("id"));
    QCOMPARE(twice, QStringLiteral("<span style=\"color:red;\">a</span><span "
                                   "style=\"color:red;\">b</span><span style=\"color:blue;\">"
                                   "<ul><li>c</li><li>d</li></ul></span><span "
                                   "style=\"color:blue;\"><ul><li>e</li></ul></span>"));
    QCOMPARE(resolved,
             kParagraphStart
                     + QStringLiteral("<span style=\"color:red;\">a b</span><span "
                                      "style=\"color:blue;\"><ul><li>a</li><li>b</li></ul></span>"
                                      "<span style=\"\"></span></p>"));

    // Through the action, on a text read from SVG.
    BDocument document(BDocument::BoardDocument);
    auto *text = dynamic_cast<BText *>(
            document.page(0)->addText(QRectF(0, 0, 300, 100), QString(), QString()));
    // The action goes by this property: a text that has it is treated as read from SVG.
    text->setProperty("html-src", html);
    ApplyTextStyles action(&styles);
    action.apply(text);
    QCOMPARE(text->property("styled-html-src").toString(), resolved);
    // Each list item is a block of its own, so it starts a new line. The empty run adds none.
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("a b\na\nb"));
}

void TestSvgReadText::textsFromElsewhereKeepTheirHtml()
{
    BDocument document(BDocument::BoardDocument);
    auto *text = dynamic_cast<BText *>(document.page(0)->addText(
            QRectF(0, 0, 300, 100), QStringLiteral("<b>kept</b>"), QString()));
    SvgCodec codec;
    // The text was added with finished HTML and has no "html-src", so the action must leave both
    // its content and its properties alone.
    codec.textStylesAction()->apply(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("kept"));
    QVERIFY(!text->property("styled-html-src").isValid());
}

void TestSvgReadText::foreignObjectHtml()
{
    // The picture has to exist and be readable, so that a failed load cannot explain the result:
    // were it loaded, it would show as 20 by 20.
    QTemporaryDir outside;
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString picturePath = outside.filePath(QStringLiteral("p.png"));
    QVERIFY(picture.save(picturePath));

    SvgCodec codec;
    Read read;
    // Inside CDATA the XML reader leaves "&lt;b&gt;" as it is, and the codec unescapes it once
    // into markup. In the nested paragraph the reader turns "&amp;amp;" into "&amp;", which ends
    // up as a single "&". The plain text after it shows that the HTML mode ends with its element.
    readInto(codec, read,
             QStringLiteral("<foreignObject x=\"5\" y=\"6\"><![CDATA[&lt;b&gt;hi&lt;/b&gt; "
                            "&lt;img src=\"file:///etc/hostname\"&gt;&lt;img src=\"file://%1\"&gt;"
                            "]]><xhtml:p xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">"
                            " &amp;amp; more</xhtml:p></foreignObject>"
                            "<text>t</text>")
                     .arg(picturePath));
    const QList<BObject *> objects = read.page->objectList();
    QCOMPARE(objects.size(), 2);
    auto *text = dynamic_cast<BText *>(objects.first());
    QVERIFY(text);
    QCOMPARE(text->transform().map(QPointF(0, 0)), QPointF(5, 6));

    // The text-styles action runs over every object, as the readers do after a page.
    ApplyToAll all(codec.textStylesAction());
    forEachPageObject(read.page, all);

    const QString plain = text->toPlainText();
    QVERIFY2(plain.startsWith(QStringLiteral("hi ")) && plain.endsWith(QStringLiteral(" & more")),
             qPrintable(plain));
    QTextCursor cursor(text->document());
    // Position 1 asks about the "h", so the escaped tags have really become bold text and are not
    // shown as characters.
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    // Neither picture is read from disk: each stands as an empty 1 x 1 image.
    for (const QString &url : {QStringLiteral("file:///etc/hostname"),
                               QString(QStringLiteral("file://") + picturePath)}) {
        // Asking the document for the resource goes the way its layout does, so the answer is the
        // image that would be drawn.
        const QImage shown = text->document()
                                     ->resource(QTextDocument::ImageResource, QUrl(url))
                                     .value<QImage>();
        QCOMPARE(shown.size(), QSize(1, 1));
    }
    QCOMPARE(dynamic_cast<BText *>(objects.last())->toPlainText(), QStringLiteral("t"));
}

void TestSvgReadText::splitIntoParagraphs()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.page(0);
    // An object that is not being split, there to show that it stays on the page.
    page->addRectangle(QRectF(0, 0, 5, 5), QStringLiteral("other"));
    // The guarded pointer turns null when the text is deleted, which is the only way to check that
    // without touching freed memory.
    QPointer<BText> source = sourceText(
            page, kParagraphStart
                          + QStringLiteral("<span style=\"font-size:20px;\">one</span></p>\n")
                          + kParagraphStart + QStringLiteral("<span>two\u00b7x</span></p>")
                          + kParagraphStart + QStringLiteral("<span> </span></p>"));
    SvgCodec codec;
    const QList<BObject *> made = codec.splitTextParagraphs(source, page, nullptr, nullptr);
    // Three paragraphs give two texts, because the last holds nothing but a blank.
    QCOMPARE(made.size(), 2);
    QVERIFY(source.isNull());
    // The rectangle and the two pieces: the source has left the page.
    QCOMPARE(page->objectList().size(), 3);
    auto *first = dynamic_cast<BText *>(made.at(0));
    auto *second = dynamic_cast<BText *>(made.at(1));
    QCOMPARE(first->toPlainText(), QStringLiteral("one"));
    // A middle dot directly followed by text gets a blank after it.
    QCOMPARE(second->toPlainText(), QStringLiteral("two\u00b7 x"));
    for (BObject *object : made) {
        QCOMPARE(dynamic_cast<BText *>(object)->zValue(), 7.0);
        QVERIFY(object->isLocked());
        QVERIFY(page->objectList().contains(object));
    }
    // The paragraph with a font size moves up and left by a tenth of it, and past it.
    QCOMPARE(first->transform().map(QPointF(0, 0)), QPointF(10 - 2, 20 - 1 - 2 - 20));
    // Every piece starts one unit above the source, 20 - 1 = 19, and without a font size that is
    // all. The first piece, with 20px, also moves by 2 to the left and by 2 + 20 upwards, which
    // puts it at 8,-3.
    QCOMPARE(second->transform().map(QPointF(0, 0)), QPointF(10, 20 - 1));
}

void TestSvgReadText::positionedLineBreaks()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.page(0);
    // The tops are 10, 30 and 30: a line break belongs where the top changes, so between "one" and
    // "two" but not before "three", which only stands further right.
    QPointer<BText> source = sourceText(
            page,
            kParagraphStart
                    + QStringLiteral("<span style=\"left:0px; top:10px;\">one</span>"
                                     "<span style=\"left:0px; top:30px;\">two</span>"
                                     "<span style=\"left:40px; top:30px;\">three</span></p>"));
    SvgCodec codec;
    // The mode has to be switched on before the split; it makes the positions of the spans decide
    // about line breaks.
    codec.setPositionedTextLines(true);
    const QList<BObject *> made = codec.splitTextParagraphs(source, page, nullptr, nullptr);
    // The spans share one paragraph, so they stay one text however many lines they make. It is
    // placed at the source's 10,20 plus the first span's 0,10, that is at 10,30.
    QCOMPARE(made.size(), 1);
    const QString plain = dynamic_cast<BText *>(made.first())->toPlainText();
    QCOMPARE(plain, QStringLiteral("one\ntwothree"));
    // The first span's top places the text.
    QCOMPARE(dynamic_cast<BText *>(made.first())->transform().map(QPointF(0, 0)), QPointF(10, 30));
}

void TestSvgReadText::textWithoutParagraphsStays()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.page(0);
    SvgCodec codec;
    // Three ways to yield no pieces: HTML without a paragraph, a paragraph of blanks only, and a
    // text that has no "styled-html-src" at all.
    QPointer<BText> none = sourceText(page, QStringLiteral("no paragraph"));
    QPointer<BText> blank = sourceText(page, kParagraphStart + QStringLiteral("  </p>"));
    BText *unstyled = dynamic_cast<BText *>(
            page->addText(QRectF(0, 0, 10, 10), QStringLiteral("x"), QStringLiteral("plain")));
    QVERIFY(codec.splitTextParagraphs(none, page, nullptr, nullptr).isEmpty());
    QVERIFY(codec.splitTextParagraphs(blank, page, nullptr, nullptr).isEmpty());
    QVERIFY(codec.splitTextParagraphs(unstyled, page, nullptr, nullptr).isEmpty());
    // The source is deleted only when something replaces it, otherwise its content would be lost.
    QVERIFY(!none.isNull() && !blank.isNull());
    QCOMPARE(page->objectList().size(), 3);

    // In a group, the pieces replace the text inside the group.
    auto *rect = page->addRectangle(QRectF(0, 0, 5, 5));
    QPointer<BText> member = sourceText(page, kParagraphStart + QStringLiteral("a</p>")
                                                      + kParagraphStart + QStringLiteral("b</p>"));
    auto *group = dynamic_cast<BGroup *>(page->addGroup({rect, member.data()}));
    QVERIFY(group);
    // An empty list does not mean that nothing was split: pieces made inside a group are not
    // reported, so a caller has to look at the group itself.
    QVERIFY(codec.splitTextParagraphs(group, page, nullptr, nullptr).isEmpty());
    QVERIFY(member.isNull());
    // The rectangle and the two pieces; the member text they replace is gone.
    QCOMPARE(group->childCount(), 3);
}

void TestSvgReadText::splitTableCellText()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.page(0);
    // The table lives on the stack and becomes the parent of the cells, which are deleted with it.
    // It is not put on the page.
    BEmptyObject table;
    // The type is what marks this otherwise empty object as a table, whose cells are to be
    // visited.
    table.setObjectType(ToolSelection::T_TABLE);
    auto *text = new BText(QRectF(0, 0, 100, 40), QString());
    const QString twoParagraphs
            = kParagraphStart + QStringLiteral("a</p>") + kParagraphStart + QStringLiteral("b</p>");
    text->setProperty("styled-html-src", twoParagraphs);
    // Watches the text after the cell has taken it, since the split is expected to delete it.
    QPointer<BText> watched = text;
    auto *cell = new TableCell(QRectF(0, 0, 100, 40), text);
    cell->setParentItem(&table);
    // This text has no "styled-html-src", so there is nothing to split in the second cell.
    auto *emptyText = new BText(QRectF(0, 0, 100, 40), QString());
    auto *otherCell = new TableCell(QRectF(0, 40, 100, 40), emptyText);
    otherCell->setParentItem(&table);

    SvgCodec codec;
    // As with a group, the split inside the table is not reported in the returned list.
    QVERIFY(codec.splitTextParagraphs(&table, page, nullptr, nullptr).isEmpty());
    // The old text is off the cell and gone; a group of the two paragraphs stands in it.
    QVERIFY(watched.isNull());
    // The two pieces are wrapped in a group because a cell has room for one text object. Code that
    // reads a cell after a split therefore cannot count on finding a BText there.
    auto *group = dynamic_cast<BGroup *>(cell->textObject());
    QVERIFY(group);
    QCOMPARE(group->childCount(), 2);
    // A cell whose text gives no paragraph keeps it; the page was never asked.
    QCOMPARE(otherCell->textObject(), emptyText);
    QVERIFY(page->objectList().isEmpty());
}

// The moc output follows here because the Q_OBJECT class above is defined in a source file and
// must be complete before it.
TAVRIN_TEST_MAIN(TestSvgReadText)
#include "tst_svgreadtext.moc"
