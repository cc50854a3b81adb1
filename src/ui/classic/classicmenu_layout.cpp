#include "classicmenu.h"

#include "classicmenubackgroungs.h"
#include "core/settings.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QVBoxLayout>

namespace {
const QString kIconWidget = QStringLiteral("iconWidget");
const QString kUpArrow = QStringLiteral(":/icons/icons/classicMenu/upArrow.png");
const QString kDownArrow = QStringLiteral(":/icons/icons/classicMenu/downArrow.png");
// Below this width the bar keeps this width rather than shrinking with the window.
constexpr int kNarrowestWindow = 181;
constexpr int kNarrowBarWidth = 180;

void takeOut(QLayout *layout, QWidget *widget)
{
    layout->removeWidget(widget);
    widget->hide();
}
} // namespace

double ClassicMenu::slotWidth(const QWidget *item) const
{
    return qMax(50 * m_scale, double(item->width()));
}

double ClassicMenu::rowWidth(const QList<CustomWidget *> &row, int spacing) const
{
    double width = 0;
    for (const CustomWidget *item : row)
        width += spacing + slotWidth(item);
    return width;
}

// How many items stay on the bar beside "More...", the system item and "Switch", each item
// counted at its own width: a caption that needs more than the slot of scale 1 widens its item.
int ClassicMenu::firstOverflowIndex() const
{
    const int spacing = m_itemsLayout->spacing();
    double room = width() - rowWidth({m_moreItem, m_systemMenuItem, m_switchItem}, spacing);
    int count = 0;
    for (const CustomWidget *item : m_items) {
        room -= spacing + slotWidth(item);
        if (room < 0)
            break;
        ++count;
    }
    return count;
}

// Without "More..." every item fits beside the system item and "Switch".
bool ClassicMenu::allItemsFit() const
{
    const int spacing = m_itemsLayout->spacing();
    return rowWidth(m_items, spacing) + rowWidth({m_systemMenuItem, m_switchItem}, spacing)
           <= width();
}

void ClassicMenu::showMenuItems()
{
    const bool more = !allItemsFit();
    const int n = more ? firstOverflowIndex() : m_items.size();
    // "More..." stays last: it leaves the row while the items before it change.
    m_itemsLayout->removeWidget(m_moreItem);
    for (int i = 0; i < m_items.size(); ++i) {
        CustomWidget *widget = m_items.at(i);
        const bool onBar = m_itemsLayout->indexOf(widget) >= 0;
        if (i < n && !onBar) {
            m_itemsLayout->addWidget(widget, 0);
            widget->show();
        } else if (i >= n && (onBar || widget->parentWidget() == this)) {
            takeOut(m_itemsLayout, widget);
        }
    }
    if (more) {
        m_itemsLayout->addWidget(m_moreItem, 0);
        m_moreItem->show();
    } else {
        m_moreItem->hide();
    }
    m_shownItemCount = n;
    // The items stand in their new places at once, not after the next pass of events: a
    // press right after a resize lands on the item drawn there.
    m_mainLayout->activate();
}

void ClassicMenu::updateMenu()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const int w = host->width() < kNarrowestWindow ? kNarrowBarWidth : host->width();
    const int h = itemHeight();
    if (y() == 0)
        setGeometry(0, 0, w, h);
    else
        setGeometry(0, int(host->height() - 65 * m_scale), w, h);
    setUpdatesEnabled(false);
    showMenuItems();
    setUpdatesEnabled(true);
}

void ClassicMenu::moveToOtherEdge()
{
    QWidget *host = parentWidget();
    const int hostWidth = host ? host->width() : width();
    const int hostHeight = host ? host->height() : height();
    auto *icon = m_switchItem->findChild<CustomWidget *>(kIconWidget);
    if (y() == 0) {
        icon->setIconPath(kUpArrow, QString(), Qt::IgnoreAspectRatio);
        setGeometry(0, int(hostHeight - 65 * m_scale), hostWidth, itemHeight());
        emit ToolSelection::instance()->menuToTop(0);
    } else {
        icon->setIconPath(kDownArrow, QString(), Qt::IgnoreAspectRatio);
        setGeometry(0, 0, hostWidth, itemHeight());
        emit ToolSelection::instance()->menuToTop(itemHeight());
    }
}

void ClassicMenu::resizeEvent(QResizeEvent *event)
{
    if (m_moreDialog)
        m_moreDialog->hideWidget();
    CustomWidget::resizeEvent(event);
}

void ClassicMenu::updateScale()
{
    hideMore();
    m_scale = Settings::instance()->uiScale;
    QWidget *host = parentWidget();
    const int hostWidth = host ? host->width() : width();
    const int hostHeight = host ? host->height() : height();
    const int h = itemHeight();
    if (y() == 0) {
        setGeometry(0, 0, hostWidth, h);
        emit ToolSelection::instance()->menuToTop(h);
    } else {
        setGeometry(0, int(hostHeight - 65 * m_scale), hostWidth, h);
    }
    m_captionPixelSize = -1;
    for (CustomWidget *widget : qAsConst(m_items))
        updateWidgetScale(widget);
    updateWidgetScale(m_systemMenuItem);
    updateWidgetScale(m_moreItem);
    updateWidgetScale(m_switchItem);
    showMenuItems();

    QFont menuFont;
    menuFont.setPixelSize(qMax(1, int(19 * m_scale)));
    m_systemMenu->setFont(menuFont);

    updateDialogSize(m_filePanel);
    updateDialogSize(m_zoomPanel);
    updateDialogSize(m_pensPanel);
    const int lineWidth = int(125 * m_scale);
    const int lineHeight = int(25 * m_scale);
    for (CustomWidget *child :
         m_linePanel->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setFixedSize(lineWidth, lineHeight);
    placeLineItems(QWIDGETSIZE_MAX);
    for (CustomWidget *row : {m_shapePanel, m_shape3DPanel, m_eraserPanel, m_insertPanel,
                              m_scratchPanel, m_mathPanel, m_othersPanel, m_textPanel})
        updateDialogSize(row);
    updateCustomDialog();
    m_backgroundChooser->updateScale();

    m_propertyPanel->setGeometry(0, 0, int(480 * m_scale), int(40 * m_scale));
    const int side = int(35 * m_scale);
    for (CustomWidget *part : {m_settingsColorWidget, m_settingsFillWidget})
        part->setFixedSize(side, side);
    m_settingsTransparentWidget->setFixedSize(side, side);
    m_settingsPreviewWidget->setFixedSize(side, side);
    QFont labelFont;
    labelFont.setPixelSize(qMax(1, int(15 * m_scale)));
    for (QLabel *label : m_propertyPanel->findChildren<QLabel *>())
        label->setFont(labelFont);
}

void ClassicMenu::updateWidgetScale(CustomWidget *widget)
{
    if (!widget)
        return;
    auto *caption = widget->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    // The whole name is kept as the tooltip.
    const QString text
            = widget->toolTip().isEmpty() && caption ? caption->text() : widget->toolTip();
    fitItem(widget, text);
}

void ClassicMenu::updateDialogSize(CustomWidget *dialog)
{
    if (!dialog)
        return;
    const QList<CustomWidget *> children
            = dialog->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (CustomWidget *child : children)
        updateWidgetScale(child);
    placeRowItems(dialog);
}

namespace {
// The width of the items laid out in a grid of that many columns, each column as wide as its
// widest item.
int gridWidth(const QList<QWidget *> &items, int columns, int spacing)
{
    int width = spacing * (columns - 1);
    for (int column = 0; column < columns; ++column) {
        int widest = 0;
        for (int i = column; i < items.size(); i += columns)
            widest = qMax(widest, items.at(i)->width());
        width += widest;
    }
    return width;
}

// The grid's widgets in the order they were added.
QList<QWidget *> gridItems(const QGridLayout *grid)
{
    QList<QWidget *> items;
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget *widget = grid->itemAt(i)->widget())
            items.append(widget);
    }
    return items;
}

// The same, taken out of their cells.
QList<QWidget *> takeGridItems(QGridLayout *grid)
{
    const QList<QWidget *> items = gridItems(grid);
    for (QWidget *widget : items)
        grid->removeWidget(widget);
    return items;
}

int linesOf(int items, int columns)
{
    return qMax(1, (items + columns - 1) / qMax(1, columns));
}

// The columns the line kinds take beside room pixels of board: as few as leave each whole.
int lineColumns(const QList<QWidget *> &items, int room, const QGridLayout *grid)
{
    const int spacing = qMax(0, grid->verticalSpacing());
    const int most = qBound(1, (room + spacing) / (items.constFirst()->height() + spacing),
                            int(items.size()));
    return (int(items.size()) + most - 1) / most;
}
} // namespace

// A row keeps its items on one line while the window has room for it; else they wrap onto as
// many lines as needed, the lines filled evenly, so that the row never reaches past the board.
void ClassicMenu::placeRowItems(CustomWidget *row)
{
    auto *grid = row ? qobject_cast<QGridLayout *>(row->layout()) : nullptr;
    if (!grid)
        return;
    const QList<QWidget *> items = takeGridItems(grid);
    const int spacing = qMax(0, grid->horizontalSpacing());
    const int columns = rowColumns(items, spacing);
    for (int i = 0; i < items.size(); ++i)
        grid->addWidget(items.at(i), i / columns, i % columns);
    const int lineSpacing = qMax(0, grid->verticalSpacing());
    const int height = linesOf(items.size(), columns) * (itemHeight() + lineSpacing) - lineSpacing;
    row->setGeometry(row->x(), row->y(), qMax(itemWidth(), gridWidth(items, columns, spacing)),
                     height);
}

int ClassicMenu::rowColumns(const QList<QWidget *> &items, int spacing) const
{
    const int room = hostWindow() ? hostWindow()->width() : width();
    int columns = qMax(1, items.size());
    while (columns > 1 && gridWidth(items, columns, spacing) > room)
        --columns;
    const int lines = (items.size() + columns - 1) / columns;
    const int even = lines > 0 ? (items.size() + lines - 1) / lines : columns;
    return gridWidth(items, even, spacing) <= room ? even : columns;
}

int ClassicMenu::tallestRowHeight() const
{
    int tallest = itemHeight();
    for (int which = FilePanel; which <= TextPanel; ++which) {
        const CustomWidget *row = panel(Panel(which));
        auto *grid = row ? qobject_cast<const QGridLayout *>(row->layout()) : nullptr;
        if (!row || row == m_linePanel) {
            continue;
        } else if (grid) {
            const QList<QWidget *> items = gridItems(grid);
            const int lines
                    = linesOf(items.size(), rowColumns(items, qMax(0, grid->horizontalSpacing())));
            const int lineSpacing = qMax(0, grid->verticalSpacing());
            tallest = qMax(tallest, lines * (itemHeight() + lineSpacing) - lineSpacing);
        } else {
            tallest = qMax(tallest, row->height());
        }
    }
    return tallest;
}

// The line kinds stand in a column while the board beside the bar has room for it; else in
// as many columns as needed, filled evenly.
void ClassicMenu::placeLineItems(int room)
{
    auto *grid = qobject_cast<QGridLayout *>(m_linePanel->layout());
    const QList<QWidget *> items = takeGridItems(grid);
    if (items.isEmpty())
        return;
    const int perColumn = linesOf(items.size(), lineColumns(items, room, grid));
    for (int i = 0; i < items.size(); ++i)
        grid->addWidget(items.at(i), i % perColumn, i / perColumn);
    m_linePanel->setGeometry(QRect(m_linePanel->pos(), lineColumnSize(room)));
}

QSize ClassicMenu::lineColumnSize(int room) const
{
    auto *grid = qobject_cast<const QGridLayout *>(m_linePanel->layout());
    const QList<QWidget *> items = grid ? gridItems(grid) : QList<QWidget *>();
    if (items.isEmpty())
        return QSize();
    const QSize item = items.constFirst()->size();
    const int columns = lineColumns(items, room, grid);
    const int perColumn = linesOf(items.size(), columns);
    const int spacing = qMax(0, grid->verticalSpacing());
    const int columnSpacing = qMax(0, grid->horizontalSpacing());
    return QSize(columns * (item.width() + columnSpacing) - columnSpacing,
                 perColumn * (item.height() + spacing) - spacing);
}
