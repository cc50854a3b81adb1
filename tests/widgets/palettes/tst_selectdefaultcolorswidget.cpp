/*
 * Checks a colour dialog that edits a colour and its transparency separately and reports the
 * result through selectedColor when applied. init() builds a new dialog under a hidden parent for
 * each test, and cleanup() deletes both. The tests that click call showForColor() and wait for
 * exposure first, because click() sends its events to the dialog's native window. From there a
 * change travels from the slider or palette to the preview's style sheet, and reaches the signal
 * on apply, while cancelling or closing drops it.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/palettes/colorpaletewidget.h"
#include "widgets/palettes/selectdefaultcolorswidget.h"

// The "Colour Settings" dialog on its own, clicked with mouse events sent to its window.
class TestSelectDefaultColorsWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogIsAFramelessModalWindow();
    void previewShowsColourAndTransparency();
    void changingOnlyTheTransparency();
    void pickingAColourKeepsTheTransparency();
    void cancelReportsNothing();
    void scaleSizesHeaderAndButtons();

private:
    // Takes a position in the widget's own coordinates and maps it to the dialog. The dialog must
    // have been shown, or there is no window handle to send the click to.
    void click(QWidget *widget, const QPoint &pos);
    void click(QWidget *widget) { click(widget, widget->rect().center()); }

    QWidget *m_parent = nullptr;
    SelectDefaultColorsWidget *m_dialog = nullptr;
};

void TestSelectDefaultColorsWidget::init()
{
    // An invalid colour clears whatever fill an earlier test may have left in the shared settings.
    Settings::instance()->fillColor = QColor();
    m_parent = new QWidget;
    // Being a child of m_parent, the dialog is deleted with it, yet it still has to be a window of
    // its own.
    m_dialog = new SelectDefaultColorsWidget(m_parent);
}

void TestSelectDefaultColorsWidget::cleanup()
{
    // The dialog goes before the scale is reset, so the reset below has no old dialog to resize.
    delete m_parent;
    m_parent = nullptr;
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
}

void TestSelectDefaultColorsWidget::click(QWidget *widget, const QPoint &pos)
{
    QTest::mouseClick(m_dialog->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_dialog, pos));
}

void TestSelectDefaultColorsWidget::dialogIsAFramelessModalWindow()
{
    QVERIFY(m_dialog->isWindow());
    QVERIFY(m_dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_dialog->objectName(), QStringLiteral("SelectDefaultColorsWidget"));
    QCOMPARE(m_dialog->header()->title(), QStringLiteral("Colour Settings"));
    QCOMPARE(m_dialog->transparencySlider()->maximum(), 255);
    // No colour has been shown yet, so the slider stands at its maximum, fully opaque.
    QCOMPARE(m_dialog->transparencySlider()->value(), 255);
    QCOMPARE(m_dialog->transparencySlider()->sliderStyle(),
             CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(m_dialog->findChild<ColorPaleteWidget *>(QStringLiteral("colorSelector")));
}

void TestSelectDefaultColorsWidget::previewShowsColourAndTransparency()
{
    m_dialog->showForColor(QColor(10, 20, 30, 128));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
    // The alpha is written as a whole number from 0 to 255, the same number the slider holds.
    QCOMPARE(m_dialog->transparencyPreview()->styleSheet(),
             QStringLiteral("background-color: rgba(10, 20, 30, 128)"));
    QCOMPARE(m_dialog->transparencySlider()->value(), 128);
}

void TestSelectDefaultColorsWidget::changingOnlyTheTransparency()
{
    // Listening starts before the dialog is shown, so a report caused by showing or by moving the
    // slider would fail the zero count below.
    QSignalSpy chosen(m_dialog, &SelectDefaultColorsWidget::selectedColor);
    m_dialog->showForColor(QColor(255, 0, 102, 200));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));

    CustomSliderWidget *slider = m_dialog->transparencySlider();
    // A quarter of the way along is far from the starting 200, so the value has to change. The
    // exact result depends on the slider's layout, so it is read back and not written into the
    // test.
    click(slider, QPoint(slider->width() / 4, slider->height() / 2));
    const int transparency = slider->value();
    QVERIFY(transparency != 200);
    QCOMPARE(m_dialog->transparencyPreview()->styleSheet(),
             QStringLiteral("background-color: rgba(255, 0, 102, %1)").arg(transparency));
    QCOMPARE(chosen.count(), 0);

    click(m_dialog->applyButton());
    QCOMPARE(chosen.count(), 1);
    // Red, green and blue come through as given. Only the alpha is replaced by the slider's value.
    QCOMPARE(chosen.first().first().value<QColor>(), QColor(255, 0, 102, transparency));
    QVERIFY(!m_dialog->isVisible());
}

void TestSelectDefaultColorsWidget::pickingAColourKeepsTheTransparency()
{
    QSignalSpy chosen(m_dialog, &SelectDefaultColorsWidget::selectedColor);
    m_dialog->showForColor(QColor(0, 0, 0, 64));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));

    ColorPaleteWidget *palette = m_dialog->colorSelector();
    // Cells repeat every 34 pixels from an offset of 5 across and 8 down. Column index 2 and row
    // index 4, 15 pixels inside the cell, give the point (88, 159).
    click(palette, QPoint(5 + 2 * 34 + 15, 8 + 4 * 34 + 15));
    QCOMPARE(m_dialog->transparencyPreview()->styleSheet(),
             QStringLiteral("background-color: rgba(0, 204, 255, 64)"));
    click(m_dialog->applyButton());
    QCOMPARE(chosen.count(), 1);
    // The palette supplies the colour, and the alpha of 64 from showForColor() survives the pick.
    QCOMPARE(chosen.first().first().value<QColor>(), QColor(0, 204, 255, 64));

    // Shown again, it starts from the colour it is given.
    m_dialog->showForColor(QColor(51, 51, 51));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
    click(m_dialog->applyButton());
    // A QColor built from three numbers has alpha 255, so the 64 of the previous round must not
    // carry over.
    QCOMPARE(chosen.last().first().value<QColor>(), QColor(51, 51, 51, 255));
}

void TestSelectDefaultColorsWidget::cancelReportsNothing()
{
    QSignalSpy chosen(m_dialog, &SelectDefaultColorsWidget::selectedColor);
    m_dialog->showForColor(QColor(1, 2, 3));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
    click(m_dialog->cancelButton());
    QVERIFY(!m_dialog->isVisible());

    m_dialog->showForColor(QColor(1, 2, 3));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
    // The header's close button has to act like cancel. The same spy covers both rounds, so the
    // final zero holds for the two ways out.
    click(m_dialog->header()->closeButton());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(chosen.count(), 0);
}

void TestSelectDefaultColorsWidget::scaleSizesHeaderAndButtons()
{
    QCOMPARE(m_dialog->header()->height(), 40);
    QCOMPARE(m_dialog->applyButton()->size(), QSize(40, 40));
    // Rescales the dialog that already exists, with no further call on it, so the new sizes must
    // arrive through this function.
    setInterfaceScale(2.0);
    // The dialog is still hidden, so the height limits are checked here. The actual height is
    // compared after it has been shown and laid out.
    QCOMPARE(m_dialog->header()->minimumHeight(), 80);
    QCOMPARE(m_dialog->header()->maximumHeight(), 80);
    QCOMPARE(m_dialog->applyButton()->size(), QSize(80, 80));
    QCOMPARE(m_dialog->cancelButton()->size(), QSize(80, 80));
    QCOMPARE(m_dialog->colorSelector()->cellSize(), QSize(62, 62));
    m_dialog->showForColor(QColor(1, 2, 3));
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, kConditionDeadlineMs));
    QCOMPARE(m_dialog->header()->height(), 80);
    // The enlarged palette must still fit across the dialog.
    QVERIFY(m_dialog->width() >= m_dialog->colorSelector()->width());
}

TAVRIN_TEST_MAIN(TestSelectDefaultColorsWidget)
#include "tst_selectdefaultcolorswidget.moc"
