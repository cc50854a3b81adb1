/*
 * Translates one "--action" word group into a CommandLineAction and appends it to the queue. The
 * constructor fills the tables that map action words to types and tool names to indexes;
 * parseAction() looks up the first word, then reads the rest by position as that type requires. A
 * group it refuses is logged and not queued. Some incomplete groups are queued with default
 * fields, so code that reads the queue must accept an empty path or an index of -1.
 */
#include "commandlineactions.h"

#include <QDebug>

namespace {
// Standard colours that "backgroundColor" accepts by name (compared ignoring case).
const QList<QPair<QString, Qt::GlobalColor>> kColorNames = {
        {QStringLiteral("white"), Qt::white},         {QStringLiteral("black"), Qt::black},
        {QStringLiteral("red"), Qt::red},             {QStringLiteral("darkRed"), Qt::darkRed},
        {QStringLiteral("green"), Qt::green},         {QStringLiteral("darkGreen"), Qt::darkGreen},
        {QStringLiteral("blue"), Qt::blue},           {QStringLiteral("darkBlue"), Qt::darkBlue},
        {QStringLiteral("cyan"), Qt::cyan},           {QStringLiteral("darkCyan"), Qt::darkCyan},
        {QStringLiteral("magenta"), Qt::magenta},     {QStringLiteral("darkMagenta"), Qt::darkMagenta},
        {QStringLiteral("yellow"), Qt::yellow},       {QStringLiteral("darkYellow"), Qt::darkYellow},
        {QStringLiteral("gray"), Qt::gray},           {QStringLiteral("darkGray"), Qt::darkGray},
        {QStringLiteral("lightGray"), Qt::lightGray}};

// Splits "AxB" into two numbers; false when it is not exactly two parts.
bool splitPair(const QString &text, qreal *first, qreal *second)
{
    // "10x20" gives 10 and 20. Empty parts are dropped before counting, and only the count decides
    // the result: toFloat() yields 0 for a part that is no number. On false the outputs are left
    // untouched.
    const QStringList parts = text.split(QLatin1Char('x'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return false;
    *first = parts.at(0).toFloat();
    *second = parts.at(1).toFloat();
    return true;
}
} // namespace

// Made on the first call, which also fills the word tables, and kept until the process ends.
CommandLineActions *CommandLineActions::instance()
{
    static CommandLineActions *actions = new CommandLineActions();
    return actions;
}

CommandLineActions::CommandLineActions()
{
    // The order is part of the meaning: a word's place plus one is its action type, so "load" is 1
    // and "widgetTool" is 16. It must stay in step with the type constants that parseAction()
    // switches on.
    const QStringList words = {QStringLiteral("load"),        QStringLiteral("save"),
                               QStringLiteral("close"),       QStringLiteral("quit"),
                               QStringLiteral("quitsilent"),  QStringLiteral("add_file"),
                               QStringLiteral("add_circle"),  QStringLiteral("add_square"),
                               QStringLiteral("add_ellipse"), QStringLiteral("desktopMode"),
                               QStringLiteral("applicationMode"), QStringLiteral("backgroundColor"),
                               QStringLiteral("setpage"),     QStringLiteral("mathTool"),
                               QStringLiteral("miniTool"),    QStringLiteral("widgetTool")};
    for (int i = 0; i < words.size(); ++i)
        actionWords.insert(words.at(i), i + 1);

    // These indexes are written out because they have a gap: no word stands for 5.
    mathToolWords = {{QStringLiteral("triangle45"), 0}, {QStringLiteral("triangle30"), 1},
                     {QStringLiteral("ruller"), 2},     {QStringLiteral("protractor"), 3},
                     {QStringLiteral("geoprotractor"), 4}, {QStringLiteral("compass"), 6},
                     {QStringLiteral("function"), 7},   {QStringLiteral("coordinateSystem"), 8},
                     {QStringLiteral("mathFormula"), 9}, {QStringLiteral("calculator"), 10}};
    const QStringList miniTools = {QStringLiteral("magnifier"),    QStringLiteral("screenWrap"),
                                   QStringLiteral("spotLight"),    QStringLiteral("screenCamera"),
                                   QStringLiteral("clock"),        QStringLiteral("calendar"),
                                   QStringLiteral("timer"),        QStringLiteral("physicalShow"),
                                   QStringLiteral("pageReplay"),   QStringLiteral("boardInBoard"),
                                   QStringLiteral("screenShot"),   QStringLiteral("blackScreen"),
                                   QStringLiteral("chart"),        QStringLiteral("table"),
                                   QStringLiteral("shade"),        QStringLiteral("inkform")};
    // Here the place itself is the index, from "magnifier" at 0 to "inkform" at 15; inserting a
    // name in the middle would shift those after it.
    for (int i = 0; i < miniTools.size(); ++i)
        miniToolWords.insert(miniTools.at(i), i);
    widgetToolWords = {{QStringLiteral("fileExchange"), 0}, {QStringLiteral("imageOcr"), 1}};
}

// The match is case-sensitive, and an unknown word gives None.
int CommandLineActions::actionType(const QString &word) const
{
    return actionWords.value(word, None);
}

// Searches the table backwards, from type to word; this is unambiguous because each word has a
// type of its own.
QString CommandLineActions::actionName(const CommandLineAction &action) const
{
    return action.type == None ? QString() : actionWords.key(action.type);
}

// A dot selects the numeric form, red.green.blue with 0 to 255 each, as in "255.128.0"; any other
// text is looked up as a colour name. Failure is reported as an invalid QColor, which callers test
// with isValid().
QColor CommandLineActions::parseColor(const QString &text)
{
    if (text.isEmpty())
        return QColor();
    if (text.contains(QLatin1Char('.'))) {
        const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        if (parts.size() != 3) {
            qDebug().noquote() << "Error: color component is invalid:" << parts.join(QLatin1Char(' '));
            return QColor();
        }
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            rgb[i] = parts.at(i).toInt();
            if (rgb[i] < 0 || rgb[i] > 255) {
                qDebug().noquote() << "Error: color components has invalid range" << text;
                return QColor();
            }
        }
        return QColor(rgb[0], rgb[1], rgb[2]);
    }
    for (const auto &name : kColorNames) {
        if (text.compare(name.first, Qt::CaseInsensitive) == 0)
            return QColor(name.second);
    }
    return QColor();
}

// Returns true exactly when an action was queued. The first word names the action; the meaning of
// the others depends on their position and the type.
bool CommandLineActions::parseAction(const QStringList &words)
{
    qDebug().noquote() << "----- arguments" << words.join(QLatin1Char(' '));
    const int n = words.size();
    if (n == 0) {
        qDebug("Error: no arguments for action");
        return false;
    }
    qDebug("Actions: adding - %s", words.first().toLocal8Bit().constData());

    CommandLineAction action;
    action.type = actionType(words.first());
    switch (action.type) {
    case None:
        qDebug("Error: unable to deduce action type for: %s", words.first().toLocal8Bit().constData());
        return false;
    case Load:
    case Save:
    case AddFile:
        // Only "save" may come without a path; it is then queued with an empty one, while "load"
        // and "add_file" are refused.
        if (n < 2) {
            if (action.type == Save)
                break;
            qDebug("Error: path is missing");
            return false;
        }
        action.path = words.at(1);
        // The optional third word is a position such as "100x50". One that cannot be split costs
        // only a warning, and the point stays at 0,0.
        if (n > 2) {
            qreal x = 0, y = 0;
            if (splitPair(words.at(2), &x, &y))
                action.point = QPointF(x, y);
            else
                qDebug("Warning: unable to parse coordinates from: %s", words.at(2).toLocal8Bit().constData());
        }
        if (n > 3)
            action.text = words.at(3);
        break;
    case AddCircle:
    case AddSquare:
    case AddEllipse: {
        // Still queued, with the default rectangle and no text.
        if (n < 2) {
            qDebug().noquote() << "Error: malformed add item action." << words.join(QLatin1Char(' '));
            break;
        }
        // Position and size are joined by an underscore: "10x20_300x200" is a rectangle at 10,20
        // that is 300 wide and 200 high.
        const QStringList parts = words.at(1).split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (parts.size() != 2) {
            qDebug("Warning: unable to parse rectangle from: %s", words.at(1).toLocal8Bit().constData());
        } else {
            // Each half falls back separately, the position to 0,0 and the size to -1 by -1. So
            // "10x20_big" keeps its position and gets the rectangle 10,20,-1,-1, which differs
            // from the empty default rectangle of a word that did not split in two.
            qreal x = 0, y = 0, w = -1, h = -1;
            if (!splitPair(parts.at(0), &x, &y)) {
                x = y = 0;
                qDebug("Warning: unable to parse position from: %s", parts.at(0).toLocal8Bit().constData());
            }
            if (!splitPair(parts.at(1), &w, &h)) {
                w = h = -1;
                qDebug("Warning: unable to parse size from: %s", parts.at(1).toLocal8Bit().constData());
            }
            action.rect = QRectF(x, y, w, h);
        }
        if (n > 2)
            action.text = words.at(2);
        break;
    }
    case BackgroundColor: {
        if (n < 2) {
            qDebug().noquote() << "Error: malformed color action." << words.join(QLatin1Char(' '));
            break;
        }
        const QColor color = parseColor(words.at(1));
        // A colour that cannot be read refuses the action, whereas a missing one above leaves the
        // default background and is queued.
        if (!color.isValid())
            return false;
        action.background.color = color;
        break;
    }
    case SetPage:
        // Pages count from 1 on the command line and from 0 in the action, so "3" becomes 2. Text
        // that is no number reads as 0 and ends at -1, the same value as the default index.
        if (n == 2) {
            action.index = words.at(1).toInt() - 1;
        } else {
            qDebug().noquote() << "Error: malformed set page action." << words.join(QLatin1Char(' '));
        }
        break;
    case MathTool:
    case MiniTool:
    case WidgetTool: {
        // The three tool actions differ only in their table and messages.
        const QHash<QString, int> &table = action.type == MathTool ? mathToolWords
                : action.type == MiniTool                        ? miniToolWords
                                                                 : widgetToolWords;
        if (n < 2) {
            const char *message = action.type == MathTool ? "Error: malformed tool action."
                    : action.type == MiniTool             ? "Error: malformed mini tool action."
                                                          : "Error: malformed widget tool action.";
            qDebug().noquote() << message << words.join(QLatin1Char(' '));
            break;
        }
        // The last word is the tool's name, so words between it and the action word are ignored:
        // "mathTool compass" gives index 6.
        const QString name = words.last();
        if (!table.contains(name)) {
            const char *message = action.type == MathTool ? "Error: tool not supported:"
                    : action.type == MiniTool             ? "Error: mini tool not supported:"
                                                          : "Error: widget tool not supported:";
            qDebug().noquote() << message << name;
            return false;
        }
        action.index = table.value(name);
        break;
    }
    // Types that take no arguments, such as "close" or "desktopMode", are complete already;
    // further words are ignored.
    default:
        break;
    }
    // Appending keeps the actions in command line order.
    queue.append(action);
    return true;
}

#include "moc_commandlineactions.cpp"
