/*
 * Presses the buttons of the one-touch palette and checks the tool, width and colours that arrive
 * in ToolSelection. Changes travel the other way too: the palette follows tools chosen elsewhere
 * and uses what it learnt to tell whether a button's look is already current. The cases imitate
 * such outside choices with chooseElsewhere(). ToolSelection and Settings are singletons, so
 * init() brings both to a neutral state before a case creates its own FloatingMenu.
 */
#include "common/contrast.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "ui/classic/floatingmenu.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QSignalSpy>

namespace {
void click(QWidget *widget)
{
    // Ends only this helper when a button name is unknown, instead of dereferencing null on the
    // next line.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QColor halfTransparent(Qt::GlobalColor color)
{
    QColor result(color);
    result.setAlphaF(0.5);
    return result;
}

ToolSelection *tools()
{
    return ToolSelection::instance();
}

// A tool chosen elsewhere, as a tool dialog chooses it.
void chooseElsewhere(ToolSelection::Tools tool, const ToolSelection::ToolParams &params)
{
    // Parameters first, so that they are in place when the change of tool is announced. Passing
    // true lets the palette learn of them; secondPressOfTheMatchingButtonDoesNothing() passes
    // false to change them unnoticed.
    tools()->setCurrentParams(params, true);
    tools()->setCurrentTool(tool);
}
} // namespace

// The one-touch palette, made fresh for each case.
class TestFloatingMenu : public QObject
{
    Q_OBJECT
private slots:
    // Kept before any case runs, because defaultPenSizeReachesTheCurrentPen() writes to the shared
    // map; init() copies it back each time.
    void initTestCase() { m_penTools = Settings::instance()->penTools; }
    void init();
    void titleSizeAndWindow();
    void buttonsSetTheirTools_data();
    void buttonsSetTheirTools();
    void secondPressOfTheMatchingButtonDoesNothing();
    void lockedPaletteKeepsOnlyItsPageButtons();
    void classicModeDrawsWithTheLastChosenLook();
    void defaultPenSizeReachesTheCurrentPen();

private:
    QMap<int, PenToolSettings> m_penTools;
};

void TestFloatingMenu::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->classicMode = false;
    settings->fillColor = QColor(Qt::black);
    settings->penTools = m_penTools;
    // No tool and default parameters: no button matches the current state, so the first press in a
    // case always acts.
    chooseElsewhere(ToolSelection::T_NONE, ToolSelection::ToolParams());
}

void TestFloatingMenu::titleSizeAndWindow()
{
    FloatingMenu palette;
    QCOMPARE(palette.header()->title(), QStringLiteral("One Touch Common Items"));
    QCOMPARE(palette.size(), QSize(300, 300));
    QCOMPARE(palette.header()->height(), 40);
    QCOMPARE(palette.button(QStringLiteral("buttonPenRed"))->size(), QSize(50, 50));
    const Qt::WindowFlags flags = palette.windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    // Qt::Tool consists of several bits that other window types share. The whole type has to be
    // masked out and compared; a plain bit test would also succeed for an ordinary window.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);

    palette.setScale(1.5);
    // Everything grows by the same factor: 300 × 1.5 = 450 for the palette and 50 × 1.5 = 75 for a
    // button.
    QCOMPARE(palette.size(), QSize(450, 450));
    QCOMPARE(palette.button(QStringLiteral("buttonAddPage"))->size(), QSize(75, 75));

    // The header's close button closes the palette.
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette, kConditionDeadlineMs));
    // Every dark picture stands out from what it is drawn on (the highlighters show their
    // own ink's colour), on a ground the palette paints itself.
    QVERIFY(palette.backgroundColor().isValid() && palette.backgroundColor().lightness() > 200);
    // Taken while the palette is still at scale 1.5, so the pictures are measured at that size.
    const QImage shown = palette.grab().toImage();
    for (const char *name : {"buttonPenRed", "buttonPenBlack", "buttonRectangle", "buttonLine",
                             "buttonEllipse", "buttonTriangle", "buttonEraser", "buttonHandWriting",
                             "buttonPrevPage", "buttonNextPage", "buttonAddPage"}) {
        CustomWidget *button = palette.button(QLatin1String(name));
        QVERIFY2(button, name);
        // A button's own position is relative to its direct parent, so its corner is mapped to the
        // palette, whose picture is being measured.
        const QRect area(button->mapTo(&palette, QPoint()), button->size());
        const double contrast = Contrast::ofArea(shown, area);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast)));
    }
    // Sent by hand in place of a click on the close button; it checks that the palette listens to
    // its header.
    emit palette.header()->hideWidgetRequest();
    QVERIFY(!palette.isVisible());
}

void TestFloatingMenu::buttonsSetTheirTools_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<QColor>("fill");
    // An invalid colour stands for "no fill", and the tools that draw no area are expected to
    // leave it so.
    const QColor none;
    QTest::newRow("red pen") << "buttonPenRed" << int(ToolSelection::T_PEN_PEN) << 2
                             << QColor(Qt::red) << none;
    QTest::newRow("blue pen") << "buttonPenBlue" << int(ToolSelection::T_PEN_PEN) << 2
                              << QColor(Qt::blue) << none;
    QTest::newRow("yellow highlighter")
            << "buttonHighlighterYellow" << int(ToolSelection::T_PEN_HIGHTLIGHTER) << 16
            << halfTransparent(Qt::yellow) << none;
    QTest::newRow("rectangle") << "buttonRectangle" << int(ToolSelection::T_SHAPE_RECTANGLE) << 2
                               << QColor(Qt::black) << QColor(Qt::darkCyan);
    QTest::newRow("triangle") << "buttonTriangle" << int(ToolSelection::T_SHAPE_TRIANGLE) << 2
                              << QColor(Qt::black) << QColor(Qt::darkCyan);
    QTest::newRow("line") << "buttonLine" << int(ToolSelection::T_LINE_LINE) << 2
                          << QColor(Qt::black) << none;
    // The eraser resets the stroke to black too, although the tool before it had magenta.
    QTest::newRow("eraser") << "buttonEraser" << int(ToolSelection::T_ERASER_LINE) << 40
                            << QColor(Qt::black) << none;
    // Handwriting leaves the parameters as they were.
    QTest::newRow("handwriting") << "buttonHandWriting" << int(ToolSelection::T_TEXT_WORD) << 5
                                 << QColor(Qt::magenta) << none;
}

void TestFloatingMenu::buttonsSetTheirTools()
{
    QFETCH(QString, button);
    QFETCH(int, tool);
    QFETCH(int, width);
    QFETCH(QColor, stroke);
    QFETCH(QColor, fill);
    FloatingMenu palette;
    // The default fill colour changed in the settings reaches the next shape.
    Settings::instance()->fillColor = QColor(Qt::darkCyan);
    // Assigning the field tells nobody, so the signal is sent by hand. Without it the palette
    // could keep the black that init() stored before the palette was made.
    emit Settings::instance()->defaulColorsChanged(false, true);
    // A width and a colour that no button sets itself. A value left over is thus recognised at
    // once: after "red pen" the width must be 2, after "handwriting" it must still be 5.
    ToolSelection::ToolParams before;
    before.width = 5;
    before.strokeColor = Qt::magenta;
    chooseElsewhere(ToolSelection::T_SELECTION, before);

    // Both spies start after chooseElsewhere(), so they count only what the button causes.
    QSignalSpy selected(&palette, &FloatingMenu::toolSelected);
    QSignalSpy paramsSignal(tools(), &ToolSelection::currentParamsChanged);
    click(palette.button(button));
    QCOMPARE(int(tools()->currentTool()), tool);
    const ToolSelection::ToolParams params = tools()->currentParams();
    QCOMPARE(params.width, width);
    QCOMPARE(params.strokeColor, stroke);
    QCOMPARE(params.fillColor, fill);
    QCOMPARE(selected.count(), 1);
    // The button sets its parameters without this signal; what is announced is the tool.
    QCOMPARE(paramsSignal.count(), 0);
}

void TestFloatingMenu::secondPressOfTheMatchingButtonDoesNothing()
{
    FloatingMenu palette;
    QSignalSpy toolSignal(tools(), &ToolSelection::currentToolChanged);
    click(palette.button(QStringLiteral("buttonPenRed")));
    QCOMPARE(toolSignal.count(), 1);
    ToolSelection::ToolParams changed = tools()->currentParams();
    // Changed without the palette's knowledge. If the second press acted, it would put the width
    // back to 2, so the 9 that remains proves that it was ignored.
    changed.width = 9;
    tools()->setCurrentParams(changed, false);
    click(palette.button(QStringLiteral("buttonPenRed")));
    QCOMPARE(toolSignal.count(), 1);
    QCOMPARE(tools()->currentParams().width, 9);

    // After another tool was chosen elsewhere the same button acts again.
    chooseElsewhere(ToolSelection::T_SELECTION, ToolSelection::ToolParams());
    // chooseElsewhere() has itself changed the tool, so the count starts again before the press.
    toolSignal.clear();
    click(palette.button(QStringLiteral("buttonPenRed")));
    QCOMPARE(toolSignal.count(), 1);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_PEN_PEN);

    // A pure blue pen chosen elsewhere is taken for the palette's own blue pen.
    ToolSelection::ToolParams blue;
    // A width other than the palette's own 2, so that the green pen below shows where its width
    // came from.
    blue.width = 3;
    blue.strokeColor = Qt::blue;
    chooseElsewhere(ToolSelection::T_PEN_PEN, blue);
    toolSignal.clear();
    click(palette.button(QStringLiteral("buttonPenBlue")));
    QCOMPARE(toolSignal.count(), 0);
    // The palette learnt that pen's width for its next pen.
    click(palette.button(QStringLiteral("buttonPenGreen")));
    QCOMPARE(tools()->currentParams().width, 3);

    // A half-transparent highlighter from elsewhere matches none of the palette's opaque
    // highlighter colours, an opaque one does.
    ToolSelection::ToolParams highlighter;
    // The palette draws with half-transparent ink but compares with the opaque colour. Yellow at
    // alpha 0.5 is therefore no match and the press acts; yellow at full alpha is one and the
    // press is ignored.
    highlighter.strokeColor = halfTransparent(Qt::yellow);
    chooseElsewhere(ToolSelection::T_PEN_HIGHTLIGHTER, highlighter);
    toolSignal.clear();
    click(palette.button(QStringLiteral("buttonHighlighterYellow")));
    QCOMPARE(toolSignal.count(), 1);
    highlighter.strokeColor = Qt::yellow;
    chooseElsewhere(ToolSelection::T_PEN_HIGHTLIGHTER, highlighter);
    toolSignal.clear();
    click(palette.button(QStringLiteral("buttonHighlighterYellow")));
    QCOMPARE(toolSignal.count(), 0);
}

void TestFloatingMenu::lockedPaletteKeepsOnlyItsPageButtons()
{
    FloatingMenu palette;
    QSignalSpy previous(&palette, &FloatingMenu::prevPageRequest);
    QSignalSpy next(&palette, &FloatingMenu::nextPageRequest);
    QSignalSpy add(&palette, &FloatingMenu::addPageRequest);
    QSignalSpy toolSignal(tools(), &ToolSelection::currentToolChanged);

    palette.setUiLocked(true);
    QVERIFY(palette.isUiLocked());
    // One button of each kind: pen, shape, highlighter, eraser and text. The tool must stay at the
    // T_NONE that init() set.
    for (const char *name : {"buttonPenRed", "buttonRectangle", "buttonHighlighterGreen",
                             "buttonEraser", "buttonHandWriting"})
        click(palette.button(QLatin1String(name)));
    QCOMPARE(toolSignal.count(), 0);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_NONE);

    click(palette.button(QStringLiteral("buttonPrevPage")));
    click(palette.button(QStringLiteral("buttonNextPage")));
    // Pressed twice so that the three counts are not all alike; swapped signals would then show.
    click(palette.button(QStringLiteral("buttonNextPage")));
    click(palette.button(QStringLiteral("buttonAddPage")));
    QCOMPARE(previous.count(), 1);
    QCOMPARE(next.count(), 2);
    QCOMPARE(add.count(), 1);
    QCOMPARE(toolSignal.count(), 0);

    palette.setUiLocked(false);
    // The same button was ignored while locked, so the lock leaves nothing behind.
    click(palette.button(QStringLiteral("buttonEraser")));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_LINE);
}

void TestFloatingMenu::classicModeDrawsWithTheLastChosenLook()
{
    // Set before the palette is made, so it is in classic mode from the start.
    Settings::instance()->classicMode = true;
    FloatingMenu palette;
    // Before the classic bar chose any colour, a line draws in the pen's default colour.
    click(palette.button(QStringLiteral("buttonLine")));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_LINE);
    QVERIFY(tools()->currentParams().strokeColor.isValid());
    QCOMPARE(tools()->currentParams().strokeColor, QColor(Qt::black));
    QCOMPARE(tools()->currentParams().width, 2);

    ToolSelection::ToolParams chosen;
    // Three values that differ from the usual 2, black and the stored fill colour, so each one
    // seen after the press must come from this choice.
    chosen.width = 7;
    chosen.strokeColor = Qt::darkGreen;
    chosen.fillColor = Qt::cyan;
    chooseElsewhere(ToolSelection::T_SELECTION, chosen);
    click(palette.button(QStringLiteral("buttonEllipse")));
    ToolSelection::ToolParams params = tools()->currentParams();
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SHAPE_ELLIPSE);
    QCOMPARE(params.width, 7);
    QCOMPARE(params.strokeColor, QColor(Qt::darkGreen));
    QCOMPARE(params.fillColor, QColor(Qt::cyan));
    click(palette.button(QStringLiteral("buttonHighlighterRed")));
    // In classic mode the highlighter also takes the last chosen width, instead of the 16 it uses
    // otherwise.
    QCOMPARE(tools()->currentParams().width, 7);
    // init() sets this as well, which covers a check above that ends the case early.
    Settings::instance()->classicMode = false;
}

void TestFloatingMenu::defaultPenSizeReachesTheCurrentPen()
{
    FloatingMenu palette;
    click(palette.button(QStringLiteral("buttonPenBlack")));
    Settings *settings = Settings::instance();
    settings->penTools[ToolSelection::T_PEN_PEN].pen.setWidth(11);
    // Writing to the map sends nothing, so the change is announced by hand. The pen in use takes
    // the new width without another press.
    emit settings->defaultPenSizeChanged(ToolSelection::T_PEN_PEN);
    QCOMPARE(tools()->currentParams().width, 11);
    click(palette.button(QStringLiteral("buttonPenRed")));
    // The new default holds for the palette's other pens too, not just for the one that was
    // current.
    QCOMPARE(tools()->currentParams().width, 11);
    // Another tool's default size is none of the palette's business.
    settings->penTools[ToolSelection::T_PEN_DOTTED].pen.setWidth(30);
    emit settings->defaultPenSizeChanged(ToolSelection::T_PEN_DOTTED);
    // Still 11 and not 30: the signal names its tool, and the dotted pen is not the one in use.
    QCOMPARE(tools()->currentParams().width, 11);
}

TAVRIN_TEST_MAIN(TestFloatingMenu)
#include "tst_floatingmenu.moc"
