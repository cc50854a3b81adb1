/*
 * Checks the fill palette: a colour grid with a no-fill cell and an opacity slider in a band above
 * it. Clicks and drags are sent to the window, and inWindow() translates widget positions for
 * them. The tests follow two kinds of report from the slider, opacityChanged for each new value
 * and objectFillChanged once a change is finished, and check that picked colours carry the
 * opacity. Values set by code must stay silent. init() builds a new palette with an invalid fill
 * colour for each test, and cleanup() removes it and restores the scale.
 */
#include "common/sliderhandle.h"
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/palettes/fillpaletewidget.h"

#include <QSlider>

namespace {
// Covers x and y from 5 to 35 at scale 1.0, with its centre at (20, 20).
const QRect kNoFillCell(5, 5, 31, 31);
// The grid starts under the slider's 38-pixel band.
QPoint gridCell(int row, int column)
{
    // Holds for scale 1.0 only, as the step of 34 is a 31-pixel cell plus the gap of 3. Row 3,
    // column 2 gives (5 + 68 + 15, 41 + 102 + 15) = (88, 158).
    return QPoint(5 + column * 34 + 15, 41 + row * 34 + 15);
}
} // namespace

// The fill palette in a plain window, pressed and dragged with mouse events sent to that
// window as a person's would be.
class TestFillPaleteWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gridSitsUnderTheSlider();
    void noFillCellHidesTheSlider();
    void noFillCellSurvivesAResize();
    void draggingReportsEachValueAndCommitsOnRelease();
    void clickOnTheGrooveCommitsAtOnce();
    void opacityFromOutside();

private:
    void press(const QPoint &palettePos);
    QPoint inWindow(QWidget *widget, const QPoint &pos) const;

    // Owns the palette, so cleanup() has just this one to delete.
    QWidget *m_window = nullptr;
    FillPaleteWidget *m_palette = nullptr;
};

void TestFillPaleteWidget::init()
{
    // After loading, "no fill" is the invalid colour.
    Settings::instance()->fillColor = QColor();
    m_window = new QWidget;
    m_window->resize(400, 400);
    m_palette = new FillPaleteWidget(m_window);
    m_palette->move(20, 20);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kConditionDeadlineMs));
}

void TestFillPaleteWidget::cleanup()
{
    delete m_window;
    m_window = nullptr;
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
}

QPoint TestFillPaleteWidget::inWindow(QWidget *widget, const QPoint &pos) const
{
    // Mouse events sent to a window handle use window coordinates, so a position inside a child
    // has to be translated first.
    return widget->mapTo(m_window, pos);
}

void TestFillPaleteWidget::press(const QPoint &palettePos)
{
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      inWindow(m_palette, palettePos));
}

void TestFillPaleteWidget::gridSitsUnderTheSlider()
{
    // The height is the 214 pixels of the plain palette plus the band of 38.
    QCOMPARE(m_palette->size(), QSize(244, 252));
    QSlider *slider = m_palette->opacitySlider();
    QCOMPARE(slider->objectName(), QStringLiteral("menuSlider"));
    QCOMPARE(slider->geometry(), QRect(62, 0, 177, 31));
    // The slider's range matches that of a colour's alpha, so values pass between them without
    // conversion.
    QCOMPARE(slider->maximum(), 255);

    // The no-fill cell is on screen from the very first paint: white, framed and crossed in
    // red.
    FillPaleteWidget fresh;
    const QImage image = fresh.grab().toImage();
    // (27, 12) is inside the cell, towards its upper right corner, and away from the red stroke
    // that passes through the centre.
    QCOMPARE(image.pixelColor(27, 12), QColor(Qt::white));
    QCOMPARE(image.pixelColor(kNoFillCell.center()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(kNoFillCell.center().x(), kNoFillCell.bottom()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(gridCell(0, 1)), QColor(230, 230, 230));
    QCOMPARE(image.pixelColor(gridCell(5, 6)), QColor(187, 187, 187));
}

void TestFillPaleteWidget::noFillCellHidesTheSlider()
{
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    QSlider *slider = m_palette->opacitySlider();

    // Eight pixels below the centre, at (20, 28): the whole cell has to react, not only its
    // middle.
    press(kNoFillCell.center() + QPoint(0, 8));
    QCOMPARE(changed.count(), 1);
    // Picking "no fill" reports the fill colour from Settings, which init() made invalid.
    QCOMPARE(changed.last().first().value<QColor>(), QColor());
    QVERIFY(slider->isHidden());

    press(gridCell(3, 2));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().value<QColor>(), QColor(153, 255, 0));
    QVERIFY(slider->isVisible());
}

void TestFillPaleteWidget::noFillCellSurvivesAResize()
{
    // A new scale draws the grid again; the no-fill cell must still pick "no fill" and no
    // stray cell may appear under the grid.
    setInterfaceScale(1.5);
    const QImage image = m_palette->grab().toImage();
    // Six rows of colours plus one row that holds only the no-fill colour. An eighth row would
    // mean the cell had been added again on the resize.
    QCOMPARE(m_palette->colorMap().size(), 7);
    QCOMPARE(m_palette->colorMap().last(), QList<QColor>{QColor()});
    const int cell = m_palette->cellSize().width();
    QCOMPARE(cell, 46);
    // x is 5 + 46 - 8 = 43, beyond the right edge of the unscaled cell at 35, so this point and
    // the press below also prove that the cell has grown.
    QCOMPARE(image.pixelColor(5 + cell - 8, 12), QColor(Qt::white));

    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    // Shown first, so that finding it hidden afterwards can only come from the press.
    m_palette->opacitySlider()->show();
    press(QPoint(5 + cell - 8, 12));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().value<QColor>(), QColor());
    QVERIFY(m_palette->opacitySlider()->isHidden());
}

void TestFillPaleteWidget::draggingReportsEachValueAndCommitsOnRelease()
{
    // Picks the colour that the opacity reports below must carry, QColor(255, 0, 102).
    press(gridCell(1, 1));
    QSlider *slider = m_palette->opacitySlider();
    QSignalSpy values(slider, &QSlider::valueChanged);
    QSignalSpy opacity(m_palette, qOverload<QColor>(&FillPaleteWidget::opacityChanged));
    QSignalSpy committed(m_palette, &FillPaleteWidget::objectFillChanged);

    // Puts the handle at the upper end, which leaves room for the drag to the left, and must not
    // be reported.
    m_palette->setOpacity(255);
    QCOMPARE(opacity.count(), 0);
    const QPoint start = inWindow(slider, sliderHandleRect(slider).center());
    QWindow *window = m_window->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Four moves of 15 pixels end 60 pixels to the left, where the button is released. Nothing may
    // be committed before that.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, start - QPoint(step * 15, 0));
    QCOMPARE(committed.count(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(60, 0));

    QVERIFY(values.count() >= 4);
    // The reports pair up one to one with the slider's values, which lets the loop compare them by
    // index.
    QCOMPARE(opacity.count(), values.count());
    for (int i = 0; i < values.count(); ++i) {
        const QColor color = opacity.at(i).first().value<QColor>();
        QCOMPARE(color.alpha(), values.at(i).first().toInt());
        // QColor::rgb() leaves out the alpha, so this compares the base colour alone; the line
        // before covers the alpha.
        QCOMPARE(color.rgb(), QColor(255, 0, 102).rgb());
    }
    QVERIFY(slider->value() < 255);
    QCOMPARE(committed.count(), 1);

    // The next pick carries the new opacity.
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    press(gridCell(0, 0));
    QCOMPARE(changed.last().first().value<QColor>(), QColor(255, 255, 255, slider->value()));
}

void TestFillPaleteWidget::clickOnTheGrooveCommitsAtOnce()
{
    press(gridCell(2, 2));
    QSlider *slider = m_palette->opacitySlider();
    // Sends the handle to the lower end, so the right end of the groove is free for the click.
    m_palette->setOpacity(0);
    QSignalSpy opacity(m_palette, qOverload<QColor>(&FillPaleteWidget::opacityChanged));
    QSignalSpy committed(m_palette, &FillPaleteWidget::objectFillChanged);

    const QPoint groove(slider->width() - 5, slider->height() / 2);
    // A click on the handle would start a drag and change nothing, so the test first makes sure
    // that (172, 15) is outside it.
    QVERIFY(!sliderHandleRect(slider).contains(groove));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, inWindow(slider, groove));
    // One click is one change: a single opacity report followed by a single commit.
    QCOMPARE(opacity.count(), 1);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(opacity.first().first().value<QColor>(), QColor(255, 204, 0, slider->value()));
}

void TestFillPaleteWidget::opacityFromOutside()
{
    QSignalSpy opacity(m_palette, qOverload<QColor>(&FillPaleteWidget::opacityChanged));
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    QSlider *slider = m_palette->opacitySlider();

    // A colour selected: the slider shows the value, reports nothing, and picks carry it.
    m_palette->setSelectedColor(QColor(0, 204, 255));
    m_palette->setOpacity(100);
    QCOMPARE(slider->value(), 100);
    QVERIFY(!slider->isHidden());
    press(gridCell(4, 0));
    QCOMPARE(changed.last().first().value<QColor>(), QColor(51, 204, 153, 100));

    // "No fill" selected: the slider hides and the opacity stays whole.
    m_palette->setSelectedColor(QColor());
    // setOpacity() goes by the current selection, so "no fill" has to be selected before this
    // call.
    m_palette->setOpacity(100);
    QVERIFY(slider->isHidden());
    // The slider still takes the value 100, yet the next pick is fully opaque. The opacity used
    // for picks is therefore not simply read from the slider.
    QCOMPARE(slider->value(), 100);
    press(gridCell(4, 1));
    QCOMPARE(changed.last().first().value<QColor>(), QColor(51, 204, 102, 255));
    QCOMPARE(opacity.count(), 0);
}

TAVRIN_TEST_MAIN(TestFillPaleteWidget)
#include "tst_fillpaletewidget.moc"
