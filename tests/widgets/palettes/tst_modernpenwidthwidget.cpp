// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/modernpenwidthwidget.h"

#include <QSignalSpy>

// The slots run one after another on the same object in one process, so Settings::instance() is
// shared state that carries over from test to test unless cleanup() puts it back.
class TestModernPenWidthWidget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void lookAndSliderPlace();
    void reportsEveryWidthAndTheRelease();
    void silentValue();
    void followsTheInterfaceScale();
};

void TestModernPenWidthWidget::cleanup()
{
    // Runs after every test function, including a failed one, so a scale of 1.5 can't leak into
    // the 255 by 60 sizes expected elsewhere.
    Settings::instance()->uiScale = 1.0;
}

void TestModernPenWidthWidget::lookAndSliderPlace()
{
    ModernPenWidthWidget picker;
    QCOMPARE(picker.size(), QSize(255, 60));
    QCOMPARE(picker.sizeHint(), QSize(255, 60));
    QCOMPARE(picker.backgroundColor(), QColor(Qt::white));
    QCOMPARE(picker.borderColor(), QColor(41, 45, 49));
    QCOMPARE(picker.borderSize(), 2);
    QCOMPARE(picker.slider()->sliderStyle(), CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QCOMPARE(picker.slider()->minimum(), 2);
    QCOMPARE(picker.slider()->maximum(), 50);
    // x 12 to 240 and y 15 to 44, edges included.
    QCOMPARE(picker.slider()->geometry(), QRect(QPoint(12, 15), QPoint(240, 44)));

    // The margin is a fraction of the width: 0.1 of 255 is 25.5, cut to 25 on the left, and 255
    // less both margins of 25.5 leaves 204. The vertical place stays as it was.
    picker.setSideMargin(0.1);
    QCOMPARE(picker.slider()->geometry(), QRect(25, 15, 204, 30));
}

void TestModernPenWidthWidget::reportsEveryWidthAndTheRelease()
{
    QWidget window;
    window.resize(275, 80);
    auto *picker = new ModernPenWidthWidget(&window);
    picker->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    // Set before the connections below, so nothing emitted here can end up in the list.
    picker->setCurrentValue(2);
    // All three signals append to one list, so the test checks their order relative to each other,
    // which separate spies would not show.
    QList<QString> reports;
    connect(picker, &ModernPenWidthWidget::widthChanged, picker,
            [&reports](int width) { reports.append(QString::number(width)); });
    connect(picker, &ModernPenWidthWidget::requestMenuPosUpdate, picker,
            [&reports] { reports.append(QStringLiteral("place")); });
    connect(picker, &ModernPenWidthWidget::objectBorderChanged, picker,
            [&reports] { reports.append(QStringLiteral("border")); });

    CustomWidget *button = picker->slider()->sliderButton();
    // Events are sent to the native window, so the centre of the button has to be given in window
    // coordinates.
    const QPoint start = button->mapTo(&window, QPoint(button->width() / 2, button->height() / 2));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window.windowHandle(), start + QPoint(30, 0));
    QTest::mouseMove(window.windowHandle(), start + QPoint(60, 0));
    // Released where the last move ended, so no third width is expected.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(60, 0));

    // Two moves give two widths, then the release adds "place" and "border". A word in either of
    // the first two places would convert to 0 and fail the checks below.
    QCOMPARE(reports.size(), 4);
    QVERIFY(reports.at(0).toInt() > 2);
    QVERIFY(reports.at(1).toInt() > reports.at(0).toInt());
    QCOMPARE(reports.at(1).toInt(), picker->value());
    QCOMPARE(reports.mid(2), (QList<QString>{QStringLiteral("place"), QStringLiteral("border")}));
}

void TestModernPenWidthWidget::silentValue()
{
    ModernPenWidthWidget picker;
    QSignalSpy width(&picker, &ModernPenWidthWidget::widthChanged);
    picker.resize(255, 60);
    const int before = picker.slider()->sliderButton()->x();
    picker.setValueSilently(40);
    QCOMPARE(picker.value(), 40);
    // The handle has to move as well, which shows that the silent call updates the slider and not
    // just the stored number.
    QVERIFY(picker.slider()->sliderButton()->x() > before);
    QCOMPARE(width.count(), 0);
}

void TestModernPenWidthWidget::followsTheInterfaceScale()
{
    ModernPenWidthWidget picker;
    Settings::instance()->uiScale = 1.5;
    picker.updateScale();
    // 255 * 1.5 is 382.5, cut to 382, and 60 * 1.5 is 90.
    QCOMPARE(picker.minMaxSize(), QSize(382, 90));
    QCOMPARE(picker.size(), QSize(382, 90));
}

TAVRIN_TEST_MAIN(TestModernPenWidthWidget)
#include "tst_modernpenwidthwidget.moc"
