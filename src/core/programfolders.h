#ifndef PROGRAMFOLDERS_H
#define PROGRAMFOLDERS_H

#include <QString>

// The folders that the program takes its own files from. A program run where it was built, or
// unpacked into one folder, keeps everything beside itself; an installed one lies in a "bin"
// folder, with its plugins in "lib/tavrin" and its data in "share/tavrin" beside that folder.
// Both answers are fixed by where the program lies, never by a search path.
class ProgramFolders
{
public:
    // The folder of the program's plugins and helper programs.
    static QString plugins();
    // The folder of the program's installed data files.
    static QString data();

    // The same answers for a program that lies in that folder.
    static QString plugins(const QString &programFolder);
    static QString data(const QString &programFolder);
};

#endif // PROGRAMFOLDERS_H
