/*
 * Tests the function plot window from its tool bar down to the curve, mostly by clicking widgets
 * found by object name. A formula starts as keys on the keypad, leaves it through formulaCreated
 * when applied, and ends either as an entry in the view's plots() or as a message to the user with
 * the keypad open again. Pen, marker, width and zoom are chosen in the window and checked again in
 * the view. Each test function and data row gets its own window over a shown board, and a page or
 * pad must be open before its keys can be clicked.
 */
#include "common/testenvironment.h"
#include "core/formulafunction.h"
#include "instruments/colorpicker.h"
#include "instruments/formulablockmode1.h"
#include "instruments/formulanumberwidget.h"
#include "instruments/formulawidget.h"
#include "instruments/functionplot.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/functionplotpath.h"

#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include <memory>

class TestFunctionPlot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void insertHandsThePlotToTheBoard();
    void keypadPlotsTheFormula();
    void keypadLexemes_data();
    void keypadLexemes();
    void keypadSendsOnlyAFormula();
    void formulasThePlotCannotDraw_data();
    void formulasThePlotCannotDraw();
    void numberPadAsksForTheBase_data();
    void numberPadAsksForTheBase();
    void cancelledNumberPadAnswersNoKey();
    void pickerSetsPenAndMarker();
    void pickerMarksTheChoice_data();
    void pickerMarksTheChoice();
    void sliderZooms_data();
    void sliderZooms();
    void reopeningEmptiesAndResetsTheZoom();

private:
    void click(QWidget *root, const QString &name);
    QString keypadText() const;

    std::unique_ptr<QWidget> m_board;
    // Deleted by m_board as its Qt parent; a new one is made for each test and data row.
    FunctionPlot *m_plot = nullptr;
};

void TestFunctionPlot::init()
{
    m_board = std::make_unique<QWidget>();
    m_board->resize(1200, 800);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
    m_plot = new FunctionPlot(m_board.get());
    // The window is opened through the same call that reopens it later, so the tests start from
    // the state that call sets up.
    m_plot->showPlot();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot, kConditionDeadlineMs));
}

void TestFunctionPlot::cleanup()
{
    m_board.reset();
}

void TestFunctionPlot::click(QWidget *root, const QString &name)
{
    // Keys of the same name live on both function pages and on the number pad: take the
    // one the teacher sees.
    QWidget *widget = nullptr;
    for (QWidget *candidate : root->findChildren<QWidget *>(name)) {
        if (candidate->isVisible()) {
            widget = candidate;
            break;
        }
    }
    // On failure this returns from click() only. The test is marked as failed, but the calling
    // function goes on with its next line.
    QVERIFY2(widget, qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QString TestFunctionPlot::keypadText() const
{
    return m_plot->keypad()->displayText();
}

void TestFunctionPlot::insertHandsThePlotToTheBoard()
{
    QCOMPARE(m_plot->size(), m_board->size());
    QCOMPARE(m_plot->view()->size(), m_board->size());

    QPixmap picture;
    int count = 0;
    // The handler copies the picture, which it gets by reference. It also writes to locals of this
    // function, which works because m_plot, the sender, is used by this test alone and destroyed
    // in cleanup().
    connect(m_plot, &FunctionPlot::createImage, this, [&](QPixmap &image) {
        picture = image;
        ++count;
    });
    // The picker is opened first so that the screenshot can be seen to close it while the plot
    // itself stays open.
    m_plot->selectPen();
    QVERIFY(m_plot->colorPicker()->isVisible());
    click(m_plot, QStringLiteral("screenshotButton"));
    QCOMPARE(count, 1);
    QVERIFY(!m_plot->colorPicker()->isVisible());
    QVERIFY(m_plot->isVisible());
    QCOMPARE(picture.size(), m_plot->view()->size());

    // An empty plot still shows its axes: black pixels along the x axis, a red origin.
    const QImage image = picture.toImage();
    // The origin starts in the middle, at (600, 400) for a picture of 1200 by 800. The point 200
    // pixels to its right lies on the x axis and must be nearly black.
    const QPoint centre(image.width() / 2, image.height() / 2);
    QCOMPARE(QColor(image.pixel(centre)).red(), 255);
    QVERIFY(QColor(image.pixel(centre.x() + 200, centre.y())).value() < 60);

    // The axes follow a pan: the origin moves with the pointer's drag.
    m_plot->view()->moveCenterPoint(QPointF(100, 0));
    click(m_plot, QStringLiteral("screenshotButton"));
    const QImage panned = picture.toImage();
    QCOMPARE(QColor(panned.pixel(centre + QPoint(100, 0))).red(), 255);
    // The old centre must no longer be the red origin mark: either it is dark, as on the axis, or
    // it has green in it, as a light background does.
    QVERIFY(QColor(panned.pixel(centre)).red() < 100 || QColor(panned.pixel(centre)).green() > 100);
    // The y axis moved along, so a point 200 pixels above the new origin is dark.
    QVERIFY(QColor(panned.pixel(centre.x() + 100, centre.y() - 200)).value() < 60);
}

void TestFunctionPlot::keypadPlotsTheFormula()
{
    click(m_plot, QStringLiteral("formulaButton"));
    FormulaWidget *keypad = m_plot->keypad();
    QVERIFY(keypad->isVisible());
    // The function key types the name and its opening bracket together, so only the closing
    // bracket needs a key of its own.
    click(keypad, QStringLiteral("sinButton"));
    click(keypad, QStringLiteral("xButton"));
    click(keypad, QStringLiteral("rightBracketButton"));
    click(keypad, QStringLiteral("plusButton"));
    click(keypad, QStringLiteral("digit2Button"));
    click(keypad, QStringLiteral("multiplyButton"));
    click(keypad, QStringLiteral("piButton"));
    QCOMPARE(keypadText(), QStringLiteral("sin(x)+2*pi"));
    click(keypad, QStringLiteral("applyButton"));
    QVERIFY(!keypad->isVisible());
    // Applying closes the keypad and leaves one curve that has something drawn.
    QCOMPARE(m_plot->view()->plots().size(), 1);
    QVERIFY(!m_plot->view()->plots().at(0)->path->path().isEmpty());

    // Reopening the keypad clears it.
    click(m_plot, QStringLiteral("formulaButton"));
    QCOMPARE(keypadText(), QString());
    click(keypad, QStringLiteral("cancelButton"));
    QVERIFY(!keypad->isVisible());
}

void TestFunctionPlot::keypadLexemes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("formula");

    // The three keys make the pieces "sin(", "x" and ")", so three backspaces empty the text.
    QTest::newRow("function and backspaces")
            << QStringList{"sinButton", "xButton",   "rightBracketButton",
                           "backspace", "backspace", "backspace"}
            << "";
    // One backspace takes away all seven characters of "arccos(" and leaves "1-".
    QTest::newRow("backspace removes a whole function")
            << QStringList{"digit1Button", "minusButton", "arccosButton", "backspace"} << "1-";
    QTest::newRow("digits and operators")
            << QStringList{"leftBracketButton", "digit3Button", "dotButton",         "digit5Button",
                           "divideButton",      "xButton",      "rightBracketButton"}
            << "(3.5/x)";
    // Clearing drops the 7, and typing goes on from an empty text.
    QTest::newRow("clear") << QStringList{"digit7Button", "clearButton", "digit8Button"} << "8";
    // The mode key turns to page 2, whose function keys insert the name with its argument.
    // "tan(x)" is therefore one piece, removed by one backspace.
    QTest::newRow("page 2 function is one piece")
            << QStringList{"modeButton", "tanButton", "backspace", "cotButton"} << "cot(x)";
}

void TestFunctionPlot::keypadLexemes()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, formula);
    click(m_plot, QStringLiteral("formulaButton"));
    FormulaWidget *keypad = m_plot->keypad();
    for (const QString &key : keys) {
        click(keypad, key);
    }
    QCOMPARE(keypadText(), formula);
}

void TestFunctionPlot::keypadSendsOnlyAFormula()
{
    // The two spies stand at both ends of the path: the keypad sending a formula and the view
    // refusing one.
    QSignalSpy errors(m_plot->view(), &FunctionPlotGraphicsView::plotCreationError);
    FormulaWidget *keypad = m_plot->keypad();
    QSignalSpy sent(keypad, &FormulaWidget::formulaCreated);

    click(m_plot, QStringLiteral("formulaButton"));
    // Applying an empty keypad just closes it; nothing is sent and no error follows.
    click(keypad, QStringLiteral("applyButton"));
    QCOMPARE(sent.count(), 0);
    QVERIFY(!keypad->isVisible());

    // A formula the plot cannot draw is named and comes back in the keypad, key by key.
    QSignalSpy messages(m_plot, &FunctionPlot::userMessage);
    click(m_plot, QStringLiteral("formulaButton"));
    click(keypad, QStringLiteral("digit2Button"));
    click(keypad, QStringLiteral("xButton"));
    click(keypad, QStringLiteral("applyButton"));
    // The formula is sent once, refused once and reported once. A second count anywhere would mean
    // a doubled connection or a retry.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("2x"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(m_plot->view()->plots().isEmpty());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("This formula cannot be plotted: 2x"));
    QVERIFY(keypad->isVisible());
    // The keypad gets back the separate pieces, not one string, so a backspace would again remove
    // one key's worth.
    QCOMPARE(keypad->lexemes(), (QStringList{QStringLiteral("2"), QStringLiteral("x")}));
    click(keypad, QStringLiteral("cancelButton"));
    QVERIFY(!keypad->isVisible());

    // The mode key is checked while page 1 shows.
    click(m_plot, QStringLiteral("formulaButton"));
    auto *mode = keypad->findChild<CustomWidget *>(QStringLiteral("modeButton"));
    QVERIFY(mode->isChecked());
    QVERIFY(keypad->block1()->isVisible());
    click(keypad, QStringLiteral("modeButton"));
    QVERIFY(!mode->isChecked());
    QVERIFY(!keypad->block1()->isVisible());
}

void TestFunctionPlot::formulasThePlotCannotDraw_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("plotted");
    QTest::newRow("number before x") << "2x" << false;
    QTest::newRow("open bracket") << "sin(x" << false;
    QTest::newRow("number called") << "2(x+1)" << false;
    // The base comes first and has to be a number, so x in its place is refused while "log(2,x)"
    // is accepted.
    QTest::newRow("variable logarithm base") << "log(x,10)" << false;
    QTest::newRow("sine") << "sin(x)" << true;
    QTest::newRow("pole") << "1/x" << true;
    QTest::newRow("constant") << "pi" << true;
    QTest::newRow("root") << "pow(x,0.5)" << true;
    // Arithmetic never fails: no finite sample is still a curve, said nothing about.
    QTest::newRow("no finite sample") << "pow(0-1,0.5)" << true;
}

void TestFunctionPlot::formulasThePlotCannotDraw()
{
    QFETCH(QString, formula);
    QFETCH(bool, plotted);
    FunctionPlotGraphicsView *view = m_plot->view();
    // This curve is there so that a refused formula can be shown to leave earlier work alone.
    view->createPlot(QStringLiteral("x"));
    QCOMPARE(view->plots().size(), 1);
    FunctionPlotData *earlier = view->plots().first();
    const int items = view->scene()->items().size();
    QSignalSpy messages(m_plot, &FunctionPlot::userMessage);

    view->createPlot(formula);
    QCOMPARE(view->plots().size(), plotted ? 2 : 1);
    // An accepted formula adds exactly one item to the scene; a refused one leaves nothing behind.
    QCOMPARE(view->scene()->items().size(), items + (plotted ? 1 : 0));
    QCOMPARE(view->plots().first(), earlier);
    if (plotted) {
        QCOMPARE(messages.count(), 0);
    } else {
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(),
                 QStringLiteral("This formula cannot be plotted: ") + formula);
    }

    // The earlier curve still follows a pan.
    const QPainterPath before = earlier->path->path();
    view->moveCenterPoint(QPointF(0, 40));
    // A pan of 40 pixels moves the existing path down by exactly that much, without changing its
    // shape.
    QCOMPARE(earlier->path->path(), before.translated(0, 40));
}

void TestFunctionPlot::numberPadAsksForTheBase_data()
{
    QTest::addColumn<QString>("functionKey");
    // An empty list marks a function key that opens no number pad; the test then skips the pad's
    // part.
    QTest::addColumn<QStringList>("padKeys");
    QTest::addColumn<QStringList>("afterKeys");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // The key opens the pad, 2 goes in as the base, and the formula gives 3 at x = 8 because 2 to
    // the power 3 is 8.
    QTest::newRow("logarithm to base 2")
            << "logButton" << QStringList{"digit2Button"}
            << QStringList{"xButton", "rightBracketButton"} << "log(2,x)" << 8.0 << 3.0;
    QTest::newRow("power of one half")
            << "powaxButton" << QStringList{"digit0Button", "dotButton", "digit5Button"}
            << QStringList{"xButton", "rightBracketButton"} << "pow(0.5,x)" << 2.0 << 0.25;
    // This key writes "pow(x," itself, so the exponent is typed on the main keypad: 3 squared is
    // 9.
    QTest::newRow("x to a power") << "powxuButton" << QStringList{}
                                  << QStringList{"digit2Button", "rightBracketButton"} << "pow(x,2)"
                                  << 3.0 << 9.0;
}

void TestFunctionPlot::numberPadAsksForTheBase()
{
    QFETCH(QString, functionKey);
    QFETCH(QStringList, padKeys);
    QFETCH(QStringList, afterKeys);
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(double, y);

    click(m_plot, QStringLiteral("formulaButton"));
    FormulaWidget *keypad = m_plot->keypad();
    FormulaNumberWidget *pad = keypad->block1()->numberPad();
    click(keypad->block1(), functionKey);
    if (!padKeys.isEmpty()) {
        QVERIFY(pad->isVisible());
        QCOMPARE(pad->displayText(), QStringLiteral("a = "));
        // Keypad and pad have digit keys of the same name, so the search has to start at the pad
        // here.
        for (const QString &key : padKeys)
            click(pad, key);
        click(pad, QStringLiteral("applyButton"));
        QVERIFY(!pad->isVisible());
    }
    for (const QString &key : afterKeys)
        click(keypad, key);
    QCOMPARE(keypadText(), formula);
    click(keypad, QStringLiteral("applyButton"));
    QCOMPARE(m_plot->view()->plots().size(), 1);
    FunctionPlotData *data = m_plot->view()->plots().at(0);
    // QCOMPARE lets two doubles differ by a tiny relative amount, which a quotient of logarithms
    // such as the one for base 2 may need.
    QCOMPARE(data->function->value(x, nullptr), y);
}

void TestFunctionPlot::cancelledNumberPadAnswersNoKey()
{
    click(m_plot, QStringLiteral("formulaButton"));
    FormulaWidget *keypad = m_plot->keypad();
    FormulaNumberWidget *pad = keypad->block1()->numberPad();

    // OK without a number, or with two points, keeps the pad open.
    click(keypad->block1(), QStringLiteral("logButton"));
    click(pad, QStringLiteral("applyButton"));
    QVERIFY(pad->isVisible());
    // The four keys make "1.2.", which is no number, so the pad must refuse it just as it refused
    // no input.
    for (const char *key : {"digit1Button", "dotButton", "digit2Button", "dotButton"})
        click(pad, QString::fromLatin1(key));
    click(pad, QStringLiteral("applyButton"));
    QVERIFY(pad->isVisible());
    QCOMPARE(keypadText(), QString());

    click(pad, QStringLiteral("cancelButton"));
    QVERIFY(!pad->isVisible());
    // Cancelling must also forget the logarithm key. The 3 typed next belongs to the power key, so
    // the text is "pow(3," and holds no trace of "log(".
    click(keypad->block1(), QStringLiteral("powaxButton"));
    click(pad, QStringLiteral("digit3Button"));
    click(pad, QStringLiteral("applyButton"));
    QCOMPARE(keypadText(), QStringLiteral("pow(3,"));
}

void TestFunctionPlot::pickerSetsPenAndMarker()
{
    ColorPicker *picker = m_plot->colorPicker();
    click(m_plot, QStringLiteral("penButton"));
    QVERIFY(picker->isVisible());
    // QRect::bottom() is the last row inside the rectangle, so one is added. The picker then ends
    // exactly where the menu begins.
    QCOMPARE(picker->geometry().bottom() + 1, m_plot->findChild<QWidget *>("menuBg")->y());

    QSignalSpy changes(picker, &ColorPicker::penChanged);
    click(picker, QStringLiteral("color3"));
    QCOMPARE(changes.count(), 1);
    // Swatch names count from 1 and colour numbers from 0, so "color3" is sent as 2. The second
    // argument is the width, 4 until another is picked.
    QCOMPARE(changes.at(0).at(0).toInt(), 2);
    QCOMPARE(changes.at(0).at(1).toDouble(), 4.0);
    // penColor() takes a tool number: 1 is the pen, 2 the marker, and 3 has no colour and gives an
    // invalid one. Picking red for the pen leaves the marker black.
    QCOMPARE(m_plot->penColor(1), QColor(Qt::red));
    QCOMPARE(m_plot->penColor(2), QColor(Qt::black));
    QVERIFY(!m_plot->penColor(3).isValid());

    // The marker shares the pen's width.
    click(m_plot, QStringLiteral("markerButton"));
    QVERIFY(picker->isVisible());
    click(picker, QStringLiteral("size8"));
    // The colour sent is the marker's own black, number 1, although the pen was set to number 2
    // before. Only the width is common to both.
    QCOMPARE(changes.last().at(0).toInt(), 1);
    QCOMPARE(changes.last().at(1).toDouble(), 20.0);
    QCOMPARE(m_plot->penWidth(), 20.0);
    click(picker, QStringLiteral("color6"));
    QCOMPARE(m_plot->penColor(2), QColor(Qt::yellow));
    QCOMPARE(m_plot->penColor(1), QColor(Qt::red));
    QCOMPARE(m_plot->view()->cursor().pixmap().size(), QSize(20, 20));

    // New curves take the pen's colour.
    m_plot->view()->createPlot(QStringLiteral("x"));
    QCOMPARE(m_plot->view()->plots().at(0)->path->colour(), QColor(Qt::red));

    // A press on the plot hides the picker; the arrow tool pans.
    QTest::mousePress(m_plot->view()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(!picker->isVisible());
    click(m_plot, QStringLiteral("arrowButton"));
    QCOMPARE(m_plot->tool(), 0);
    // The window and its view each keep the tool, and both must change.
    QCOMPARE(m_plot->view()->tool(), 0);
}

void TestFunctionPlot::pickerMarksTheChoice_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("colourSwatch");
    QTest::addColumn<QString>("widthSwatch");

    QTest::newRow("black, 4") << 1 << 4.0 << "color2"
                              << "size3";
    // A width that no swatch offers is allowed: then only the colour is marked, which the empty
    // name stands for.
    QTest::newRow("white, width not in the list") << 0 << 5.0 << "color1"
                                                  << "";
    QTest::newRow("purple, 1") << 6 << 1.0 << "color7"
                               << "size1";
}

void TestFunctionPlot::pickerMarksTheChoice()
{
    QFETCH(int, colour);
    QFETCH(double, width);
    QFETCH(QString, colourSwatch);
    QFETCH(QString, widthSwatch);
    ColorPicker *picker = m_plot->colorPicker();
    picker->select(colour, width);
    QCOMPARE(picker->markedColorSwatch()->objectName(), colourSwatch);
    QVERIFY(picker->markedColorSwatch()->drawBorder());
    if (widthSwatch.isEmpty())
        QVERIFY(!picker->markedSizeSwatch());
    else
        QCOMPARE(picker->markedSizeSwatch()->objectName(), widthSwatch);
    // Counting the borders over the whole picker also catches a mark left on the swatch chosen
    // before.
    int marked = 0;
    for (CustomWidget *swatch : picker->findChildren<CustomWidget *>())
        marked += swatch->drawBorder() ? 1 : 0;
    QCOMPARE(marked, widthSwatch.isEmpty() ? 1 : 2);
}

void TestFunctionPlot::sliderZooms_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("scale");

    // The scale falls as the slider goes up, so position 1 is the closest view and 100 the
    // farthest.
    QTest::newRow("closest") << 1 << 499.4;
    QTest::newRow("20") << 20 << 333.3;
    QTest::newRow("40") << 40 << 166.7;
    QTest::newRow("start") << 80 << 55.56;
    QTest::newRow("farthest") << 100 << 37.04;
}

void TestFunctionPlot::sliderZooms()
{
    QFETCH(int, position);
    QFETCH(double, scale);
    // A slider reports only a change of value. It may already stand at 80, so it is first moved
    // somewhere else: to 81 for the row that tests 80, and to 80 for the others.
    m_plot->scaleSlider()->setValue(position == 80 ? 81 : 80);
    m_plot->scaleSlider()->setValue(position);
    // The expected figures are rounded to one decimal.
    QVERIFY(std::abs(m_plot->plotScale() - scale) < 0.05);
    QCOMPARE(m_plot->view()->plotScale(), m_plot->plotScale());
}

void TestFunctionPlot::reopeningEmptiesAndResetsTheZoom()
{
    m_plot->view()->createPlot(QStringLiteral("sin(x)"));
    m_plot->scaleSlider()->setValue(20);
    m_plot->view()->moveCenterPoint(QPointF(40, 0));
    click(m_plot, QStringLiteral("closeButton"));
    QVERIFY(!m_plot->isVisible());

    m_plot->showPlot();
    QVERIFY(m_plot->isVisible());
    QVERIFY(m_plot->view()->plots().isEmpty());
    // 500 / 9 is about 55.56, the scale that belongs to slider position 80. Slider and scale have
    // to be reset together.
    QVERIFY(std::abs(m_plot->plotScale() - 500.0 / 9.0) < 1e-9);
    QCOMPARE(m_plot->scaleSlider()->value(), 80);
    // Reopening drops the curves and the zoom but keeps the pan. Moving the plot 40 pixels right
    // is stored as an offset of -40.
    QCOMPARE(m_plot->view()->offsetX(), -40.0);
}

TAVRIN_TEST_MAIN(TestFunctionPlot)
#include "tst_functionplot.moc"
