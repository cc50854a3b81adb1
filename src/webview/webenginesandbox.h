#ifndef WEBENGINESANDBOX_H
#define WEBENGINESANDBOX_H

#include <QCoreApplication>
#include <QString>

#include <optional>

// Whether the web engine can start its sandbox in this process. Where it cannot, the engine
// does not fail: it ends the whole program as it starts (as root: "Running as root without
// --no-sandbox is not supported"; without user namespaces: "No usable sandbox!"). So the
// program asks here before the engine is loaded, and never switches the sandbox off itself:
// only whoever starts the program can, with QTWEBENGINE_DISABLE_SANDBOX or --no-sandbox.
class WebEngineSandbox
{
    Q_DECLARE_TR_FUNCTIONS(WebEngineSandbox)

public:
    // Why the engine would refuse to start, for the user; empty when it can start (or when its
    // sandbox was switched off by whoever started the program).
    static QString refusal();

    // Tests stand in for the account: true as root, false as an ordinary user; unset reads the
    // process's own user ids.
    static void setRootForTesting(std::optional<bool> root);

private:
    static bool sandboxSwitchedOff();
    static bool runsAsRoot();
    static bool userNamespacesWork();
};

#endif // WEBENGINESANDBOX_H
