/*
 * Declares the shared queue of command-line actions and the hash tables that map words to integer
 * codes. The start-up code hands parseAction an action word followed by its argument, such as
 * "load" and a file name.
 */
#ifndef COMMANDLINEACTIONS_H
#define COMMANDLINEACTIONS_H

#include "commandlineaction.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

// The queue of actions asked for on the command line, run one by one once the main
// window shows.
class CommandLineActions : public QObject
{
    Q_OBJECT
public:
    // Values count up from None at 0, so an entry inserted in the middle renumbers those after it.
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

    static CommandLineActions *instance();

    bool parseAction(const QStringList &words);
    static QColor parseColor(const QString &text);
    int actionType(const QString &word) const;
    QString actionName(const CommandLineAction &action) const;

    // Refers to the live list, so copy it if later changes to the queue must not show.
    const QList<CommandLineAction> &queuedActions() const { return queue; }
    int interval = 500;

private:
    CommandLineActions();

    QList<CommandLineAction> queue;
    QHash<QString, int> actionWords;
    QHash<QString, int> mathToolWords;
    QHash<QString, int> miniToolWords;
    QHash<QString, int> widgetToolWords;
};

#endif // COMMANDLINEACTIONS_H
