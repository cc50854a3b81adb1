#ifndef IOFFICEDOCUMENTS_H
#define IOFFICEDOCUMENTS_H

#include <QString>

// Office documents (text, spreadsheets, presentations) come onto the board through an
// installed LibreOffice, which converts them.
class IOfficeDocuments
{
public:
    // The folder that holds LibreOffice's "soffice": the stored one when it holds it, else a
    // copy beside the program ("libre…/program") or the installed one (on PATH, then
    // LibreOffice's program folder), which is then stored in libreOfficePath. Empty when none
    // is found.
    static QString findLibreOfficePath();
};

#endif // IOFFICEDOCUMENTS_H
