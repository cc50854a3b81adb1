// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/controls/colorwidget.h"
#include "widgets/controls/customradiobutton.h"
#include "widgets/controls/customtransparentdialog.h"
#include "widgets/controls/imagewidget.h"

#include <QPainter>
#include <QSignalSpy>

// The small kit widgets outside the themed base: the picture view, the colour swatch, the
// radio button and the transparent dialog.
class TestPlainWidgets : public QObject
{
    Q_OBJECT
private slots:
    void pictureIsCentred();
    void largerPictureIsClippedEvenly();
    void redrawnPictureShowsWithoutBeingSetAgain();
    void swatchWithoutFillShowsItsOutline();
    void swatchReportsClicks();
    void radioButtonToggles();
    void transparentDialogPaintsNothing();

private:
    // Grabs the widget anew on each call, children included, so it sees the latest state. The
    // coordinates are image pixels, which match widget coordinates at a device pixel ratio of 1.
    static QColor pixel(QWidget *widget, int x, int y)
    {
        return widget->grab().toImage().pixelColor(x, y);
    }
};

void TestPlainWidgets::pictureIsCentred()
{
    // Declared before the window, so it is destroyed after it: the view holds the caller's
    // pointer, as the last check shows, and doesn't own the picture.
    QPixmap picture(60, 60);
    picture.fill(Qt::blue);
    QWidget window;
    window.resize(300, 200);
    window.setStyleSheet(QStringLiteral("background: white;"));
    auto *view = new ImageWidget(&window);
    QCOMPARE(view->sizeHint(), QSize(0, 0));
    view->setPixmap(&picture);
    QCOMPARE(view->sizeHint(), QSize(60, 60));
    QCOMPARE(view->minimumSize(), QSize(60, 60));
    view->setGeometry(0, 0, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // A 60 x 60 picture in a 100 x 80 view leaves (100 - 60) / 2 = 20 columns and (80 - 60) / 2 =
    // 10 rows on either side. It covers x 20 to 79 and y 10 to 69, and the checks below probe just
    // inside and just outside two opposite corners.
    const QImage shown = window.grab(QRect(0, 0, 100, 80)).toImage();
    QCOMPARE(shown.pixelColor(20, 10), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(79, 69), QColor(Qt::blue));
    QVERIFY(shown.pixelColor(19, 10) != QColor(Qt::blue));
    QVERIFY(shown.pixelColor(20, 9) != QColor(Qt::blue));
    QVERIFY(shown.pixelColor(80, 69) != QColor(Qt::blue));
    QVERIFY(shown.pixelColor(79, 70) != QColor(Qt::blue));

    // A null picture is ignored.
    view->setPixmap(nullptr);
    QCOMPARE(view->pixmap(), &picture);
}

void TestPlainWidgets::largerPictureIsClippedEvenly()
{
    // 140 x 120 with a red band of 20 pixels on every side around a green middle.
    QPixmap picture(140, 120);
    picture.fill(Qt::red);
    {
        // The inner scope ends the painter before the view gets the picture.
        QPainter painter(&picture);
        painter.fillRect(20, 20, 100, 80, Qt::green);
    }
    QWidget window;
    window.resize(300, 200);
    auto *view = new ImageWidget(&window);
    view->setPixmap(&picture);
    // The owner lets the view be smaller than its picture.
    view->setMinimumSize(0, 0);
    // Must follow the line above: setPixmap() made the picture's size the minimum, and
    // setGeometry() would enlarge the view to 140 x 120.
    view->setGeometry(0, 0, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    const QImage shown = window.grab(QRect(0, 0, 100, 80)).toImage();
    // Centring cuts (140 - 100) / 2 = 20 columns and (120 - 80) / 2 = 20 rows from each side,
    // exactly the red band. A picture aligned to the top left would show red at (0, 0).
    for (const QPoint &corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 79), QPoint(99, 79)})
        QCOMPARE(shown.pixelColor(corner), QColor(Qt::green));
}

void TestPlainWidgets::redrawnPictureShowsWithoutBeingSetAgain()
{
    QPixmap picture(60, 60);
    picture.fill(Qt::blue);
    QWidget window;
    window.resize(300, 200);
    auto *view = new ImageWidget(&window);
    view->setPixmap(&picture);
    view->setGeometry(0, 0, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // The owner renders its preview again into the same picture.
    picture.fill(Qt::yellow);
    // The view reads the picture through its pointer when it paints, so a repaint is enough; a
    // view with its own copy would still show blue.
    view->update();
    QCOMPARE(pixel(&window, 50, 40), QColor(Qt::yellow));
}

void TestPlainWidgets::swatchWithoutFillShowsItsOutline()
{
    QWidget window;
    window.resize(200, 200);
    window.setStyleSheet(QStringLiteral("background: white;"));
    auto *swatch = new ColorWidget(&window);
    swatch->setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    // An invalid colour is the state without a fill; the window's white shows through the middle.
    QVERIFY(!swatch->color().isValid());

    // The outline is 8 wide around a rectangle 1 pixel outside the widget: 3 pixels show.
    QCOMPARE(pixel(&window, 60, 11), QColor(Qt::red));
    QCOMPARE(pixel(&window, 11, 60), QColor(Qt::red));
    QCOMPARE(pixel(&window, 60, 60), QColor(Qt::white));
    // The swatch starts at (10, 10), so this is its row 10, well past the 3 visible rows of the
    // outline, while y = 11 above is its row 1.
    QCOMPARE(pixel(&window, 60, 20), QColor(Qt::white));

    swatch->setColor(QColor(0, 128, 0));
    QCOMPARE(pixel(&window, 60, 60), QColor(0, 128, 0));
    QCOMPARE(pixel(&window, 60, 11), QColor(Qt::red));
}

void TestPlainWidgets::swatchReportsClicks()
{
    QWidget window;
    window.resize(200, 200);
    auto *swatch = new ColorWidget(&window);
    swatch->setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    // Sent to the window at the swatch's centre, the left and the right click both have to count.
    QSignalSpy clicked(swatch, &ColorWidget::clicked);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(60, 60));
    QCOMPARE(clicked.count(), 2);
}

void TestPlainWidgets::radioButtonToggles()
{
    QWidget window;
    auto *first = new CustomRadioButton(&window);
    auto *second = new CustomRadioButton(&window);
    second->move(0, 40);
    first->setChecked(true);

    // Switching the second on takes the check from the first, as a click would.
    second->toggleChecked();
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
}

void TestPlainWidgets::transparentDialogPaintsNothing()
{
    QWidget owner;
    // The owner is declared first, so the dialog goes before it; in the other order the owner
    // would delete a child that lives on the stack.
    CustomTransparentDialog dialog(&owner);
    // Having a parent, the dialog would be embedded in it without a window flag of its own.
    QVERIFY(dialog.isWindow());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    dialog.resize(120, 80);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kConditionDeadlineMs));
    // Alpha 0 at the centre means that no background was painted there.
    QCOMPARE(dialog.grab().toImage().pixelColor(60, 40).alpha(), 0);
}

TAVRIN_TEST_MAIN(TestPlainWidgets)
#include "tst_plainwidgets.moc"
