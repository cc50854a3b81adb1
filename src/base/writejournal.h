#ifndef WRITEJOURNAL_H
#define WRITEJOURNAL_H

#include <QString>

class QFileDevice;

// Temporary files that stand beside a target while it is being replaced. Each is noted in a
// journal before the work goes on and struck off when it is renamed or removed, so that the
// next start removes what a killed run left, wherever the target was.
class WriteJournal
{
public:
    // Keeps the journal at the path and removes the temporary files that ended runs left;
    // gives how many were removed. Without a journal nothing is noted.
    static int open(const QString &journalPath);
    static void close();

    // Notes a temporary file as in use by this run, and strikes it off again.
    static void begin(const QString &temporaryPath);
    static void end(const QString &temporaryPath);

    // The name under which an open file (a QSaveFile's hidden temporary one) lies on disk;
    // empty where the system does not tell.
    static QString pathOnDisk(const QFileDevice &file);
};

// Notes the temporary file of an open QSaveFile for as long as it is alive.
class SaveFileNote
{
public:
    explicit SaveFileNote(const QFileDevice &file);
    ~SaveFileNote();
    SaveFileNote(const SaveFileNote &) = delete;
    SaveFileNote &operator=(const SaveFileNote &) = delete;

private:
    QString m_path;
};

#endif // WRITEJOURNAL_H
