// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>

// Checks the frame geometry of a colour dialog box, its relaying of a colour grid and its answer
// to losing the focus. The two table-driven tests leave the window unshown: they set a position
// and a scale, then compare margins and size. The other two show it, fade the box in and then
// click a cell or move the focus. QMargins is declared a metatype because the tables carry it in a
// column.
Q_DECLARE_METATYPE(QMargins)

class TestModernDialogColorBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void scaledFrame_data();
    void scaledFrame();
    void positionChangeUsesTheInterfaceScale_data();
    void positionChangeUsesTheInterfaceScale();
    void relaysTheGridAndItsSelection();
    void focusLoss();
};

void TestModernDialogColorBox::cleanup()
{
    // Settings is shared between the tests, and Qt Test runs this after a failed one too. The
    // margins of 10 and 30 expected below hold for a scale of 1.0.
    Settings::instance()->uiScale = 1.0;
}

void TestModernDialogColorBox::scaledFrame_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("rotation");
    // Scale 0.6: a grid of 240 x 204, a = 18, b = 6.
    QTest::newRow("bottom") << MP_BOTTOM << QMargins(6, 6, 6, 18) << QSize(252, 228) << false << 0;
    // The wide margin is on the side the position names: 240 + 6 + 6 = 252 across, 204 + 18 + 6 =
    // 228 down.
    QTest::newRow("top") << MP_TOP << QMargins(6, 18, 6, 6) << QSize(252, 228) << true << 0;
    QTest::newRow("left") << MP_LEFT << QMargins(18, 6, 6, 6) << QSize(264, 216) << false << 90;
    QTest::newRow("right") << MP_RIGHT << QMargins(6, 6, 18, 6) << QSize(264, 216) << false << -90;
}

void TestModernDialogColorBox::scaledFrame()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(QMargins, margins);
    QFETCH(QSize, size);
    QFETCH(bool, flipped);
    QFETCH(int, rotation);

    QWidget window;
    ModernDialogColorBox box(MP_TOP, &window);
    // Written before setScale(), so outside the top row the margins are right only if setScale()
    // reads this field and not the constructor's argument.
    box.menuPosition = position;
    box.setScale(0.6);
    QCOMPARE(box.grid()->size(), QSize(240, 204));
    QCOMPARE(box.layout()->contentsMargins(), margins);
    QCOMPARE(box.size(), size);
    QCOMPARE(box.backgroundFlipY(), flipped);
    QCOMPARE(box.frameRotation(), rotation);
}

void TestModernDialogColorBox::positionChangeUsesTheInterfaceScale_data()
{
    QTest::addColumn<ModernMenuPos>("position");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("extra");
    // The extra is what the frame adds to the grid: 10 + 10 = 20 across and 10 + 30 = 40 down, so
    // this box is 260 x 244.
    QTest::newRow("bottom") << MP_BOTTOM << QMargins(10, 10, 10, 30) << QSize(20, 40);
    QTest::newRow("top") << MP_TOP << QMargins(10, 30, 10, 10) << QSize(20, 40);
    // Beside a side bar the box is 60 wider than the grid: 20 more than its margins.
    QTest::newRow("left") << MP_LEFT << QMargins(30, 10, 10, 10) << QSize(60, 20);
    QTest::newRow("right") << MP_RIGHT << QMargins(10, 10, 30, 10) << QSize(60, 20);
}

void TestModernDialogColorBox::positionChangeUsesTheInterfaceScale()
{
    QFETCH(ModernMenuPos, position);
    QFETCH(QMargins, margins);
    QFETCH(QSize, extra);

    QWidget window;
    ModernDialogColorBox box(MP_BOTTOM, &window);
    box.setScale(0.6);
    box.menuPosition = position;
    // This recomputes the frame that setScale(0.6) had laid out, so the margins go from 6 and 18
    // to 10 and 30.
    box.onModernMenuPositionChanged();
    // The grid keeps its scale; the frame follows uiScale.
    QCOMPARE(box.grid()->size(), QSize(240, 204));
    QCOMPARE(box.layout()->contentsMargins(), margins);
    QCOMPARE(box.size(), QSize(240, 204) + extra);
}

void TestModernDialogColorBox::relaysTheGridAndItsSelection()
{
    QWidget window;
    window.resize(500, 450);
    auto *box = new ModernDialogColorBox(MP_BOTTOM, &window);
    box->move(10, 10);
    // At scale 1 the grid is 400 x 340 (240 / 0.6 by 204 / 0.6); the bottom frame adds 20 and 40.
    QCOMPARE(box->size(), QSize(420, 380));
    box->setCurrentColor(QColor(130, 130, 130, 7));
    // The alpha of 7 is dropped: the grid reports the opaque colour.
    QCOMPARE(box->grid()->currentColor(), QColor(130, 130, 130));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    box->onModernMenuPositionChanged();
    box->showWidget();
    QTRY_VERIFY(!box->isAnimationRunning());
    QCOMPARE(box->grid()->selector()->geometry(), box->grid()->cell(1, 4)->geometry());

    QSignalSpy changed(box, &ModernDialogColorBox::colorChanged);
    CustomWidget *cell = box->grid()->cell(3, 2);
    // The event goes to the native window, so the cell's centre has to be given in window
    // coordinates.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cell->mapTo(&window, cell->rect().center()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(153, 255, 0));
    // The embedded grid neither fades nor hides on its own.
    QVERIFY(!box->grid()->isAutoHide());
    QVERIFY(!box->grid()->isAnimated());
}

void TestModernDialogColorBox::focusLoss()
{
    QWidget window;
    window.resize(600, 450);
    auto *box = new ModernDialogColorBox(MP_BOTTOM, &window);
    box->move(10, 10);
    auto *edit = new QLineEdit(&window);
    // The box spans 420 pixels from x = 10, so a pointer over this field is clear of it.
    edit->setGeometry(500, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    box->showWidget();
    QTRY_VERIFY(box->hasFocus());

    // Over the box, the focus comes back to it.
    QCursor::setPos(box->mapToGlobal(QPoint(100, 100)));
    edit->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(box->isVisible());

    // Elsewhere, the box fades out.
    QCursor::setPos(edit->mapToGlobal(QPoint(5, 5)));
    edit->setFocus();
    QTRY_VERIFY(box->isHidden());
    // The box must not take the focus back while it fades.
    QVERIFY(edit->hasFocus());
}

TAVRIN_TEST_MAIN(TestModernDialogColorBox)
#include "tst_moderndialogcolorbox.moc"
