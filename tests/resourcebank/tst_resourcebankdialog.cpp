// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "resourcebank/resourcebankdialog.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

// The resource bank hides when it loses the focus, except to its own handle or while it is
// kept open; its handle leaves a bank kept open alone.
class TestResourceBankDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void handleIntroducesItself();
    void firstConstructionMakesTheFolders();
    void focusLoss_data();
    void focusLoss();
    void somethingInThePanelKeepsItOpen_data();
    void somethingInThePanelKeepsItOpen();
    void handleLeavesAKeptOpenBankAlone();
    void hiddenCollectionsAndRemoteFallBackToMyComputer();
    void scaleChangeHidesAndUnpins();
    void remoteWithoutASourceSaysSo();

private:
    QTemporaryDir home;

    // A 1200 x 800 board with the bank, 706 wide, on its handle; the bank starts hidden.
    void buildBoard();

    // Owns the panel and its handle as child widgets. With no cleanup() here, they live on after a
    // test until buildBoard() puts a new board in their place.
    std::unique_ptr<QWidget> board;
    ResourceBankDialog *bank = nullptr;
    PullOutWidget *handle = nullptr;
};

void TestResourceBankDialog::initTestCase()
{
    // The favourites read the standard places: the test's own.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestResourceBankDialog::init()
{
    // The settings are shared by the tests, and some leave them changed: one hides the
    // collections, another sets the scale to 1.5. Each test starts from these values whatever ran
    // before it.
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    settings->uiScale = 1.0;
    settings->isVisibleCollectionRemoteRBEntry = true;
}

void TestResourceBankDialog::buildBoard()
{
    // The new board replaces the last test's, deleting that one's panel and handle along with it,
    // so the two pointers are set again right after.
    board = std::make_unique<QWidget>();
    board->resize(1200, 800);
    bank = new ResourceBankDialog(board.get());
    bank->resize(706, 800);
    handle = new PullOutWidget(board.get());
    // Ties the handle to the panel, which therefore has to exist first. Afterwards the panel knows
    // its handle too, through pullOutWidget().
    handle->setKind(PullOutWidget::ResourceBank, 0, 0, bank);
    board->show();
}

void TestResourceBankDialog::handleIntroducesItself()
{
    buildBoard();
    // Showing a parent shows its children unless they were hidden explicitly, so this also proves
    // that the panel keeps itself hidden when the board appears.
    QVERIFY(bank->isHidden());
    QCOMPARE(bank->objectName(), QStringLiteral("ResourceBankDialog"));
    QCOMPARE(bank->pullOutWidget(), handle);
    QVERIFY(!bank->isKeptOpen());
}

void TestResourceBankDialog::firstConstructionMakesTheFolders()
{
    // The folder names are appended directly below, so this path has to end with a slash.
    const QString resources = Settings::instance()->resourcePath();
    buildBoard();
    for (const char *folder :
         {"Collections/TeachingPrimary", "Collections/TeachingSecondary", "ResourceBank/UserBank"})
        QVERIFY2(QDir(resources + QLatin1String(folder)).exists(), folder);
    const ResourceBankDialog::Form &form = bank->form();
    QCOMPARE(form.labelHeader->text(), QStringLiteral("Resource Items"));
    QCOMPARE(form.buttonMyComputer->text(), QStringLiteral("My Computer"));
    QCOMPARE(form.buttonMyResource->text(), QStringLiteral("My Items"));
    QCOMPARE(form.buttonCollections->text(), QStringLiteral("Collections"));
    QCOMPARE(form.buttonFavorite->text(), QStringLiteral("Favourites"));
    QCOMPARE(form.buttonRemoteResources->text(), QStringLiteral("Remote"));
    QCOMPARE(bank->width(), 706);
    QVERIFY(form.buttonMyComputer->isChecked());
    // No folder has been opened yet, so the count starts at zero although My Computer is already
    // the checked category.
    QCOMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 0"));
}

void TestResourceBankDialog::focusLoss_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("keepOpen");
    // Whether the handle can be seen. A point on it spares the panel just while it is visible.
    QTest::addColumn<bool>("handleShown");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("elsewhere") << QStringLiteral("board") << false << true << false;
    QTest::newRow("elsewhere, kept open") << QStringLiteral("board") << true << true << true;
    QTest::newRow("on the handle") << QStringLiteral("handle") << false << true << true;
    // Same point as the row above, but the handle is hidden: its place then counts as outside and
    // the panel goes.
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
    // Panel and handle are put side by side: the panel covers x from 0 to 705 and the handle
    // starts at 706. The points below are chosen to fit: (100, 100) lies in the panel, (716, 380)
    // is 10 right and 21 down from the handle's corner, and (1000, 400) is the open board.
    bank->setGeometry(0, 0, 706, 800);
    bank->show();
    handle->move(706, 359);
    handle->setVisible(handleShown);
    bank->setKeepOpen(keepOpen);

    QPoint point = board->mapToGlobal(QPoint(1000, 400));
    if (where == QLatin1String("handle"))
        point = board->mapToGlobal(QPoint(716, 380));
    else if (where == QLatin1String("bank"))
        point = board->mapToGlobal(QPoint(100, 100));
    // Sent by hand in place of a real loss of focus, so that the point is exactly known and no
    // window manager has a say.
    emit bank->focusOut(point);

    if (staysOpen) {
        // The panel stays visible while it slides away, so being visible proves little right after
        // the signal. That no animation has started is what shows it is staying.
        QVERIFY(!bank->isAnimationRunning());
        QVERIFY(bank->isVisible());
    } else {
        QTRY_VERIFY(!bank->isVisible());
    }
}

void TestResourceBankDialog::somethingInThePanelKeepsItOpen_data()
{
    // Three separate reasons for staying open, none of which calls setKeepOpen(): the pin, the
    // focus in the search field, and the visible question box.
    QTest::addColumn<QString>("what");
    QTest::newRow("pinned") << QStringLiteral("pin");
    QTest::newRow("typing in the search field") << QStringLiteral("search");
    QTest::newRow("the question box open") << QStringLiteral("question");
}

void TestResourceBankDialog::somethingInThePanelKeepsItOpen()
{
    QFETCH(QString, what);
    buildBoard();
    bank->setGeometry(0, 0, 706, 800);
    bank->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
    const ResourceBankDialog::Form &form = bank->form();
    if (what == QLatin1String("pin")) {
        QTest::mouseClick(form.buttonPin, Qt::LeftButton);
        QVERIFY(form.buttonPin->isChecked());
    } else if (what == QLatin1String("search")) {
        // A field can hold the keyboard focus just in an active window, so the board is activated
        // before the field is clicked.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board.get(), kConditionDeadlineMs));
        // The search row shows once a category is chosen.
        QTest::mouseClick(form.buttonMyComputer, Qt::LeftButton);
        QTRY_VERIFY(form.lineSearch->isVisible());
        QTest::mouseClick(form.lineSearch, Qt::LeftButton);
        QTRY_VERIFY(form.lineSearch->hasFocus());
    } else {
        // Shown directly, since its being visible is what matters here and not how it came up.
        form.widgetDialog->show();
    }

    emit bank->focusOut(board->mapToGlobal(QPoint(1000, 400)));
    QVERIFY(!bank->isAnimationRunning());
    QVERIFY(bank->isVisible());

    if (what == QLatin1String("pin")) {
        // Unpinned, the next click outside hides the panel again.
        QTest::mouseClick(form.buttonPin, Qt::LeftButton);
        // The same point as before now hides the panel, which shows that the pin was what held it.
        emit bank->focusOut(board->mapToGlobal(QPoint(1000, 400)));
        QTRY_VERIFY(!bank->isVisible());
    }
}

void TestResourceBankDialog::handleLeavesAKeptOpenBankAlone()
{
    buildBoard();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
    const QPoint tap = handle->geometry().center();
    // Sent to the board at the handle's centre, so that the window system finds the handle under
    // the pointer as it would for a person.
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, tap);
    // The panel slides in, so the test waits until it is at the left edge and at rest before
    // comparing places.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning() && bank->x() == 0);

    bank->setKeepOpen(true);
    // The handle has moved along with the panel, so its centre is read again.
    const QPoint open = handle->geometry().center();
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, open);
    // A drag of 40 pixels to the left, the way that would push the panel shut, follows the plain
    // click; neither may move panel or handle.
    QTest::mousePress(board.get(), Qt::LeftButton, {}, open);
    QTest::mouseMove(board.get(), open + QPoint(-40, 0));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, open + QPoint(-40, 0));
    QVERIFY(!bank->isAnimationRunning());
    QCOMPARE(bank->geometry(), QRect(0, 0, 706, 800));
    QCOMPARE(handle->geometry().center(), open);

    bank->setKeepOpen(false);
    // The same click on the same spot now closes the panel, so the earlier ones did reach the
    // handle and were ignored because of the setting.
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, open);
    QTRY_VERIFY(!bank->isVisible());
}

void TestResourceBankDialog::hiddenCollectionsAndRemoteFallBackToMyComputer()
{
    buildBoard();
    const ResourceBankDialog::Form &form = bank->form();
    // Run for both categories that can disappear. The setting is switched on again at the start of
    // each pass, because the pass before ended with it off.
    for (CustomWidget *checked : {form.buttonRemoteResources, form.buttonCollections}) {
        Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
        // The setting is a plain value that tells nobody of a change; the panel follows once this
        // signal is sent.
        emit Settings::instance()->updateCollectionRemoteRBVisibility();
        // The panel is never shown in this test, so isVisible() would be false for every button.
        // isHidden() reports the button's own state regardless of its parents.
        QVERIFY(!form.buttonRemoteResources->isHidden());
        emit checked->clicked();
        QVERIFY(checked->isChecked());

        Settings::instance()->isVisibleCollectionRemoteRBEntry = false;
        emit Settings::instance()->updateCollectionRemoteRBVisibility();
        QVERIFY(form.buttonRemoteResources->isHidden());
        QVERIFY(form.buttonCollections->isHidden());
        QVERIFY(form.buttonMyComputer->isChecked());
        QVERIFY(!checked->isChecked());
        // Falling back has to change the page as well as the checked button; 0 is the page that
        // belongs to My Computer.
        QCOMPARE(form.stackedWidget->currentIndex(), 0);
    }
}

void TestResourceBankDialog::scaleChangeHidesAndUnpins()
{
    buildBoard();
    bank->setGeometry(0, 0, 706, 800);
    bank->show();
    const ResourceBankDialog::Form &form = bank->form();
    QCOMPARE(form.sourceSMART->text(), QStringLiteral("SMART"));
    QTest::mouseClick(form.buttonPin, Qt::LeftButton);
    QVERIFY(bank->isKeptOpen());

    Settings::instance()->uiScale = 1.5;
    emit Settings::instance()->scaleUpdateRequest();
    // The base width of 706 times 1.5 gives 1059.
    QCOMPARE(bank->width(), 1059);
    QVERIFY(!bank->isKeptOpen());
    QVERIFY(!form.buttonPin->isChecked());
    // Unpinning comes at once, but hiding is animated and has to be waited for.
    QTRY_VERIFY(!bank->isVisible());
    // The names of the sources must come through the change of scale unaltered.
    QCOMPARE(form.sourceSMART->text(), QStringLiteral("SMART"));
    QCOMPARE(form.sourceDropbox->text(), QStringLiteral("Dropbox"));
    QCOMPARE(form.sourceClassFlow->text(), QStringLiteral("ClassFlow"));
    QCOMPARE(form.sourceGoogleDrive->text(), QStringLiteral("Google Drive"));

    Settings::instance()->uiScale = 1.0;
    emit Settings::instance()->scaleUpdateRequest();
    // Going back gives exactly 706 again, so no rounding builds up from one change to the next.
    QCOMPARE(bank->width(), 706);
}

void TestResourceBankDialog::remoteWithoutASourceSaysSo()
{
    buildBoard();
    bank->setGeometry(0, 0, 706, 800);
    bank->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get(), kConditionDeadlineMs));
    const ResourceBankDialog::Form &form = bank->form();
    // Set up before the click, because the message is logged while the click is being handled.
    LogCapture log;
    QTest::mouseClick(form.buttonRemoteResources, Qt::LeftButton);
    QVERIFY(log.contains(QStringLiteral("No remote resource manager chosen")));
    QVERIFY(form.buttonRemoteResources->isChecked());
    // With no source there is nothing to count, so the row with the total is hidden while the
    // category itself stays chosen.
    QVERIFY(form.widgetTotalItems->isHidden());
    QCOMPARE(form.stackedWidget->currentIndex(), 2);
}

TAVRIN_TEST_MAIN(TestResourceBankDialog)
#include "tst_resourcebankdialog.moc"
