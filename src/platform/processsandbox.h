#ifndef PROCESSSANDBOX_H
#define PROCESSSANDBOX_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// Runs outside programs under bubblewrap (bwrap), where they see the system's own folders
// read-only, a fresh /tmp, /proc and /dev, and only the files and folders named for the run;
// they share no namespace with the program, so they have no network either. Whether a
// sandbox can start here is found out once, on a thread of its own, and told by probed().
class ProcessSandbox : public QObject
{
    Q_OBJECT
public:
    enum class State { Unknown, Probing, Ready, Missing, Refused };
    Q_ENUM(State)

    // The one sandbox of the program, owned by the application object.
    static ProcessSandbox *instance();
    ~ProcessSandbox() override;

    // Starts finding out whether a sandbox can start, unless that is known or under way for
    // the bwrap that the PATH names now.
    void probe();
    State state() const { return m_state; }
    bool isKnown() const { return m_state != State::Unknown && m_state != State::Probing; }

    struct Command
    {
        QString program;
        QStringList arguments;
    };
    // The command that runs program with its arguments in a sandbox. Only readOnly and
    // writable (files or folders, bound at the same path) are visible beside the system;
    // the first writable folder is the program's home and working folder.
    static Command command(const QString &bwrap, const QString &program,
                           const QStringList &arguments, const QStringList &readOnly,
                           const QStringList &writable);
    // The same, with the bwrap found by the last probe.
    Command command(const QString &program, const QStringList &arguments,
                    const QStringList &readOnly, const QStringList &writable) const;

    // Whether the path lies in the system's folders that every sandbox sees.
    static bool isSystemPath(const QString &path);

signals:
    void probed(ProcessSandbox::State state);

private:
    explicit ProcessSandbox(QObject *parent);
    void finishProbe(const QString &bwrap, bool started);

    State m_state = State::Unknown;
    QString m_bwrap;
    QList<QThread *> m_probes;
};

#endif // PROCESSSANDBOX_H
