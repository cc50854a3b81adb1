// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/palettes/colorpaletewidget.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QSignalSpy>

// Tests the dialog's colour grid and the ring that marks the chosen cell. Code and taps move the
// ring differently: setCurrentColor() places it at once, while a tap slides it, emits colorChanged
// and leaves currentColor() as it was. Each test builds its own window on the stack, which deletes
// the grid as its child.
class TestModernDialogColor : public QObject
{
    Q_OBJECT
private slots:
    void gridHoldsTheDefaultMap();
    void currentColorPutsTheRingAtOnce();
    void colourOutsideTheMapLeavesTheRing_data();
    void colourOutsideTheMapLeavesTheRing();
    void tapSlidesTheRingAndReportsTheCell();
    void fadeInReturnsTheRingToTheCurrentColour();
    void scaling_data();
    void scaling();
};

void TestModernDialogColor::gridHoldsTheDefaultMap()
{
    QWidget window;
    auto *grid = new ModernDialogColor(&window);
    QVERIFY(grid->isHidden());
    QCOMPARE(grid->size(), QSize(400, 340));
    const ColorPaleteWidget::ColorMap map = ColorPaleteWidget::loadColorList(QString());
    QCOMPARE(map.size(), 6);
    int cells = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            CustomWidget *cell = grid->cell(row, column);
            QVERIFY(cell);
            // The cells must follow the row and column order of the palette's default map, so both
            // widgets offer the same colours in the same places.
            QCOMPARE(cell->backgroundColor(), map.at(row).at(column));
            QCOMPARE(cell->minMaxSize(), QSize(50, 50));
            ++cells;
        }
    }
    QCOMPARE(cells, 42);
    // Row 6 and column 7 are one past the end; cell() answers such positions with null, so a
    // caller can test the result.
    QVERIFY(!grid->cell(6, 0) && !grid->cell(0, 7));
    QCOMPARE(grid->cell(0, 6)->backgroundColor(), QColor(255, 10, 10));
    QCOMPARE(grid->cell(4, 4)->backgroundColor(), QColor(0, 0, 102));
    QCOMPARE(grid->selector()->minMaxSize(), QSize(50, 50));
    QVERIFY(grid->isAutoHide());
}

void TestModernDialogColor::currentColorPutsTheRingAtOnce()
{
    QWidget window;
    auto *grid = new ModernDialogColor(&window);
    grid->setCurrentColor(QColor(255, 10, 10, 128));
    // The alpha of 128 is replaced by 255. The map holds opaque colours, so the cell is found
    // whatever the opacity of the colour passed in.
    QCOMPARE(grid->currentColor(), QColor(255, 10, 10, 255));
    // Hidden, and still on its cell without waiting for anything.
    QCOMPARE(grid->selector()->geometry(), grid->cell(0, 6)->geometry());
    QCOMPARE(grid->selector()->geometry().size(), QSize(50, 50));
    // Guards the comparison above. In a layout that had not been worked out yet, the cells could
    // share one position, and the ring would match each of them.
    QVERIFY(grid->cell(0, 6)->x() > grid->cell(0, 5)->x());

    grid->setCurrentColor(QColor(187, 187, 187));
    QCOMPARE(grid->selector()->geometry(), grid->cell(5, 6)->geometry());
}

void TestModernDialogColor::colourOutsideTheMapLeavesTheRing_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("not in the map") << QColor(1, 2, 3);
    QTest::newRow("invalid") << QColor();
}

void TestModernDialogColor::colourOutsideTheMapLeavesTheRing()
{
    QFETCH(QColor, color);
    QWidget window;
    auto *grid = new ModernDialogColor(&window);
    grid->setCurrentColor(QColor(0, 0, 102));
    // Remembered after a colour that is in the map, so the ring has a real cell to stay on.
    const QRect ring = grid->selector()->geometry();

    grid->setCurrentColor(color);
    // The new colour is taken over even though no cell holds it; only the ring stays behind.
    QCOMPARE(grid->currentColor().isValid(), color.isValid());
    QCOMPARE(grid->selector()->geometry(), ring);
    // Both calls place the ring again from the current colour, and neither may move it when the
    // colour has no cell.
    grid->updateSelection();
    QCOMPARE(grid->selector()->geometry(), ring);
    grid->setScale(1.0);
    QCOMPARE(grid->selector()->geometry(), ring);
}

void TestModernDialogColor::tapSlidesTheRingAndReportsTheCell()
{
    QWidget window;
    window.resize(420, 360);
    auto *grid = new ModernDialogColor(&window);
    grid->move(10, 10);
    // White is the cell at (0, 0), so the ring has a way to go to the target at row 3, column 4.
    grid->setCurrentColor(QColor(255, 255, 255));
    grid->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QSignalSpy changed(grid, &ModernDialogColor::colorChanged);

    const QRect start = grid->selector()->geometry();
    const QRect target = grid->cell(3, 4)->geometry();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      grid->mapTo(&window, target.center()));
    // Reported at once with the click, before the slide has ended.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(255, 102, 102));
    // Sliding, not jumping: the ring sets out from where it was.
    QVERIFY(grid->selector()->geometry() != target);
    // Without this, the sliding check would mean nothing for a ring that was already on its
    // target.
    QVERIFY(start != target);
    QTRY_COMPARE(grid->selector()->geometry(), target);
    // The tap leaves the current colour to the owner.
    QCOMPARE(grid->currentColor(), QColor(255, 255, 255));

    // A tap on the ringed cell still picks it; a tap between cells picks nothing.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      grid->mapTo(&window, target.center()));
    QCOMPARE(changed.count(), 2);
    // Halfway between the right edge of one cell and the left edge of the next. y = 20 keeps the
    // point level with the first row.
    const QPoint gap((grid->cell(0, 0)->geometry().right() + grid->cell(0, 1)->x()) / 2, 20);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      grid->mapTo(&window, gap));
    QCOMPARE(changed.count(), 2);
}

void TestModernDialogColor::fadeInReturnsTheRingToTheCurrentColour()
{
    QWidget window;
    window.resize(420, 360);
    auto *grid = new ModernDialogColor(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    grid->setCurrentColor(QColor(51, 111, 229));
    grid->showWidget();
    // The first fade has to finish before the tap, so that the two animations do not overlap.
    QTRY_VERIFY(!grid->isAnimationRunning());

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      grid->mapTo(&window, grid->cell(5, 0)->geometry().center()));
    // Only the ring moves to (5, 0). The current colour is still the one from row 2, column 6.
    QTRY_COMPARE(grid->selector()->geometry(), grid->cell(5, 0)->geometry());

    grid->hideWidget();
    QTRY_VERIFY(grid->isHidden());
    // Created after the first fade-in, so it counts the second one alone.
    QSignalSpy shown(grid, &CustomWidget::showAnimationEnded);
    grid->showWidget();
    QTRY_COMPARE(shown.count(), 1);
    // The ring drops the tapped cell, which the owner never confirmed, and is back on the current
    // colour when the fade ends.
    QCOMPARE(grid->selector()->geometry(), grid->cell(2, 6)->geometry());
}

void TestModernDialogColor::scaling_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("side");
    // The panel is 400 * 0.75 = 300 by 340 * 0.75 = 255, and a cell side of 50 * 0.75 = 37.5 is
    // cut to 37.
    QTest::newRow("selection menu") << 0.75 << QSize(300, 255) << 37;
    QTest::newRow("colour box") << 0.6 << QSize(240, 204) << 30;
    QTest::newRow("large") << 1.5 << QSize(600, 510) << 75;
}

void TestModernDialogColor::scaling()
{
    QFETCH(double, scale);
    QFETCH(QSize, panel);
    QFETCH(int, side);

    QWidget window;
    auto *grid = new ModernDialogColor(&window);
    // Set before scaling, so setScale() itself has to bring the ring along to row 3, column 6.
    grid->setCurrentColor(QColor(153, 0, 0));
    grid->setScale(scale);
    QCOMPARE(grid->size(), panel);
    QCOMPARE(grid->minMaxSize(), panel);
    QCOMPARE(grid->cell(5, 6)->minMaxSize(), QSize(side, side));
    QCOMPARE(grid->selector()->minMaxSize(), QSize(side, side));
    // The ring follows its cell to the new place.
    QCOMPARE(grid->selector()->geometry(), grid->cell(3, 6)->geometry());
    // The window is never shown, so this also checks that the layout gives the cells their real
    // size while hidden.
    QCOMPARE(grid->cell(3, 6)->size(), QSize(side, side));
}

TAVRIN_TEST_MAIN(TestModernDialogColor)
#include "tst_moderndialogcolor.moc"
