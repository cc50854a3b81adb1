// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "ui/touch/moderndialogcolorline.h"
#include "widgets/palettes/colorpaletewidget.h"

#include <QGridLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>

// A plain window holding a colour line along its bottom, shown as its tool dialog shows it.
struct LineWindow
{
    explicit LineWindow(ModernMenuPos position = MP_BOTTOM, const QRect &place = {10, 10, 1560, 35})
    {
        window.resize(place.right() + 11, place.bottom() + 11);
        line = new ModernDialogColorLine(position, &window);
        line->setGeometry(place);
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }
    // Fades the line in as its dialog does; the ring goes to the current colour at the end.
    void showLine()
    {
        line->showWidget();
        QVERIFY(QTest::qWaitFor([this] { return !line->isAnimationRunning(); },
                                kConditionDeadlineMs));
    }
    void tap(QWidget *target)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&window, target->rect().center()));
    }
    QGridLayout *grid() const { return line->findChild<QGridLayout *>(); }

    QWidget window;
    ModernDialogColorLine *line = nullptr;
};

class TestModernDialogColorLine : public QObject
{
    Q_OBJECT
private slots:
    void newLineHoldsButtonsAndTheMap();
    void thicknessSetsMarginAndCells_data();
    void thicknessSetsMarginAndCells();
    void shortStripGoesOnInMoreLines_data();
    void shortStripGoesOnInMoreLines();
    void noColourButton();
    void kindButtonsNameThemselves();
    void setColorJumpsWhileHiddenAndSlidesWhileShown();
    void kindsKeepTheirOwnColours();
    void hidingTheFillKindReturnsToTheLine();
    void relayoutWithoutACell();
};

void TestModernDialogColorLine::newLineHoldsButtonsAndTheMap()
{
    LineWindow rig;
    QGridLayout *grid = rig.grid();
    QCOMPARE(grid->count(), 47);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), rig.line->lineButton());
    QCOMPARE(grid->itemAtPosition(0, 2)->widget(), rig.line->fillButton());
    QCOMPARE(grid->itemAtPosition(0, 3)->widget(), rig.line->transparentButton());
    for (int spacer : {0, 46}) {
        auto *widget = qobject_cast<CustomWidget *>(grid->itemAtPosition(0, spacer)->widget());
        QVERIFY(widget);
        QCOMPARE(widget->backgroundColor(), QColor(Qt::transparent));
    }
    // The cells follow the map, row by row.
    const ColorPaleteWidget::ColorMap map = ColorPaleteWidget::loadColorList(QString());
    int column = 4;
    for (const QList<QColor> &row : map) {
        for (const QColor &color : row) {
            auto *cell = qobject_cast<CustomWidget *>(grid->itemAtPosition(0, column++)->widget());
            QCOMPARE(cell->backgroundColor(), color);
        }
    }
    QCOMPARE(column, 46);
    QVERIFY(rig.line->isHidden());
    QVERIFY(rig.line->fillButton()->isHidden());
    QVERIFY(rig.line->lineButton()->isChecked());
    QVERIFY(!rig.line->fillButton()->isChecked());
    QVERIFY(!rig.line->transparentButton()->backgroundColor().isValid());
}

void TestModernDialogColorLine::thicknessSetsMarginAndCells_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("cell");
    QTest::newRow("along a bottom bar") << MP_BOTTOM << QRect(10, 10, 1560, 35) << 3 << 29;
    QTest::newRow("along a top bar") << MP_TOP << QRect(10, 10, 2100, 50) << 5 << 40;
    QTest::newRow("beside a left bar") << MP_LEFT << QRect(10, 10, 70, 2900) << 7 << 56;
}

void TestModernDialogColorLine::thicknessSetsMarginAndCells()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(QRect, place);
    QFETCH(int, margin);
    QFETCH(int, cell);

    LineWindow rig(position, place);
    if (!isHorizontalMenuPos(position))
        rig.line->arrangeVertically();
    rig.showLine();
    QVERIFY(rig.exposed());
    QCOMPARE(rig.grid()->contentsMargins(), QMargins(margin, margin, margin, margin));
    const QSize side(cell, cell);
    QCOMPARE(rig.line->lineButton()->size(), side);
    QCOMPARE(rig.line->transparentButton()->size(), side);
    QCOMPARE(rig.line->selector()->minMaxSize(), side);
    QCOMPARE(rig.line->cellOf(QColor(0, 0, 102))->size(), side);
    // The spacers take the free length and centre the row.
    auto *spacer = qobject_cast<CustomWidget *>(rig.grid()->itemAt(0)->widget());
    QVERIFY(spacer->minMaxSize() != side);
}

void TestModernDialogColorLine::shortStripGoesOnInMoreLines_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<QRect>("place");
    QTest::newRow("beside a left bar of a low window") << MP_LEFT << QRect(10, 10, 35, 790);
    QTest::newRow("along a bottom bar of a narrow window") << MP_BOTTOM << QRect(10, 10, 900, 35);
}

void TestModernDialogColorLine::shortStripGoesOnInMoreLines()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(QRect, place);
    const bool horizontal = isHorizontalMenuPos(position);
    LineWindow rig(position, place);
    if (!horizontal)
        rig.line->arrangeVertically();
    // The owner gives the strip as many lines of 35 pixels as its length needs.
    const int lines = rig.line->linesFor(horizontal ? place.width() : place.height(), 35);
    QVERIFY(lines > 1);
    rig.line->setLineThickness(35);
    if (horizontal)
        rig.line->setGeometry(place.adjusted(0, 0, 0, 35 * (lines - 1)));
    else
        rig.line->setGeometry(place.adjusted(0, 0, 35 * (lines - 1), 0));
    rig.window.resize(rig.line->geometry().right() + 11, rig.line->geometry().bottom() + 11);
    rig.showLine();
    QVERIFY(rig.exposed());
    const QRect strip = rig.line->rect();
    int colours = 0;
    for (CustomWidget *cell : rig.line->cells()) {
        QVERIFY(cell->isVisible());
        ++colours;
        QVERIFY(strip.contains(cell->geometry()));
        // Each circle keeps its size: the strip's 35 pixels less a margin of 3 on each side.
        QCOMPARE(cell->size(), QSize(29, 29));
    }
    QVERIFY(colours > 40);
}

void TestModernDialogColorLine::noColourButton()
{
    LineWindow rig;
    rig.line->setColor(QColor(255, 10, 10));
    rig.showLine();
    QVERIFY(rig.exposed());
    // The ring's slide overshoots its cell on the way: wait until it has come to rest there.
    QPropertyAnimation *slide = nullptr;
    for (QPropertyAnimation *animation : rig.line->findChildren<QPropertyAnimation *>()) {
        if (animation->targetObject() == rig.line->selector())
            slide = animation;
    }
    QVERIFY(slide);
    QTRY_VERIFY(slide->state() == QAbstractAnimation::Stopped
                && rig.line->selector()->pos() == rig.line->cellOf(QColor(255, 10, 10))->pos());
    const QPoint ring = rig.line->selector()->pos();
    QSignalSpy changed(rig.line, &ModernDialogColorLine::colorChanged);

    rig.tap(rig.line->transparentButton());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).value<QColor>().isValid());
    QVERIFY(!rig.line->lineColor().isValid());
    // No colour has no cell: the ring stays where it was and no slide starts.
    QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
    QCOMPARE(rig.line->selector()->pos(), ring);
}

// On a pen's strip the line kind stands alone, checked, and was taken for a switch of its own.
void TestModernDialogColorLine::kindButtonsNameThemselves()
{
    LineWindow rig;
    rig.showLine();
    QVERIFY(rig.exposed());
    QVERIFY(rig.line->fillButton()->isHidden());
    QCOMPARE(rig.line->lineButton()->toolTip(), QStringLiteral("Line Colour"));
    QCOMPARE(rig.line->fillButton()->toolTip(), QStringLiteral("Fill Colour"));
    QCOMPARE(rig.line->transparentButton()->toolTip(), QStringLiteral("Transparent"));
}

void TestModernDialogColorLine::setColorJumpsWhileHiddenAndSlidesWhileShown()
{
    LineWindow rig;
    QVERIFY(rig.exposed());
    rig.line->setColor(QColor(0, 0, 0), false);
    QCOMPARE(rig.line->lineColor(), QColor(0, 0, 0));
    QCOMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(0, 0, 0))->pos());

    rig.showLine();
    // The shown strip has laid out for its thickness; the ring slides to the new colour.
    const QPoint target = rig.line->cellOf(QColor(77, 77, 77))->pos();
    rig.line->setColor(QColor(77, 77, 77));
    QVERIFY(rig.line->selector()->pos() != target);
    QTRY_COMPARE(rig.line->selector()->pos(), target);

    // A tap slides it too and reports the colour.
    QSignalSpy changed(rig.line, &ModernDialogColorLine::colorChanged);
    CustomWidget *cell = rig.line->cellOf(QColor(51, 204, 153));
    rig.tap(cell);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(51, 204, 153));
    QTRY_COMPARE(rig.line->selector()->pos(), cell->pos());
}

void TestModernDialogColorLine::kindsKeepTheirOwnColours()
{
    LineWindow rig;
    rig.line->setFillColorVisible(true);
    rig.line->setColor(QColor(255, 0, 102));
    rig.line->setColor(QColor(153, 204, 0), true);
    rig.showLine();
    QVERIFY(rig.exposed());
    QVERIFY(rig.line->isFillColorVisible());
    QTRY_COMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(255, 0, 102))->pos());

    rig.tap(rig.line->fillButton());
    QVERIFY(rig.line->fillButton()->isChecked());
    QVERIFY(!rig.line->lineButton()->isChecked());
    QTRY_COMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(153, 204, 0))->pos());

    // A tap while the fill kind is current changes the fill colour only.
    QSignalSpy line(rig.line, &ModernDialogColorLine::colorChanged);
    QSignalSpy fill(rig.line, &ModernDialogColorLine::fillColorChanged);
    rig.tap(rig.line->cellOf(QColor(255, 187, 51)));
    QCOMPARE(line.count(), 0);
    QCOMPARE(fill.count(), 1);
    QCOMPARE(rig.line->fillColor(), QColor(255, 187, 51));
    QCOMPARE(rig.line->lineColor(), QColor(255, 0, 102));

    rig.tap(rig.line->lineButton());
    QVERIFY(rig.line->lineButton()->isChecked());
    QTRY_COMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(255, 0, 102))->pos());
}

void TestModernDialogColorLine::hidingTheFillKindReturnsToTheLine()
{
    LineWindow rig;
    rig.line->setFillColorVisible(true);
    rig.line->setColor(QColor(204, 51, 0));
    rig.line->setColor(QColor(0, 51, 153), true);
    rig.showLine();
    QVERIFY(rig.exposed());
    rig.tap(rig.line->fillButton());
    QTRY_COMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(0, 51, 153))->pos());

    rig.line->setFillColorVisible(false);
    QVERIFY(rig.line->lineButton()->isChecked());
    QVERIFY(!rig.line->fillButton()->isChecked());
    QVERIFY(!rig.line->isFillColorVisible());
    // The ring follows a little later, once the row has closed up.
    QCOMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(0, 51, 153))->pos());
    QTRY_COMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(204, 51, 0))->pos());
}

void TestModernDialogColorLine::relayoutWithoutACell()
{
    LineWindow rig;
    rig.line->setColor(QColor(1, 2, 3));
    {
        LogCapture log;
        rig.line->arrangeVertically();
        QVERIFY(log.contains(
                QStringLiteral("Error, selector widget null for vertical re-layout.")));
    }
    // The hidden fill button keeps a place past the shown ones, so the last colour is 44th.
    QCOMPARE(rig.grid()->itemAtPosition(44, 0)->widget(), rig.line->cellOf(QColor(187, 187, 187)));
    QCOMPARE(rig.grid()->itemAtPosition(1, 0)->widget(), rig.line->lineButton());
    {
        LogCapture log;
        rig.line->arrangeHorizontally();
        QVERIFY(log.contains(
                QStringLiteral("Error, selector widget null for horizontal re-layout.")));
    }
    QCOMPARE(rig.grid()->itemAtPosition(0, 44)->widget(), rig.line->cellOf(QColor(187, 187, 187)));
    QCOMPARE(rig.grid()->count(), 47);

    // With a colour of the map, the ring is put on its cell at once and nothing is logged.
    rig.line->setColor(QColor(51, 181, 229));
    LogCapture log;
    rig.line->arrangeVertically();
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(rig.line->selector()->pos(), rig.line->cellOf(QColor(51, 181, 229))->pos());
}

TAVRIN_TEST_MAIN(TestModernDialogColorLine)
#include "tst_moderndialogcolorline.moc"
