/*
 * Tests the way a formula takes from typed text, character boxes or pointer strokes to MathML, and
 * from there to a drawn picture or a signal. The converter tests work on plain data and the
 * renderer tests on an MmlDocument, while the pad tests drive real widgets, found by type or
 * object name, and watch the signals that come out. initTestCase points the engine loader at the
 * program folder and creates the main window that Settings hands out afterwards. Qt Test runs the
 * slots in the order they are declared, so their order in the class is part of the setup.
 */
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "recognition/formula/formulainkcanvas.h"
#include "recognition/formula/formulapad.h"
#include "recognition/formula/formularecognition.h"
#include "recognition/formula/formulatextconverter.h"
#include "recognition/formula/mathformulainput.h"
#include "recognition/formula/mathformulainputpad.h"
#include "recognition/formula/mmldocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

// A test data column stores its values in QVariant, so the list type of the symbols column has to
// be known to the meta-type system.
Q_DECLARE_METATYPE(QList<TesseractReader::Symbol>)

namespace {
// Converted text is compared as a string, so this wrapper has to match the converter's root
// element character for character, the namespace attribute included.
const QString kMathOpen = QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">");
const QString kMathClose = QStringLiteral("</math>");
// Upper limit for one reading; the waits that use it poll and go on as soon as the result is
// there.
constexpr int kReadTimeoutMs = 30000;

QString math(const QString &body)
{
    return kMathOpen + body + kMathClose;
}

// Pixels that are not fully transparent.
int inkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// Plays one pen stroke: a press at the first point, moves along the segments and a release at the
// last point. sendEvent delivers straight to the canvas and returns after the event is handled, so
// the real pointer plays no part. points must not be empty, as first() and last() are read without
// a check; a single point gives a press and a release with no move between.
void drawStroke(QWidget *canvas, const QList<QPointF> &points)
{
    const auto send = [canvas](QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons) {
        // The global position is derived from the local one, so both name the same spot on the
        // canvas.
        QMouseEvent event(type, at, canvas->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
    for (int i = 1; i < points.size(); ++i) {
        // Pointer moves come in small steps.
        const QPointF from = points.at(i - 1), to = points.at(i);
        // Step 8 lands on the end of the segment: from (100, 100) to (100, 300) the moves come at
        // y = 125, 150 and so on up to 300.
        for (int step = 1; step <= 8; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 8.0, Qt::LeftButton);
    }
    // The buttons of a mouse event describe the state after it, so a release of the one pressed
    // button carries NoButton.
    send(QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
}
} // namespace

class TestFormulaRecognition : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before any reading: once the reader's plugin is loaded, it stays for the run.
    void padSaysWhyTheWritingCannotBeRead();

    void textBecomesMathMl_data();
    void textBecomesMathMl();
    void placesOfCharactersGiveScripts_data();
    void placesOfCharactersGiveScripts();
    void rendersTheFormulaElements();
    void refusesWhatItCannotDraw_data();
    void refusesWhatItCannotDraw();
    void showingCreatesOnePadPerFacade();
    void insertedFormulaArrivesAsAPicture();
    void insertRendersTheMathMl_data();
    void insertRendersTheMathMl();
    void unreadableMathMlKeepsThePadOpen();
    void textModePassesTheMathMlAsReceived();
    void handwritingFillsTheFormula();

private:
    // Owns the window that Settings refers to through a plain pointer. It is a member, not a local
    // of initTestCase, because it has to stay alive for the tests that follow.
    std::unique_ptr<QWidget> m_window;
};

void TestFormulaRecognition::initTestCase()
{
    // Handwriting is read by the engine plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 900);
    Settings::instance()->mainWindow = m_window.get();
    // Drops a language kept in the settings, so that the readings do not depend on it.
    Settings::instance()->hrLanguage.clear();
}

void TestFormulaRecognition::padSaysWhyTheWritingCannotBeRead()
{
    QTemporaryDir withoutPlugin;
    // The loader now looks into an empty folder, so the reading that the stroke below starts has
    // to fail.
    OcrEngineLoader::setFolder(withoutPlugin.path());
    FormulaPad pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad, kConditionDeadlineMs));
    auto *status = pad.findChild<QLabel *>(QStringLiteral("status"));
    // The label has to be hidden at first, or the wait below would pass without any failed
    // reading.
    QVERIFY(status && !status->isVisible());
    // One line is enough to ask for a reading; its shape does not matter, as there is no engine to
    // read it.
    drawStroke(pad.findChild<FormulaInkCanvas *>(), {QPointF(100, 100), QPointF(100, 300)});

    QTRY_VERIFY_WITH_TIMEOUT(status->isVisible(), kReadTimeoutMs);
    QVERIFY2(status->text().startsWith(QStringLiteral("Text recognition cannot start")),
             qPrintable(status->text()));
    QVERIFY(status->text().contains(OcrEngineLoader::pluginFileName()));
    QVERIFY(pad.formulaText().isEmpty());
    // The folder is shared by the whole process. handwritingFillsTheFormula needs the real plugin,
    // so the program folder is put back here.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
}

// Pairs typed text with the exact MathML expected. Parentheses that hold a group together
// disappear, while unmatched ones stay as operators. An mrow joins several items where one parent
// is needed; a single item goes without it.
void TestFormulaRecognition::textBecomesMathMl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mathMl");
    QTest::newRow("power") << "x^2+1"
                           << math("<mrow><msup><mi>x</mi><mn>2</mn></msup><mo>+</mo><mn>1</mn>"
                                   "</mrow>");
    QTest::newRow("spaces ignored") << " x ^ 2 " << math("<msup><mi>x</mi><mn>2</mn></msup>");
    // The hyphen comes out as the minus sign U+2212, not as the character that was typed.
    QTest::newRow("grouped exponent")
            << "e^(-x)" << math("<msup><mi>e</mi><mrow><mo>\u2212</mo><mi>x</mi></mrow></msup>");
    QTest::newRow("fraction of a group")
            << "(a+b)/2"
            << math("<mfrac><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mn>2</mn></mfrac>");
    // Both scripts on one base fold into a single msubsup, in the order base, index, power,
    // instead of two nested elements.
    QTest::newRow("index and power")
            << "x_1^2" << math("<msubsup><mi>x</mi><mn>1</mn><mn>2</mn></msubsup>");
    // A power binds tighter than the fraction bar: this is 1/(x^2), not (1/x)^2.
    QTest::newRow("power in a denominator")
            << "1/x^2" << math("<mfrac><mn>1</mn><msup><mi>x</mi><mn>2</mn></msup></mfrac>");
    // sqrt takes its argument into the msqrt element, whereas sin stays a name of its own with y
    // as the next item beside it.
    QTest::newRow("root and function")
            << "sqrt(x)+sin y"
            << math("<mrow><msqrt><mi>x</mi></msqrt><mo>+</mo><mi>sin</mi><mi>y</mi></mrow>");
    QTest::newRow("decimal number and product")
            << "2.5*y" << math("<mrow><mn>2.5</mn><mo>\u22c5</mo><mi>y</mi></mrow>");
    QTest::newRow("markup characters escaped")
            << "a<b&c"
            << math("<mrow><mi>a</mi><mo>&lt;</mo><mi>b</mi><mo>&amp;</mo><mi>c</mi></mrow>");
    QTest::newRow("unclosed parenthesis kept") << "(x" << math("<mrow><mo>(</mo><mi>x</mi></mrow>");
    QTest::newRow("stray closing parenthesis kept")
            << "x)" << math("<mrow><mi>x</mi><mo>)</mo></mrow>");
    // msup needs two children, so an empty mrow fills the place of the missing exponent and the
    // renderer can still draw the result.
    QTest::newRow("dangling power") << "x^" << math("<msup><mi>x</mi><mrow></mrow></msup>");
    // Blank text gives an empty string, not a math element without content.
    QTest::newRow("nothing") << "   " << QString();
}

void TestFormulaRecognition::textBecomesMathMl()
{
    QFETCH(QString, text);
    QFETCH(QString, mathMl);
    const QString converted = FormulaTextConverter::toMathMl(text);
    QCOMPARE(converted, mathMl);
    // Whatever the converter writes, the renderer draws.
    if (!mathMl.isEmpty()) {
        // The blank row stays out of this check because MmlDocument refuses empty content, as
        // refusesWhatItCannotDraw shows.
        MmlDocument document;
        QString error;
        QVERIFY2(document.setContent(converted, &error), qPrintable(error));
        QVERIFY(!document.size().isEmpty());
    }
}

using Symbols = QList<TesseractReader::Symbol>;

// Pairs character boxes with the text they must give. y grows downwards, so a box's foot is top
// plus height, and where it lies against the neighbour decides between base line, power and index.
void TestFormulaRecognition::placesOfCharactersGiveScripts_data()
{
    // Boxes as a reader gives them: left, top, width, height; letters 10 high on a base line
    // at y = 30.
    const auto at = [](const char *text, double left, double top, double width, double height) {
        return TesseractReader::Symbol{QString::fromUtf8(text), QRectF(left, top, width, height)};
    };
    QTest::addColumn<Symbols>("symbols");
    QTest::addColumn<QString>("text");
    // The 2 is taller than the x, but both feet are at y = 30 (16 + 14 and 20 + 10), so neither is
    // a script.
    QTest::newRow("all on the line")
            << Symbols{at("2", 0, 16, 7, 14), at("x", 9, 20, 10, 10)} << "2x";
    // The 2 ends at y = 17, well above the foot of the x at 30, and becomes a power. The 1 starts
    // higher than the x too, but ends at 14 + 16 = 30 and so stands on the line.
    QTest::newRow("power") << Symbols{at("x", 0, 20, 10, 10), at("2", 12, 8, 6, 9),
                                      at("+", 22, 20, 8, 8), at("1", 32, 14, 6, 16)}
                           << "x^2+1";
    // The 1 spans y = 28 to 36: it begins close to the foot of the x and hangs below the base
    // line.
    QTest::newRow("index") << Symbols{at("x", 0, 20, 10, 10), at("1", 12, 28, 5, 8)} << "x_1";
    // n, + and 1 end at y = 11, 11 and 12, all above the top of the x at 20. They form one raised
    // run, which needs parentheses in the text; the equals sign, from 22 to 27, is back on the
    // line and closes it.
    QTest::newRow("grouped power")
            << Symbols{at("x", 0, 20, 10, 10), at("n", 12, 5, 6, 6),  at("+", 19, 6, 5, 5),
                       at("1", 25, 3, 4, 9),   at("=", 32, 22, 8, 5), at("y", 42, 20, 9, 14)}
            << "x^(n+1)=y";
    // The base is the closing parenthesis here, which spans y = 14 to 34; the 2 ends at 15, near
    // its top.
    QTest::newRow("power of a group") << Symbols{at("(", 0, 14, 4, 20), at("a", 5, 20, 8, 10),
                                                 at(")", 14, 14, 4, 20), at("2", 19, 6, 6, 9)}
                                      << "(a)^2";
    // A minus sits on the middle line, higher than a letter's foot, and is no power.
    QTest::newRow("minus") << Symbols{at("x", 0, 20, 10, 10), at("-", 12, 24, 8, 2),
                                      at("y", 22, 20, 9, 14)}
                           << "x-y";
    QTest::newRow("nothing") << Symbols{} << "";
}

void TestFormulaRecognition::placesOfCharactersGiveScripts()
{
    QFETCH(Symbols, symbols);
    QFETCH(QString, text);
    QCOMPARE(FormulaTextConverter::textFromSymbols(symbols), text);
}

// Lays out small formulas and compares their sizes with each other, so that no check rests on the
// exact measures of a font.
void TestFormulaRecognition::rendersTheFormulaElements()
{
    MmlDocument document;
    document.setBaseFontPointSize(32);
    // Content that does not parse gives the invalid size (-1, -1), which fails the comparisons
    // below instead of letting an earlier layout pass for the new one.
    const auto sizeOf = [&document](const QString &body) {
        if (!document.setContent(math(body)))
            return QSize();
        return document.size();
    };
    const QSize letter = sizeOf(QStringLiteral("<mi>x</mi>"));
    QVERIFY(!letter.isEmpty());
    const QSize power = sizeOf(QStringLiteral("<msup><mi>x</mi><mn>2</mn></msup>"));
    QVERIFY(power.width() > letter.width());
    QVERIFY(power.height() >= letter.height());
    const QSize fraction = sizeOf(QStringLiteral("<mfrac><mi>x</mi><mn>2</mn></mfrac>"));
    // Numerator and denominator are stacked, so the fraction has to be clearly taller than one
    // line; one and a half letter heights is a low bound for that.
    QVERIFY(fraction.height() > letter.height() * 3 / 2);
    const QSize root = sizeOf(QStringLiteral("<msqrt><mi>x</mi></msqrt>"));
    QVERIFY(root.width() > letter.width());
    QVERIFY(root.height() > letter.height());
    const QSize indexed = sizeOf(QStringLiteral("<mroot><mi>x</mi><mn>3</mn></mroot>"));
    // The small index may fit into the room the root sign takes anyway, so equal width is
    // accepted.
    QVERIFY(indexed.width() >= root.width());

    // A bigger base size makes a bigger formula.
    document.setBaseFontPointSize(64);
    // The document still holds the mroot formula. The new base size has to reach the layout
    // without another setContent.
    QVERIFY(document.size().height() > indexed.height());

    QImage image(document.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and inkPixels counts by alpha, so the image has to start
    // out transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    document.paint(&painter, QPoint(0, 0));
    painter.end();
    // 50 is just a floor that tells a drawn formula from an empty image or a few stray pixels.
    QVERIFY(inkPixels(image) > 50);
}

// Pairs refused content with the line the error must name, counted from 1. In the first row mtable
// follows two line breaks, hence 3; a 0 means that the line is not checked.
void TestFormulaRecognition::refusesWhatItCannotDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("unknown element") << "<math>\n<mrow>\n<mtable/></mrow></math>" << 3;
    QTest::newRow("fraction with one part") << "<math>\n<mfrac><mn>1</mn></mfrac></math>" << 2;
    QTest::newRow("not closed") << "<math>\n<mi>x</mi>" << 2;
    QTest::newRow("no formula") << "<html/>" << 1;
    QTest::newRow("empty") << "" << 0;
}

void TestFormulaRecognition::refusesWhatItCannotDraw()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    MmlDocument document;
    // A valid formula goes in first. Without it the document would be empty all along, and the
    // last two checks could not show that a refusal clears it.
    QVERIFY(document.setContent(math(QStringLiteral("<mi>x</mi>"))));
    QString error;
    // -1 is no line number, so the comparison fails if setContent leaves the position unset.
    int errorLine = -1;
    int errorColumn = -1;
    QVERIFY(!document.setContent(text, &error, &errorLine, &errorColumn));
    QVERIFY(!error.isEmpty());
    if (line > 0)
        QCOMPARE(errorLine, line);
    // Nothing of the previous formula is left to paint.
    QVERIFY(document.isEmpty());
    QVERIFY(document.size().isEmpty());
}

// The facade makes its input and pad at the first showFormula, not in the constructor, and keeps
// them from then on.
void TestFormulaRecognition::showingCreatesOnePadPerFacade()
{
    FormulaRecognition board(nullptr);
    QVERIFY(!board.formulaInput());
    board.showFormula();
    MathFormulaInput *input = board.formulaInput();
    QVERIFY(input);
    // As a child of the facade, the input is deleted together with it.
    QCOMPARE(input->parent(), &board);
    FormulaPad *pad = input->platformInput()->pad();
    QVERIFY(pad);
    QVERIFY(pad->isVisible());
    QVERIFY(input->platformInput()->renderAsImage());

    // Closing only hides; showing again reuses the same pad.
    pad->findChild<QPushButton *>(QStringLiteral("close"))->click();
    QVERIFY(!pad->isVisible());
    board.showFormula();
    QCOMPARE(board.formulaInput(), input);
    QCOMPARE(input->platformInput()->pad(), pad);
    QVERIFY(pad->isVisible());

    // The first board and its pad are still alive, so two different pointers really mean two pads.
    FormulaRecognition editor(nullptr);
    editor.showFormula();
    QVERIFY(editor.formulaInput()->platformInput()->pad() != pad);
}

// Follows a typed formula through the pad's own widgets to the signal of the facade.
void TestFormulaRecognition::insertedFormulaArrivesAsAPicture()
{
    FormulaRecognition board(nullptr);
    QSignalSpy pictures(&board, &FormulaRecognition::detectedImges);
    QSignalSpy texts(&board, &FormulaRecognition::detectedFormula);
    board.showFormula();
    FormulaPad *pad = board.formulaInput()->platformInput()->pad();
    auto *insert = pad->findChild<QPushButton *>(QStringLiteral("insert"));
    QVERIFY(!insert->isEnabled());

    // The MathML and the button are checked with no wait in between, so the pad has to update
    // while the text is being set.
    pad->findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(QStringLiteral("x^2+1"));
    QCOMPARE(pad->mathMl(), FormulaTextConverter::toMathMl(QStringLiteral("x^2+1")));
    QVERIFY(insert->isEnabled());
    insert->click();

    // A pad opened by showFormula is in picture mode, so the formula goes out as an image and the
    // text signal stays silent.
    QCOMPARE(pictures.count(), 1);
    QCOMPARE(texts.count(), 0);
    const QList<QImage> images = pictures.first().first().value<QList<QImage>>();
    QCOMPARE(images.size(), 1);
    const QImage image = images.first();
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QVERIFY(image.width() > image.height());
    QVERIFY(inkPixels(image) > 50);
    // The corner stays see-through: the picture sits on the page without a background.
    QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
    // The pad hides and starts empty next time.
    QVERIFY(!pad->isVisible());
    QVERIFY(pad->formulaText().isEmpty());
}

// Pairs MathML as received with an unprefixed spelling that must paint the same picture. Only the
// prefix of element names may go; a colon within text, as in "Sum: m:n", belongs to the formula.
void TestFormulaRecognition::insertRendersTheMathMl_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("plain");
    QTest::newRow("text with a colon") << math(QStringLiteral("<mtext>Sum:</mtext>"))
                                       << math(QStringLiteral("<mtext>Sum:</mtext>"));
    QTest::newRow("prefixed element names")
            << QStringLiteral("<m:math xmlns:m=\"http://www.w3.org/1998/Math/MathML\">"
                              "<m:mi>x</m:mi><m:mo>+</m:mo><m:mn>1</m:mn></m:math>")
            << math(QStringLiteral("<mi>x</mi><mo>+</mo><mn>1</mn>"));
    // The prefix m is not declared in this row, and the formula has to be read all the same.
    QTest::newRow("prefixed, text with a colon")
            << QStringLiteral("<m:math><m:mtext>Sum: m:n</m:mtext></m:math>")
            << math(QStringLiteral("<mtext>Sum: m:n</mtext>"));
}

void TestFormulaRecognition::insertRendersTheMathMl()
{
    QFETCH(QString, received);
    QFETCH(QString, plain);
    FormulaRecognition board(nullptr);
    QSignalSpy pictures(&board, &FormulaRecognition::detectedImges);
    board.showFormula();
    MathFormulaInputPad *input = board.formulaInput()->platformInput();
    // Calls the slot directly, because the converter behind the pad's text field writes no
    // prefixed elements.
    input->onInsert(received);
    QCOMPARE(pictures.count(), 1);
    const QList<QImage> images = pictures.first().first().value<QList<QImage>>();
    QCOMPARE(images.size(), 1);

    // The picture is the plain formula's, letter for letter.
    MmlDocument document;
    // Has to be the base size the input renders with; otherwise the two pictures would differ in
    // their dimensions.
    document.setBaseFontPointSize(32);
    QVERIFY(document.setContent(plain));
    QImage expected(document.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    document.paint(&painter, QPoint(0, 0));
    painter.end();
    QCOMPARE(images.first(), expected);
    QVERIFY(!input->pad()->isVisible());
}

void TestFormulaRecognition::unreadableMathMlKeepsThePadOpen()
{
    FormulaRecognition board(nullptr);
    QSignalSpy pictures(&board, &FormulaRecognition::detectedImges);
    board.showFormula();
    MathFormulaInputPad *input = board.formulaInput()->platformInput();
    // Announces the message, and the test fails if it does not come. The column is matched by any
    // number, so just the line is fixed.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Parse error: line 1, col \\d+: ")));
    input->onInsert(QStringLiteral("<math><mi>x</math>"));
    QCOMPARE(pictures.count(), 0);
    QVERIFY(input->pad()->isVisible());

    // The pad still takes a formula that does parse.
    input->onInsert(QStringLiteral("<m:math><m:mi>x</m:mi></m:math>"));
    QCOMPARE(pictures.count(), 1);
}

// An input pad made on its own works in text mode, unlike one opened through showFormula. It then
// passes the string on with its prefix and draws nothing.
void TestFormulaRecognition::textModePassesTheMathMlAsReceived()
{
    MathFormulaInputPad input;
    QSignalSpy pictures(&input, &MathFormulaInputPad::detectedImges);
    QSignalSpy texts(&input, &MathFormulaInputPad::detectedFormula);
    const QString received = QStringLiteral("<m:math><m:mi>x</m:mi></m:math>");
    input.onInsert(received);
    QCOMPARE(pictures.count(), 0);
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), received);
}

void TestFormulaRecognition::handwritingFillsTheFormula()
{
    FormulaPad pad;
    pad.resize(800, 800);
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad, kConditionDeadlineMs));
    auto *canvas = pad.findChild<FormulaInkCanvas *>();
    QVERIFY(canvas);

    // "HELLO" in block capitals, 60 pixels tall: letters the reader knows well.
    const double s = 60.0 / 14.0;
    const QPointF o(60, 100);
    const auto at = [&](double x, double y) { return o + QPointF(x, y) * s; };
    QList<QList<QPointF>> strokes = {{at(0, 0), at(0, 14)},
                                     {at(10, 0), at(10, 14)},
                                     {at(0, 7), at(10, 7)},
                                     {at(25, 0), at(15, 0), at(15, 14), at(25, 14)},
                                     {at(15, 7), at(23, 7)},
                                     {at(30, 0), at(30, 14), at(40, 14)},
                                     {at(45, 0), at(45, 14), at(55, 14)}};
    // The O is one closed stroke of 33 points. It starts at the top at (65, 0), passes the right
    // side (70, 7) at i = 8 and comes back to its start at i = 32.
    QList<QPointF> ring;
    for (int i = 0; i <= 32; ++i) {
        const double a = 2 * M_PI * i / 32;
        ring.append(at(65 + 5 * std::sin(a), 7 - 7 * std::cos(a)));
    }
    strokes.append(ring);
    for (const QList<QPointF> &stroke : strokes)
        drawStroke(canvas, stroke);
    // Seven strokes for H, E and the two Ls plus the ring make eight, and each press and release
    // has to leave one of its own on the canvas.
    QCOMPARE(canvas->strokes().size(), strokes.size());

    // Polls until the whole word is there, so a reading of the first few strokes does not fail the
    // test.
    QTRY_COMPARE_WITH_TIMEOUT(pad.formulaText(), QStringLiteral("HELLO"), kReadTimeoutMs);
    QVERIFY(!pad.mathMl().isEmpty());

    // Clearing has to empty strokes, text and MathML together and at once; nothing waits between
    // the click and the checks.
    pad.findChild<QPushButton *>(QStringLiteral("clear"))->click();
    QVERIFY(canvas->strokes().isEmpty());
    QVERIFY(pad.formulaText().isEmpty());
    QVERIFY(pad.mathMl().isEmpty());
}

TAVRIN_TEST_MAIN(TestFormulaRecognition)
#include "tst_formularecognition.moc"
