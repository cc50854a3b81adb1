#ifndef FLOATINGPALETTEREGISTRY_H
#define FLOATINGPALETTEREGISTRY_H

class CustomWidget;

// Where windows below the classic interface find the floating tool palette: the palette
// registers itself when it is made, so a window can move it out of a dialog's way.
class FloatingPaletteRegistry
{
public:
    static void setPalette(CustomWidget *palette);
    // The palette, or null while none has been made (or it is gone).
    static CustomWidget *palette();
};

#endif // FLOATINGPALETTEREGISTRY_H
