/*
 * Keeps secrets in the system keyring, or in memory when none answers. Reading, writing and
 * removing first ask keyringUsable() and then pass a keychain job to runJob(), which waits for its
 * result. The first time-out or keyring error sets a flag shared by all stores, and from then on
 * they use the memory map without trying the keyring, until resetSession().
 */
#include "secretstore.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

namespace {
constexpr int kDefaultTimeoutMs = 3000;

int g_timeoutMs = kDefaultTimeoutMs;
bool g_sessionOnly = false;
// Secrets of this session when no keyring answers, by service and name.
QHash<QString, QString> g_sessionSecrets;

enum class Outcome { Done, NotFound, NoKeyring };

QString sessionKey(const QString &service, const QString &name)
{
    // The separator keeps "ab" with "c" apart from "a" with "bc".
    return service + QLatin1Char('\n') + name;
}

void fallBackToSession(const QString &reason)
{
    if (!g_sessionOnly)
        qDebug().noquote() << "SecretStore: no system keyring answers (" + reason
                                      + "), secrets are kept for this session only.";
    g_sessionOnly = true;
}

// Every keyring of a Linux desktop answers over the D-Bus session bus; without one there is
// nothing to wait for.
bool sessionBusReachable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The bus can also be found by its socket in the runtime folder, such as /run/user/1000/bus,
    // when the variable is not set.
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/bus"));
}

bool keyringUsable()
{
    if (g_sessionOnly)
        return false;
    if (!QCoreApplication::instance())
        fallBackToSession(QStringLiteral("no application object"));
    else if (!sessionBusReachable())
        fallBackToSession(QStringLiteral("no session bus"));
    return !g_sessionOnly;
}

// Runs the job until it finishes or the time-out passes, in a local event loop that takes
// neither user input nor socket traffic, so no click or incoming connection re-enters the
// caller meanwhile. A job that times out finishes (and deletes itself) later, unobserved.
Outcome runJob(QKeychain::Job *job, QString *text = nullptr)
{
    job->setAutoDelete(true);
    // Without a keyring the job must fail rather than store the secret unencrypted; the failure
    // then leads to the memory map.
    job->setInsecureFallback(false);

    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    // The loop is the connection's context: once it is destroyed on return, a job that finishes
    // late can no longer reach the local variables captured by reference.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        finished = true;
        error = done->error();
        errorString = done->errorString();
        if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(done); reader && text)
            *text = reader->textData();
        loop.quit();
    });
    QTimer::singleShot(g_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // If the job had finished within start(), quit() would have come before exec() and had no
    // effect, and the loop would run until the time-out.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);

    if (!finished) {
        fallBackToSession(QStringLiteral("time-out"));
        return Outcome::NoKeyring;
    }
    switch (error) {
    case QKeychain::NoError:
        return Outcome::Done;
    // A missing entry is a proper answer from a working keyring, so it does not switch the session
    // to memory.
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    default:
        fallBackToSession(errorString.isEmpty() ? QStringLiteral("error %1").arg(int(error))
                                                : errorString);
        return Outcome::NoKeyring;
    }
}
} // namespace

SecretStore::SecretStore(const QString &service)
    : m_service(service)
{
}

QString SecretStore::read(const QString &name, bool *found) const
{
    if (found)
        *found = false;
    if (name.isEmpty())
        return QString();
    if (keyringUsable()) {
        auto *job = new QKeychain::ReadPasswordJob(m_service);
        job->setKey(name);
        QString text;
        switch (runJob(job, &text)) {
        case Outcome::Done:
            // found tells a stored empty secret from a missing one; the returned text is empty for
            // both.
            if (found)
                *found = true;
            return text;
        case Outcome::NotFound:
            return QString();
        case Outcome::NoKeyring:
            break;
        }
    }
    // Reached when the keyring was already out of use or has just failed in runJob().
    const auto it = g_sessionSecrets.constFind(sessionKey(m_service, name));
    if (it == g_sessionSecrets.constEnd())
        return QString();
    if (found)
        *found = true;
    return it.value();
}

bool SecretStore::write(const QString &name, const QString &secret)
{
    if (name.isEmpty())
        return false;
    if (keyringUsable()) {
        auto *job = new QKeychain::WritePasswordJob(m_service);
        job->setKey(name);
        job->setTextData(secret);
        if (runJob(job) == Outcome::Done) {
            // The keyring now holds the current value, so an older copy in memory must not outlive
            // it.
            g_sessionSecrets.remove(sessionKey(m_service, name));
            return true;
        }
    }
    // A failed keyring write ends here too and still counts as success; sessionOnly() tells the
    // caller that the secret will not last.
    g_sessionSecrets.insert(sessionKey(m_service, name), secret);
    return true;
}

// True means only that the name was not empty: the outcome of the keyring job is not looked at, so
// removing an absent entry succeeds as well.
bool SecretStore::remove(const QString &name)
{
    if (name.isEmpty())
        return false;
    g_sessionSecrets.remove(sessionKey(m_service, name));
    if (keyringUsable()) {
        auto *job = new QKeychain::DeletePasswordJob(m_service);
        job->setKey(name);
        runJob(job);
    }
    return true;
}

bool SecretStore::sessionOnly()
{
    return g_sessionOnly;
}

void SecretStore::resetSession()
{
    // Secrets held only in memory are lost here; the next call tries the keyring again.
    g_sessionSecrets.clear();
    g_sessionOnly = false;
}

void SecretStore::setTimeout(int msecs)
{
    // Zero or a negative value brings back the default. The limit applies to each job separately.
    g_timeoutMs = msecs > 0 ? msecs : kDefaultTimeoutMs;
}

int SecretStore::timeout()
{
    return g_timeoutMs;
}
