#ifndef SELECTIONMENU_H
#define SELECTIONMENU_H

#include "editmenu.h"
#include "model/bobject.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QPoint>

class ModernDialogColor;
class ModernDialogFillColor;
class ModernPenWidthWidget;
class QVBoxLayout;

// The touch interface's column of command buttons beside the selection frame. It shows only
// the buttons the selected objects allow, opens the width, colour and fill pickers beside
// itself and the edit menu in its place, and changes nothing itself: every command leaves it
// as a signal that the controller connects to its edit commands.
class SelectionMenu : public CustomWidget
{
    Q_OBJECT
public:
    SelectionMenu(QWidget *parent, int menuWidth);
    ~SelectionMenu() override;

    // Shows the buttons that fit the objects and hands their types to the edit menu.
    void setupForObjects(const BObjectList &objects);
    // Moves the column, or the open edit menu in its place; open pickers follow.
    void moveTo(const QPoint &point);
    // Where the column comes back when the edit menu is left; (0, 0) keeps its place.
    void setEditMenuAnchor(const QPoint &point) { _returnPoint = point; }
    QPoint editMenuAnchor() const { return _returnPoint; }
    bool isEditMenuVisible() const;
    // The pointer lies over the column, an open picker or the edit menu.
    bool isUnderCursor() const;
    // Width of the open picker, 0 when none is open.
    int popupWidth() const;
    void setPenWidthValue(int width) { _penWidth = width; }
    void setPenColorValue(const QColor &color) { _penColor = color; }
    void setFillColorValue(const QColor &color) { _fillColor = color; }
    int penWidthValue() const { return _penWidth; }
    QColor penColorValue() const { return _penColor; }
    QColor fillColorValue() const { return _fillColor; }
    // Moves the column, its pickers and its edit menu to another view.
    void reparent(QWidget *parent);
    QRect editMenuRect() const;
    // Where on the screen the edit menu may stand: the board's window without the room the
    // touch menu bar takes, in global coordinates.
    QRect editMenuArea() const;
    int editMenuWidth() const;

    // Made on first use: most lessons never open it, and it is many rows to build at start.
    EditMenu *editMenu() const;
    ModernPenWidthWidget *penWidthPopup() const { return _penWidthPopup; }
    ModernDialogColor *penColorPopup() const { return _penColorPopup; }
    ModernDialogFillColor *fillPopup() const { return _fillPopup; }
    CustomWidget *button(const QString &name) const;
    int menuWidth() const { return _menuWidth; }

    // Written by the selection frame: the side the pickers and the edit menu open on, and the
    // room the touch menu bar takes at each edge of the view.
    bool editMenuLeft = false;
    int topInset = 0;
    int bottomInset = 0;
    int leftInset = 0;
    int rightInset = 0;

signals:
    void widthChanged(int width);
    void penColorChanged(QColor color);
    void fillColorChanged(QColor color);
    void objectBorderChanged();
    void objectFillChanged();
    void requestMenuPosUpdate();
    void itemDelete();
    void textEdit();
    void editObject();
    void addNote();
    void editMindMap();
    void selectMindMap();
    void showVoteSettings();
    void cut();
    void copy();
    void cloneItem();
    void infiniteClone();
    void group();
    void ungroup();
    void mirrored();
    void reversal();
    void addToResources();
    void lock();
    void editHyperLink();
    void replay();
    void showPropertyBrowser();
    void center();
    void radius();
    void inscribed();
    void readAloud();
    void itemExport();
    void setAsBackground();
    void itemToBack();
    void itemToBottom();
    void itemToFront();
    void itemToTop();
    void smartAnimation();
    void copyToDocument();
    void recognizeHandwriting();
    void imageOcr();
    void imageSlice();

public slots:
    void showSelectionMenu();
    void hideSelectionMenu();
    void updateScale();
    void clickedWidthWidget();
    void clickedColorWidget();
    void clickedFillWidget();
    void clickedMoreWidget();
    void clickedEditMenu(EditMenu::MenuEntry id);
    void onDeleteItemRequest();
    void onBackToSelectionMenu();
    void widgetWidthChanged(int width);
    void widgetPenColorChanged(QColor color);
    void widgetFillColorChanged(QColor color);
    void widgetFillOpacityChanged(QColor color);

private:
    // The column's own widgets, owned through the form object.
    struct Form;
    CustomWidget *addButton(const QString &name, const QString &icon, const QString &pressed);
    void placePopup(QWidget *popup, QWidget *button);
    // Opens or closes one picker; the others close when it opens.
    void togglePopup(QWidget *popup, CustomWidget *button);
    void createWidthPopup();
    void createColorPopup();
    void createFillPopup();

    Form *_form = nullptr;
    ModernPenWidthWidget *_penWidthPopup = nullptr;
    ModernDialogColor *_penColorPopup = nullptr;
    ModernDialogFillColor *_fillPopup = nullptr;
    EditMenu *_editMenu = nullptr;
    int _penWidth = 0;
    int _menuWidth = 0;
    QColor _penColor;
    QColor _fillColor;
    QPoint _returnPoint;
};

#endif // SELECTIONMENU_H
