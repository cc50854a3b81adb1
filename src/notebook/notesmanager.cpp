/*
 * Connects the notebook view with the board and the document storage through one long-lived
 * manager. Notes bytes come in from a document or a file, a view is requested from the board's
 * controller if none exists, and the view then decodes them; saving takes the opposite path. Links
 * followed in the view travel as signals through the manager to the board. registerWithBoard() has
 * to run before the window factory can make the panel or hand out the manager.
 */
#include "notesmanager.h"

#include "board/boardwindowfactory.h"
#include "board/viewcontroller.h"
#include "boardinboard.h"
#include "boardinboardview.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QWidget>

namespace {
const QString kNotesSuffix = QStringLiteral("notes");
} // namespace

NotesManager::NotesManager() = default;

NotesManager *NotesManager::instance(QObject *parent)
{
    Q_UNUSED(parent)
    static NotesManager *manager = nullptr;
    if (!manager) {
        manager = new NotesManager();
        // Registered right at creation, so the documents' notes access and the board's factory
        // reach the same object.
        NotesAccess::setRegistered(manager);
    }
    return manager;
}

void NotesManager::registerWithBoard()
{
    BoardWindowFactory::setMaker(BoardWindowFactory::BoardInBoard, [](QObject *parent) {
        return static_cast<QObject *>(new BoardInBoard(qobject_cast<QWidget *>(parent)));
    });
    BoardWindowFactory::setMaker(BoardWindowFactory::NotesManager, [](QObject *parent) {
        NotesManager *manager = NotesManager::instance(parent);
        // The board that asks for the manager follows the notes' requests to show a place.
        if (auto *controller = qobject_cast<ViewController *>(parent)) {
            // The controller is the connection's context, so the connection ends with it and the
            // captured pointer is not used afterwards. Being queued, the move waits for the event
            // loop and runs after the code that emitted the signal has returned.
            QObject::connect(
                    manager, &NotesManager::centerViewOn, controller,
                    [controller](QPointF position, bool animated) {
                        controller->moveViewToPos(position, animated);
                    },
                    Qt::QueuedConnection);
        }
        return static_cast<QObject *>(manager);
    });
    // Creates the manager at once, so that notes access is registered even if the factory is never
    // asked for it.
    instance();
}

// The old view is disconnected before the new one is connected, so setting the same view twice
// does not relay its signals twice. Null detaches the notebook. A view that was deleted has
// already cleared the QPointer, which leaves nothing to disconnect.
void NotesManager::setView(BoardInBoardView *view)
{
    if (m_view) {
        disconnect(m_view, &BoardInBoardView::setPageTo, this, &NotesManager::setPageTo);
        disconnect(m_view, &BoardInBoardView::centerViewOn, this, &NotesManager::centerViewOn);
    }
    m_view = view;
    if (view) {
        connect(view, &BoardInBoardView::setPageTo, this, &NotesManager::setPageTo);
        connect(view, &BoardInBoardView::centerViewOn, this, &NotesManager::centerViewOn);
    }
}

bool NotesManager::hasNotes() const
{
    return m_view && !m_view->objects().isEmpty();
}

// Without a view the result is an empty array, which setNotesData() takes as no notes at all.
QByteArray NotesManager::notesData() const
{
    if (!m_view) {
        qDebug() << "Warning: notes view is null.";
        return QByteArray();
    }
    return m_view->toNotesData();
}

bool NotesManager::ensureView()
{
    if (m_view)
        return true;
    // The method is looked up by name, so renaming it in the controller fails only at run time.
    // The check below relies on the call having led to setView() by the time it returns.
    if (ViewController *controller = ViewController::existingInstance())
        QMetaObject::invokeMethod(controller, "initBoardInBoard");
    if (!m_view)
        qDebug() << "Error: the notebook could not be created; notes not loaded.";
    return m_view;
}

void NotesManager::tellTeacher(const QString &message)
{
    if (ViewController *controller = ViewController::existingInstance())
        emit controller->userMessage(message);
}

// Emptiness is tested first, so a document without notes does not cause a panel to be made. When
// the bytes cannot be read, the notebook keeps its content and the teacher is told.
void NotesManager::setNotesData(const QByteArray &data)
{
    // A document without notes leaves the notebook as it was.
    if (data.isEmpty() || !ensureView())
        return;
    if (!m_view->loadNotesData(data))
        tellTeacher(tr("The notes saved in this document could not be read."));
}

bool NotesManager::isNotesFile(const QString &path)
{
    // suffix() gives the text after the last dot, without the dot, and the comparison is
    // case-sensitive: lesson.notes matches, lesson.NOTES does not.
    return QFileInfo(path).suffix() == kNotesSuffix;
}

// Unlike setNotesData(), an empty file counts as a failure here: loadNotesData() refuses the empty
// bytes and the teacher gets the message.
void NotesManager::loadNotesFile(const QString &path)
{
    if (path.isEmpty()) {
        qDebug() << "Error: notes path is empty.";
        return;
    }
    QFile file(path);
    const QString unreadable
            = tr("The notes file could not be read: %1").arg(QFileInfo(path).fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote()
                << QStringLiteral("Error: unable open notes file: %1").arg(file.errorString());
        tellTeacher(unreadable);
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    if (!ensureView())
        return;
    if (!m_view->loadNotesData(data)) {
        tellTeacher(unreadable);
        return;
    }
    // The panel opens only after a successful load, so a bad file does not bring up a notebook
    // with its former content.
    if (ViewController *controller = ViewController::existingInstance())
        QMetaObject::invokeMethod(controller, "showBoardInBoard");
}

#include "moc_notesmanager.cpp"
