/*
 * Shows one object's position, size and rotation in spin boxes and writes typed values back
 * through a BObjectPropertyManager. The constructor builds the form, and addRow() files each
 * editor with its getter, setter and storer under one key. loadValues() carries values from the
 * manager to the editors, and editBObject() carries a finished edit the other way. m_object is a
 * plain pointer, so signals from the controller, the object's scene and its document lead to
 * forgetObject() or a reload.
 */
#include "propertybrowser.h"

#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "viewcontroller.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {
// The limits of a signed 64-bit integer, as real numbers.
constexpr double kLargest = double(std::numeric_limits<qint64>::max());
constexpr double kMinimumSize = 1.0;
constexpr double kFullTurn = 360.0;
constexpr int kHeaderHeight = 40;

// The box has no parent until addRow() puts it in the grid. It shows two decimals by default and
// clamps to its range, so with a minimum of 1 a value of 0.4 appears as 1.00.
QDoubleSpinBox *spinBox(double minimum, double maximum)
{
    auto *box = new QDoubleSpinBox;
    box->setRange(minimum, maximum);
    return box;
}

// Null when there is no controller, no manager or no document, so callers test the result.
BDocument *currentDocument()
{
    ViewController *controller = ViewController::existingInstance();
    BDocumentManager *manager = controller ? controller->documentManager() : nullptr;
    return manager ? manager->document() : nullptr;
}
} // namespace

PropertyBrowser::PropertyBrowser(BObject *object, QWidget *parent)
    : CustomWidget(parent)
    , m_manager(std::make_unique<BObjectPropertyManager>())
{
    setBackgroundColor(QColor(236, 240, 241));
    setBorder(true, QColor(38, 41, 47), 2);
    buildForm();

    connect(qApp, &QCoreApplication::aboutToQuit, this, &PropertyBrowser::onAboutToQuit);
    // The controller is looked up once, here: if there is none yet, these notices stay unconnected
    // for the life of the editor.
    if (ViewController *controller = ViewController::existingInstance()) {
        connect(controller, &ViewController::objectPropertiesChangedNotify, this,
                &PropertyBrowser::refresh);
        connect(controller, &ViewController::objectAboutToDeletedNotify, this,
                &PropertyBrowser::onObjectDeleted);
        connect(controller, &ViewController::invalidatePropertyBrowserObject, this,
                &PropertyBrowser::invalidatePropertyBrowserObject);
        connect(controller, &ViewController::invalidatePropertyBrowser, this,
                &PropertyBrowser::invalidatePropertyBrowser);
        connect(controller, &ViewController::invalidateAndHidePropertyBrowser, this,
                &PropertyBrowser::onInvalidateAndHidePropertyBrowser);
    }
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);

    using M = BObjectPropertyManager;
    // The rows must be in place before setObject() below, which enables the editors and reads
    // through the getters stored here.
    addRow(QStringLiteral("x"), tr("X"), spinBox(-kLargest, kLargest), &M::x, &M::setX, &M::storeX);
    addRow(QStringLiteral("y"), tr("Y"), spinBox(-kLargest, kLargest), &M::y, &M::setY, &M::storeY);
    addRow(QStringLiteral("width"), tr("Width"), spinBox(kMinimumSize, kLargest), &M::width,
           &M::setWidth, &M::storeWidth);
    addRow(QStringLiteral("height"), tr("Height"), spinBox(kMinimumSize, kLargest), &M::height,
           &M::setHeight, &M::storeHeight);
    addRow(QStringLiteral("rotation"), tr("Rotation"), spinBox(0, kFullTurn), &M::rotation,
           &M::setRotation, &M::storeRotation);

    if (object)
        setObject(object);
    else
        forgetObject();

    m_header->setTitle(tr("Property Editor"));
    m_header->setMoveRequestMode(true, this);
    adjustSize();
    centerInParent();
    // Changing the window flags hides a widget, so the editor appears only on a later show(), as
    // in showBesideObject().
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

PropertyBrowser::~PropertyBrowser() = default;

// Tries right, left, below and above the object, in that order, and takes the first spot that does
// not cover it. If there is none, or no visible view shows the object, the window keeps its
// position and is only shown and raised.
void PropertyBrowser::showBesideObject()
{
    constexpr int kGap = 12;
    QGraphicsItem *item = m_object ? m_object->graphicsItem() : nullptr;
    QGraphicsView *view = nullptr;
    if (item && item->scene()) {
        for (QGraphicsView *candidate : item->scene()->views()) {
            if (candidate->isVisible()
                && (!view
                    || candidate->width() * candidate->height() > view->width() * view->height()))
                view = candidate;
        }
    }
    if (view) {
        // All in screen coordinates: the editor is a window of its own.
        const QRect inView = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QRect object(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
        QWidget *host = parentWidget() ? parentWidget()->window() : view->window();
        QRect room = host->frameGeometry();
        if (QScreen *screen = QGuiApplication::screenAt(room.center()))
            room = room.intersected(screen->availableGeometry());
        const QSize size = frameGeometry().size();
        const int middleY = object.center().y() - size.height() / 2;
        const int middleX = object.center().x() - size.width() / 2;
        const QList<QPoint> spots{QPoint(object.right() + kGap, middleY),
                                  QPoint(object.left() - kGap - size.width(), middleY),
                                  QPoint(middleX, object.bottom() + kGap),
                                  QPoint(middleX, object.top() - kGap - size.height())};
        for (QPoint spot : spots) {
            // Example: object 200 by 100 at (100, 100), editor 400 by 300, room 600 by 600 at (0,
            // 0). The right spot is pushed back from 311 to 199 and the left one from -312 to 0,
            // and both then cover the object. Below it, y is 199 + 12 = 211, which fits, so the
            // editor moves to (0, 211). The inner qMax keeps the bounds in order when the editor
            // is larger than the room.
            spot.setX(
                    qBound(room.left(), spot.x(), qMax(room.left(), room.right() - size.width())));
            spot.setY(
                    qBound(room.top(), spot.y(), qMax(room.top(), room.bottom() - size.height())));
            if (!QRect(spot, size).intersects(object)) {
                move(spot);
                break;
            }
        }
    }
    show();
    raise();
}

void PropertyBrowser::buildForm()
{
    setObjectName(QStringLiteral("PropertyBrowser"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(2, 2, 2, 2);
    m_header = new CustomDialogHeader(this);
    m_header->setMinimumHeight(kHeaderHeight);
    m_verticalLayout->addWidget(m_header);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollAreaWidgetContents = new QWidget;
    m_scrollAreaWidgetContents->setGeometry(0, 0, 393, 253);
    m_gridLayout = new QGridLayout(m_scrollAreaWidgetContents);
    m_scrollArea->setWidget(m_scrollAreaWidgetContents);
    m_verticalLayout->addWidget(m_scrollArea);
}

// The key is both the editor's object name and the index into all four hashes, which is how
// editBObject() gets from the sending widget to its setter. Keys must therefore be unique.
void PropertyBrowser::addRow(const QString &key, const QString &label, QWidget *editor,
                             BObjectPropertyManager::Getter getter,
                             BObjectPropertyManager::Setter setter,
                             BObjectPropertyManager::Storer storer)
{
    const int row = m_gridLayout->rowCount();
    m_gridLayout->addWidget(new QLabel(label, m_scrollAreaWidgetContents), row, 0);
    m_gridLayout->addWidget(editor, row, 1);
    editor->setObjectName(key);
    m_editors.insert(key, editor);
    m_getters.insert(key, getter);
    m_setters.insert(key, setter);
    m_storers.insert(key, storer);
    // editingFinished comes on Enter or loss of focus, so the object does not follow every digit
    // typed.
    if (auto *box = qobject_cast<QDoubleSpinBox *>(editor))
        connect(box, &QDoubleSpinBox::editingFinished, this, &PropertyBrowser::editBObject,
                Qt::UniqueConnection);
    else if (auto *box = qobject_cast<QSpinBox *>(editor))
        connect(box, &QSpinBox::editingFinished, this, &PropertyBrowser::editBObject,
                Qt::UniqueConnection);
}

// Null is ignored and leaves the present object in place; forgetObject() is the way to drop it.
// m_object must be set before connectObject(), which reads the scene from it.
void PropertyBrowser::setObject(BObject *object)
{
    if (!object)
        return;
    m_object = object;
    m_objectId = object->objectId();
    connectObject();
    m_manager->setObject(object);
    m_manager->checkValid(Q_FUNC_INFO);
    for (QWidget *editor : qAsConst(m_editors))
        editor->setEnabled(true);
    loadValues();
}

void PropertyBrowser::connectObject()
{
    // Only the scene and document of the object shown may take it away again.
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    QGraphicsItem *item = m_object->graphicsItem();
    m_scene = item ? item->scene() : nullptr;
    if (m_scene)
        connect(m_scene, &QObject::destroyed, this, &PropertyBrowser::onObjectSceneDestroyed,
                Qt::UniqueConnection);
    m_document = currentDocument();
    if (m_document)
        connect(m_document, &BDocument::undoRequsted, this, &PropertyBrowser::onUndoRequsted,
                Qt::UniqueConnection);
}

// The storer gets the number the editor shows, not the one read: 10.126 appears as 10.13, and
// 10.13 is stored. setValue() does not emit editingFinished, so loading does not write back
// through editBObject().
void PropertyBrowser::loadValues()
{
    for (auto it = m_getters.constBegin(); it != m_getters.constEnd(); ++it) {
        const QVariant value = (m_manager.get()->*it.value())();
        QWidget *editor = m_editors.value(it.key());
        QVariant shown;
        if (auto *box = qobject_cast<QDoubleSpinBox *>(editor)) {
            box->setValue(value.toDouble());
            shown = box->value();
        } else if (auto *box = qobject_cast<QSpinBox *>(editor)) {
            box->setValue(value.toInt());
            shown = box->value();
        }
        (m_manager.get()->*m_storers.value(it.key()))(shown);
    }
}

void PropertyBrowser::refresh()
{
    if (m_object)
        loadValues();
}

// Relies on sender() to find the edited box, so it does its work only when run from an editor's
// signal.
void PropertyBrowser::editBObject()
{
    auto *editor = qobject_cast<QWidget *>(sender());
    if (!editor || !m_object)
        return;
    QVariant value;
    if (auto *box = qobject_cast<QDoubleSpinBox *>(editor))
        value = box->value();
    else if (auto *box = qobject_cast<QSpinBox *>(editor))
        value = box->value();
    const auto setter = m_setters.value(editor->objectName());
    if (setter)
        (m_manager.get()->*setter)(value);
}

// Drops the pointer here and in the manager. The scene and document connections stay, so their
// slots must cope with a null m_object.
void PropertyBrowser::forgetObject()
{
    m_object = nullptr;
    m_manager->setObject(nullptr);
    for (QWidget *editor : qAsConst(m_editors))
        editor->setEnabled(false);
}

void PropertyBrowser::invalidatePropertyBrowserObject(BObject *object)
{
    if (object && object == m_object)
        forgetObject();
}

void PropertyBrowser::invalidatePropertyBrowser()
{
    forgetObject();
}

void PropertyBrowser::onInvalidateAndHidePropertyBrowser()
{
    forgetObject();
    if (isVisible())
        hide();
}

void PropertyBrowser::onObjectDeleted(BObjectList objects)
{
    if (m_object && objects.contains(m_object))
        forgetObject();
}

void PropertyBrowser::onObjectSceneDestroyed()
{
    forgetObject();
}

void PropertyBrowser::onUndoRequsted()
{
    if (!m_object)
        return;
    // The stored id is looked up afresh, and m_object is compared with the answer before it is
    // read. Finding nothing, or another instance, means the editor must let go.
    BDocument *document = currentDocument();
    BObject *found = document ? document->findObject(m_objectId) : nullptr;
    if (found != m_object) {
        forgetObject();
        return;
    }
    // An undo that only moved the object leaves the editors showing the undone values.
    loadValues();
}

// A spin box that loses the focus emits editingFinished, so a number still being typed can reach
// the object before the application ends.
void PropertyBrowser::onAboutToQuit()
{
    setFocus(Qt::OtherFocusReason);
}

#include "moc_propertybrowser.cpp"
