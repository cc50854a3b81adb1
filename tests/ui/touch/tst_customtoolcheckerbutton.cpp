// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "ui/touch/customtoolcheckerbutton.h"

#include <QGridLayout>
#include <QSignalSpy>

namespace {
const QString kShapes = QStringLiteral("draw_shape");
const QString k3d = QStringLiteral("draw_3d");
const QString kLines = QStringLiteral("draw_line");
} // namespace

// The multi-tool dialog's bar: shapes, 3-D shapes and lines, in a plain window.
struct BarWindow
{
    // Adds the buttons in a fixed order that the position checks rely on: shape, complex shape,
    // line. The bar is a child of the window, which deletes it.
    BarWindow()
    {
        window.resize(300, 200);
        bar = new CustomToolCheckerButton(&window);
        bar->move(10, 10);
        bar->addButton(ToolSelection::T_SHAPE, kShapes, QStringLiteral("Shapes"));
        bar->addButton(ToolSelection::T_COMPLEX_SHAPE, k3d, QStringLiteral("3-D Shapes"));
        bar->addButton(ToolSelection::T_LINE, kLines, QStringLiteral("Lines"));
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }
    QGridLayout *grid() const { return bar->findChild<QGridLayout *>(); }
    // Returns null for an empty cell, so a button in the wrong place fails a comparison instead of
    // crashing the test.
    QWidget *at(int row, int column) const
    {
        QLayoutItem *item = grid()->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    }

    QWidget window;
    CustomToolCheckerButton *bar = nullptr;
};

// Tests the bar that offers one button per tool type: a tap checks and reports, setting the type
// from code only checks, and turning the bar keeps the order of the buttons.
class TestCustomToolCheckerButton : public QObject
{
    Q_OBJECT
private slots:
    // Registers the enum with Qt's meta-type system, so that the signal spy can store the argument
    // and value() can read it back.
    void initTestCase() { qRegisterMetaType<ToolSelection::Tools>(); }
    void tapChecksTheTypeAndAsksForIt();
    void checkedTypeIsSilent();
    void rowAndColumnSizes();
    void emptyBarOnlyRemembersTheDirection();
};

void TestCustomToolCheckerButton::tapChecksTheTypeAndAsksForIt()
{
    BarWindow rig;
    rig.bar->arrangeHorizontally(1.0);
    QVERIFY(rig.exposed());
    // Attached after the bar is arranged, so only the click counts.
    QSignalSpy request(rig.bar, &CustomToolCheckerButton::changeTypeRequest);
    CustomWidget *cube = rig.bar->button(ToolSelection::T_COMPLEX_SHAPE);
    // Light when not chosen: the type pictures are dark.
    QCOMPARE(cube->backgroundColor(), QColor(222, 226, 230));
    QCOMPARE(cube->getBackgroundColorChecked(), QColor(2, 180, 254));

    // The click goes to the native window at the button's mapped position, so the bar must be laid
    // out and exposed by now.
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cube->mapTo(&rig.window, cube->rect().center()));
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.at(0).at(0).value<ToolSelection::Tools>(), ToolSelection::T_COMPLEX_SHAPE);
    QVERIFY(cube->isChecked());
    // The choice is exclusive: checking one type leaves the other two unchecked.
    QVERIFY(!rig.bar->button(ToolSelection::T_SHAPE)->isChecked());
    QVERIFY(!rig.bar->button(ToolSelection::T_LINE)->isChecked());
    QCOMPARE(rig.bar->checkedType(), ToolSelection::T_COMPLEX_SHAPE);
}

void TestCustomToolCheckerButton::checkedTypeIsSilent()
{
    BarWindow rig;
    // Stays attached through both calls of setCheckedType(). The final count of 0 shows that
    // neither a type with a button nor one without asks for a change, so code can follow the
    // current tool without sending a request back.
    QSignalSpy request(rig.bar, &CustomToolCheckerButton::changeTypeRequest);
    // Adding buttons checks none of them, so the bar starts at T_NONE.
    QCOMPARE(rig.bar->checkedType(), ToolSelection::T_NONE);
    rig.bar->setCheckedType(ToolSelection::T_LINE);
    QVERIFY(rig.bar->button(ToolSelection::T_LINE)->isChecked());
    QCOMPARE(rig.bar->checkedType(), ToolSelection::T_LINE);
    // A tool without a button unmarks them all.
    rig.bar->setCheckedType(ToolSelection::T_PEN);
    QCOMPARE(rig.bar->checkedType(), ToolSelection::T_NONE);
    QCOMPARE(request.count(), 0);
}

void TestCustomToolCheckerButton::rowAndColumnSizes()
{
    BarWindow rig;
    QVERIFY(rig.exposed());
    QWidget *first = rig.bar->button(ToolSelection::T_SHAPE);
    QWidget *second = rig.bar->button(ToolSelection::T_COMPLEX_SHAPE);
    QWidget *third = rig.bar->button(ToolSelection::T_LINE);

    rig.bar->arrangeHorizontally(1.0);
    QVERIFY(rig.bar->isHorizontal());
    // Three buttons of 38, two gaps of 4 and side margins of 9 take 114 + 8 + 18 = 140 of the 141
    // pixels.
    QCOMPARE(rig.bar->size(), QSize(141, 48));
    QCOMPARE(first->size(), QSize(38, 38));
    QCOMPARE(rig.grid()->spacing(), 4);
    QCOMPARE(rig.grid()->contentsMargins(), QMargins(9, 4, 9, 4));
    QCOMPARE(rig.at(0, 0), first);
    QCOMPARE(rig.at(0, 1), second);
    QCOMPARE(rig.at(0, 2), third);

    rig.bar->arrangeVertically(1.0);
    QVERIFY(!rig.bar->isHorizontal());
    // The width is one button of 32 with a margin of 4 on each side. The cells swap roles here:
    // the index that was the column in the row above becomes the row.
    QCOMPARE(rig.bar->size(), QSize(40, 120));
    QCOMPARE(second->size(), QSize(32, 32));
    QCOMPARE(rig.grid()->contentsMargins(), QMargins(4, 8, 4, 8));
    QCOMPARE(rig.at(0, 0), first);
    QCOMPARE(rig.at(1, 0), second);
    QCOMPARE(rig.at(2, 0), third);
    // Laid out top to bottom in the same order.
    QTRY_VERIFY(first->y() < second->y() && second->y() < third->y());

    rig.bar->arrangeHorizontally(1.5);
    // The width is not simply 141 scaled, which would be 211.5. The numbers fit three times one
    // less than the height: 3 x 47 = 141 at scale 1 and 3 x 71 = 213 at scale 1.5.
    QCOMPARE(rig.bar->size(), QSize(213, 72));
    // Going back to a row must take the second and third button out of column 0 again.
    QCOMPARE(rig.at(0, 1), second);
    QCOMPARE(rig.at(0, 2), third);
}

void TestCustomToolCheckerButton::emptyBarOnlyRemembersTheDirection()
{
    QWidget window;
    auto *bar = new CustomToolCheckerButton(&window);
    // Noted before arranging, because with no buttons there is nothing to size the bar by and its
    // size must stay as it was.
    const QSize before = bar->size();
    bar->arrangeVertically(1.0);
    QVERIFY(!bar->isHorizontal());
    QCOMPARE(bar->size(), before);

    // Buttons added later follow the remembered direction: the second goes to row 1 of column 0,
    // not to column 1 of row 0, without another call to arrange the bar.
    bar->addButton(ToolSelection::T_SHAPE, kShapes, QStringLiteral("Shapes"));
    bar->addButton(ToolSelection::T_LINE, kLines, QStringLiteral("Lines"));
    auto *grid = bar->findChild<QGridLayout *>();
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), bar->button(ToolSelection::T_SHAPE));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), bar->button(ToolSelection::T_LINE));
}

TAVRIN_TEST_MAIN(TestCustomToolCheckerButton)
#include "tst_customtoolcheckerbutton.moc"
