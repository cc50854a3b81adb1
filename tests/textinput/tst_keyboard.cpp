#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

// The keyboard manager: which edits of a dialog it serves, and where it offers its icon.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void registersEditableEditsOnce();
    void widgetWithoutEditsIsReported();
    void focusedEditGetsTheIconByMode_data();
    void focusedEditGetsTheIconByMode();
    void iconGoesAboveWhenNoRoomBelow();
    void focusOnTheDialogItselfShowsNoIcon();
    void iconFollowsItsEdit();

private:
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
};

void TestKeyboard::init()
{
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    Keyboard::instance()->keyboardIconWidget()->hide();
}

void TestKeyboard::focus(QWidget *widget)
{
    widget->window()->show();
    widget->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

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
    Keyboard::instance()->monitorWidget(nullptr, true);
}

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
    QCOMPARE(icon.top(), editRect.bottom() + 5);
    QCOMPARE(icon.right(), editRect.right() - 1);

    // Losing the focus to a field that is not served takes the icon away.
    focus(dialog.readOnly);
    QVERIFY(!keyboard->isKeyboardIconVisible());
}

void TestKeyboard::iconGoesAboveWhenNoRoomBelow()
{
    const int screenHeight = Settings::instance()->currentScreenGeometry().height();
    Dialog dialog;
    dialog.window.setGeometry(50, screenHeight - 60, 300, 40);
    auto *layout = dialog.window.layout();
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

TAVRIN_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
