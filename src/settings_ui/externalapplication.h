#ifndef EXTERNALAPPLICATION_H
#define EXTERNALAPPLICATION_H

#include <QPixmap>
#include <QString>
#include <QStringList>

// One of the teacher's own programs, as the classic bar, the desktop side menu, the external
// applications list and the session tools panel store it: a description "<path>~;<parameters>~;
// <work path>~;<remark>". The program is always started on its stored path with an argument
// list, never through a command line, so that spaces or quotes in the path cannot change what
// runs.
class ExternalApplication
{
public:
    // Reads a stored description; fields it lacks are read as empty. A description without a
    // program is not valid and starts nothing.
    explicit ExternalApplication(const QString &description);

    static QString describe(const QString &program, const QString &parameters,
                            const QString &workPath, const QString &remark);
    // False for a field that holds the separator "~;": stored, it would shift the fields after
    // it and start another program.
    static bool isStorableField(const QString &field);

    // The picture of an entry stored without one. The three stored lists must stay
    // index-aligned, and the settings drop an empty picture when they are read back.
    static QString placeholderIconPath();
    static QPixmap placeholderIcon();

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
