#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "model/htmlparser.h"
#include "pagefixture.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <memory>
#include <vector>

namespace {
const QString kBody = QStringLiteral("<p style=\"font-size:12pt;\">Hello board</p>");

QSet<QString> keysOf(const BProperties &record)
{
    const QList<QString> keys = record.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

QString writePicture(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("picture.png"));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}
} // namespace

class TestBText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void placedText_data();
    void placedText();
    void unchangedTextReportsOnlyIds();
    void snapshotsAreHandedOutOnce();
    void recordRescalesFontsFromItsDpi();
    void recognisedTextDoesNotWrap();
    void widthCorrection();
    void pressOutsideAnEditIsIgnored();
    void copyKeepsContent();
    void scaleFontSizes_data();
    void scaleFontSizes();
    void picturesOnlyFromDocumentFolders();
    void textsOfADocumentShareItsBudget_data();
    void textsOfADocumentShareItsBudget();
    void longRunsBreakAnywhere_data();
    void longRunsBreakAnywhere();
    void layoutIsBoundedWhateverTheBox_data();
    void layoutIsBoundedWhateverTheBox();
    void markupIsBoundedWhenRead_data();
    void markupIsBoundedWhenRead();
    void picturesAreDecodedAsShown();
    void textsOfADocumentShareTheirLines_data();
    void textsOfADocumentShareTheirLines();
};

void TestBText::initTestCase()
{
    // Numbers in records never follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
    Settings::instance()->setCurrentScreenDpi(96);
}

void TestBText::placedText_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("sized") << QRectF(10, 20, 200, 60) << 200.0 << 60.0;
    QTest::newRow("no width") << QRectF(10, 20, 0, 60) << 350.0 << 100.0;
    QTest::newRow("negative height") << QRectF(10, 20, 80, -5) << 350.0 << 100.0;
}

void TestBText::placedText()
{
    QFETCH(QRectF, rect);
    QFETCH(double, width);
    QFETCH(double, height);
    BText text(rect, kBody);
    QCOMPARE(text.width(), width);
    QCOMPARE(text.height(), height);
    QCOMPARE(text.textWidth(), width);
    QCOMPARE(text.transform(), QTransform::fromTranslate(rect.x(), rect.y()));
    QCOMPARE(text.plainText(), QStringLiteral("Hello board"));
    QCOMPARE(text.objectType(), int(ToolSelection::T_TEXT));
    QVERIFY(text.hasEditor());
}

void TestBText::unchangedTextReportsOnlyIds()
{
    BText text(QRectF(0, 0, 200, 50), kBody);
    const BProperties first = text.properties();
    for (const char *key : {"editable", "width", "height", "htmlText", "dpi", "fromReco"})
        QVERIFY2(first.contains(QLatin1String(key)), key);
    QCOMPARE(first.value(QStringLiteral("dpi")), QStringLiteral("96"));
    QVERIFY(!first.value(QStringLiteral("width")).contains(QLatin1Char(',')));

    const QSet<QString> always{QStringLiteral("objectId"), QStringLiteral("objectType"),
                               QStringLiteral("pageId"), QStringLiteral("timestamp")};
    QVERIFY(keysOf(text.properties()).subtract(always).isEmpty());
}

void TestBText::snapshotsAreHandedOutOnce()
{
    const QString key = QStringLiteral("animationHtmlStates");
    BText text(QRectF(0, 0, 200, 50), kBody);
    text.properties();
    text.recordHtmlState();
    text.recordHtmlState();
    QCOMPARE(text.animationHtmlStates().size(), 1);

    // The snapshot is the compressed body of the HTML.
    const QString snapshot = text.animationHtmlStates().first();
    const QString body
            = QString::fromUtf8(qUncompress(QByteArray::fromBase64(snapshot.toLatin1())));
    QVERIFY(body.startsWith(QLatin1String("<body")));
    QVERIFY(body.contains(QLatin1String("Hello board")));
    QVERIFY(!body.contains(QLatin1String("</body")));

    QCOMPARE(text.properties().value(key), snapshot);
    QVERIFY(text.animationHtmlStates().isEmpty());
    const BProperties emptied = text.properties();
    QVERIFY(emptied.contains(key));
    QVERIFY(emptied.value(key).isEmpty());
    QVERIFY(!text.properties().contains(key));

    text.recordHtmlState();
    text.setHtml(QStringLiteral("<p>Changed</p>"));
    text.recordHtmlState();
    QCOMPARE(text.properties().value(key).split(QLatin1Char('#')).size(), 2);
}

void TestBText::recordRescalesFontsFromItsDpi()
{
    BText text;
    text.setProperties({{QStringLiteral("htmlText"), kBody},
                        {QStringLiteral("dpi"), QStringLiteral("192")},
                        {QStringLiteral("width"), QStringLiteral("300")}});
    QVERIFY(text.toHtml().contains(QLatin1String("font-size:24pt")));
    QCOMPARE(text.dpi(), 192.0);

    // A value that is no resolution keeps the one the text has.
    BText other;
    other.setProperties(
            {{QStringLiteral("htmlText"), kBody}, {QStringLiteral("dpi"), QStringLiteral("none")}});
    QVERIFY(other.toHtml().contains(QLatin1String("font-size:12pt")));
}

void TestBText::recognisedTextDoesNotWrap()
{
    BText text;
    text.setProperties({{QStringLiteral("htmlText"), kBody},
                        {QStringLiteral("width"), QStringLiteral("40")},
                        {QStringLiteral("fromReco"), QStringLiteral("1")}});
    QCOMPARE(text.textWidth(), -1.0);
    QVERIFY(text.isFromRecognition());
}

void TestBText::widthCorrection()
{
    // Laid out within 8 units of the recorded height: no correction.
    BText probe;
    probe.setProperties({{QStringLiteral("htmlText"), kBody},
                         {QStringLiteral("width"), QStringLiteral("300")}});
    const QString height = QString::number(probe.height() + 5);
    {
        LogCapture log;
        BText text;
        text.setProperties({{QStringLiteral("htmlText"), kBody},
                            {QStringLiteral("width"), QStringLiteral("300")},
                            {QStringLiteral("height"), height}});
        QCOMPARE(text.textWidth(), 300.0);
        QVERIFY(!log.contains(QStringLiteral("Correcting text with delta=")));
    }
    // A height that no widening reaches: all 19 tries, then the width as recorded.
    {
        LogCapture log;
        BText text;
        text.setProperties({{QStringLiteral("htmlText"), kBody},
                            {QStringLiteral("width"), QStringLiteral("300")},
                            {QStringLiteral("height"), QStringLiteral("900")}});
        QVERIFY(log.contains(QStringLiteral("Correcting text with delta= 38")));
        QVERIFY(!log.contains(QStringLiteral("Correcting text with delta= 40")));
        QCOMPARE(text.textWidth(), 300.0);
    }
    // Text that wrapped to one line where it was written gets widened until it does here.
    {
        const QString words = QStringLiteral("<p style=\"font-size:12pt;\">aaaa bbbb</p>");
        BText oneLine;
        oneLine.setProperties({{QStringLiteral("htmlText"), words}});
        oneLine.adjustWidthToContents();
        const double ideal = oneLine.document()->idealWidth();
        const double lineHeight = oneLine.document()->size().height();

        BText text;
        text.setProperties({{QStringLiteral("htmlText"), words},
                            {QStringLiteral("width"), QString::number(ideal - 3)},
                            {QStringLiteral("height"), QString::number(lineHeight)}});
        QVERIFY(text.textWidth() > ideal - 3);
        QVERIFY(qAbs(text.height() - lineHeight) <= 8);
    }
    // A long text is laid out again fewer times: 60,000 characters get three tries, then the
    // width as recorded; a sender's height need not cost twenty layouts of a whole book.
    {
        LogCapture log;
        BText text;
        text.setProperties({{QStringLiteral("htmlText"), QStringLiteral("word ").repeated(12000)},
                            {QStringLiteral("width"), QStringLiteral("300")},
                            {QStringLiteral("height"), QStringLiteral("10")}});
        QVERIFY(log.contains(QStringLiteral("Correcting text with delta= 6")));
        QVERIFY(!log.contains(QStringLiteral("Correcting text with delta= 8")));
        QCOMPARE(text.textWidth(), 300.0);
    }
}

void TestBText::pressOutsideAnEditIsIgnored()
{
    QGraphicsScene scene;
    auto *text = new BText(QRectF(0, 0, 200, 50), kBody);
    scene.addItem(text);
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(0);
    text->setTextCursor(cursor);

    auto press = [&] {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setPos(QPointF(150, 10));
        event.setScenePos(QPointF(150, 10));
        event.setAccepted(true);
        scene.sendEvent(text, &event);
        return event.isAccepted();
    };
    QVERIFY(!press());
    QCOMPARE(text->textCursor().position(), 0);

    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setSizePending();
    QVERIFY(text->isEditing());
    press();
    QVERIFY(text->textCursor().position() > 0);
    text->takeSize();
    QVERIFY(!text->isEditing());
}

void TestBText::copyKeepsContent()
{
    BText text(QRectF(5, 5, 220, 40), kBody);
    text.setEditable(false);
    text.setFromRecognition(true);
    text.setProperty("styled-html-src", QStringLiteral("<svg/>"));
    text.recordHtmlState();
    std::unique_ptr<BObject> copy(text.clone());
    auto *clone = static_cast<BText *>(copy.get());
    QCOMPARE(clone->plainText(), text.plainText());
    QCOMPARE(clone->textWidth(), text.textWidth());
    QVERIFY(!clone->isEditable());
    QVERIFY(clone->isFromRecognition());
    QCOMPARE(clone->property("styled-html-src").toString(), QStringLiteral("<svg/>"));
    QVERIFY(clone->animationHtmlStates().isEmpty());
    QCOMPARE(clone->objectId().size(), 8);
}

void TestBText::scaleFontSizes_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("scaled");
    QTest::newRow("blank before size lost")
            << QStringLiteral(
                       "<span style=\"font-family:'Arial'; font-size:8pt; font-weight:400;\">")
            << QStringLiteral(
                       "<span style=\"font-family:'Arial';font-size:10pt; font-weight:400;\">");
    QTest::newRow("six significant figures")
            << QStringLiteral("<p style=\"font-size:10.5pt;\"><b style=\"font-size:7.3pt\">")
            << QStringLiteral("<p style=\"font-size:13.125pt;\"><b style=\"font-size:9.125pt\">");
    QTest::newRow("pixels are left alone")
            << QStringLiteral("<p style=\"margin-top:0px; font-size:8pt\">")
            << QStringLiteral("<p style=\"margin-top:0px; font-size:8pt\">");
    QTest::newRow("named size") << QStringLiteral("<p style=\"font-size:large\">")
                                << QStringLiteral("<p style=\"font-size:0pt\">");
    QTest::newRow("no size") << QStringLiteral("<p>a &lt; b</p>")
                             << QStringLiteral("<p>a &lt; b</p>");
    QTest::newRow("empty") << QString() << QString();
}

void TestBText::scaleFontSizes()
{
    QFETCH(QString, html);
    QFETCH(QString, scaled);
    QCOMPARE(HtmlParser().scaleFontSizes(html, 120), scaled);
}

void TestBText::picturesOnlyFromDocumentFolders()
{
    const QString outside = writePicture(TestEnvironment::current()->documentsBase());
    const QString inside
            = writePicture(Settings::instance()->tempPath() + QStringLiteral("/media"));
    auto redPixels = [](const QString &path) {
        QGraphicsScene scene;
        auto *text = new BText;
        scene.addItem(text);
        text->setProperties(
                {{QStringLiteral("htmlText"),
                  QStringLiteral("<img src=\"%1\" width=\"20\" height=\"20\"/>").arg(path)}});
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        }
        return count;
    };
    QCOMPARE(redPixels(outside), 0);
    QCOMPARE(redPixels(QUrl::fromLocalFile(outside).toString()), 0);
    QVERIFY(redPixels(inside) > 0);
}

void TestBText::textsOfADocumentShareItsBudget_data()
{
    // budget: whether the texts are read as part of a document; characters and cells: what
    // each of the texts keeps at most.
    QTest::addColumn<bool>("budget");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("cells");
    const DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    const QString words = QStringLiteral("<p>") + QStringLiteral("word ").repeated(100000)
                          + QStringLiteral("</p>");
    QTest::newRow("long text typed or pasted") << false << words << 1 << 500000 << 0;
    QTest::newRow("long text of a document") << true << words << 1 << bounds.charactersPerText << 0;
    // 4 x 4 cells on each of four levels: 65,536 innermost cells.
    QString wide = QStringLiteral("x");
    for (int level = 0; level < 4; ++level)
        wide = QStringLiteral("<table>")
               + QString(QStringLiteral("<tr>")
                         + QStringLiteral("<td>%1</td>").arg(wide).repeated(4)
                         + QStringLiteral("</tr>"))
                         .repeated(4)
               + QStringLiteral("</table>");
    QTest::newRow("wide nested tables of a document")
            << true << wide << 1 << bounds.charactersPerText << bounds.cellsPerText;
    QString table = QStringLiteral("<table>")
                    + QString(QStringLiteral("<tr>") + QStringLiteral("<td>c</td>").repeated(30)
                              + QStringLiteral("</tr>"))
                              .repeated(30)
                    + QStringLiteral("</table>");
    // Eight tables of 900 cells on one page: the page's share runs out in the third.
    QTest::newRow("tables of one page") << true << table << 8 << table.size() << -1;
}

void TestBText::textsOfADocumentShareItsBudget()
{
    QFETCH(bool, budget);
    QFETCH(QString, html);
    QFETCH(int, texts);
    QFETCH(int, characters);
    QFETCH(int, cells);
    const auto shared = std::make_shared<DocumentBudget>();
    std::unique_ptr<DocumentBudget::Scope> scope;
    if (budget)
        scope = std::make_unique<DocumentBudget::Scope>(shared);
    BPage page{QString()};
    int cellsKept = 0;
    for (int i = 0; i < texts; ++i) {
        QVERIFY(!budget || shared->takeObject(&page));
        BText text;
        text.setProperties({{QStringLiteral("htmlText"), html},
                            {QStringLiteral("width"), QStringLiteral("600")}});
        QVERIFY(text.document()->toPlainText().size() <= characters);
        int tableCells = 0;
        std::function<void(QTextFrame *)> count = [&](QTextFrame *frame) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                tableCells += table->rows() * table->columns();
            for (QTextFrame *child : frame->childFrames())
                count(child);
        };
        count(text.document()->rootFrame());
        if (cells >= 0)
            QVERIFY2(tableCells <= qMax(cells, 0) + 20, qPrintable(QString::number(tableCells)));
        cellsKept += tableCells;
        // What a cut leaves out of a table is still there as words.
        if (cells > 0)
            QVERIFY(text.document()->toPlainText().count(QLatin1Char('x')) > 4 * cells);
    }
    if (cells < 0) {
        // The row a cut falls in is filled up by the layout.
        QVERIFY(cellsKept <= DocumentBudget::lessonBounds().cellsPerPage + 30);
        QVERIFY(cellsKept >= 2 * 900);
        QVERIFY(shared->leftOut(DocumentBudget::TableCells));
    }
    if (!budget)
        QVERIFY(!shared->anythingLeftOut());
    else if (characters < html.size())
        QVERIFY(shared->leftOut(DocumentBudget::Text));
    QVERIFY(!budget || shared->leftOutMessage(QStringLiteral("x.iwb")).startsWith("x.iwb")
            || !shared->anythingLeftOut());
}

// Lines that break at words lay a run with no place to break out again for each line it
// fills, which takes half a minute for a million letters: a text holding a run longer than any
// word breaks its lines anywhere, and fits its width either way.
void TestBText::longRunsBreakAnywhere_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("anywhere");
    const QString letters = QString(1000, QLatin1Char('a'));
    QTest::newRow("words") << QStringLiteral("<p>%1</p>").arg(QStringLiteral("word ").repeated(400))
                           << false;
    QTest::newRow("run as long as allowed") << QStringLiteral("<p>%1</p>").arg(letters) << false;
    QTest::newRow("run one longer") << QStringLiteral("<p>%1b</p>").arg(letters) << true;
    QTest::newRow("run through markup")
            << QStringLiteral("<p>%1<span style=\"font-weight:600;\">%1</span></p>").arg(letters)
            << true;
    // Ideographs may break between any two: a long line of them is no run.
    QTest::newRow("ideographs") << QStringLiteral("<p>%1</p>").arg(QString(5000, QChar(0x6587)))
                                << false;
}

void TestBText::longRunsBreakAnywhere()
{
    QFETCH(QString, html);
    QFETCH(bool, anywhere);
    BText text;
    text.setProperties(
            {{QStringLiteral("htmlText"), html}, {QStringLiteral("width"), QStringLiteral("300")}});
    QCOMPARE(text.document()->defaultTextOption().wrapMode(),
             anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(text.document()->size().width() <= 300.5);
    // A copy lays out as the text does; new text without such a run breaks at words again.
    BText copy(text);
    QCOMPARE(copy.document()->defaultTextOption().wrapMode(),
             text.document()->defaultTextOption().wrapMode());
    text.setHtml(kBody);
    QCOMPARE(text.document()->defaultTextOption().wrapMode(),
             QTextOption::WrapAtWordBoundaryOrAnywhere);
}

namespace {
// Runs of letters, each as long as run, separated by spaces, of about letters letters in all.
QString runsOfLetters(int run, int letters)
{
    return QStringLiteral("<p>%1</p>")
            .arg(QString(QString(run, QLatin1Char('a')) + QLatin1Char(' '))
                         .repeated(qMax(1, letters / run)));
}

// A text of a document being read, laid out in a box of width pixels.
std::unique_ptr<BText> readText(const QString &html, int width)
{
    auto text = std::make_unique<BText>();
    text->setProperties({{QStringLiteral("htmlText"), html},
                         {QStringLiteral("width"), QString::number(width)}});
    return text;
}
} // namespace

// A box of a few pixels lays each run of letters out in as many lines as it has letters, and a
// text of runs that would lay out past eight million pixels never finishes: whatever the box's
// width and the runs, a text of a document lays out no more lines than the bound, in a box
// some letters wide, and keeps as much of its text as fits in them.
void TestBText::layoutIsBoundedWhateverTheBox_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("run");
    for (const int width : {8, 50, 600}) {
        for (const int run : {100, 1000, 1001, 100000})
            QTest::addRow("%d px, runs of %d letters", width, run) << width << run;
    }
}

void TestBText::layoutIsBoundedWhateverTheBox()
{
    QFETCH(int, width);
    QFETCH(int, run);
    constexpr int kLetters = 500 * 1000;
    const QString html = runsOfLetters(run, kLetters);
    const auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget);
    BPage page{QString()};
    QVERIFY(budget->takeObject(&page));
    const std::unique_ptr<BText> text = readText(html, width);

    const double letter = QFontMetricsF(text->document()->defaultFont()).averageCharWidth();
    QVERIFY(text->textWidth() >= DocumentBudget::kFewestCharactersPerLine * letter - 0.01);
    QVERIFY(text->textWidth() >= width);
    const qint64 lines = text->laidOutLines();
    QVERIFY2(lines <= DocumentBudget::kMostTextLines, qPrintable(QString::number(lines)));
    const int kept = text->document()->toPlainText().count(QLatin1Char('a'));
    // The wide box keeps the whole text; a narrow one what its lines hold, a letter a line at
    // least.
    const int letters = run * qMax(1, kLetters / run);
    if (width == 600)
        QCOMPARE(kept, letters);
    QVERIFY2(kept >= qMin<qint64>(letters, DocumentBudget::kMostTextLines),
             qPrintable(QString::number(kept)));
    QCOMPARE(budget->leftOut(DocumentBudget::TextLines), kept < letters);
    if (kept < letters)
        QVERIFY(budget->leftOutMessage(QStringLiteral("x.iwb"))
                        .contains(QLocale().toString(DocumentBudget::kMostTextLines)));

    // Laying out costs by the letters and the lines laid out (a line about what two letters
    // cost): the narrow box costs no more than twice what the wide one costs for the same text.
    const auto wideBudget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope wideScope(wideBudget);
    QVERIFY(wideBudget->takeObject(&page));
    const std::unique_ptr<BText> wide = readText(html, 600);
    const qint64 wideCost = wide->document()->characterCount() + 2 * wide->laidOutLines();
    const qint64 cost = text->document()->characterCount() + 2 * lines;
    QVERIFY2(cost <= 2 * wideCost,
             qPrintable(QStringLiteral("%1 > 2 x %2").arg(cost).arg(wideCost)));
}

namespace {
// A picture given in its address, of width x height pixels.
QString pictureAddress(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// What a paragraph's markup asks for, times many paragraphs: values that each lay out a screen
// or more, which together passed the eight million pixels where Qt's layout never ends.
QString repeated(const QString &paragraph, int times)
{
    return paragraph.repeated(times);
}
} // namespace

// Margins, line heights, fonts, pictures and tables that a text's markup makes huge lay out no
// more than the lines a text may, counted at their heights; each hung the layout or made a text
// millions of pixels high or wide. A text whose markup asks for ordinary sizes lays out as Qt
// reads it, to the byte.
void TestBText::markupIsBoundedWhenRead_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("ordinary");
    const QString x = QStringLiteral("x");
    QTest::newRow("top margins") << repeated(
            QStringLiteral("<p style=\"margin-top:100000px\">x</p>"), 1000)
                                 << false;
    QTest::newRow("bottom margins in em")
            << repeated(QStringLiteral("<p style=\"margin:0 0 8000em 0\">x</p>"), 1000) << false;
    QTest::newRow("margins of a style sheet")
            << QStringLiteral("<html><head><style>p { margin-top: 100000px }</style></head><body>")
                       + repeated(QStringLiteral("<p>x</p>"), 1000)
                       + QStringLiteral("</body></html>")
            << false;
    QTest::newRow("rules with margins")
            << repeated(QStringLiteral("<hr style=\"margin-top:100000px\" />"), 1000) << false;
    QTest::newRow("proportional line heights")
            << repeated(QStringLiteral("<p style=\"line-height:500000%\">x</p>"), 1000) << false;
    QTest::newRow("fixed line heights")
            << repeated(QStringLiteral("<p style=\"line-height:100000px\">x</p>"), 1000) << false;
    QTest::newRow("large fonts") << repeated(
            QStringLiteral("<p><span style=\"font-size:100000px\">x</span></p>"), 1000)
                                 << false;
    QTest::newRow("tall missing pictures") << repeated(
            QStringLiteral("<img src=\"missing.png\" width=\"10\" height=\"1000000\">"), 1000)
                                           << false;
    QTest::newRow("wide missing pictures") << repeated(
            QStringLiteral("<img src=\"missing.png\" width=\"1000000\" height=\"10\">"), 1000)
                                           << false;
    QTest::newRow("tall pictures of their own size")
            << repeated(QStringLiteral("<img src=\"%1\">").arg(pictureAddress(1, 60000)), 300)
            << false;
    QTest::newRow("cell padding") << repeated(
            QStringLiteral("<table cellpadding=\"100000\"><tr><td>x</td></tr></table>"), 100)
                                  << false;
    QTest::newRow("cell spacing and borders")
            << repeated(QStringLiteral("<table cellspacing=\"100000\" border=\"100000\"><tr><td>x"
                                       "</td></tr></table>"),
                        100)
            << false;
    QTest::newRow("wide tables") << repeated(
            QStringLiteral("<table width=\"1000000\"><tr><td width=\"1000000\">x"
                           "</td></tr></table>"),
            100) << false;
    QTest::newRow("indents") << repeated(
            QStringLiteral("<p style=\"margin-left:100000px; -qt-block-indent:100000; "
                           "text-indent:100000px\">xxxxxxxxxx</p>"),
            1000) << false;
    QTest::newRow("list indents") << repeated(
            QStringLiteral("<ul style=\"-qt-list-indent:100000\"><li>x</li></ul>"), 1000)
                                  << false;
    QTest::newRow("line breaks")
            << QStringLiteral("<p>%1</p>").arg(repeated(QStringLiteral("<br>"), 200000)) << false;
    QTest::newRow("empty paragraphs") << repeated(QStringLiteral("<p></p>"), 140000) << false;

    QTest::newRow("ordinary lesson text")
            << QStringLiteral(
                       "<h1 style=\"margin-top:18px; margin-bottom:12px;\">Plants</h1>"
                       "<p style=\"margin-top:12px; line-height:150%;\"><span "
                       "style=\"font-size:36pt;\">Leaves</span> turn to the light.<br>They "
                       "grow.</p><p style=\"margin-left:40px; text-indent:20px;\">Roots "
                       "<img src=\"%1\"> and <img src=\"%2\" width=\"200\" height=\"100\"></p>"
                       "<table border=\"1\" cellpadding=\"4\" cellspacing=\"2\"><tr><td>stem</td>"
                       "<td style=\"padding:6px;\">seed</td></tr></table><ul><li>one</li>"
                       "<li style=\"line-height:20px;\">two</li></ul><p></p><hr />")
                       .arg(pictureAddress(40, 30), pictureAddress(8, 8))
            << true;
    QTest::newRow("ordinary large picture")
            << QStringLiteral("<p>A map</p><p><img src=\"%1\" width=\"1920\" height=\"1080\"></p>")
                       .arg(pictureAddress(4, 4))
            << true;
}

void TestBText::markupIsBoundedWhenRead()
{
    QFETCH(QString, html);
    QFETCH(bool, ordinary);
    const auto budget = std::make_shared<DocumentBudget>();
    const DocumentBudget::Scope scope(budget);
    BPage page{QString()};
    QVERIFY(budget->takeObject(&page));
    const std::unique_ptr<BText> text = readText(html, 350);
    const QSizeF size = text->document()->size();
    const double line = QFontMetricsF(text->document()->defaultFont()).lineSpacing();
    QVERIFY2(size.height() <= (DocumentBudget::kMostTextLines + 100) * line,
             qPrintable(QString::number(size.height())));
    QVERIFY2(size.width() <= 3 * DocumentBudget::kLargestTextPicture,
             qPrintable(QString::number(size.width())));
    QVERIFY(text->laidOutLines() <= DocumentBudget::kMostTextLines);
    if (!ordinary)
        return;
    // Read and laid out as Qt reads the markup alone, nothing left out.
    QTextDocument alone;
    alone.setDefaultFont(text->document()->defaultFont());
    alone.setHtml(HtmlParser().scaleFontSizes(html, text->dpi()));
    alone.setTextWidth(text->textWidth());
    QCOMPARE(text->toHtml(), alone.toHtml());
    QCOMPARE(size, alone.size());
    // Its cursor stands at the start, typing as after the text was set whole.
    QGraphicsTextItem whole;
    whole.setHtml(HtmlParser().scaleFontSizes(html, text->dpi()));
    QCOMPARE(text->textCursor().position(), 0);
    QCOMPARE(text->textCursor().charFormat(), whole.textCursor().charFormat());
    QVERIFY(!text->document()->isUndoAvailable());
    QVERIFY(!text->isModified());
    QVERIFY(!budget->anythingLeftOut());
}

// A picture in a text is decoded no larger than a screen shows it, where Qt decoded the whole
// file (a few kilobytes of PNG may declare gigabytes), and is laid out at the size its file
// gives; in a document being read its pixels count against the document's pictures until the
// text goes.
void TestBText::picturesAreDecodedAsShown()
{
    const QSize declared(4000, 3000);
    const QString address = pictureAddress(declared.width(), declared.height());
    const QString html = QStringLiteral("<p><img src=\"%1\"></p>").arg(address);
    const QSize screen = LimitedImageReader::largestScreen();
    for (const bool read : {false, true}) {
        const auto budget = std::make_shared<DocumentBudget>();
        auto scope = read ? std::make_unique<DocumentBudget::Scope>(budget) : nullptr;
        BPage page{QString()};
        QVERIFY(!read || budget->takeObject(&page));
        std::unique_ptr<BText> text = readText(html, 350);
        scope.reset();
        QVERIFY(text->document()->size().width() >= declared.width());
        QVERIFY(text->document()->size().height() >= declared.height());
        const QVariant resource
                = text->document()->resource(QTextDocument::ImageResource, QUrl(address));
        QCOMPARE(resource.userType(), int(QMetaType::QImage));
        const QImage picture = resource.value<QImage>();
        QVERIFY2(picture.width() <= screen.width() && picture.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
        QCOMPARE(qRound(picture.width() / picture.devicePixelRatio()), declared.width());
        // Painted, it shows the picture.
        QImage shown(200, 100, QImage::Format_ARGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        text->document()->drawContents(&painter, QRectF(0, 0, 200, 100));
        painter.end();
        QCOMPARE(shown.pixelColor(100, 50), QColor(Qt::blue));
        const qint64 pixels = qint64(picture.width()) * picture.height();
        QCOMPARE(budget->pixelsHeld(), read ? pixels : 0);
        text.reset();
        QCOMPARE(budget->pixelsHeld(), qint64(0));
    }
}

// The texts of one document together lay out no more lines than the document's bound, and the
// lesson's one message tells of the cut: runs of letters in a narrow box, or paragraphs whose
// margins each take more lines than their letters.
void TestBText::textsOfADocumentShareTheirLines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("width");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("letters");
    QTest::newRow("runs in a narrow box")
            << runsOfLetters(1001, 310 * 1000) << 8 << QChar('a') << 1001 * (310000 / 1001);
    QTest::newRow("paragraphs with margins")
            << repeated(QStringLiteral("<p style=\"margin-top:4000px\">b</p>"), 1000) << 350
            << QChar('b') << 1000;
}

void TestBText::textsOfADocumentShareTheirLines()
{
    QFETCH(QString, html);
    QFETCH(int, width);
    QFETCH(QChar, letter);
    QFETCH(int, letters);
    // Each text is cut to the lines one text may lay out; the texts' characters stay within
    // what a document may hold.
    {
        const auto budget = std::make_shared<DocumentBudget>();
        const DocumentBudget::Scope scope(budget);
        double height = 0;
        const int texts
                = int(DocumentBudget::kMostDocumentTextLines / DocumentBudget::kMostTextLines) + 1;
        std::vector<std::unique_ptr<BPage>> pages;
        for (int i = 0; i < texts; ++i) {
            pages.push_back(std::make_unique<BPage>(QString()));
            QVERIFY(budget->takeObject(pages.back().get()));
            const std::unique_ptr<BText> text = readText(html, width);
            height += text->document()->size().height()
                      / QFontMetricsF(text->document()->defaultFont()).lineSpacing();
        }
        QVERIFY2(height <= DocumentBudget::kMostDocumentTextLines + 100,
                 qPrintable(QString::number(height)));
        QVERIFY(budget->leftOut(DocumentBudget::TextLines));
        QCOMPARE(budget->textLinesLeft(), qint64(0));
    }
    // Outside a document the teacher's text is laid out whole, in a box some letters wide.
    const std::unique_ptr<BText> typed = readText(html, width);
    QCOMPARE(typed->document()->toPlainText().count(letter), letters);
}

TAVRIN_TEST_MAIN(TestBText)
#include "tst_btext.moc"
