/*
 * Shows a column of picture buttons for the selected objects and turns clicks into signals; it
 * changes no object itself. Setting it up for a selection decides which buttons appear. The style
 * buttons open pickers whose values are remembered here and sent on, while the More button swaps
 * the column for the edit menu, whose entries become signals too. Pickers and edit menu are built
 * on first use as children of the column's parent, so code that reaches them directly checks for
 * null, and they have to be moved, rescaled and reparented along with the column.
 */
#include "selectionmenu.h"

#include "core/settings.h"
#include "records/toolselection.h"
#include "selection.h"
#include "widgets/palettes/moderndialogcolor.h"
#include "widgets/palettes/moderndialogfillcolor.h"
#include "widgets/palettes/modernpenwidthwidget.h"

#include <QCursor>
#include <QDebug>
#include <QMetaEnum>
#include <QVBoxLayout>

namespace {
const QString kIcons = QStringLiteral(":/icons/icons/modernMenu/EditMenu/");
// Sizes at a scale of 1; updateScale multiplies them by the interface scale.
constexpr int kButtonSize = 42;
constexpr int kSpacing = 8;
constexpr int kMargin = 4;
const QColor kBackground(41, 45, 49);
// The colour picker is drawn at this share of the interface scale, both when it is made and on
// later scale changes.
constexpr double kColorGridScale = 0.75;

// A range test, so it depends on the order of the enum: a value inserted between the two ends
// counts as a note shape too.
bool isNoteShape(int type)
{
    return type >= ToolSelection::T_FLOWSHAPE_PROCESS
           && type <= ToolSelection::T_FLOWSHAPE_LOOP_END;
}
} // namespace

// Holds plain pointers for quick access. The layout and buttons are children of the column and go
// with it, so deleting this struct frees none of them.
struct SelectionMenu::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    CustomWidget *buttonEdit = nullptr;
    CustomWidget *buttonVote = nullptr;
    CustomWidget *buttonRemove = nullptr;
    CustomWidget *buttonLineSize = nullptr;
    CustomWidget *buttonFillBorder = nullptr;
    CustomWidget *buttonFill = nullptr;
    CustomWidget *buttonMore = nullptr;
    CustomWidget *buttonAddNote = nullptr;
    CustomWidget *buttonEditMindMap = nullptr;
    CustomWidget *buttonSelectMindMap = nullptr;
};

SelectionMenu::SelectionMenu(QWidget *parent, int menuWidth)
    : CustomWidget(parent)
    , _form(new Form)
    , _menuWidth(menuWidth)
{
    setObjectName(QStringLiteral("SelectionMenu"));
    setWindowTitle(QStringLiteral("Form"));
    resize(50, 450);
    // Must exist before the first addButton call, which appends to it.
    _form->verticalLayout = new QVBoxLayout(this);
    _form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    Form &f = *_form;
    // The order of these calls is the order of the buttons from top to bottom.
    f.buttonEdit = addButton(QStringLiteral("buttonEdit"), QStringLiteral("Edit.png"),
                             QStringLiteral("EditActive.png"));
    f.buttonVote = addButton(QStringLiteral("buttonVote"), QStringLiteral("Vote.png"), QString());
    f.buttonRemove = addButton(QStringLiteral("buttonRemove"), QStringLiteral("Delete.png"),
                               QStringLiteral("DeleteActive.png"));
    f.buttonLineSize
            = addButton(QStringLiteral("buttonLineSize"), QStringLiteral("LineThickness.png"),
                        QStringLiteral("LineThicknessActive.png"));
    f.buttonFillBorder
            = addButton(QStringLiteral("buttonFillBorder"), QStringLiteral("LineFill.png"),
                        QStringLiteral("LineFillActive.png"));
    f.buttonFill = addButton(QStringLiteral("buttonFill"), QStringLiteral("Fill.png"),
                             QStringLiteral("FillActive.png"));
    f.buttonMore = addButton(QStringLiteral("buttonMore"), QStringLiteral("More.png"),
                             QStringLiteral("MoreActive.png"));
    f.buttonAddNote = addButton(QStringLiteral("buttonAddNote"), QStringLiteral("Note.png"),
                                QStringLiteral("NoteActive.png"));
    // The two mind-map buttons reuse the Edit and More pictures but have their own names and
    // slots; for nodes the second stands in for the usual More button.
    f.buttonEditMindMap = addButton(QStringLiteral("buttonEditMindMap"), QStringLiteral("Edit.png"),
                                    QStringLiteral("EditActive.png"));
    f.buttonSelectMindMap = addButton(QStringLiteral("buttonSelectMindMap"),
                                      QStringLiteral("More.png"), QStringLiteral("MoreActive.png"));
    // The column shows pictures only: each names itself when the pointer rests on it.
    f.buttonEdit->setToolTip(tr("Edit"));
    f.buttonVote->setToolTip(tr("Vote"));
    f.buttonRemove->setToolTip(tr("Delete"));
    f.buttonLineSize->setToolTip(tr("Line Thickness"));
    f.buttonFillBorder->setToolTip(tr("Line Colour"));
    f.buttonFill->setToolTip(tr("Fill"));
    f.buttonMore->setToolTip(tr("More"));
    f.buttonAddNote->setToolTip(tr("Add Note"));
    f.buttonEditMindMap->setToolTip(tr("Edit"));
    f.buttonSelectMindMap->setToolTip(tr("More"));
    // Needs the buttons in place, since it finds them among the children of the column.
    updateScale();
    setBackgroundColor(kBackground);

    connect(f.buttonEdit, &CustomWidget::clicked, this, &SelectionMenu::editObject);
    connect(f.buttonVote, &CustomWidget::clicked, this, &SelectionMenu::showVoteSettings);
    connect(f.buttonRemove, &CustomWidget::clicked, this, &SelectionMenu::itemDelete);
    connect(f.buttonLineSize, &CustomWidget::clicked, this, &SelectionMenu::clickedWidthWidget);
    connect(f.buttonFillBorder, &CustomWidget::clicked, this, &SelectionMenu::clickedColorWidget);
    connect(f.buttonFill, &CustomWidget::clicked, this, &SelectionMenu::clickedFillWidget);
    connect(f.buttonMore, &CustomWidget::clicked, this, &SelectionMenu::clickedMoreWidget);
    connect(f.buttonAddNote, &CustomWidget::clicked, this, &SelectionMenu::addNote);
    connect(f.buttonEditMindMap, &CustomWidget::clicked, this, &SelectionMenu::editMindMap);
    connect(f.buttonSelectMindMap, &CustomWidget::clicked, this, &SelectionMenu::selectMindMap);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &SelectionMenu::updateScale);
}

// Builds the edit menu on the first call, so callers always get a menu.
EditMenu *SelectionMenu::editMenu() const
{
    if (!_editMenu) {
        // The method is const for its callers, yet the first call stores the menu and connects it
        // to slots that change the column.
        auto *self = const_cast<SelectionMenu *>(this);
        // Like the pickers, it belongs to the menu's parent.
        self->_editMenu = new EditMenu(parentWidget());
        _editMenu->hide();
        connect(_editMenu, &EditMenu::clickedMenu, self, &SelectionMenu::clickedEditMenu);
        connect(_editMenu, &EditMenu::deleteItemRequest, self, &SelectionMenu::onDeleteItemRequest);
        connect(_editMenu, &EditMenu::backToSelectionMenu, self,
                &SelectionMenu::onBackToSelectionMenu);
    }
    return _editMenu;
}

SelectionMenu::~SelectionMenu()
{
    // The pickers and the edit menu belong to the parent and outlive the column.
    delete _form;
}

CustomWidget *SelectionMenu::addButton(const QString &name, const QString &icon,
                                       const QString &pressed)
{
    // Being a direct child is what lets button() and updateScale() find it.
    auto *button = new CustomWidget(this);
    button->setObjectName(name);
    button->setMinMaxDimensions(kButtonSize, kButtonSize);
    // Without a pressed picture the path stays empty; joining it would pass on the bare folder.
    button->setIconPath(kIcons + icon, pressed.isEmpty() ? QString() : kIcons + pressed);
    _form->verticalLayout->addWidget(button);
    return button;
}

CustomWidget *SelectionMenu::button(const QString &name) const
{
    // Matches the object name given in addButton and returns null for an unknown one.
    return findChild<CustomWidget *>(name, Qt::FindDirectChildrenOnly);
}

// Starts from a fixed set of buttons, then lets each type take some away or add its own. The
// result holds for the whole selection, so one pen stroke among shapes is enough to hide the fill
// button.
void SelectionMenu::setupForObjects(const BObjectList &objects)
{
    Form &f = *_form;
    const QList<int> types = Selection::objectTypesOf(objects);
    // Both groups are reset each time, so nothing remains from the previous selection.
    for (CustomWidget *shown :
         {f.buttonRemove, f.buttonLineSize, f.buttonFillBorder, f.buttonFill, f.buttonMore})
        shown->setVisible(true);
    for (CustomWidget *hidden :
         {f.buttonVote, f.buttonAddNote, f.buttonEditMindMap, f.buttonSelectMindMap})
        hidden->setVisible(false);
    // Editing needs exactly one object, and one that has an editor.
    f.buttonEdit->setVisible(objects.size() == 1 && objects.first()
                             && objects.first()->hasEditor());

    const auto hideStyleButtons = [&f] {
        f.buttonLineSize->setVisible(false);
        f.buttonFillBorder->setVisible(false);
        f.buttonFill->setVisible(false);
    };
    // The first object that hides the line buttons ends the examination.
    for (int type : types) {
        // isHidden reads the button's own flag. isVisible would be false for as long as the column
        // itself is not shown and would end the loop at once.
        if (f.buttonLineSize->isHidden())
            break;
        // Tested on the type itself, before the switch reduces types to their groups.
        if (type == ToolSelection::T_SHAPE_ARC)
            f.buttonFill->setVisible(false);
        switch (ToolSelection::toolGroup(type)) {
        case ToolSelection::T_PEN:
        case ToolSelection::T_LINE:
        case ToolSelection::T_COMPLEX_SHAPE:
            f.buttonFill->setVisible(false);
            break;
        case ToolSelection::T_ERASER:
        case ToolSelection::T_TEXT:
        case ToolSelection::T_SCRATCHCARD:
            hideStyleButtons();
            break;
        case ToolSelection::T_GROUP:
        case ToolSelection::T_SHAPE_2DCOORDSYSTEM:
        case ToolSelection::T_SHAPE_3DCOORDSYSTEM:
        case ToolSelection::T_SVG:
        case ToolSelection::T_MULTIMEDIA:
        case ToolSelection::T_VIDEO_GIF:
        case ToolSelection::T_IMAGE:
        case ToolSelection::T_CHART:
        case ToolSelection::T_TABLE:
        case ToolSelection::T_WEBVIEW:
        case ToolSelection::T_VOTE:
            hideStyleButtons();
            // A vote trades the More button for its own settings button.
            if (type == ToolSelection::T_VOTE) {
                f.buttonMore->setVisible(false);
                f.buttonVote->setVisible(true);
            }
            break;
        case ToolSelection::T_SHAPE:
            if (objects.size() == 1 && isNoteShape(type))
                f.buttonAddNote->setVisible(true);
            break;
        // A node keeps the line and fill buttons, so the loop goes on to the next type.
        case ToolSelection::T_MINDMAP_NODE:
            f.buttonMore->setVisible(false);
            f.buttonEditMindMap->setVisible(true);
            f.buttonSelectMindMap->setVisible(true);
            break;
        default:
            break;
        }
    }
    // The layout is recalculated first, so that adjustSize sees the buttons now shown and not the
    // former ones.
    _form->verticalLayout->activate();
    adjustSize();
    // This also builds the edit menu when the column is first set up, before anyone opens it.
    editMenu()->updateEntries(types);
}

void SelectionMenu::moveTo(const QPoint &point)
{
    // The edit menu takes the place of the column while it is open, so the one on show is moved.
    if (isEditMenuVisible())
        _editMenu->move(point);
    else
        move(point);
    // Open pickers follow last, because placePopup reads the column's new geometry.
    if (_penWidthPopup && _penWidthPopup->isVisible())
        placePopup(_penWidthPopup, _form->buttonLineSize);
    if (_penColorPopup && _penColorPopup->isVisible())
        placePopup(_penColorPopup, _form->buttonFillBorder);
    if (_fillPopup && _fillPopup->isVisible())
        placePopup(_fillPopup, _form->buttonFill);
}

bool SelectionMenu::isEditMenuVisible() const
{
    return _editMenu && _editMenu->isVisible();
}

bool SelectionMenu::isUnderCursor() const
{
    const QPoint global = QCursor::pos();
    if (rect().contains(mapFromGlobal(global)))
        return true;
    // Pickers and edit menu lie outside the column's own rectangle, so they are tested one by one;
    // those not built yet are null in this list.
    const QList<QWidget *> others = {_penWidthPopup, _penColorPopup, _fillPopup, _editMenu};
    for (QWidget *widget : others) {
        if (widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global)))
            return true;
    }
    return false;
}

// Width of the first picker found open, or 0 when none is. Opening one closes the others in
// togglePopup.
int SelectionMenu::popupWidth() const
{
    const QList<QWidget *> popups = {_penWidthPopup, _penColorPopup, _fillPopup};
    for (QWidget *popup : popups) {
        if (popup && popup->isVisible())
            return popup->width();
    }
    return 0;
}

// The pickers and the edit menu are siblings of the column, so a new parent does not carry them
// along. Qt hides a widget whose parent changes, so whatever was open has to be shown again.
void SelectionMenu::reparent(QWidget *parent)
{
    setParent(parent);
    const QList<QWidget *> popups = {_penWidthPopup, _penColorPopup, _fillPopup};
    for (QWidget *popup : popups) {
        if (popup)
            popup->setParent(parent);
    }
    // Plain setParent resets the window flags, which the edit menu has to keep.
    if (_editMenu)
        _editMenu->setParentKeepingFlags(parent);
}

// The area in global coordinates in which the edit menu has to stay.
QRect SelectionMenu::editMenuArea() const
{
    const Settings *settings = Settings::instance();
    QRect area = settings->startWindowed ? settings->currentScreenAvailableGeometry()
                                         : settings->currentScreenGeometry();
    if (QWidget *parent = parentWidget()) {
        // A full-screen board is its screen; a board in a window keeps its menus on the
        // part of that window the screen shows. The bar's room is measured on the window.
        const QWidget *board = parent->window();
        const QRect window(board->mapToGlobal(QPoint(0, 0)), board->size());
        // A board window at x -200 and 1000 wide on a screen starting at 0 is cut to x 0 and 800
        // wide.
        const QRect shown = settings->startWindowed ? window.intersected(area) : window;
        // A window wholly off the screen gives an empty cut, and the screen area stays in use.
        if (!shown.isEmpty())
            area = shown;
    }
    return area.adjusted(leftInset, topInset, -rightInset, -bottomInset);
}

// Usable before the menu was ever opened, since editMenu() builds it on demand.
QRect SelectionMenu::editMenuRect() const
{
    return editMenu()->rect();
}

int SelectionMenu::editMenuWidth() const
{
    return editMenu()->width();
}

// Pickers.

void SelectionMenu::createWidthPopup()
{
    // The parent of the column is the parent here too: a child of the column would be clipped to
    // its narrow strip.
    _penWidthPopup = new ModernPenWidthWidget(parentWidget());
    _penWidthPopup->setAutoHide(true);
    _penWidthPopup->updateScale();
    _penWidthPopup->hide();
    // The width goes through a slot that remembers it; the two signals below are passed straight
    // on.
    connect(_penWidthPopup, &ModernPenWidthWidget::widthChanged, this,
            &SelectionMenu::widgetWidthChanged);
    connect(_penWidthPopup, &ModernPenWidthWidget::requestMenuPosUpdate, this,
            &SelectionMenu::requestMenuPosUpdate);
    connect(_penWidthPopup, &ModernPenWidthWidget::objectBorderChanged, this,
            &SelectionMenu::objectBorderChanged);
}

void SelectionMenu::createColorPopup()
{
    _penColorPopup = new ModernDialogColor(parentWidget());
    _penColorPopup->hide();
    connect(_penColorPopup, &ModernDialogColor::colorChanged, this,
            &SelectionMenu::widgetPenColorChanged);
    _penColorPopup->setScale(Settings::instance()->uiScale * kColorGridScale);
    _penColorPopup->setAutoHide(true);
}

void SelectionMenu::createFillPopup()
{
    _fillPopup = new ModernDialogFillColor(parentWidget());
    _fillPopup->hide();
    connect(_fillPopup, &ModernDialogFillColor::colorChanged, this,
            &SelectionMenu::widgetFillColorChanged);
    // The signal is overloaded, and qOverload picks the version that carries a colour.
    connect(_fillPopup, qOverload<QColor>(&ModernDialogFillColor::opacityChanged), this,
            &SelectionMenu::widgetFillOpacityChanged);
    connect(_fillPopup, &ModernDialogFillColor::objectFillChanged, this,
            &SelectionMenu::objectFillChanged);
}

void SelectionMenu::clickedWidthWidget()
{
    // Built at the first click and reused after that.
    if (!_penWidthPopup)
        createWidthPopup();
    togglePopup(_penWidthPopup, _form->buttonLineSize);
}

void SelectionMenu::clickedColorWidget()
{
    if (!_penColorPopup)
        createColorPopup();
    togglePopup(_penColorPopup, _form->buttonFillBorder);
}

void SelectionMenu::clickedFillWidget()
{
    if (!_fillPopup)
        createFillPopup();
    togglePopup(_fillPopup, _form->buttonFill);
}

// The button's checked state decides the direction: checked means close, unchecked means open.
// Opening loads the remembered value into the picker and closes the other two, so the column opens
// one picker at a time.
void SelectionMenu::togglePopup(QWidget *popup, CustomWidget *button)
{
    if (button->isChecked()) {
        button->setChecked(false);
        popup->hide();
        return;
    }
    button->setChecked(true);
    placePopup(popup, button);
    // Set silently, so that merely opening the picker does not count as a change of width.
    if (popup == _penWidthPopup)
        _penWidthPopup->setValueSilently(_penWidth);
    else if (popup == _penColorPopup)
        _penColorPopup->setCurrentColor(_penColor);
    else if (popup == _fillPopup)
        _fillPopup->setCurrentColor(_fillColor);
    popup->show();
    popup->raise();
    const QList<QPair<CustomWidget *, QWidget *>> pickers
            = {{_form->buttonLineSize, _penWidthPopup},
               {_form->buttonFillBorder, _penColorPopup},
               {_form->buttonFill, _fillPopup}};
    for (const auto &picker : pickers) {
        if (picker.first == button)
            continue;
        picker.first->setChecked(false);
        // The other pickers may not have been built yet.
        if (picker.second)
            picker.second->hide();
    }
    _form->buttonMore->setChecked(false);
}

// Puts a picker beside its button, in the coordinates of the shared parent. The button's geometry
// is relative to the column, so the column's corner is added to it.
void SelectionMenu::placePopup(QWidget *popup, QWidget *button)
{
    const QRect menu = geometry();
    const QRect beside = button->geometry();
    int y = menu.top() + beside.top();
    // With the column at x 500 and 50 wide, a button at 4 and a picker 200 wide, the left side
    // gives 500 + 4 - 200 - 5 = 299 and the right side 549 + 4 + 4 = 557.
    const int x = editMenuLeft ? menu.left() + beside.left() - popup->sizeHint().width() - 5
                               : menu.right() + beside.left() + 4;
    // The picker and the column share the parent, so its bottom is measured in the parent.
    const int limit = (parentWidget() ? parentWidget()->rect().bottom() : 0) - bottomInset;
    // A picker that would pass the bottom is pushed up. With a limit of 849, y 700 and height 300
    // it moves to 549.
    if (y + popup->height() > limit) {
        y = limit - popup->height();
        qDebug() << "----- surpass Y" << bottomInset;
    }
    popup->move(x, y);
}

// The edit menu.

void SelectionMenu::clickedMoreWidget()
{
    // The pickers stand beside buttons that are about to vanish, so they are closed first.
    const QList<QPair<CustomWidget *, QWidget *>> pickers
            = {{_form->buttonLineSize, _penWidthPopup},
               {_form->buttonFillBorder, _penColorPopup},
               {_form->buttonFill, _fillPopup}};
    for (const auto &picker : pickers) {
        picker.first->setChecked(false);
        if (picker.second)
            picker.second->hide();
    }
    _form->buttonMore->setChecked(false);

    // The list is set first, so that its size is known when it is kept on the screen.
    EditMenu *edit = editMenu();
    const QRect area = editMenuArea();
    // The limit comes before the entries are laid out and the height is read for placing.
    edit->setHeightLimit(area.height());
    edit->showEntries(false);
    const Settings *settings = Settings::instance();
    QWidget *parent = parentWidget();
    QPoint origin;
    // The column's position is relative to its parent, while the area is global, so the parent's
    // origin is added. In desktop mode the parent's own position serves as that origin.
    if (parent)
        origin = settings->desktopModeActive ? parent->pos() : parent->mapToGlobal(QPoint(0, 0));
    QPoint p = pos() + origin;
    // Lines up the right edges: a column 50 wide and a menu 250 wide shift the menu 200 to the
    // left.
    if (editMenuLeft)
        p.rx() += width() - edit->width();
    // QRect::right is the last pixel inside, hence the + 1. In an area from 0 to 1919 a menu 250
    // wide asked for at 1800 lands at 1670. The outer qMax wins when the menu is larger than the
    // area, so its left and top edges stay inside.
    p.setX(qMax(qMin(p.x(), area.right() + 1 - edit->width()), area.left()));
    p.setY(qMax(qMin(p.y(), area.bottom() + 1 - edit->height()), area.top()));
    edit->move(p);
    // Column and edit menu swap places; while the menu is open, showSelectionMenu does nothing.
    hide();
    edit->show();
    edit->raise();
}

// Maps an entry to the signal that carries it out. The edit menu is not hidden here, and an entry
// without a case of its own sends nothing.
void SelectionMenu::clickedEditMenu(EditMenu::MenuEntry id)
{
    qDebug() << Q_FUNC_INFO << QMetaEnum::fromType<EditMenu::MenuEntry>().valueToKey(id);
    switch (id) {
    case EditMenu::ME_INVALID:
        qDebug() << "Invalid ME";
        break;
    case EditMenu::ME_COPY:
        _form->buttonMore->setChecked(false);
        emit copy();
        break;
    case EditMenu::ME_CUT:
        _form->buttonMore->setChecked(false);
        emit cut();
        break;
    case EditMenu::ME_MIRRORED:
        _form->buttonMore->setChecked(false);
        emit mirrored();
        break;
    case EditMenu::ME_REVERSAL:
        _form->buttonMore->setChecked(false);
        emit reversal();
        break;
    case EditMenu::ME_EDITHYPERLINK:
        _form->buttonMore->setChecked(false);
        emit editHyperLink();
        break;
    case EditMenu::ME_EXPORTIMAGE:
        _form->buttonMore->setChecked(false);
        emit itemExport();
        break;
    case EditMenu::ME_CLONEITEM:
        emit cloneItem();
        break;
    case EditMenu::ME_INFINITECLONE:
        emit infiniteClone();
        break;
    case EditMenu::ME_LOCK:
        emit lock();
        break;
    case EditMenu::ME_REPLAY:
        emit replay();
        break;
    case EditMenu::ME_CENTER:
        emit center();
        break;
    case EditMenu::ME_RADIUS:
        emit radius();
        break;
    case EditMenu::ME_INSCRIBED:
        emit inscribed();
        break;
    case EditMenu::ME_READALOUD:
        emit readAloud();
        break;
    case EditMenu::ME_GROUP:
        emit group();
        break;
    case EditMenu::ME_UNGROUP:
        emit ungroup();
        break;
    case EditMenu::ME_SETASBACKGROUND:
        emit setAsBackground();
        break;
    case EditMenu::ME_ITEM_TO_FRONT:
        emit itemToFront();
        break;
    case EditMenu::ME_ITEM_TO_BACK:
        emit itemToBack();
        break;
    case EditMenu::ME_ITEM_TO_TOP:
        emit itemToTop();
        break;
    case EditMenu::ME_ITEM_TO_BOTTOM:
        emit itemToBottom();
        break;
    case EditMenu::ME_SMART_ANIMATION:
        emit smartAnimation();
        break;
    case EditMenu::ME_COPY_TO_DOCUMENT:
        emit copyToDocument();
        break;
    case EditMenu::ME_HANDWRITING:
        emit recognizeHandwriting();
        break;
    case EditMenu::ME_SHOWPROPERTYBROWSER:
        emit showPropertyBrowser();
        break;
    case EditMenu::ME_IMAGE_OCR:
        emit imageOcr();
        break;
    case EditMenu::ME_IMAGE_SLICE:
        emit imageSlice();
        break;
    case EditMenu::ME_ADDTORESOURCES:
    default:
        break;
    }
}

// Values from the pickers.

void SelectionMenu::widgetWidthChanged(int width)
{
    // Stored before the signal goes out, so the picker opens with this value next time.
    _penWidth = width;
    emit widthChanged(width);
}

void SelectionMenu::widgetPenColorChanged(QColor color)
{
    _penColor = color;
    emit penColorChanged(_penColor);
}

void SelectionMenu::widgetFillColorChanged(QColor color)
{
    _fillColor = color;
    emit fillColorChanged(_fillColor);
    // A picked colour is reported as a finished fill change right away, unlike a step of the
    // opacity slider.
    emit objectFillChanged();
}

void SelectionMenu::widgetFillOpacityChanged(QColor color)
{
    // The slider sends a run of values, so they pass on as colours alone; the picker's own
    // objectFillChanged signal is connected separately.
    _fillColor = color;
    emit fillColorChanged(_fillColor);
}

// Showing and hiding.

void SelectionMenu::showSelectionMenu()
{
    // An open edit menu stands in for the column, so both are not shown together.
    if (isEditMenuVisible() || isVisible())
        return;
    show();
    raise();
}

void SelectionMenu::hideSelectionMenu()
{
    // A checked button sends togglePopup down its closing branch, which unchecks the button and
    // hides the picker in one step.
    if (_form->buttonLineSize->isChecked() && _penWidthPopup)
        togglePopup(_penWidthPopup, _form->buttonLineSize);
    if (_form->buttonFillBorder->isChecked() && _penColorPopup)
        togglePopup(_penColorPopup, _form->buttonFillBorder);
    if (_form->buttonFill->isChecked() && _fillPopup)
        togglePopup(_fillPopup, _form->buttonFill);
    if (_editMenu)
        _editMenu->hide();
    hide();
}

void SelectionMenu::onBackToSelectionMenu()
{
    if (_editMenu)
        _editMenu->hide();
    // A null point, which for QPoint is (0, 0), means that no return place is set. The point is
    // used once and then cleared.
    if (!_returnPoint.isNull()) {
        move(_returnPoint);
        _returnPoint = QPoint();
    }
    show();
    raise();
}

void SelectionMenu::onDeleteItemRequest()
{
    // Directly connected receivers run before the menu is hidden. The column is not brought back,
    // unlike in onBackToSelectionMenu.
    emit itemDelete();
    if (_editMenu)
        _editMenu->hide();
}

void SelectionMenu::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    // Fractions are cut off: at a scale of 1.25 the side is 52 from 52.5, with a spacing of 10 and
    // a margin of 5.
    const int side = int(kButtonSize * scale);
    // An empty name matches all direct children of the class, which covers the buttons; the
    // pickers hang on the parent and are rescaled one by one below.
    const QList<CustomWidget *> buttons
            = findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (CustomWidget *button : buttons)
        button->setMinMaxDimensions(side, side);
    const int margin = int(kMargin * scale);
    _form->verticalLayout->setSpacing(int(kSpacing * scale));
    _form->verticalLayout->setContentsMargins(margin, margin, margin, margin);
    if (_penWidthPopup)
        _penWidthPopup->updateScale();
    if (_penColorPopup)
        _penColorPopup->setScale(scale * kColorGridScale);
    if (_fillPopup)
        _fillPopup->updateScale();
    // Recalculates the layout with the new sizes before the column shrinks or grows to fit.
    _form->verticalLayout->activate();
    adjustSize();
}

#include "moc_selectionmenu.cpp"
