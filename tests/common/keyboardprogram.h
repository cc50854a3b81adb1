#ifndef KEYBOARDPROGRAM_H
#define KEYBOARDPROGRAM_H

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The project's stand-in for the system's on-screen keyboard program (tests/data/
// keyboard-program.sh): the command to put into the onScreenKeyboardProgram setting, and
// how often the program has been started and ended since.
class KeyboardProgram
{
public:
    explicit KeyboardProgram(const QString &script)
        : m_script(script)
    {
    }

    QString record() const { return m_dir.filePath(QStringLiteral("keyboard-starts.txt")); }
    QString command() const { return QStringLiteral("sh \"%1\" \"%2\"").arg(m_script, record()); }
    int starts() const { return lines(QStringLiteral("started ")); }
    int ends() const { return lines(QStringLiteral("ended ")); }

    // Tests must not reach a keyboard of the user's own session: no session bus answers.
    static void leaveTheSessionBusAlone()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavrin-test-bus");
    }

private:
    int lines(const QString &start) const
    {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int count = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (QString::fromLatin1(line).startsWith(start))
                ++count;
        }
        return count;
    }

    QString m_script;
    QTemporaryDir m_dir;
};

#endif // KEYBOARDPROGRAM_H
