#ifndef SCOPEDENVIRONMENT_H
#define SCOPEDENVIRONMENT_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

// Sets or unsets environment variables for a scope and puts back what was there, so that a
// test controls a variable the test environment sets for every test.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it)
            restore(it->first, it->second);
    }

    // A null value unsets the variable; an empty one sets it empty.
    void set(const char *name, const QByteArray &value)
    {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        restore(name, value);
    }
    void unset(const char *name) { set(name, QByteArray()); }

private:
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QList<QPair<const char *, QByteArray>> m_saved;
};

#endif // SCOPEDENVIRONMENT_H
