#ifndef STALETEMPFOLDERS_H
#define STALETEMPFOLDERS_H

#include <QString>

// Every run keeps the unpacked media of its documents in a private temporary folder. A run that
// ends without a normal exit (a crash, a kill, a power cut) leaves its folder behind; the folder
// names the process that made it, so that a later start can tell such leftovers from the
// folders of runs that are still going.
class StaleTempFolders
{
public:
    // Records the calling process as the folder's owner and holds a lock on the folder until
    // the process ends.
    static bool markOwner(const QString &folder);
    // Removes the folders beside ownFolder that share its name pattern ("TAVRINTMP-" and six
    // characters), belong to this user, are owner-only, record an owner that no longer runs
    // and are locked by no running process. Anything else is left alone. Returns how many
    // folders were removed.
    static int removeBeside(const QString &ownFolder);
};

#endif // STALETEMPFOLDERS_H
