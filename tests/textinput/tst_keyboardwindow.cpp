/*
 * Clicks the keys of the built-in window with mouse events and checks what arrives in an edit of
 * another window. init shows a new window with m_edit, gives it the focus and opens the keyboard
 * through keyboardIconClicked, which leads to the built-in window because initTestCase has cleared
 * the external program. The keyboard is a singleton that keeps shift, caps lock and language, so
 * cleanup sets them back before m_window goes. Typed keys may come through the event loop, which
 * is why the results are awaited with QTRY checks.
 */
#include "common/keyboardprogram.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "textinput/key.h"
#include "textinput/keyboard.h"
#include "textinput/listwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Notes the key presses that reach a widget.
class KeyRecorder : public QObject
{
public:
    struct Press
    {
        int key;
        QString text;
    };
    QList<Press> presses;

protected:
    // Returning false lets the event go on to the edit, so watching does not change what is typed.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            presses.append({key->key(), key->text()});
        }
        return false;
    }
};

// A pointer move with the left button held, as a drag gives it.
void moveWithButtonDown(QWidget *widget, const QPoint &to)
{
    // For a move, the button that caused the event is NoButton, and the one held down goes into
    // the button state.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The layout makes content a child of the window, so the caller owns and deletes only the window.
QWidget *windowWith(QWidget *content)
{
    auto *window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(content);
    window->setGeometry(40, 40, 300, 120);
    return window;
}
} // namespace

// The built-in keyboard window: its place, its keys typing into the focused edit, shift and
// caps lock, the accented forms of a long press, the language list and a key typed while
// nothing has the focus.
class TestKeyboardWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowSizeAndPlaceFollowTheScreen();
    void keysTypeIntoTheFocusedEdit_data();
    void keysTypeIntoTheFocusedEdit();
    void enterAndSpaceSendTheirCodes();
    void longPressOffersAccentedForms();
    void longPressWithoutFormsTypesTheKey();
    void alternativesStayInsideTheKeyboard_data();
    void alternativesStayInsideTheKeyboard();
    void languageListChangesTheCaptions();
    void keyTypedWithoutFocusWaitsForAnEdit_data();
    void keyTypedWithoutFocusWaitsForAnEdit();
    void headerDragsTheWindow();

private:
    static void focus(QWidget *widget);
    static void click(Key *key);
    static Key *special(Key::Type type);

    std::unique_ptr<QWidget> m_window;
    // Belongs to m_window and is valid from init until cleanup.
    QLineEdit *m_edit = nullptr;
};

void TestKeyboardWindow::initTestCase()
{
    KeyboardProgram::leaveTheSessionBusAlone();
    // No system keyboard program: the built-in window serves.
    Settings::instance()->onScreenKeyboardProgram.clear();
    Settings::instance()->keyboardMode = Settings::DEFAULT;
}

// Ends by checking that opening the keyboard has left the focus in m_edit; the typing tests build
// on that.
void TestKeyboardWindow::init()
{
    m_edit = new QLineEdit;
    m_window.reset(windowWith(m_edit));
    focus(m_edit);
    Keyboard::instance()->keyboardIconClicked();
    QVERIFY(Keyboard::instance()->isVisible());
    QVERIFY(m_edit->hasFocus());
}

void TestKeyboardWindow::cleanup()
{
    Keyboard *keyboard = Keyboard::instance();
    keyboard->hideKeyboard();
    QVERIFY(!keyboard->isVisible());
    // Shift, caps lock and the language back as they start.
    if (special(Key::ShiftKey)->isShift())
        click(special(Key::ShiftKey));
    // A click toggles the lock, so it is clicked only when on; otherwise this would switch it on
    // for the next test.
    if (special(Key::CapsLockKey)->isCapsLock())
        click(special(Key::CapsLockKey));
    keyboard->keyboardSignsChanged(QStringLiteral("English"));
    m_window.reset();
}

void TestKeyboardWindow::focus(QWidget *widget)
{
    widget->window()->show();
    widget->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window(), kConditionDeadlineMs));
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// special returns null when no key has the type, so the check must come before key is used.
void TestKeyboardWindow::click(Key *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
}

// Gives the first match in keyList. The right shift has the same type as the left, so
// keysTypeIntoTheFocusedEdit looks it up separately, by its key code.
Key *TestKeyboardWindow::special(Key::Type type)
{
    for (Key *key : Keyboard::instance()->keyList()) {
        if (key->type() == type)
            return key;
    }
    return nullptr;
}

void TestKeyboardWindow::windowSizeAndPlaceFollowTheScreen()
{
    Keyboard *keyboard = Keyboard::instance();
    const QRect screen = Settings::instance()->currentScreenGeometry();
    // Full size from a height of 1080 up, smaller in proportion below. On 1920 x 1080 it is 940 x
    // 380 at (490, 680), centred with 20 pixels left under it; on a height of 720 the factor is
    // 2/3 and int() cuts the size to 626 x 253.
    const double s = qMin(1.0, screen.height() / 1080.0);
    QCOMPARE(keyboard->size(), QSize(int(940 * s), int(380 * s)));
    QCOMPARE(keyboard->pos(), QPoint(screen.x() + screen.width() / 2 - int(470 * s),
                                     screen.y() + screen.height() - int(400 * s)));
    QCOMPARE(keyboard->keyList().size(), 54);
    QCOMPARE(keyboard->inputMode(), Keyboard::MouseInput);
    QCOMPARE(keyboard->header()->title(), QString());
    // A key never takes the focus, nor does the window.
    for (Key *key : keyboard->keyList())
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    QVERIFY(keyboard->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestKeyboardWindow::keysTypeIntoTheFocusedEdit_data()
{
    // Keys as clicked: a number is a character key's code, a letter a special key.
    QTest::addColumn<QString>("keys");
    // The codes are those of the capital letters and digits, 81 for Q, 87 for W, 69 for E, and
    // name a key, not a case; without shift they type qwe.
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "81 87 69"
                             << "qwe";
    QTest::newRow("shift stays on") << "S 81 87 S 69"
                                    << "QWe";
    QTest::newRow("caps lock") << "C 81 49"
                               << "Q1";
    // Caps lock acts on letters only and shift reverses it: Q comes out as q, while 1 still
    // becomes !.
    QTest::newRow("caps lock and shift") << "C S 81 49"
                                         << "q!";
    QTest::newRow("backspace") << "81 87 B 69"
                               << "qe";
    QTest::newRow("space") << "81 _ 87"
                           << "q w";
    QTest::newRow("right shift") << "R 50"
                                 << "@";
}

void TestKeyboardWindow::keysTypeIntoTheFocusedEdit()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    Keyboard *keyboard = Keyboard::instance();
    Key *rightShift = nullptr;
    for (Key *key : keyboard->keyList()) {
        if (key->type() == Key::ShiftKey && key->keyCode() == Qt::Key_unknown)
            rightShift = key;
    }
    for (const QString &name : keys.split(QLatin1Char(' '))) {
        if (name == QLatin1String("S"))
            click(special(Key::ShiftKey));
        else if (name == QLatin1String("R"))
            click(rightShift);
        else if (name == QLatin1String("C"))
            click(special(Key::CapsLockKey));
        else if (name == QLatin1String("B"))
            click(special(Key::BackspaceKey));
        else if (name == QLatin1String("_"))
            click(special(Key::SpaceKey));
        else
            click(keyboard->key(name.toUInt()));
        // Lets queued events through before the next click, so that the keys arrive one by one.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(m_edit->text(), typed);
    QVERIFY(m_edit->hasFocus());
}

void TestKeyboardWindow::enterAndSpaceSendTheirCodes()
{
    KeyRecorder recorder;
    m_edit->installEventFilter(&recorder);
    click(special(Key::EnterKey));
    click(special(Key::SpaceKey));
    QTRY_COMPARE(recorder.presses.size(), 2);
    // Enter goes out as Key_Enter, not Key_Return, and without text, while space carries both its
    // code and a character.
    QCOMPARE(recorder.presses.at(0).key, int(Qt::Key_Enter));
    QCOMPARE(recorder.presses.at(0).text, QString());
    QCOMPARE(recorder.presses.at(1).key, 32);
    QCOMPARE(recorder.presses.at(1).text, QStringLiteral(" "));
}

void TestKeyboardWindow::longPressOffersAccentedForms()
{
    Keyboard *keyboard = Keyboard::instance();
    Key *e = keyboard->key(69);
    // Press and release are sent apart, so the key stays down until the long press fires.
    QTest::mousePress(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    // Held until the long press has offered its forms, however busy the machine.
    QTRY_VERIFY(keyboard->alternativesListWidget()
                && keyboard->alternativesListWidget()->isVisible());
    ListWidget *strip = keyboard->alternativesListWidget();
    // Nine forms of 40 pixels, eight gaps of 5 and 10 more make 360 + 40 + 10 = 410.
    QTRY_COMPARE(strip->size(), QSize(410, 50));
    QCOMPARE(strip->items().size(), 9);
    QCOMPARE(strip->items().first()->text(), QString(QChar(0xE8)));
    QTest::mouseRelease(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    QCoreApplication::processEvents();
    // The release after a long press must not type a plain e in addition.
    QCOMPARE(m_edit->text(), QString());
    QTRY_VERIFY(m_edit->hasFocus());

    CustomWidget *second = strip->items().at(1);
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, second->rect().center());
    QTRY_COMPARE(m_edit->text(), QString(QChar(0xE9)));
    QTRY_VERIFY(!strip->isVisible());
    // The next plain click types the key again.
    click(e);
    QTRY_COMPARE(m_edit->text(), QString(QChar(0xE9)) + QLatin1Char('e'));
}

void TestKeyboardWindow::longPressWithoutFormsTypesTheKey()
{
    Keyboard *keyboard = Keyboard::instance();
    Key *q = keyboard->key(81);
    QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
    // Held even past the widget kit's own long press.
    QTest::qWait(600);
    // The strip may not have been created at all, so a null pointer counts as not shown.
    QVERIFY(!keyboard->alternativesListWidget()
            || !keyboard->alternativesListWidget()->isVisible());
    QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
    QTRY_COMPARE(m_edit->text(), QStringLiteral("q"));
}

void TestKeyboardWindow::alternativesStayInsideTheKeyboard_data()
{
    QTest::addColumn<uint>("code");
    QTest::newRow("a, at the left edge") << 65u;
    QTest::newRow("o, near the right edge") << 79u;
    QTest::newRow("n") << 78u;
}

void TestKeyboardWindow::alternativesStayInsideTheKeyboard()
{
    QFETCH(uint, code);
    Keyboard *keyboard = Keyboard::instance();
    Key *key = keyboard->key(code);
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    QTRY_VERIFY(keyboard->alternativesListWidget()
                && keyboard->alternativesListWidget()->isVisible());
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    ListWidget *strip = keyboard->alternativesListWidget();
    QVERIFY(strip && strip->isVisible());
    const int count = strip->items().size();
    const int width = count * 40 + (count - 1) * 5 + 10;
    QTRY_COMPARE(strip->size(), QSize(width, 50));
    QVERIFY(strip->x() >= 0);
    QVERIFY(strip->geometry().right() < keyboard->width());
    // The strip's place is relative to the keyboard. Take a keyboard 940 wide and a strip of 410:
    // over a key centred at 100 it would start at -105 and is held at 0; over one at 800 it would
    // end past 940, so its last column is 939.
    const int centred = key->geometry().center().x() - width / 2;
    // Centred over the key unless an edge is in the way.
    if (centred >= 0 && centred + width <= keyboard->width())
        QVERIFY(qAbs(strip->x() - centred) <= 1);
    else if (centred < 0)
        QCOMPARE(strip->x(), 0);
    else
        QCOMPARE(strip->geometry().right(), keyboard->width() - 1);
    QCOMPARE(m_edit->text(), QString());
}

void TestKeyboardWindow::languageListChangesTheCaptions()
{
    Keyboard *keyboard = Keyboard::instance();
    QCOMPARE(keyboard->key(81)->text(), QStringLiteral("q"));
    click(keyboard->languageKeyWidget());
    ListWidget *list = keyboard->languageListWidget();
    // The animation must be over so that the entry stands still when it is clicked.
    QTRY_VERIFY(list->isVisible() && !list->isAnimationRunning());
    QCOMPARE(list->items().size(), 3);
    CustomWidget *russian = list->items().at(2);
    QCOMPARE(russian->text(), QStringLiteral("Русский"));
    QTest::mouseClick(russian, Qt::LeftButton, Qt::NoModifier, russian->rect().center());
    // Code 81 keeps naming the same key; only its caption and the letter it types follow the
    // language.
    QCOMPARE(keyboard->key(81)->text(), QString(QChar(0x439)));
    QCOMPARE(keyboard->languageKeyWidget()->text(), QStringLiteral("Русский"));
    QTRY_VERIFY(!list->isVisible());
    focus(m_edit);
    click(keyboard->key(81));
    QTRY_COMPARE(m_edit->text(), QString(QChar(0x439)));
}

void TestKeyboardWindow::keyTypedWithoutFocusWaitsForAnEdit_data()
{
    QTest::addColumn<bool>("buttonFirst");
    QTest::newRow("the edit takes the focus next") << false;
    QTest::newRow("a button takes it first") << true;
}

// A key clicked while no widget has the focus is held back until one takes it. An edit then
// receives it, but a button must not: the key is dropped there, and the edit focused afterwards
// stays empty.
void TestKeyboardWindow::keyTypedWithoutFocusWaitsForAnEdit()
{
    QFETCH(bool, buttonFirst);
    Keyboard *keyboard = Keyboard::instance();
    // A window with nothing that takes the focus.
    QWidget empty;
    empty.setGeometry(400, 40, 100, 100);
    empty.show();
    empty.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&empty, kConditionDeadlineMs));
    QTRY_VERIFY(!QApplication::focusWidget());

    // Both windows stay hidden for now; the focus helper shows them when their turn comes.
    QLineEdit *edit = new QLineEdit;
    std::unique_ptr<QWidget> other(windowWith(edit));
    auto *button = new QPushButton(QStringLiteral("Discard"));
    std::unique_ptr<QWidget> question(windowWith(button));
    QSignalSpy pressed(button, &QPushButton::clicked);
    // Enter comes before q, so a key let through to the Discard button could press it; the count
    // of clicks at the end must be 0.
    click(special(Key::EnterKey));
    click(keyboard->key(81));
    QCoreApplication::processEvents();
    // The key must not go to m_edit either, though it had the focus last.
    QCOMPARE(m_edit->text(), QString());

    LogCapture log;
    if (buttonFirst) {
        focus(button);
        QCoreApplication::processEvents();
        QVERIFY(log.contains(QStringLiteral("pending key dropped")));
    }
    focus(edit);
    QCoreApplication::processEvents();
    QTRY_COMPARE(edit->text(), buttonFirst ? QString() : QStringLiteral("q"));
    QCOMPARE(pressed.count(), 0);
}

void TestKeyboardWindow::headerDragsTheWindow()
{
    Keyboard *keyboard = Keyboard::instance();
    CustomDialogHeader *header = keyboard->header();
    const QPoint start = keyboard->pos();
    const QPoint grip(header->width() / 3, header->height() / 2);
    QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, grip);
    // The window follows the pointer by the same amount, so a pull of (30, -20) moves it by
    // exactly that.
    moveWithButtonDown(header, grip + QPoint(30, -20));
    QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, -20));
    QCOMPARE(keyboard->pos(), start + QPoint(30, -20));
    // A press on the keys moves nothing.
    Key *q = keyboard->key(81);
    QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
    moveWithButtonDown(q, q->rect().center() + QPoint(5, 5));
    QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
    QCOMPARE(keyboard->pos(), start + QPoint(30, -20));
    // cleanup does not restore the place, and the window outlives the test, so it is moved back
    // here.
    keyboard->move(start);
}

TAVRIN_TEST_MAIN(TestKeyboardWindow)
#include "tst_keyboardwindow.moc"
