/*
 * Reads an object's geometry from its item's bounding rectangle and transform, and writes it by
 * working out a change in scene coordinates. Each setter hands write() a getter and a function
 * that builds the change from the current and the wanted value; applySceneChange() then folds it
 * into the item's own transform. Reads and writes depend on the result of the last checkValid(),
 * not on a fresh look at the object.
 */
#include "bobjectpropertymanager.h"

#include "records/toolselection.h"
#include "model/bobject.h"
#include "viewcontroller.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QtDebug>

namespace {
// A turn whose two axes differ by more than this is a mirrored transform.
constexpr double kMirrorTolerance = 0.1;
constexpr double kMinimumSize = 1.0;
} // namespace

BObjectPropertyManager::BObjectPropertyManager(BObject *object)
    : m_object(object)
{
    if (m_object)
        checkValid(Q_FUNC_INFO);
}

// Until checkValid() is called for the new object, getters give an invalid QVariant and write()
// refuses. The stored values are not reset here; the store methods bring them up to date.
void BObjectPropertyManager::setObject(BObject *object)
{
    m_object = object;
    m_valid = false;
}

bool BObjectPropertyManager::checkValid(const char *caller)
{
    m_valid = m_object && m_object->objectType() != ToolSelection::T_NONE
              && m_object->graphicsItem();
    if (!m_valid)
        qDebug("%s Invalid object %p", caller, static_cast<void *>(m_object));
    return m_valid;
}

QRectF BObjectPropertyManager::sceneRect() const
{
    return m_object->graphicsItem()->sceneBoundingRect();
}

QVariant BObjectPropertyManager::x() const
{
    return m_valid ? QVariant(sceneRect().left()) : QVariant();
}

QVariant BObjectPropertyManager::y() const
{
    return m_valid ? QVariant(sceneRect().top()) : QVariant();
}

QVariant BObjectPropertyManager::width() const
{
    return m_valid ? QVariant(sceneRect().width()) : QVariant();
}

QVariant BObjectPropertyManager::height() const
{
    return m_valid ? QVariant(sceneRect().height()) : QVariant();
}

QVariant BObjectPropertyManager::rotation() const
{
    if (!m_valid)
        return QVariant();
    const QTransform transform = m_object->graphicsItem()->transform();
    const QLineF xAxis(0, 0, 1, 0);
    const QLineF yAxis(0, 0, 0, 1);
    const double a = xAxis.angleTo(transform.map(xAxis));
    const double b = yAxis.angleTo(transform.map(yAxis));
    // A plain turn moves both axes by the same angle. Flipped left to right, the x axis turns by
    // 180 and the y axis by 0; the difference of 180 shows the mirror, and the result is 180 - 180
    // = 0.
    return a - b > kMirrorTolerance ? a - 180.0 : a;
}

bool BObjectPropertyManager::setX(const QVariant &value)
{
    return write(value, m_xValue, &BObjectPropertyManager::x, &BObjectPropertyManager::moveX);
}

bool BObjectPropertyManager::setY(const QVariant &value)
{
    return write(value, m_yValue, &BObjectPropertyManager::y, &BObjectPropertyManager::moveY);
}

bool BObjectPropertyManager::setWidth(const QVariant &value)
{
    // Text that is no number converts to 0 and is refused here too.
    if (value.toDouble() < kMinimumSize)
        return false;
    return write(value, m_widthValue, &BObjectPropertyManager::width,
                 &BObjectPropertyManager::scaleX);
}

bool BObjectPropertyManager::setHeight(const QVariant &value)
{
    if (value.toDouble() < kMinimumSize)
        return false;
    return write(value, m_heightValue, &BObjectPropertyManager::height,
                 &BObjectPropertyManager::scaleY);
}

bool BObjectPropertyManager::setRotation(const QVariant &value)
{
    return write(value, m_rotationValue, &BObjectPropertyManager::rotation,
                 &BObjectPropertyManager::turn);
}

bool BObjectPropertyManager::write(const QVariant &value, QVariant &lastValue, Getter getter,
                                   QTransform (BObjectPropertyManager::*change)(double, double)
                                           const)
{
    if (!m_valid)
        return false;
    // An unchanged entry counts as success but publishes no edit.
    if (value == lastValue)
        return true;
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    const QVariant current = (this->*getter)();
    if (!ok || !current.isValid())
        return false;
    const QTransform transform = (this->*change)(current.toDouble(), wanted);
    // A flat object cannot be stretched to a size: the scale would not be finite.
    if (!transform.isInvertible())
        return false;
    applySceneChange(transform);
    // Stored only once applied, so a refused value can be entered again and is tried afresh.
    lastValue = value;
    if (ViewController *controller = ViewController::existingInstance()) {
        controller->requestObjectPropertiesChanged(m_object);
        controller->updateMenuPos(true);
    }
    return true;
}

// Qt applies the left factor first, so the scene transform is own * outer. The new own transform
// must satisfy own' * outer = own * outer * change, which gives the product below. If own has no
// inverse, outer stays the identity and the change simply follows own.
void BObjectPropertyManager::applySceneChange(const QTransform &change)
{
    QGraphicsItem *item = m_object->graphicsItem();
    const QTransform own = item->transform();
    // What lies between the item's own transform and the scene: its position and parents.
    bool invertible = false;
    const QTransform ownInverse = own.inverted(&invertible);
    const QTransform outer = invertible ? ownInverse * item->sceneTransform() : QTransform();
    item->setTransform(own * outer * change * outer.inverted());
}

QTransform BObjectPropertyManager::moveX(double current, double wanted) const
{
    return QTransform::fromTranslate(wanted - current, 0);
}

QTransform BObjectPropertyManager::moveY(double current, double wanted) const
{
    return QTransform::fromTranslate(0, wanted - current);
}

// Stretches along the scene's x axis with the left edge held still. For a left edge at 20 and a
// width of 50 made 100, the factor is 2 and the right edge goes from 70 to (70 - 20) * 2 + 20 =
// 120.
QTransform BObjectPropertyManager::scaleX(double current, double wanted) const
{
    // Avoids dividing by zero; the all-zero matrix has no inverse, so write() refuses it.
    if (current <= 0)
        return QTransform(0, 0, 0, 0, 0, 0);
    const QPointF corner = sceneRect().topLeft();
    return QTransform::fromTranslate(-corner.x(), -corner.y())
           * QTransform::fromScale(wanted / current, 1)
           * QTransform::fromTranslate(corner.x(), corner.y());
}

QTransform BObjectPropertyManager::scaleY(double current, double wanted) const
{
    if (current <= 0)
        return QTransform(0, 0, 0, 0, 0, 0);
    const QPointF corner = sceneRect().topLeft();
    return QTransform::fromTranslate(-corner.x(), -corner.y())
           * QTransform::fromScale(1, wanted / current)
           * QTransform::fromTranslate(corner.x(), corner.y());
}

QTransform BObjectPropertyManager::turn(double current, double wanted) const
{
    const QPointF centre = sceneRect().center();
    QTransform rotation;
    // QTransform turns clockwise on the screen for positive angles, while rotation() counts
    // counter-clockwise, hence the order: from 30 to 90 gives -60.
    rotation.rotate(current - wanted);
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * rotation
           * QTransform::fromTranslate(centre.x(), centre.y());
}
