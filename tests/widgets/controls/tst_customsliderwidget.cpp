// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/controls/customsliderwidget.h"

#include <QLabel>
#include <QSignalSpy>

#include <memory>

using Style = CustomSliderWidget::SliderStyle;
// Lets QVariant, and with it the test tables and property(), carry the enum. It specialises a Qt
// template, so it must stay at global scope and ahead of the first use.
Q_DECLARE_METATYPE(CustomSliderWidget::SliderStyle)

// A plain window holding one slider at (10, 10), as a dialog would.
struct SliderWindow
{
    // The window is 20 pixels larger than the slider each way, which leaves a margin of 10 on all
    // sides. The slider is the window's child and is deleted with it. Call exposed() before
    // sending events.
    explicit SliderWindow(Style style, const QSize &size = QSize(150, 50))
    {
        window.resize(size.width() + 20, size.height() + 20);
        slider = new CustomSliderWidget(&window, style);
        slider->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }
    // Adds the slider's offset: (125, 10) in the slider is (135, 20) in the window.
    QPoint inWindow(const QPoint &sliderPos) const { return slider->mapTo(&window, sliderPos); }
    // The point that a drag centred on the pointer leaves the button where it is.
    QPoint buttonCentre() const
    {
        // Uses half the size instead of rect().center(), which is one pixel less for an even size:
        // 19 for 40 pixels, not 20. For a 40-pixel button at (40, 5) the result is (60, 25) in the
        // slider and (70, 35) in the window.
        const CustomWidget *button = slider->sliderButton();
        return inWindow(button->pos() + QPoint(button->width() / 2, button->height() / 2));
    }
    // Null if the slider has no label, so use it with a look that shows text.
    QLabel *label() const { return slider->findChild<QLabel *>(); }

    QWidget window;
    CustomSliderWidget *slider = nullptr;
};

class TestCustomSliderWidget : public QObject
{
    Q_OBJECT
private slots:
    void newSliderDefaults();
    void valueIsStoredUnclampedAndSilently();
    void valueText_data();
    void valueText();
    void stepping();
    void buttonSizeFollowsTheLook_data();
    void buttonSizeFollowsTheLook();
    void dragReportsEveryNewValue();
    void dragBackToTheOldValueOnlyReleases();
    void trackClick();
    void verticalLookRunsDownward();
    void emptyRangeNeverDividesByZero();
    void paintedTracks();
    void paintedTrackSurvivesAResize();
    void switchingLooksKeepsTheValue();
};

void TestCustomSliderWidget::newSliderDefaults()
{
    CustomSliderWidget slider;
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 100);
    QCOMPARE(slider.value(), 50);
    QCOMPARE(slider.getStep(), 10);
    QCOMPARE(slider.property("value").toInt(), 50);
    QCOMPARE(slider.property("step").toInt(), 10);
    QCOMPARE(slider.property("style").value<Style>(), CustomSliderWidget::SS_NORMAL);

    // setRange() also sets the step again, to a tenth of the span rounded down: 255 / 10 gives 25.
    // A step of one's own must therefore be set after the range.
    slider.setRange(0, 255);
    QCOMPARE(slider.getStep(), 25);
    slider.setStep(0);
    QCOMPARE(slider.getStep(), 0);

    // The property system stores an end and does nothing more.
    slider.setProperty("maximum", 10);
    QCOMPARE(slider.maximum(), 10);
    QCOMPARE(slider.value(), 50);
}

void TestCustomSliderWidget::valueIsStoredUnclampedAndSilently()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    QSignalSpy changed(slider, &CustomSliderWidget::valueChanged);
    slider->setTextPercentage(true);

    // Three times the maximum: the number and the text keep it, and only the button's position is
    // limited.
    slider->setValue(300);
    QCOMPARE(slider->property("value").toInt(), 300);
    QCOMPARE(slider->valueText(), QStringLiteral("300%"));
    // The far end of the widget, not of the track.
    QCOMPARE(slider->sliderButton()->geometry().right(), slider->width() - 1);

    slider->setValue(50);
    // A new range does not pull the old value in: 50 stays although the maximum is now 10, and the
    // button goes to the far end again.
    slider->setRange(0, 10);
    QCOMPARE(slider->value(), 50);
    QCOMPARE(slider->sliderButton()->geometry().right(), slider->width() - 1);

    slider->setRange(0, 100);
    slider->setValue(-20);
    // There is no such limit at the low end, where the button leaves the widget to the left.
    QVERIFY(slider->sliderButton()->x() < 0);

    slider->setStyle(CustomSliderWidget::SS_TRANSPARENCY);
    // The spy has watched since before the first setValue(), so this covers the values, the ranges
    // and the change of look together.
    QCOMPARE(changed.count(), 0);
}

void TestCustomSliderWidget::valueText_data()
{
    // A factor of 0 stands for no multiplier; the test then leaves setTextMultiplier() uncalled.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("percentage");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << 0 << 100 << 37 << false << 0.0 << "37";
    QTest::newRow("full opacity") << 0 << 255 << 255 << true << 0.0 << "100%";
    // 128 / 255 is 50.2 percent, shown without decimals.
    QTest::newRow("half opacity") << 0 << 255 << 128 << true << 0.0 << "50%";
    // The value itself is divided, not its distance from the minimum.
    QTest::newRow("percentage ignores the minimum") << 2 << 50 << 24 << true << 0.0 << "50%";
    // The multiplied text keeps one decimal even for a whole result, so 20 times 0.1 reads 2.0 and
    // not 2.
    QTest::newRow("multiplied whole") << 0 << 100 << 20 << false << 0.1 << "2.0";
    QTest::newRow("multiplied ten") << 0 << 100 << 10 << false << 0.1 << "1.0";
    QTest::newRow("multiplied fraction") << 0 << 100 << 15 << false << 0.1 << "1.5";
    // With both flags on, the factor is left out: 50 / 200 is 25%.
    QTest::newRow("percentage wins") << 0 << 200 << 50 << true << 0.1 << "25%";
}

void TestCustomSliderWidget::valueText()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, percentage);
    QFETCH(double, factor);
    QFETCH(QString, text);

    CustomSliderWidget slider(nullptr, CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    slider.resize(150, 50);
    slider.setRange(minimum, maximum);
    slider.setValue(value);
    // The text flags are set after the value on purpose: the label is compared below without
    // another setValue(), so these setters have to refresh it themselves.
    slider.setTextPercentage(percentage);
    if (factor > 0)
        slider.setTextMultiplier(true, factor);
    QCOMPARE(slider.valueText(), text);
    QCOMPARE(slider.findChild<QLabel *>()->text(), text);
}

void TestCustomSliderWidget::stepping()
{
    CustomSliderWidget slider;
    QSignalSpy changed(&slider, &CustomSliderWidget::valueChanged);

    // setValue() is silent, so the counts below are made up of steps alone. 95 + 10 is cut to 100.
    slider.setValue(95);
    slider.stepUp();
    QCOMPARE(slider.value(), 100);
    // At the maximum a step up is reported again.
    slider.stepUp();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 100);

    slider.setValue(25);
    slider.stepDown();
    QCOMPARE(slider.value(), 15);
    slider.stepDown();
    QCOMPARE(slider.value(), 5);
    // 5 - 10 would be -5 and is raised to 0. The three steps down that moved the value bring the
    // count from 2 to 5.
    slider.stepDown();
    QCOMPARE(slider.value(), 0);
    QCOMPARE(changed.count(), 5);
    // At the minimum a step down is nothing.
    slider.stepDown();
    QCOMPARE(changed.count(), 5);
    QCOMPARE(slider.value(), 0);
}

void TestCustomSliderWidget::buttonSizeFollowsTheLook_data()
{
    // The y values centre the button in the height of 50, rounded down: (50 - 43) / 2 is 3 and (50
    // - 40) / 2 is 5.
    QTest::addColumn<Style>("style");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("buttonY");

    // A slider of 200 x 50 holding 0 of 0..100.
    QTest::newRow("normal") << CustomSliderWidget::SS_NORMAL << QSize(50, 50) << 0;
    QTest::newRow("magnifier") << CustomSliderWidget::SS_MAGNIFIER << QSize(50, 50) << 0;
    QTest::newRow("edit menu") << CustomSliderWidget::SS_EDIT_MENU << QSize(43, 43) << 3;
    QTest::newRow("page navigator") << CustomSliderWidget::SS_PAGE_NAVIGATOR << QSize(25, 50) << 0;
    QTest::newRow("with text") << CustomSliderWidget::SS_NORMAL_WITH_TEXT << QSize(40, 40) << 5;
    QTest::newRow("transparency") << CustomSliderWidget::SS_TRANSPARENCY << QSize(25, 50) << 0;
}

void TestCustomSliderWidget::buttonSizeFollowsTheLook()
{
    QFETCH(Style, style);
    QFETCH(QSize, button);
    QFETCH(int, buttonY);

    SliderWindow rig(style, QSize(200, 50));
    QVERIFY(rig.exposed());
    // At the minimum the button stands at x 0 in all the looks, so one column for y is enough in
    // the table.
    rig.slider->setValue(0);
    QCOMPARE(rig.slider->buttonSize(), button);
    QCOMPARE(rig.slider->sliderButton()->pos(), QPoint(0, buttonY));

    // The button keeps its share of a resized slider.
    rig.slider->resize(200, 100);
    QCOMPARE(rig.slider->buttonSize(), button * 2);
}

void TestCustomSliderWidget::dragReportsEveryNewValue()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    QSignalSpy changed(slider, &CustomSliderWidget::valueChanged);
    QSignalSpy released(slider, &CustomSliderWidget::sliderReleased);

    // 150 x 50: a 40-pixel button on a track of 120 - 40 = 80 pixels, one a value; the
    // widest value's text fits the last fifth.
    slider->setRange(0, 80);
    slider->setValue(40);
    QCOMPARE(slider->sliderButton()->pos(), QPoint(40, 5));
    const QPoint start = rig.buttonCentre();
    // Events go to the QWindow, which a top-level widget has once it has been shown; the rig's
    // constructor has done that.
    QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(20, 0));
    QCOMPARE(slider->sliderButton()->x(), 60);
    QCOMPARE(slider->value(), 60);
    // Offsets count from the press, not from the last move: the button started at 40, so -40 puts
    // it at 0.
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(-40, 0));
    QCOMPARE(slider->value(), 0);
    // Past the end of the track the button stops one pixel after it, at the maximum.
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(90, 0));
    // The button would be at 40 + 90 = 130 but is held at 81. The value is limited on its own and
    // stays 80.
    QCOMPARE(slider->sliderButton()->x(), 81);
    QCOMPARE(slider->value(), 80);
    QCOMPARE(released.count(), 0);
    QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(90, 0));

    // One signal for each of the three moves; neither the press nor the release adds one.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).toInt(), 60);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);
    QCOMPARE(changed.at(2).at(0).toInt(), 80);
    QCOMPARE(released.count(), 1);
    QCOMPARE(rig.label()->text(), QStringLiteral("80"));
    // The grey bar reaches the button's centre.
    const QRect button = slider->sliderButton()->geometry();
    // The bar has no accessor. The slider has exactly two CustomWidget children, so the one that
    // is not the button must be the bar.
    QCOMPARE(slider->findChildren<CustomWidget *>().size(), 2);
    CustomWidget *bar = nullptr;
    for (CustomWidget *child : slider->findChildren<CustomWidget *>()) {
        if (child != slider->sliderButton())
            bar = child;
    }
    QVERIFY(bar && bar->isVisible());
    // The button spans 81 to 120, whose middle is 100 in whole numbers, so the bar's last column
    // is 99. QRect from two points includes both, which makes the bar 100 x 50.
    QCOMPARE(bar->geometry(),
             QRect(QPoint(0, 0), QPoint((button.left() + button.right()) / 2 - 1, 49)));
}

void TestCustomSliderWidget::dragBackToTheOldValueOnlyReleases()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(rig.exposed());
    QSignalSpy changed(rig.slider, &CustomSliderWidget::valueChanged);
    QSignalSpy released(rig.slider, &CustomSliderWidget::sliderReleased);

    const QPoint start = rig.buttonCentre();
    QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    // Moves 8 pixels down, across the direction of this look: the drag is real, but the value
    // stays at 50. The release is still reported, so a receiver of sliderReleased cannot assume
    // that the value changed.
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(0, 8));
    QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(0, 8));
    QCOMPARE(rig.slider->value(), 50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(released.count(), 1);
}

void TestCustomSliderWidget::trackClick()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL, QSize(220, 20));
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    slider->setRange(0, 10);
    slider->setValue(5);
    // Both signals write to one list, because their order matters here: the new value has to be
    // known before the release is announced.
    QList<QString> order;
    connect(slider, &CustomSliderWidget::valueChanged, slider,
            [&order](int value) { order.append(QStringLiteral("value %1").arg(value)); });
    connect(slider, &CustomSliderWidget::sliderReleased, slider,
            [&order] { order.append(QStringLiteral("released")); });

    // A 20-pixel button on 200 pixels of track: 20 pixels a unit, the button at 100 to 119.
    // Right of it, a click whose button centre would give the same value is nothing.
    QCOMPARE(slider->sliderButton()->pos(), QPoint(100, 0));
    // Centred on 125 the button would start at 115, and 115 / 20 = 5.75 is rounded down to the
    // present 5. Neither signal is sent, not even the release.
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      rig.inWindow(QPoint(125, 10)));
    QVERIFY(order.isEmpty());

    // Centred on 170 the button starts at 160, and 160 / 20 gives 8.
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      rig.inWindow(QPoint(170, 10)));
    QCOMPARE(order, (QList<QString>{QStringLiteral("value 8"), QStringLiteral("released")}));
    QCOMPARE(slider->sliderButton()->pos(), QPoint(160, 0));

    order.clear();
    // Left of the button the same sum holds: 30 - 10 = 20, which is one unit.
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      rig.inWindow(QPoint(30, 10)));
    QCOMPARE(order, (QList<QString>{QStringLiteral("value 1"), QStringLiteral("released")}));
    QCOMPARE(slider->value(), 1);
}

void TestCustomSliderWidget::verticalLookRunsDownward()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT_VERTICAL, QSize(50, 200));
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    QSignalSpy changed(slider, &CustomSliderWidget::valueChanged);

    // A 40-pixel button centred across the width, on 160 - 40 = 120 pixels of track.
    QCOMPARE(slider->buttonSize(), QSize(40, 40));
    slider->setValue(0);
    QCOMPARE(slider->sliderButton()->pos(), QPoint(5, 0));
    slider->setValue(100);
    // At the maximum the button covers y 120 to 159 and ends right above the text, which takes the
    // last fifth of the height, from 160 on.
    QCOMPARE(slider->sliderButton()->pos(), QPoint(5, 120));
    // The value text sits below the track.
    QCOMPARE(rig.label()->geometry(), QRect(0, 160, 50, 40));
    QCOMPARE(rig.label()->font().pixelSize(), 16);

    slider->setValue(50);
    const QPoint start = rig.buttonCentre();
    QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    // Sideways movement does nothing; downward movement raises the value.
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(15, 0));
    // The button keeps x 5, the centred place (50 - 40) / 2, however far the pointer goes
    // sideways.
    QCOMPARE(slider->sliderButton()->x(), 5);
    QCOMPARE(changed.count(), 0);
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(0, 30));
    QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(0, 30));
    // Value 50 puts the button at y 60. Thirty pixels down make it 90, and 90 of 120 pixels is 75
    // of 100.
    QCOMPARE(slider->value(), 75);
    QCOMPARE(changed.count(), 1);

    // The grey bar grows downward from the top to the button's centre.
    const QRect button = slider->sliderButton()->geometry();
    // Without this flag the loop would also pass if the slider had no bar at all.
    bool found = false;
    for (CustomWidget *child : slider->findChildren<CustomWidget *>()) {
        if (child == slider->sliderButton())
            continue;
        // The button now spans y 90 to 129, whose middle is 109 in whole numbers, so the bar's
        // last row is 108. Its last column is 49, the full width.
        QCOMPARE(child->geometry(),
                 QRect(QPoint(0, 0), QPoint(49, (button.top() + button.bottom()) / 2 - 1)));
        found = true;
    }
    QVERIFY(found);
}

void TestCustomSliderWidget::emptyRangeNeverDividesByZero()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    slider->setTextPercentage(true);
    // Both the button's position and the percentage divide by the span, which is 0 here; the
    // expected results are x 0 and 0%.
    slider->setRange(30, 30);
    slider->setValue(30);
    QCOMPARE(slider->sliderButton()->x(), 0);
    QCOMPARE(slider->valueText(), QStringLiteral("0%"));

    // Stored although it lies outside the range, like any set value. It gives the drag something
    // to change: any point of the track now means 30, so one signal is expected.
    slider->setValue(45);
    QCOMPARE(slider->sliderButton()->x(), 0);
    QSignalSpy changed(slider, &CustomSliderWidget::valueChanged);
    const QPoint start = rig.buttonCentre();
    QTest::mousePress(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(rig.window.windowHandle(), start + QPoint(50, 0));
    QTest::mouseRelease(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(50, 0));
    QCOMPARE(slider->value(), 30);
    QCOMPARE(changed.count(), 1);

    // Moves the value off 30 again, so that the click, well to the right of the button, has a
    // change to make.
    slider->setValue(40);
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      rig.inWindow(QPoint(100, 25)));
    QCOMPARE(slider->value(), 30);
    QCOMPARE(slider->sliderButton()->x(), 0);
    QCOMPARE(slider->valueText(), QStringLiteral("0%"));
}

void TestCustomSliderWidget::paintedTracks()
{
    CustomSliderWidget transparency(nullptr, CustomSliderWidget::SS_TRANSPARENCY);
    transparency.resize(250, 40);
    // The look is set once more after the resize because the track is painted at the size the
    // slider has at that time; a later resize only stretches the picture.
    transparency.setStyle(CustomSliderWidget::SS_TRANSPARENCY);
    // The button is hidden so that it cannot cover the sampled pixels.
    transparency.sliderButton()->hide();
    QImage image(transparency.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Draws the children without the window background. Pixels that nothing paints keep the
    // transparent fill, which is what the alpha checks rely on.
    transparency.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // A 10-pixel bar from y 15 to 25: light at the left, darker at the right, outlined.
    QCOMPARE(image.pixelColor(125, 5).alpha(), 0);
    QCOMPARE(image.pixelColor(125, 35).alpha(), 0);
    QCOMPARE(image.pixelColor(0, 20), QColor(205, 205, 205));
    QCOMPARE(image.pixelColor(125, 15), QColor(205, 205, 205));
    const QColor left = image.pixelColor(3, 20);
    const QColor right = image.pixelColor(246, 20);
    // The ends of the shading are sampled a few pixels inside the outline, so a difference of 2 is
    // allowed. On failure the colour found is printed.
    QVERIFY2(qAbs(left.red() - 236) <= 2, qPrintable(left.name()));
    QVERIFY2(qAbs(right.red() - 170) <= 2, qPrintable(right.name()));

    CustomSliderWidget navigator(nullptr, CustomSliderWidget::SS_PAGE_NAVIGATOR);
    navigator.resize(200, 40);
    navigator.setStyle(CustomSliderWidget::SS_PAGE_NAVIGATOR);
    navigator.sliderButton()->hide();
    // A new image, since this slider is 200 pixels wide and not 250.
    image = QImage(navigator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    navigator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // A 4-pixel line about y = 18.
    QCOMPARE(image.pixelColor(100, 18), QColor(102, 106, 115));
    QCOMPARE(image.pixelColor(100, 5).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 30).alpha(), 0);
}

void TestCustomSliderWidget::paintedTrackSurvivesAResize()
{
    // A slider that had a picture track, switched to a painted one and then resized.
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT, QSize(200, 40));
    QVERIFY(rig.exposed());
    rig.slider->setStyle(CustomSliderWidget::SS_PAGE_NAVIGATOR);
    // Here the look is not set again after the resize, unlike in paintedTracks(), so the picture
    // made for the old height is what gets drawn.
    rig.slider->resize(200, 80);
    rig.slider->sliderButton()->hide();
    // grab() also draws the background, so empty places cannot be recognised by their alpha; the
    // last two checks just rule out the line's colour.
    QImage image = rig.slider->grab().toImage();
    // The 4-pixel line about y = 18 of the 200 x 40 picture, stretched to twice the height.
    QCOMPARE(image.pixelColor(100, 37), QColor(102, 106, 115));
    QCOMPARE(image.pixelColor(5, 37), QColor(102, 106, 115));
    QVERIFY(image.pixelColor(100, 10) != QColor(102, 106, 115));
    QVERIFY(image.pixelColor(100, 60) != QColor(102, 106, 115));
}

void TestCustomSliderWidget::switchingLooksKeepsTheValue()
{
    SliderWindow rig(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QVERIFY(rig.exposed());
    CustomSliderWidget *slider = rig.slider;
    slider->setRange(10, 20);
    slider->setValue(12);
    // After setRange(), which would replace it with a tenth of the span.
    slider->setStep(3);
    slider->setTextPercentage(true);
    // Kept to compare the pointers later: a change of look has to hide the label, not delete and
    // rebuild it.
    QLabel *label = rig.label();
    QVERIFY(label->isVisible());

    slider->setStyle(CustomSliderWidget::SS_MAGNIFIER);
    QVERIFY(!label->isVisible());
    // A look without text gives an empty string, although the percentage flag is still set.
    QCOMPARE(slider->valueText(), QString());
    slider->setStyle(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    // The same label comes back with the kept value, range and flags.
    QCOMPARE(rig.label(), label);
    QVERIFY(label->isVisible());
    QCOMPARE(slider->value(), 12);
    QCOMPARE(slider->getStep(), 3);
    // Again the value itself over the span: 12 / (20 - 10) is 120%.
    QCOMPARE(label->text(), QStringLiteral("120%"));
}

TAVRIN_TEST_MAIN(TestCustomSliderWidget)
#include "tst_customsliderwidget.moc"
