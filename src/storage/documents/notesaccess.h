#ifndef NOTESACCESS_H
#define NOTESACCESS_H

#include <QByteArray>

// What documents need of the notebook notes. The notes manager registers its implementation
// at start-up; until then documents carry no notes and the save dialog offers none.
class NotesAccess
{
public:
    virtual ~NotesAccess();

    // The notebook holds content.
    virtual bool hasNotes() const = 0;
    // Whether the next native save writes the notes (the save dialog's choice).
    virtual bool saveNotes() const = 0;
    virtual void setSaveNotes(bool save) = 0;
    // The notebook's content in the form of a notes file.
    virtual QByteArray notesData() const = 0;
    virtual void loadNotesData(const QByteArray &data) = 0;

    // The registered access, or null. Registering does not pass ownership.
    static NotesAccess *registered();
    static void setRegistered(NotesAccess *access);
};

#endif // NOTESACCESS_H
