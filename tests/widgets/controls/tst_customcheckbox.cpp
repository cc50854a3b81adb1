// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "base/widgetscaling.h"
#include "common/testenvironment.h"
#include "widgets/controls/customcheckbox.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

// The check box: its width following the caption, toggling by a click anywhere on it, the
// picture of each state, and the caption wrapped in a narrow layout.
class TestCustomCheckBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void widthFollowsTheCaption_data();
    void widthFollowsTheCaption();
    void scalingKeepsTheCaptionFitted();
    void clickAnywhereToggles_data();
    void clickAnywhereToggles();
    void setCheckedSwitchesThePictureSilently();
    void narrowLayoutWrapsTheCaption();
    void newIconKeepsTheCheckedPicture();
    void boxOnTheRight();

private:
    // Only direct children are searched, so a label nested deeper in the widget cannot be taken
    // for the caption. The check box owns the label, so callers only look at it.
    static QLabel *caption(CustomCheckBox *checkBox)
    {
        return checkBox->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Pixels of the box square that are clearly of the given kind.
    static int boxPixels(CustomCheckBox *checkBox, bool (*kind)(const QColor &))
    {
        // grab() renders the widget on the spot, so the count reflects its present state without
        // waiting for a repaint on screen.
        const QImage image = checkBox->grab().toImage();
        int count = 0;
        // Both loops stop at the height because the box is a square at the left edge. At 40 px
        // high they cover x and y from 0 to 39, and the caption, which begins at 48, stays out.
        // This holds only for a box on the left and a caption of one line.
        for (int y = 0; y < checkBox->height(); ++y) {
            for (int x = 0; x < checkBox->height(); ++x)
                count += kind(image.pixelColor(x, y)) ? 1 : 0;
        }
        return count;
    }
    // Comparing channels instead of an exact colour tolerates shading and smoothed edges. White,
    // grey and black have equal channels, so their difference is 0 and they never count, while
    // (30, 120, 220) gives 190 and does.
    static bool isBlue(const QColor &c) { return c.blue() - c.red() > 60; }
    // The mirror of isBlue: the difference has the opposite sign, so no pixel can count as both.
    static bool isRed(const QColor &c) { return c.red() - c.blue() > 60; }
};

void TestCustomCheckBox::initTestCase()
{
    // Captions are measured in the program's own font, the same on every machine.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    // addApplicationFont() answers -1 when the font cannot be loaded. Failing here stops the whole
    // run, since the pixel widths expected below would mean nothing in another font.
    QVERIFY(id >= 0);
    // The 16 is a point size for the application in general. The captions checked below get a
    // pixel size of their own, derived from the height of the check box.
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
}

// Expected widths follow one sum: height - 1 + caption width + 9. That equals the box, a gap of 8
// px and the caption, which is why the test looks for the caption's left edge at height + 8.
void TestCustomCheckBox::widthFollowsTheCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    // "Page link" is 60 px wide at 16 px (0.75 of 22): 22 - 1 + 60 + 9.
    QTest::newRow("caption") << QStringLiteral("Page link") << 22 << 90;
    // Without a caption only the fixed part of the sum is left: 22 - 1 + 0 + 9.
    QTest::newRow("empty caption") << QString() << 22 << 30;
    // 83 px at 22 px (0.75 of 30).
    QTest::newRow("taller box, larger caption") << QStringLiteral("Page link") << 30 << 121;
}

void TestCustomCheckBox::widthFollowsTheCaption()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, width);
    QWidget window;
    window.resize(400, 100);
    auto *checkBox = new CustomCheckBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    checkBox->setMinMaxHeight(height);
    checkBox->setText(text);
    // No events are processed between setText() and this check, so the widget has to resize itself
    // within the call.
    QCOMPARE(checkBox->width(), width);
    // isVisible() is true only when the parents are shown too, so this relies on the window having
    // been exposed first. An empty caption is hidden.
    QCOMPARE(caption(checkBox)->isVisible(), !text.isEmpty());
    QCOMPARE(caption(checkBox)->text(), text);
    QCOMPARE(checkBox->toolTip(), text);
    // The caption sits beside the box, inside the widget.
    QCOMPARE(caption(checkBox)->geometry().left(), height + 8);
    // QRect::right() is the last pixel inside, hence width - 1. For "Page link" at 22 the caption
    // runs from 30 to 89, which is 60 px. An empty one at 30 has its right edge at 29, a width of
    // 0.
    QCOMPARE(caption(checkBox)->geometry().right(), width - 1);
}

void TestCustomCheckBox::scalingKeepsTheCaptionFitted()
{
    QWidget window;
    window.resize(400, 100);
    auto *checkBox = new CustomCheckBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    checkBox->setMinMaxHeight(22);
    checkBox->setText(QStringLiteral("Page link"));

    // The caption is measured again at the new font size, not simply doubled: twice the old width
    // of 90 would be 180, while 44 - 1 + 124 + 9 is 176.
    scaleWidget(checkBox, 2.0);
    // 44 high: the caption at 33 px is 124 wide.
    QCOMPARE(checkBox->height(), 44);
    QCOMPARE(checkBox->width(), 44 - 1 + 124 + 9);
    QCOMPARE(caption(checkBox)->font().pixelSize(), 33);
}

void TestCustomCheckBox::clickAnywhereToggles_data()
{
    QTest::addColumn<QPoint>("where");
    // Positions are relative to the check box. At a height of 40 the box ends at x = 39 and the
    // caption starts at 48, so 10 and 80 fall on different parts.
    QTest::newRow("on the box") << QPoint(10, 20);
    QTest::newRow("on the caption") << QPoint(80, 20);
}

void TestCustomCheckBox::clickAnywhereToggles()
{
    QFETCH(QPoint, where);
    QWidget window;
    window.resize(400, 100);
    auto *checkBox = new CustomCheckBox(&window);
    // Moved off the window's corner so that window and widget coordinates differ; the clicks add
    // pos() to make up for it.
    checkBox->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    checkBox->setMinMaxHeight(40);
    checkBox->setText(QStringLiteral("Page link"));
    // Guards the caption row: a click beyond the right edge would miss the widget and the failure
    // would look like a broken toggle.
    QVERIFY(checkBox->width() > where.x());
    QCOMPARE(boxPixels(checkBox, isBlue), 0);

    // The spies start after the setup, so they count nothing but what the clicks cause. One click
    // must give exactly one of each signal, wherever it lands.
    QSignalSpy toggled(checkBox, &CustomWidget::toggled);
    QSignalSpy clicked(checkBox, &CustomWidget::clicked);
    QTest::mouseClick(&window, Qt::LeftButton, {}, checkBox->pos() + where);
    QVERIFY(checkBox->isChecked());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(boxPixels(checkBox, isBlue) > 0);

    // The second click proves the way back: the state, the signal's argument and the picture all
    // return to off.
    QTest::mouseClick(&window, Qt::LeftButton, {}, checkBox->pos() + where);
    QVERIFY(!checkBox->isChecked());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
    QCOMPARE(boxPixels(checkBox, isBlue), 0);
}

void TestCustomCheckBox::setCheckedSwitchesThePictureSilently()
{
    QWidget window;
    window.resize(400, 100);
    auto *checkBox = new CustomCheckBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    checkBox->setMinMaxHeight(40);
    checkBox->setText(QStringLiteral("Page link"));

    QSignalSpy toggled(checkBox, &CustomWidget::toggled);
    // Setting the state from code changes the picture but emits no toggled(); only the click
    // further down is reported.
    checkBox->setChecked(true);
    QVERIFY(checkBox->isChecked());
    QVERIFY(checkBox->property("checked").toBool());
    QCOMPARE(toggled.count(), 0);
    QVERIFY(boxPixels(checkBox, isBlue) > 0);

    // The widget's own state followed too: the next click turns it off.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!checkBox->isChecked());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), false);
}

void TestCustomCheckBox::narrowLayoutWrapsTheCaption()
{
    const QString text = QStringLiteral("Open the link in a new window every time");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addWidget() hands it to the window, which then deletes it.
    auto *checkBox = new CustomCheckBox;
    checkBox->setWrapText(true);
    checkBox->setMinMaxHeight(22);
    checkBox->setText(text);
    layout->addWidget(checkBox);
    window.setFixedWidth(150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // The whole caption, at the size of its line, on as many lines as it needs; the box keeps
    // its side.
    QLabel *label = caption(checkBox);
    // The layout settles through events, so sizes are polled here, unlike in the tests that place
    // the check box by hand.
    QTRY_COMPARE(checkBox->width(), 150);
    QCOMPARE(label->text(), text);
    // The size is truncated: 22 * 0.75 is 16.5 and gives 16. It comes from the line height, not
    // from the grown height of the widget.
    QCOMPARE(label->font().pixelSize(), int(22 * 0.75));
    QTRY_VERIFY(checkBox->height() > 2 * 22);
    QCOMPARE(checkBox->lineHeight(), 22);
    // The rectangle is made practically endless downwards, so the result is the full height the
    // text needs at the label's width, and a caption cut off at the bottom would show.
    const QRect wrapped = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                            Qt::TextWordWrap, text);
    QVERIFY2(wrapped.height() <= label->height() && label->geometry().right() < 150,
             qPrintable(QStringLiteral("%1 px of text in a caption of %2")
                                .arg(wrapped.height())
                                .arg(label->height())));
    QCOMPARE(checkBox->findChild<CustomWidget *>()->size(), QSize(22, 22));

    // A wider window shows it on one line again, and a new line height from outside holds.
    window.setFixedWidth(500);
    QTRY_COMPARE(checkBox->height(), 22);
    QCOMPARE(label->text(), text);
    checkBox->setMinMaxHeight(30);
    QTRY_COMPARE(checkBox->lineHeight(), 30);
    QCOMPARE(label->font().pixelSize(), int(30 * 0.75));
}

void TestCustomCheckBox::newIconKeepsTheCheckedPicture()
{
    QWidget window;
    window.resize(400, 100);
    // No caption is set, so the widget is 40 - 1 + 0 + 9 = 48 px wide, still enough for the 40 px
    // square that boxPixels() reads.
    auto *checkBox = new CustomCheckBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    checkBox->setMinMaxHeight(40);

    // A red picture for the off state.
    checkBox->setIcon(QStringLiteral(":/icons/icons/Settings/Failed.png"));
    QVERIFY(boxPixels(checkBox, isRed) > 0);
    QCOMPARE(checkBox->property("iconChecked").toString(),
             QStringLiteral(":/icons/icons/modernMenu/CheckBoxActive.png"));

    // Blue without any red shows that the checked picture replaced the new one and was not painted
    // over it.
    checkBox->setChecked(true);
    QVERIFY(boxPixels(checkBox, isBlue) > 0);
    QCOMPARE(boxPixels(checkBox, isRed), 0);
}

void TestCustomCheckBox::boxOnTheRight()
{
    QWidget window;
    window.resize(400, 100);
    auto *checkBox = new CustomCheckBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    checkBox->setMinMaxHeight(22);
    checkBox->setText(QStringLiteral("Page link"));
    checkBox->setIconOnLeft(false);
    checkBox->setTextColor(QColor(200, 0, 0));

    // The caption takes the left part, right-aligned against the box.
    QLabel *label = caption(checkBox);
    // The mirrored arrangement keeps the total of 90: caption 0 to 59, gap of 8, box 68 to 89.
    QCOMPARE(label->geometry(), QRect(0, 0, 90 - 22 - 8, 22));
    QVERIFY(label->alignment().testFlag(Qt::AlignRight));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    auto *box = checkBox->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(box->geometry(), QRect(90 - 22, 0, 22, 22));

    // x = 80 lies within the box at its new place. The outer widget and the inner box each hold a
    // checked state, and one click has to switch both.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(80, 11));
    QVERIFY(checkBox->isChecked());
    QVERIFY(box->isChecked());
}

TAVRIN_TEST_MAIN(TestCustomCheckBox)
#include "tst_customcheckbox.moc"
