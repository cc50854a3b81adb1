#include "classicmenu.h"

#include "classicbarcommon.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "model/bdocument.h"
#include "pages/pagesdialog.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/savefiledialog.h"
#include "widgets/base/barfit.h"
#include "widgets/base/boardarea.h"
#include "widgets/base/windowplacement.h"

#include <QCursor>
#include <QDebug>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
constexpr int kLayoutSpacing = 2;
// A row opens this far from the item that opened it.
constexpr int kRowGap = 5;
// The More row is this much taller than the bar's items.
constexpr int kMoreRowFrame = 2;

struct BarEntry
{
    int number; // -1: the item has no command
    const char *name;
    const char *icon;
};

// The bar's items in their order on the bar.
const BarEntry kBarEntries[] = {
        {0, QT_TRANSLATE_NOOP("ClassicMenu", "File"), "file.png"},
        {-1, QT_TRANSLATE_NOOP("ClassicMenu", "ScreenShare"), "ScreenshareOff.png"},
        {1, QT_TRANSLATE_NOOP("ClassicMenu", "Undo"), "undo.png"},
        {2, QT_TRANSLATE_NOOP("ClassicMenu", "Redo"), "redo.png"},
        {3, QT_TRANSLATE_NOOP("ClassicMenu", "New Page"), "newPage.png"},
        {4, QT_TRANSLATE_NOOP("ClassicMenu", "Delete Page"), "deletePage.png"},
        {5, QT_TRANSLATE_NOOP("ClassicMenu", "Previous"), "previousePage.png"},
        {32, QT_TRANSLATE_NOOP("ClassicMenu", "Pages"), "page.png"},
        {6, QT_TRANSLATE_NOOP("ClassicMenu", "Next"), "nextPage.png"},
        {7, QT_TRANSLATE_NOOP("ClassicMenu", "Context Menu"), "contextMenu.png"},
        {31, QT_TRANSLATE_NOOP("ClassicMenu", "Floating Menu"), "floatingToolbar.png"},
        {8, QT_TRANSLATE_NOOP("ClassicMenu", "Zoom"), "zoom.png"},
        {9, QT_TRANSLATE_NOOP("ClassicMenu", "Roam"), "roam.png"},
        {10, QT_TRANSLATE_NOOP("ClassicMenu", "Select"), "select.png"},
        {11, QT_TRANSLATE_NOOP("ClassicMenu", "Pens"), "pen.png"},
        {12, QT_TRANSLATE_NOOP("ClassicMenu", "Line"), "line.png"},
        {29, QT_TRANSLATE_NOOP("ClassicMenu", "Shape"), "2Dshapes.png"},
        {30, QT_TRANSLATE_NOOP("ClassicMenu", "3D Shape"), "3Dshapes.png"},
        {13, QT_TRANSLATE_NOOP("ClassicMenu", "Property"), "property.png"},
        {14, QT_TRANSLATE_NOOP("ClassicMenu", "Eraser"), "Eraser.png"},
        {15, QT_TRANSLATE_NOOP("ClassicMenu", "Insert"), "insert.png"},
        {28, QT_TRANSLATE_NOOP("ClassicMenu", "Resource Bank"), "resource.png"},
        {16, QT_TRANSLATE_NOOP("ClassicMenu", "Text"), "text.png"},
        {18, QT_TRANSLATE_NOOP("ClassicMenu", "Scratch Card"), "scratch.png"},
        {19, QT_TRANSLATE_NOOP("ClassicMenu", "Fill"), "fill.png"},
        {20, QT_TRANSLATE_NOOP("ClassicMenu", "Border Fill"), "borderFill.png"},
        {21, QT_TRANSLATE_NOOP("ClassicMenu", "Math Tools"), "math.png"},
        {22, QT_TRANSLATE_NOOP("ClassicMenu", "Others"), "others.png"},
        {23, QT_TRANSLATE_NOOP("ClassicMenu", "External Apps"), "customToolsIcon.png"},
        {27, QT_TRANSLATE_NOOP("ClassicMenu", "Desktop Mode"), "desktopMode.png"},
};

const QString kMoreName = QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "More..."));
const QString kSystemName = QStringLiteral("Quellmark");
const QString kSwitchName = QStringLiteral(QT_TRANSLATE_NOOP("ClassicMenu", "Switch"));

// Items that still act while painting is blocked: Zoom, Roam, Math Tools, Others, External
// Apps, the system item, More... and Switch.
bool actsWhileBlocked(int number)
{
    return number == 8 || number == 9 || (number >= 21 && number <= 26);
}
} // namespace

ClassicMenu::ClassicMenu(QWidget *parent)
    : CustomWidget(parent)
{
    BoardArea::markEdgeBar(this);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(kLayoutSpacing);
    m_itemsLayout = new QHBoxLayout();
    m_itemsLayout->setContentsMargins(0, 0, 0, 0);
    m_itemsLayout->setSpacing(kLayoutSpacing);
    setBackgroundColor(ClassicBarCommon::kPanelColour);
    // A press on the bar takes the focus, so that an open row closes as it loses it.
    setFocusPolicy(Qt::ClickFocus);
    m_mainLayout->addLayout(m_itemsLayout, 0);

    m_scale = Settings::instance()->uiScale;
    setGeometry(0, 0, parent ? parent->width() : 0, itemHeight());

    initToolParamMaps();
    initMoreDialog();
    buildItems();

    m_selectedItem = item(QStringLiteral("Select"));
    m_moreClickSwallowed = false;

    initCommandRows();
    initPropertyPanel();
    initSystemMenu();
    initTextPanel();

    connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
            &ClassicMenu::highlightCurrentTool);
    // The tool in use when the bar is made is lit from the start.
    highlightCurrentTool();
    connect(Settings::instance(), &Settings::defaulColorsChanged, this,
            &ClassicMenu::settingsDefaultColorChanged);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ClassicMenu::updateScale);
}

ClassicMenu::~ClassicMenu() = default;

void ClassicMenu::buildItems()
{
    for (const BarEntry &entry : kBarEntries) {
        const QString name = QString::fromLatin1(entry.name);
        if (entry.number >= 0)
            m_itemNames.insert(entry.number, name);
    }
    m_itemNames.insert(24, kSystemName);
    m_itemNames.insert(25, kMoreName);
    m_itemNames.insert(26, kSwitchName);

    for (const BarEntry &entry : kBarEntries) {
        CustomWidget *widget
                = addAction(QString::fromLatin1(entry.name),
                            ClassicBarCommon::kIconFolder + QString::fromLatin1(entry.icon));
        if (widget->objectName() == QLatin1String("Pages")) {
            m_pageNumberWidget = widget->findChild<CustomWidget *>(ClassicBarCommon::kIconWidget);
            m_pageNumberWidget->setText(QStringLiteral("1"), Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    m_moreItem = addAction(kMoreName, ClassicBarCommon::kIconFolder + QStringLiteral("dir.png"));
    m_items.removeLast();
    m_moreItem->hide();

    m_systemMenuItem = createWidget(kSystemName,
                                    ClassicBarCommon::kIconFolder + QStringLiteral("qorvIcon.png"));
    connect(m_systemMenuItem, &CustomWidget::clicked, this, &ClassicMenu::clickedHandler,
            Qt::UniqueConnection);
    m_mainLayout->addWidget(m_systemMenuItem, 0);
    m_switchItem = createWidget(kSwitchName,
                                ClassicBarCommon::kIconFolder + QStringLiteral("downArrow.png"));
    connect(m_switchItem, &CustomWidget::clicked, this, &ClassicMenu::clickedHandler,
            Qt::UniqueConnection);
    m_mainLayout->addWidget(m_switchItem, 0, Qt::AlignRight);

    showMenuItems();

    initPensPanel();
    initLinePanel();
    initShapePanel();
    initShape3DPanel();
    initEraserPanel();
    initScratchPanel();
}

int ClassicMenu::itemWidth() const
{
    return int(50 * m_scale);
}

int ClassicMenu::itemHeight() const
{
    return int(65 * m_scale);
}

QWidget *ClassicMenu::hostWindow() const
{
    return parentWidget();
}

// Items ------------------------------------------------------------------------------------

CustomWidget *ClassicMenu::createWidget(const QString &name, const QString &iconPath)
{
    const int w = itemWidth();
    const int h = itemHeight();
    auto *widget = new CustomWidget(this);
    widget->setFixedSize(w, h);
    const QString shown = ClassicBarCommon::nameItem(widget, name);
    widget->setBackgroundColors(QColor(), ClassicBarCommon::kCheckedColour);

    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // The caption's two lines take all the room under the icon.
    layout->setSpacing(0);

    auto *icon = new CustomWidget(widget);
    icon->setObjectName(ClassicBarCommon::kIconWidget);
    icon->setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    icon->setGrayOnDisable(true, {}, ClassicBarCommon::kGrayFactor);

    auto *caption = new QLabel(widget);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);

    widget->setMouseTracking(true);
    icon->setMouseTracking(true);
    caption->setMouseTracking(true);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(caption, 0);
    fitItem(widget, shown);
    connect(icon, &CustomWidget::clicked, widget, &CustomWidget::clicked);
    return widget;
}

// Every caption is written at the reading size for the bar's scale.
int ClassicMenu::captionPixelSizeNow()
{
    if (m_captionPixelSize == -1)
        m_captionPixelSize = qMax(1, BarFit::readingPixelSize(m_scale));
    return m_captionPixelSize;
}

namespace {
int wrappedHeight(const QFontMetrics &metrics, int width, const QString &text)
{
    return metrics.boundingRect(QRect(0, 0, qMax(1, width), 1 << 20), Qt::TextWordWrap, text)
            .height();
}

int wrappedWidth(const QFontMetrics &metrics, int width, const QString &text)
{
    return metrics.boundingRect(QRect(0, 0, qMax(1, width), 1 << 20), Qt::TextWordWrap, text)
            .width();
}

// The narrowest width, at least slot, at which the text shows whole in the given height:
// wrapped between its words, else as wide as its longest line needs.
int captionWidth(const QFontMetrics &metrics, const QString &text, int slot, int height)
{
    const auto fits = [&](int width) {
        return wrappedHeight(metrics, width, text) <= height
               && wrappedWidth(metrics, width, text) <= width;
    };
    if (fits(slot))
        return slot;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int width = metrics.horizontalAdvance(text);
    for (int i = 1; i < words.size(); ++i) {
        const int first = metrics.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' ')));
        const int second = metrics.horizontalAdvance(words.mid(i).join(QLatin1Char(' ')));
        width = qMin(width, qMax(first, second));
    }
    width = qMax(slot, width);
    // The measure of the whole words may differ from the wrapped lines by a pixel or two.
    for (int extra = 0; extra < 8 && !fits(width); ++extra)
        ++width;
    return width;
}
} // namespace

// The caption keeps the reading size and its whole text: it wraps to a second line, and an
// item whose text still does not fit takes the width it needs; the icon gives up the height.
void ClassicMenu::fitItem(CustomWidget *item, const QString &text)
{
    const int slot = itemWidth();
    const int h = itemHeight();
    auto *icon = item->findChild<CustomWidget *>(ClassicBarCommon::kIconWidget,
                                                 Qt::FindDirectChildrenOnly);
    auto *caption = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!caption) {
        item->setFixedSize(slot, h);
        if (icon)
            icon->setFixedSize(slot, slot);
        return;
    }
    QFont font = caption->font();
    font.setPixelSize(captionPixelSizeNow());
    const QFontMetrics metrics(font);
    // Every item keeps room for two lines, so that the icons of a row stand level.
    const int twoLines
            = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("Ag\nAg"))
                      .height();
    const int captionHeight = qMin(h, twoLines);
    const int width = captionWidth(metrics, text, slot, captionHeight);
    item->setFixedSize(width, h);
    if (icon)
        icon->setFixedSize(h - captionHeight, h - captionHeight);
    caption->setFont(font);
    caption->setText(text);
    caption->setFixedSize(width, captionHeight);
}

void ClassicMenu::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (m_propertyPanel)
        captionPropertyPanel();
    captionLinePanel();
    // The External Apps row's note on how to add a program.
    if (Settings::instance()->customToolsName.isEmpty())
        updateCustomDialog();
    // Items standing in the More row are the bar's too.
    QList<CustomWidget *> named = ClassicBarCommon::renameItems(this);
    if (m_moreContent)
        named += ClassicBarCommon::renameItems(m_moreContent);
    for (CustomWidget *item : qAsConst(named))
        fitItem(item, item->toolTip());
    // Names of another length may move items to or from the More row.
    showMenuItems();
}

CustomWidget *ClassicMenu::addAction(const QString &name, const QString &iconPath)
{
    CustomWidget *widget = ClassicBarCommon::addBarItem(this, createWidget(name, iconPath),
                                                        &ClassicMenu::clickedHandler, &m_items);
    // Nothing to undo or redo yet.
    if (name == QLatin1String("Redo") || name == QLatin1String("Undo"))
        widget->setEnabled(false);
    return widget;
}

CustomWidget *ClassicMenu::item(const QString &name) const
{
    return ClassicBarCommon::findItem(m_items, name, {m_moreItem, m_systemMenuItem, m_switchItem});
}

CustomWidget *ClassicMenu::contextMenuItem() const
{
    return findChild<CustomWidget *>(QStringLiteral("Context Menu"));
}

CustomWidget *ClassicMenu::panel(Panel which) const
{
    const QList<CustomWidget *> panels
            = {m_filePanel,    m_zoomPanel,         m_pensPanel,     m_linePanel,    m_shapePanel,
               m_shape3DPanel, m_eraserPanel,       m_insertPanel,   m_scratchPanel, m_mathPanel,
               m_othersPanel,  m_externalAppsPanel, m_propertyPanel, m_textPanel};
    return panels.value(int(which));
}

int ClassicMenu::heightAtTop() const
{
    return y() == 0 ? height() : 0;
}

QRect ClassicMenu::roomPastRows(QRect room, int deepest) const
{
    // The More row and a row opened from it stand one over the other beside the bar, each a
    // gap off what opened it. Where the board is too short for all of the deepest row, the
    // palette keeps the room it needs at its smallest, though never over a row's first line.
    const int tallest = itemHeight() + kMoreRowFrame + deepest + 2 * kRowGap;
    const int oneLine = 2 * (itemHeight() + kRowGap) + kMoreRowFrame;
    const int paletteLeast = OneTouchTool::instance()->smallestOuterSize();
    const int rows = qMax(qMin(tallest, room.height() - paletteLeast), qMin(oneLine, tallest));
    const QRect bar(mapToGlobal(QPoint(0, 0)), size());
    if (y() == 0)
        room.setTop(qMax(room.top(), bar.bottom() + 1 + rows));
    else
        room.setBottom(qMin(room.bottom(), bar.top() - 1 - rows));
    return room;
}

QRect ClassicMenu::paletteRoom()
{
    const WindowPlacement *placement = WindowPlacement::instance();
    const QRect free = placement ? placement->freeArea() : QRect();
    if (!free.isValid())
        return free;
    const int rows = tallestRowHeight();
    CustomWidget *line = item(QStringLiteral("Line"));
    // Without a window to open in, the line kinds' column is counted at its full length.
    if (!line || !parentWidget())
        return roomPastRows(free, qMax(rows, lineColumnSize(QWIDGETSIZE_MAX).height()));
    // The line kinds open in a narrow column as deep as the board lets them: the palette
    // stands across the middle past the column, or beside it where it shows larger there (whole,
    // or as large as the board lets it), so that a short board does not leave it unreadable.
    const QRect column = lineColumnReach(line);
    const QRect past = roomPastRows(free, qMax(rows, column.height()));
    QRect left = roomPastRows(free, rows);
    QRect right = left;
    left.setRight(qMin(left.right(), column.left() - 1 - kRowGap));
    right.setLeft(qMax(right.left(), column.right() + 1 + kRowGap));
    const OneTouchTool *palette = OneTouchTool::instance();
    QRect best = past;
    for (const QRect &beside : {right, left}) {
        if (beside.isValid() && palette->outerSizeWithin(beside) > palette->outerSizeWithin(best))
            best = beside;
    }
    return best;
}

QRect ClassicMenu::lineColumnReach(CustomWidget *line)
{
    QWidget *host = parentWidget();
    const bool inMoreRow = m_items.indexOf(line) >= m_shownItemCount;
    if (inMoreRow) {
        // A hidden More row is laid out as it would open, so that the item has its place in
        // it; an open one keeps the places it shows.
        if (!m_moreDialog->isVisible())
            layOutMoreRow(QRect(mapToParent(m_moreItem->pos()), m_moreItem->size()));
        m_moreContent->layout()->activate();
    }
    const QSize size = lineColumnSize(roomBeside(line));
    QRect column(getDialogPos(line, size), size);
    if (inMoreRow) {
        // The row scrolls when dragged: the item, and the column under it, may stand anywhere
        // from where the row starts to where it has been dragged to its end.
        const int centre = line->mapTo(host, line->rect().center()).x() - m_moreContent->x();
        const int scroll = qMax(0, m_moreContent->width() - m_moreDialog->width());
        column.setLeft(rowLeft(centre - scroll, size.width()));
        column.setRight(rowLeft(centre, size.width()) + size.width() - 1);
    }
    return QRect(host->mapToGlobal(column.topLeft()), column.size());
}

void ClassicMenu::setResourceBankDialog(ResourceBankDialog *dialog)
{
    m_resourceBankDialog = dialog;
}

void ClassicMenu::disableConnections()
{
    for (CustomWidget *widget : qAsConst(m_items))
        disconnect(widget, &CustomWidget::clicked, this, &ClassicMenu::clickedHandler);
    m_itemsConnected = false;
    updateItemStates();
}

void ClassicMenu::enableConnections()
{
    for (CustomWidget *widget : qAsConst(m_items))
        connect(widget, &CustomWidget::clicked, this, &ClassicMenu::clickedHandler,
                Qt::UniqueConnection);
    m_itemsConnected = true;
    updateItemStates();
}

void ClassicMenu::updateItemStates()
{
    for (CustomWidget *widget : qAsConst(m_items)) {
        const QString name = widget->objectName();
        bool acts
                = m_itemsConnected && (!m_uiBlocked || actsWhileBlocked(m_itemNames.key(name, -1)));
        if (name == QLatin1String("Undo"))
            acts = acts && m_canUndo;
        else if (name == QLatin1String("Redo"))
            acts = acts && m_canRedo;
        widget->setEnabled(acts);
        // The picture is drawn by a child of its own, which greys apart.
        if (auto *icon = widget->findChild<CustomWidget *>(ClassicBarCommon::kIconWidget))
            icon->setEnabled(acts);
    }
}

void ClassicMenu::setUiBlocked(bool block)
{
    m_uiBlocked = block;
    updateItemStates();
    if (!block)
        return;
    selectMainItem(item(QStringLiteral("Roam")));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_CRUISE);
    hideMore();
}

// Dispatch ---------------------------------------------------------------------------------

void ClassicMenu::clickedHandler()
{
    // A press on "More..." normally hides the row through its focus loss; where the focus
    // never reached it, the row is still up and this click too only closes it.
    const ClassicBarCommon::ItemClick click = ClassicBarCommon::beginItemClick(
            sender(), m_moreDialog, m_moreContent, &m_openItem, &m_openPanel);
    CustomWidget *widget = click.item;
    const int number = click.name.isEmpty() ? -1 : m_itemNames.key(click.name, -1);
    if (!widget)
        return;
    if (m_uiBlocked && !actsWhileBlocked(number))
        return;
    if (m_openPanel && m_openPanel->isVisible()) {
        m_openPanel->hideWidget();
        m_openItem = nullptr;
        m_openPanel = nullptr;
    }

    ToolSelection *tools = ToolSelection::instance();
    switch (number) {
    case 0:
        openPanel(widget, m_filePanel, false);
        break;
    case 1:
    case 2:
        ClassicBarCommon::stepHistory(m_document, number == 2, m_moreDialog);
        break;
    case 3:
        if (m_pagesDialog)
            m_pagesDialog->addEmptyPage(false);
        break;
    case 4:
        hideMore();
        askDeletePage();
        break;
    case 5:
        if (m_document)
            m_document->previousPage();
        hideMore();
        break;
    case 6:
        if (m_document)
            m_document->nextPage();
        hideMore();
        break;
    case 7:
        emit tools->showClassicMenu();
        break;
    case 8:
        openPanel(widget, m_zoomPanel, true);
        break;
    case 9:
    case 10:
        ClassicBarCommon::chooseTool(
                &m_selectedItem, widget,
                number == 9 ? ToolSelection::T_CRUISE : ToolSelection::T_SELECTION, m_moreDialog);
        break;
    case 11:
        openPanel(widget, m_pensPanel, true);
        reapply(m_currentPenItem);
        break;
    case 12:
        openPanel(widget, m_linePanel, true);
        reapply(m_currentLineItem);
        break;
    case 13:
        openPanel(widget, m_propertyPanel, true);
        break;
    case 14:
        openPanel(widget, m_eraserPanel, true);
        reapply(m_currentEraserItem);
        break;
    case 15:
        openPanel(widget, m_insertPanel, true);
        break;
    case 16:
        openPanel(widget, m_textPanel, true);
        reapply(m_currentTextItem);
        break;
    case 18:
        openPanel(widget, m_scratchPanel, true);
        break;
    case 19:
    case 20:
        selectMainItem(widget);
        applyDrawingTool(number == 19 ? ToolSelection::T_FILL : ToolSelection::T_FILL_BORDER);
        break;
    case 21:
        openPanel(widget, m_mathPanel, true);
        break;
    case 22:
        openPanel(widget, m_othersPanel, true);
        break;
    case 23:
        openPanel(widget, m_externalAppsPanel, false);
        break;
    case 24:
        m_systemMenu->exec(QCursor::pos());
        break;
    case 25:
        if (m_moreClickSwallowed || click.moreWasOpen) {
            m_moreClickSwallowed = false;
            break;
        }
        showMoreActions(QRect(mapToParent(widget->pos()), widget->size()));
        break;
    case 26:
        moveToOtherEdge();
        break;
    case 27:
        Settings::instance()->desktopMode();
        hideMore();
        break;
    case 28:
        showResourceBank(widget);
        hideMore();
        break;
    case 29:
        openPanel(widget, m_shapePanel, true);
        reapply(m_currentShapeItem);
        break;
    case 30:
        openPanel(widget, m_shape3DPanel, true);
        reapply(m_currentShape3DItem);
        break;
    case 31:
        ClassicBarCommon::toggleFloatingMenu(paletteRoom());
        hideMore();
        break;
    case 32:
        showPagesDialog();
        hideMore();
        break;
    default:
        break;
    }
}

void ClassicMenu::hideMore()
{
    m_moreDialog->hideWidget();
}

void ClassicMenu::openPanel(CustomWidget *item, CustomWidget *panel, bool select)
{
    m_openItem = item;
    m_openPanel = panel;
    if (select)
        selectMainItem(item);
    // The window may have changed its size since the row was last laid out.
    if (panel == m_linePanel)
        placeLineItems(roomBeside(item));
    else
        placeRowItems(panel);
    panel->move(getDialogPos(item, panel->size()));
    panel->showWidget(false, true);
}

void ClassicMenu::reapply(CustomWidget *current)
{
    if (!current)
        return;
    m_reapplyFromBar = true;
    emit current->clicked();
}

// The side panels fill the board beside the bar, whichever edge it stands at.
void ClassicMenu::showResourceBank(CustomWidget *item)
{
    if (!m_resourceBankDialog)
        return;
    selectMainItem(item);
    // The bank keeps the width its form needs; the bar chooses only its place and height.
    m_resourceBankDialog->resize(qMax(0, int(440 * m_scale)), m_resourceBankDialog->height());
    // Never wider than the board: a large scale on a small screen narrows it.
    const int room = BoardArea::of(m_resourceBankDialog->parentWidget()).width();
    if (m_resourceBankDialog->width() > room)
        m_resourceBankDialog->setFixedWidth(room);
    const BoardArea::SlideRects ends = BoardArea::sidePanel(m_resourceBankDialog->parentWidget(),
                                                            m_resourceBankDialog->width(), true);
    // The handle slides the bank between ends it measured at its own size; from the bar it
    // slides in at the size just given.
    m_resourceBankDialog->setGeometry(ends.shown);
    m_resourceBankDialog->setAnimationGeometries(ends.hidden, ends.shown);
    m_resourceBankDialog->showWidget(false, true);
}

void ClassicMenu::showPagesDialog()
{
    if (!m_pagesDialog)
        return;
    const BoardArea::SlideRects ends
            = BoardArea::sidePanel(m_pagesDialog->parentWidget(), m_pagesDialog->width(), false);
    m_pagesDialog->setGeometry(ends.shown);
    m_pagesDialog->setAnimationGeometries(ends.hidden, ends.shown);
    m_pagesDialog->showPages();
}

QPoint ClassicMenu::getDialogPos(CustomWidget *sender, const QSize &row) const
{
    QWidget *host = parentWidget();
    // An item may sit in the More row; its own position is mapped, wherever it is.
    const auto toHost = [sender, host](const QPoint &point) {
        return host ? sender->mapTo(host, point) : sender->mapToGlobal(point);
    };
    const int x = rowLeft(toHost(sender->rect().center()).x(), row.width());
    int y;
    if (this->y() == 0) {
        y = toHost(QPoint(sender->width() - 1, sender->height() - 1)).y() + kRowGap;
    } else {
        y = toHost(QPoint(sender->width() - 1, 0)).y() - row.height() - kRowGap;
    }
    return QPoint(x, y);
}

int ClassicMenu::rowLeft(int centre, int rowWidth) const
{
    // Centred on its item, though never past either end of the bar.
    int x = int(centre - rowWidth * 0.5);
    if (x + rowWidth > width())
        x = width() - rowWidth;
    return qMax(0, x);
}

int ClassicMenu::roomBeside(CustomWidget *item) const
{
    QWidget *host = parentWidget();
    const int top = host ? item->mapTo(host, QPoint()).y() : item->mapToGlobal(QPoint()).y();
    const int hostHeight = host ? host->height() : height();
    return y() == 0 ? hostHeight - (top + item->height() + kRowGap) : top - kRowGap;
}

// Hiding -----------------------------------------------------------------------------------

void ClassicMenu::dialogHidden(QPoint globalPos)
{
    ClassicBarCommon::panelFocusLost(m_moreDialog, globalPos, &m_openItem, &m_openPanel);
}

void ClassicMenu::dialogHidden()
{
    const QPoint cursor = QCursor::pos();
    const QRect moreRect(m_moreDialog->mapToGlobal(QPoint(0, 0)), m_moreDialog->size());
    if (m_moreDialog->isVisible() && moreRect.contains(cursor))
        m_moreDialog->setFocus(Qt::OtherFocusReason);
    else
        hideMore();
    m_openItem = nullptr;
    m_openPanel = nullptr;
}

void ClassicMenu::hideDialog()
{
    if (m_moreDialog->isVisible() && !m_moreDialog->hasFocus())
        hideMore();
    if (auto *widget = qobject_cast<CustomWidget *>(sender()))
        widget->hideWidget();
}

// Highlighting -----------------------------------------------------------------------------

void ClassicMenu::selectMainItem(CustomWidget *widget)
{
    ClassicBarCommon::moveCheck(&m_selectedItem, widget);
}

void ClassicMenu::highlightCurrentTool()
{
    const int tool = ToolSelection::instance()->currentTool();
    const int group = ToolSelection::toolGroup(tool);
    QString name;
    if (tool == ToolSelection::T_PEN_POINT2POINT || tool == ToolSelection::T_LINE_RUBBER_BAND
        || tool == ToolSelection::T_SHAPE_FREE || group == ToolSelection::T_PEN) {
        name = QStringLiteral("Pens");
    } else {
        // The bar has items of its own for shapes, border fill and the scratch card.
        static const QMap<int, QString> barGroups
                = {{ToolSelection::T_SHAPE, QStringLiteral("Shape")},
                   {ToolSelection::T_COMPLEX_SHAPE, QStringLiteral("3D Shape")},
                   {ToolSelection::T_FILL_BORDER, QStringLiteral("Border Fill")},
                   {ToolSelection::T_SCRATCHCARD, QStringLiteral("Scratch Card")}};
        name = barGroups.value(group, ClassicBarCommon::commonToolItem(group));
        if (name.isEmpty()
            && (tool == ToolSelection::T_TEXT_WORD || tool == ToolSelection::T_TEXT_STT))
            name = QStringLiteral("Text");
    }
    if (tool == ToolSelection::T_ERASER_SCRATCHCARD)
        name = QStringLiteral("Scratch Card");

    ClassicBarCommon::checkOnly(m_items, name, &m_selectedItem);
}

// Other operations -------------------------------------------------------------------------

QString ClassicMenu::getFilePath(const QString &filter, const QString &kind)
{
    m_openItem = nullptr;
    m_openPanel = nullptr;
    return pickFileToOpen(this, tr("Open File"), filter, kind);
}

void ClassicMenu::clearLayout(QLayout *layout)
{
    ClassicBarCommon::clearLayout(layout);
}

void ClassicMenu::addNelvoraAction() { }

void ClassicMenu::clickedVoteItem()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_VOTE);
}

#include "moc_classicmenu.cpp"
