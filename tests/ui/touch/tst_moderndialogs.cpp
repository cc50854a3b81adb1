// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "tooldialogrig.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogeraser.h"
#include "ui/touch/moderndialogmagnifier.h"
#include "ui/touch/moderndialogmultitool.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/moderndialogscratch.h"
#include "ui/touch/moderndialogsize.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/moderndialogtransparency.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QSignalSpy>

namespace {
// A window in which a dialog is docked above a bottom bar as the tools panel places it.
struct Window
{
    Window()
    {
        widget.resize(1800, 800);
        widget.show();
        if (!QTest::qWaitForWindowActive(&widget, kConditionDeadlineMs))
            qWarning("The test window did not become active");
    }

    void open(CustomToolDialog *dialog) { ToolDialogRig::openDocked(dialog, &widget); }

    // Held by value as the dialogs' parent. The tests declare their Window before their dialogs,
    // so the dialogs are destroyed first and leave the parent's child list; in the other order the
    // parent would delete objects that live on the stack.
    QWidget widget;
};

using ToolDialogRig::click;
using ToolDialogRig::settle;

// One instance serves the whole test program. init() resets settings but not this state, so a test
// must set up the tool it relies on.
ToolSelection *tools()
{
    return ToolSelection::instance();
}

// The item buttons a user sees in a dialog, in their order along the row.
QList<CustomWidget *> visibleButtons(CustomToolDialog *dialog)
{
    QList<CustomWidget *> buttons;
    for (CustomWidget *child : dialog->findChildren<CustomWidget *>()) {
        // isVisibleTo() tells whether the button would show once the dialog does, so variants the
        // dialog has hidden drop out even while the dialog itself is off screen.
        if (child->getThemeObject() == QLatin1String("ToolDialogButton")
            && child->isVisibleTo(dialog))
            buttons.append(child);
    }
    // The object tree need not follow the row, so the buttons are ordered by x. That x is relative
    // to a button's own parent, so the order means something only among buttons with a common
    // parent.
    std::sort(buttons.begin(), buttons.end(),
              [](CustomWidget *a, CustomWidget *b) { return a->x() < b->x(); });
    return buttons;
}

// Picks a width as a user does: opens the size list from the size item's caption, clicks the row
// and closes the list. The dialog must be on screen and the width must have its own row, as 5, 7
// and 20 do; 4 has none.
void pickWidth(CustomToolDialog *dialog, int width)
{
    click(dialog->sizeItem()->captionButton());
    QTRY_VERIFY(dialog->sizeDialog()->isVisible());
    click(dialog->sizeDialog()->row(width));
    settle(dialog->sizeDialog());
    // Closed here and waited for, as a list left open would satisfy the visibility wait of the
    // next call before its click had any effect.
    dialog->sizeDialog()->hideWidget();
    QTRY_VERIFY(dialog->sizeDialog()->isHidden());
}
} // namespace

// Qt Test runs initTestCase() once, then init(), a test slot and cleanup() in turn, repeating
// these three for each row of a matching _data slot. Most checks read the shared tool state to see
// what a click applied.
class TestModernDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyButtonShowsItsPicture();
    void penStartsWithTheHardPen();
    void eraserAppliesItsRecord();
    void clearPageKeepsTheEraser();
    void textDialogOfEachBar_data();
    void textDialogOfEachBar();
    void textSearchClosesTheDialog();
    void scratchDialog();
    void drawStartsOnShapes();
    void shapesShareOneRecord();
    void dottedLineStaysDotted();
    void rubberBandKeepsItsOwnRecord();
    void eachKindRemembersItsVariant();
    void firstSwitchTo3dShapes();
    void fillColourOnlyForShapes_data();
    void fillColourOnlyForShapes();
};

void TestModernDialogs::initTestCase()
{
    // QSignalSpy can record only arguments whose type the meta-type system knows.
    // clearPageKeepsTheEraser() reads the clicked tool back from a spy, so the type is registered
    // before the tests run.
    qRegisterMetaType<ToolSelection::Tools>();
}

// Runs before each test and each data row, and has to come before the dialogs are built: it writes
// the shared fields without sending a change signal. The bottom position matches the docking used
// by Window::open().
void TestModernDialogs::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->modernButtonsDescription = true;
    settings->linedToolColors = false;
    settings->modernMenuPos = MP_BOTTOM;
}

// Also runs after a test that stopped at a failed check, so a setting changed halfway, such as
// linedToolColors, does not reach the next test.
void TestModernDialogs::cleanup()
{
    init();
}

void TestModernDialogs::everyButtonShowsItsPicture()
{
    QWidget window;
    ModernDialogPen pen(&window, true);
    ModernDialogEraser eraser(&window, true);
    ModernDialogMagnifier magnifier(&window, true);
    ModernDialogScratch scratch(&window, true);
    ModernDialogText text(&window, 0, true);
    ModernDialogMultiTool draw(&window, true);
    // Counted so that the loop cannot pass by finding nothing: 9 + 3 + 2 + 2 + 4 + 28 + 2 = 50.
    // Buttons of hidden variants are included, unlike in visibleButtons().
    int buttons = 0;
    for (CustomWidget *button : window.findChildren<CustomWidget *>()) {
        if (button->getThemeObject() != QLatin1String("ToolDialogButton"))
            continue;
        ++buttons;
        QVERIFY2(!button->icon().isNull(), qPrintable(button->text()));
    }
    // Pens and line colour 9, eraser 3, zoom 2, scratch card 2, text 4, draw 28 and two colours.
    QCOMPARE(buttons, 50);
    for (auto type :
         {ToolSelection::T_SHAPE, ToolSelection::T_COMPLEX_SHAPE, ToolSelection::T_LINE})
        QVERIFY(!draw.typeSelector()->button(type)->icon().isNull());
}

void TestModernDialogs::penStartsWithTheHardPen()
{
    Window window;
    ModernDialogPen pen(&window.widget, true);
    // Read from the settings, so the test follows the stored pen. The two checks below come before
    // the dialog is opened, because building it is enough to apply the record.
    const QPen hard = Settings::instance()->penTools.value(ToolSelection::T_PEN_PEN).pen;
    QCOMPARE(tools()->currentParams().width, hard.width());
    QCOMPARE(tools()->currentParams().strokeColor, hard.color());

    window.open(&pen);
    QTRY_VERIFY(pen.isVisible());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_PEN_PEN);
    const QStringList captions = {tr("Hard Pen"),   tr("Dotted Pen"),    tr("Highlighter"),
                                  tr("Paintbrush"), tr("Chinese Brush"), tr("Laser Pen"),
                                  tr("Magic Pen"),  tr("Texture Pen"),   tr("Line Colour")};
    QStringList shown;
    for (CustomWidget *button : visibleButtons(&pen))
        shown.append(button->text());
    QCOMPARE(shown, captions);
    QVERIFY(pen.toolButton(ToolSelection::T_PEN_PEN)->isChecked());
    // Every button shows its picture.
    for (CustomWidget *button : visibleButtons(&pen))
        QVERIFY2(!button->icon().isNull(), qPrintable(button->text()));
}

// Both dialogs write to the same tool state. The pen is built last, so its width and stroke colour
// are current until the eraser is opened, and opening has to replace them.
void TestModernDialogs::eraserAppliesItsRecord()
{
    Window window;
    ModernDialogEraser eraser(&window.widget, true);
    ModernDialogPen pen(&window.widget, true); // leaves a pen record in the tool state
    window.open(&eraser);
    QTRY_VERIFY(eraser.isVisible());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(tools()->currentParams().width, 40);
    QVERIFY(!tools()->currentParams().strokeColor.isValid());
    QVERIFY(!tools()->currentParams().fillColor.isValid());

    click(eraser.toolButton(ToolSelection::T_ERASER_SELECTDELETE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_SELECTDELETE);
    QCOMPARE(tools()->currentParams().width, 40);
}

// Clearing the page is an action that sits among the tools. Its click is reported by both signals,
// but the current tool, the dialog's variant and the check mark stay with the eraser in use.
void TestModernDialogs::clearPageKeepsTheEraser()
{
    Window window;
    ModernDialogEraser eraser(&window.widget, true);
    window.open(&eraser);
    QTRY_VERIFY(eraser.isVisible());
    QSignalSpy cleared(tools(), &ToolSelection::clearPage);
    QSignalSpy clicked(&eraser, &CustomToolDialog::toolClicked);

    click(eraser.toolButton(ToolSelection::T_ERASER_PAGECLEAR));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().value<ToolSelection::Tools>(),
             ToolSelection::T_ERASER_PAGECLEAR);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(eraser.currentTool(), ToolSelection::T_ERASER_LINE);
    QVERIFY(eraser.toolButton(ToolSelection::T_ERASER_LINE)->isChecked());
    QVERIFY(!eraser.toolButton(ToolSelection::T_ERASER_PAGECLEAR)->isChecked());

    // Reopening applies the eraser again, not the page clearing.
    eraser.hide();
    window.open(&eraser);
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_LINE);
}

void TestModernDialogs::textDialogOfEachBar_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::newRow("main window") << 0 << 4;
    QTest::newRow("split view") << 1 << 1;
}

void TestModernDialogs::textDialogOfEachBar()
{
    QFETCH(int, kind);
    QFETCH(int, buttons);
    Window window;
    // The width is checked before the dialog is opened. One button gives exactly 77 + 73 = 150;
    // four must give more than 77 + 4 * 73 = 369.
    ModernDialogText text(&window.widget, kind, true);
    // "Handwriting to Text" is wider than a button at the reading size: its button widens.
    if (buttons == 1)
        QCOMPARE(text.minimumWidth(), 77 + 73);
    else
        QVERIFY(text.minimumWidth() > 77 + buttons * 73);
    window.open(&text);
    QTRY_VERIFY(text.isVisible());
    const QList<CustomWidget *> shown = visibleButtons(&text);
    QCOMPARE(shown.size(), buttons);
    QCOMPARE(shown.first()->text(), tr("Text"));

    // Moves the tool away first. Otherwise T_TEXT could be left from opening the dialog, and the
    // check would pass even if the click did nothing.
    tools()->setCurrentTool(ToolSelection::T_PEN_PEN);
    click(shown.first());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_TEXT);
    QVERIFY(shown.first()->isChecked());
}

// Covers three behaviours: Text is a variant the dialog keeps, speech to text becomes the current
// tool only, and search is an action that emits showTextSearch and closes the dialog. After the
// last two the dialog's own currentTool() is still T_TEXT.
void TestModernDialogs::textSearchClosesTheDialog()
{
    Window window;
    ModernDialogText text(&window.widget, 0, true);
    window.open(&text);
    QTRY_VERIFY(text.isVisible());
    settle(&text);
    QSignalSpy search(tools(), &ToolSelection::showTextSearch);

    // Speech to text is set as the tool but does not become the dialog's variant.
    click(text.toolButton(ToolSelection::T_TEXT_STT));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_TEXT_STT);
    QCOMPARE(text.currentTool(), ToolSelection::T_TEXT);
    QVERIFY(text.toolButton(ToolSelection::T_TEXT)->isChecked());

    click(text.toolButton(ToolSelection::T_TEXT_SEARCH));
    QCOMPARE(search.count(), 1);
    QTRY_VERIFY(text.isHidden());
    QCOMPARE(text.currentTool(), ToolSelection::T_TEXT);
}

void TestModernDialogs::scratchDialog()
{
    Window window;
    ModernDialogScratch scratch(&window.widget, true);
    window.open(&scratch);
    QTRY_VERIFY(scratch.isVisible());
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SCRATCHCARD);
    click(scratch.toolButton(ToolSelection::T_ERASER_SCRATCHCARD));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_ERASER_SCRATCHCARD);
}

void TestModernDialogs::drawStartsOnShapes()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    // Building it already applies the rectangle.
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    // An outline until a fill is picked.
    QVERIFY(!tools()->currentParams().fillColor.isValid());
    QCOMPARE(tools()->currentParams().width, Settings::instance()->penWidthMinimum);

    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    QCOMPARE(draw.typeSelector()->checkedType(), ToolSelection::T_SHAPE);
    QVERIFY(draw.typeSelector()->isVisible());
    QVERIFY(draw.toolButton(ToolSelection::T_SHAPE_RECTANGLE)->isChecked());
    // Indexes 0 to 10 are the shapes, 11 is the fill and 12 the line colour: 11 + 2 = 13.
    const QList<CustomWidget *> shown = visibleButtons(&draw);
    // Eleven shapes, then the fill and the line colour.
    QCOMPARE(shown.size(), 13);
    QCOMPARE(shown.at(0)->text(), tr("Rectangle"));
    QCOMPARE(shown.at(10)->text(), tr("Recognition"));
    QCOMPARE(shown.at(11), draw.paramButton(TP_FILL_COLOR));
    // Buttons of the other kinds exist from the start, and picking a kind shows its set and hides
    // the rest. Looking one up here gives a hidden button, not null.
    QVERIFY(draw.toolButton(ToolSelection::T_LINE_LINE)->isHidden());
    QVERIFY(draw.toolButton(ToolSelection::T_3DSHAPE_CUBE)->isHidden());
}

void TestModernDialogs::shapesShareOneRecord()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());

    pickWidth(&draw, 7);
    QCOMPARE(tools()->currentParams().width, 7);
    click(draw.toolButton(ToolSelection::T_SHAPE_CIRCLE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SHAPE_CIRCLE);
    QCOMPARE(tools()->currentParams().width, 7);
    click(draw.toolButton(ToolSelection::T_SHAPE_FREE));
    QCOMPARE(tools()->currentParams().width, 7);
    QCOMPARE(draw.sizeItem()->slider()->value(), 7);

    // Without a fill, a transparency choice goes to the outline.
    click(draw.transparencyItem()->captionButton());
    QTRY_VERIFY(draw.transparencyDialog()->isVisible());
    // Rows are found by alpha value, not by percentage: 102 of 255 is 40%.
    click(draw.transparencyDialog()->row(102));
    QVERIFY(!tools()->currentParams().fillColor.isValid());
    QCOMPARE(tools()->currentParams().strokeColor.alpha(), 102);
}

// The dotted line shares its width with the other lines but has its own pen style. A new width, a
// new colour and a reopened dialog all rewrite the parameters, and each has to leave the style at
// Qt::DotLine.
void TestModernDialogs::dottedLineStaysDotted()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    click(draw.typeSelector()->button(ToolSelection::T_LINE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_LINE);

    click(draw.toolButton(ToolSelection::T_LINE_DOT));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_DOT);
    QCOMPARE(tools()->currentParams().penStyle, int(Qt::DotLine));

    pickWidth(&draw, 10);
    QCOMPARE(tools()->currentParams().width, 10);
    QCOMPARE(tools()->currentParams().penStyle, int(Qt::DotLine));

    click(draw.paramButton(TP_LINE_COLOR));
    QTRY_VERIFY(draw.lineColorBox()->isVisible());
    click(draw.lineColorBox()->grid()->cell(0, 6));
    QCOMPARE(tools()->currentParams().strokeColor, QColor(255, 10, 10));
    QCOMPARE(tools()->currentParams().penStyle, int(Qt::DotLine));

    // Reopening the dialog with the dotted line current keeps it dotted.
    draw.hide();
    window.open(&draw);
    QCOMPARE(tools()->currentParams().penStyle, int(Qt::DotLine));

    // The shared line record keeps its own style.
    click(draw.toolButton(ToolSelection::T_LINE_ARROW));
    // The arrow has style 0 yet keeps the 10 picked on the dotted line: the width went to the
    // shared record, the dots did not.
    QCOMPARE(tools()->currentParams().penStyle, 0);
    QCOMPARE(tools()->currentParams().width, 10);
}

// Follows two records side by side: the lines get 5, the rubber band starts at 0 in black and gets
// 15, then switching back and forth brings out 5 and 15 again. With one common record the 15 would
// replace the 5.
void TestModernDialogs::rubberBandKeepsItsOwnRecord()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    click(draw.typeSelector()->button(ToolSelection::T_LINE));
    pickWidth(&draw, 5);

    click(draw.toolButton(ToolSelection::T_LINE_RUBBER_BAND));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_RUBBER_BAND);
    QCOMPARE(tools()->currentParams().width, 0);
    QCOMPARE(tools()->currentParams().strokeColor, QColor(Qt::black));

    pickWidth(&draw, 15);
    click(draw.toolButton(ToolSelection::T_LINE_LINE));
    QCOMPARE(tools()->currentParams().width, 5);
    click(draw.toolButton(ToolSelection::T_LINE_RUBBER_BAND));
    QCOMPARE(tools()->currentParams().width, 15);
}

// The dialog keeps one variant per kind. Hexagon is picked, lines open on the plain line, wave is
// picked; going back to shapes gives the hexagon, and back to lines the wave.
void TestModernDialogs::eachKindRemembersItsVariant()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());

    click(draw.toolButton(ToolSelection::T_SHAPE_HEXAGON));
    click(draw.typeSelector()->button(ToolSelection::T_LINE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_LINE);
    click(draw.toolButton(ToolSelection::T_LINE_WAVE));
    click(draw.typeSelector()->button(ToolSelection::T_SHAPE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_SHAPE_HEXAGON);
    QVERIFY(draw.toolButton(ToolSelection::T_SHAPE_HEXAGON)->isChecked());
    QVERIFY(!draw.toolButton(ToolSelection::T_SHAPE_RECTANGLE)->isChecked());
    click(draw.typeSelector()->button(ToolSelection::T_LINE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_LINE_WAVE);
}

void TestModernDialogs::firstSwitchTo3dShapes()
{
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    // Sets the flat shapes to 20 first, so the 2 found after the switch shows that the 3D shapes
    // do not take over that width.
    pickWidth(&draw, 20);

    click(draw.typeSelector()->button(ToolSelection::T_COMPLEX_SHAPE));
    QCOMPARE(tools()->currentTool(), ToolSelection::T_3DSHAPE_CUBE);
    QCOMPARE(tools()->currentParams().width, 2);
    QCOMPARE(tools()->currentParams().strokeColor, QColor(Qt::black));
    QVERIFY(!tools()->currentParams().fillColor.isValid());
    QVERIFY(draw.toolButton(ToolSelection::T_3DSHAPE_DIHEDRAL)->isVisible());
    QVERIFY(draw.toolButton(ToolSelection::T_SHAPE_RECTANGLE)->isHidden());
}

void TestModernDialogs::fillColourOnlyForShapes_data()
{
    QTest::addColumn<bool>("lined");
    QTest::newRow("colour boxes") << false;
    QTest::newRow("colour line") << true;
}

void TestModernDialogs::fillColourOnlyForShapes()
{
    QFETCH(bool, lined);
    Settings::instance()->linedToolColors = lined;
    Window window;
    ModernDialogMultiTool draw(&window.widget, true);
    window.open(&draw);
    QTRY_VERIFY(draw.isVisible());
    // The fill colour sits in a different widget in each mode, and the lambda asks the one for
    // this row. Its answer counts only while the setting equals lined.
    auto fillShown = [&] {
        return lined ? draw.colorLine()->isFillColorVisible()
                     : draw.paramButton(TP_FILL_COLOR)->isVisible();
    };
    QVERIFY(fillShown());

    click(draw.typeSelector()->button(ToolSelection::T_LINE));
    QVERIFY(!fillShown());
    // Changing the colour mode on lines still shows no fill colour.
    Settings::instance()->linedToolColors = !lined;
    // Writing the field announces nothing, so the signal is sent by hand. The mode goes to the
    // other value and back, for example false, true, false, so that fillShown() asks the right
    // widget again.
    emit Settings::instance()->menuColorToolTypeChanged();
    Settings::instance()->linedToolColors = lined;
    emit Settings::instance()->menuColorToolTypeChanged();
    QVERIFY(!fillShown());

    click(draw.typeSelector()->button(ToolSelection::T_SHAPE));
    QVERIFY(fillShown());
}

TAVRIN_TEST_MAIN(TestModernDialogs)
#include "tst_moderndialogs.moc"
