#ifndef PLATFORMFOLDERS_H
#define PLATFORMFOLDERS_H

#include <QString>

// The well-known folders of the desktop the program runs on.
class PlatformFolders
{
public:
    // The user's documents folder; empty when the desktop names none.
    static QString documentsFolder();
    // The machine-wide folder for program data shared by all users; empty when none is found.
    static QString programDataFolder();
    // The folder for temporary files of this session.
    static QString tempFolder();
};

#endif // PLATFORMFOLDERS_H
