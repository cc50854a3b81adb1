/*
 * Builds and places a pop-up that is either a horizontal strip of characters or a vertical list of
 * names. setupList chooses the form and creates the item layout, addWidget fills it and sets the
 * pop-up's size, and a showListWidget slot places and shows it. Placement depends on the items, so
 * they must be added before. A click reaches keyClicked or itemClicked, which find the item
 * through sender(), emit the public signal and hide the pop-up.
 */
#include "listwidget.h"

#include "core/settings.h"
#include "key.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kStripItemSide = 40;
constexpr int kStripHeight = 50;
constexpr int kStripMaximumHeight = 60;
constexpr int kStripMargin = 5;
constexpr int kStripSpacing = 5;
constexpr int kListItemHeight = 50;
constexpr int kListMargin = 10;
constexpr int kListWidth = 160;
const char kKeyProperty[] = "key";
const QColor kItemColor(250, 250, 250);
const QColor kItemHoverColor(214, 234, 248);
const QColor kListColor(200, 203, 208);
} // namespace

ListWidget::ListWidget(QWidget *parent)
    : CustomWidget(parent)
    , m_scrollArea(new QScrollArea(this))
{
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(m_scrollArea);
    setBackgroundColor(kListColor);
    hide();
}

void ListWidget::setupList(bool horizontal)
{
    m_horizontal = horizontal;
    setFocusPolicy(Qt::NoFocus);
    // The old layout must go before a new one is created, as a widget accepts one layout at a
    // time. Deleting it does not delete the item widgets, so clearWidget has to come first when
    // there are items.
    delete m_itemLayout;
    if (horizontal) {
        // It stays a child of the keyboard, over its keys.
        setWindowFlags(Qt::WindowStaysOnTopHint);
        layout()->setContentsMargins(kStripMargin, kStripMargin, kStripMargin, kStripMargin);
        m_itemLayout = new QHBoxLayout(m_scrollArea);
        m_itemLayout->setSpacing(kStripSpacing);
        setMaximumHeight(kStripMaximumHeight);
    } else {
        // As a tool tip the list is a top-level window, so it can reach outside the keyboard and
        // is moved in global coordinates.
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        layout()->setContentsMargins(kListMargin, kListMargin, kListMargin, kListMargin);
        m_itemLayout = new QVBoxLayout(m_scrollArea);
    }
    m_itemLayout->setContentsMargins(0, 0, 0, 0);
    setAutoHide(true);
    setAnimated(true);
    hide();
}

QList<CustomWidget *> ListWidget::items() const
{
    QList<CustomWidget *> found;
    for (int i = 0; m_itemLayout && i < m_itemLayout->count(); ++i) {
        if (auto *item = qobject_cast<CustomWidget *>(m_itemLayout->itemAt(i)->widget()))
            found.append(item);
    }
    return found;
}

// The strip uses the value and ignores the text; the vertical list does the reverse.
void ListWidget::addWidget(QString text, uint value)
{
    if (!m_itemLayout)
        setupList(m_horizontal);
    auto *item = new CustomWidget(m_scrollArea);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    item->setBackgroundColor(kItemColor);
    item->setBackgroundColorHover(kItemHoverColor);
    item->setBorder(true, kListColor.darker(130), 1);
    if (m_horizontal) {
        item->setFixedSize(kStripItemSide, kStripItemSide);
        item->setMouseTracking(true);
        item->setText(QString(QChar(ushort(value))), Qt::AlignCenter);
        item->setProperty(kKeyProperty, value);
        m_itemLayout->addWidget(item);
        connect(item, &CustomWidget::clicked, this, &ListWidget::keyClicked);
        const int count = m_itemLayout->count();
        // Three items give a width of 3 * 40 + 2 * 5 + 2 * 5 = 140 pixels.
        resize(count * kStripItemSide + (count - 1) * m_itemLayout->spacing() + 2 * kStripMargin,
               kStripHeight);
    } else {
        item->setText(text, Qt::AlignCenter);
        item->setMinimumHeight(kListItemHeight);
        m_itemLayout->addWidget(item);
        // itemClicked is also the name of a signal taking a QString; the empty qOverload picks the
        // slot without arguments.
        connect(item, &CustomWidget::clicked, this, qOverload<>(&ListWidget::itemClicked));
        const int count = m_itemLayout->count();
        // showListWidget() repeats this height formula to open upwards, so the two must change
        // together.
        resize(kListWidth,
               count * kListItemHeight + (count - 1) * m_itemLayout->spacing() + 2 * kListMargin);
    }
}

void ListWidget::addWidget(QString text)
{
    addWidget(text, 0);
}

void ListWidget::keyClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    const uint code = item->property(kKeyProperty).toUInt();
    // The receiver gets a heap-allocated event; no pointer to it is kept here.
    emit keyPressed(new QKeyEvent(QEvent::KeyPress, int(code), Qt::NoModifier,
                                  QString(QChar(ushort(code)))));
    hideWidget();
}

void ListWidget::itemClicked()
{
    auto *item = qobject_cast<CustomWidget *>(sender());
    if (!item)
        return;
    emit itemClicked(item->text());
    hideWidget();
}

void ListWidget::clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    // takeAt(0) returns null once the layout is empty, which ends the loop. Widgets are deleted at
    // once, so this must not run while one of them is still handling its click.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        else if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

void ListWidget::clearWidget()
{
    clearLayout(m_itemLayout);
}

void ListWidget::showListWidget(Key *senderKey)
{
    if (!senderKey)
        return;
    const QRect key = senderKey->geometry();
    // Centred on the key, then pushed inside the parent. With a strip 140 wide in a parent 800
    // wide, a key centred at 780 gives 710, which is moved back to 660.
    int x = qMax(0, int(key.center().x() - width() * 0.5));
    if (parentWidget() && x + width() > parentWidget()->width())
        x = parentWidget()->width() - width();
    // The key's place within the key area, taken as it is within the keyboard: the strip
    // stands a header's height above the key.
    const QRect shown(x, key.top(), width(), height());
    // The strip's width changes with its key, so it slides up into the place given here.
    setAnimationType(FREE_GEOMETRY);
    // The strip grows from a line one pixel high on its own bottom edge: with top 100 and height
    // 50 it starts at y 149.
    setAnimationGeometries(QRect(shown.x(), shown.bottom(), shown.width(), 1), shown);
    if (!isVisible())
        setGeometry(shown.x(), shown.bottom(), shown.width(), 1);
    showWidget(false, true);
    update();
}

void ListWidget::showListWidget()
{
    auto *key = qobject_cast<QWidget *>(sender());
    if (!key)
        return;
    const QPoint topLeft
            = key->parentWidget() ? key->parentWidget()->mapToGlobal(key->pos()) : key->pos();
    const QRect global(topLeft, key->size());
    const QRect screen = Settings::instance()->currentScreenGeometry();
    const int count = m_itemLayout ? m_itemLayout->count() : 0;
    // A key in the upper half of the screen opens the list downwards, any other upwards, towards
    // the side with more room.
    if (global.center().y() < screen.center().y()) {
        setAnimationType(TOP_TO_BOTTOM_SLIDE);
        move(global.left(), global.bottom());
    } else {
        setAnimationType(BOTTOM_TO_TOP_SLIDE);
        const int spacing = m_itemLayout ? m_itemLayout->spacing() : 0;
        // With the key's top at 900, three items and a spacing of 6, the list starts at 900 - 150
        // - 12 - 20 = 718.
        move(global.left(),
             global.top() - count * kListItemHeight - (count - 1) * spacing - 2 * kListMargin);
    }
    showWidget(false, true);
    update();
}

#include "moc_listwidget.cpp"
