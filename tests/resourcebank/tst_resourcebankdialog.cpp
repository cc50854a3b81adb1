// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "resourcebank/resourcebankdialog.h"
#include "widgets/controls/pulloutwidget.h"

#include <memory>

// The resource bank hides when it loses the focus, except to its own handle or while it is
// kept open; its handle leaves a bank kept open alone.
class TestResourceBankDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void handleIntroducesItself();
    void focusLoss_data();
    void focusLoss();
    void handleLeavesAKeptOpenBankAlone();

private:
    // A 1000 x 800 board with the bank, 300 wide, on its handle; the bank starts hidden.
    void buildBoard();

    std::unique_ptr<QWidget> board;
    ResourceBankDialog *bank = nullptr;
    PullOutWidget *handle = nullptr;
};

void TestResourceBankDialog::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    settings->uiScale = 1.0;
}

void TestResourceBankDialog::buildBoard()
{
    board = std::make_unique<QWidget>();
    board->resize(1000, 800);
    bank = new ResourceBankDialog(board.get());
    bank->resize(300, 800);
    handle = new PullOutWidget(board.get());
    handle->setKind(PullOutWidget::ResourceBank, 0, 0, bank);
    board->show();
}

void TestResourceBankDialog::handleIntroducesItself()
{
    buildBoard();
    QVERIFY(bank->isHidden());
    QCOMPARE(bank->objectName(), QStringLiteral("ResourceBankDialog"));
    QCOMPARE(bank->pullOutWidget(), handle);
    QVERIFY(!bank->isKeptOpen());
}

void TestResourceBankDialog::focusLoss_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<bool>("handleShown");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("elsewhere") << QStringLiteral("board") << false << true << false;
    QTest::newRow("elsewhere, kept open") << QStringLiteral("board") << true << true << true;
    QTest::newRow("on the handle") << QStringLiteral("handle") << false << true << true;
    QTest::newRow("where a hidden handle was")
            << QStringLiteral("handle") << false << false << false;
    QTest::newRow("inside the bank") << QStringLiteral("bank") << false << true << true;
}

void TestResourceBankDialog::focusLoss()
{
    QFETCH(QString, where);
    QFETCH(bool, keepOpen);
    QFETCH(bool, handleShown);
    QFETCH(bool, staysOpen);
    buildBoard();
    bank->setGeometry(0, 0, 300, 800);
    bank->show();
    handle->move(300, 359);
    handle->setVisible(handleShown);
    bank->setKeepOpen(keepOpen);

    QPoint point = board->mapToGlobal(QPoint(800, 400));
    if (where == QLatin1String("handle"))
        point = board->mapToGlobal(QPoint(310, 380));
    else if (where == QLatin1String("bank"))
        point = board->mapToGlobal(QPoint(100, 100));
    emit bank->focusOut(point);

    if (staysOpen) {
        QVERIFY(!bank->isAnimationRunning());
        QVERIFY(bank->isVisible());
    } else {
        QTRY_VERIFY(!bank->isVisible());
    }
}

void TestResourceBankDialog::handleLeavesAKeptOpenBankAlone()
{
    buildBoard();
    QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    const QPoint tap = handle->geometry().center();
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, tap);
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning() && bank->x() == 0);

    bank->setKeepOpen(true);
    const QPoint open = handle->geometry().center();
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, open);
    QTest::mousePress(board.get(), Qt::LeftButton, {}, open);
    QTest::mouseMove(board.get(), open + QPoint(-40, 0));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, open + QPoint(-40, 0));
    QVERIFY(!bank->isAnimationRunning());
    QCOMPARE(bank->geometry(), QRect(0, 0, 300, 800));
    QCOMPARE(handle->geometry().center(), open);

    bank->setKeepOpen(false);
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, open);
    QTRY_VERIFY(!bank->isVisible());
}

TAVRIN_TEST_MAIN(TestResourceBankDialog)
#include "tst_resourcebankdialog.moc"
