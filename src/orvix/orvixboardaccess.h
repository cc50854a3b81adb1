#ifndef ORVIXBOARDACCESS_H
#define ORVIXBOARDACCESS_H

#include <QString>

class QWidget;

// What the remote control needs of the main window. The main window registers one at its
// first show; without one the remote requests only log that the window cannot be reached.
class OrvixBoardAccess
{
public:
    virtual ~OrvixBoardAccess();

    virtual bool startViewingMode(bool newDocument) = 0;
    virtual void stopViewingMode(bool newDocument) = 0;
    // Why the file cannot be opened as a document, or an empty string when it can.
    virtual QString checkDocument(const QString &path) const = 0;
    // Whether the file is a lesson that opens only with its password. A viewer cannot give one,
    // and a box asking the teacher for it in the middle of a viewing would leave the board
    // neither viewing nor teaching, so such a file is refused before anything changes.
    virtual bool isPasswordProtected(const QString &path) const;
    // Opens the file in place of the board's document, asking nothing; the board's document
    // stays until the file has been read. The end of the load, opened or not, is reported to
    // OrvixController::openEnded().
    virtual void openFile(const QString &path) = 0;
    virtual bool hasUnsavedChanges() const = 0;
    // The board's document is about to be thrown away: writes a copy of it into the backup
    // folder and returns its path, or an empty string when it could not be written.
    virtual QString keepUnsavedDocument() = 0;
    virtual int pageCount() const = 0;
    virtual int currentPage() const = 0;
    virtual void setCurrentPage(int index) = 0;
    // A note to the teacher that needs no answer.
    virtual void notifyTeacher(const QString &text) = 0;
    // The widget over which the program asks the teacher about a new viewer.
    virtual QWidget *boardWidget() const = 0;

    static OrvixBoardAccess *instance();
    static void setInstance(OrvixBoardAccess *access);
};

#endif // ORVIXBOARDACCESS_H
