/*
 * Runs the queued command-line actions one at a time from the event loop, with a pause of interval
 * milliseconds between them. Each turn takes the first action off the queue, hands it to run() and
 * starts a timer for the next turn, until a turn finds the queue empty. run() passes the work on
 * by action type: as signals of this object or of the settings, as calls to the tool selection, or
 * to the board given to connectReceivers(). Shapes, page changes and drops on the scene need that
 * board and are skipped while there is none.
 */
#include "commandlineactions.h"

#include "records/toolselection.h"
#include "settings.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
const QString kNotesSuffix = QStringLiteral("notes");
const QString kFileScheme = QStringLiteral("file:");

// A posted drop is deleted by the event loop, which does not know about its mime data.
class OwnedDropEvent : public QGraphicsSceneDragDropEvent
{
public:
    // The base class only keeps a pointer to the mime data, so the data must live as long as the
    // event; the member frees it when the event is deleted.
    OwnedDropEvent(const QString &text, const QPointF &scenePos)
        : QGraphicsSceneDragDropEvent(QEvent::GraphicsSceneDrop)
        , m_mimeData(std::make_unique<QMimeData>())
    {
        m_mimeData->setText(text);
        setMimeData(m_mimeData.get());
        setScenePos(scenePos);
        setProposedAction(Qt::CopyAction);
        setPossibleActions(Qt::CopyAction);
    }

private:
    std::unique_ptr<QMimeData> m_mimeData;
};
} // namespace

// The board is borrowed, not owned: whoever provides it must pass null before destroying it,
// because actions still in the queue would use the old pointer.
void CommandLineActions::connectReceivers(Board *board)
{
    m_board = board;
}

void CommandLineActions::executeActions()
{
    qDebug("Queue actions: has %i queue actions", int(queue.size()));
    if (queue.isEmpty()) {
        qDebug("No action left to execute");
        return;
    }
    // The action leaves the queue before it runs, so a nested call made while it runs starts with
    // the next action instead of repeating this one.
    const CommandLineAction action = queue.takeFirst();
    qDebug("Executing action: %s", actionName(action).toLocal8Bit().constData());
    run(action);
    // The chain goes on whatever the outcome, so one failing action never stops the rest.
    QTimer::singleShot(interval, this, &CommandLineActions::executeActions);
}

void CommandLineActions::run(const CommandLineAction &action)
{
    Settings *settings = Settings::instance();
    ToolSelection *tools = ToolSelection::instance();
    switch (action.type) {
    case None:
        qDebug("Error: action type none");
        break;
    case Load:
        // A missing file is only logged. The suffix is the part after the last dot, so "a.b.notes"
        // goes to the notebook.
        if (!QFileInfo::exists(action.path)) {
            qDebug().noquote() << "Warning: file don't exist:" << action.path;
        } else if (QFileInfo(action.path).suffix() == kNotesSuffix) {
            emit requestOpenNotes(action.path);
        } else {
            emit requestOpenFile(action.path);
        }
        break;
    case Save:
        // Without a path the save request goes through the settings; with one, the path travels
        // with this object's own signal.
        if (action.path.isEmpty())
            emit settings->save();
        else
            emit saveFile(action.path);
        break;
    case Close:
        emit settings->newDocument();
        break;
    case Quit:
        // Windows get a close event here and may refuse it, so the program can go on running and
        // the queue with it.
        QApplication::closeAllWindows();
        break;
    case QuitSilent:
        QCoreApplication::quit();
        break;
    case AddFile:
        // A path written as a "file:" URL is delivered to the scene as a drop and keeps its exact
        // position; any other path is sent by signal with the point rounded to whole numbers, so
        // 10.6 becomes 11.
        if (action.path.startsWith(kFileScheme))
            postSceneDrop(action);
        else
            emit addFileItem(action.path, action.point.toPoint());
        break;
    case AddCircle:
    case AddSquare:
    case AddEllipse:
        addShape(action);
        break;
    case DesktopMode:
        emit settings->switchToDesktopMode();
        break;
    case ApplicationMode:
        emit settings->switchToAppMode();
        break;
    case BackgroundColor:
        tools->setPageBackground(action.background);
        break;
    case SetPage:
        setPage(action);
        break;
    case MathTool:
        tools->showMathTool(action.index);
        break;
    case MiniTool:
        tools->showMiniTool(action.index);
        break;
    case WidgetTool:
        showWidgetTool(action.index);
        break;
    default:
        break;
    }
}

// The drop is posted, not sent: this returns at once and the scene handles it when the event loop
// next runs. postEvent() takes ownership, so the event must come from the heap.
void CommandLineActions::postSceneDrop(const CommandLineAction &action)
{
    QGraphicsScene *scene = m_board ? m_board->currentScene() : nullptr;
    if (!scene) {
        qDebug().noquote() << "Warning: no page to drop on:" << action.path;
        return;
    }
    QCoreApplication::postEvent(scene, new OwnedDropEvent(action.path, action.point),
                                Qt::NormalEventPriority);
}

void CommandLineActions::addShape(const CommandLineAction &action)
{
    if (!m_board)
        return;
    // Whatever is neither circle nor square becomes an ellipse, so a new shape type needs a branch
    // here as well as a case in run().
    const int tool = action.type == AddCircle   ? ToolSelection::T_SHAPE_CIRCLE
                     : action.type == AddSquare ? ToolSelection::T_SHAPE_RECTANGLE
                                                : ToolSelection::T_SHAPE_ELLIPSE;
    // A bare host name typed on the command line still becomes a working link.
    const QString link
            = action.text.isEmpty() ? QString() : QUrl::fromUserInput(action.text).toString();
    m_board->addShape(tool, action.rect, link);
}

void CommandLineActions::setPage(const CommandLineAction &action)
{
    if (!m_board)
        return;
    // The index counts from 0 while the warning shows it from 1: with 3 pages, index 3 is refused
    // and reported as page 4.
    if (action.index < 0 || action.index >= m_board->pageCount()) {
        qDebug() << "Warning: action set page error - page number is not within range"
                 << action.index + 1;
        return;
    }
    m_board->setCurrentPage(action.index);
}

void CommandLineActions::showWidgetTool(int index)
{
    ToolSelection *tools = ToolSelection::instance();
    switch (index) {
    case -1:
        qDebug("Warning: tool widget action type none.");
        break;
    case 0:
        emit tools->showFileExchange();
        break;
    case 1:
        emit tools->showImageOcr();
        break;
    default:
        qDebug("Warning: tool widget action type unknown.");
        break;
    }
}
