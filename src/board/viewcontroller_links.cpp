#include "viewcontroller.h"

#include "base/linkopener.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QUrl>

namespace {
const QString kTextPrefix = QStringLiteral("txt://");
const QString kPagePrefix = QStringLiteral("pidx://");
const QString kLocationPrefix = QStringLiteral("pos://");

// The kinds Selection::hyperlinkType tells a link by.
enum LinkType {
    FileLink = 0,
    TextLink = 1,
    PageLink = 2,
    WebLink = 3,
    SoundLink = 4,
    DocumentLink = 5,
    LocationLink = 6,
};

// Where moveViewToItem puts the target in the view.
enum Anchor { TopLeft = 0, TopRight = 1, Centre = 2, BottomLeft = 3, BottomRight = 4 };

QString withoutPrefix(const QString &link, const QString &prefix)
{
    return link.startsWith(prefix, Qt::CaseInsensitive) ? link.mid(prefix.size()) : link;
}
} // namespace

void ViewController::itemEditHyperLink()
{
    if (!_hyperlinkEditor) {
        _hyperlinkEditor = new EditHyperLink(toolWindowParent());
        connect(_hyperlinkEditor, &EditHyperLink::updatedHyperlinks, this,
                qOverload<BObjectList>(&ViewController::requestObjectPropertiesChanged));
        connect(this, &ViewController::objectAboutToDeletedNotify, _hyperlinkEditor,
                &EditHyperLink::forgetObjects);
    }
    _hyperlinkEditor->setDocumentManager(_documentManager);
    _hyperlinkEditor->setObjects(currentSelection());
}

EditHyperLink *ViewController::hyperlinkEditor() const
{
    return _hyperlinkEditor;
}

void ViewController::itemHyperLinkClicked(QString link, int type)
{
    Selection *frame = selection();
    frame->restoreObjectsOpacity();
    const BObjectList selected = frame->selectedObjects();
    BObject *clicked = selected.size() == 1 ? selected.first() : nullptr;
    // A tap on a locked object leaves its object in the marker, not in the selection.
    if (!clicked) {
        const BObjectList locked = frame->lockedSelectedObjects();
        if (selected.isEmpty() && locked.size() == 1)
            clicked = locked.first();
    }
    frame->removeSelectedItems();
    // A tapped lock marker shows selected until told otherwise; following selects nothing.
    frame->clearLockSelections();

    switch (type) {
    case TextLink:
        emit userMessage(QStringLiteral("Message: ") + withoutPrefix(link, kTextPrefix));
        break;
    case FileLink:
    case WebLink: {
        const QString refused = followOutsideLink(link, type == WebLink);
        if (!refused.isEmpty())
            emit userMessage(refused);
        break;
    }
    case PageLink: {
        BDocument *document = currentDocument();
        bool valid = false;
        const int pageIndex = withoutPrefix(link, kPagePrefix).toInt(&valid);
        if (!document || !valid || pageIndex == document->currentPageIndex())
            break;
        if (pageIndex < 0 || pageIndex >= document->pageCount()) {
            qDebug() << "Hyperlink page index out of range:" << pageIndex;
            break;
        }
        document->setCurrentPage(pageIndex);
        setPage(document->currentPage());
        break;
    }
    case SoundLink:
        playLinkedSound(link, clicked);
        break;
    case DocumentLink: {
        const QUrl url(link);
        const bool local = url.isLocalFile();
        const QString path = local ? url.toLocalFile() : link;
        if (QFileInfo::exists(path))
            emit loadDocument(path);
        else
            qDebug() << "Local document does not exist!" << path << "is local:" << local;
        break;
    }
    case LocationLink: {
        const QStringList parts
                = withoutPrefix(link, kLocationPrefix).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() != 3) {
            qDebug() << "EditHyperLink: error, location link malformed";
            break;
        }
        if (parts.at(1) != QLatin1String("0"))
            moveViewToItem(parts.at(1), parts.at(2) == QLatin1String("1"), TopLeft, true);
        break;
    }
    default:
        break;
    }
}

bool ViewController::findObjectRect(BObjectList objects, QString objectId, QRectF &rect,
                                    bool anchorsOnly)
{
    for (BObject *object : qAsConst(objects)) {
        if (!object || object->objectId() != objectId)
            continue;
        if (anchorsOnly && !object->hyperlink().startsWith(kLocationPrefix, Qt::CaseInsensitive))
            continue;
        const QGraphicsItem *item = object->graphicsItem();
        rect = item ? item->sceneBoundingRect() : QRectF();
        return true;
    }
    return false;
}

void ViewController::moveViewToItem(QString objectId, bool animated, int anchor, bool anchorsOnly)
{
    BDocument *document = currentDocument();
    if (!document || !_view) {
        qDebug() << "Move view warning, no document or view.";
        return;
    }
    QRectF rect;
    BPage *target = nullptr;
    for (BPage *page : document->pages()) {
        if (page && findObjectRect(page->objectList(false, true), objectId, rect, anchorsOnly)) {
            target = page;
            break;
        }
    }
    if (rect.width() == 0 && rect.height() == 0) {
        qDebug() << "Move view warning, taget rectangle is invalid.";
        return;
    }
    if (target != _currentPage) {
        document->setCurrentPageById(target->id());
        setPage(document->currentPage());
        animated = false;
    }

    QPointF point;
    switch (anchor) {
    case TopLeft:
        point = rect.topLeft();
        break;
    case TopRight:
        point = rect.topRight();
        break;
    case BottomLeft:
        point = rect.bottomLeft();
        break;
    case BottomRight:
        point = rect.bottomRight();
        break;
    default:
        point = rect.center();
        break;
    }
    if (point.isNull()) {
        qDebug() << "Move view warning, taget position is invalid.";
        return;
    }
    if (anchor == Centre) {
        // The view's middle, in scene units, so that a zoomed view centres the object too.
        const qreal scale = _view->transform().m11() != 0 ? _view->transform().m11() : 1.0;
        point -= QRectF(_view->viewport()->rect()).center() / scale;
    } else if (anchor > BottomRight) {
        qDebug() << "Move View to Item, warning anchor not specified.";
    }
    const QPointF position = _view->transform().inverted().map(QPointF(_view->mapFromScene(point)));
    moveViewToPos(position, animated);
}

void ViewController::textEditHide()
{
    if (!_selectRect)
        return;
    const BObjectList selected = _selectRect->selectedObjects();
    if (selected.isEmpty())
        return;
    if (selected.size() > 1)
        qDebug() << "Text Edit Hide: error selection has more then one object.";
    for (BObject *object : selected) {
        auto *text = dynamic_cast<BText *>(object);
        if (!text)
            continue;
        if (text->isModified())
            requestObjectPropertiesChanged(selected);
        break;
    }
    _selectRect->removeSelectedItems();
}
