/*
 * Wraps a list widget in a popup window and keeps account of the height and text width its rows
 * want, which the owner reads to size the popup. Items added by text or as a batch get the list's
 * font and count toward the row limit; a single ready-made item keeps its own font and is not
 * limited. Changes of the current item are passed on as signals, whether they come from a press or
 * from code. showPopup() places the window by its present size, so the size must be set before the
 * call.
 */
#include "customcomboboxlist.h"

#include "core/settings.h"

#include <QEasingCurve>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

namespace {
const QString kThemeObject = QStringLiteral("ComboBox");
const QString kScrollBarStyle = QStringLiteral(
        "QScrollBar:vertical {background: rgb(254,254,254);width: 10px; border:1px solid "
        "rgb(38, 41, 47)}QScrollBar::add-line:vertical {border: none;background: "
        "none;}QScrollBar::sub-line:vertical {border: none;background: "
        "none;}QScrollBar::handle:vertical {background: rgb(2,180,254);border:1px solid rgb(38, "
        "41, 47);border-radius: 5px; margin: 1px 1px 1px 1px}");
const QString kListStyle
        = QStringLiteral("QListWidget { background: transparent; }"
                         "QListWidget::item:hover { background: rgb(2, 180, 254); }"
                         "QListView::item:selected {background: rgb(2, 180, 254); }"
                         "QListView::item:selected:!active {background: rgb(2, 180, 254); }"
                         "QListView::item:selected:active {background: rgb(2, 180, 254); }");

// Lets a drag with the left button flick the rows. The properties are a copy, so they take effect
// only when handed back at the end. The drag start distance is in metres: 0.001 means that a press
// must move one millimetre before it counts as a drag.
void setUpKineticScrolling(QWidget *viewport)
{
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve,
                               QVariant::fromValue(QEasingCurve(QEasingCurve::Type(0))));
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.33);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.935);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.33);
    scroller->setScrollerProperties(properties);
}
} // namespace

CustomComboBoxList::CustomComboBoxList(QWidget *parent, bool fontMode, bool hideOnItemClick)
    : CustomWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_listWidget(new QListWidget(this))
{
    // Popups carry no decoration anyway; saying so keeps the frame out of the placement.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_WindowPropagation);
    setAttribute(Qt::WA_X11NetWmWindowTypeCombo);
    setThemeObject(kThemeObject);
    setAutoHide(false);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_listWidget);

    m_listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setFrameShape(QFrame::NoFrame);
    m_listWidget->viewport()->setAutoFillBackground(false);
    m_listWidget->setAttribute(Qt::WA_NoSystemBackground);
    m_listWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    // Flicking moves the view by pixels; scrolling by item would make it jump whole rows.
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listWidget->verticalScrollBar()->setStyleSheet(kScrollBarStyle);
    m_listWidget->setStyleSheet(kListStyle);
    setUpKineticScrolling(m_listWidget->viewport());

    if (fontMode)
        loadFontFamilies();
    connect(m_listWidget, &QListWidget::currentTextChanged, this,
            &CustomComboBoxList::listWidgetItemClicked);
    connect(m_listWidget, &QListWidget::currentRowChanged, this,
            &CustomComboBoxList::currentRowChanged);
    if (hideOnItemClick)
        setHideOnItemClick(true);
}

QFont CustomComboBoxList::itemFont() const
{
    QFont font;
    font.setPointSize(m_pointSize);
    return font;
}

// The row must already be in the list widget, which measures it. Past the limit the total is
// replaced by the limit times this row's height: with a limit of 5 and rows of 24, the sixth row
// brings the total to 144 and it is set back to 120. This takes the rows to be equally high.
// Without limitRows the total grows, but the widget's own height is left alone.
void CustomComboBoxList::addRowHeight(int row, bool limitRows)
{
    const int rowHeight = m_listWidget->sizeHintForRow(row);
    m_listHeight += rowHeight;
    if (!limitRows)
        return;
    if (m_maxVisibleItems != -1 && m_listWidget->count() > m_maxVisibleItems)
        m_listHeight = rowHeight * m_maxVisibleItems;
    setMinMaxHeight(m_listHeight);
}

void CustomComboBoxList::addItem(const QString &text, const QVariant &userData, int role)
{
    auto *item = new QListWidgetItem(text);
    const QFont font = itemFont();
    // The font is set before the insertion, since addRowHeight() measures the row with it. It
    // carries the point size of this moment, so a later setPointSize() leaves existing items as
    // they are.
    item->setFont(font);
    m_maxTextWidth = qMax(m_maxTextWidth, QFontMetrics(font).horizontalAdvance(text));
    // Without user data the role stays unset, and itemData() returns an invalid variant for it.
    if (userData.isValid())
        item->setData(role, userData);
    m_listWidget->addItem(item);
    addRowHeight(m_listWidget->count() - 1, true);
}

void CustomComboBoxList::addItem(const QString &text, const QVariant &userData)
{
    addItem(text, userData, Qt::UserRole);
}

void CustomComboBoxList::addItem(const QString &text)
{
    addItem(text, QVariant(), Qt::UserRole);
}

// The list widget takes ownership of the item.
void CustomComboBoxList::addItem(QListWidgetItem *item)
{
    m_listWidget->addItem(item);
    addRowHeight(m_listWidget->count() - 1, false);
}

void CustomComboBoxList::addItems(const QVector<QListWidgetItem *> &items)
{
    const QFont font = itemFont();
    for (QListWidgetItem *item : items) {
        item->setFont(font);
        m_listWidget->addItem(item);
        addRowHeight(m_listWidget->count() - 1, true);
    }
}

void CustomComboBoxList::setItemText(int row, const QString &text)
{
    QListWidgetItem *found = item(row);
    if (!found)
        return;
    found->setText(text);
    // The width only grows: a shorter text in place of the widest one does not narrow it.
    m_maxTextWidth = qMax(m_maxTextWidth, QFontMetrics(found->font()).horizontalAdvance(text));
}

// Deletes the items, so pointers to them must not be used afterwards; takeAll() is the way to keep
// them.
void CustomComboBoxList::clear()
{
    m_listWidget->clear();
    m_listHeight = 0;
}

QVector<QListWidgetItem *> CustomComboBoxList::takeAll()
{
    QVector<QListWidgetItem *> items;
    items.reserve(m_listWidget->count());
    // Taking row 0 moves the others up, so the order is kept. When the current item is taken,
    // another may become current, so the change signals can fire while the list is being emptied.
    while (m_listWidget->count() > 0)
        items.append(m_listWidget->takeItem(0));
    m_listHeight = 0;
    return items;
}

int CustomComboBoxList::count() const
{
    return m_listWidget->count();
}

int CustomComboBoxList::currentRow() const
{
    return m_listWidget->currentRow();
}

QString CustomComboBoxList::currentText() const
{
    const QListWidgetItem *current = m_listWidget->currentItem();
    return current ? current->text() : QString();
}

bool CustomComboBoxList::isEmpty() const
{
    return m_listWidget->count() == 0;
}

// Compares the whole text, case included; of equal texts the first row wins.
int CustomComboBoxList::findText(const QString &text) const
{
    for (int row = 0; row < m_listWidget->count(); ++row) {
        if (m_listWidget->item(row)->text() == text)
            return row;
    }
    return -1;
}

int CustomComboBoxList::findData(int role, const QVariant &value) const
{
    for (int row = 0; row < m_listWidget->count(); ++row) {
        if (m_listWidget->item(row)->data(role) == value)
            return row;
    }
    return -1;
}

// Returns null for a row outside the list. The item getters and setters by row rely on this to
// give an empty result or do nothing.
QListWidgetItem *CustomComboBoxList::item(int row) const
{
    if (row < 0 || row >= m_listWidget->count())
        return nullptr;
    return m_listWidget->item(row);
}

QVariant CustomComboBoxList::itemData(int row, int role) const
{
    const QListWidgetItem *found = item(row);
    return found ? found->data(role) : QVariant();
}

QString CustomComboBoxList::itemText(int row) const
{
    const QListWidgetItem *found = item(row);
    return found ? found->text() : QString();
}

void CustomComboBoxList::setItemData(int row, const QVariant &value, int role)
{
    if (QListWidgetItem *found = item(row))
        found->setData(role, value);
}

bool CustomComboBoxList::isValidIndex(int row) const
{
    return row >= 0 && row <= m_listWidget->count();
}

// Returns the number of rows, not the row chosen. With three items, rows 0 to 2 select, -1 and 3
// clear the choice, and 4 changes nothing.
int CustomComboBoxList::setCurrentRow(int row)
{
    if (row <= m_listWidget->count())
        m_listWidget->setCurrentRow(row);
    return m_listWidget->count();
}

// Returns the row found, or -1, in which case the choice stays as it was.
int CustomComboBoxList::setCurrentItem(const QString &itemText)
{
    const int row = findText(itemText);
    if (row != -1)
        m_listWidget->setCurrentRow(row);
    return row;
}

void CustomComboBoxList::setHideOnItemClick(bool on)
{
    // Dropping the former connection first keeps repeated calls from stacking up. The click signal
    // is used rather than the change of the current item, so that a press on the row already
    // chosen closes the list too and a choice made in code does not.
    disconnect(m_hideOnClickConnection);
    if (on)
        m_hideOnClickConnection
                = connect(m_listWidget, &QListWidget::itemClicked, this, [this] { hideWidget(); });
}

// Shows each family's name in its own font, after any items already present. The row heights are
// not added up, so the owner must choose a height for font mode without listHeight().
void CustomComboBoxList::loadFontFamilies()
{
    m_fontMode = true;
    const QStringList families = QFontDatabase().families();
    for (const QString &family : families) {
        auto *item = new QListWidgetItem(family);
        QFont font = itemFont();
        font.setFamily(family);
        item->setFont(font);
        m_listWidget->addItem(item);
    }
}

void CustomComboBoxList::showPopup()
{
    QWidget *box = parentWidget();
    if (!box)
        return;
    const QRect screen = Settings::instance()->currentScreenGeometry();
    const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    const int listWidth = width();
    const int listHeight = height();

    // With a screen bottom of 1079, a box from 1000 to 1039 and a list 200 high, the list would
    // end at 1239, so it opens above at 800. Opening below, it starts on the box's last pixel row,
    // since QRect::bottom() still belongs to the box.
    const int y = screen.bottom() < boxRect.bottom() + listHeight ? boxRect.top() - listHeight
                                                                  : boxRect.bottom();
    int x = qMax(boxRect.left(), screen.left());
    if (screen.right() < boxRect.right())
        x = screen.right() - listWidth;
    move(x, y);
    showWidget(false, true);
}

// Runs when the current item changes, not on every click: pressing the item that is already
// current emits nothing, and setCurrentRow() does emit.
void CustomComboBoxList::listWidgetItemClicked(const QString &item)
{
    emit currentItemChanged(item, m_fontMode);
}

bool CustomComboBoxList::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QWidget *box = parentWidget();
        // A popup also receives presses made outside it, so the position is compared on the
        // screen. The attribute is set anew for each press, so a press over the box does not
        // affect a later one elsewhere.
        const bool onBox = box
                           && QRect(box->mapToGlobal(QPoint(0, 0)), box->size())
                                      .contains(mouse->globalPos());
        // The press that closes the list over its box must not reach the box and reopen it;
        // any other press goes on to what lies under it.
        setAttribute(Qt::WA_NoMouseReplay, onBox);
        hideWidget();
    }
    return CustomWidget::event(event);
}

#include "moc_customcomboboxlist.cpp"
