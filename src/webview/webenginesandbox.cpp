#include "webenginesandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::optional<bool> g_rootForTesting;

// The engine's switches: those of QTWEBENGINE_CHROMIUM_FLAGS when it is set, else the
// program's own arguments, as the engine reads them.
QStringList engineSwitches()
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        return QString::fromLocal8Bit(flags).split(QRegularExpression(QStringLiteral("\\s+")),
                                                   Qt::SkipEmptyParts);
    return QCoreApplication::arguments().mid(1);
}

// "--name" or "-name", with or without "=value"; a lone "--" ends the switches.
bool hasSwitch(const QStringList &words, const QString &name)
{
    for (const QString &word : words) {
        if (word == QLatin1String("--"))
            return false;
        QString bare = word;
        if (bare.startsWith(QLatin1String("--")))
            bare.remove(0, 2);
        else if (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        else
            continue;
        if (bare == name || bare.startsWith(name + QLatin1Char('=')))
            return true;
    }
    return false;
}
} // namespace

void WebEngineSandbox::setRootForTesting(std::optional<bool> root)
{
    g_rootForTesting = root;
}

bool WebEngineSandbox::sandboxSwitchedOff()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           || hasSwitch(engineSwitches(), QStringLiteral("no-sandbox"));
}

bool WebEngineSandbox::runsAsRoot()
{
    if (g_rootForTesting)
        return *g_rootForTesting;
    // The engine wants its real, effective and saved user ids alike and none of them root; a
    // program started set-user-id counts as root for it.
    uid_t real = 0;
    uid_t effective = 0;
    uid_t saved = 0;
    if (getresuid(&real, &effective, &saved) != 0)
        return true;
    return real == 0 || real != effective || real != saved;
}

bool WebEngineSandbox::userNamespacesWork()
{
    // The engine also takes a set-user-id sandbox helper, named or beside the program.
    if (!qEnvironmentVariableIsEmpty("CHROME_DEVEL_SANDBOX")
        || QFileInfo::exists(QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QStringLiteral("chrome-sandbox"))))
        return true;
    if (hasSwitch(engineSwitches(), QStringLiteral("disable-namespace-sandbox")))
        return false;
    // Asked once: a child that only tries to enter a user namespace of its own, as the
    // engine's sandbox does. The child calls nothing but unshare and _exit.
    static const bool works = [] {
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0)
            _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR)
                return false;
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    return works;
}

QString WebEngineSandbox::refusal()
{
    if (sandboxSwitchedOff())
        return QString();
    if (runsAsRoot()) {
        return tr("Web pages and the web browser are not available to this user account: the "
                  "web engine does not run as the administrator (root). Please start the "
                  "program as an ordinary user.");
    }
    if (!userNamespacesWork()) {
        return tr("Web pages and the web browser are not available on this computer: the "
                  "system does not let the web engine start its protective sandbox (user "
                  "namespaces are switched off).");
    }
    return QString();
}
