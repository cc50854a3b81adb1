#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QObject>
#include <QStringList>

// Reads the program's command line once at start-up: options (help, version, proxy,
// "action") and the word groups that follow "--action".
class CommandLine : public QObject
{
    Q_OBJECT
public:
    static CommandLine *instance();

    // False when the process must end; exitCode() then tells with which code.
    bool parse(const QStringList &arguments);
    void processActions(QStringList arguments);

    // 0 after the help or version page was asked for, 3 after a command line that did not parse.
    int exitCode() const { return m_exitCode; }
    // The files named on the command line, wherever they stand among the options; words of
    // "--action" groups and option values are no files.
    QStringList givenFiles() const { return m_files; }
    bool hasActions() const { return m_hasActions; }
    // Finds the files and the actions in the words (the program path first), as parse does;
    // for the start-up steps that come before the parse.
    void collectFiles(const QStringList &words);
    // Help, version and errors go to the terminal instead of a message box (no display).
    void setTerminalOutput(bool terminal) { m_terminal = terminal; }

private:
    CommandLine() = default;
    void showHelp(const QString &errorText, const QString &helpText);
    static QString helpAsHtml(const QString &helpText);

    int m_exitCode = 0;
    QStringList m_files;
    bool m_hasActions = false;
    bool m_terminal = false;
};

#endif // COMMANDLINE_H
