/*
 * Keeps the thumbnails in page order in m_items and derives everything shown from that list and
 * m_groupOrder. updateItems() is the one layout pass: it rebuilds m_displayOrder, gives each entry
 * its slot and starts the glides. A drag enters at itemMoved(), which picks a target from
 * m_displayOrder, changes group and order, reports both by signals and runs the pass again.
 * m_animating blocks further drops meanwhile, and the remembered drop lets moveItem() ignore the
 * same move when it comes back.
 */
#include "pagecontainer.h"

#include "custompagewidget.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace {
constexpr int kAnimationMsecs = 200;
// Within this many pixels of a target's middle a drop changes nothing, so that a thumbnail
// does not flip back and forth under a pointer that rests on the boundary.
constexpr int kDeadBand = 10;
constexpr int kHeaderWidth = 300;
constexpr int kHeaderMinHeight = 22;
constexpr int kHeaderHeight = 20;
constexpr int kHeaderPixelSize = 18;
const QColor kBackground(236, 240, 241);
const QString kHeaderThemeObject = QStringLiteral("PageDialogGroupWidget");
} // namespace

PageContainer::PageContainer(QWidget *parent)
    : CustomWidget(parent)
{
    setBackgroundColor(kBackground);
}

// Makes the widget's one animation, owned by the container and found again through m_animations.
// place() reuses it for each glide, and forgetWidget() has to take it out before the widget goes.
QPropertyAnimation *PageContainer::createAnimation(QWidget *widget)
{
    auto *animation = new QPropertyAnimation(widget, "geometry", this);
    animation->setDuration(kAnimationMsecs);
    animation->setEasingCurve(QEasingCurve::Linear);
    m_animations.insert(widget, animation);
    return animation;
}

void PageContainer::placeAtTop(QWidget *widget)
{
    // The same formula as in updateItems(), so a new widget glides straight down from here. In a
    // column 400 wide, a widget 385 wide gets 199 - 192 = 7 as its x.
    const int centre = (width() - 1) / 2;
    widget->setGeometry(centre - widget->width() / 2, 0, widget->width(), widget->height());
    widget->show();
}

void PageContainer::setLayoutDeferred(bool deferred)
{
    m_layoutDeferred = deferred;
    if (!deferred)
        updateItems();
}

// Adding ---------------------------------------------------------------------------------

void PageContainer::addWidget(CustomPageWidget *widget, int index)
{
    if (!widget)
        return;
    // QWidget::setParent() hides the widget, and placeAtTop() shows it again. The scale comes
    // before the placing, because centring needs the final width.
    widget->setParent(this);
    widget->setScale(m_scale);
    // An index out of range is clamped: with three thumbnails, -1 inserts at 0 and 99 appends at
    // 3.
    m_items.insert(qBound(0, index, m_items.size()), widget);
    QPropertyAnimation *animation = createAnimation(widget);
    // Only thumbnails report the end of their glide; the header animations made in addGroup() are
    // not connected.
    connect(animation, &QPropertyAnimation::finished, this, &PageContainer::animationFinished);
    placeAtTop(widget);
    if (!m_layoutDeferred)
        updateItems();
}

void PageContainer::addGroup(const QString &groupName)
{
    // A second header of one name would stand in the column with no thumbnails ever under it.
    if (m_groupHeaders.contains(groupName))
        return;
    auto *header = new CustomWidget(this);
    header->setText(groupName);
    header->setTextPixelSize(int(kHeaderPixelSize * m_scale));
    header->setMinimumSize(int(kHeaderWidth * m_scale), int(kHeaderMinHeight * m_scale));
    createAnimation(header);
    placeAtTop(header);
    // The name goes into both the map and the order list; updateItems() looks up headers by the
    // names in the list, so the two must hold the same names.
    m_groupHeaders.insert(groupName, header);
    m_groupOrder.append(groupName);
    header->setThemeObject(kHeaderThemeObject);
    header->show();
    updateItems();
}

// The layout pass ------------------------------------------------------------------------

void PageContainer::place(QWidget *widget, int &y, int centre)
{
    const QRect target(centre - widget->width() / 2, y, widget->width(), widget->height());
    // A widget already in its slot starts no animation and so sends no finished signal.
    if (target.topLeft() != widget->pos()) {
        QPropertyAnimation *animation = m_animations.value(widget);
        if (animation) {
            // Starting from the present geometry lets a glide that was cut short go on from where
            // it stands.
            animation->setStartValue(widget->geometry());
            animation->setEndValue(target);
            animation->start();
        } else {
            widget->setGeometry(target);
        }
    }
    m_displayOrder.append(widget);
    y += widget->height() + m_spacing;
}

void PageContainer::updateItems()
{
    // Old glides would keep pulling widgets towards outdated slots. stop() sends no finished
    // signal, so animationFinished() does not run for them.
    for (QPropertyAnimation *animation : qAsConst(m_animations))
        animation->stop();

    // A missing header is made by addGroup, whose own pass lays everything out.
    for (CustomPageWidget *item : qAsConst(m_items)) {
        // Each nested pass adds one missing group, so two unknown groups take two extra passes.
        // Returning at once keeps this outer pass from laying out again.
        if (!m_groupHeaders.contains(item->pageGroup())) {
            addGroup(item->pageGroup());
            return;
        }
    }

    m_displayOrder.clear();
    int y = m_spacing;
    const int centre = (width() - 1) / 2;
    QString currentGroup;
    int g = 0;
    // The order can be empty here only when there are no thumbnails, since the check above gave
    // each thumbnail's group a header.
    if (!m_groupOrder.isEmpty()) {
        currentGroup = m_groupOrder.first();
        place(m_groupHeaders.value(currentGroup), y, centre);
    }
    // The walk counts on each group's thumbnails standing together and on the groups following
    // m_groupOrder. With groups A, B, C and thumbnails only in A and C, reaching the first one of
    // C places B's header and then C's.
    for (CustomPageWidget *item : qAsConst(m_items)) {
        if (item->pageGroup() != currentGroup) {
            currentGroup = item->pageGroup();
            // Each header is placed at most once per walk, even if the groups stand apart.
            for (int steps = 0; m_groupOrder.at(g) != currentGroup && steps < m_groupOrder.size();
                 ++steps) {
                g = (g + 1) % m_groupOrder.size();
                place(m_groupHeaders.value(m_groupOrder.at(g)), y, centre);
            }
        }
        place(item, y, centre);
    }
    // Groups after the last thumbnail's group still get their headers, which keeps empty groups
    // visible and usable as drop targets.
    for (int k = g + 1; k < m_groupOrder.size(); ++k)
        place(m_groupHeaders.value(m_groupOrder.at(k)), y, centre);

    // The height includes a closing gap, so an empty column is 10 high. A changed height can bring
    // resizeEvent() and another pass, which finds the same height and ends there.
    setFixedHeight(y);
    update();
}

// Moving ---------------------------------------------------------------------------------

bool PageContainer::isHeader(QWidget *widget) const
{
    // Tells the two kinds apart by type alone, so m_displayOrder may hold nothing besides
    // thumbnails and headers.
    return !qobject_cast<CustomPageWidget *>(widget);
}

QString PageContainer::groupOfHeader(QWidget *header) const
{
    // The shown text doubles as the group's key; changeGroupName() therefore has to change text,
    // map and order together.
    return static_cast<CustomWidget *>(header)->text();
}

void PageContainer::moveInItems(int from, int to)
{
    m_animating = true;
    m_items.move(from, to);
    // Recorded before the signal, because a directly connected receiver may call moveItem() with
    // the same move before emit returns.
    m_hasDropMove = true;
    m_dropFrom = from;
    m_dropTo = to;
    emit itemPosChanged(from, to);
    updateItems();
}

// The point is in this container's coordinates, as it is compared with child geometries. The
// dragged widget is skipped in the search, since it may lie under the pointer itself.
void PageContainer::itemMoved(CustomPageWidget *widget, QPoint point)
{
    if (m_animating || m_removeMode || m_displayOrder.size() < 2 || !m_items.contains(widget))
        return;
    // The first entry, the first group's header, is never a target.
    int i = -1;
    for (int k = 1; k < m_displayOrder.size(); ++k) {
        QWidget *candidate = m_displayOrder.at(k);
        if (candidate != widget && candidate->geometry().contains(point)) {
            i = k;
            break;
        }
    }
    if (i < 0)
        return;
    QWidget *target = m_displayOrder.at(i);
    const QRect geometry = target->geometry();
    const int mid = (geometry.top() + geometry.bottom()) / 2;

    // For a thumbnail from 40 to 214 the middle is 127: above 117 the drop goes before it, below
    // 137 after it, and between them nothing happens.
    if (point.y() < mid - kDeadBand) {
        // Already directly above the target, so there is nothing to change; i is at least 1 here.
        if (m_displayOrder.at(i - 1) == widget)
            return;
        if (!isHeader(target)) {
            dropOnThumbnail(widget, static_cast<CustomPageWidget *>(target), false);
            return;
        }
        // The upper half of a header means the end of the group above. The search finds a header
        // at the latest at position 0, which holds the first group's header.
        QString groupAbove;
        for (int k = i - 1; k >= 0; --k) {
            if (isHeader(m_displayOrder.at(k))) {
                groupAbove = groupOfHeader(m_displayOrder.at(k));
                break;
            }
        }
        dropOnHeader(widget, i, groupAbove);
    } else if (point.y() > mid + kDeadBand) {
        if (i + 1 < m_displayOrder.size() && m_displayOrder.at(i + 1) == widget)
            return;
        if (!isHeader(target))
            dropOnThumbnail(widget, static_cast<CustomPageWidget *>(target), true);
        else
            dropOnHeader(widget, i, groupOfHeader(target));
    }
}

void PageContainer::dropOnThumbnail(CustomPageWidget *widget, CustomPageWidget *target, bool after)
{
    if (target->pageGroup() != widget->pageGroup()) {
        // Sent before the group is set, so a directly connected receiver still reads the old group
        // from pageGroup().
        emit groupChanged(widget, target->pageGroup());
        widget->setPageGroup(target->pageGroup());
    }
    const int from = m_items.indexOf(widget);
    int to = m_items.indexOf(target);
    // QList::move() takes the final index, counted without the moved item. In A B C D, dropping A
    // after C keeps 2 and gives B C A D; dropping D after A raises 0 to 1 and gives A D B C;
    // dropping A before C lowers 2 to 1.
    if (after && from > to)
        ++to;
    else if (!after && from < to)
        --to;
    moveInItems(from, to);
}

// A header marks the boundary between the groups above it and its own group: the thumbnail
// moves there, so that each group's thumbnails keep standing together.
void PageContainer::dropOnHeader(CustomPageWidget *widget, int headerPosition, const QString &group)
{
    // Counts the thumbnails above the header without the dragged one, which is the final index
    // move() needs. For header, a, b, header, c, dropping a on the second header gives 1, hence b,
    // a, c.
    int boundary = 0;
    for (int k = 0; k < headerPosition; ++k) {
        QWidget *entry = m_displayOrder.at(k);
        if (entry != widget && !isHeader(entry))
            ++boundary;
    }
    const int from = m_items.indexOf(widget);
    m_animating = true;
    emit groupChanged(widget, group);
    widget->setPageGroup(group);
    // When the thumbnail already stands at the boundary only its group changes: no itemPosChanged
    // goes out, and the drop lock is lifted right after the pass.
    if (from != boundary) {
        moveInItems(from, boundary);
        return;
    }
    updateItems();
    m_animating = false;
}

void PageContainer::moveItem(int from, int to)
{
    const bool echo = m_hasDropMove && from == m_dropFrom && to == m_dropTo;
    // Forgotten on any call, matching or not, so a remembered drop swallows at most one move.
    m_hasDropMove = false;
    if (echo)
        return;
    if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size() || from == to)
        return;
    m_items.move(from, to);
}

void PageContainer::animationFinished()
{
    // The first thumbnail to finish its glide lifts the drop lock, and the signal goes out once
    // per finished thumbnail.
    m_animating = false;
    emit addAnimationFinished();
}

// Removing -------------------------------------------------------------------------------

void PageContainer::forgetWidget(QWidget *widget)
{
    m_displayOrder.removeAll(widget);
    if (QPropertyAnimation *animation = m_animations.take(widget)) {
        animation->stop();
        animation->deleteLater();
    }
    // A thumbnail may be removed while one of its own signals is still running. It stays a
    // hidden child until then: taking it out of the window walks the window's whole focus
    // chain, once per thumbnail.
    widget->hide();
    widget->deleteLater();
}

void PageContainer::removeWidget(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // The group's header stays even when its last thumbnail goes.
    forgetWidget(m_items.takeAt(index));
    updateItems();
}

void PageContainer::removeWidget(const QString &id)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->pageId() == id) {
            removeWidget(i);
            return;
        }
    }
}

// Runs no layout pass. Thumbnails left behind keep their group names, so the next updateItems()
// would make their headers anew.
void PageContainer::removeGroups()
{
    for (CustomWidget *header : qAsConst(m_groupHeaders))
        forgetWidget(header);
    m_groupHeaders.clear();
    m_groupOrder.clear();
}

void PageContainer::clear()
{
    removeGroups();
    // Emptied first, so that forgetting each thumbnail finds nothing left to search.
    m_displayOrder.clear();
    while (!m_items.isEmpty())
        forgetWidget(m_items.takeFirst());
    // Otherwise a move with the same two indices among newly added pages would be taken for the
    // old drop and ignored.
    m_hasDropMove = false;
}

void PageContainer::changeGroupName(const QString &oldName, const QString &newName)
{
    CustomWidget *header = m_groupHeaders.value(oldName);
    if (!header)
        return;
    header->setText(newName);
    m_groupHeaders.remove(oldName);
    m_groupHeaders.insert(newName, header);
    const int position = m_groupOrder.indexOf(oldName);
    // The name is replaced in place, so the group keeps its position in the column and no layout
    // pass is needed.
    if (position >= 0)
        m_groupOrder[position] = newName;
    for (CustomPageWidget *item : qAsConst(m_items)) {
        if (item->pageGroup() == oldName)
            item->setPageGroup(newName);
    }
}

void PageContainer::setScale(double scale)
{
    // Kept for thumbnails and headers added later, which take their size from it.
    m_scale = scale;
    for (CustomPageWidget *item : qAsConst(m_items))
        item->setScale(scale);
    for (CustomWidget *header : qAsConst(m_groupHeaders)) {
        header->setFixedSize(int(kHeaderWidth * scale), int(kHeaderHeight * scale));
        header->setTextPixelSize(int(kHeaderPixelSize * scale));
    }
    updateItems();
}

void PageContainer::resizeEvent(QResizeEvent *event)
{
    // Follows the parent's width; a change here brings a nested resize that ends once the widths
    // agree. The pass is needed because the centre line moves with the width.
    if (QWidget *parent = parentWidget())
        setFixedWidth(parent->width());
    updateItems();
    event->accept();
}

#include "moc_pagecontainer.cpp"
