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

private:
    CommandLine() = default;
    void showHelp(const QString &errorText, const QString &helpText);
    static QString helpAsHtml(const QString &helpText);

    int m_exitCode = 0;
};

#endif // COMMANDLINE_H
