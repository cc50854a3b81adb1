/*
 * Shows a ClassicWidgetMenu holding an embedded picker and a plain entry, and checks that
 * releasing the left button over either one keeps it open. Escape must still close it.
 */
#include "board/classicwidgetmenu.h"
#include "common/testenvironment.h"
#include "widgets/palettes/modernpenwidthwidget.h"

#include <QSignalSpy>
#include <QWidgetAction>

class TestClassicWidgetMenu : public QObject
{
    Q_OBJECT
private slots:
    void releaseKeepsTheMenuOpen();
};

void TestClassicWidgetMenu::releaseKeepsTheMenuOpen()
{
    ClassicWidgetMenu menu;
    auto *pickerAction = new QWidgetAction(&menu);
    auto *picker = new ModernPenWidthWidget();
    // The action takes ownership of the picker, which is why it is created without a parent.
    pickerAction->setDefaultWidget(picker);
    menu.addAction(pickerAction);
    QAction *plain = menu.addAction(QStringLiteral("Pen width"));
    QSignalSpy triggered(plain, &QAction::triggered);
    // Unlike exec(), popup() returns at once, so the test can go on to send events.
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kConditionDeadlineMs));

    // Over the picker, then over a plain entry: the menu neither closes nor acts.
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier,
                        picker->mapTo(&menu, picker->rect().center()));
    QVERIFY(menu.isVisible());
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(plain).center());
    QVERIFY(menu.isVisible());
    // The plain entry must not fire either, even though the release landed on it.
    QCOMPARE(triggered.count(), 0);

    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(!menu.isVisible());
}

TAVRIN_TEST_MAIN(TestClassicWidgetMenu)
#include "tst_classicwidgetmenu.moc"
