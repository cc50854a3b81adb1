#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Starts the real tavrin program for black-box tests, each run in fresh folders
// (documents base and TMPDIR) unless a test hands its own.
class ProgramRun
{
public:
    ProgramRun();
    ~ProgramRun();

    // Folders the child process uses; they outlive the process for inspection.
    QString documentsBase() const { return m_documents; }
    QString userFolder() const { return m_documents + QStringLiteral("/Tavrin/"); }
    void setDocumentsBase(const QString &path) { m_documents = path; }
    // Runs in the other run's folders and environment (a second copy of the program).
    void shareFoldersWith(const ProgramRun &other);

    QProcessEnvironment &environment() { return m_environment; }

    // Deadlines are generous: a program started on a busy machine can take many seconds, and a
    // wait ends as soon as its condition holds. The waits run this process's event loop, so
    // servers of the test answer meanwhile.

    // Starts the program with the arguments and waits until it is running.
    bool start(const QStringList &arguments);
    // Waits for the end; false on time-out.
    bool waitForFinished(int msecs = 60000);
    // Starts, waits for the end and gives the exit code (-1 on time-out or crash).
    int run(const QStringList &arguments, int msecs = 60000);
    // Asks the program to end as a normal close does.
    void terminate();
    // Waits until a file exists (the program shows signs of life); false on time-out.
    static bool waitForFile(const QString &path, int msecs = 60000);
    // Waits until the file holds the text; false on time-out.
    static bool waitForText(const QString &path, const QString &text, int msecs = 60000);
    // Waits until the program runs its event loop (it then reacts to SIGTERM as to a close).
    bool waitUntilRunning(int msecs = 60000);
    // The text of a file, empty when it cannot be read.
    static QString readText(const QString &path);

    QProcess &process() { return *m_process; }
    QString output() const { return m_output; }

    static QString binary();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_documents;
    QProcessEnvironment m_environment;
    std::unique_ptr<QProcess> m_process;
    QString m_output;
};

#endif // PROGRAMRUN_H
