// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/moderndialogsize.h"
#include "ui/touch/moderndialogtransparency.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

// Lets QMargins be a test data column, as addColumn() and QFETCH need a type known to the
// meta-type system.
Q_DECLARE_METATYPE(QMargins)

namespace {
// Part 1 of a row is its caption. QList::value() gives null when the list is too short and
// qobject_cast passes null on, so a missing or different part yields an empty text.
QString labelOf(const QList<QWidget *> &parts)
{
    auto *label = qobject_cast<QLabel *>(parts.value(1));
    return label ? label->text() : QString();
}

// Height of the black sample line as painted, in pixel rows with ink.
int paintedThickness(QWidget *line)
{
    QImage image(line->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only the children are drawn, so the widget's own background adds no ink to the transparent
    // image.
    line->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int rows = 0;
    // The middle column stands for the whole line. Rows with an alpha of 128 or less, such as
    // faint smoothed edges, do not count.
    for (int y = 0; y < image.height(); ++y)
        rows += qAlpha(image.pixel(image.width() / 2, y)) > 128 ? 1 : 0;
    return rows;
}

// The value is written before the signal goes out, so listeners that read it in response get the
// new scale.
void setInterfaceScale(double scale)
{
    Settings::instance()->uiScale = scale;
    emit Settings::instance()->scaleUpdateRequest();
}
} // namespace

class TestModernDialogSize : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sizeListRowsAndScale();
    void selectionNeedsARow();
    void transparencyListPicksAlphaValues();
    void wideMarginFacesTheBar_data();
    void wideMarginFacesTheBar();
};

// The scale is shared and sizeListRowsAndScale() leaves it at 1.5, while the sizes in the other
// tests hold for 1.0.
void TestModernDialogSize::cleanup()
{
    setInterfaceScale(1.0);
}

void TestModernDialogSize::sizeListRowsAndScale()
{
    QWidget window;
    ModernDialogSize picker(MP_BOTTOM, &window);
    QVERIFY(picker.isHidden());
    // Seven rows of 30 plus vertical margins of 10 and 20 give 240; a row of 100 with 10 on either
    // side gives 120.
    QCOMPARE(picker.size(), QSize(120, 240));
    const QList<int> widths{2, 3, 5, 7, 10, 15, 20};
    QStringList labels;
    for (int width : widths) {
        CustomWidget *row = picker.row(width);
        QVERIFY(row);
        QCOMPARE(row->minMaxSize(), QSize(100, 30));
        labels.append(labelOf(picker.rowParts(row)));
    }
    QCOMPARE(labels, (QStringList{"2pt", "3pt", "5pt", "7pt", "10pt", "15pt", "20pt"}));
    // Top to bottom in this order.
    QCOMPARE(picker.layout()->indexOf(picker.row(2)), 0);
    QCOMPARE(picker.layout()->indexOf(picker.row(20)), 6);
    QCOMPARE(paintedThickness(picker.rowParts(picker.row(20)).at(0)), 20);

    // Boxes grow by half, the list from 120 by 240 to 180 by 360 and a row from 100 by 30 to 150
    // by 45, but the painted lines do not.
    setInterfaceScale(1.5);
    QCOMPARE(picker.size(), QSize(180, 360));
    QCOMPARE(picker.row(7)->minMaxSize(), QSize(150, 45));
    QWidget *line = picker.rowParts(picker.row(20)).at(0);
    QCOMPARE(line->size(), QSize(75, 45));
    // The samples keep the real thickness of their widths.
    QCOMPARE(paintedThickness(line), 20);
    QCOMPARE(paintedThickness(picker.rowParts(picker.row(5)).at(0)), 5);
    QCOMPARE(picker.rowParts(picker.row(5)).at(1)->font().pixelSize(), 22);
}

void TestModernDialogSize::selectionNeedsARow()
{
    QWidget window;
    ModernDialogSize picker(MP_BOTTOM, &window);
    QSignalSpy changed(&picker, &ModernDialogSize::sizeChanged);
    QCOMPARE(picker.currentSize(), 10);
    // The value starts at 10 with no row marked. The mark comes with setCurrentSize(), even when
    // the value stays the same.
    QVERIFY(!picker.row(10)->isChecked());

    picker.setCurrentSize(10);
    QVERIFY(picker.row(10)->isChecked());
    // 4 has no row: the value is kept and the mark on 10 goes away.
    picker.setCurrentSize(4);
    QCOMPARE(picker.currentSize(), 4);
    for (int width : {2, 3, 5, 7, 10, 15, 20})
        QVERIFY(!picker.row(width)->isChecked());
    picker.setCurrentSize(5);
    QVERIFY(picker.row(5)->isChecked());
    // Setting the size from code, as the three calls above do, sends no sizeChanged.
    QCOMPARE(changed.count(), 0);
}

void TestModernDialogSize::transparencyListPicksAlphaValues()
{
    QWidget window;
    window.resize(200, 250);
    auto *picker = new ModernDialogTransparency(MP_BOTTOM, &window);
    picker->move(10, 10);
    // Six rows of 30 plus margins of 10 and 20 give 210.
    QCOMPARE(picker->size(), QSize(100, 210));
    QCOMPARE(picker->values(), (QList<int>{0, 51, 102, 153, 204, 255}));
    QCOMPARE(labelOf(picker->rowParts(picker->row(153))), QStringLiteral("60%"));
    QCOMPARE(picker->currentValue(), 255);
    auto *swatch = qobject_cast<CustomWidget *>(picker->rowParts(picker->row(102)).at(0));
    QCOMPARE(swatch->backgroundColor(), QColor(0, 0, 0, 102));
    QCOMPARE(swatch->size(), QSize(30, 30));

    picker->setCurrentValue(51);
    picker->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QSignalSpy changed(picker, &ModernDialogTransparency::transparencyChanged);
    CustomWidget *row = picker->row(153);
    // The click is sent to the native window, not to the row, so the row's centre is translated
    // into window coordinates.
    const QPoint onRow = row->mapTo(&window, row->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onRow);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 153);
    for (int value : picker->values())
        QCOMPARE(picker->row(value)->isChecked(), value == 153);

    // The checked row asks again.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, onRow);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 153);
}

void TestModernDialogSize::wideMarginFacesTheBar_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("top") << MP_TOP << true << QMargins(10, 20, 10, 10);
    QTest::newRow("bottom") << MP_BOTTOM << false << QMargins(10, 10, 10, 20);
    QTest::newRow("left") << MP_LEFT << false << QMargins(10, 10, 10, 20);
    QTest::newRow("right") << MP_RIGHT << false << QMargins(10, 10, 10, 20);
}

void TestModernDialogSize::wideMarginFacesTheBar()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(bool, mirrored);
    QFETCH(QMargins, margins);

    QWidget window;
    // Starts at another position on purpose: bottom when top is tested, top otherwise.
    // backgroundFlipY() is then the opposite of the expected value until
    // onModernMenuPositionChanged() applies the position that setMenuPosition() stored.
    ModernDialogSize size(position == MP_TOP ? MP_BOTTOM : MP_TOP, &window);
    ModernDialogTransparency transparency(MP_BOTTOM, &window);
    size.setMenuPosition(position);
    transparency.setMenuPosition(position);
    // Stored, not yet applied.
    QCOMPARE(size.backgroundFlipY(), position != MP_TOP);
    size.onModernMenuPositionChanged();
    transparency.onModernMenuPositionChanged();
    QCOMPARE(size.backgroundFlipY(), mirrored);
    QCOMPARE(size.layout()->contentsMargins(), margins);
    QCOMPARE(transparency.backgroundFlipY(), mirrored);
    QCOMPARE(transparency.layout()->contentsMargins(), margins);
}

TAVRIN_TEST_MAIN(TestModernDialogSize)
#include "tst_moderndialogsize.moc"
