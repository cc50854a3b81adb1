/*
 * Holds one menu for the whole program, built by a registered maker when first asked for.
 */
#include "classiccontextmenu.h"

namespace {
ClassicContextMenu::Maker &maker()
{
    static ClassicContextMenu::Maker registered;
    return registered;
}

ClassicContextMenu *&made()
{
    static ClassicContextMenu *menu = nullptr;
    return menu;
}
} // namespace

void ClassicContextMenu::setMaker(const Maker &newMaker)
{
    maker() = newMaker;
}

// Gives null while no maker is set, and a later call tries again.
ClassicContextMenu *ClassicContextMenu::instance()
{
    if (!made() && maker())
        made() = maker()();
    return made();
}

ClassicContextMenu *ClassicContextMenu::existing()
{
    return made();
}
