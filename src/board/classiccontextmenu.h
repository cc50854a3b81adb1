#ifndef CLASSICCONTEXTMENU_H
#define CLASSICCONTEXTMENU_H

#include <QColor>
#include <QList>

#include <functional>

class QMenu;

// What the board needs of the classic interface's right-click menu. The menu lives above the
// board, so the controller and the selection frame reach it only through this interface; the
// program registers the maker of the one menu at start-up. The menu's command signals
// ("cut()", "showPropertyBrowser()", ...) and its slots "pasteAvailable()" and
// "pasteNotAvailable()" are connected by name on menu().
class ClassicContextMenu
{
public:
    using Maker = std::function<ClassicContextMenu *()>;

    virtual ~ClassicContextMenu() = default;

    // The pop-up itself, for connections and for running it.
    virtual QMenu *menu() = 0;
    // Shows the entries that apply to these object types (ToolSelection::Tools values, in
    // selection order) and hides the rest.
    virtual void updateForSelection(const QList<int> &types) = 0;
    // Values shown by the width, pen colour and fill pickers; they emit nothing.
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColor(const QColor &color) = 0;
    virtual void setFillColor(const QColor &color) = 0;

    static void setMaker(const Maker &maker);
    // The one menu, made on the first call; null while no maker is registered.
    static ClassicContextMenu *instance();
    // The menu when it was already made, without making it.
    static ClassicContextMenu *existing();
};

#endif // CLASSICCONTEXTMENU_H
