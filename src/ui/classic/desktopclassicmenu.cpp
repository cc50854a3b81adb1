/*
 * Shows the column of tools used over the desktop, together with its pop-ups. The constructor
 * creates the items and pop-ups; showMenu() then measures the screen, lays out what fits and
 * leaves the rest to the "More..." pop-up. A click reaches clickedHandler(), which maps the item's
 * name to a command number and picks a tool, opens a pop-up or sends a signal. The pop-ups are
 * siblings of the column, so they are placed, hidden and deleted separately. Changes of the
 * current tool come back through checkToolSelection(), which marks the matching item.
 */
#include "desktopclassicmenu.h"

#include "classicbarcommon.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "moverwidget.h"
#include "positionwidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QLayout>
#include <QMoveEvent>
#include <QVBoxLayout>

namespace {
// The macro marks the text for the translation tools and yields it unchanged, so the constant
// holds the source text, which also serves as the key in m_itemIds.
const QString kAppModeName = QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "Application Mode"));
const QString kCloseName = QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "Close Application"));
constexpr int kLayoutSpacing = 2;
constexpr int kAppModeCommand = 18;
// The column never takes more than this share of the screen's height.
constexpr double kMaxHeightShare = 0.8;

// One row of the column. The name is both the text to translate and the key of the item, and the
// command is the number that clickedHandler() switches on, so it is independent of the display
// order.
struct ColumnEntry
{
    const char *name;
    const char *icon;
    int command;
};

// The column's items in display order; "More..." is always the last. Their names are
// translated in the classic bar's context, so that an item reads alike on both.
const ColumnEntry kColumnEntries[] = {
        {QT_TRANSLATE_NOOP("ClassicMenu", "Select"), "select.png", 0},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Context Menu"), "contextMenu.png", 1},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Undo"), "undo.png", 2},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Redo"), "redo.png", 3},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Zoom"), "zoom.png", 4},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Roam"), "roam.png", 5},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Floating Menu"), "floatingToolbar.png", 23},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Pens"), "pen.png", 6},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Line"), "line.png", 7},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Property"), "property.png", 8},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Eraser"), "Eraser.png", 9},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Text"), "text.png", 10},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Scratch Card"), "scratch.png", 12},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Fill"), "fill.png", 13},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Border Fill"), "borderFill.png", 14},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Insert"), "insert.png", 15},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Resource Bank"), "resource.png", 21},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Math Tools"), "math.png", 16},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Screen Capture"), "Others/screenCapture.png", 22},
        {QT_TRANSLATE_NOOP("ClassicMenu", "Others"), "others.png", 17},
        {QT_TRANSLATE_NOOP("ClassicMenu", "External Apps"), "customToolsIcon.png", 19},
        {QT_TRANSLATE_NOOP("ClassicMenu", "More..."), "dir.png", 20},
};

// Takes every item out of a layout without deleting the widgets: the column's items move
// between the column and the More pop-up.
void emptyLayout(QLayout *layout)
{
    // takeAt() hands over the layout's own wrapper for a widget. Deleting that wrapper frees
    // nothing of the widget, which keeps its parent until another layout takes it.
    while (QLayoutItem *child = layout->takeAt(0))
        delete child;
}
} // namespace

DesktopClassicMenu::DesktopClassicMenu(QWidget *parent)
    : CustomWidget(parent)
    , m_lastDir(QString())
{
    Settings *settings = Settings::instance();
    // The scale is read before anything is built, since the sizes of the column and its items are
    // derived from it.
    m_scale = settings->uiScale;
    setBackgroundColor(ClassicBarCommon::kPanelColour);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hints only, no window type: the menu stays a child of the overlay it stands on.
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    m_screenRect = availableScreenGeometry();
    m_isOnRight = true;
    initToolMaps();

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kLayoutSpacing);
    setMinMaxWidth(scaled(50));

    buildItems();
    m_mover = new MoverWidget(this);
    m_positionWidget = new PositionWidget(this);

    buildMoreDialog();
    // The pop-ups' item names read as the classic bar's rows have them; the two names only
    // this column has are marked for translation where they stand.
    m_zoomDialog = newPopup();
    fillPopup(m_zoomDialog,
              {{QStringLiteral("Zoom in"), QStringLiteral("Zoom/zoom-in.png")},
               {QStringLiteral("Zoom out"), QStringLiteral("Zoom/zoom-out.png")},
               {QStringLiteral("Zoom area"), QStringLiteral("Zoom/zoom.png")}},
              &DesktopClassicMenu::clickedZoomItem);
    m_pensDialog = newPopup();
    fillPopup(m_pensDialog,
              {{QStringLiteral("Pencil"), QStringLiteral("Pen/pencil.png")},
               {QStringLiteral("Magic Pencil"), QStringLiteral("Pen/penMagic.png")},
               {QStringLiteral("Point to Point"), QStringLiteral("Pen/penP2P.png")},
               {QStringLiteral("Highlighter"), QStringLiteral("Pen/penHighlighter.png")},
               {QStringLiteral("Soft Brush"), QStringLiteral("Pen/penSoft.png")},
               {QStringLiteral("Calligraphic Pen"), QStringLiteral("Pen/penCalligraph.png")}},
              &DesktopClassicMenu::clickedPenItem);
    buildLinesDialog();
    buildSettingsDialog();
    m_eraserDialog = newPopup();
    fillPopup(m_eraserDialog,
              {{QStringLiteral("Small"), QStringLiteral("Eraser/eraserSmall.png")},
               {QStringLiteral("Medium"), QStringLiteral("Eraser/eraserMiddle.png")},
               {QStringLiteral("Big"), QStringLiteral("Eraser/eraserBig.png")},
               {QStringLiteral("Ellipse Eraser"), QStringLiteral("Eraser/eraserEllipse.png")},
               {QStringLiteral("Object Eraser"), QStringLiteral("Eraser/eraserObject.png")},
               {QStringLiteral("Page Eraser"), QStringLiteral("Eraser/eraserPage.png")}},
              &DesktopClassicMenu::clickedEraserItem);
    m_scratchDialog = newPopup();
    fillPopup(m_scratchDialog,
              {{QStringLiteral("Scratch Card Area"), QStringLiteral("Scratch/scratchArea.png")},
               {QStringLiteral("Scratch Card Brush"), QStringLiteral("Scratch/scratchBrush.png")}},
              &DesktopClassicMenu::clickedScratchItem);
    m_insertDialog = newPopup();
    fillPopup(m_insertDialog,
              {{QStringLiteral("Office"), QStringLiteral("Insert/office.png")},
               {QStringLiteral("Image"), QStringLiteral("Insert/image.png")},
               {QStringLiteral("Flash"), QStringLiteral("Insert/flash.png")},
               {QStringLiteral("Video"), QStringLiteral("Insert/video.png")},
               {QStringLiteral("Chart"), QStringLiteral("Insert/chart.png")},
               {QStringLiteral("Table"), QStringLiteral("Insert/table.png")},
               {QStringLiteral("Background Colour"), QStringLiteral("Insert/bgColor.png")},
               {QStringLiteral("Background Image"), QStringLiteral("Insert/bgImage.png")},
               {QStringLiteral("Clear Background"), QStringLiteral("Insert/bgClear.png")}},
              &DesktopClassicMenu::clickedInsertItem);
    m_mathDialog = newPopup();
    fillPopup(m_mathDialog,
              {{QStringLiteral("Ruler"), QStringLiteral("Math/ruler.png")},
               {QStringLiteral("Triangle"), QStringLiteral("Math/triangle.png")},
               {QStringLiteral("Protractor"), QStringLiteral("Math/protractor.png")},
               {QStringLiteral("GeoProtractor"), QStringLiteral("Math/geoprotractor.png")},
               {QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "Protractor180360")),
                QStringLiteral("Math/protractor_180_360.png")},
               {QStringLiteral("Compasses"), QStringLiteral("Math/compasses.png")},
               {QStringLiteral("Function"), QStringLiteral("Math/function.png")},
               {QStringLiteral("Math Formula"), QStringLiteral("Math/mathFormula.png")}},
              &DesktopClassicMenu::clickedMathItem);
    // "Full Screen Edit" is left out: on one path the menu already stands in the full-screen
    // window, and the desktop overlay has no way into it.
    m_othersDialog = newPopup();
    fillPopup(m_othersDialog,
              {{QStringLiteral("Shade"), QStringLiteral("Others/shade.png")},
               {QStringLiteral("Black Screen"), QStringLiteral("Others/blackScreen.png")},
               {QStringLiteral("Screen Capture"), QStringLiteral("Others/screenCapture.png")},
               {QStringLiteral("Screen Record"), QStringLiteral("Others/screenRecord.png")},
               {QStringLiteral("Spotlight"), QStringLiteral("Others/spotlight.png")},
               {QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "Exhibition Stand")),
                QStringLiteral("Others/exhibition.png")},
               {QStringLiteral("On-Screen Keyboard"), QStringLiteral("Others/keyboard.png")}},
              &DesktopClassicMenu::clickedOthersItem);
    buildExternalAppsDialog();

    // findChild() looks for the object name, so these strings must agree with the names given to
    // the pop-up items. A null result does no harm later, because clickedHandler() tests each
    // pointer before using it.
    m_selectedPenItem = m_pensDialog->findChild<CustomWidget *>(QStringLiteral("Pencil"));
    m_selectedEraserItem = m_eraserDialog->findChild<CustomWidget *>(QStringLiteral("Small"));
    m_selectedScratchItem
            = m_scratchDialog->findChild<CustomWidget *>(QStringLiteral("Scratch Card Area"));

    // Selection is the tool at the start, and its item is the first of the column. The tool is set
    // before the signal is connected, so this change does not yet run checkToolSelection().
    m_selectedMainItem = m_items.value(0);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
            &DesktopClassicMenu::checkToolSelection);
    connect(settings, &Settings::scaleUpdateRequest, this, &DesktopClassicMenu::updateScale);
    m_moreClickSwallowed = false;
}

// The pop-ups stand in the parent, beside the column; they go with the menu, so that a menu
// replaced under another parent leaves nothing behind.
DesktopClassicMenu::~DesktopClassicMenu()
{
    // The parent may have destroyed a pop-up already, in which case its QPointer is null.
    // deleteLater() waits for the event loop, so a pop-up that is still handling an event is not
    // deleted under it.
    for (const QPointer<CustomWidget> &popup : qAsConst(m_popups)) {
        if (popup)
            popup->deleteLater();
    }
}

QRect DesktopClassicMenu::availableScreenGeometry() const
{
    return Settings::instance()->currentScreenAvailableGeometry();
}

void DesktopClassicMenu::initToolMaps()
{
    const Settings *settings = Settings::instance();
    // Copies width and colour of each stored pen tool into the menu's own maps, which can then
    // differ from the settings.
    for (auto it = settings->penTools.cbegin(); it != settings->penTools.cend(); ++it) {
        m_toolSizes.insert(it.key(), it.value().pen.width());
        m_toolColors.insert(it.key(), it.value().pen.color());
    }
    // Point to Point and Line take the plain pen's width and colour, replacing anything the loop
    // entered for them: a pen of width 4 gives both width 4. Border fill and shapes take the
    // colour alone. Without a stored pen the width is 0 and the colour invalid.
    const int penWidth = m_toolSizes.value(ToolSelection::T_PEN_PEN, 0);
    const QColor penColour = m_toolColors.value(ToolSelection::T_PEN_PEN);
    m_toolSizes.insert(ToolSelection::T_PEN_POINT2POINT, penWidth);
    m_toolSizes.insert(ToolSelection::T_LINE, penWidth);
    m_toolColors.insert(ToolSelection::T_PEN_POINT2POINT, penColour);
    m_toolColors.insert(ToolSelection::T_LINE, penColour);
    m_toolColors.insert(ToolSelection::T_FILL_BORDER, penColour);
    m_toolColors.insert(ToolSelection::T_SHAPE, penColour);
    // The fill tool always paints: a stored "no fill", which new shapes keep, gives it black,
    // the default fill colour.
    m_toolColors.insert(ToolSelection::T_FILL,
                        settings->fillColor.isValid() ? settings->fillColor : QColor(Qt::black));
}

void DesktopClassicMenu::buildItems()
{
    // Names are mapped to commands for the whole table before the first item is created. m_items
    // then follows the table's order, which makes its last element "More...", as showMenu() relies
    // on.
    for (const ColumnEntry &entry : kColumnEntries)
        m_itemIds.insert(QString::fromLatin1(entry.name), entry.command);
    m_itemIds.insert(kAppModeName, kAppModeCommand);

    for (const ColumnEntry &entry : kColumnEntries) {
        CustomWidget *widget
                = createWidget(QString::fromLatin1(entry.name),
                               ClassicBarCommon::kIconFolder + QString::fromLatin1(entry.icon));
        widget->setFocusPolicy(Qt::ClickFocus);
        connect(widget, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedHandler);
        m_items.append(widget);
    }
    // The item for the application mode stays out of m_items, so it is never among those moved to
    // the "More..." pop-up.
    m_appModeItem = createWidget(kAppModeName,
                                 ClassicBarCommon::kIconFolder + QStringLiteral("qorvIcon.png"));
    m_appModeItem->setFocusPolicy(Qt::ClickFocus);
    connect(m_appModeItem, &CustomWidget::clicked, this, &DesktopClassicMenu::clickedHandler);
    // The close item exists just when the program starts in desktop mode. Otherwise the pointer
    // stays null, which showMenu() and itemSlots() allow for. It has a slot of its own and needs
    // no command number.
    if (Settings::instance()->startInDesktopMode) {
        m_closeItem = createWidget(kCloseName,
                                   ClassicBarCommon::kIconFolder + QStringLiteral("QuitApp.png"));
        connect(m_closeItem, &CustomWidget::clicked, this, &DesktopClassicMenu::closeApplication);
    }
}

// Pressing a column item takes the focus, so that an open pop-up closes as it loses it.
CustomWidget *DesktopClassicMenu::createWidget(const QString &name, const QString &iconPath)
{
    auto *widget = new CustomWidget(this);
    // The side of 44 is counted on by showMenu(), itemSlots() and showMoreActions(), which work
    // out how many items fit. A different size has to be changed in all of them.
    widget->setMinMaxDimensions(scaled(44), scaled(44));
    ClassicBarCommon::nameItem(widget, name);
    widget->setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    widget->setGrayOnDisable(true, {}, ClassicBarCommon::kGrayFactor);
    widget->setBackgroundColors(QColor(), ClassicBarCommon::kCheckedColour);
    return widget;
}

void DesktopClassicMenu::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ClassicBarCommon::renameItems(this);
    // A language change may arrive before the constructor has built this pop-up, so the pointer is
    // tested.
    if (m_settingsDialog)
        captionSettingsDialog();
}

CustomWidget *DesktopClassicMenu::addAction(const QString &name, const QString &iconPath)
{
    return ClassicBarCommon::addBarItem(this, createWidget(name, iconPath),
                                        &DesktopClassicMenu::clickedHandler, &m_items);
}

CustomWidget *DesktopClassicMenu::item(const QString &name) const
{
    // The application mode and close items are not in m_items and are handed over separately, so
    // that they can be found by name too.
    return ClassicBarCommon::findItem(m_items, name, {m_appModeItem, m_closeItem});
}

CustomWidget *DesktopClassicMenu::popup(Popup which) const
{
    // The order of this list must follow the values of Popup, which serve as its index. value()
    // gives null for an index outside the list.
    const QList<CustomWidget *> popups = {
            m_zoomDialog,    m_pensDialog,   m_linesDialog, m_settingsDialog, m_eraserDialog,
            m_scratchDialog, m_insertDialog, m_mathDialog,  m_othersDialog,   m_externalAppsDialog};
    return popups.value(int(which));
}

void DesktopClassicMenu::setDocument(BDocument *document)
{
    // Undo and Redo work on this document; it is read at the moment of the click, so a new one
    // takes effect at once.
    m_document = document;
}

void DesktopClassicMenu::setResourceBankDialog(CustomWidget *dialog)
{
    // Until a dialog is set here, the resource bank command does nothing.
    m_resourceBankDialog = dialog;
}

// Placing ----------------------------------------------------------------------------------

void DesktopClassicMenu::showMenu()
{
    // The screen is measured on each showing, because its size or the current screen can change in
    // between.
    m_screenRect = availableScreenGeometry();
    m_mover->setScreenRect(m_screenRect);
    // showMenu() runs again and again, and without the unique connection each run would add
    // another one, so that a single signal would lay out the column several times. hideMenu() and
    // the application mode command remove it.
    connect(ToolSelection::instance(), &ToolSelection::showDesktopMenu, this,
            &DesktopClassicMenu::showMenu, Qt::UniqueConnection);
    m_moreClickSwallowed = false;
    // The stored list may have changed since the pop-up was filled.
    buildExternalAppsItems();

    // Example at scale 1 with the 22 items of the table on a screen 1080 high: a row takes 46
    // pixels, all rows 1012, and the limit of 0.8 gives 864, so the height is 864.
    const int n = m_items.size();
    const double row = m_layout->spacing() + 44 * m_scale;
    const int height = qMin(int(row * n), int(kMaxHeightShare * m_screenRect.height()));
    // Coordinates in the parent, which covers the screen.
    const int x = int(m_screenRect.width() - 46 * m_scale);
    // The column is centred vertically: with a height of 864 on 1080 it starts at 108. For a
    // screen 1920 wide, x is 1874.
    const int y = int((m_screenRect.height() - height) * 0.5);
    setGeometry(x, y, scaled(46), height);
    // Widened by what it holds, the column still ends at the screen's edge.
    if (x + width() > m_screenRect.width())
        move(m_screenRect.width() - width(), y);
    qDebug() << "Moving classic desktop menu to:" << pos() << "height:" << height;
    // Counted from the height set above; showMoreActions() repeats the count from the column's
    // actual height, and both must split the items alike.
    const int fitting = itemSlots(height);

    // The layout is filled from the start each time, since the number of fitting items may differ.
    // Adding a widget also brings it back from the "More..." pop-up, as the layout makes it a
    // child of the column again.
    emptyLayout(m_layout);
    m_layout->addWidget(m_mover, 0, Qt::AlignHCenter);
    CustomWidget *more = m_items.last();
    // n - 1 is the number of items without "More...". With 22 items and 15 slots, items 0 to 13
    // are shown, "More..." takes the fifteenth slot and items 14 to 20 are hidden. With 21 slots
    // or more all of them fit and "More..." itself is hidden.
    if (fitting < n - 1) {
        // The last slot holds "More...", which offers the items that found no room.
        for (int i = 0; i <= fitting - 2; ++i) {
            m_layout->addWidget(m_items.at(i), 0, Qt::AlignHCenter);
            m_items.at(i)->show();
        }
        // With no slot at all, fitting - 1 would be -1; the lower bound of 0 hides every item but
        // "More...", which still gives access to them.
        for (int i = qMax(0, fitting - 1); i <= n - 2; ++i)
            m_items.at(i)->hide();
        m_layout->addWidget(more, 0, Qt::AlignBottom | Qt::AlignHCenter);
        more->show();
    } else {
        for (int i = 0; i <= n - 2; ++i) {
            m_layout->addWidget(m_items.at(i), 0, Qt::AlignHCenter);
            m_items.at(i)->show();
        }
        more->hide();
    }
    // Added in both cases, below the items; itemSlots() has already set its height aside.
    m_layout->addWidget(m_appModeItem, 0, Qt::AlignHCenter);
    m_appModeItem->show();
    if (m_closeItem) {
        m_layout->addWidget(m_closeItem, 0, Qt::AlignHCenter);
        m_closeItem->show();
    }
    m_layout->addWidget(m_positionWidget, 0, Qt::AlignHCenter);
    m_positionWidget->show();
    m_layout->update();
    show();
    // A board view put into the same window later would otherwise cover the column.
    raise();
    checkToolSelection();
}

int DesktopClassicMenu::itemSlots(int columnHeight) const
{
    // The column's other widgets stand in it too, each with the layout's spacing after it.
    const int spacing = m_layout->spacing();
    // Each widget is counted with one spacing, but the last one has none after it, so one spacing
    // is added first. Then n items need exactly n times side plus spacing.
    int room = columnHeight + spacing;
    for (const QWidget *widget :
         {static_cast<const QWidget *>(m_mover), static_cast<const QWidget *>(m_appModeItem),
          static_cast<const QWidget *>(m_closeItem),
          static_cast<const QWidget *>(m_positionWidget)}) {
        // The close item may be null and then takes no room.
        if (widget)
            room -= widget->minimumHeight() + spacing;
    }
    // At scale 1 with a spacing of 2, a column of 864 starts with 866. If the mover, the
    // application mode item and the position widget are each 44 high, 138 go to them and 728
    // remain, and 728 / 46 gives 15 whole slots. Too little room gives 0, never a negative count.
    return qMax(0, room / (scaled(44) + spacing));
}

void DesktopClassicMenu::hideMenu()
{
    // After this the showDesktopMenu signal no longer brings the column back; a direct call of
    // showMenu() connects it again.
    disconnect(ToolSelection::instance(), &ToolSelection::showDesktopMenu, this,
               &DesktopClassicMenu::showMenu);
    // Hiding the column does not hide the pop-ups, which are children of its parent, so each is
    // hidden here and the record of the open one is cleared.
    for (const QPointer<CustomWidget> &popup : qAsConst(m_popups)) {
        if (popup)
            popup->hide();
    }
    m_openItem = nullptr;
    m_openPopup = nullptr;
    hide();
}

void DesktopClassicMenu::moveEvent(QMoveEvent *event)
{
    // Decides on which side pop-ups open, so that they have room: with a screen 1920 wide, a
    // column centred at 1896 is past 960 and counts as right, and its pop-ups open to the left.
    m_isOnRight = geometry().center().x() >= m_screenRect.width() / 2.0;
    CustomWidget::moveEvent(event);
}

void DesktopClassicMenu::showMoreActions(QRect rect)
{
    const int n = m_items.size();
    // The items the column has no room for, as showMenu split them.
    const int fitting = itemSlots(height());
    auto *layout = static_cast<QGridLayout *>(m_moreDialog->layout());
    // Items from an earlier opening are taken out first; the set may be another one now.
    emptyLayout(layout);
    m_moreDialog->update();

    // As many items in a column as the screen's height holds, the rest in columns beside it.
    const int spacing = qMax(0, layout->spacing());
    const int side = scaled(44);
    // Counts the items that were left out: with 22 items and 15 slots, 21 less the 14 shown gives
    // 7.
    const int count = qMax(0, n - 1 - qMax(0, fitting - 1));
    // The upper bound is at least 1, so the divisions below never divide by zero, even with no
    // item to show.
    const int perColumn
            = qBound(1, (m_screenRect.height() + spacing) / (side + spacing), qMax(1, count));
    for (int i = qMax(0, fitting - 1), slot = 0; i <= n - 2; ++i, ++slot) {
        // Fills the grid downwards, column by column: with 4 to a column, slot 5 lands in row 1 of
        // column 1. The layout makes the item a child of the pop-up, and it must be shown again
        // because showMenu() hid it.
        layout->addWidget(m_items.at(i), slot % perColumn, slot / perColumn);
        m_items.at(i)->setVisible(true);
    }
    // Rounds up, so a partly filled column counts: 7 items with 4 to a column make 2 columns. With
    // a side of 44 and a spacing of 2 that gives a width of 90 and a height of 182.
    const int columns = (count + perColumn - 1) / perColumn;
    const int lines = qMin(count, perColumn);
    const int w = qMax(side, columns * (side + spacing) - spacing);
    const int h = qMax(0, lines * (side + spacing) - spacing);
    // The rectangle is in the column's coordinates, while the pop-up is placed in those of the
    // parent.
    const QPoint centre = mapToParent(rect.center());
    int y = int(centre.y() - h * 0.5);
    // A pop-up 320 high beside an item centred at 1000 would run from 840 to 1160; on a screen
    // 1080 high it moves up to 760. The top edge is tested afterwards, so it wins when the pop-up
    // is higher than the screen.
    if (y + h > m_screenRect.height())
        y = m_screenRect.height() - h;
    // On a short screen the list starts at the top edge, so that its first items stay in reach.
    if (y < 0)
        y = 0;
    const int x = m_isOnRight ? this->x() - w - 2 : geometry().right() + 2;
    m_moreDialog->setGeometry(x, y, w, h);
    m_moreDialog->showWidget(false, true);
    m_moreDialog->raise();
    m_moreDialog->update();
}

QPoint DesktopClassicMenu::getDialogPos(CustomWidget *sender, CustomWidget *dialog) const
{
    // Positions are the parent's, which covers the screen; an item in the More pop-up is
    // mapped through it.
    QWidget *host = parentWidget();
    // mapTo() needs an ancestor of the item. The parent is one for items in the column and in the
    // "More..." pop-up alike. Without a parent the column is a window itself, and global
    // coordinates are used.
    const QPoint centre = host ? sender->mapTo(host, sender->rect().center())
                               : sender->mapToGlobal(sender->rect().center());
    int y = int(centre.y() - dialog->height() * 0.5);
    if (m_screenRect.height() < y + dialog->height())
        y = m_screenRect.height() - dialog->height();
    // Beside an item near the top the pop-up starts at the top edge, all of it in reach.
    if (y < 0)
        y = 0;
    // For an item inside the "More..." pop-up the new one goes beside that pop-up instead of over
    // it. With that pop-up at x 1824, one 200 wide is placed at 1622 on the left.
    const QWidget *reference
            = isInMoreDialog(ClassicBarCommon::itemName(sender)) ? m_moreDialog : this;
    const int x = m_isOnRight ? reference->x() - dialog->width() - 2
                              : reference->geometry().right() + 2;
    return QPoint(x, y);
}

bool DesktopClassicMenu::isInMoreDialog(const QString &name) const
{
    return ClassicBarCommon::holdsItem(m_moreDialog, m_moreDialog, name);
}

// Column clicks ----------------------------------------------------------------------------

void DesktopClassicMenu::hideMore()
{
    m_moreDialog->hideWidget();
}

void DesktopClassicMenu::selectMainItem(CustomWidget *widget)
{
    ClassicBarCommon::moveCheck(&m_selectedMainItem, widget);
}

void DesktopClassicMenu::openPopup(CustomWidget *item, CustomWidget *popup)
{
    // The item and its pop-up are recorded before showing, so that the click and focus handlers
    // know what is open. Moving comes first too, as the position depends on the item clicked this
    // time.
    m_openItem = item;
    m_openPopup = popup;
    popup->move(getDialogPos(item, popup));
    popup->showWidget(false, true);
    // Pop-ups and column are siblings, so the newest has to be raised to lie above the others.
    popup->raise();
}

void DesktopClassicMenu::closePopup(CustomWidget *popup)
{
    // The record is cleared just when it names this pop-up; another one opened in the meantime
    // stays recorded.
    if (m_openPopup == popup) {
        m_openItem = nullptr;
        m_openPopup = nullptr;
    }
    popup->hideWidget();
}

// Serves the clicks of the column's items and of the same items while they stand in the "More..."
// pop-up. It finds the item through sender(), so it has to be reached by a signal and not called
// directly.
void DesktopClassicMenu::clickedHandler()
{
    // Taken before the pop-up is hidden: a click on "More..." while it is up closes it.
    const ClassicBarCommon::ItemClick click = ClassicBarCommon::beginItemClick(
            sender(), m_moreDialog, m_moreDialog, &m_openItem, &m_openPopup);
    if (!click.item)
        return;
    CustomWidget *widget = click.item;
    // A name missing from the map gives -1, which matches no case.
    const int number = m_itemIds.value(click.name, -1);

    ToolSelection *tools = ToolSelection::instance();
    switch (number) {
    case 0:
        ClassicBarCommon::chooseTool(&m_selectedMainItem, widget, ToolSelection::T_SELECTION,
                                     m_moreDialog);
        break;
    case 1:
        emit tools->showClassicMenu();
        break;
    case 4:
        openPopup(widget, m_zoomDialog);
        break;
    case 5:
        ClassicBarCommon::chooseTool(&m_selectedMainItem, widget, ToolSelection::T_CRUISE,
                                     m_moreDialog);
        break;
    case 6:
        selectMainItem(widget);
        openPopup(widget, m_pensDialog);
        // Sending the clicked signal of the pen chosen last runs the same slot as a real click, so
        // opening the pop-up also puts that pen in use again. Lines, erasers and the scratch card
        // work the same way.
        if (m_selectedPenItem)
            emit m_selectedPenItem->clicked();
        break;
    case 7:
        selectMainItem(widget);
        openPopup(widget, m_linesDialog);
        if (m_selectedLineItem)
            emit m_selectedLineItem->clicked();
        break;
    case 8:
        // Fitted to the screen the column stands on now.
        captionSettingsDialog();
        openPopup(widget, m_settingsDialog);
        break;
    case 9:
        selectMainItem(widget);
        openPopup(widget, m_eraserDialog);
        if (m_selectedEraserItem)
            emit m_selectedEraserItem->clicked();
        break;
    case 10:
        ClassicBarCommon::chooseTool(&m_selectedMainItem, widget, ToolSelection::T_TEXT,
                                     m_moreDialog);
        break;
    case 12:
        // The check mark is not moved here; checkToolSelection() moves it once a scratch card tool
        // becomes the current one.
        openPopup(widget, m_scratchDialog);
        if (m_selectedScratchItem)
            emit m_selectedScratchItem->clicked();
        break;
    case 13:
    case 14:
        selectMainItem(widget);
        ClassicBarCommon::applyTool(
                number == 13 ? ToolSelection::T_FILL : ToolSelection::T_FILL_BORDER,
                [this]() { updateSettingsDialog(); }, m_currentParams);
        break;
    case 15:
        openPopup(widget, m_insertDialog);
        // With the focus in the pop-up, a press elsewhere takes it away, which is what closes the
        // pop-up.
        m_insertDialog->setFocus(Qt::OtherFocusReason);
        break;
    case 16:
        // Sets the same record and position as openPopup(), but shows the pop-up by show() instead
        // of showWidget().
        m_openItem = widget;
        m_openPopup = m_mathDialog;
        m_mathDialog->move(getDialogPos(widget, m_mathDialog));
        m_mathDialog->show();
        m_mathDialog->raise();
        m_mathDialog->setFocus(Qt::OtherFocusReason);
        break;
    case 17:
        openPopup(widget, m_othersDialog);
        break;
    case kAppModeCommand:
        // Without this, a later showDesktopMenu signal would lay the column over the application
        // mode. The next showMenu() connects it again.
        disconnect(tools, &ToolSelection::showDesktopMenu, this, &DesktopClassicMenu::showMenu);
        Settings::instance()->appMode();
        hideMore();
        break;
    case 19:
        openPopup(widget, m_externalAppsDialog);
        break;
    case 20:
        // Only a press on "More..." itself, which hid the pop-up as it took the focus, or a
        // click while it is up, closes it; after any other focus change the click opens it.
        if (m_moreClickSwallowed || click.moreWasOpen) {
            // The flag counts for one click, so the next click on "More..." opens the pop-up
            // again.
            m_moreClickSwallowed = false;
            hideMore();
            break;
        }
        // The geometry is in the column's coordinates, as showMoreActions() expects.
        showMoreActions(widget->geometry());
        break;
    case 21:
        if (!m_resourceBankDialog)
            break;
        {
            // The bank keeps its width and takes the full screen height. With a width of 300 it
            // slides from x -300, just outside the left edge, to 0.
            const int width = m_resourceBankDialog->width();
            const int height = m_screenRect.height();
            // The bank slides between ends measured at some other size; here it comes in at
            // this one.
            m_resourceBankDialog->setAnimationGeometries(QRect(-width, 0, width, height),
                                                         QRect(0, 0, width, height));
            m_resourceBankDialog->setGeometry(0, 0, width, height);
            m_resourceBankDialog->showWidget(false, true);
        }
        hideMore();
        break;
    case 22:
        // The tool in use is dropped before the screenshot starts, and the menu's pop-up and the
        // column are hidden before the signal goes out.
        tools->setCurrentParams(ToolSelection::ToolParams(), false);
        tools->setCurrentTool(ToolSelection::T_NONE);
        hideMore();
        // The screenshot tool brings the menu back through showDesktopMenu when it closes.
        hide();
        // The column was hidden by hide() and not by hideMenu(), which would have cut the very
        // connection that brings it back.
        emit tools->showScreenshot();
        break;
    case 23:
        ClassicBarCommon::toggleFloatingMenu();
        break;
    case 2:
    case 3:
        // Undo and Redo share this call; the flag is true for command 3, Redo, and false for
        // command 2, Undo.
        ClassicBarCommon::stepHistory(m_document, number == 3, m_moreDialog);
        break;
    default:
        break;
    }
}

// Focus ------------------------------------------------------------------------------------

void DesktopClassicMenu::dialogHidden(QPoint globalPos)
{
    // The record of the open pop-up is passed by address, so the helper can clear it when that
    // pop-up closes.
    ClassicBarCommon::panelFocusLost(m_moreDialog, globalPos, &m_openItem, &m_openPopup);
}

void DesktopClassicMenu::moreDialogFocusOut(QPoint globalPos)
{
    // A press on "More..." takes the focus and closes the pop-up before the click arrives, so the
    // click alone would find it closed and open it again. The flag carries this over to command
    // 20, which clears it, as does showMenu().
    if (ClassicBarCommon::moreFocusLost(m_moreDialog, m_items.last(), globalPos))
        m_moreClickSwallowed = true;
}

// Current tool -----------------------------------------------------------------------------

void DesktopClassicMenu::checkToolSelection()
{
    // Runs on each change of the current tool, wherever it was made, and at the end of showMenu(),
    // so the mark follows the tool and not the last click.
    const int tool = ToolSelection::instance()->currentTool();
    QString name;
    // The scratch card and its eraser share one item, so both are tested by tool before the groups
    // are looked at.
    if (tool == ToolSelection::T_SCRATCHCARD || tool == ToolSelection::T_ERASER_SCRATCHCARD) {
        name = QStringLiteral("Scratch Card");
    } else {
        // Only the plain pens check "Pens" here: the column leaves Point to Point, Magic Pencil,
        // Border Fill and the shapes unchecked.
        const int group = ToolSelection::toolGroup(tool);
        name = group == ToolSelection::T_PEN ? QStringLiteral("Pens")
                                             : ClassicBarCommon::commonToolItem(group);
    }
    // The search covers m_items, so the application mode and close items are never checked here.
    // The main selection is passed by address and kept in step with the mark.
    ClassicBarCommon::checkOnly(m_items, name, &m_selectedMainItem);
}

#include "moc_desktopclassicmenu.cpp"
