#ifndef NOTESMANAGER_H
#define NOTESMANAGER_H

#include "storage/documents/notesaccess.h"

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class BoardInBoardView;

// How the rest of the program reaches the notebook without knowing its panel: it hands out and
// takes in the notebook's content as notes bytes, opens ".notes" files, keeps whether notes
// are saved with documents, and relays the notebook's page links to the board.
class NotesManager : public QObject, public NotesAccess
{
    Q_OBJECT
public:
    // The one manager, made on first use and kept for the whole run; it never takes a parent,
    // so the argument is only there for the board's window factory.
    static NotesManager *instance(QObject *parent = nullptr);
    // Gives the board's window factory the makers of the notebook panel and of this manager,
    // and registers the manager as the documents' way to the notes.
    static void registerWithBoard();

    void setView(BoardInBoardView *view);
    BoardInBoardView *view() const { return m_view; }

    // NotesAccess.
    bool hasNotes() const override;
    QByteArray notesData() const override;
    void loadNotesData(const QByteArray &data) override { setNotesData(data); }
    bool saveNotes() const override { return m_saveNotes; }
    void setSaveNotes(bool save) override { m_saveNotes = save; }

    // Loads notes bytes into the notebook, making its panel first if needed; it stays hidden.
    void setNotesData(const QByteArray &data);
    static bool isNotesFile(const QString &path);
    // Reads the file into the notebook and opens its panel.
    void loadNotesFile(const QString &path);

    // Shows a message to the teacher in the message hub, through the board.
    static void tellTeacher(const QString &message);

signals:
    void setPageTo(int index);
    void centerViewOn(QPointF position, bool animated);

private:
    NotesManager();
    // Asks the board's controller for the panel when none exists; true when a view is there.
    bool ensureView();

    QPointer<BoardInBoardView> m_view;
    bool m_saveNotes = true;
};

#endif // NOTESMANAGER_H
