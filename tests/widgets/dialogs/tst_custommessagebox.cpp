// Pointer events go through the window system, so a modal box blocks them as for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/custommessagebox.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
// The waiting call does not hand out its box, so it is looked up among the top level windows. The
// result is null until a box is visible, and callers have to test for that.
CustomMessageBox *shownBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<CustomMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// A window has no native handle before it is first created, so both the box and the other window
// must be up before this is called.
void clickIn(QWidget *window, QWidget *target)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(window, target->rect().center()));
}
} // namespace

// The question box waits in its own loop and answers true only for the yes button.
class TestCustomMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void modalBoxBlocksOtherWindows();

private:
    // Runs action on the shown box from inside the waiting call, after the other window
    // has been clicked once.
    bool askWhile(bool modal, bool twoButtons,
                  const std::function<void(CustomMessageBox *)> &action);

    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<QPushButton> m_other;
    int m_otherClicks = 0;
    int m_ticks = 0;
    bool m_sawBox = false;
    bool m_otherExposed = false;
    // Flags and modality are copied while the box is shown, because it no longer exists when the
    // test compares them.
    Qt::WindowFlags m_boxFlags;
    Qt::WindowModality m_boxModality = Qt::NonModal;
};

// The question call blocks until it is answered, so everything that happens meanwhile is set up
// beforehand on timers. The driver timer polls for the box, clicks the other window on the first
// tick that finds it exposed, and runs action on the next. That action answers the box, which lets
// the call return its result.
bool TestCustomMessageBox::askWhile(bool modal, bool twoButtons,
                                    const std::function<void(CustomMessageBox *)> &action)
{
    // The parent is a member, not a local, so that answers() can still search it for leftover
    // boxes after the call.
    m_parent = std::make_unique<QWidget>();
    m_parent->setGeometry(100, 100, 800, 600);
    m_parent->show();
    m_other = std::make_unique<QPushButton>(QStringLiteral("elsewhere"));
    // The parent covers x from 100 to 899, so a window at 1000 does not overlap it.
    m_other->setGeometry(1000, 100, 200, 80);
    m_other->show();
    // QVERIFY returns without a value and cannot be used in a function returning bool, so the
    // outcome is stored for the tests to check.
    m_otherExposed = QTest::qWaitForWindowExposed(m_other.get(), kConditionDeadlineMs);
    m_otherClicks = 0;
    m_ticks = 0;
    m_sawBox = false;
    connect(m_other.get(), &QPushButton::clicked, this, [this] { ++m_otherClicks; });

    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [this] { ++m_ticks; });
    ticker.start(5);
    QTimer driver;
    int step = 0;
    // Capturing locals by reference works because the call at the end blocks: step, driver and
    // action all outlive the wait.
    connect(&driver, &QTimer::timeout, this, [&] {
        CustomMessageBox *box = shownBox();
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        // Returning after the first step leaves a timer interval between the click elsewhere and
        // the answer, so the click is dealt with while the box is still open.
        if (step++ == 0) {
            m_sawBox = true;
            m_boxFlags = box->windowFlags();
            m_boxModality = box->windowModality();
            clickIn(m_other.get(), m_other.get());
            return;
        }
        // Stopped before action runs, since another tick while the box is still visible would run
        // it a second time.
        driver.stop();
        action(box);
    });
    driver.start(20);
    return modal ? CustomMessageBox::questionModal(
                   QStringLiteral("Title"), QStringLiteral("Really?"), twoButtons, m_parent.get())
                 : CustomMessageBox::question(QStringLiteral("Title"), QStringLiteral("Really?"),
                                              twoButtons, m_parent.get());
}

void TestCustomMessageBox::answers_data()
{
    QTest::addColumn<bool>("twoButtons");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("expected");
    // Apart from "header" and "close", the how value is the object name of the button to click.
    QTest::newRow("one button: yes") << false << "yesButton" << true;
    QTest::newRow("one button: header close") << false << "header" << false;
    QTest::newRow("two buttons: yes") << true << "yesButton" << true;
    QTest::newRow("two buttons: no") << true << "noButton" << false;
    QTest::newRow("two buttons: close request") << true << "close" << false;
}

void TestCustomMessageBox::answers()
{
    QFETCH(bool, twoButtons);
    QFETCH(QString, how);
    QFETCH(bool, expected);

    LogCapture log;
    bool hadNoButton = false;
    const bool result = askWhile(false, twoButtons, [&](CustomMessageBox *box) {
        // Looked up here because the box is gone once askWhile() returns.
        hadNoButton = box->findChild<QWidget *>(QStringLiteral("noButton")) != nullptr;
        if (how == QLatin1String("close")) {
            // Closes the box without using any button, which has to count as a no.
            box->close();
        } else if (how == QLatin1String("header")) {
            auto *header = box->findChild<CustomDialogHeader *>(QStringLiteral("header"));
            clickIn(box, header->closeButton());
        } else {
            clickIn(box, box->findChild<QWidget *>(how));
        }
    });

    QVERIFY(m_otherExposed);
    QVERIFY(m_sawBox);
    QCOMPARE(result, expected);
    QCOMPARE(hadNoButton, twoButtons);
    QVERIFY(log.contains(QStringLiteral("Custom message box result: ")
                         + (expected ? QStringLiteral("true") : QStringLiteral("false"))));
    // The rest of the program ran while the call waited, and the box is gone after it.
    QVERIFY(m_ticks > 0);
    QCOMPARE(m_otherClicks, 1);
    QCOMPARE(m_boxModality, Qt::NonModal);
    QVERIFY(m_boxFlags & Qt::FramelessWindowHint);
    QVERIFY(m_boxFlags & Qt::WindowStaysOnTopHint);
    // The box was given m_parent as its parent, so one that was merely hidden would still be found
    // here.
    QVERIFY(m_parent->findChildren<CustomMessageBox *>().isEmpty());
}

void TestCustomMessageBox::modalBoxBlocksOtherWindows()
{
    const bool result = askWhile(true, true, [](CustomMessageBox *box) {
        clickIn(box, box->findChild<QWidget *>(QStringLiteral("yesButton")));
    });
    QVERIFY(m_otherExposed);
    QVERIFY(m_sawBox);
    QVERIFY(result);
    QCOMPARE(m_boxModality, Qt::ApplicationModal);
    // Timers still run, but the other window takes no input while the box waits.
    QVERIFY(m_ticks > 0);
    // The same click that counted once beside the non-modal box must not arrive here.
    QCOMPARE(m_otherClicks, 0);
}

TAVRIN_TEST_MAIN(TestCustomMessageBox)
#include "tst_custommessagebox.moc"
