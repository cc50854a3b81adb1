// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "instruments/textwidget.h"
#include "ui/touch/customtoolsizewidget.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customsliderwidget.h"

#include <QGridLayout>
#include <QSignalSpy>

// A tool dialog's row in a plain window.
struct RowWindow
{
    // The row is placed by hand, with no layout on the window, so it keeps exactly the size given,
    // with 10 pixels of window around it: a 150x50 row stands in a 170x70 window.
    RowWindow(int kind, const QSize &size)
    {
        window.resize(size.width() + 20, size.height() + 20);
        row = new CustomToolSizeWidget(&window, kind);
        row->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
    }
    // Call this before checking geometry or sending clicks, since a Qt layout does its placing
    // once the widget is shown.
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }
    QGridLayout *grid() const { return row->findChild<QGridLayout *>(); }

    QWidget window;
    // Owned by the window as its Qt child, so it is not deleted here.
    CustomToolSizeWidget *row = nullptr;
};

class TestCustomToolSizeWidget : public QObject
{
    Q_OBJECT
private slots:
    void kinds();
    void horizontalRowGeometry();
    void verticalRowGeometry();
    // The underscore is needed because Qt defines the bare word as a macro.
    void signals_();
};

void TestCustomToolSizeWidget::kinds()
{
    // Without a parent and never shown, these rows are checked for their starting state only, not
    // for layout.
    CustomToolSizeWidget thickness(nullptr, 0);
    QCOMPARE(thickness.slider()->minimum(), 2);
    QCOMPARE(thickness.slider()->maximum(), 50);
    QCOMPARE(thickness.slider()->value(), 2);
    QCOMPARE(thickness.captionText()->text(), QStringLiteral("Line Thickness"));
    QCOMPARE(thickness.captionText()->parentWidget(), thickness.captionButton());
    QCOMPARE(thickness.backgroundColor(), QColor(Qt::white));

    CustomToolSizeWidget transparency(nullptr, 1);
    // Kind 1 starts at its maximum, 255 of 255, which reads as 100%; kind 0 starts at its minimum.
    QCOMPARE(transparency.slider()->value(), 255);
    QCOMPARE(transparency.slider()->maximum(), 255);
    QCOMPARE(transparency.slider()->valueText(), QStringLiteral("100%"));
    QCOMPARE(transparency.captionText()->text(), QStringLiteral("Transparency"));
}

void TestCustomToolSizeWidget::horizontalRowGeometry()
{
    RowWindow rig(0, QSize(150, 50));
    QVERIFY(rig.exposed());
    QVERIFY(rig.row->isHorizontal());
    // The width is what the side margins leave: 150 - 14 - 14 = 122.
    QCOMPARE(rig.row->captionButton()->size(), QSize(122, 18));
    // The text is a child of the button, so a rectangle from 0,0 with the button's size means that
    // it fills the button.
    QCOMPARE(rig.row->captionText()->geometry(), QRect(0, 0, 122, 18));
    QCOMPARE(rig.row->slider()->width(), 122);
    QCOMPARE(rig.grid()->contentsMargins(), QMargins(14, 2, 14, 2));
    // 65 % of the plate would be 11 pixels: the caption keeps the reading size.
    QCOMPARE(rig.row->captionText()->textFont().pixelSize(), BarFit::readingPixelSize());
    QCOMPARE(rig.row->captionText()->rotationAngle(), 0);
    // Slider above the caption.
    QCOMPARE(rig.grid()->itemAtPosition(1, 0)->widget(), rig.row->captionButton());
    // bottom() is the last pixel row inside the rectangle, so a strict comparison rules out any
    // overlap.
    QVERIFY(rig.row->slider()->geometry().bottom() < rig.row->captionButton()->y());
}

void TestCustomToolSizeWidget::verticalRowGeometry()
{
    RowWindow rig(1, QSize(150, 50));
    QVERIFY(rig.exposed());
    rig.row->arrangeVertically();
    // The row now reaches below its 70 pixel high window, which clips the painting but leaves the
    // sizes compared here unchanged.
    rig.row->resize(73, 150);
    QVERIFY(!rig.row->isHorizontal());
    QCOMPARE(rig.row->slider()->sliderStyle(), CustomSliderWidget::SS_NORMAL_WITH_TEXT_VERTICAL);
    QCOMPARE(rig.row->captionText()->rotationAngle(), 90);
    QCOMPARE(rig.row->captionButton()->size(), QSize(20, 142));
    QCOMPARE(rig.row->captionText()->geometry(), QRect(0, 0, 20, 142));
    // Half the room beside the plate, or as wide as the value's text, whichever is more.
    QCOMPARE(rig.row->slider()->size(), QSize(qMax(32, rig.row->slider()->valueTextRoom()), 142));
    QCOMPARE(rig.grid()->contentsMargins(), QMargins(4, 3, 4, 3));
    QCOMPARE(rig.row->captionText()->textFont().pixelSize(), BarFit::readingPixelSize());
    // Slider left of the upright caption.
    QCOMPARE(rig.grid()->itemAtPosition(0, 1)->widget(), rig.row->captionButton());
    // Retried while events are handled, as the layout may move the widgets only after the resize.
    QTRY_VERIFY(rig.row->slider()->geometry().right() < rig.row->captionButton()->x());

    // Turning back must undo the upright arrangement: the button returns to the 122x18 of a row
    // that was never turned.
    rig.row->arrangeHorizontally();
    rig.row->resize(150, 50);
    QCOMPARE(rig.row->slider()->sliderStyle(), CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    QCOMPARE(rig.row->captionText()->rotationAngle(), 0);
    QCOMPARE(rig.grid()->itemAtPosition(1, 0)->widget(), rig.row->captionButton());
    QCOMPARE(rig.row->captionButton()->size(), QSize(122, 18));
}

void TestCustomToolSizeWidget::signals_()
{
    RowWindow rig(0, QSize(300, 100));
    QVERIFY(rig.exposed());
    // The spies count from here on, so they have to exist before the first change of value.
    QSignalSpy value(rig.row, &CustomToolSizeWidget::sizeValueChanged);
    QSignalSpy dialog(rig.row, &CustomToolSizeWidget::showSizeDialogRequest);

    // Setting the value from code moves the slider without reporting it.
    rig.row->setSliderValue(20);
    QCOMPARE(rig.row->slider()->value(), 20);
    QCOMPARE(value.count(), 0);

    // A step on the slider itself is reported once, with the new value: 20 becomes 24.
    rig.row->slider()->stepUp();
    QCOMPARE(value.count(), 1);
    QCOMPARE(value.at(0).at(0).toInt(), 24);

    CustomWidget *caption = rig.row->captionButton();
    // The click goes to the native window, whose handle exists only once the window has been
    // created, so the button's centre is mapped to window coordinates.
    QTest::mouseClick(rig.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      caption->mapTo(&rig.window, caption->rect().center()));
    QCOMPARE(dialog.count(), 1);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output is included after it.
TAVRIN_TEST_MAIN(TestCustomToolSizeWidget)
#include "tst_customtoolsizewidget.moc"
