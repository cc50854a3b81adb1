// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "tooldialogrig.h"
#include "ui/touch/customtexturedialog.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogmagnifier.h"
#include "ui/touch/moderndialogmultitool.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/moderndialogsize.h"
#include "ui/touch/moderndialogtransparency.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QCursor>
#include <QGraphicsView>
#include <QLayout>
#include <QSignalSpy>

// The program's main window is recognised by its class name alone.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {
// The colour of cell (0, 6) in the colour boxes' grid, which several tests click to choose a
// colour.
const QColor kRed(255, 10, 10);

// A window with a board view, in which a dialog is docked above a bottom bar as the tools
// panel places it.
struct Board
{
    // The view covers the upper 600 of 800 pixels and gives the focus tests a place to send the
    // focus. A window that does not become active only causes a warning, so tests that depend on
    // focus check isActiveWindow() themselves.
    Board()
    {
        window.resize(1800, 800);
        view = new QGraphicsView(&window);
        view->setGeometry(0, 0, 1800, 600);
        window.show();
        // Focus moves are reported only within the active window.
        if (!QTest::qWaitForWindowActive(&window, kConditionDeadlineMs))
            qWarning("The test window did not become active");
    }

    // With a window height of 800 and a bar of 60, a dialog whose minimum height is 77 is placed
    // at y = 800 - 60 - 77 = 663.
    void open(CustomToolDialog *dialog) { ToolDialogRig::openDocked(dialog, &window); }

    // The parent of the dialogs under test. Tests declare the Board first, so dialogs on the stack
    // are destroyed before this window, which would otherwise delete them as its children.
    MainWindow window;
    QGraphicsView *view = nullptr;
};

using ToolDialogRig::click;
using ToolDialogRig::settle;

// Asks the shared ToolSelection afresh on each call, so a check after a click sees what that click
// changed.
ToolSelection::ToolParams current()
{
    return ToolSelection::instance()->currentParams();
}
} // namespace

// Tests the touch tool dialogs together with the boxes, lists and pickers they open: sizes per
// scale, what each choice sends to ToolSelection, where sub-dialogs land, and which focus moves
// close a dialog. Settings and ToolSelection are single shared instances, so the tests are not
// fully isolated; init() resets only the settings it names.
class TestCustomToolDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itemSizes_data();
    void itemSizes();
    void scaleChangeHidesAndResizes();
    void transparencyAndColourInEitherOrder_data();
    void transparencyAndColourInEitherOrder();
    void onlyWidthAndTransparencyNotify();
    void eachPenKeepsItsWidth();
    void subDialogPlacement_data();
    void subDialogPlacement();
    void fillColourWaitsForTheLineColourBox();
    void zoomButtonsStayUnchecked();
    void focusToTheBoardClosesThePenDialog();
    void focusThatKeepsTheDialogOpen_data();
    void focusThatKeepsTheDialogOpen();
    void texturePickerOpensAndCloses();
    void switchingToTheColourLine();
    void rowAndColumn();
    void pickerBesideALeftBar();
    void followsTheBarItWatches();
};

// Qt Test calls this before every test function and every data row. It only assigns fields and
// emits nothing, so a test that changes a setting while dialogs exist has to emit the matching
// signal itself.
void TestCustomToolDialog::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->modernButtonsDescription = true;
    settings->linedToolColors = false;
    settings->autoHideModernToolDialogs = true;
    settings->modernMenuPos = MP_BOTTOM;
}

// Runs after a failed test too, so a scale of 1.5 or the colour line setting does not outlast the
// test that set it.
void TestCustomToolDialog::cleanup()
{
    init();
}

void TestCustomToolDialog::itemSizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("empty");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("caption");
    QTest::addColumn<int>("captionMargin");
    // Captions at the reading size, 12 pixels times the scale.
    QTest::newRow("scale 1") << 1.0 << 77 << QSize(73, 50) << 12 << 4;
    // The sizes do not round alike: 77 x 1.5 = 115.5 becomes 116, while 73 x 1.5 = 109.5 becomes
    // 109.
    QTest::newRow("scale 1.5") << 1.5 << 116 << QSize(109, 75) << 18 << 6;
}

void TestCustomToolDialog::itemSizes()
{
    QFETCH(double, scale);
    QFETCH(int, empty);
    QFETCH(QSize, button);
    QFETCH(int, caption);
    QFETCH(int, captionMargin);
    // Set before any dialog is built, because no scale signal is emitted here. The window is never
    // shown: the checks use minimum and maximum sizes, not a finished layout.
    Settings::instance()->uiScale = scale;
    QWidget window;

    CustomToolDialog bare(&window, false);
    // Minimum and maximum are equal, so a dialog without items has a fixed square size.
    QCOMPARE(bare.minimumSize(), QSize(empty, empty));
    QCOMPARE(bare.maximumSize(), QSize(empty, empty));

    // Two buttons.
    ModernDialogMagnifier magnifier(&window, true);
    // At scale 1 this is 77 + 2 x 73 = 223 wide and 77 high: buttons add to the width only.
    QCOMPARE(magnifier.minimumSize(), QSize(empty + 2 * button.width(), empty));

    // Eight pens, the line colour button and two slider items.
    ModernDialogPen pen(&window, true);
    // A caption too long for its button at the reading size ("Chinese Brush") widens it.
    int buttons = 0;
    for (ToolSelection::Tools tool :
         {ToolSelection::T_PEN_PEN, ToolSelection::T_PEN_DOTTED, ToolSelection::T_PEN_HIGHTLIGHTER,
          ToolSelection::T_PEN_PAINT_BRUSH, ToolSelection::T_PEN_CHINESE_BRUSH,
          ToolSelection::T_PEN_LASER, ToolSelection::T_PEN_MAGIC, ToolSelection::T_PEN_TEXTURE}) {
        CustomWidget *item = pen.toolButton(tool);
        QVERIFY(item);
        // Measures the caption in the button's own font at the expected pixel size, so the limits
        // below follow the fonts of the machine running the test.
        QFont font = item->getTextFont();
        font.setPixelSize(caption);
        const int needed = QFontMetrics(font).horizontalAdvance(item->text());
        QVERIFY2(item->minimumWidth() >= qMax(button.width(), needed), qPrintable(item->text()));
        // The upper limit allows a little padding around the caption, 8 pixels at scale 1 and 12
        // at 1.5, so a button may not grow without a reason.
        QVERIFY2(item->minimumWidth() <= qMax(button.width(), needed + int(8 * scale)),
                 qPrintable(item->text()));
        buttons += item->minimumWidth();
    }
    // Proves that at least one caption really widened its button; otherwise the sum at scale 1
    // would be exactly 8 x 73 = 584.
    QVERIFY(buttons > 8 * button.width());
    // Uses the measured sum of the pen buttons, since their widths depend on the font. The two
    // slider items add 150 each at scale 1 and 225 each at 1.5.
    QCOMPARE(pen.minimumWidth(), empty + buttons + pen.paramButton(TP_LINE_COLOR)->minimumWidth()
                                         + 2 * int(150 * scale));
    // The caption of this pen fits, so its button keeps the plain size and can be checked exactly.
    CustomWidget *hard = pen.toolButton(ToolSelection::T_PEN_PEN);
    QCOMPARE(hard->minimumSize(), button);
    QCOMPARE(hard->maximumSize(), button);
    QCOMPARE(hard->textPixelSize(), caption);
    QCOMPARE(hard->textMarginBottom(), captionMargin);
    QCOMPARE(hard->getThemeObject(), QStringLiteral("ToolDialogButton"));
    QCOMPARE(pen.sizeItem()->minimumSize(), QSize(int(150 * scale), button.height()));
}

void TestCustomToolDialog::scaleChangeHidesAndResizes()
{
    Board board;
    ModernDialogPen pen(&board.window, true);
    ModernDialogMagnifier magnifier(&board.window, false);
    board.open(&pen);
    board.open(&magnifier);
    QTRY_VERIFY(pen.isVisible() && magnifier.isVisible());
    // The pen dialog is opened again below, so its first fade has to be over before it is hidden.
    settle(&pen);

    Settings::instance()->uiScale = 1.5;
    // Assigning uiScale alone tells nobody; this signal makes the existing dialogs hide and take
    // new sizes. Both are checked without waiting, so the hiding must happen within the emit.
    emit Settings::instance()->scaleUpdateRequest();
    QVERIFY(pen.isHidden());
    QVERIFY(magnifier.isHidden());
    // Not docked: the dialog sizes itself from its items again.
    QCOMPARE(magnifier.minimumSize(), QSize(90 + 2 * 109, 90));

    // Docks the dialog again from its new minimum size, since the old position was worked out at
    // scale 1.
    board.open(&pen);
    QTRY_VERIFY(pen.isVisible());
    for (ToolSelection::Tools tool : {ToolSelection::T_PEN_PEN, ToolSelection::T_PEN_TEXTURE}) {
        CustomWidget *button = pen.toolButton(tool);
        // At least the button's size; "Texture Pen" at 18 pixels takes a little more.
        QVERIFY(button->width() >= 109);
        QCOMPARE(button->height(), 75);
        QCOMPARE(button->textPixelSize(), 18);
        QCOMPARE(button->textMarginBottom(), 6);
    }
    QCOMPARE(pen.paramButton(TP_LINE_COLOR)->size(), QSize(109, 75));
    // 150 x 1.5 = 225 wide and 50 x 1.5 = 75 high.
    QCOMPARE(pen.sizeItem()->size(), QSize(225, 75));
}

void TestCustomToolDialog::transparencyAndColourInEitherOrder_data()
{
    QTest::addColumn<bool>("colourFirst");
    QTest::newRow("transparency, then colour") << false;
    QTest::newRow("colour, then transparency") << true;
}

// Colour and transparency share one QColor, so each choice must keep the part set by the other.
// Both orders have to end in red with alpha 51.
void TestCustomToolDialog::transparencyAndColourInEitherOrder()
{
    QFETCH(bool, colourFirst);
    Board board;
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    QTRY_VERIFY(pen.isVisible());

    // Leaves the colour box closed, so that it cannot get in the way of the next click. A check
    // that fails in this lambda is recorded but leaves only the lambda, so the test goes on to the
    // comparisons below.
    auto pickColour = [&] {
        click(pen.paramButton(TP_LINE_COLOR));
        QTRY_VERIFY(pen.lineColorBox()->isVisible());
        click(pen.lineColorBox()->grid()->cell(0, 6));
        // The box ignores a request to hide while it is still fading in, so the fade has to finish
        // first.
        settle(pen.lineColorBox());
        pen.lineColorBox()->hideWidget();
        QTRY_VERIFY(pen.lineColorBox()->isHidden());
    };
    auto pickTransparency = [&] {
        // The caption button of the slider item opens the list of values; the slider itself is not
        // moved by the test but must show 51 at the end.
        click(pen.transparencyItem()->captionButton());
        QTRY_VERIFY(pen.transparencyDialog()->isVisible());
        click(pen.transparencyDialog()->row(51));
    };
    if (colourFirst) {
        pickColour();
        pickTransparency();
    } else {
        pickTransparency();
        pickColour();
    }
    QCOMPARE(current().strokeColor, QColor(255, 10, 10, 51));
    // Choosing the line colour must not give the pen a fill.
    QVERIFY(!current().fillColor.isValid());
    QCOMPARE(pen.transparencyItem()->slider()->value(), 51);
}

void TestCustomToolDialog::onlyWidthAndTransparencyNotify()
{
    Board board;
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    QTRY_VERIFY(pen.isVisible());
    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::currentParamsChanged);

    click(pen.sizeItem()->captionButton());
    QTRY_VERIFY(pen.sizeDialog()->isVisible());
    click(pen.sizeDialog()->row(15));
    // Asks for at least one signal, not for an exact number, so a width change may notify more
    // than once.
    QVERIFY(changed.count() > 0);
    QCOMPARE(current().width, 15);
    QCOMPARE(pen.sizeItem()->slider()->value(), 15);

    // Forgets the signals of the width change, so that the zeros below speak for colour and
    // texture alone. Both choices do reach ToolSelection; they just do so without
    // currentParamsChanged.
    changed.clear();
    click(pen.paramButton(TP_LINE_COLOR));
    QTRY_VERIFY(pen.lineColorBox()->isVisible());
    click(pen.lineColorBox()->grid()->cell(0, 6));
    QCOMPARE(current().strokeColor, kRed);
    QCOMPARE(changed.count(), 0);

    // A picture of the texture pen.
    click(pen.toolButton(ToolSelection::T_PEN_TEXTURE));
    QTRY_VERIFY(pen.texturePicker()->isVisible());
    const QList<CustomWidget *> pictures = pen.texturePicker()->pictureButtons();
    QVERIFY(pictures.size() > 1);
    // Takes the second picture because the first is chosen on loading, and tapping a chosen
    // picture reports nothing.
    click(pictures.at(1));
    QVERIFY(!current().texture.isNull());
    QCOMPARE(changed.count(), 0);
}

void TestCustomToolDialog::eachPenKeepsItsWidth()
{
    Board board;
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    QTRY_VERIFY(pen.isVisible());
    // Read from the settings before anything is clicked, so the test needs no fixed number and can
    // tell whether setting the first pen's width to 20 spilled over to the highlighter.
    const int highlighterWidth
            = Settings::instance()->penTools.value(ToolSelection::T_PEN_HIGHTLIGHTER).pen.width();

    click(pen.sizeItem()->captionButton());
    QTRY_VERIFY(pen.sizeDialog()->isVisible());
    click(pen.sizeDialog()->row(20));
    QCOMPARE(current().width, 20);

    click(pen.toolButton(ToolSelection::T_PEN_HIGHTLIGHTER));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);
    QCOMPARE(current().width, highlighterWidth);
    QCOMPARE(pen.sizeItem()->slider()->value(), highlighterWidth);
    QVERIFY(pen.toolButton(ToolSelection::T_PEN_HIGHTLIGHTER)->isChecked());
    QVERIFY(!pen.toolButton(ToolSelection::T_PEN_PEN)->isChecked());

    // Going back must bring up the 20 chosen before, which shows that the width is kept per pen
    // and not just shown by the slider.
    click(pen.toolButton(ToolSelection::T_PEN_PEN));
    QCOMPARE(current().width, 20);
    // The dotted pen is sent with its dotted style.
    click(pen.toolButton(ToolSelection::T_PEN_DOTTED));
    QCOMPARE(current().penStyle, int(Qt::DotLine));
}

void TestCustomToolDialog::subDialogPlacement_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("expected");
    // The box is centred on the button with a gap of 10: the centre is at x = 336, so 336 - 120 =
    // 216, and 700 - 10 - 200 = 490.
    QTest::newRow("bottom") << MP_BOTTOM << QRect(300, 700, 73, 50) << QRect(216, 490, 240, 200);
    // Here the box hangs below the button, whose last pixel row is 69: 69 + 10 = 79.
    QTest::newRow("top") << MP_TOP << QRect(300, 20, 73, 50) << QRect(216, 79, 240, 200);
    // Beside a left bar the box is centred by height: the button's last column is 92, so x = 102,
    // and its middle row is 324, so y = 324 - 100 = 224.
    QTest::newRow("left") << MP_LEFT << QRect(20, 300, 73, 50) << QRect(102, 224, 240, 200);
    // The box ends 10 pixels before the button: 1100 - 10 - 240 = 850.
    QTest::newRow("right") << MP_RIGHT << QRect(1100, 300, 73, 50) << QRect(850, 224, 240, 200);
    // Off the left edge, the box starts at 0 and keeps its right edge.
    QTest::newRow("far left") << MP_BOTTOM << QRect(10, 700, 73, 50) << QRect(0, 490, 166, 200);
}

void TestCustomToolDialog::subDialogPlacement()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(QRect, button);
    QFETCH(QRect, expected);
    Board board;
    ModernDialogPen pen(&board.window, true);
    pen.setMenuPosition(position);
    CustomWidget *colour = pen.paramButton(TP_LINE_COLOR);
    // The layout must be worked out by now, since the next line uses the button's position inside
    // the dialog.
    pen.layout()->activate();
    // Moves the dialog so that its colour button lands on the row's top left corner. The size in
    // the row is not applied: the button has its own, 73 x 50 at scale 1.
    pen.setGeometry(QRect(button.topLeft() - colour->pos(), pen.size()));
    QWidget box(&board.window);
    box.resize(240, 200);
    QCOMPARE(pen.subDialogRect(colour, &box), expected);
}

void TestCustomToolDialog::fillColourWaitsForTheLineColourBox()
{
    Board board;
    ModernDialogMultiTool draw(&board.window, true);
    board.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    CustomWidget *line = draw.paramButton(TP_LINE_COLOR);
    CustomWidget *fill = draw.paramButton(TP_FILL_COLOR);

    click(line);
    QTRY_VERIFY(draw.lineColorBox()->isVisible());
    // The box counts as visible as soon as it starts to fade in, so the geometry is compared only
    // after the end of the animation has been reported.
    QSignalSpy opened(draw.lineColorBox(), &CustomWidget::showAnimationEnded);
    QVERIFY(opened.wait(kConditionDeadlineMs));
    // The box lands centred above its button.
    const QRect button(line->mapTo(&board.window, QPoint(0, 0)), line->size());
    QCOMPARE(draw.lineColorBox()->geometry(), draw.subDialogRect(line, draw.lineColorBox()));
    // QRect::bottom() is the last row inside the box, so 11 less than the button's top leaves 10
    // free rows between them.
    QCOMPARE(draw.lineColorBox()->geometry().bottom(), button.top() - 11);

    // While the line colour box is open, the fill button is only marked; its own box has to wait
    // until the first one has gone.
    click(fill);
    QVERIFY(fill->isChecked());
    QVERIFY(draw.fillColorBox()->isHidden());
    QVERIFY(draw.lineColorBox()->isVisible());

    // A tap elsewhere on the dialog takes the focus from the line colour box.
    QCursor::setPos(fill->mapToGlobal(fill->rect().center()));
    draw.setFocus();
    QTRY_VERIFY(draw.lineColorBox()->isHidden());
    // No second click is made: the waiting box opens by itself once the line colour box has
    // closed.
    QTRY_VERIFY(draw.fillColorBox()->isVisible());
    QVERIFY(!line->isChecked());
    QVERIFY(fill->isChecked());
    QVERIFY(draw.isVisible());

    // The fill colour goes to the shape's fill, keeping its alpha.
    click(draw.fillColorBox()->grid()->cell(0, 6));
    // rgb() leaves the alpha out, so colour and transparency are compared apart. The alpha must
    // still be the one from the settings.
    QCOMPARE(current().fillColor.rgb(), kRed.rgb());
    QCOMPARE(current().fillColor.alpha(), Settings::instance()->fillColor.alpha());
}

void TestCustomToolDialog::zoomButtonsStayUnchecked()
{
    Board board;
    ModernDialogMagnifier magnifier(&board.window, true);
    board.open(&magnifier);
    QTRY_VERIFY(magnifier.isVisible());
    QSignalSpy in(&magnifier, &CustomToolDialog::zoomInRequest);
    QSignalSpy out(&magnifier, &CustomToolDialog::zoomOutRequest);
    click(magnifier.paramButton(TP_ZOOM_OUT));
    click(magnifier.paramButton(TP_ZOOM_IN));
    // Clicked twice to show that the button acts on each tap. A button that stayed checked could
    // take the second tap as switching off.
    click(magnifier.paramButton(TP_ZOOM_IN));
    QCOMPARE(out.count(), 1);
    QCOMPARE(in.count(), 2);
    QVERIFY(!magnifier.paramButton(TP_ZOOM_IN)->isChecked());
    QVERIFY(!magnifier.paramButton(TP_ZOOM_OUT)->isChecked());
    // Zooming is a command and not a tool, so the dialog reports no current tool.
    QCOMPARE(magnifier.currentTool(), ToolSelection::T_NONE);
}

void TestCustomToolDialog::focusToTheBoardClosesThePenDialog()
{
    Board board;
    QVERIFY(board.window.isActiveWindow());
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    // Showing the dialog gives it the focus. Without that there would be no focus to lose, and the
    // checks below would prove nothing.
    QTRY_VERIFY(pen.hasFocus());
    QSignalSpy hidden(&pen, &CustomToolDialog::hiddenByFocusOut);
    QSignalSpy refresh(&pen, &CustomToolDialog::updatePullOutButtonsPos);

    // With the setting off, nothing closes it.
    Settings::instance()->autoHideModernToolDialogs = false;
    board.view->setFocus();
    QVERIFY(board.view->hasFocus());
    QVERIFY(pen.isVisible());
    QCOMPARE(hidden.count(), 0);

    Settings::instance()->autoHideModernToolDialogs = true;
    // The dialog needs the focus back before it can lose it again, this time with the setting on.
    pen.setFocus();
    // Drops the signals sent while opening and refocusing, so the counts of 1 and then 2 belong to
    // the hiding alone.
    refresh.clear();
    board.view->setFocus();
    QCOMPARE(hidden.count(), 1);
    // Once on hiding, once more a moment later.
    QCOMPARE(refresh.count(), 1);
    QTRY_COMPARE(refresh.count(), 2);
    // Waited for, because the dialog fades out after it has reported that it is hiding.
    QTRY_VERIFY(pen.isHidden());
}

void TestCustomToolDialog::focusThatKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("toMainWindow");
    QTest::newRow("its own colour box") << false;
    QTest::newRow("the main window") << true;
}

void TestCustomToolDialog::focusThatKeepsTheDialogOpen()
{
    QFETCH(bool, toMainWindow);
    Board board;
    QVERIFY(board.window.isActiveWindow());
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    QTRY_VERIFY(pen.hasFocus());
    QSignalSpy hidden(&pen, &CustomToolDialog::hiddenByFocusOut);

    if (toMainWindow) {
        board.window.setFocusPolicy(Qt::StrongFocus);
        board.window.setFocus();
        QVERIFY(board.window.hasFocus());
    } else {
        click(pen.paramButton(TP_LINE_COLOR));
        // The focus is now in the colour box and has therefore left the pen dialog, which must
        // accept this as a move within its own parts.
        QTRY_VERIFY(pen.lineColorBox()->hasFocus());
    }
    QVERIFY(pen.isVisible());
    // Hiding is reported during the focus change itself, as the board test shows, so a count of 0
    // can be trusted here without waiting.
    QCOMPARE(hidden.count(), 0);
}

void TestCustomToolDialog::texturePickerOpensAndCloses()
{
    Board board;
    ModernDialogPen pen(&board.window, true);
    board.open(&pen);
    QTRY_VERIFY(pen.isVisible());

    click(pen.toolButton(ToolSelection::T_PEN_TEXTURE));
    QTRY_VERIFY(pen.texturePicker()->isVisible());
    // Needed before both the geometry check and the next tap, since a picker that is still fading
    // takes no order to close.
    settle(pen.texturePicker());
    // A strip along the dialog's top edge.
    QCOMPARE(pen.texturePicker()->geometry(), QRect(pen.x(), pen.y() - 50, pen.width(), 50));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_TEXTURE);
    // Choosing the pen is enough to have a texture, because the picker starts with a picture
    // already selected.
    QVERIFY(!current().texture.isNull());

    // The second tap closes the picker; the texture pen stays.
    click(pen.toolButton(ToolSelection::T_PEN_TEXTURE));
    QTRY_VERIFY(pen.texturePicker()->isHidden());
    settle(pen.texturePicker());
    // The picker had the focus; the dialog takes it back rather than closing.
    QVERIFY(pen.isVisible());
    QVERIFY(pen.hasFocus());
    QCOMPARE(pen.currentTool(), ToolSelection::T_PEN_TEXTURE);
    QVERIFY(pen.toolButton(ToolSelection::T_PEN_TEXTURE)->isChecked());

    // Opens the picker once more, so that the tap on the magic pen has to close one picker and
    // open the other.
    click(pen.toolButton(ToolSelection::T_PEN_TEXTURE));
    QTRY_VERIFY(pen.texturePicker()->isVisible());
    settle(pen.texturePicker());
    click(pen.toolButton(ToolSelection::T_PEN_MAGIC));
    QTRY_VERIFY(pen.texturePicker()->isHidden());
    QTRY_VERIFY(pen.magicPicker()->isVisible());
    QVERIFY(!pen.toolButton(ToolSelection::T_PEN_TEXTURE)->isChecked());
    QVERIFY(pen.toolButton(ToolSelection::T_PEN_MAGIC)->isChecked());
}

void TestCustomToolDialog::switchingToTheColourLine()
{
    Board board;
    ModernDialogMultiTool draw(&board.window, true);
    ModernDialogMagnifier magnifier(&board.window, true);
    board.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    QVERIFY(draw.paramButton(TP_LINE_COLOR)->isVisible());
    QVERIFY(draw.paramButton(TP_FILL_COLOR)->isVisible());
    // The colour line does not exist until the setting asks for it, so the pointer is null here
    // and must not be used before the signal below.
    QVERIFY(!draw.colorLine());

    Settings::instance()->linedToolColors = true;
    // Both signals in this test follow a plain assignment to the setting, which the open dialogs
    // would not notice by themselves.
    emit Settings::instance()->menuColorToolTypeChanged();
    QVERIFY(draw.paramButton(TP_LINE_COLOR)->isHidden());
    QVERIFY(draw.paramButton(TP_FILL_COLOR)->isHidden());
    QVERIFY(draw.colorLine());
    QTRY_VERIFY(draw.colorLine()->isVisible());
    QVERIFY(draw.colorLine()->isFillColorVisible());
    // The line lies directly on the dialog's top edge, 35 high and as wide as the dialog, and the
    // total height counts those 35 on top.
    QCOMPARE(draw.colorLine()->geometry(), QRect(draw.x(), draw.y() - 35, draw.width(), 35));
    QCOMPARE(draw.heightWithColorLine(), draw.height() + 35);
    // A dialog without colour items does not change.
    QVERIFY(!magnifier.colorLine());

    // A colour from the line goes to the stroke.
    click(draw.colorLine()->lineButton());
    click(draw.colorLine()->cellOf(kRed));
    QCOMPARE(current().strokeColor, kRed);

    // The line has to finish its fade before it is told to hide again.
    settle(draw.colorLine());
    Settings::instance()->linedToolColors = false;
    emit Settings::instance()->menuColorToolTypeChanged();
    // Switching back hides the line but keeps the object, so it can still be asked here.
    QTRY_VERIFY(draw.colorLine()->isHidden());
    QVERIFY(draw.paramButton(TP_LINE_COLOR)->isVisible());
    QVERIFY(draw.paramButton(TP_FILL_COLOR)->isVisible());
}

void TestCustomToolDialog::rowAndColumn()
{
    Board board;
    ModernDialogMagnifier magnifier(&board.window, false);
    ModernDialogPen docked(&board.window, true);
    // Taken before the menu position changes, to show below that turning a docked dialog leaves
    // its minimum size alone.
    const QSize dockedSize = docked.minimumSize();
    CustomWidget *in = magnifier.paramButton(TP_ZOOM_IN);
    CustomWidget *out = magnifier.paramButton(TP_ZOOM_OUT);
    board.open(&magnifier);
    QTRY_VERIFY(magnifier.isVisible());
    QCOMPARE(in->y(), out->y());
    QVERIFY(in->x() > out->x());

    magnifier.setMenuPosition(MP_LEFT);
    // Follows setMenuPosition() each time: the position says which way the items run, and this
    // call lays them out again.
    magnifier.updateLayout();
    docked.setMenuPosition(MP_LEFT);
    docked.updateLayout();
    // Retried because the items move only when the layout is next applied. A shared x means that
    // they now stand in a column, in the same order as in the row.
    QTRY_COMPARE(in->x(), out->x());
    QVERIFY(in->y() > out->y());
    QVERIFY(magnifier.minimumHeight() > magnifier.minimumWidth());
    QCOMPARE(docked.minimumSize(), dockedSize);
    // The docked dialog keeps its size but not its direction: its slider item turns upright too.
    QVERIFY(!docked.sizeItem()->isHorizontal());

    magnifier.setMenuPosition(MP_BOTTOM);
    magnifier.updateLayout();
    QTRY_COMPARE(in->y(), out->y());
    QVERIFY(in->x() > out->x());
}

void TestCustomToolDialog::pickerBesideALeftBar()
{
    Board board;
    ModernDialogPen pen(&board.window, true);
    pen.setMenuPosition(MP_LEFT);
    pen.updateLayout();
    // A docked dialog of a left bar is a column from the window's top, right of the bar.
    pen.setMinMaxDimensions(87, board.window.height());
    pen.setDialogGeometry(QRect(80, 0, 87, board.window.height()));
    pen.setTool();
    pen.showWidget(false, true);
    QTRY_VERIFY(pen.isVisible());

    CustomWidget *texture = pen.toolButton(ToolSelection::T_PEN_TEXTURE);
    // Waits until the column is in place. Far down a column the button's y is larger than its x;
    // in a row it would be the other way round.
    QTRY_VERIFY(texture->isVisible() && texture->x() < texture->y());
    click(texture);
    QTRY_VERIFY(pen.texturePicker()->isVisible());
    // The strip starts where the dialog ends, 80 + 87 = 167, and runs along its full height.
    QCOMPARE(pen.texturePicker()->geometry(), QRect(167, 0, 50, board.window.height()));
}

void TestCustomToolDialog::followsTheBarItWatches()
{
    // Set before the dialog is built, so it opens with its colour line without a signal.
    Settings::instance()->linedToolColors = true;
    Board board;
    // Declared before the dialog, so the watched bar still exists when the dialog is destroyed.
    CustomWidget bar(&board.window);
    bar.show();
    ModernDialogPen pen(&board.window, true);
    pen.watchVisibility(&bar);
    board.open(&pen);
    QTRY_VERIFY(pen.colorLine()->isVisible());
    QSignalSpy refresh(&pen, &CustomToolDialog::updatePullOutButtonsPos);

    // Hiding the bar must take the dialog and its colour line along at once: both are checked
    // without waiting for a fade.
    bar.hide();
    QVERIFY(pen.isHidden());
    QVERIFY(pen.colorLine()->isHidden());
    // The spy was attached after opening, so any refresh counted here comes from hiding the bar.
    QVERIFY(refresh.count() > 0);
}

TAVRIN_TEST_MAIN(TestCustomToolDialog)
#include "tst_customtooldialog.moc"
