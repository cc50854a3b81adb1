#include "processsandbox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {
const QString kBwrap = QStringLiteral("bwrap");
constexpr int kProbeDeadlineMs = 30000;
// The system's folders that programs need to start; /etc for fonts, locales and libraries'
// settings. The teacher's files lie elsewhere.
const QStringList kSystemFolders{QStringLiteral("/usr"), QStringLiteral("/etc")};
// The links of merged-/usr systems, or the folders themselves where they are still folders.
const QStringList kSystemLinks{QStringLiteral("/bin"),   QStringLiteral("/sbin"),
                               QStringLiteral("/lib"),   QStringLiteral("/lib32"),
                               QStringLiteral("/lib64"), QStringLiteral("/libx32")};

QString canonicalOrSame(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}
} // namespace

ProcessSandbox *ProcessSandbox::instance()
{
    static QPointer<ProcessSandbox> sandbox;
    if (!sandbox)
        sandbox = new ProcessSandbox(QCoreApplication::instance());
    return sandbox;
}

ProcessSandbox::ProcessSandbox(QObject *parent)
    : QObject(parent)
{
}

bool ProcessSandbox::isSystemPath(const QString &path)
{
    const QString canonical = canonicalOrSame(path);
    for (const QString &folder : kSystemFolders) {
        if (canonical.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

ProcessSandbox::~ProcessSandbox()
{
    // A probe ends by itself within its deadline; the program does not end under it.
    for (QThread *probe : qAsConst(m_probes))
        probe->wait();
}

void ProcessSandbox::probe()
{
    const QString bwrap = QStandardPaths::findExecutable(kBwrap);
    if (bwrap == m_bwrap && m_state != State::Unknown)
        return;
    m_bwrap = bwrap;
    if (bwrap.isEmpty()) {
        m_state = State::Missing;
        qDebug() << "No sandbox for outside programs: bwrap is not installed";
        QMetaObject::invokeMethod(
                this,
                [this] {
                    // Unless another bwrap has been named since.
                    if (m_bwrap.isEmpty() && m_state == State::Missing)
                        emit probed(m_state);
                },
                Qt::QueuedConnection);
        return;
    }
    m_state = State::Probing;
    const Command trial = command(bwrap, QStringLiteral("/bin/true"), {}, {}, {});
    QThread *thread = QThread::create([this, bwrap, trial] {
        QProcess process;
        process.start(trial.program, trial.arguments);
        const bool started = process.waitForFinished(kProbeDeadlineMs)
                             && process.exitStatus() == QProcess::NormalExit
                             && process.exitCode() == 0;
        if (!started) {
            qDebug() << "The sandbox did not start:" << process.readAllStandardError().trimmed();
            process.kill();
            process.waitForFinished(1000);
        }
        QMetaObject::invokeMethod(
                this, [this, bwrap, started] { finishProbe(bwrap, started); },
                Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("Sandbox probe"));
    m_probes.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        m_probes.removeOne(thread);
        thread->deleteLater();
    });
    thread->start();
}

void ProcessSandbox::finishProbe(const QString &bwrap, bool started)
{
    // A probe of a bwrap that the PATH no longer names tells nothing about the one it names.
    if (bwrap != m_bwrap || m_state != State::Probing)
        return;
    m_state = started ? State::Ready : State::Refused;
    qDebug() << "Sandbox for outside programs:" << m_state;
    emit probed(m_state);
}

ProcessSandbox::Command ProcessSandbox::command(const QString &program,
                                                const QStringList &arguments,
                                                const QStringList &readOnly,
                                                const QStringList &writable) const
{
    return command(m_bwrap, program, arguments, readOnly, writable);
}

ProcessSandbox::Command ProcessSandbox::command(const QString &bwrap, const QString &program,
                                                const QStringList &arguments,
                                                const QStringList &readOnly,
                                                const QStringList &writable)
{
    // No namespace shared: no network, no other process, no host name; the sandbox ends with
    // the program and cannot reach the terminal it was started from.
    QStringList options{QStringLiteral("--unshare-all"), QStringLiteral("--die-with-parent"),
                        QStringLiteral("--new-session")};
    for (const QString &folder : kSystemFolders) {
        if (QFileInfo(folder).isDir())
            options << QStringLiteral("--ro-bind") << folder << folder;
    }
    for (const QString &link : kSystemLinks) {
        const QFileInfo info(link);
        if (info.isSymLink())
            options << QStringLiteral("--symlink") << info.symLinkTarget() << link;
        else if (info.isDir())
            options << QStringLiteral("--ro-bind") << link << link;
    }
    options << QStringLiteral("--tmpfs") << QStringLiteral("/tmp") << QStringLiteral("--proc")
            << QStringLiteral("/proc") << QStringLiteral("--dev") << QStringLiteral("/dev");
    // A program of its own outside the system's folders (a script, a copy beside the
    // program) is visible to run, and nothing beside it.
    // A link to a program is followed: the link's own folder is not there.
    const QString executable = QFileInfo(program).isFile() ? canonicalOrSame(program) : program;
    QStringList visible = readOnly;
    if (!isSystemPath(executable) && QFileInfo(executable).isFile())
        visible.append(executable);
    // Writable folders first, so that a file named read-only inside one stays read-only.
    for (const QString &path : writable) {
        options << QStringLiteral("--bind") << canonicalOrSame(path)
                << QFileInfo(path).absoluteFilePath();
    }
    for (const QString &path : qAsConst(visible)) {
        options << QStringLiteral("--ro-bind") << canonicalOrSame(path)
                << QFileInfo(path).absoluteFilePath();
    }
    // Nothing of the program's environment goes in: its HOME, TMPDIR and the like name
    // folders that are not there.
    const QString home = writable.isEmpty() ? QStringLiteral("/tmp")
                                            : QFileInfo(writable.first()).absoluteFilePath();
    options << QStringLiteral("--clearenv") << QStringLiteral("--setenv") << QStringLiteral("PATH")
            << QStringLiteral("/usr/bin:/bin") << QStringLiteral("--setenv")
            << QStringLiteral("HOME") << home << QStringLiteral("--setenv")
            << QStringLiteral("TMPDIR") << QStringLiteral("/tmp");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("LANG"), QStringLiteral("LC_ALL")}) {
        if (environment.contains(name))
            options << QStringLiteral("--setenv") << name << environment.value(name);
    }
    options << QStringLiteral("--chdir") << home << QStringLiteral("--") << executable << arguments;
    return {bwrap, options};
}

#include "moc_processsandbox.cpp"
