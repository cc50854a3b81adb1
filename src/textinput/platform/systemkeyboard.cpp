/*
 * Shows and hides an external on-screen keyboard, through its session bus service when that is
 * present and otherwise by running the given command as a child process. show() returns before the
 * program has proved itself; later trouble arrives as startFailed or showedNoWindow. m_stopping
 * marks an end requested here, so that the finished handler can tell it from a failure. Bus calls
 * block the caller, for up to a second each.
 */
#include "systemkeyboard.h"

#include "platform/processwindows.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
const QString kService = QStringLiteral("org.onboard.Onboard");
const QString kPath = QStringLiteral("/org/onboard/Onboard/Keyboard");
const QString kInterface = QStringLiteral("org.onboard.Onboard.Keyboard");
const QString kVisibleProperty = QStringLiteral("Visible");
// The bus answers in a moment; a keyboard that does not answer in time counts as absent.
constexpr int kBusTimeoutMsecs = 1000;
constexpr int kEndWaitMsecs = 1000;
// A keyboard program starting on a busy machine shows its window within this time, or it
// never will (a program run without a display it can use, one that waits for a session bus).
constexpr int kWindowWaitMsecs = 5000;

QDBusMessage callBus(const QDBusMessage &message)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The default message is not a ReplyMessage, so callers see a missing bus as a failed call.
    if (!bus.isConnected())
        return QDBusMessage();
    return bus.call(message, QDBus::Block, kBusTimeoutMsecs);
}

QDBusMessage keyboardCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// The program's file: a name is looked up in the search path, a path must be executable.
QString executableOf(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}
} // namespace

SystemKeyboard::SystemKeyboard(QObject *parent)
    : QObject(parent)
    , m_windowWait(new QTimer(this))
{
    m_windowWait->setSingleShot(true);
    m_windowWait->setInterval(kWindowWaitMsecs);
    connect(m_windowWait, &QTimer::timeout, this, &SystemKeyboard::checkWindowShown);
}

SystemKeyboard::~SystemKeyboard()
{
    // A keyboard this program started goes with it.
    endProcess();
    // The state is checked directly because processRunning() is already false once endProcess has
    // set m_stopping. Waiting up to a second lets the program exit by itself before it is killed.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        if (!m_process->waitForFinished(kEndWaitMsecs)) {
            m_process->kill();
            m_process->waitForFinished(kEndWaitMsecs);
        }
    }
}

bool SystemKeyboard::serviceAnswers() const
{
    // Asks the bus itself whether the name is owned; calling the keyboard directly could make the
    // bus start it.
    QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kService;
    const QDBusMessage reply = callBus(ask);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().constFirst().toBool();
}

bool SystemKeyboard::processRunning() const
{
    // A program told to end no longer counts as running, so show() may start another before the
    // old one has gone.
    return m_process && m_process->state() != QProcess::NotRunning && !m_stopping;
}

SystemKeyboard::StartResult SystemKeyboard::show(const QString &command)
{
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty())
        return NoProgram;
    // A failed Show call falls through to running the program.
    if (serviceAnswers()) {
        const QDBusMessage reply = callBus(keyboardCall(QStringLiteral("Show")));
        qDebug() << "--- on-screen keyboard shown through its service, reply:" << reply.type();
        if (reply.type() == QDBusMessage::ReplyMessage)
            return Started;
    }
    if (processRunning())
        return Started;

    m_program = arguments.takeFirst();
    const QString executable = executableOf(m_program);
    if (executable.isEmpty()) {
        qDebug() << "Warning: on-screen keyboard program not found:" << m_program;
        return NotStarted;
    }
    // Destroying a QProcess kills a program that is still running. m_stopping is cleared only
    // afterwards, so an end reported by the old one is not taken for a failure.
    delete m_process;
    m_process = new QProcess(this);
    m_stopping = false;
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left to the finished handler; finished is not emitted when the start
        // fails, so a failure is reported once.
        if (error == QProcess::FailedToStart)
            emit startFailed(m_program);
    });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
                qDebug() << "--- on-screen keyboard program ended, exit code:" << code;
                // However late it fails, a program nobody asked to end leaves the teacher
                // without a keyboard.
                const bool failed = status == QProcess::CrashExit || code != 0;
                m_windowWait->stop();
                // terminate() can itself show up as a crash exit, hence the test of m_stopping. An
                // exit with code 0 that nobody asked for emits nothing.
                if (!m_stopping && failed)
                    emit startFailed(m_program);
                m_stopping = false;
            });
    m_process->start(executable, arguments);
    qDebug() << "--- on-screen keyboard program started:" << executable << arguments;
    m_windowWait->start();
    return Started;
}

void SystemKeyboard::checkWindowShown()
{
    // The timer may outlast a program that failed to start.
    if (!processRunning())
        return;
    // onboard names its windows' class after itself, as most programs do.
    const QString windowClass = QFileInfo(m_program).fileName();
    switch (ProcessWindows::windowShown(m_process->processId(), windowClass)) {
    case ProcessWindows::Shown:
        qDebug() << "--- on-screen keyboard program shows its window:" << m_program;
        break;
    // Not being able to look is no proof of failure, so the program keeps running.
    case ProcessWindows::Unknown:
        qDebug() << "--- on-screen keyboard program runs; its window cannot be looked for";
        break;
    case ProcessWindows::NotShown:
        qDebug() << "Warning: the on-screen keyboard program shows no window, ended:" << m_program;
        // endProcess sets m_stopping, so the coming exit does not add a startFailed to the signal
        // below.
        endProcess();
        emit showedNoWindow(m_program);
        break;
    }
}

void SystemKeyboard::hide()
{
    if (serviceAnswers()) {
        // The process is not ended on this path, even if it was started here.
        callBus(keyboardCall(QStringLiteral("Hide")));
        return;
    }
    endProcess();
}

void SystemKeyboard::endProcess()
{
    m_windowWait->stop();
    if (!processRunning())
        return;
    m_stopping = true;
    // This is a request: the process ends later, and the finished handler then clears m_stopping.
    m_process->terminate();
}

bool SystemKeyboard::isVisible() const
{
    if (serviceAnswers()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
                kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
        ask << kInterface << kVisibleProperty;
        const QDBusMessage reply = callBus(ask);
        // Get wraps the value in a variant, hence the QDBusVariant. Without a usable reply, a
        // running process counts as visible.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
    }
    return processRunning();
}

#include "moc_systemkeyboard.cpp"
