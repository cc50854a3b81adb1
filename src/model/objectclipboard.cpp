/*
 * Keeps two lists of objects: copiedObjects for copy, cut and paste, and documentObjects for what
 * copyToDocument() gathers until pasteFromDesktop(). Both pastes put clones on the page, not the
 * held objects, and turn each source's scene transform into the clone's own transform to carry its
 * place over. Copying, cutting and importing replace copiedObjects and set the cut flag, the
 * foreign flag and the paste count with it; paste() reads these to work out the shift. A change of
 * the system clipboard enters through osClipboardChanged(), which builds a picture or text and
 * sends it through copyObjects().
 */
#include "objectclipboard.h"

#include "bimage.h"
#include "bpage.h"
#include "btext.h"
#include "foreignhtml.h"
#include "records/toolselection.h"
#include "smartanimationinterface.h"

#include <QClipboard>
#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>

#include <memory>

namespace {
// How far each paste of a copy moves it from the one before, in scene units: well clear of
// the original at any zoom a teacher works at.
constexpr qreal kPasteStep = 30.0;

// The system clipboard, or null in a process without a GUI application.
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
}

// The scene transform includes the transforms of parent items, so a copy without a parent item can
// take it over as its own.
QTransform sceneTransformOf(const BObject *object)
{
    const QGraphicsItem *item = object->graphicsItem();
    return item ? item->sceneTransform() : QTransform();
}

void setItemTransform(BObject *object, const QTransform &transform)
{
    if (QGraphicsItem *item = object->graphicsItem())
        item->setTransform(transform);
}
} // namespace

ObjectClipboard::ObjectClipboard(QObject *parent)
    : QObject(parent)
{
    if (QClipboard *system = systemClipboard())
        connect(system, &QClipboard::dataChanged, this, &ObjectClipboard::osClipboardChanged);
}

ObjectClipboard::~ObjectClipboard()
{
    clear();
    // clear() empties only copiedObjects, so the objects still waiting for the board are deleted
    // here.
    qDeleteAll(documentObjects);
    documentObjects.clear();
}

BObject *ObjectClipboard::cloneWithPosition(const BObject *source) const
{
    BObject *copy = source->clone();
    if (!copy)
        return nullptr;
    // An object in the middle of its animation is copied where it stands without it. The
    // start transform means nothing while no run is in progress.
    const SmartAnimationInterface *animation = source->animation();
    if (copy->animation() && animation && animation->isRunning())
        setItemTransform(copy, animation->initialTransform());
    else
        setItemTransform(copy, sceneTransformOf(source));
    return copy;
}

void ObjectClipboard::offerToSystem(BObject *object)
{
    QClipboard *system = systemClipboard();
    if (!system)
        return;
    // Blocking keeps a dataChanged sent during the write from reaching osClipboardChanged(), which
    // would replace the buffer with an import of the object just offered. The earlier state is put
    // back in case signals were already blocked.
    const bool wasBlocked = system->blockSignals(true);
    setOsClipboard(object);
    system->blockSignals(wasBlocked);
}

void ObjectClipboard::copyObjects(BObjectList objects, bool toSystem)
{
    clear();
    // Null entries go first so that the size counts real objects: a list of one text and one null
    // still goes to the system clipboard.
    objects.removeAll(nullptr);
    if (objects.size() == 1 && toSystem)
        offerToSystem(objects.first());
    for (const BObject *object : qAsConst(objects)) {
        BObject *copy = cloneWithPosition(object);
        if (!copy)
            continue;
        // Media objects that start by themselves would play as soon as they are pasted; the
        // media kind switches autoplay off once it exists.
        copiedObjects.append(copy);
    }
    isCut = false;
    m_fromOtherProgram = false;
    m_pastes = 0;
    if (!copiedObjects.isEmpty())
        emit pasteAvailable();
}

void ObjectClipboard::cutObjects(BObjectList objects)
{
    clear();
    objects.removeAll(nullptr);
    if (objects.size() == 1)
        offerToSystem(objects.first());
    // The buffer takes over these very objects and deletes them on the next clear(), so the caller
    // must have given them up.
    copiedObjects = objects;
    isCut = true;
    m_fromOtherProgram = false;
    m_pastes = 0;
    if (!copiedObjects.isEmpty())
        emit pasteAvailable();
}

BObjectList ObjectClipboard::paste(BPage *page, QPointF offset)
{
    BObjectList pasted;
    if (!page) {
        qDebug() << "Error: page to paste to is NULL!";
        return pasted;
    }
    qDebug() << "- Paste:" << copiedObjects.size() << "is Cur" << isCut;
    if (!isCut)
        ++m_pastes;
    // A cut leaves m_pastes at 0, so its step is 0. Copies move by 30 on the first paste, 60 on
    // the second and 90 on the third, both across and down.
    const qreal step = m_pastes * kPasteStep;
    QTransform shift = QTransform::fromTranslate(step, step);
    // The offset is added to the step: with an offset of (200, 100), the first paste of foreign
    // content moves by (230, 130).
    if (m_fromOtherProgram)
        shift *= QTransform::fromTranslate(offset.x(), offset.y());
    for (const BObject *source : qAsConst(copiedObjects)) {
        BObject *copy = source->clone();
        if (!copy)
            continue;
        copy->setPageId(page->id());
        // The shift is multiplied on the right, so it applies after the source's own transform and
        // stays in scene units however the source is scaled or rotated.
        setItemTransform(copy, sceneTransformOf(source) * shift);
        page->addObject(copy);
        pasted.append(copy);
    }
    // The cut originals are deleted only after their clones are placed, and a second paste then
    // finds an empty buffer.
    if (isCut) {
        clear();
        isCut = false;
        emit pasteNotAvailable();
    }
    return pasted;
}

void ObjectClipboard::copyToDocument(BObjectList objects)
{
    for (const BObject *object : qAsConst(objects)) {
        if (!object)
            continue;
        if (BObject *copy = cloneWithPosition(object))
            documentObjects.append(copy);
    }
}

BObjectList ObjectClipboard::pasteFromDesktop(BPage *page, QPointF offset)
{
    BObjectList pasted;
    // A null page returns before the list is emptied, so the gathered objects remain for a later
    // call.
    if (!page)
        return pasted;
    qDebug() << "- Paste from desktop:" << documentObjects.size();
    const QTransform byOffset = QTransform::fromTranslate(offset.x(), offset.y());
    for (const BObject *source : qAsConst(documentObjects)) {
        BObject *copy = source->clone();
        if (!copy)
            continue;
        setItemTransform(copy, sceneTransformOf(source) * byOffset);
        copy->setPageId(page->id());
        page->addObject(copy);
        pasted.append(copy);
    }
    qDeleteAll(documentObjects);
    documentObjects.clear();
    return pasted;
}

void ObjectClipboard::clear()
{
    qDebug() << "Discard clipboard items:" << copiedObjects.size();
    qDeleteAll(copiedObjects);
    copiedObjects.clear();
}

void ObjectClipboard::setOsClipboard(BObject *object)
{
    QClipboard *system = systemClipboard();
    if (!object || !system)
        return;
    if (object->objectType() == ToolSelection::T_TEXT) {
        auto *text = dynamic_cast<BText *>(object);
        if (!text)
            return;
        // The clipboard takes ownership of data. Both forms are set so that a program without rich
        // text can take the plain one.
        auto *data = new QMimeData();
        data->setHtml(text->toHtml());
        data->setText(text->plainText());
        system->setMimeData(data, QClipboard::Clipboard);
    } else if (object->objectType() == ToolSelection::T_IMAGE) {
        if (auto *image = dynamic_cast<BImage *>(object))
            system->setImage(image->toImage(), QClipboard::Clipboard);
    }
}

void ObjectClipboard::importForeignObject(BObject *object)
{
    // copyObjects() clones what it is given, so the object made for the import is deleted when
    // this method returns.
    std::unique_ptr<BObject> temporary(object);
    copyObjects(BObjectList{temporary.get()}, false);
    // Set after copyObjects(), which resets it to false.
    m_fromOtherProgram = true;
}

void ObjectClipboard::osClipboardChanged()
{
    QClipboard *system = systemClipboard();
    const QMimeData *data = system ? system->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data)
        return;

    // The forms are tried in the order picture, HTML, plain text. A null picture or empty HTML
    // ends the attempt with the buffer unchanged, without trying the next form.
    if (data->hasImage()) {
        const QPixmap pixmap = qvariant_cast<QPixmap>(data->imageData());
        if (pixmap.isNull()) {
            qDebug() << "Info: OS clipboard has empty image";
            return;
        }
        auto *image = new BImage(QString());
        image->setPixmap(QPointF(0, 0), pixmap);
        importForeignObject(image);
        return;
    }

    if (data->hasHtml()) {
        const QString html = data->html();
        if (html.isEmpty()) {
            qDebug() << "Info: OS clipboard has empty HTML";
            return;
        }
        if (ForeignHtml::isAcceptableSize(html)) {
            auto *text = new BText(QRectF(), QString());
            text->setHtml(ForeignHtml::withoutOutsideResources(html));
            importForeignObject(text);
            return;
        }
        // Too large to lay out as rich text; the plain form below may still serve.
        qDebug() << "Info: OS clipboard HTML too large:" << html.size();
    }

    if (data->hasText()) {
        const QString plain = data->text();
        if (plain.isEmpty()) {
            qDebug() << "Info: OS clipboard has empty text";
            return;
        }
        // As plain text: markup characters and line breaks stay what they are.
        auto *text = new BText(QRectF(), QString());
        text->setPlainText(plain);
        importForeignObject(text);
    }
}

#include "moc_objectclipboard.cpp"
