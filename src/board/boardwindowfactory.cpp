/*
 * Keeps one maker function for each kind of window and calls it on request, so the board can open
 * windows without linking their classes.
 */
#include "boardwindowfactory.h"

#include <array>

namespace {
std::array<BoardWindowFactory::Maker, BoardWindowFactory::KindCount> &makers()
{
    static std::array<BoardWindowFactory::Maker, BoardWindowFactory::KindCount> all;
    return all;
}
} // namespace

void BoardWindowFactory::setMaker(Kind kind, const Maker &maker)
{
    // at() throws for KindCount, which is no kind.
    makers().at(kind) = maker;
}

bool BoardWindowFactory::hasMaker(Kind kind)
{
    return static_cast<bool>(makers().at(kind));
}

QObject *BoardWindowFactory::create(Kind kind, QObject *parent)
{
    const Maker &maker = makers().at(kind);
    return maker ? maker(parent) : nullptr;
}
