#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "textinput/keyboard.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
const QString kOnboard = QStringLiteral("onboard");
const QString kBusDaemon = QStringLiteral("dbus-daemon");
const QString kXwininfo = QStringLiteral("xwininfo");
const QString kDbusSend = QStringLiteral("dbus-send");

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(15000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
} // namespace

// The real onboard keyboard on a virtual screen, with a session bus of the test's own: the
// keyboard manager starts it, shows and hides it through its D-Bus interface and asks it
// whether it is visible, as the window system shows.
class TestSystemKeyboardRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void onboardIsShownAndHidden();

private:
    // The map state of onboard's keyboard window ("IsViewable", "IsUnMapped"), empty while
    // it has none.
    QString onboardMapState() const;
    bool serviceAnswers() const;

    VirtualScreen m_screen;
    std::unique_ptr<QProcess> m_bus;
    QTemporaryDir m_home;
};

void TestSystemKeyboardRun::initTestCase()
{
    QString missing = VirtualScreen::missingTools();
    for (const QString &tool : {kOnboard, kBusDaemon, kXwininfo, kDbusSend}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing += QLatin1Char(' ') + tool;
    }
    if (!missing.trimmed().isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing.trimmed()));
    QVERIFY(m_screen.start(1920, 1080));

    m_bus = std::make_unique<QProcess>();
    m_bus->start(QStandardPaths::findExecutable(kBusDaemon),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(m_bus->waitForStarted());
    QByteArray address;
    while (!address.contains('\n') && m_bus->waitForReadyRead(10000))
        address += m_bus->readAllStandardOutput();
    QVERIFY(!address.trimmed().isEmpty());

    // onboard runs on the virtual screen and the test's bus, and keeps its settings in a
    // folder of the test's own.
    qputenv("DISPLAY", m_screen.display().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "memory");
    qputenv("NO_AT_BRIDGE", "1");
    Settings::instance()->onScreenKeyboardProgram = kOnboard;
}

void TestSystemKeyboardRun::cleanupTestCase()
{
    // The keyboard ends the program it started.
    delete Keyboard::instance();
    if (m_bus) {
        m_bus->terminate();
        m_bus->waitForFinished(5000);
    }
}

QString TestSystemKeyboardRun::onboardMapState() const
{
    // onboard may make its keyboard window anew while it starts, so for a moment two windows
    // carry its name: it is shown when one of them is.
    const QString display = m_screen.display();
    const QString tree = run(kXwininfo, {QStringLiteral("-display"), display,
                                         QStringLiteral("-root"), QStringLiteral("-tree")});
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"Onboard\": \\(\"onboard\""));
    const QRegularExpression state(QStringLiteral("Map State: (\\w+)"));
    QString found;
    QRegularExpressionMatchIterator windows = line.globalMatch(tree);
    while (windows.hasNext()) {
        const QString info = run(kXwininfo, {QStringLiteral("-display"), display,
                                             QStringLiteral("-id"), windows.next().captured(1)});
        const QString mapState = state.match(info).captured(1);
        if (mapState == QLatin1String("IsViewable"))
            return mapState;
        if (found.isEmpty())
            found = mapState;
    }
    return found;
}

bool TestSystemKeyboardRun::serviceAnswers() const
{
    return run(kDbusSend, {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                           QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                           QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                           QStringLiteral("string:org.onboard.Onboard")})
            .contains(QStringLiteral("boolean true"));
}

void TestSystemKeyboardRun::onboardIsShownAndHidden()
{
    Keyboard *keyboard = Keyboard::instance();
    QVERIFY(!keyboard->isTouchKeyboardVisible());
    keyboard->keyboardIconClicked();
    QTRY_COMPARE_WITH_TIMEOUT(onboardMapState(), QStringLiteral("IsViewable"), 30000);
    QVERIFY(keyboard->isTouchKeyboardVisible());
    // The built-in window is not needed.
    QVERIFY(!keyboard->isVisible());

    // Once its service answers, onboard is hidden and shown again through it, still running.
    QTRY_VERIFY_WITH_TIMEOUT(serviceAnswers(), 30000);
    keyboard->hideKeyboard();
    QTRY_COMPARE_WITH_TIMEOUT(onboardMapState(), QStringLiteral("IsUnMapped"),
                              kConditionDeadlineMs);
    QVERIFY(!keyboard->isTouchKeyboardVisible());
    QVERIFY(serviceAnswers());

    keyboard->keyboardIconClicked();
    QTRY_COMPARE_WITH_TIMEOUT(onboardMapState(), QStringLiteral("IsViewable"),
                              kConditionDeadlineMs);
    QTRY_VERIFY(keyboard->isTouchKeyboardVisible());
    keyboard->hideKeyboard();
    QTRY_COMPARE_WITH_TIMEOUT(onboardMapState(), QStringLiteral("IsUnMapped"),
                              kConditionDeadlineMs);
}

TAVRIN_TEST_MAIN(TestSystemKeyboardRun)
#include "tst_systemkeyboard_run.moc"
