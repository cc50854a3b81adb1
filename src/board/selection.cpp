/*
 * Keeps the set of selected objects and the state of the frame around them, together with the
 * menus, icons and link badge that go with it. Objects come in through addObject() or
 * selectFromPage(), and both end in prepareSelection(), which rebuilds the frame's state from
 * _selectedObjects. removeSelectedItems() empties the set and remembers it in lastSelected, while
 * deleteSelectedObjects() also has the page remove the objects. updateHyperlink() picks the link
 * whose badge is shown.
 */
#include "selection.h"

#include "base/linkopener.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/mediacontrols.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "objects/bsmartanimation.h"
#include "presentation/imageslicer.h"
#include "records/toolselection.h"
#include "selectionmenu.h"
#include "selectiontexteditor.h"
#include "selectobjects.h"
#include "viewcontroller.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/modernMenu/EditMenu/Selection/");
const QString kAnchorIcon = QStringLiteral(":/icons/icons/Hyperlink/Anchors.png");
// Index pairs into Settings::scaledSizes, and their unscaled values.
constexpr int kHandleSize = 0;
constexpr int kMarkerSize = 2;
constexpr int kBadgeSize = 4;
constexpr int kToggleSize = 8;
constexpr int kCloneSize = 10;
// Each size constant above is the slot of a width, with the height in the next slot: kBadgeSize 4
// gives 58 by 32. scaledSize() uses these numbers where the settings hold none above zero.
constexpr std::array<int, 12> kBaseSizes = {17, 17, 32, 32, 58, 32, 48, 48, 20, 20, 20, 20};
constexpr int kMaxPenWidth = 50;
} // namespace

Selection::Selection(QObject *parent)
    : QObject(parent)
    , QGraphicsItem(nullptr)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    framePen.setCosmetic(true);
    framePen.setStyle(Qt::DashLine);
    frameBrush = Qt::NoBrush;
    setToolSelection(ToolSelection::instance());
}

void Selection::setToolSelection(ToolSelection *tools)
{
    if (_tools)
        disconnect(_tools, &ToolSelection::currentToolChanged, this,
                   &Selection::endTextEditingForTool);
    _tools = tools;
    if (_tools)
        connect(_tools, &ToolSelection::currentToolChanged, this,
                &Selection::endTextEditingForTool);
}

Selection::~Selection()
{
    // A marker leaves its frame's list; markers outlive their frame in the page scene.
    if (ownerLockList)
        ownerLockList->removeAll(this);
    // Markers that survive this frame would otherwise remove themselves later from a list that has
    // been freed with it.
    for (Selection *marker : qAsConst(lockMarkers))
        marker->ownerLockList = nullptr;
    // Detached, the slicer lies in no scene and nothing else would free it.
    delete imageSlicer;
    // A text being edited hangs under the frame, but its page owns it and frees it: the frame
    // going first must not take it along. It keeps its place on the page.
    for (BObject *object : qAsConst(_selectedObjects)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || item->parentItem() != this)
            continue;
        // Read while the item is still a child. This transform already holds the item's place in
        // the scene, so its position goes to zero; otherwise the offset would count twice.
        const QTransform placed = item->sceneTransform();
        item->setParentItem(nullptr);
        item->setPos(0, 0);
        item->setTransform(placed);
    }
}

// Width and height fall back separately: settings of 0 and 40 in slots 4 and 5 give 58 by 40.
QSize Selection::scaledSize(int widthIndex, int heightIndex) const
{
    const auto &sizes = Settings::instance()->scaledSizes;
    const int w = sizes[widthIndex] > 0 ? sizes[widthIndex] : kBaseSizes[widthIndex];
    const int h = sizes[heightIndex] > 0 ? sizes[heightIndex] : kBaseSizes[heightIndex];
    return QSize(w, h);
}

// A name starting with a colon is a full resource path; other names are looked up in kIconFolder.
// The result has exactly the size asked for, even if that stretches the picture.
QPixmap Selection::icon(const QString &name, int sizeIndex) const
{
    const QSize size = scaledSize(sizeIndex, sizeIndex + 1);
    QPixmap source(name.startsWith(QLatin1Char(':')) ? name : kIconFolder + name);
    if (source.isNull()) {
        // Without the artwork the frame still needs visible, correctly sized handles.
        source = QPixmap(size);
        source.fill(Qt::transparent);
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 120, 215), 1.5));
        painter.setBrush(Qt::white);
        // The outline is 1.5 wide and reaches 0.75 beyond the ellipse, so an inset of 1 keeps it
        // inside the pixmap.
        painter.drawEllipse(QRectF(source.rect()).adjusted(1, 1, -1, -1));
    }
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Selection::ensureIcons()
{
    if (iconsLoaded)
        return;
    iconsLoaded = true;
    loadIcons();
}

void Selection::loadIcons()
{
    lockIcon = icon(QStringLiteral("Lock.png"), kMarkerSize);
    circleIcon = icon(QStringLiteral("SelectionCirc.png"), kHandleSize);
    cornerIcon = icon(QStringLiteral("Corner.png"), kHandleSize);
    corner90Icon = cornerIcon.transformed(QTransform().rotate(90), Qt::FastTransformation);
    corner180Icon = cornerIcon.transformed(QTransform().rotate(180), Qt::FastTransformation);
    rotateIcon = icon(QStringLiteral("Rotate.png"), kHandleSize);
    snapOnIcon = icon(QStringLiteral("RotationSnapEnabled.png"), kToggleSize);
    snapOffIcon = icon(QStringLiteral("RotationSnapDisabled.png"), kToggleSize);
    cloneIcon = icon(QStringLiteral("InfiniteClone.png"), kCloneSize);
    const QStringList links = {QStringLiteral("SelectFile.png"),
                               QStringLiteral("SelectMessage.png"),
                               QStringLiteral("SelectPage.png"),
                               QStringLiteral("SelectUrl.png"),
                               QStringLiteral("SelectAudio.png"),
                               QStringLiteral("SelectFile.png"),
                               kAnchorIcon};
    for (int i = 0; i < links.size(); ++i)
        linkIcons.insert(i, icon(links.at(i), kBadgeSize));
    reversalIcons.insert(ReversalVertical, icon(QStringLiteral("Reversal.png"), kMarkerSize));
    reversalIcons.insert(ReversalHorizontal, icon(QStringLiteral("Reversal2.png"), kMarkerSize));
    mirrorIcons.insert(MirrorUp, icon(QStringLiteral("MirrorUp.png"), kMarkerSize));
    mirrorIcons.insert(MirrorRight, icon(QStringLiteral("MirrorRight.png"), kMarkerSize));
    mirrorIcons.insert(MirrorDown, icon(QStringLiteral("MirrorDown.png"), kMarkerSize));
    mirrorIcons.insert(MirrorLeft, icon(QStringLiteral("MirrorLeft.png"), kMarkerSize));
}

// Membership.

void Selection::addObject(BObject *object, bool checkClone)
{
    if (!object || object->isLocked())
        return;
    _selectedObjects.append(object);
    if (QGraphicsItem *item = object->graphicsItem())
        item->setSelected(true);
    prepareSelection(checkClone);
}

void Selection::selectFromPage(BPage *page, bool checkClone)
{
    SelectObjects select(&_selectedObjects);
    select.apply(page);
    prepareSelection(checkClone);
}

// Passing checkClone as false keeps infinite cloning on even when the selection differs from
// cloneObjects. An empty set hides the frame and returns before any geometry is worked out. A
// single text in edit mode returns before the menu, the focus and the property browser are dealt
// with.
void Selection::prepareSelection(bool checkClone)
{
    qDebug() << "- prepareSelection() _selectedObjects" << _selectedObjects.size();
    if (checkClone && infiniteClone && !_selectedObjects.isEmpty()
        && _selectedObjects != cloneObjects) {
        qDebug() << "Selected another object. Cloning canceled.";
        infiniteClone = false;
        cloneObjects.clear();
    }
    emit isItemSelected(!_selectedObjects.isEmpty());
    if (_selectedObjects.size() == 1) {
        penColor = _selectedObjects.first()->pen().color();
        brushColor = _selectedObjects.first()->brush().color();
    }
    // Starting at the cap of 50 gives the smallest width up to that limit: widths 8 and 3 give 3,
    // widths 60 and 70 give 50.
    minPenWidth = kMaxPenWidth;
    for (BObject *object : qAsConst(_selectedObjects)) {
        minPenWidth = qMin(minPenWidth, object->pen().width());
        // A running animation moves the object; the frame follows it.
        auto *animation = dynamic_cast<BSmartAnimation *>(object->animation());
        // This method can run repeatedly for the same running animation, and the unique connection
        // keeps that to one update per signal. removeSelectedItems() disconnects it again.
        if (animation && animation->isRunning())
            connect(animation, &BSmartAnimation::updatedAnimation, this,
                    &Selection::updateContentRect, Qt::UniqueConnection);
    }
    reversalMode = false;
    mirrorMode = false;
    badgeVisible = false;
    tableSelected = false;
    externalMoveStarted = false;

    if (_selectedObjects.isEmpty()) {
        hideWidgets();
        hide();
        return;
    }
    updateContentRect();
    // QLineF measures degrees counter-clockwise from the right: a handle level with the centre
    // gives 0, one straight above it gives 90.
    const QLineF toRight(contentRect.center(), handleRects.value(Right).center());
    rotation = toRight.angle();
    freeAngle = rotation;
    show();
    if (_selectedObjects.size() == 1
        && _selectedObjects.first()->objectType() == ToolSelection::T_TABLE) {
        tableSelected = true;
        qDebug() << "Selected table";
    }
    attachMediaControls();
    if (_selectedObjects.size() == 1 && editTextMode
        && _selectedObjects.first()->objectType() == ToolSelection::T_TEXT) {
        setEditTextMode(true);
        return;
    }
    showSelectionMenuFor();
    setFocus(Qt::OtherFocusReason);
    // Key events reach a scene item through a view that has the keyboard focus, so the item's own
    // focus is not enough.
    if (QGraphicsView *view = boardView())
        view->setFocus(Qt::OtherFocusReason);
    preparePropertyBrowser();
}

// Animations are disconnected first, while the list is still whole, because ending a text edit can
// take an object out of it. The signal goes out even if nothing was selected.
void Selection::removeSelectedItems()
{
    qDebug() << Q_FUNC_INFO;
    if (!_selectedObjects.isEmpty()) {
        for (BObject *object : qAsConst(_selectedObjects)) {
            if (auto *animation = dynamic_cast<BSmartAnimation *>(object->animation()))
                disconnect(animation, &BSmartAnimation::updatedAnimation, this,
                           &Selection::updateContentRect);
        }
        clearLockSelections();
        if (editTextMode)
            setEditTextMode(false);
        tableSelected = false;
        for (BObject *object : qAsConst(_selectedObjects)) {
            if (QGraphicsItem *item = object->graphicsItem())
                item->setSelected(false);
        }
        // An empty text that ending its editing removed leaves nothing to remember.
        if (!_selectedObjects.isEmpty() && lastSelected != _selectedObjects)
            lastSelected = _selectedObjects;
        _selectedObjects.clear();
        // The scene must be told before an item's bounds change. The list is already empty here,
        // so objectsRect() has no objects to measure.
        prepareGeometryChange();
        contentRect = objectsRect();
        resetTransform();
        setPos(0, 0);
        penColor = QColor();
        hideWidgets();
        hide();
        resetTransform();
    }
    emit isItemSelected(false);
}

void Selection::deleteSelectedObjects(BPage *page)
{
    // Each object leaves the list before the page removes it, so the frame does not hold on to a
    // removed object. Without a page the list is just emptied.
    while (!_selectedObjects.isEmpty()) {
        BObject *object = _selectedObjects.takeFirst();
        if (page)
            page->removeObject(object, true);
    }
    prepareGeometryChange();
    contentRect = objectsRect();
    resetTransform();
    setPos(0, 0);
    if (!contentRect.isNull())
        qDebug() << "Rect after object deletion is not empty! Error.";
    hideFrame();
}

void Selection::forgetRemovedObject(BObject *object)
{
    if (object)
        lastSelected.removeAll(object);
}

// Null entries become T_NONE, so the result keeps the length and order of the input.
QList<int> Selection::objectTypesOf(const BObjectList &objects)
{
    QList<int> types;
    types.reserve(objects.size());
    for (BObject *object : objects)
        types.append(object ? object->objectType() : int(ToolSelection::T_NONE));
    return types;
}

void Selection::hideFrame()
{
    penColor = QColor();
    hideWidgets();
    hide();
    resetTransform();
}

// The slicer is only detached here, which is why the destructor still has to free it. The media
// bar lets go of its media before it is hidden.
void Selection::hideWidgets()
{
    detachImageSlicer();
    if (_selectionMenu)
        _selectionMenu->hideSelectionMenu();
    if (auto *bar = qobject_cast<MediaControls *>(_mediaControls))
        bar->clearMedia();
    if (_mediaControls)
        _mediaControls->hide();
    if (_textEditUi && _textEditUi->barWidget())
        _textEditUi->barWidget()->hide();
}

// Hyperlink badge.

int Selection::hyperlinkType(const QString &text)
{
    const auto starts = [&text](const char *prefix) {
        return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    if (starts("txt://"))
        return 1;
    if (starts("pidx://"))
        return 2;
    if (starts("file://")) {
        if (text.endsWith(QLatin1String(".notebook"), Qt::CaseInsensitive))
            return 5;
        for (const QString &extension : Settings::soundFormats()) {
            if (text.endsWith(extension, Qt::CaseInsensitive))
                return 4;
        }
        return 0;
    }
    if (starts("http://") || starts("https://") || starts("ihttp://") || starts("ihttps://"))
        return 3;
    if (starts("pos://"))
        return 6;
    return -1;
}

void Selection::updateHyperlink(const QPointF &scenePoint)
{
    // With nothing selected, locked objects stand in, through the markers flagged
    // ID_LOCKEDITEMSELECTED. Only the first object's link counts.
    BObjectList objects = _selectedObjects;
    if (objects.isEmpty()) {
        for (Selection *marker : qAsConst(lockMarkers)) {
            if (marker->data(ToolSelection::ID_LOCKEDITEMSELECTED).toBool())
                objects += marker->_selectedObjects;
        }
    }
    if (objects.isEmpty())
        return;
    BObject *first = objects.first();
    // A group answers with the link of its topmost member under the point.
    if (auto *group = dynamic_cast<BGroup *>(first))
        _hyperLink = group->hyperlinkAt(scenePoint);
    else
        _hyperLink = first->hyperlink();
    if (_hyperLink.isEmpty()) {
        badgeVisible = false;
        return;
    }
    // Has to come before the new layout, since the scene must hear of a change in bounds before it
    // happens.
    prepareGeometryChange();
    badgeVisible = true;
    qDebug() << "_hyperLink" << LinkOpener::withoutUserInfo(_hyperLink);
    linkType = hyperlinkType(_hyperLink);
    layoutHandles();
    update();
}

#include "moc_selection.cpp"
