#include "bdocument.h"

#include "bimage.h"
#include "boardviewaccess.h"
#include "bpage.h"
#include "bpageundo.h"
#include "core/settings.h"
#include "mediapathpolicy.h"
#include "records/pagebackground.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPair>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kNewPageIdLength = 4;
constexpr int kCopiedPageIdLength = 6;
const QString kDefaultGroup = QStringLiteral("Default");
const QString kDesktopPageId = QStringLiteral("desktopMode");
const QString kPageIndex = QStringLiteral("pageIndex");
const QString kCurrentPage = QStringLiteral("currentPage");
const QString kUndoAction = QStringLiteral("undoAction");
// How long one idle turn may spend building waiting pages, so input stays fluent.
constexpr qint64 kPendingBuildSliceMs = 8;
// The objects a lesson holds built before idle time stops building pages ahead of need, some
// 20 MB of them: past it, a waiting page is built when something first needs it, so a lesson
// of many full pages holds only what the teacher looks at. A lesson at the bound of objects
// holds 170 to 190 MB once open on a small machine: one more full page would take it past
// 200 MB.
constexpr int kAheadBuildObjects = 5000;
const QString kRedoAction = QStringLiteral("redoAction");
} // namespace

BDocument::BDocument(int kind, BoardViewAccess *board, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_board(board)
{
    m_undoStack.setUndoLimit(Settings::instance()->undoLimit);
    // The current index is 0 already, so the first page becomes current without a page change.
    addPage(isBoardDocument() ? QString() : kDesktopPageId, kDefaultGroup);
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &BDocument::clear);
}

BDocument::~BDocument()
{
    clear();
    MediaPathPolicy::removeMediaFolder(m_mediaFolder);
}

BoardViewAccess *BDocument::board() const
{
    return m_board ? m_board : BoardViewAccess::registered();
}

QString BDocument::newPageId(int length) const
{
    return BPage::makePageId(length, [this](const QString &id) { return containsPage(id); });
}

void BDocument::setMediaFolder(const QString &folder)
{
    MediaPathPolicy::removeMediaFolder(m_mediaFolder);
    m_mediaFolder = folder;
    MediaPathPolicy::addMediaFolder(m_mediaFolder);
}

// Pages.

BPage *BDocument::addPage(const QString &pageId, const QString &group)
{
    const int index = insertPage(pageId, group);
    setCurrentPage(index);
    emit pageAdded(index);
    return m_pages.at(index);
}

BPage *BDocument::appendPage(const QString &pageId, const QString &group)
{
    const int index = insertPage(pageId, group);
    // The current page stays the same page when the new one goes before it.
    if (m_currentIndex >= index)
        ++m_currentIndex;
    return m_pages.at(index);
}

int BDocument::insertPage(const QString &pageId, const QString &group)
{
    // A name that lost its group (a rename after clear()) gets a group again.
    if (!m_groups.contains(group) || m_groups.value(group) >= m_groupEnds.size())
        addPageGroup(group);
    const int groupIndex = m_groups.value(group);
    int end = m_groupEnds.at(groupIndex);
    if (end < 0) {
        m_groupEnds[groupIndex] = 0;
        end = 0;
    }
    // Ends that no longer match the page list must not place a page outside it.
    end = qBound(0, end, m_pages.size());

    auto *page = new BPage(pageId.isEmpty() ? newPageId(kNewPageIdLength) : pageId);
    PageBackground background;
    background.fillMode = PageBackground::STRETCHED;
    if (isBoardDocument())
        background.color = QColor(Qt::white);
    page->setBackground(background);
    page->setPageGroup(group);
    watchPreview(page);

    m_pages.insert(end, page);
    shiftGroupEnds(groupIndex, 1);
    return end;
}

void BDocument::watchPreview(BPage *page)
{
    // A preview that showed pictures as their frames is drawn again once they arrive.
    connect(page, &BPage::previewOutdated, this, [this, page] {
        if (m_pages.contains(page))
            requestPreviewsUpdate({page->id()});
    });
}

void BDocument::duplicatePage(const QString &pageId)
{
    BPage *source = pageById(pageId);
    if (!source) {
        qDebug() << "Error: no page to duplicate with the id" << pageId;
        return;
    }
    auto *copy = new BPage(*source);
    if (containsPage(copy->id()))
        copy->setId(newPageId(kCopiedPageIdLength));
    copy->setPageGroup(source->pageGroup());
    watchPreview(copy);
    const int groupIndex = m_groups.value(source->pageGroup(), 0);
    const int end = qBound(0, m_groupEnds.value(groupIndex, m_pages.size()), m_pages.size());

    m_pages.insert(end, copy);
    shiftGroupEnds(groupIndex, 1);
    setCurrentPage(end);
    emit pageAdded(end);
}

BPage *BDocument::removePage(const QString &pageId)
{
    bool currentChanged = false;
    for (int i = 0; i < m_pages.size(); ++i) {
        BPage *page = m_pages.at(i);
        if (page->id() != pageId)
            continue;
        shiftGroupEnds(m_groups.value(page->pageGroup(), 0), -1);
        if (i <= m_currentIndex) {
            if (m_pages.size() == 1)
                m_currentIndex = m_currentIndex - 1;
            else
                m_currentIndex = m_currentIndex != 0 ? m_currentIndex - 1 : 0;
            qDebug("removing from %d, curr=%d", i, m_currentIndex);
            currentChanged = true;
        }
        BoardViewAccess *shownOn = board();
        if (shownOn && shownOn->currentPage() == page)
            shownOn->setPage(nullptr);
        m_pages.removeAt(i);
        delete page;
        emit pageRemoved(pageId);
        break;
    }
    if (m_currentIndex < 0)
        m_currentIndex = 0;
    if (m_pages.isEmpty())
        return addPage(QString(), kDefaultGroup);
    if (!currentChanged)
        return nullptr;

    BPage *current = m_pages.at(m_currentIndex);
    if (BoardViewAccess *shownOn = board())
        shownOn->setPage(current);
    qDebug("emit page changed to %d", m_currentIndex);
    emit pageChanged(current->id());
    return nullptr;
}

void BDocument::movePage(int from, int to)
{
    const int count = m_pages.size();
    if (from < 0 || from >= count || to < 0 || to >= count) {
        qDebug() << Q_FUNC_INFO << "This should not have happened";
        return;
    }
    BPage *current = currentPage();
    m_pages.move(from, to);
    m_currentIndex = m_pages.indexOf(current);
    // A page moved past a group's edge keeps its label; the ends must follow it, or a
    // later page added to a group would land among another group's pages.
    deriveGroupEnds();
    emit pageMoved(from, to);
}

void BDocument::setPageGroup(BPage *page, const QString &group)
{
    if (!page || !m_pages.contains(page))
        return;
    if (!m_groups.contains(group) || m_groups.value(group) >= m_groupEnds.size())
        addPageGroup(group);
    const bool moved = page->pageGroup() != group;
    page->setPageGroup(group);
    deriveGroupEnds();
    if (moved)
        emit pageGroupsChanged();
}

// Page groups.

void BDocument::shiftGroupEnds(int fromGroup, int delta)
{
    for (int g = qMax(fromGroup, 0); g < m_groupEnds.size(); ++g)
        m_groupEnds[g] += delta;
}

void BDocument::deriveGroupEnds()
{
    QList<QPair<int, QString>> indexed;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        indexed.append({it.value(), it.key()});
    std::sort(indexed.begin(), indexed.end());
    QStringList previousOrder;
    for (const auto &entry : qAsConst(indexed))
        previousOrder.append(entry.second);

    // Groups in the order their first pages stand in; a group without pages stays after the
    // group it followed before.
    QStringList order;
    for (BPage *page : qAsConst(m_pages)) {
        if (!order.contains(page->pageGroup()))
            order.append(page->pageGroup());
    }
    for (int k = 0; k < previousOrder.size(); ++k) {
        const QString &name = previousOrder.at(k);
        if (order.contains(name))
            continue;
        const int after = k == 0 ? -1 : order.indexOf(previousOrder.at(k - 1));
        order.insert(after + 1, name);
    }

    QHash<QString, int> lastPage;
    for (int i = 0; i < m_pages.size(); ++i)
        lastPage.insert(m_pages.at(i)->pageGroup(), i);
    m_groups.clear();
    m_groupEnds.clear();
    int end = 0;
    for (int g = 0; g < order.size(); ++g) {
        const QString &name = order.at(g);
        if (lastPage.contains(name))
            end = qMax(end, lastPage.value(name) + 1);
        m_groups.insert(name, g);
        m_groupEnds.append(end);
    }
}

int BDocument::groupOfPage(int pageIndex) const
{
    for (int g = 0; g < m_groupEnds.size(); ++g) {
        if (m_groupEnds.at(g) > pageIndex)
            return g;
    }
    return -1;
}

void BDocument::addPageGroup(const QString &name)
{
    m_groups.insert(name, m_groupEnds.size());
    m_groupEnds.append(m_groupEnds.isEmpty() ? 0 : m_groupEnds.last());
}

void BDocument::renamePageGroup(const QString &oldName, const QString &newName)
{
    const int groupIndex = m_groups.take(oldName);
    m_groups.insert(newName, groupIndex);
    if (groupIndex >= m_groupEnds.size())
        return;
    const int start = groupIndex == 0 ? 0 : m_groupEnds.at(groupIndex - 1);
    const int end = qMin(m_groupEnds.at(groupIndex), m_pages.size());
    for (int i = qMax(start, 0); i < end; ++i)
        m_pages.at(i)->setPageGroup(newName);
    emit pageGroupsChanged();
}

void BDocument::removePageGroup(const QString &name)
{
    if (m_groups.size() == 1) {
        qWarning("There is only one page group. Cannot remove it!");
        return;
    }
    if (!m_groups.contains(name)) {
        qWarning("Group %s not found. Nothing removed.", qPrintable(name));
        return;
    }
    const int groupIndex = m_groups.value(name);
    const int start
            = qBound(0, groupIndex == 0 ? 0 : m_groupEnds.value(groupIndex - 1), m_pages.size());
    const int end = qBound(start, m_groupEnds.value(groupIndex, start), m_pages.size());
    const int count = end - start;
    BPage *current = currentPage();

    BoardViewAccess *shownOn = board();
    for (int k = 0; k < count; ++k) {
        BPage *page = m_pages.takeAt(start);
        // The board must not go on showing a page that is gone.
        if (shownOn && shownOn->currentPage() == page)
            shownOn->setPage(nullptr);
        if (page == current)
            current = nullptr;
        delete page;
        emit pageRemoved(start);
    }

    shiftGroupEnds(groupIndex, -count);
    if (groupIndex < m_groupEnds.size())
        m_groupEnds.removeAt(groupIndex);
    m_groups.remove(name);
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        if (it.value() > groupIndex)
            --it.value();
    }
    // The current index keeps naming the same page, or a page that is still there.
    if (current)
        m_currentIndex = m_pages.indexOf(current);
    else
        m_currentIndex = m_pages.isEmpty() ? -1 : qMin(start, m_pages.size() - 1);
}

// Current page.

void BDocument::setCurrentPage(int index)
{
    if (index == m_currentIndex || index < 0 || index >= m_pages.size())
        return;
    if (m_currentIndex >= 0) {
        emit previewUpdateRequest();
        if (BPage *leaving = page(m_currentIndex))
            leaving->eventControl().execute(EventControl::PageExit);
    }
    // Only an undo step needs the pages as they were; a document of thousands of pages pays
    // for each record.
    const BPropertiesList before = m_undoRecording ? pagesProperties() : BPropertiesList();
    m_currentIndex = index;
    m_pages.at(index)->eventControl().execute(EventControl::PageEnter);
    const BPropertiesList after = pagesProperties();

    if (m_undoRecording) {
        // Pushed before it has a document or records, so the push's redo changes nothing.
        auto *command = new BPageUndo(tr("Changing current page"));
        m_undoStack.push(command);
        command->setDocument(this);
        command->setPropertyLists(before, after);
    }
    if (BPage *current = page(m_currentIndex))
        emit pageChanged(current->id());
    emit documentUpdate(after, false);
}

void BDocument::setCurrentPageById(const QString &pageId)
{
    setCurrentPage(pageIndex(pageId));
}

void BDocument::nextPage()
{
    setCurrentPage(m_currentIndex + 1);
}

void BDocument::previousPage()
{
    setCurrentPage(m_currentIndex - 1);
}

BPage *BDocument::currentPage() const
{
    return page(m_currentIndex);
}

// Lookup.

BPage *BDocument::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

BPage *BDocument::pageById(const QString &pageId) const
{
    return page(pageIndex(pageId));
}

int BDocument::pageIndex(const QString &pageId) const
{
    const auto known = m_indexById.constFind(pageId);
    if (known != m_indexById.constEnd()) {
        const int i = known.value();
        if (i >= 0 && i < m_pages.size() && m_pages.at(i)->id() == pageId)
            return i;
    }
    // Out of date (pages added, moved, removed or renamed) or not there: the index is made
    // again from the pages as they stand, the first page of an id winning as before.
    m_indexById.clear();
    m_indexById.reserve(m_pages.size());
    int found = -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        const QString &id = m_pages.at(i)->id();
        if (!m_indexById.contains(id))
            m_indexById.insert(id, i);
        if (found < 0 && id == pageId)
            found = i;
    }
    return found;
}

BPage *BDocument::pageOfObject(const QString &objectId) const
{
    for (BPage *candidate : m_pages) {
        if (candidate->objectById(objectId, false))
            return candidate;
    }
    return nullptr;
}

BObject *BDocument::findObject(const QString &objectId) const
{
    for (BPage *candidate : m_pages) {
        if (BObject *object = candidate->objectById(objectId, false))
            return object;
    }
    return nullptr;
}

// Undo.

bool BDocument::pushUndoCommand(QUndoCommand *command)
{
    if (!m_undoRecording || !command)
        return false;
    m_undoStack.push(command);
    return true;
}

bool BDocument::undo()
{
    if (!m_undoRecording || !m_undoStack.canUndo())
        return false;
    m_undoStack.undo();
    emit historyStepped();
    emit undoRequsted();
    emit sendAction(kUndoAction);
    return true;
}

bool BDocument::redo()
{
    if (!m_undoRecording || !m_undoStack.canRedo())
        return false;
    m_undoStack.redo();
    emit historyStepped();
    emit sendAction(kRedoAction);
    return true;
}

void BDocument::dumpUndoStack() const
{
    for (int i = 0; i < m_undoStack.count(); ++i) {
        const QString marker = i == m_undoStack.index() ? QStringLiteral(" current") : QString();
        qDebug().noquote() << QStringLiteral("Undo stack [") + QString::number(i)
                                      + QStringLiteral("] : ") + m_undoStack.text(i) + marker;
    }
}

// Records.

BProperties BDocument::pageRecord(int index) const
{
    BProperties record = m_pages.at(index)->properties();
    record.insert(kPageIndex, QString::number(index));
    record.insert(kCurrentPage,
                  index == m_currentIndex ? QStringLiteral("1") : QStringLiteral("0"));
    return record;
}

BPropertiesList BDocument::pagesProperties() const
{
    BPropertiesList records;
    records.reserve(m_pages.size());
    for (int i = 0; i < m_pages.size(); ++i)
        records.append(pageRecord(i));
    return records;
}

BPropertiesList BDocument::pageProperties(BPage *page) const
{
    const int index = m_pages.indexOf(page);
    if (index >= 0)
        return {pageRecord(index)};
    if (!page)
        return {};
    BProperties record = page->properties();
    record.insert(kPageIndex, QStringLiteral("-1"));
    record.insert(kCurrentPage, QStringLiteral("0"));
    return {record};
}

void BDocument::requestPreviewsUpdate(const QStringList &pageIds)
{
    emit previewsUpdateRequest(pageIds);
}

void BDocument::clear()
{
    m_groups.clear();
    m_groupEnds.clear();
    while (!m_pages.isEmpty()) {
        BPage *page = m_pages.takeFirst();
        // A page on its way out is never built; what it would be built from can go now.
        page->setPendingContent(nullptr);
        page->deleteLater();
    }
    m_currentIndex = -1;
    m_pagesWanted.clear();
}

void BDocument::releaseDecodedPictures()
{
    for (BPage *page : qAsConst(m_pages)) {
        // A page not built yet has decoded nothing; asking for its objects would build it.
        if (page->hasPendingContent())
            continue;
        const QList<BObject *> objects = page->objectList(false, true);
        for (BObject *object : objects) {
            if (auto *picture = dynamic_cast<BImage *>(object))
                picture->releaseDecodedForLoad();
        }
    }
}

void BDocument::buildPendingPagesLater()
{
    if (m_pendingBuildQueued)
        return;
    m_pendingBuildQueued = true;
    // A timer, not a posted call: the event processing of a running load leaves it waiting.
    QTimer::singleShot(1, this, &BDocument::buildSomePendingPages);
}

void BDocument::buildPagesSoon(const QList<BPage *> &pages)
{
    m_pagesWanted.clear();
    for (BPage *page : pages) {
        if (page && page->hasPendingContent())
            m_pagesWanted.append(page);
    }
    if (!m_pagesWanted.isEmpty())
        buildPendingPagesLater();
}

void BDocument::buildSomePendingPages()
{
    m_pendingBuildQueued = false;
    QElapsedTimer clock;
    clock.start();
    // Pages whose previews are shown come first, one at least each turn.
    while (!m_pagesWanted.isEmpty()) {
        if (clock.elapsed() >= kPendingBuildSliceMs) {
            buildPendingPagesLater();
            return;
        }
        BPage *page = m_pagesWanted.takeFirst();
        if (!page || pageById(page->id()) != page)
            continue;
        page->buildPendingContent();
        previewBuiltPage(page);
    }
    const QList<BPage *> pages = m_pages;
    int built = -1;
    for (BPage *page : pages) {
        if (page->hasPendingContent()) {
            // Pages the teacher has looked at count as much as those built ahead; a page
            // without objects costs nothing to build.
            if (built < 0)
                built = builtObjects();
            const int objects = page->pendingObjects();
            if (objects > 0 && built + objects > kAheadBuildObjects)
                continue;
            if (clock.elapsed() >= kPendingBuildSliceMs) {
                buildPendingPagesLater();
                return;
            }
            page->buildPendingContent();
            built += page->objectList(false, true).size();
        }
        // Built here or on an earlier need.
        previewBuiltPage(page);
    }
}

int BDocument::builtObjects() const
{
    int objects = 0;
    for (const BPage *page : m_pages) {
        if (!page->hasPendingContent())
            objects += page->objectList(false, true).size();
    }
    return objects;
}

void BDocument::previewBuiltPage(BPage *page)
{
    // Its preview is drawn now that it has objects. Thousands of blank pages share one
    // preview, drawn once, instead of a picture each.
    if (page->takePreviewOwed() && !page->takeBlankPreview())
        requestPreviewsUpdate({page->id()});
}

#include "moc_bdocument.cpp"
