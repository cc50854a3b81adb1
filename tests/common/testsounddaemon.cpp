/*
 * Finds or starts a sound server for the object's lifetime. The constructor first tries the server
 * already named, then runs the script with a temporary folder; the destructor stops only a server
 * started here.
 */
#include "testsounddaemon.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
const QString kScript = QStringLiteral(TAVRIN_TEST_COMMON_DIR "/sounddaemon.sh");

bool answers(const QString &server)
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server);
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // Also false when pactl cannot be started or takes over ten seconds.
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit
           && pactl.exitCode() == 0;
}
} // namespace

TestSoundDaemon::TestSoundDaemon()
{
    const QString given = qEnvironmentVariable("PULSE_SERVER");
    if (!given.isEmpty() && answers(given)) {
        m_server = given;
        m_running = true;
        return;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    QProcess start;
    start.start(QStringLiteral("/bin/sh"),
                {kScript, QStringLiteral("start"), m_folder->filePath(QStringLiteral("pulse"))});
    if (!start.waitForFinished(30000) || start.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(start.readAllStandardError());
        return;
    }
    m_server = QString::fromLocal8Bit(start.readAllStandardOutput()).trimmed();
    // Set before the address is checked, so the destructor runs the stop script even if none was
    // printed.
    m_own = true;
    m_running = !m_server.isEmpty();
    // Processes started later inherit this address.
    if (m_running)
        qputenv("PULSE_SERVER", m_server.toLocal8Bit());
}

TestSoundDaemon::~TestSoundDaemon()
{
    if (!m_own)
        return;
    // The folder still exists here, since members are destroyed after this body.
    QProcess::execute(QStringLiteral("/bin/sh"), {kScript, QStringLiteral("stop"),
                                                  m_folder->filePath(QStringLiteral("pulse"))});
}
