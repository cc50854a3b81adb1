#ifndef EDITMENU_H
#define EDITMENU_H

#include "records/toolselection.h"

#include <QList>
#include <QWidget>

class CustomWidget;
class EditMenuEntry;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

// The "more" menu of the touch selection menu: a frameless window with a back and a delete
// button over a list of commands. Which commands are listed depends on the selected objects'
// types, on desktop mode and on whether texts can be read aloud; "Order" switches the list
// to the four stacking commands.
class EditMenu : public QWidget
{
    Q_OBJECT
public:
    enum MenuEntry {
        ME_INVALID = 0,
        ME_COPY,
        ME_CUT,
        ME_CLONEITEM,
        ME_INFINITECLONE,
        ME_MIRRORED,
        ME_REVERSAL,
        ME_LOCK,
        ME_ADDTORESOURCES,
        ME_EDITHYPERLINK,
        ME_REPLAY,
        ME_CENTER,
        ME_RADIUS,
        ME_INSCRIBED,
        ME_READALOUD,
        ME_GROUP,
        ME_UNGROUP,
        ME_EXPORTIMAGE,
        ME_SETASBACKGROUND,
        ME_ITEM_TO_FRONT,
        ME_ITEM_TO_BACK,
        ME_ITEM_TO_TOP,
        ME_ITEM_TO_BOTTOM,
        ME_SMART_ANIMATION,
        ME_COPY_TO_DOCUMENT,
        ME_HANDWRITING,
        ME_SHOWPROPERTYBROWSER,
        ME_IMAGE_OCR,
        ME_IMAGE_SLICE
    };
    Q_ENUM(MenuEntry)

    explicit EditMenu(QWidget *parent = nullptr);

    // Shows the rows that fit objects of these types; an empty list keeps the last types.
    void updateEntries(const QList<int> &types);
    // Normal list, or the title and the four stacking commands.
    void showEntries(bool orderMode);
    bool isOrderMode() const { return _orderMode; }
    // A new parent without losing the window flags that make the menu a window of its own.
    void setParentKeepingFlags(QWidget *parent);
    // The height the menu may take (0: any). Rows that do not fit under one another at their
    // size go on in a further column, so that every command stays on the screen.
    void setHeightLimit(int limit);
    int columnCount() const { return _columns; }

    // Every row, the title row first, in list order.
    QList<EditMenuEntry *> entries() const { return _rows; }
    CustomWidget *backButton() const { return _buttonMore; }
    CustomWidget *deleteButton() const { return _buttonDelete; }

signals:
    void clickedMenu(EditMenu::MenuEntry entry);
    void deleteItemRequest();
    void backToSelectionMenu();

public slots:
    void itemClicked(EditMenu::MenuEntry entry);
    void updateScale();

private:
    EditMenuEntry *addRow(const QString &icon, const QString &caption, MenuEntry entry);
    void setHeaderMargin();
    void fitToContent();
    void placeRows();

    QList<int> _types;
    bool _orderMode = false;
    int _heightLimit = 0;
    int _columns = 1;
    QVBoxLayout *_layout = nullptr;
    QHBoxLayout *_headerLayout = nullptr;
    CustomWidget *_buttonMore = nullptr;
    CustomWidget *_buttonDelete = nullptr;
    CustomWidget *_mainWidget = nullptr;
    QGridLayout *_mainLayout = nullptr;
    QList<EditMenuEntry *> _rows;
    EditMenuEntry *_order = nullptr;
    EditMenuEntry *_editHyperlink = nullptr;
    EditMenuEntry *_lock = nullptr;
    EditMenuEntry *_replay = nullptr;
    EditMenuEntry *_cut = nullptr;
    EditMenuEntry *_clone = nullptr;
    EditMenuEntry *_flip = nullptr;
    EditMenuEntry *_mirrored = nullptr;
    EditMenuEntry *_export = nullptr;
    EditMenuEntry *_setAsBackground = nullptr;
    EditMenuEntry *_animation = nullptr;
    EditMenuEntry *_copy = nullptr;
    EditMenuEntry *_infiniteClone = nullptr;
    EditMenuEntry *_copyToDocument = nullptr;
    EditMenuEntry *_group = nullptr;
    EditMenuEntry *_ungroup = nullptr;
    EditMenuEntry *_addToResources = nullptr;
    EditMenuEntry *_centre = nullptr;
    EditMenuEntry *_radius = nullptr;
    EditMenuEntry *_readAloud = nullptr;
    EditMenuEntry *_inscribed = nullptr;
    EditMenuEntry *_toBack = nullptr;
    EditMenuEntry *_toBottom = nullptr;
    EditMenuEntry *_toFront = nullptr;
    EditMenuEntry *_toTop = nullptr;
    EditMenuEntry *_handwriting = nullptr;
    EditMenuEntry *_propertyEditor = nullptr;
    EditMenuEntry *_imageOcr = nullptr;
    EditMenuEntry *_imageSlice = nullptr;
};

#endif // EDITMENU_H
