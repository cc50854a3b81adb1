#ifndef BOARDWINDOWFACTORY_H
#define BOARDWINDOWFACTORY_H

#include <QObject>

#include <functional>

// Windows that the controller opens but that live in layers above the board (they are boards
// of their own, or link a browser engine). The program registers their makers at start-up;
// until then such a launcher opens nothing.
class BoardWindowFactory
{
public:
    enum Kind {
        WebView,
        BoardInBoard,
        NotesManager,
        SplitScreen,
        TextSearch,
        // The text format bar, which implements SelectionTextEditor.
        TextEditor,
        KindCount
    };
    using Maker = std::function<QObject *(QObject *parent)>;

    static void setMaker(Kind kind, const Maker &maker);
    static bool hasMaker(Kind kind);
    // A new window or controller of that kind with that parent, or null without a maker.
    static QObject *create(Kind kind, QObject *parent);
};

#endif // BOARDWINDOWFACTORY_H
