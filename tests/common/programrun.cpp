/*
 * Runs the program as a separate process in temporary folders of its own and collects what it
 * prints. The constructor prepares the folders and the environment, start() hands them to the
 * process, and the waiting functions then follow its end, its files or its log. Output gathers in
 * m_output whenever a wait reads it. Environment changes and shareFoldersWith() have an effect
 * only before start().
 */
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

ProgramRun::ProgramRun()
    : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath()
                                             + QStringLiteral("/tavrin-run-XXXXXX")))
    , m_environment(QProcessEnvironment::systemEnvironment())
    , m_process(std::make_unique<QProcess>())
{
    QDir root(m_root->path());
    root.mkpath(QStringLiteral("documents"));
    root.mkpath(QStringLiteral("tmp"));
    m_documents = root.filePath(QStringLiteral("documents"));
    m_environment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    // The per-user runtime folder holds the single-instance socket; each run gets its own.
    root.mkpath(QStringLiteral("runtime"));
    // A runtime folder is expected to be open to its owner alone.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                         root.filePath(QStringLiteral("runtime")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus: secrets stay in session memory and never reach the user's keyring.
    m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Modal start-up boxes answer themselves, so that a run never waits for a person.
    m_environment.insert(QStringLiteral("TAVRIN_AUTO_ANSWER_DIALOGS"), QStringLiteral("1"));
    // Errors and normal output arrive in one stream, so a single readAll() gets both.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
}

ProgramRun::~ProgramRun()
{
    // The wait after the kill gives the process time to be gone before the members, the temporary
    // folder among them, are destroyed.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString ProgramRun::binary()
{
    // Empty when the variable is not set, and then start() fails.
    return qEnvironmentVariable("TAVRIN_BINARY");
}

bool ProgramRun::start(const QStringList &arguments)
{
    // Set here and not in the constructor, so that the value of m_documents at the start counts.
    m_environment.insert(QStringLiteral("qorvDocumentLocation"), m_documents);
    m_process->setProcessEnvironment(m_environment);
    m_process->start(binary(), arguments);
    return m_process->waitForStarted(10000);
}

bool ProgramRun::waitForFinished(int msecs)
{
    const bool finished = m_process->waitForFinished(msecs);
    // Output is kept after a timeout too, so a caller can see how far the program came.
    m_output += QString::fromLocal8Bit(m_process->readAll());
    return finished;
}

// Gives the exit code, or -1 when the program did not start, did not end in time or crashed. After
// a timeout it keeps running until the destructor kills it.
int ProgramRun::run(const QStringList &arguments, int msecs)
{
    if (!start(arguments))
        return -1;
    if (!waitForFinished(msecs) || m_process->exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process->exitCode();
}

void ProgramRun::terminate()
{
    // Only asks the program to end and returns at once; waitForFinished() tells whether it did.
    m_process->terminate();
}

// Tells only that the file exists, not that it is fully written; waitForText() waits for content.
bool ProgramRun::waitForFile(const QString &path, int msecs)
{
    return QTest::qWaitFor([&path] { return QFileInfo::exists(path); }, msecs)
           || QFileInfo::exists(path);
}

void ProgramRun::shareFoldersWith(const ProgramRun &other)
{
    // The whole environment is taken over, so both runs also share the temporary and runtime
    // folders, and with them the single-instance socket. The folders are removed with the run that
    // made them, so that run must live longer.
    m_documents = other.m_documents;
    m_environment = other.m_environment;
}

QString ProgramRun::readText(const QString &path)
{
    QFile file(path);
    // A missing file reads as empty text, which lets waitForText() poll a file that does not exist
    // yet.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool ProgramRun::waitForText(const QString &path, const QString &text, int msecs)
{
    // The file is read anew on each try, and once more after the deadline for text that came at
    // the last moment.
    return QTest::qWaitFor([&] { return readText(path).contains(text); }, msecs)
           || readText(path).contains(text);
}

bool ProgramRun::waitUntilRunning(int msecs)
{
    // The process id tells this run's log from an earlier run's that has not been rotated yet.
    const QString line
            = QStringLiteral("Entering event loop (process %1)").arg(m_process->processId());
    if (waitForText(userFolder() + QStringLiteral("ulvek-current.log"), line, msecs))
        return true;
    // What the program printed and how it ended tell a crash from a slow start.
    m_output += QString::fromLocal8Bit(m_process->readAll());
    qWarning("the program did not start (state %d, exit status %d, code %d, error %d)\n%s",
             int(m_process->state()), int(m_process->exitStatus()), m_process->exitCode(),
             int(m_process->error()), qPrintable(m_output.right(4000)));
    // A program still running has hung somewhere: its threads' stacks say where.
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    // gdb attaches to the running process, prints up to 30 frames for each thread and lets go
    // again. If it takes longer than a minute, no stacks are reported.
    if (m_process->state() == QProcess::Running && !gdb.isEmpty()) {
        QProcess debugger;
        debugger.setProcessChannelMode(QProcess::MergedChannels);
        debugger.start(gdb, {QStringLiteral("-batch"), QStringLiteral("-p"),
                             QString::number(m_process->processId()), QStringLiteral("-ex"),
                             QStringLiteral("thread apply all bt 30")});
        if (debugger.waitForFinished(60000))
            qWarning("%s", debugger.readAll().right(12000).constData());
    }
    return false;
}
