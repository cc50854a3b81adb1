#ifndef INTERFACESCALE_H
#define INTERFACESCALE_H

#include "core/settings.h"

// Sets the interface scale as the settings window does: the step from the old scale, the new
// scale, then the request every scaled widget follows.
inline void setInterfaceScale(double scale)
{
    Settings *settings = Settings::instance();
    settings->scaleChangeFactor = scale / settings->uiScale;
    settings->uiScale = scale;
    emit settings->scaleUpdateRequest();
}

#endif // INTERFACESCALE_H
