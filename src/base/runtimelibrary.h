#ifndef RUNTIMELIBRARY_H
#define RUNTIMELIBRARY_H

#include <QLibrary>
#include <QString>

// A system library opened by its name on the first use of its feature rather than with the
// program, whose start it would only slow. It is found by the system's library search only and
// is never closed: such libraries keep global state until the process ends.
class RuntimeLibrary
{
public:
    RuntimeLibrary(const char *name, int version);

    // Opens the library; false, with the reason in errorString(), when it is missing.
    bool open();

    // Looks one function up; false, with the reason in errorString(), when the library lacks it.
    template<typename Function>
    bool resolve(const char *symbol, Function *target)
    {
        *target = reinterpret_cast<Function>(m_library.resolve(symbol));
        if (!*target)
            m_error = QStringLiteral("%1 lacks %2")
                              .arg(m_library.fileName(), QLatin1String(symbol));
        return *target != nullptr;
    }

    QString errorString() const { return m_error; }

private:
    QLibrary m_library;
    QString m_error;
};

// The one instance of a table of a library's functions, made on whichever thread first needs
// it; nullptr when its load() fails, which is not tried again.
template<typename Library>
const Library *loadedOnce()
{
    static Library *library = [] {
        auto *made = new Library;
        if (made->load())
            return made;
        delete made;
        return static_cast<Library *>(nullptr);
    }();
    return library;
}

#endif // RUNTIMELIBRARY_H
