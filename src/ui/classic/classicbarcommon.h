#ifndef CLASSICBARCOMMON_H
#define CLASSICBARCOMMON_H

#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class BDocument;
class QLayout;
class QObject;
class QWidget;

// What the classic bar across the window and the desktop side column do alike: naming and
// checking their items, the row or pop-up that stands open beside them, and the commands both
// offer. Each bar keeps its own items and hands them in, so that a mend made here holds on both.
class ClassicBarCommon
{
public:
    static const QColor kPanelColour;
    static const QColor kCheckedColour;
    static const QString kIconFolder;
    static const QString kIconWidget;
    static const char kNameProperty[];
    // Disabled items are drawn grey at this strength.
    static constexpr double kGrayFactor = 0.6;

    // Items ---------------------------------------------------------------------------------
    // The English name stays an item's key; the teacher reads it in the chosen language.
    static QString shownName(const QString &name);
    // Gives a new item its key (the "name" property and the object name) and its translated
    // tool tip; returns the translated text.
    static QString nameItem(CustomWidget *item, const QString &name);
    static QString itemName(const QObject *item);
    // After a change of language: every named item inside the bar takes its tool tip in the
    // new language; returns the items.
    static QList<CustomWidget *> renameItems(const QWidget *bar);
    // The item of that name among the bar's items, then among its other items (null ones
    // are passed over).
    static CustomWidget *findItem(const QList<CustomWidget *> &items, const QString &name,
                                  const QList<CustomWidget *> &others = {});
    // A new item of the bar's list: pressing it takes the focus, so that a row open beside
    // the bar closes, and its click goes to the bar's handler.
    template<typename Bar>
    static CustomWidget *addBarItem(Bar *bar, CustomWidget *item, void (Bar::*handler)(),
                                    QList<CustomWidget *> *items)
    {
        item->setFocusPolicy(Qt::ClickFocus);
        QObject::connect(item, &CustomWidget::clicked, bar, handler, Qt::UniqueConnection);
        items->append(item);
        return item;
    }
    // True when an item of that name stands in the container, which must be shown.
    static bool holdsItem(const QWidget *shown, const QObject *container, const QString &name);
    // The check mark moves from *checked to the clicked item, which takes its place.
    static void moveCheck(CustomWidget **checked, CustomWidget *clicked);
    // Only the item of that name is checked and becomes *selected; with no name every item
    // loses its check and *selected stays.
    static void checkOnly(const QList<CustomWidget *> &items, const QString &name,
                          CustomWidget **selected);
    // Takes every item out of a layout. Widgets leave at once and are deleted later, so that a
    // click still being delivered to one ends safely.
    static void clearLayout(QLayout *layout);

    // Rows and pop-ups ----------------------------------------------------------------------
    // A row or pop-up beside the bar: a child of the bar's host without margins, in the bar's
    // colour, hiding itself when it loses the focus. A row (horizontal) has a grid, so that its
    // owner can place its items on more lines or columns; a pop-up (vertical) a column.
    static CustomWidget *newPanel(QWidget *host, Qt::Orientation orientation);
    // The steps every click on a bar item begins with: the More row closes unless the item
    // stands in it (in moreContent), and a second click on the item whose row is open only
    // closes that row. The click goes on only when the answer holds an item.
    struct ItemClick
    {
        CustomWidget *item = nullptr;
        QString name;
        // The More row was up before the click.
        bool moreWasOpen = false;
    };
    static ItemClick beginItemClick(QObject *sender, CustomWidget *more, const QObject *moreContent,
                                    CustomWidget **openItem, CustomWidget **openPanel);
    // A second click on the item whose row is open closes the row; true when it was that.
    static bool closeOnSecondClick(CustomWidget *clicked, CustomWidget **openItem,
                                   CustomWidget **openPanel);
    // A row lost the focus at globalPos: the More row takes it when the pointer went there and
    // hides otherwise; the open item is forgotten unless the pointer went back onto it.
    static void panelFocusLost(CustomWidget *more, const QPoint &globalPos, CustomWidget **openItem,
                               CustomWidget **openPanel);
    // The More row lost the focus at globalPos; true when the press was on the More item
    // itself, whose click then must not open the row again.
    static bool moreFocusLost(CustomWidget *more, const CustomWidget *moreItem,
                              const QPoint &globalPos);

    // Commands ------------------------------------------------------------------------------
    // Undo or Redo on the bar's document; the More row closes first.
    static void stepHistory(BDocument *document, bool redo, CustomWidget *more);
    // The item both bars check for a tool group: "Eraser", "Line", "Fill", "Select", "Text"
    // or "Roam"; empty for any other group.
    static QString commonToolItem(int group);
    // Shows the one-touch palette inside room (anywhere on the screen when room is empty), or
    // hides it when it shows.
    static void toggleFloatingMenu(const QRect &room = QRect());
    // An item that only chooses a tool (Select, Roam, Text): it takes the check mark from
    // *checked, the tool changes and the More row closes.
    static void chooseTool(CustomWidget **checked, CustomWidget *item, int tool,
                           CustomWidget *more);
    // The tool changes first, so that the settings the bar syncs are the new tool's; the
    // parameters are read after the sync.
    static void applyTool(int tool, const std::function<void()> &syncSettings,
                          const ToolSelection::ToolParams &params);
    // The tool of a pen, scratch-card or eraser item; -1 for an unknown name.
    static int penTool(const QString &name);
    static int scratchTool(const QString &name);
    static int eraserTool(const QString &name, int *width);
    // Insert items that need no file (chart, table, background colour, clear background);
    // false when the name is none of them.
    static bool insertWithoutFile(const QString &name);
    // A chosen file lands in the middle of the board view; an empty path does nothing.
    static void placeOnBoard(const QString &path);
    // A file that is not a picture would leave the page an empty background: the page keeps
    // the one it has and the teacher is told.
    static void setBackgroundImage(const QString &path);
    // The open dialog's filter for a picture: one entry that lists every type the program
    // reads, so that a folder of photos shows whole whatever their type.
    static QString pictureOpenFilter();
    // What the teacher is told of a picture file that did not become the background: that it
    // is too large, with its size and the largest allowed, or that it is no picture.
    static QString backgroundRefusal(const QString &path, const PageBackground::FileRead &read);
    // A picture file as the page's background in fillMode: decoded on a worker thread no
    // larger than the board shows the page, its file's bytes kept for saving, and set when it
    // arrives unless the page changed or another picture was picked meanwhile. A file that is
    // no readable picture changes nothing and calls refused with what was read of it.
    static void
    readBackgroundPicture(const QString &path, PageBackground::BgType fillMode,
                          const std::function<void(const PageBackground::FileRead &)> &refused);
    static int mathInstrument(const QString &name);
    // Screen tools of the Others rows; false when the name is none of them.
    static bool showScreenTool(const QString &name);
    static void startExternalApp(const QString &name);
};

#endif // CLASSICBARCOMMON_H
