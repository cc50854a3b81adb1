/*
 * Exercises the plotter keypad's handwriting key from the click to the resulting keypad text.
 * init() builds a fresh board window and plot before every test, and openPad() clicks through plot
 * and keypad to the formula pad. A test then types into the pad's line edit or draws on its
 * canvas, and the insert button hands the formula to the keypad, where it is read back as lexemes,
 * display text or a plotted curve. initTestCase() runs before all of this, because it sets the
 * recogniser folder and registers the handwritten input.
 */
#include "board/keypadformulainput.h"
#include "common/testenvironment.h"
#include "core/formulafunction.h"
#include "core/ocrengine.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "instruments/formulablockmode1.h"
#include "instruments/formulawidget.h"
#include "instruments/functionplot.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "recognition/formula/formulainkcanvas.h"
#include "recognition/formula/formulapad.h"
#include "recognition/formula/formularecognition.h"
#include "recognition/formula/mathformulainput.h"
#include "recognition/formula/mathformulainputpad.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtMath>

#include <memory>

namespace {
// Upper limit for the handwriting test's wait; the wait polls and ends as soon as the expected
// text appears.
constexpr int kReadTimeoutMs = 30000;

// Plays one pen stroke: a press at the first point, moves along each segment, a release at the
// last point. sendEvent() delivers synchronously, so the canvas has received the whole stroke when
// this returns. The list must not be empty, because first() and last() are taken from it
// unchecked.
void drawStroke(QWidget *canvas, const QList<QPointF> &points)
{
    const auto send = [canvas](QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, canvas->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
    for (int i = 1; i < points.size(); ++i) {
        const QPointF from = points.at(i - 1), to = points.at(i);
        // The eighth move lands exactly on the segment's end. From (120, 180) to (210, 270) the
        // first move is at (131.25, 191.25).
        for (int step = 1; step <= 8; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 8.0, Qt::LeftButton);
    }
    // A release event reports the buttons still held afterwards, hence NoButton here while the
    // moves carry LeftButton.
    send(QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
}
} // namespace

// The plotter keypad's handwriting key: the formula pad it opens is its own, and what the
// teacher inserts there arrives on the keypad as one piece of text.
class TestKeypadFormulaInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handwritingKeySitsBesideThePowerKeys();
    void insertedLineBecomesOneLexeme_data();
    void insertedLineBecomesOneLexeme();
    void insertedPowerIsPlotted();
    void writtenPowerReachesTheKeypad();

private:
    void click(QWidget *root, const QString &name);
    // Opens the keypad and its handwriting pad.
    FormulaPad *openPad();

    std::unique_ptr<QWidget> m_board;
    // Set anew by init() and not reset by cleanup(), so use it only between the two.
    FunctionPlot *m_plot = nullptr;
};

void TestKeypadFormulaInput::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    KeypadFormulaInput::registerWithKeypad();
}

void TestKeypadFormulaInput::init()
{
    m_board = std::make_unique<QWidget>();
    m_board->resize(1200, 900);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
    Settings::instance()->mainWindow = m_board.get();
    m_plot = new FunctionPlot(m_board.get());
    m_plot->showPlot();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot, kConditionDeadlineMs));
}

void TestKeypadFormulaInput::cleanup()
{
    // Cleared before the board is destroyed, so the global setting never points at a dead widget.
    Settings::instance()->mainWindow = nullptr;
    m_board.reset();
}

// Clicks the centre of the first visible descendant with this object name, passing over hidden
// widgets that share it. A failed check returns from this helper only, so the caller still runs on
// with the failure recorded.
void TestKeypadFormulaInput::click(QWidget *root, const QString &name)
{
    QWidget *widget = nullptr;
    for (QWidget *candidate : root->findChildren<QWidget *>(name)) {
        if (candidate->isVisible()) {
            widget = candidate;
            break;
        }
    }
    QVERIFY2(widget, qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Returns null if the keypad stays hidden, the handwritten input is absent or of another class, or
// the pad is not visible. Callers check the result before using it.
FormulaPad *TestKeypadFormulaInput::openPad()
{
    click(m_plot, QStringLiteral("formulaButton"));
    FormulaWidget *keypad = m_plot->keypad();
    if (!keypad->isVisible())
        return nullptr;
    click(keypad->block1(), QStringLiteral("recoButton"));
    auto *input = qobject_cast<KeypadFormulaInput *>(keypad->block1()->handwrittenInput());
    if (!input || !input->recognition()->formulaInput())
        return nullptr;
    FormulaPad *pad = input->recognition()->formulaInput()->platformInput()->pad();
    return pad && pad->isVisible() ? pad : nullptr;
}

void TestKeypadFormulaInput::handwritingKeySitsBesideThePowerKeys()
{
    click(m_plot, QStringLiteral("formulaButton"));
    FormulaBlockMode1 *page = m_plot->keypad()->block1();
    auto *reco = page->findChild<QWidget *>(QStringLiteral("recoButton"));
    auto *xu = page->findChild<QWidget *>(QStringLiteral("powxuButton"));
    auto *ax = page->findChild<QWidget *>(QStringLiteral("powaxButton"));
    QVERIFY(reco && xu && ax);
    QVERIFY(reco->isVisible());
    QCOMPARE(reco->height(), 70);
    QCOMPARE(reco->geometry().center().y(), ax->geometry().center().y());
    // QRect::right() is left + width - 1, so the strict comparison accepts keys that touch but
    // rejects keys that overlap by even one pixel.
    QVERIFY(xu->geometry().right() < ax->geometry().left());
    QVERIFY(ax->geometry().right() < reco->geometry().left());
    // It spans the last two columns: as wide as two keys and the gap between them.
    auto *tan = page->findChild<QWidget *>(QStringLiteral("tanButton"));
    auto *cot = page->findChild<QWidget *>(QStringLiteral("cotButton"));
    QCOMPARE(reco->geometry().left(), tan->geometry().left());
    QCOMPARE(reco->geometry().right(), cot->geometry().right());
}

// A row fills either lexeme or message. A null lexeme marks a formula the keypad has to refuse,
// and the test branches on that.
void TestKeypadFormulaInput::insertedLineBecomesOneLexeme_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lexeme");
    QTest::addColumn<QString>("message");
    QTest::newRow("power") << "x^2+1"
                           << "pow(x,2)+1" << QString();
    QTest::newRow("root") << "sqrt(x)"
                          << "pow(x,0.5)" << QString();
    QTest::newRow("factorial") << "x!" << QString() << "This formula cannot be plotted: x!";
}

void TestKeypadFormulaInput::insertedLineBecomesOneLexeme()
{
    QFETCH(QString, line);
    QFETCH(QString, lexeme);
    QFETCH(QString, message);

    QSignalSpy messages(m_plot, &FunctionPlot::userMessage);
    int images = 0;
    connect(m_plot, &FunctionPlot::createImage, this, [&images](QPixmap &) { ++images; });
    FormulaPad *pad = openPad();
    QVERIFY(pad);
    FormulaWidget *keypad = m_plot->keypad();
    click(keypad, QStringLiteral("digit2Button"));
    click(keypad, QStringLiteral("multiplyButton"));
    // Taken after "2" and "*" are entered, so the later comparisons also show that earlier input
    // survives the insertion.
    const QStringList before = keypad->lexemes();

    auto *input = qobject_cast<KeypadFormulaInput *>(keypad->block1()->handwrittenInput());
    QSignalSpy pictures(input->recognition(), &FormulaRecognition::detectedImges);
    pad->findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(line);
    auto *insert = pad->findChild<QPushButton *>(QStringLiteral("insert"));
    // Checked with no wait after setText(), so the button has to be enabled by the time that call
    // returns.
    QVERIFY(insert->isEnabled());
    insert->click();
    QVERIFY(!pad->isVisible());
    QVERIFY(pad->formulaText().isEmpty());
    // The pad's formula never becomes a picture: nothing goes to the board.
    QCOMPARE(pictures.count(), 0);
    QCOMPARE(images, 0);

    // A refused formula such as "x!" must leave the lexemes as they were and produce exactly one
    // message.
    if (lexeme.isNull()) {
        QCOMPARE(keypad->lexemes(), before);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        return;
    }
    QCOMPARE(messages.count(), 0);
    // For "sqrt(x)" the list grows by the single entry "pow(x,0.5)" and the display reads
    // "2*pow(x,0.5)".
    QCOMPARE(keypad->lexemes(), before + QStringList{lexeme});
    QCOMPARE(keypad->displayText(), QStringLiteral("2*") + lexeme);
    // One backspace takes the whole written formula away.
    click(keypad, QStringLiteral("backspace"));
    QCOMPARE(keypad->lexemes(), before);
}

void TestKeypadFormulaInput::insertedPowerIsPlotted()
{
    FormulaPad *pad = openPad();
    QVERIFY(pad);
    pad->findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(QStringLiteral("x^2+1"));
    pad->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    FormulaWidget *keypad = m_plot->keypad();
    QCOMPARE(keypad->displayText(), QStringLiteral("pow(x,2)+1"));
    click(keypad, QStringLiteral("applyButton"));
    QVERIFY(!keypad->isVisible());
    QCOMPARE(m_plot->view()->plots().size(), 1);
    FunctionPlotData *curve = m_plot->view()->plots().at(0);
    QVERIFY(!curve->error);
    QCOMPARE(curve->function->value(1.0, nullptr), 2.0);
    // The sampled curve passes through (1, 2): scene (S, -2S) without pan.
    const double s = m_plot->view()->plotScale();
    const QPainterPath path = curve->path->path();
    bool near = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF point = path.elementAt(i);
        // Only the path's own points are compared, not the lines between them. The slope at x = 1
        // is 2, so a sample may lie roughly 0.89 scene units to either side before its distance
        // exceeds 2.
        near = near || QLineF(point, QPointF(s, -2 * s)).length() < 2.0;
    }
    QVERIFY(near);
}

void TestKeypadFormulaInput::writtenPowerReachesTheKeypad()
{
    QString error;
    // Without a working recogniser the test is skipped, not failed; the other tests type their
    // formula and do not need one.
    if (!OcrEngineLoader::createEngine(&error))
        QSKIP(qPrintable(QStringLiteral("The handwriting recogniser is not installed: ") + error));
    FormulaPad *pad = openPad();
    QVERIFY(pad);
    auto *canvas = pad->findChild<FormulaInkCanvas *>();
    QVERIFY(canvas);
    // Waits for the layout to give the canvas its width; the strokes below reach to about x = 293.
    QTRY_VERIFY(canvas->width() > 400);

    // An x, then a 2 of the same height raised well above the x's middle.
    const double h = 90;
    const QPointF o(120, 180);
    drawStroke(canvas, {o, o + QPointF(h, h)});
    drawStroke(canvas, {o + QPointF(h, 0), o + QPointF(0, h)});
    // With h = 90 this is (235, 126). The x covers 120 to 210 across and 180 to 270 down, so the 2
    // starts 25 pixels to its right and ends at y = 216, above the x's middle at 225.
    const QPointF t = o + QPointF(h + 25, -0.6 * h);
    // The 2 is laid out 62 units high, and this factor scales it to h.
    const double k = h / 62.0;
    QList<QPointF> two;
    // The arc runs from the left edge over the top to the lower right. The sine is subtracted
    // because y grows downwards in the widget.
    for (int degrees = 190; degrees >= -40; degrees -= 10) {
        const double a = qDegreesToRadians(double(degrees));
        two.append(t + QPointF(18 + 18 * qCos(a), 18 - 18 * qSin(a)) * k);
    }
    two << t + QPointF(0, 62) * k << t + QPointF(40, 62) * k;
    drawStroke(canvas, two);
    QTRY_COMPARE_WITH_TIMEOUT(pad->formulaText(), QStringLiteral("x^2"), kReadTimeoutMs);
    pad->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    // value(0) yields an empty string for an empty list, so a missing lexeme fails the comparison
    // instead of stopping the program.
    QCOMPARE(m_plot->keypad()->lexemes().value(0), QStringLiteral("pow(x,2)"));
}

TAVRIN_TEST_MAIN(TestKeypadFormulaInput)
#include "tst_keypadformulainput.moc"
