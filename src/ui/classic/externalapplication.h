#ifndef EXTERNALAPPLICATION_H
#define EXTERNALAPPLICATION_H

#include <QString>
#include <QStringList>

// One of the teacher's own programs, as the classic bar, the desktop side menu and the
// external applications list store it: a description "<path>~;<parameters>~;<work path>~;
// <remark>". The program is always started on its stored path with an argument list, never
// through a command line, so that spaces or quotes in the path cannot change what runs.
class ExternalApplication
{
public:
    // Reads a stored description; a description of fewer than three fields or without a
    // program is not valid and starts nothing.
    explicit ExternalApplication(const QString &description);

    static QString describe(const QString &program, const QString &parameters,
                            const QString &workPath, const QString &remark);

    bool isValid() const { return m_valid; }
    QString program() const { return m_program; }
    // The parameters split at ",", empty ones kept ("a,,b" gives "a", "" and "b").
    QStringList arguments() const { return m_arguments; }
    QString workingDirectory() const { return m_workingDirectory; }

    // Starts the program detached. A description that is not valid or a start that fails
    // is logged; a failed start is also reported to the teacher in the message hub.
    bool start() const;

    // Starts the stored entry of that name (the first one); false when there is none.
    static bool startByName(const QString &name);

private:
    QString m_description;
    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    bool m_valid = false;
};

#endif // EXTERNALAPPLICATION_H
