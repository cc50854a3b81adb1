/*
 * Holds one factory function for the whole program; create() calls it, or returns null as long as
 * none is set.
 */
#include "bobjectanimation.h"

namespace {
BObjectAnimation::Factory &factory()
{
    static BObjectAnimation::Factory instance;
    return instance;
}
} // namespace

BObjectAnimation::~BObjectAnimation() = default;

void BObjectAnimation::setFactory(const Factory &newFactory)
{
    factory() = newFactory;
}

BObjectAnimation *BObjectAnimation::create(BObject *object)
{
    return factory() ? factory()(object) : nullptr;
}
