/*
 * Shows real dialogs, moves the focus between their edits and checks how the Keyboard singleton
 * answers: with its floating icon, an external program or its own window. A test registers a
 * window through monitorWidget, passes the focus with the focus helper and then reads icon
 * geometry, log lines or the counts kept by KeyboardProgram. Keyboard and Settings live on from
 * test to test, so init puts the mode, the program and the visible state back first. isVisible
 * speaks for the built-in window alone, while isTouchKeyboardVisible is also true while the
 * external program runs.
 */
#include "common/keyboardprogram.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The keyboard manager: which edits of a dialog it serves, and where it offers its icon.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void registersEditableEditsOnce();
    void widgetWithoutEditsIsReported();
    void focusedEditGetsTheIconByMode_data();
    void focusedEditGetsTheIconByMode();
    void iconGoesAboveWhenNoRoomBelow();
    void iconStandsWhereNoControlIs_data();
    void iconStandsWhereNoControlIs();
    void focusOnTheDialogItselfShowsNoIcon();
    void iconFollowsItsEdit();
    void unmonitoredWidgetIsLeftAlone();
    void closeWidgetReleasesEverything();
    void modeOneStartsTheProgramOnce();
    void iconClickStartsTheProgramOnce();
    void programThatCannotStartIsReportedOnce_data();
    void programThatCannotStartIsReportedOnce();

private:
    // Four edits in one column, three of them writable. The read-only one lies directly under
    // edit, which is what pushes the icon above edit in focusedEditGetsTheIconByMode. The window
    // is held by value and owns its children, so the pointers end with the Dialog.
    struct Dialog
    {
        QWidget window;
        QLineEdit *edit = nullptr;
        QLineEdit *readOnly = nullptr;
        QTextEdit *text = nullptr;
        QLineEdit *other = nullptr;
        Dialog()
        {
            auto *layout = new QVBoxLayout(&window);
            edit = new QLineEdit(&window);
            readOnly = new QLineEdit(&window);
            readOnly->setReadOnly(true);
            text = new QTextEdit(&window);
            other = new QLineEdit(&window);
            layout->addWidget(edit);
            layout->addWidget(readOnly);
            layout->addWidget(text);
            layout->addWidget(other);
        }
    };
    static void focus(QWidget *widget);
    std::unique_ptr<KeyboardProgram> m_program;
};

void TestKeyboard::initTestCase()
{
    KeyboardProgram::leaveTheSessionBusAlone();
}

// hideKeyboard comes before m_program is replaced, so a program left running by the last test is
// told to end while its KeyboardProgram still exists. The new object starts the counts afresh, and
// the tests rely on that when they expect exactly one start.
void TestKeyboard::init()
{
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    Keyboard::instance()->hideKeyboard();
    Keyboard::instance()->keyboardIconWidget()->hide();
    m_program = std::make_unique<KeyboardProgram>(QFINDTESTDATA("../data/keyboard-program.sh"));
    Settings::instance()->onScreenKeyboardProgram = m_program->command();
}

// The window has to be active first, since a widget in an inactive window does not get the
// keyboard focus. A failed check returns from this helper only; the test is marked as failed but
// its next lines still run.
void TestKeyboard::focus(QWidget *widget)
{
    widget->window()->show();
    widget->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window(), kConditionDeadlineMs));
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// text is created before other, yet it is expected third: the order goes by the kind of edit and
// not by the place in the dialog.
void TestKeyboard::registersEditableEditsOnce()
{
    Dialog dialog;
    LogCapture log;
    Keyboard::instance()->monitorWidget(&dialog.window, true);
    QStringList added = log.lines.filter(QStringLiteral("Info: KM added to monitor:"));
    // The two writable line edits, then the text edit; the read-only one is left out.
    QCOMPARE(added.size(), 3);
    QVERIFY(added.at(2).contains(QStringLiteral("QTextEdit")));

    log.lines.clear();
    Keyboard::instance()->monitorWidget(&dialog.window, true);
    QVERIFY(log.contains(QStringLiteral("Info: KM widget already monitored")));
    QVERIFY(!log.contains(QStringLiteral("Info: KM added to monitor:")));
}

void TestKeyboard::widgetWithoutEditsIsReported()
{
    QWidget plain;
    QLineEdit bare;
    LogCapture log;
    Keyboard::instance()->monitorWidget(&plain, false);
    QVERIFY(log.contains(QStringLiteral("Info: KM unsupported input widget")));
    // An edit registered by itself is served as it is.
    Keyboard::instance()->monitorWidget(&bare, false);
    QVERIFY(log.contains(QStringLiteral("Info: KM added to monitor:")));
    // A null widget must be tolerated. Nothing is checked afterwards: coming back from the call is
    // the test.
    Keyboard::instance()->monitorWidget(nullptr, true);
}

// The enum travels as an int because the column type is int, and the test casts it back.
// ALWYAS_SHOW has a test of its own, modeOneStartsTheProgramOnce.
void TestKeyboard::focusedEditGetsTheIconByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("icon beside the edit") << int(Settings::DEFAULT) << true;
    QTest::newRow("never") << int(Settings::NEVER_SHOW) << false;
}

void TestKeyboard::focusedEditGetsTheIconByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, iconShown);
    Settings::instance()->keyboardMode = Settings::KeyboardMode(mode);
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    Keyboard *keyboard = Keyboard::instance();
    keyboard->monitorWidget(&dialog.window, true);

    focus(dialog.edit);
    QCOMPARE(keyboard->isKeyboardIconVisible(), iconShown);
    if (!iconShown)
        return;
    const QRect editRect(dialog.edit->mapToGlobal(QPoint()), dialog.edit->size());
    const QRect icon = keyboard->keyboardIconWidget()->geometry();
    // The read-only field takes the row below, so the icon stands above the edit.
    QCOMPARE(icon.bottom(), editRect.top() - 6);
    // QRect::right and bottom name the last pixel inside, hence the odd numbers. An edit with its
    // top at 100 and its right at 300 gets a 40 x 40 icon on rows 55 to 94 and columns 260 to 299,
    // which leaves a gap of 5.
    QCOMPARE(icon.right(), editRect.right() - 1);
    const QRect below(dialog.readOnly->mapToGlobal(QPoint()), dialog.readOnly->size());
    QVERIFY(!icon.intersects(below));

    // Losing the focus to a field that is not served takes the icon away.
    focus(dialog.readOnly);
    QVERIFY(!keyboard->isKeyboardIconVisible());
}

void TestKeyboard::iconGoesAboveWhenNoRoomBelow()
{
    const int screenHeight = Settings::instance()->currentScreenGeometry().height();
    Dialog dialog;
    // On a screen 1080 high the window takes rows 1020 to 1059. That leaves 20 rows under it,
    // while the icon and its gap need 45 below the edit.
    dialog.window.setGeometry(50, screenHeight - 60, 300, 40);
    auto *layout = dialog.window.layout();
    // The other fields go so that the window can be 40 high and so that only the screen's edge,
    // not a neighbour, drives the icon upwards.
    layout->removeWidget(dialog.readOnly);
    layout->removeWidget(dialog.text);
    layout->removeWidget(dialog.other);
    dialog.readOnly->hide();
    dialog.text->hide();
    dialog.other->hide();
    Keyboard::instance()->monitorWidget(&dialog.window, true);

    focus(dialog.edit);
    QVERIFY(Keyboard::instance()->isKeyboardIconVisible());
    const QRect editRect(dialog.edit->mapToGlobal(QPoint()), dialog.edit->size());
    const QRect icon = Keyboard::instance()->keyboardIconWidget()->geometry();
    QCOMPARE(icon.bottom(), editRect.top() - 5 - 1);
}

// Each row takes one more side away, so together the rows fix the order in which places are tried:
// below, above, right, left, and then a shifted place below.
void TestKeyboard::iconStandsWhereNoControlIs_data()
{
    // Buttons laid where the icon would go, and the place it takes then.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("place");
    QTest::newRow("nothing around") << QStringList() << "below";
    QTest::newRow("a button below") << QStringList{"below"} << "above";
    QTest::newRow("buttons below and above") << QStringList{"below", "above"} << "right";
    QTest::newRow("all but the left") << QStringList{"below", "above", "right"} << "left";
    // Inside the window before outside it: below, slid past the button towards the left end.
    QTest::newRow("all round") << QStringList{"below", "above", "right", "left"} << "slid below";
}

void TestKeyboard::iconStandsWhereNoControlIs()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, place);
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    QWidget window;
    window.setGeometry(150, 100, 420, 260);
    auto *edit = new QLineEdit(&window);
    // In window coordinates the edit covers columns 110 to 309 and rows 110 to 139. An icon below
    // would cover columns 269 to 308 and rows 144 to 183, so the "below" button, columns 250 to
    // 309 from row 145 on, lies in its way.
    edit->setGeometry(110, 110, 200, 30);
    // Where the icon (40 x 40, 5 pixels from the edit) would stand on each side.
    const QMap<QString, QRect> sides{{"below", QRect(250, 145, 60, 45)},
                                     {"above", QRect(250, 60, 60, 45)},
                                     {"right", QRect(315, 100, 50, 50)},
                                     {"left", QRect(50, 100, 55, 50)}};
    for (const QString &side : taken)
        (new QPushButton(side, &window))->setGeometry(sides.value(side));
    Keyboard *keyboard = Keyboard::instance();
    keyboard->monitorWidget(&window, true);
    focus(edit);
    QVERIFY(keyboard->isKeyboardIconVisible());

    const QRect editRect(edit->mapToGlobal(QPoint()), edit->size());
    const int middle = editRect.center().y() - 20;
    // In window coordinates the slid place starts at column 309 - 100 = 209 and ends at 248, just
    // short of the button that begins at 250.
    const QMap<QString, QPoint> places{
            {"below", QPoint(editRect.right() - 40, editRect.bottom() + 5)},
            {"above", QPoint(editRect.right() - 40, editRect.top() - 45)},
            {"right", QPoint(editRect.right() + 5, middle)},
            {"left", QPoint(editRect.left() - 45, middle)},
            {"slid below", QPoint(editRect.right() - 100, editRect.bottom() + 5)}};
    const QRect icon = keyboard->keyboardIconGeometry();
    QCOMPARE(icon.topLeft(), places.value(place));
    for (QPushButton *button : window.findChildren<QPushButton *>())
        QVERIFY(!QRect(button->mapToGlobal(QPoint()), button->size()).intersects(icon));

    // The window moves on: the icon keeps its side of the edit.
    window.move(window.pos() + QPoint(30, 20));
    // places was worked out before the move, so the shift of (30, 20) is added by hand. The new
    // position arrives from the window system with a delay, hence the retry.
    QTRY_COMPARE(keyboard->keyboardIconGeometry().topLeft(), places.value(place) + QPoint(30, 20));
    // The window is about to be destroyed while Keyboard lives on, so it is taken off the list
    // first.
    keyboard->unmonitorWidget(&window);
}

void TestKeyboard::focusOnTheDialogItselfShowsNoIcon()
{
    Dialog dialog;
    dialog.window.setFocusPolicy(Qt::StrongFocus);
    dialog.edit->setFocusPolicy(Qt::NoFocus);
    Keyboard::instance()->monitorWidget(&dialog.window, true);
    focus(&dialog.window);
    QVERIFY(!Keyboard::instance()->isKeyboardIconVisible());
}

void TestKeyboard::iconFollowsItsEdit()
{
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    Keyboard *keyboard = Keyboard::instance();
    keyboard->monitorWidget(&dialog.window, true);
    focus(dialog.edit);
    QVERIFY(keyboard->isKeyboardIconVisible());
    const QPoint before = keyboard->keyboardIconWidget()->pos();
    const QPoint editBefore = dialog.edit->mapToGlobal(QPoint());

    dialog.window.move(120, 90);
    // The window manager may place the window elsewhere than asked, so the real shift is measured
    // instead of the nominal (70, 40).
    QTRY_VERIFY(dialog.edit->mapToGlobal(QPoint()) != editBefore);
    const QPoint shift = dialog.edit->mapToGlobal(QPoint()) - editBefore;
    keyboard->updateKeyboardIconPos(dialog.edit);
    const QPoint after = before + shift;
    QCOMPARE(keyboard->keyboardIconWidget()->pos(), after);

    // A widget without a parent cannot be placed against: the icon stays.
    QLineEdit loose;
    LogCapture log;
    keyboard->updateKeyboardIconPos(&loose);
    QVERIFY(log.contains(QStringLiteral("Info: KM Parent widget null!")));
    QCOMPARE(keyboard->keyboardIconWidget()->pos(), after);
}

void TestKeyboard::unmonitoredWidgetIsLeftAlone()
{
    Keyboard *keyboard = Keyboard::instance();
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    LogCapture log;
    keyboard->unmonitorWidget(&dialog.window);
    QVERIFY(log.contains(QStringLiteral("Info: KM removing widget that is not monitored")));

    keyboard->monitorWidget(&dialog.window, true);
    keyboard->unmonitorWidget(&dialog.window);
    focus(dialog.edit);
    QVERIFY(!keyboard->isKeyboardIconVisible());
    QVERIFY(keyboard->keyboardIconGeometry().isNull());
    // Served again once registered again.
    keyboard->monitorWidget(&dialog.window, true);
    // edit already has the focus, and giving it again would bring no focus event. The way through
    // other makes a real change.
    focus(dialog.other);
    focus(dialog.edit);
    QVERIFY(keyboard->isKeyboardIconVisible());
    QCOMPARE(keyboard->keyboardIconGeometry(), keyboard->keyboardIconWidget()->geometry());
    QCOMPARE(keyboard->keyboardIconGeometry().size(), QSize(40, 40));
}

void TestKeyboard::closeWidgetReleasesEverything()
{
    Keyboard *keyboard = Keyboard::instance();
    auto gone = std::make_unique<Dialog>();
    keyboard->monitorWidget(&gone->window, true);
    // The dialog dies while still registered, so closeWidget later meets an entry whose widget is
    // gone and has to pass over it with a log line.
    gone.reset();
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    keyboard->monitorWidget(&dialog.window, true);
    focus(dialog.edit);
    QVERIFY(keyboard->isKeyboardIconVisible());
    Settings::instance()->onScreenKeyboardProgram.clear();
    keyboard->keyboardIconClicked();
    QVERIFY(keyboard->isVisible());

    LogCapture log;
    keyboard->closeWidget();
    QVERIFY(log.contains(QStringLiteral("Info: KM widget already deleted")));
    QCOMPARE(log.lines.filter(QStringLiteral("Info: KM removed for:")).size(), 4);
    QVERIFY(!keyboard->isKeyboardIconVisible());
    QVERIFY(!keyboard->isVisible());
    // No edit of the dialog is served any more.
    focus(dialog.text);
    focus(dialog.edit);
    QVERIFY(!keyboard->isKeyboardIconVisible());
    QVERIFY(keyboard->keyboardIconGeometry().isNull());
}

// In this mode the focus alone starts the program, without a click on the icon, and the built-in
// window stays hidden.
void TestKeyboard::modeOneStartsTheProgramOnce()
{
    Keyboard *keyboard = Keyboard::instance();
    Settings::instance()->keyboardMode = Settings::ALWYAS_SHOW;
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    keyboard->monitorWidget(&dialog.window, true);
    focus(dialog.edit);
    QTRY_COMPARE(m_program->starts(), 1);
    QVERIFY(keyboard->isTouchKeyboardVisible());
    QVERIFY(!keyboard->isKeyboardIconVisible());
    QVERIFY(!keyboard->isVisible());

    LogCapture log;
    focus(dialog.other);
    focus(dialog.text);
    QVERIFY(log.contains(QStringLiteral("OSK icon clicked, osk already executed.")));
    // A wrong second start would show only after a while. A retrying compare would pass at once on
    // the 1 already there, so the test waits first and compares once.
    QTest::qWait(200);
    QCOMPARE(m_program->starts(), 1);

    keyboard->hideKeyboard();
    QVERIFY(!keyboard->isTouchKeyboardVisible());
    QTRY_COMPARE(m_program->ends(), 1);
}

void TestKeyboard::iconClickStartsTheProgramOnce()
{
    Keyboard *keyboard = Keyboard::instance();
    Dialog dialog;
    dialog.window.setGeometry(50, 50, 300, 200);
    keyboard->monitorWidget(&dialog.window, true);
    focus(dialog.edit);
    KeyboardIcon *icon = keyboard->keyboardIconWidget();
    QVERIFY(icon->isVisible());
    QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
    QTRY_COMPARE(m_program->starts(), 1);
    QTRY_VERIFY(dialog.edit->hasFocus());
    // Gives the icon, which the focus coming back should not bring, its chance to show.
    QTest::qWait(100);
    QVERIFY(!keyboard->isKeyboardIconVisible());
    QVERIFY(keyboard->isTouchKeyboardVisible());

    LogCapture log;
    keyboard->keyboardIconClicked();
    QVERIFY(log.contains(QStringLiteral("OSK icon clicked, osk already executed.")));
    QTest::qWait(200);
    QCOMPARE(m_program->starts(), 1);
    keyboard->hideKeyboard();
    QTRY_COMPARE(m_program->ends(), 1);
    QVERIFY(!keyboard->isTouchKeyboardVisible());
}

// The first command cannot be started at all; the second starts and then exits with code 3, so its
// failure shows only afterwards. With no command there is nothing to report.
void TestKeyboard::programThatCannotStartIsReportedOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("reported");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/tavrin-keyboard --show") << true;
    QTest::newRow("ends with a failure at once") << QStringLiteral("sh -c \"exit 3\"") << true;
    QTest::newRow("none named") << QString() << false;
}

void TestKeyboard::programThatCannotStartIsReportedOnce()
{
    QFETCH(QString, command);
    QFETCH(bool, reported);
    Settings::instance()->onScreenKeyboardProgram = command;
    Keyboard *keyboard = Keyboard::instance();
    QSignalSpy messages(keyboard, &Keyboard::userMessage);
    // Two attempts must yield one message between them. Both reported rows use the same Keyboard
    // object, so the silence after the first message cannot last for its whole life.
    for (int attempt = 0; attempt < 2; ++attempt) {
        keyboard->keyboardIconClicked();
        // The built-in window stands in, at once or when the program gives up.
        QTRY_VERIFY(keyboard->isVisible());
        QVERIFY(keyboard->isTouchKeyboardVisible());
        keyboard->hideKeyboard();
        QVERIFY(!keyboard->isVisible());
        QVERIFY(!keyboard->isTouchKeyboardVisible());
    }
    QCOMPARE(messages.count(), reported ? 1 : 0);
    if (reported) {
        const QString text = messages.first().first().toString();
        QVERIFY(text.contains(QProcess::splitCommand(command).first()));
        QVERIFY(text.contains(QStringLiteral("onScreenKeyboardProgram")));
    }
}

TAVRIN_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
