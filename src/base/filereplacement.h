#ifndef FILEREPLACEMENT_H
#define FILEREPLACEMENT_H

#include <QString>

// A new version of a file that a writer of its own (a printer, an encoder) writes by name: it
// goes to a temporary file in the target's folder, which takes the target's place only when
// commit() is called after the work ended well. Until then, and whenever the work fails or the
// run is killed, the target stays as it was.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &target);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // False when no temporary file could be made beside the target (errorString() says why).
    bool isValid() const { return !m_temporary.isEmpty(); }
    // The name the writer is given instead of the target's.
    QString temporaryPath() const { return m_temporary; }
    QString target() const { return m_target; }

    // Puts the written file on disk and renames it over the target; false (and the target
    // untouched) when that fails. The temporary file is gone either way.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void discard();
    // Why it failed, for the log; the caller tells the teacher in words of its own.
    QString errorString() const { return m_error; }

    // Whether an existing file at target may be replaced: the user may write it and its mode
    // lets it be written at all. A read-only file stays as it is, even for the administrator,
    // whom the system's own check lets write anything. True when nothing is there.
    static bool mayReplace(const QString &target);
    // Gives the file open at descriptor, which is to take target's place, the target's mode
    // and, as far as the system lets the user, its owner and group; nothing without a target.
    static void keepOwnerAndMode(int descriptor, const QString &target);

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
};

#endif // FILEREPLACEMENT_H
