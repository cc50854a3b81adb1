/*
 * Keeps the animation factory in a function-local static, built on first use, so it is ready even
 * when registration runs during static initialisation.
 */
#include "smartanimationinterface.h"

namespace {
SmartAnimationInterface::Factory &factory()
{
    static SmartAnimationInterface::Factory instance;
    return instance;
}
} // namespace

SmartAnimationInterface::~SmartAnimationInterface() = default;

void SmartAnimationInterface::setFactory(const Factory &newFactory)
{
    factory() = newFactory;
}

SmartAnimationInterface *SmartAnimationInterface::create(BObject *object)
{
    return factory() ? factory()(object) : nullptr;
}
