#ifndef DESIGNSIZEDWIDGET_H
#define DESIGNSIZEDWIDGET_H

#include <QMap>
#include <QString>

// A widget that remembers the sizes it was designed with, so repeated scaling starts from
// them instead of accumulating rounding. The themed widget kit implements it.
class DesignSizedWidget
{
public:
    virtual ~DesignSizedWidget() = default;

    // The recorded design dimensions ("width", "height", ...); empty when none were recorded.
    virtual QMap<QString, int> designSizes() const = 0;
    virtual void restoreDesignWidth() = 0;
    // True while the widget is being scaled; false ends the scaling and lays it out again.
    virtual void setScaling(bool scaling) = 0;
};

#endif // DESIGNSIZEDWIDGET_H
