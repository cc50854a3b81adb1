/*
 * Checks how the progress window turns done and total into a percentage, which buttons it offers
 * at that percentage, and which signal it sends on closing. The outcome depends on both the value
 * and setShowOkWhenDone(): with that option on, reaching 100 swaps Cancel for OK and makes the
 * header's close count as confirmed. Without it, Cancel stays and the same close counts as
 * cancelled even at 100. Buttons and labels are reached by object name, and the interface scale,
 * which outlives a single widget, is set back after each test.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/progressbarwidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

// The progress window shows the share done and reports exactly one choice when it closes.
class TestProgressBarWidget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void shareShown_data();
    void shareShown();
    void closingReports_data();
    void closingReports();
    void fullWithoutOkKeepsButtons();
    void cancelCanBeHidden();
    void fontFollowsScale();
};

namespace {
QPushButton *button(ProgressBarWidget &widget, const char *name)
{
    return widget.findChild<QPushButton *>(QLatin1String(name));
}
} // namespace

void TestProgressBarWidget::cleanup()
{
    // The scale is set through a free function and not on a widget, so the 1.5 of
    // fontFollowsScale() would otherwise carry over into later tests.
    setInterfaceScale(1.0);
}

void TestProgressBarWidget::shareShown_data()
{
    QTest::addColumn<qlonglong>("done");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("a quarter") << 50LL << 200LL << 25;
    // 3000000000 is above the 32-bit signed maximum of 2147483647, so a conversion to int before
    // the division would spoil the result.
    QTest::newRow("beyond 32 bits") << 3000000000LL << 6000000000LL << 50;
    // A total of zero or less must give 0 and never reach a division.
    QTest::newRow("nothing to do") << 5LL << 0LL << 0;
    QTest::newRow("negative total") << 5LL << -10LL << 0;
    // 300 of 200 would be 150 percent; the bar stops at 100.
    QTest::newRow("more than the total") << 300LL << 200LL << 100;
    QTest::newRow("rounded down") << 1LL << 3LL << 33;
}

void TestProgressBarWidget::shareShown()
{
    QFETCH(qlonglong, done);
    QFETCH(qlonglong, total);
    QFETCH(int, percent);
    ProgressBarWidget widget;
    // Starts from 70, a value no row expects, so the rows that expect 0 prove that the bar was
    // really set.
    widget.setProgressValue(70);
    widget.setProgress(done, total);
    QCOMPARE(widget.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), percent);
}

void TestProgressBarWidget::closingReports_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("confirmed");
    // 99 and 100 sit on either side of the switch: the same header click means cancelled at one
    // and confirmed at the other.
    QTest::newRow("header before done") << 99 << "header" << false;
    QTest::newRow("header after done") << 100 << "header" << true;
    QTest::newRow("cancel button") << 40 << "buttonCancel" << false;
    QTest::newRow("ok button") << 100 << "buttonOK" << true;
}

void TestProgressBarWidget::closingReports()
{
    QFETCH(int, progress);
    QFETCH(QString, how);
    QFETCH(bool, confirmed);
    ProgressBarWidget widget;
    widget.setTitle(QStringLiteral("Loading resource item"));
    widget.setShowOkWhenDone(true);
    widget.show();
    QSignalSpy cancelledSpy(&widget, &ProgressBarWidget::cancelled);
    QSignalSpy confirmedSpy(&widget, &ProgressBarWidget::confirmed);
    QSignalSpy closedSpy(&widget, &CustomWidget::closed);

    // The spies are already attached, so a signal sent merely by reaching 100 would show up in the
    // counts below.
    widget.setProgressValue(progress);
    QCOMPARE(button(widget, "buttonOK")->isVisible(), progress >= 100);
    QCOMPARE(button(widget, "buttonCancel")->isVisible(), progress < 100);
    if (how == QLatin1String("header"))
        emit widget.findChild<CustomDialogHeader *>(QStringLiteral("header"))->hideWidgetRequest();
    else
        QTest::mouseClick(widget.findChild<QPushButton *>(how), Qt::LeftButton);

    // The two outcomes exclude each other, and closed comes once with either of them.
    QCOMPARE(confirmedSpy.count(), confirmed ? 1 : 0);
    QCOMPARE(cancelledSpy.count(), confirmed ? 0 : 1);
    QCOMPARE(closedSpy.count(), 1);
    QVERIFY(!widget.isVisible());
}

void TestProgressBarWidget::fullWithoutOkKeepsButtons()
{
    ProgressBarWidget widget;
    widget.show();
    QVERIFY(!widget.isShowOkWhenDone());
    QVERIFY(button(widget, "buttonCancel")->isVisible());
    QVERIFY(button(widget, "buttonOK")->isHidden());
    // Goes through setProgress(), so a full share computed from amounts is covered as well as a
    // value set directly.
    widget.setProgress(200, 200);
    QCOMPARE(widget.progressValue(), 100);
    QVERIFY(button(widget, "buttonCancel")->isVisible());
    QVERIFY(button(widget, "buttonOK")->isHidden());

    QSignalSpy cancelledSpy(&widget, &ProgressBarWidget::cancelled);
    emit widget.findChild<CustomDialogHeader *>(QStringLiteral("header"))->hideWidgetRequest();
    QCOMPARE(cancelledSpy.count(), 1);
}

void TestProgressBarWidget::cancelCanBeHidden()
{
    ProgressBarWidget widget;
    widget.show();
    widget.setCancelVisible(false);
    QVERIFY(!widget.isCancelVisible());
    QVERIFY(button(widget, "buttonCancel")->isHidden());
    widget.setStatus(QStringLiteral("3 of 9 MB"));
    QCOMPARE(widget.status(), QStringLiteral("3 of 9 MB"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("status"))->text(),
             QStringLiteral("3 of 9 MB"));

    widget.setModal(true);
    // Modality is changed while the window is visible, and the change must not leave it hidden.
    QCOMPARE(widget.windowModality(), Qt::WindowModal);
    QVERIFY(widget.isVisible());
    widget.setModal(false);
    QCOMPARE(widget.windowModality(), Qt::NonModal);
}

void TestProgressBarWidget::fontFollowsScale()
{
    ProgressBarWidget widget;
    // The widget exists before the scale changes, so the new size has to reach fonts that are
    // already set up. 36 pixels is 24 times 1.5.
    setInterfaceScale(1.5);
    QCOMPARE(button(widget, "buttonOK")->font().pixelSize(), 36);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("status"))->font().pixelSize(), 36);
}

TAVRIN_TEST_MAIN(TestProgressBarWidget)
#include "tst_progressbarwidget.moc"
