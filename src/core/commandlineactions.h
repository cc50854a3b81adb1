#ifndef COMMANDLINEACTIONS_H
#define COMMANDLINEACTIONS_H

#include "commandlineaction.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

class QGraphicsScene;

// The queue of actions asked for on the command line, run one by one once the main
// window shows.
class CommandLineActions : public QObject
{
    Q_OBJECT
public:
    enum ActionType {
        None = 0,
        Load,
        Save,
        Close,
        Quit,
        QuitSilent,
        AddFile,
        AddCircle,
        AddSquare,
        AddEllipse,
        DesktopMode,
        ApplicationMode,
        BackgroundColor,
        SetPage,
        MathTool,
        MiniTool,
        WidgetTool
    };

    // What running the actions needs of the board, which lives in a higher layer; the main
    // window provides it.
    class Board
    {
    public:
        virtual ~Board() = default;
        // Pages of the current document, and making one of them current.
        virtual int pageCount() const = 0;
        virtual void setCurrentPage(int index) = 0;
        // Scene of the page on the board; null when no page is shown.
        virtual QGraphicsScene *currentScene() const = 0;
        // Adds a shape of the tool over the rectangle, carrying the hyperlink when it is not
        // empty; false when nothing was created.
        virtual bool addShape(int tool, const QRectF &rect, const QString &hyperlink) = 0;
    };

    static CommandLineActions *instance();

    bool parseAction(const QStringList &words);
    static QColor parseColor(const QString &text);
    int actionType(const QString &word) const;
    QString actionName(const CommandLineAction &action) const;

    // The board that actions act on; null forgets it. Board actions without one are skipped.
    void connectReceivers(Board *board);
    Board *board() const { return m_board; }

    const QList<CommandLineAction> &queuedActions() const { return queue; }
    int interval = 500;

public slots:
    // Runs the first queued action and schedules the next one.
    void executeActions();

signals:
    void requestOpenFile(QString path);
    // A ".notes" file goes into the board-in-board notebook, which lies above this library.
    void requestOpenNotes(QString path);
    void addFileItem(QString path, QPoint position);
    void saveFile(QString path);

private:
    CommandLineActions();
    void run(const CommandLineAction &action);
    void postSceneDrop(const CommandLineAction &action);
    void addShape(const CommandLineAction &action);
    void setPage(const CommandLineAction &action);
    void showWidgetTool(int index);

    Board *m_board = nullptr;

    QList<CommandLineAction> queue;
    QHash<QString, int> actionWords;
    QHash<QString, int> mathToolWords;
    QHash<QString, int> miniToolWords;
    QHash<QString, int> widgetToolWords;
};

#endif // COMMANDLINEACTIONS_H
