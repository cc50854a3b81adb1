/*
 * Builds a frameless window of command rows and decides which of them suit the selected objects.
 * The constructor creates the rows once; after that they are shown, hidden, resized and placed
 * anew. updateEntries() works out the visibility from the object types and the order mode, and
 * placeRows() spreads the shown rows over as many columns as the height limit requires. A click
 * arrives in itemClicked(), which opens the stacking list or passes the command on as a signal. A
 * change of visibility, scale or height limit has to end in fitToContent(), or the window keeps
 * its old size.
 */
#include "editmenu.h"

#include "core/settings.h"
#include "editmenuentry.h"
#include "ocr_speech/texttospeech.h"
#include "widgets/base/customwidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kMoreMenu = QStringLiteral(":/icons/icons/modernMenu/EditMenu/moreMenu/");
constexpr int kHeaderButton = 46;
constexpr int kMenuWidth = 200;
// A one-column list is 200 wide: 198 for the row and 1 for the grid margin on either side.
constexpr int kRowWidth = 198;
constexpr int kRowHeight = 38;
constexpr int kCaptionPixelSize = 15;
const QColor kMenuBackground(38, 41, 47);
const QColor kListBackground(254, 254, 254, 180);
const QColor kListBorder(76, 81, 90, 200);
} // namespace

EditMenu::EditMenu(QWidget *parent)
    : QWidget(parent)
{
    // Known by name too, so that the entry can travel through queued connections and spies.
    qRegisterMetaType<EditMenu::MenuEntry>();
    qRegisterMetaType<EditMenu::MenuEntry>("MenuEntry");
    setObjectName(QStringLiteral("EditMenu"));
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    resize(kMenuWidth, 317);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, kMenuBackground);
    setPalette(dark);
    setAutoFillBackground(true);

    _layout = new QVBoxLayout(this);
    _layout->setObjectName(QStringLiteral("verticalLayout"));
    _layout->setSpacing(5);
    _layout->setContentsMargins(1, 0, 1, 1);
    _headerLayout = new QHBoxLayout();
    _headerLayout->setObjectName(QStringLiteral("headerLayout"));
    _buttonMore = new CustomWidget(this);
    _buttonMore->setObjectName(QStringLiteral("buttonMore"));
    _buttonMore->setToolTip(tr("Back"));
    _buttonMore->setMinMaxDimensions(kHeaderButton, kHeaderButton);
    _buttonMore->setBackgroundImagePath(kMoreMenu + QStringLiteral("AdditionalOptions.png"),
                                        kMoreMenu + QStringLiteral("OnPressBackground.png"));
    _buttonDelete = new CustomWidget(this);
    _buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    _buttonDelete->setToolTip(tr("Delete"));
    _buttonDelete->setMinMaxDimensions(kHeaderButton, kHeaderButton);
    _buttonDelete->setBackgroundImagePath(kMoreMenu + QStringLiteral("Delete.png"),
                                          kMoreMenu + QStringLiteral("OnPressBackground.png"));
    _headerLayout->addWidget(_buttonMore);
    _headerLayout->addWidget(_buttonDelete);
    // Over a list of several columns the two buttons keep to the first.
    _headerLayout->addStretch();
    _layout->addLayout(_headerLayout);

    _mainWidget = new CustomWidget(this);
    _mainWidget->setObjectName(QStringLiteral("mainWidget"));
    _mainWidget->setBackgroundColor(kListBackground);
    _mainWidget->setBorder(true, kListBorder, 1);
    _mainLayout = new QGridLayout(_mainWidget);
    _mainLayout->setObjectName(QStringLiteral("mainWidgetlayout"));
    _mainLayout->setSpacing(0);
    _mainLayout->setContentsMargins(1, 1, 1, 1);
    _mainLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _layout->addWidget(_mainWidget);

    // The empty icon path makes this the title row. No member points to it, so updateEntries()
    // never hides it and it heads both lists. As _rows.first() it also supplies the row size used
    // in the layout.
    addRow(QString(), tr("Edit Menu"), ME_INVALID);
    // Shares ME_INVALID with the title, since it opens a list instead of running a command;
    // itemClicked() tells the two apart by the sender.
    _order = addRow(kMoreMenu + QStringLiteral("Order.png"), tr("Order"), ME_INVALID);
    _editHyperlink = addRow(kMoreMenu + QStringLiteral("EditHyperlink.png"), tr("Edit Hyperlink"),
                            ME_EDITHYPERLINK);
    _lock = addRow(kMoreMenu + QStringLiteral("Lock.png"), tr("Lock"), ME_LOCK);
    _replay = addRow(kMoreMenu + QStringLiteral("Replay.png"), tr("Replay"), ME_REPLAY);
    _cut = addRow(kMoreMenu + QStringLiteral("Cut.png"), tr("Cut"), ME_CUT);
    _clone = addRow(kMoreMenu + QStringLiteral("Clone.png"), tr("Clone"), ME_CLONEITEM);
    _flip = addRow(kMoreMenu + QStringLiteral("Flip.png"), tr("Flip"), ME_REVERSAL);
    _mirrored = addRow(kMoreMenu + QStringLiteral("Mirrored.png"), tr("Mirrored"), ME_MIRRORED);
    _export = addRow(kMoreMenu + QStringLiteral("Export.png"), tr("Export"), ME_EXPORTIMAGE);
    _setAsBackground = addRow(kMoreMenu + QStringLiteral("SetAsBackground.png"),
                              tr("Set As Background"), ME_SETASBACKGROUND);
    _animation = addRow(kMoreMenu + QStringLiteral("Animation.png"), tr("Animation"),
                        ME_SMART_ANIMATION);
    _copy = addRow(kMoreMenu + QStringLiteral("Copy.png"), tr("Copy"), ME_COPY);
    _infiniteClone = addRow(kMoreMenu + QStringLiteral("InfinityClone.png"), tr("Infinite Clone"),
                            ME_INFINITECLONE);
    _copyToDocument = addRow(kMoreMenu + QStringLiteral("CopyToDocument.png"),
                             tr("Copy To Document"), ME_COPY_TO_DOCUMENT);
    _group = addRow(kMoreMenu + QStringLiteral("Group.png"), tr("Group"), ME_GROUP);
    _ungroup = addRow(kMoreMenu + QStringLiteral("Ungroup.png"), tr("Ungroup"), ME_UNGROUP);
    _addToResources = addRow(kMoreMenu + QStringLiteral("AddToResourceBank.png"),
                             tr("Add To Resource Bank"), ME_ADDTORESOURCES);
    _centre = addRow(kMoreMenu + QStringLiteral("Centre.png"), tr("Centre"), ME_CENTER);
    _radius = addRow(kMoreMenu + QStringLiteral("Radius.png"), tr("Radius"), ME_RADIUS);
    _readAloud
            = addRow(kMoreMenu + QStringLiteral("ReadAloud.png"), tr("Read Aloud"), ME_READALOUD);
    _inscribed = addRow(kMoreMenu + QStringLiteral("InscribeCircle.png"), tr("Inscribed Circle"),
                        ME_INSCRIBED);
    _toBack = addRow(kMoreMenu + QStringLiteral("SendToBack.png"), tr("Send Item To Back"),
                     ME_ITEM_TO_BACK);
    _toBottom = addRow(kMoreMenu + QStringLiteral("SendToBottom.png"), tr("Send Item To Bottom"),
                       ME_ITEM_TO_BOTTOM);
    _toFront = addRow(kMoreMenu + QStringLiteral("BringToFront.png"), tr("Bring Item To Front"),
                      ME_ITEM_TO_FRONT);
    _toTop = addRow(kMoreMenu + QStringLiteral("BringToTop.png"), tr("Bring Item To Top"),
                    ME_ITEM_TO_TOP);
    _handwriting = addRow(kMoreMenu + QStringLiteral("RecogniseHandwriting.png"),
                          tr("Recognize handwriting"), ME_HANDWRITING);
    _propertyEditor = addRow(QStringLiteral(":/icons/icons/classicMenu/property.png"),
                             tr("Show Property Editor"), ME_SHOWPROPERTYBROWSER);
    _imageOcr = addRow(QStringLiteral(":/icons/icons/imageOcr/menuIcon.png"), tr("Image OCR"),
                       ME_IMAGE_OCR);
    _imageSlice = addRow(kMoreMenu + QStringLiteral("ImageSlice.png"), tr("Image Slice"),
                         ME_IMAGE_SLICE);

    connect(_buttonDelete, &CustomWidget::clicked, this, &EditMenu::deleteItemRequest);
    connect(_buttonMore, &CustomWidget::clicked, this, &EditMenu::backToSelectionMenu);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &EditMenu::updateScale);
    // Has to follow the addRow() calls: it leads to placeRows(), which reads _rows.first() and so
    // needs at least one row.
    updateScale();
}

// Appends a row and routes its click to itemClicked(). The order of the calls is the order on the
// screen, because placeRows() walks _rows from front to back.
EditMenuEntry *EditMenu::addRow(const QString &icon, const QString &caption, MenuEntry entry)
{
    auto *row = new EditMenuEntry(_mainWidget);
    row->setup(icon, caption, entry);
    connect(row, &EditMenuEntry::entryClicked, this, &EditMenu::itemClicked);
    _mainLayout->addWidget(row, _rows.size(), 0);
    _rows.append(row);
    return row;
}

// Starts from what the number of objects, the first type and desktop mode allow, then applies the
// order mode, and last lets each object's type take rows away or add its special ones.
void EditMenu::updateEntries(const QList<int> &types)
{
    // Kept so that showEntries(false) can bring back the normal list after the order mode, which
    // passes no types.
    if (!types.isEmpty() && types != _types)
        _types = types;
    const int n = types.size();
    const int first = n > 0 ? types.first() : int(ToolSelection::T_NONE);
    const bool desktop = Settings::instance()->desktopModeActive;

    for (EditMenuEntry *row : {_propertyEditor, _editHyperlink, _export})
        row->setVisible(n == 1);
    for (EditMenuEntry *row : {_animation, _cut, _clone, _copy, _infiniteClone, _order, _mirrored,
                               _flip, _lock, _replay, _centre, _radius, _inscribed})
        row->setVisible(true);
    _copyToDocument->setVisible(desktop);
    _group->setVisible(n > 1);
    _ungroup->setVisible(n == 1 && first == ToolSelection::T_GROUP);
    _setAsBackground->setVisible(!desktop && n == 1 && first == ToolSelection::T_IMAGE);
    _readAloud->setVisible(n == 1 && first == ToolSelection::T_TEXT && TextToSpeech::isAvailable());
    for (EditMenuEntry *row : {_addToResources, _imageOcr, _imageSlice, _handwriting})
        row->setVisible(false);

    const QList<EditMenuEntry *> orderRows = {_toBack, _toBottom, _toFront, _toTop};
    if (_orderMode) {
        // _propertyEditor, _setAsBackground and _readAloud are not named here: they need n == 1,
        // and showEntries() enters this mode with an empty list, which has hidden them already.
        for (EditMenuEntry *row : {_animation, _cut, _clone, _copyToDocument, _copy, _infiniteClone,
                                   _order, _group, _ungroup, _mirrored, _flip, _lock,
                                   _editHyperlink, _replay, _centre, _radius, _inscribed, _export})
            row->setVisible(false);
        for (EditMenuEntry *row : orderRows)
            row->setVisible(true);
    } else {
        for (EditMenuEntry *row : orderRows)
            row->setVisible(false);
    }
    fitToContent();

    // These three rows start visible in the normal list and no case below shows them again, so one
    // text among several circles is enough to remove them for the whole selection.
    const auto hideMarkers = [this] {
        _centre->setVisible(false);
        _radius->setVisible(false);
        _inscribed->setVisible(false);
    };
    for (int type : types) {
        const ToolSelection::Tools group = ToolSelection::toolGroup(type);
        qDebug() << "--- item type:" << group << type;
        switch (group) {
        case ToolSelection::T_PEN:
        case ToolSelection::T_GROUP:
            _handwriting->setVisible(true);
            hideMarkers();
            break;
        case ToolSelection::T_LINE:
        case ToolSelection::T_MULTIMEDIA:
        case ToolSelection::T_VIDEO_GIF:
            hideMarkers();
            if (n == 1 && type == ToolSelection::T_VIDEO_GIF)
                _imageSlice->setVisible(true);
            break;
        case ToolSelection::T_TEXT:
        case ToolSelection::T_SHAPE_2DCOORDSYSTEM:
        case ToolSelection::T_SHAPE_3DCOORDSYSTEM:
        case ToolSelection::T_CHART:
        case ToolSelection::T_TABLE:
            hideMarkers();
            break;
        case ToolSelection::T_SHAPE:
        case ToolSelection::T_COMPLEX_SHAPE:
            // A circle keeps centre and radius, the two triangle types keep the inscribed circle,
            // and another shape loses all three. A circle selected together with a triangle also
            // ends with none, as each removes the other's rows.
            if (type != ToolSelection::T_SHAPE_CIRCLE) {
                _centre->setVisible(false);
                _radius->setVisible(false);
            }
            if (type != ToolSelection::T_SHAPE_TRIANGLE
                && type != ToolSelection::T_SHAPE_RIGHT_TRIANGLE)
                _inscribed->setVisible(false);
            break;
        case ToolSelection::T_IMAGE:
            hideMarkers();
            if (n == 1) {
                _imageOcr->setVisible(true);
                _imageSlice->setVisible(true);
            }
            break;
        case ToolSelection::T_WEBVIEW:
        case ToolSelection::T_SCRATCHCARD:
            if (group == ToolSelection::T_WEBVIEW) {
                _cut->setVisible(false);
                _mirrored->setVisible(false);
            }
            hideMarkers();
            // Hides _copyToDocument even where desktop mode has shown it above.
            for (EditMenuEntry *row :
                 {_lock, _editHyperlink, _replay, _animation, _copyToDocument, _export})
                row->setVisible(false);
            break;
        default:
            break;
        }
    }
    // Needed again because the loop may have changed which rows are shown, and placeRows() gives
    // cells to those alone.
    fitToContent();
}

// The mode has to be set before updateEntries() reads it. Entering the order list passes no types,
// so _types survives; leaving it passes _types and rebuilds the rows for the same selection.
void EditMenu::showEntries(bool orderMode)
{
    _orderMode = orderMode;
    updateEntries(orderMode ? QList<int>() : _types);
}

// setParent() with a parent alone resets the window type, which would make the menu a plain child
// widget, so the flags are saved and set again. Qt hides a widget whose parent changes, so it has
// to be shown afterwards.
void EditMenu::setParentKeepingFlags(QWidget *parent)
{
    const Qt::WindowFlags flags = windowFlags();
    setParent(parent);
    setWindowFlags(flags);
}

// A real command is announced by clickedMenu, after backToSelectionMenu where that applies. The
// stacking test is a range over the enum: the values from ME_ITEM_TO_FRONT to ME_ITEM_TO_BOTTOM
// must stay adjacent, and a new value put between them would leave the list open too.
void EditMenu::itemClicked(EditMenu::MenuEntry entry)
{
    if (entry == ME_INVALID) {
        // sender() is the clicked row only while the slot runs through that row's signal. A click
        // on the title ends here without effect.
        if (sender() == _order)
            showEntries(true);
        return;
    }
    // The stacking commands leave the list open, so an object can be moved several steps.
    if (entry < ME_ITEM_TO_FRONT || entry > ME_ITEM_TO_BOTTOM)
        emit backToSelectionMenu();
    emit clickedMenu(entry);
}

// Computes each size afresh from the unscaled constants, so repeated changes pile up no rounding
// error. Fractions are cut off: at 1.25 a row is given 247 by 47 and a header button 57 by 57. The
// margin and the layout follow because they read these sizes.
void EditMenu::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    _buttonMore->setMinMaxDimensions(int(kHeaderButton * scale), int(kHeaderButton * scale));
    _buttonDelete->setMinMaxDimensions(int(kHeaderButton * scale), int(kHeaderButton * scale));
    for (EditMenuEntry *row : findChildren<EditMenuEntry *>()) {
        row->setMinMaxDimensions(int(kRowWidth * scale), int(kRowHeight * scale));
        row->textWidget()->setTextPixelSize(int(kCaptionPixelSize * scale));
    }
    setHeaderMargin();
    fitToContent();
}

// Fills what the two buttons leave of the row: 198 - 46 - 46 with a spacing of 6 gives a right
// margin of 100. Too narrow a row gives 0 instead of a negative margin.
void EditMenu::setHeaderMargin()
{
    // The header is exactly as wide as a row.
    const int rowWidth = _rows.isEmpty() ? 0 : _rows.first()->width();
    QMargins margins = _headerLayout->contentsMargins();
    margins.setRight(qMax(0, rowWidth - _buttonMore->width() - _buttonDelete->width()
                                     - _headerLayout->spacing()));
    _headerLayout->setContentsMargins(margins);
}

// A negative limit is stored as 0, which means no limit. Passing the stored value again costs no
// new layout.
void EditMenu::setHeightLimit(int limit)
{
    if (limit == _heightLimit)
        return;
    _heightLimit = qMax(0, limit);
    fitToContent();
}

// Takes the rows out of the grid and puts the shown ones back column by column, in list order.
// With a limit of 400, a button of 46 and rows of 38, the room is 400 - 1 - 46 - 5 - 2 = 346,
// enough for 9 rows; 20 shown rows then need 3 columns, evened out to 7, 7 and 6.
void EditMenu::placeRows()
{
    QList<EditMenuEntry *> shown;
    for (EditMenuEntry *row : qAsConst(_rows)) {
        _mainLayout->removeWidget(row);
        // isHidden() tells the row's own state; isVisible() would be false for all rows while the
        // menu itself is not on the screen.
        if (!row->isHidden())
            shown.append(row);
    }
    const int rowHeight = _rows.first()->minimumHeight();
    const QMargins outer = _layout->contentsMargins();
    const QMargins inner = _mainLayout->contentsMargins();
    const int room = _heightLimit - outer.top() - outer.bottom() - _buttonMore->minimumHeight()
                     - _layout->spacing() - inner.top() - inner.bottom();
    int perColumn = shown.size();
    if (_heightLimit > 0 && rowHeight > 0)
        perColumn = qMax(1, room / rowHeight);
    // Rounds up. The inner qMax() prevents a division by zero when no row is shown. Without a
    // limit perColumn is the number of shown rows, which gives one column.
    _columns = qMax(1, (shown.size() + perColumn - 1) / qMax(1, perColumn));
    // The columns share the rows evenly, the first one the longest.
    perColumn = qMax(1, (shown.size() + _columns - 1) / _columns);
    for (int i = 0; i < shown.size(); ++i)
        _mainLayout->addWidget(shown.at(i), i % perColumn, i / perColumn);

    const double scale = Settings::instance()->uiScale;
    // The first column's 200 already includes the grid margins, so a further column adds just a
    // row's width: 3 columns take 200 + 2 * 198 = 596.
    _mainWidget->setMinMaxWidth(int(kMenuWidth * scale)
                                + (_columns - 1) * _rows.first()->minimumWidth());
}

// Works from the inside out: rows, grid, list, outer layout, window. activate() does the pending
// layout at once instead of waiting for Qt's posted layout request, so each adjustSize() measures
// the rows as just placed.
void EditMenu::fitToContent()
{
    placeRows();
    _mainLayout->activate();
    _mainWidget->adjustSize();
    _layout->activate();
    adjustSize();
}

#include "moc_editmenu.cpp"
