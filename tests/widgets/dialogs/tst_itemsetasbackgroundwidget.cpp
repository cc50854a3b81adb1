/*
 * Drives the set-as-background pop-up by clicking its tiles and its header, then reads the outcome
 * from the setAsBackground signal, the fill mode and the window's visibility. The caller gives the
 * pop-up an image id and shows it; a tile click sets the mode, emits that id once and hides the
 * window, while the header's close button hides it without a signal. One pop-up can be shown again
 * after either ending. Child widgets are looked up by object name, so renaming one in the dialog
 * breaks these tests.
 */
#include "common/testenvironment.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QLabel>
#include <QSignalSpy>

// The set-as-background pop-up names the chosen fill mode and the picture it acts on.
class TestItemSetAsBackgroundWidget : public QObject
{
    Q_OBJECT
private slots:
    void tileChoosesFillMode_data();
    void tileChoosesFillMode();
    void headerCloseChoosesNothing();
    void tilesAndCaptions();
};

void TestItemSetAsBackgroundWidget::tileChoosesFillMode_data()
{
    // Pairs a tile's object name with the integer the fill mode must have after a click on it.
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("fillMode");
    QTest::newRow("padding") << "wPadding" << 2;
    QTest::newRow("centre") << "wCenter" << 4;
    QTest::newRow("fit") << "wFit" << 0;
}

void TestItemSetAsBackgroundWidget::tileChoosesFillMode()
{
    QFETCH(QString, tile);
    QFETCH(int, fillMode);
    ItemSetAsBackgroundWidget popup;
    popup.setImageId(QStringLiteral("img-7"));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup, kConditionDeadlineMs));
    QSignalSpy chosen(&popup, &ItemSetAsBackgroundWidget::setAsBackground);
    // A former choice must not leak into this one.
    QTest::mouseClick(popup.findChild<QWidget *>(QStringLiteral("wCenter")), Qt::LeftButton);
    popup.show();

    // Drops the signal of the first click, so the count of 1 belongs to the tile under test. In
    // the fit row the mode has to go from 4 back to 0, which shows that zero is written and not
    // merely left from construction.
    chosen.clear();
    auto *target = popup.findChild<QWidget *>(tile);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("img-7"));
    QCOMPARE(int(popup.fillMode()), fillMode);
    QVERIFY(!popup.isVisible());
}

void TestItemSetAsBackgroundWidget::headerCloseChoosesNothing()
{
    ItemSetAsBackgroundWidget popup;
    popup.setImageId(QStringLiteral("img-1"));
    popup.show();
    QSignalSpy chosen(&popup, &ItemSetAsBackgroundWidget::setAsBackground);
    auto *header = popup.findChild<CustomDialogHeader *>(QStringLiteral("header"));
    QTest::mouseClick(header->closeButton(), Qt::LeftButton);
    QVERIFY(!popup.isVisible());
    // The fit tile also gives mode 0, so the mode alone cannot tell a close from a choice; the
    // signal count can.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(int(popup.fillMode()), 0);
    QCOMPARE(header->title(), QStringLiteral("Set as background"));

    // An empty id is still reported; the owner decides what to do with it.
    popup.setImageId(QString());
    popup.show();
    QTest::mouseClick(popup.findChild<QWidget *>(QStringLiteral("wFit")), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(chosen.first().first().toString().isEmpty());
}

void TestItemSetAsBackgroundWidget::tilesAndCaptions()
{
    // Both owners are declared before the pop-up, so it is destroyed first. In the other order its
    // parent would delete an object that lives on the stack.
    QWidget owner;
    QWidget other;
    ItemSetAsBackgroundWidget popup(&owner);
    QCOMPARE(popup.windowModality(), Qt::ApplicationModal);
    for (const char *name : {"wFit", "wPadding", "wCenter"})
        QCOMPARE(popup.findChild<QWidget *>(QLatin1String(name))->size(), QSize(128, 106));
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Fit"));
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QStringLiteral("Padding"));
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("Centre"));

    // Moving to another owner keeps it a frameless, application-modal dialog.
    popup.setParentWidget(&other);
    // A plain QWidget::setParent() resets the window flags and would embed the dialog in its new
    // owner, so flags, type and modality are checked again after the move.
    QCOMPARE(popup.parentWidget(), &other);
    QCOMPARE(popup.windowModality(), Qt::ApplicationModal);
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(popup.windowType(), Qt::Dialog);
}

TAVRIN_TEST_MAIN(TestItemSetAsBackgroundWidget)
#include "tst_itemsetasbackgroundwidget.moc"
