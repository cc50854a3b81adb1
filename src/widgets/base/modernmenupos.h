#ifndef MODERNMENUPOS_H
#define MODERNMENUPOS_H

#include <QMetaType>

// The window edge the touch menu bar is docked to. Panels, tool dialogs and pickers take it
// to turn their pointers and margins toward the bar; the values are stored in the settings.
enum ModernMenuPos : int { MP_BOTTOM = 0, MP_TOP = 1, MP_LEFT = 2, MP_RIGHT = 3 };

Q_DECLARE_METATYPE(ModernMenuPos)

// Bottom and top bars are horizontal; left and right ones are vertical.
inline bool isHorizontalMenuPos(ModernMenuPos position)
{
    return position == MP_BOTTOM || position == MP_TOP;
}

#endif // MODERNMENUPOS_H
