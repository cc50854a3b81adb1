#ifndef SECRETSTORE_H
#define SECRETSTORE_H

#include <QString>

// Named secrets (passwords, tokens) of one service in the system keyring. Each call waits
// for the keyring a short while only; when no keyring answers, the secrets are kept in
// memory for the rest of the session and are lost at exit, never written in the clear.
class SecretStore
{
public:
    explicit SecretStore(const QString &service = QStringLiteral("Tavrin"));

    QString service() const { return m_service; }

    // The secret, or an empty string when there is none (found then tells false).
    QString read(const QString &name, bool *found = nullptr) const;
    // True when the secret is kept, in the keyring or for this session.
    bool write(const QString &name, const QString &secret);
    bool remove(const QString &name);

    // True once no keyring answered in this process; secrets then stay in memory.
    static bool sessionOnly();
    // Forgets the secrets kept in memory and tries the keyring again on the next call.
    static void resetSession();
    // How long one keyring call may take before the session store takes over.
    static void setTimeout(int msecs);
    static int timeout();

private:
    QString m_service;
};

#endif // SECRETSTORE_H
