// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customspinbox.h"

#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// A control of the given size in a plain 300 x 100 window that is shown.
template<typename Control>
struct ShownIn
{
    // The control has no layout, so it keeps the size given here and stays at the window's origin.
    // Its own coordinates and the window's are therefore the same numbers.
    explicit ShownIn(const QSize &size)
        : widget(new Control(&window))
    {
        widget->resize(size);
        window.resize(300, 100);
        window.show();
    }
    // show() returns before the window is on screen, so call this before sending pointer events.
    // It gives false when the deadline passes, which the callers turn into a failure with QVERIFY.
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }

    // Must stay declared before widget: members are initialised in this order, and the control
    // takes the window as its parent. As the parent, the window also deletes the control.
    QWidget window;
    Control *widget;
};
} // namespace

// The text field (focus signals, the clear and search buttons) and the spin box built on it
// (range, step, buttons and typing).
class TestCustomLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void focusSignalsTellHowTheFocusCame();
    void clearButtonSitsInTheRightEnd();
    void clearButtonEmptiesTheField();
    void searchButtonReportsClicks();
    void disablingAMissingButtonCreatesNothing();
    void knowsWhetherThePointerIsOverIt();
    void emptyRangeGrowsByOne();
    void buttonsStepWithinTheRange_data();
    void buttonsStepWithinTheRange();
    void pointerOverAButtonShowsTheArrow();
    void typingStaysWithinTheRange_data();
    void typingStaysWithinTheRange();

private:
    // Buttons have no accessor here, so they are found by type among the field's direct children.
    // Hidden buttons are listed too, so the count tells which exist and isVisible() which are
    // shown.
    static QList<CustomWidget *> buttons(QWidget *field)
    {
        return field->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Clicks are sent to the window, so the point must be in its coordinates. The window has to be
    // an ancestor of the widget, as mapTo() requires.
    static QPoint centreIn(QWidget *window, QWidget *widget)
    {
        return widget->mapTo(window, widget->rect().center());
    }
};

void TestCustomLineEdit::focusSignalsTellHowTheFocusCame()
{
    // Outlives the window, whose closing moves the focus once more.
    QList<QString> order;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new CustomLineEdit;
    auto *field = new CustomLineEdit;
    layout->addWidget(first);
    layout->addWidget(field);
    window.show();
    // Waits for an active window, not merely an exposed one, because a widget gets the keyboard
    // focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    // The spies are attached once the first field holds the focus, so the counts below cover
    // nothing but the moves made from here on.
    QSignalSpy changed(field, &CustomLineEdit::focusChanged);
    QSignalSpy in(field, &CustomLineEdit::focusIn);
    QSignalSpy out(field, &CustomLineEdit::focusOut);

    // By the keyboard: only focusIn.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(in.count(), 1);
    QCOMPARE(changed.count(), 0);

    // Leaving: focusOut, then focusChanged(false).
    connect(field, &CustomLineEdit::focusOut, this, [&order] { order << QStringLiteral("out"); });
    // Two spies could not tell which signal came first; both slots append to one list, so its
    // order is the order of the signals.
    connect(field, &CustomLineEdit::focusChanged, this, [&order](bool focused) {
        order << (focused ? QStringLiteral("changed true") : QStringLiteral("changed false"));
    });
    QTest::keyClick(&window, Qt::Key_Backtab);
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(order, QList<QString>({QStringLiteral("out"), QStringLiteral("changed false")}));

    // By a click: focusChanged(true) as well.
    order.clear();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreIn(&window, field));
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(order.contains(QStringLiteral("changed true")));
    // Both arrivals, by Tab and by click, raised focusIn, while the field was left just once in
    // between.
    QCOMPARE(in.count(), 2);
    QCOMPARE(out.count(), 1);
}

void TestCustomLineEdit::clearButtonSitsInTheRightEnd()
{
    ShownIn<CustomLineEdit> shown(QSize(200, 30));
    QVERIFY(shown.exposed());
    QWidget &window = shown.window;
    auto *field = shown.widget;

    field->setClearButtonVisible(true);
    QCOMPARE(buttons(field).size(), 1);
    CustomWidget *button = buttons(field).first();
    QVERIFY(button->isVisible());
    QCOMPARE(button->size(), QSize(20, 20));

    // The new width makes the check depend on the button moving along with the right edge, not on
    // where it was first placed.
    field->resize(240, 30);
    // The x is 240 - 30 = 210, and y 5 centres 20 pixels in a height of 30.
    QCOMPARE(button->geometry(), QRect(240 - 30, 5, 20, 20));
    // QRect::right() is the last column inside, here 210 + 20 - 1 = 229, so the gap to the field's
    // last column is 239 - 229 = 10.
    QCOMPARE(field->width() - 1 - button->geometry().right(), 10);

    field->setClearButtonVisible(false);
    QVERIFY(!button->isVisible());
    // Hiding keeps the child: the count is still one, and a later show can use the same button.
    QCOMPARE(buttons(field).size(), 1);
}

void TestCustomLineEdit::clearButtonEmptiesTheField()
{
    ShownIn<CustomLineEdit> shown(QSize(200, 30));
    QVERIFY(shown.exposed());
    QWidget &window = shown.window;
    auto *field = shown.widget;
    field->setClearButtonVisible(true);
    field->resize(220, 30);
    field->setText(QStringLiteral("https://example.org"));
    CustomWidget *button = buttons(field).first();

    // The disabled button gets the same click as the enabled one below. As the second click
    // empties the field, the first cannot have passed merely by missing its target.
    field->setClearButtonEnabled(false);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreIn(&window, button));
    QCOMPARE(field->text(), QStringLiteral("https://example.org"));

    field->setClearButtonEnabled(true);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreIn(&window, button));
    QVERIFY(field->text().isEmpty());
}

void TestCustomLineEdit::searchButtonReportsClicks()
{
    ShownIn<CustomLineEdit> shown(QSize(200, 30));
    QVERIFY(shown.exposed());
    QWidget &window = shown.window;
    auto *field = shown.widget;
    field->setSearchButtonVisible(true);
    field->resize(220, 30);
    QCOMPARE(buttons(field).size(), 1);
    CustomWidget *button = buttons(field).first();
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy search(field, &CustomLineEdit::searchButtonClicked);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreIn(&window, button));
    QCOMPARE(search.count(), 1);
}

void TestCustomLineEdit::disablingAMissingButtonCreatesNothing()
{
    // Turning something off must not create it first. All four setters are called with false on a
    // fresh field, which needs no window for this.
    CustomLineEdit field;
    field.setClearButtonEnabled(false);
    field.setSearchButtonEnabled(false);
    field.setClearButtonVisible(false);
    field.setSearchButtonVisible(false);
    QVERIFY(buttons(&field).isEmpty());
}

void TestCustomLineEdit::knowsWhetherThePointerIsOverIt()
{
    QWidget window;
    auto *field = new CustomLineEdit(&window);
    // The field covers x 20 to 219 and y 20 to 49 of the window. Of the two points below, (100,
    // 30) lies in it and (100, 70) is under it but still in the window.
    field->setGeometry(20, 20, 200, 30);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // QCursor::setPos() takes screen coordinates, hence the mapping. The answer is checked at
    // once, without waiting for a mouse event to arrive.
    QCursor::setPos(window.mapToGlobal(QPoint(100, 30)));
    QVERIFY(field->isPointerInside());
    QCursor::setPos(window.mapToGlobal(QPoint(100, 70)));
    QVERIFY(!field->isPointerInside());
}

void TestCustomLineEdit::emptyRangeGrowsByOne()
{
    CustomSpinBox spin;
    QCOMPARE(spin.text(), QStringLiteral("1"));
    // Equal ends are widened upward, giving 5 to 6. The values then show the clamping at both new
    // ends: 9 becomes 6 and -3 becomes 5.
    spin.setRange(5, 5);
    QCOMPARE(spin.minimum(), 5);
    QCOMPARE(spin.maximum(), 6);
    spin.setValue(9);
    QCOMPARE(spin.value(), 6);
    spin.setValue(-3);
    QCOMPARE(spin.value(), 5);
}

void TestCustomLineEdit::buttonsStepWithinTheRange_data()
{
    // The rows assume the range 1 to 10 and step 3 set in the test itself: 9 + 3 = 12 is cut to
    // 10, 2 - 3 = -1 is raised to 1, and the other two rows move by the full 3.
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("result");
    QTest::newRow("up from 9 stops at the maximum") << 9 << true << 10;
    QTest::newRow("down from 2 stops at the minimum") << 2 << false << 1;
    QTest::newRow("up by a whole step") << 4 << true << 7;
    QTest::newRow("down by a whole step") << 8 << false << 5;
}

void TestCustomLineEdit::buttonsStepWithinTheRange()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, result);
    ShownIn<CustomSpinBox> shown(QSize(120, 40));
    QVERIFY(shown.exposed());
    QWidget &window = shown.window;
    auto *spin = shown.widget;
    // The range comes before the value because setValue() clamps to the range in force at that
    // moment.
    spin->setRange(1, 10);
    spin->setStep(3);
    spin->setValue(start);

    // The up button fills the upper half of the right end, the down button the lower half.
    const QPoint target(spin->width() - 10, up ? 8 : spin->height() - 8);
    // childAt() gives null where no child lies, and the cast gives null for a child of another
    // type; the check below must come before the button is used.
    auto *button = qobject_cast<CustomWidget *>(spin->childAt(target));
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(27, 18));
    QTest::mouseClick(&window, Qt::LeftButton, {}, spin->mapTo(&window, target));
    QCOMPARE(spin->value(), result);
    QCOMPARE(spin->text(), QString::number(result));
}

void TestCustomLineEdit::pointerOverAButtonShowsTheArrow()
{
    ShownIn<CustomSpinBox> shown(QSize(120, 40));
    QVERIFY(shown.exposed());
    QWidget &window = shown.window;
    auto *spin = shown.widget;

    // Starts over the text, so that the next move crosses into the button. The last move goes
    // back, to show that the arrow does not stick.
    QTest::mouseMove(&window, QPoint(20, 20));
    QTest::mouseMove(&window, QPoint(spin->width() - 10, 8));
    // The moves pass through the window system, so the cursor shape is polled instead of being
    // read once.
    QTRY_COMPARE(spin->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&window, QPoint(20, 20));
    QTRY_COMPARE(spin->cursor().shape(), Qt::IBeamCursor);
}

void TestCustomLineEdit::typingStaysWithinTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // The range is 1 to 10 in the test. Digits arrive one key at a time, but the text is compared
    // after the last key, so intermediate texts are not pinned down here.
    QTest::newRow("within the range") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("above the maximum") << QStringLiteral("15") << QStringLiteral("10");
    QTest::newRow("far above the maximum") << QStringLiteral("999") << QStringLiteral("10");
    QTest::newRow("below the minimum") << QStringLiteral("0") << QStringLiteral("1");
}

void TestCustomLineEdit::typingStaysWithinTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QWidget window;
    auto *spin = new CustomSpinBox(&window);
    spin->resize(120, 40);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    spin->setRange(1, 10);
    // 4 is none of the expected results, so a field that ignored the keys would fail.
    spin->setValue(4);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());

    // Clearing the field leaves the smallest allowed number.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Backspace);
    QCOMPARE(spin->text(), QStringLiteral("1"));

    // Selects the 1 left by the clearing, so that the typed digits replace it. Otherwise a typed 7
    // would be added to it.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    QCOMPARE(spin->text(), result);
}

TAVRIN_TEST_MAIN(TestCustomLineEdit)
#include "tst_customlineedit.moc"
