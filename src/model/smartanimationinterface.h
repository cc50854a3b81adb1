#ifndef SMARTANIMATIONINTERFACE_H
#define SMARTANIMATIONINTERFACE_H

#include "records/bproperties.h"

#include <QTransform>

#include <functional>

class BObject;

// The entry and exit animation a page object may carry. The animation kinds live above the
// object model and register a factory; objects only hold, copy, record and trigger them.
class SmartAnimationInterface
{
public:
    // Who asks an animation to start; it runs only for its own trigger.
    enum Trigger { Click = 0, PageEntry = 1 };

    virtual ~SmartAnimationInterface();

    // A new animation with the same options, not running.
    virtual SmartAnimationInterface *clone() const = 0;
    virtual void setObject(BObject *object) = 0;
    virtual bool isRunning() const = 0;
    // The object's transform when the running animation started.
    virtual QTransform initialTransform() const = 0;
    // The option keys ("smartType", "smartDirection", "smartSpeed", "smartTrigger", "smartRepeat").
    virtual BProperties properties() const = 0;
    virtual void setProperties(const BProperties &properties) = 0;
    // The drawn option value (-1 while none is drawn).
    virtual double optionValue() const = 0;
    virtual void start(int trigger) = 0;
    virtual void stop() = 0;

    using Factory = std::function<SmartAnimationInterface *(BObject *)>;
    static void setFactory(const Factory &factory);
    // A new animation for the object, or null while no animation kind is registered.
    static SmartAnimationInterface *create(BObject *object);
};

#endif // SMARTANIMATIONINTERFACE_H
