// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/moderndialogcolor.h"
#include "widgets/palettes/moderndialogfillcolor.h"
#include "widgets/palettes/modernpenwidthwidget.h"

#include <QSignalSpy>

// A plain window with the fill panel at (10, 10), shown as the selection menu shows it.
struct FillWindow
{
    // The panel is created before show(), so it becomes visible together with its parent window,
    // which also owns it.
    FillWindow()
    {
        window.resize(340, 360);
        panel = new ModernDialogFillColor(&window);
        panel->move(10, 10);
        window.show();
    }
    // Returns the result instead of checking it here, because QVERIFY leaves only the function it
    // stands in. The test has to make the check itself to stop.
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }
    // at is in the target's own coordinates and is translated to the window's, which is where the
    // event is delivered.
    void tap(QWidget *target, const QPoint &at)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&window, at));
    }
    void tapCell(int row, int column)
    {
        CustomWidget *cell = panel->grid()->cell(row, column);
        tap(cell, cell->rect().center());
    }
    CustomSliderWidget *slider() const { return panel->slider()->slider(); }

    QWidget window;
    ModernDialogFillColor *panel = nullptr;
};

// Tests the panel that joins an opacity slider and a colour grid. The panel keeps colour and
// opacity apart: the grid supplies the colour, the slider the alpha, and the two are combined in
// what it reports. Each test uses its own FillWindow.
class TestModernDialogFillColor : public QObject
{
    Q_OBJECT
private slots:
    void sliderSitsOverTheGrid();
    void currentColorIsSilentAndTapsCarryTheOpacity();
    void draggingReportsOpacityAndReleaseFinishes();
    void opacityBeforeAnyColourIsInvalid();
};

void TestModernDialogFillColor::sliderSitsOverTheGrid()
{
    FillWindow rig;
    QVERIFY(rig.exposed());
    ModernDialogFillColor *panel = rig.panel;
    QCOMPARE(panel->grid()->size(), QSize(300, 255));
    QCOMPARE(panel->slider()->width(), 300);
    QCOMPARE(panel->slider()->height(), 60);
    QVERIFY(panel->slider()->geometry().bottom() < panel->grid()->y());
    // The slider, a gap of 5 and the grid add up to a height of 320. The grid itself is 400 x 340
    // at scale 0.75.
    QCOMPARE(panel->size(), QSize(300, 60 + 5 + 255));
    QCOMPARE(rig.slider()->minimum(), 0);
    QCOMPARE(rig.slider()->maximum(), 255);
    QCOMPARE(rig.slider()->value(), 255);
    QVERIFY(panel->isAutoHide());

    // Scaling again at the same interface scale must give the same sizes; a factor applied to the
    // current size would shrink them.
    panel->updateScale();
    QCOMPARE(panel->slider()->width(), 300);
    QCOMPARE(panel->grid()->size(), QSize(300, 255));
}

void TestModernDialogFillColor::currentColorIsSilentAndTapsCarryTheOpacity()
{
    FillWindow rig;
    QVERIFY(rig.exposed());
    ModernDialogFillColor *panel = rig.panel;
    QSignalSpy colour(panel, &ModernDialogFillColor::colorChanged);
    QSignalSpy opacity(panel, qOverload<QColor>(&ModernDialogFillColor::opacityChanged));
    QSignalSpy finished(panel, &ModernDialogFillColor::objectFillChanged);

    panel->setCurrentColor(QColor(255, 204, 0, 100));
    QCOMPARE(rig.slider()->value(), 100);
    // The colour passed in is split: its alpha of 100 goes to the slider, and color() returns the
    // opaque rest.
    QCOMPARE(panel->color(), QColor(255, 204, 0));
    QCOMPARE(panel->grid()->selector()->geometry(), panel->grid()->cell(2, 2)->geometry());
    // Adding the counts checks three signals at once, since the sum is zero only if each of them
    // is.
    QCOMPARE(colour.count() + opacity.count() + finished.count(), 0);

    rig.tapCell(4, 4);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0).value<QColor>(), QColor(0, 0, 102, 100));

    // A silent opacity change still colours the next tap.
    panel->setOpacity(30);
    QCOMPARE(rig.slider()->value(), 30);
    // The sum is still 1, from the tap above, so setOpacity() added no report.
    QCOMPARE(colour.count() + opacity.count() + finished.count(), 1);
    rig.tapCell(0, 5);
    QCOMPARE(colour.count(), 2);
    QCOMPARE(colour.at(1).at(0).value<QColor>(), QColor(0, 0, 0, 30));
}

void TestModernDialogFillColor::draggingReportsOpacityAndReleaseFinishes()
{
    FillWindow rig;
    QVERIFY(rig.exposed());
    ModernDialogFillColor *panel = rig.panel;
    // Alpha 255 puts the button at the upper end, so the drag can cover the whole track.
    panel->setCurrentColor(QColor(51, 204, 51, 255));
    QSignalSpy opacity(panel, qOverload<QColor>(&ModernDialogFillColor::opacityChanged));
    QSignalSpy finished(panel, &ModernDialogFillColor::objectFillChanged);

    CustomWidget *button = rig.slider()->sliderButton();
    // Gripped in the middle of the button; the later moves keep the same height and change only x.
    const QPoint grip(button->width() / 2, button->height() / 2);
    const QPoint start = button->mapTo(&rig.window, grip);
    QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    // Drag left to the start of the track.
    for (int x = start.x() - 20; x > 0; x -= 20)
        QTest::mouseMove(rig.window.windowHandle(), QPoint(x, start.y()));
    // The panel starts at x = 10, so x = 1 is left of the whole slider. The value must stop at 0
    // there.
    QTest::mouseMove(rig.window.windowHandle(), QPoint(1, start.y()));
    QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(1, start.y()));

    QVERIFY(opacity.count() >= 3);
    // rgb() leaves the alpha out, so this checks that the base colour stays the same throughout
    // the drag.
    for (const QList<QVariant> &report : qAsConst(opacity))
        QCOMPARE(report.at(0).value<QColor>().rgb(), QColor(51, 204, 51).rgb());
    QCOMPARE(opacity.last().at(0).value<QColor>().alpha(), 0);
    QCOMPARE(panel->opacity(), 0);
    // However many steps the drag took, the release reports the end of the change once.
    QCOMPARE(finished.count(), 1);
}

void TestModernDialogFillColor::opacityBeforeAnyColourIsInvalid()
{
    FillWindow rig;
    QVERIFY(rig.exposed());
    QSignalSpy opacity(rig.panel, qOverload<QColor>(&ModernDialogFillColor::opacityChanged));
    // Lowers the value by one step of 25, from 255 to 230, without the mouse and before any colour
    // is set.
    rig.slider()->stepDown();
    QCOMPARE(opacity.count(), 1);
    // The report still arrives but holds an invalid colour, so a receiver has to check it. The new
    // opacity is kept in the panel all the same.
    QVERIFY(!opacity.at(0).at(0).value<QColor>().isValid());
    QCOMPARE(rig.panel->opacity(), 230);
}

TAVRIN_TEST_MAIN(TestModernDialogFillColor)
#include "tst_moderndialogfillcolor.moc"
