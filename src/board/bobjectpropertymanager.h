#ifndef BOBJECTPROPERTYMANAGER_H
#define BOBJECTPROPERTYMANAGER_H

#include <QTransform>
#include <QVariant>

class BObject;

// Reads and writes the position, size and rotation of one page object in scene coordinates.
// Every accepted write changes the object's transform and is published as an edit.
class BObjectPropertyManager
{
public:
    using Getter = QVariant (BObjectPropertyManager::*)() const;
    using Setter = bool (BObjectPropertyManager::*)(const QVariant &);
    using Storer = void (BObjectPropertyManager::*)(const QVariant &);

    explicit BObjectPropertyManager(BObject *object = nullptr);

    void setObject(BObject *object);
    BObject *object() const { return m_object; }
    // An object is usable when it has a type and a graphics item; caller names the log line.
    bool checkValid(const char *caller = "BObjectPropertyManager::checkValid");
    bool isValid() const { return m_valid; }

    QVariant x() const;
    QVariant y() const;
    QVariant width() const;
    QVariant height() const;
    // Degrees counter-clockwise on the screen, 0 to 360; a mirrored object reads its
    // rotation without the half turn the mirror adds.
    QVariant rotation() const;

    bool setX(const QVariant &value);
    bool setY(const QVariant &value);
    bool setWidth(const QVariant &value);
    bool setHeight(const QVariant &value);
    bool setRotation(const QVariant &value);

    // The value the editor shows, so that entering it again changes nothing.
    void storeX(const QVariant &value) { m_xValue = value; }
    void storeY(const QVariant &value) { m_yValue = value; }
    void storeWidth(const QVariant &value) { m_widthValue = value; }
    void storeHeight(const QVariant &value) { m_heightValue = value; }
    void storeRotation(const QVariant &value) { m_rotationValue = value; }

private:
    QRectF sceneRect() const;
    // Applies a change given in scene coordinates to the item's own transform.
    void applySceneChange(const QTransform &change);
    bool write(const QVariant &value, QVariant &lastValue, Getter getter,
               QTransform (BObjectPropertyManager::*change)(double, double) const);
    QTransform moveX(double current, double wanted) const;
    QTransform moveY(double current, double wanted) const;
    QTransform scaleX(double current, double wanted) const;
    QTransform scaleY(double current, double wanted) const;
    QTransform turn(double current, double wanted) const;

    BObject *m_object = nullptr;
    bool m_valid = false;
    QVariant m_xValue;
    QVariant m_yValue;
    QVariant m_widthValue;
    QVariant m_heightValue;
    QVariant m_rotationValue;
};

#endif // BOBJECTPROPERTYMANAGER_H
