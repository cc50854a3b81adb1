/*
 * Holds one palette pointer for the whole program in a QPointer, which becomes null once that
 * widget is destroyed.
 */
#include "floatingpaletteregistry.h"

#include "customwidget.h"

#include <QPointer>

namespace {
QPointer<CustomWidget> &registered()
{
    static QPointer<CustomWidget> palette;
    return palette;
}
} // namespace

void FloatingPaletteRegistry::setPalette(CustomWidget *palette)
{
    registered() = palette;
}

CustomWidget *FloatingPaletteRegistry::palette()
{
    return registered();
}
