#ifndef WIDGETSCALING_H
#define WIDGETSCALING_H

class QWidget;

// Scales every descendant of the widget, then the widget itself.
void scaleWidgetTree(QWidget *widget, double factor);

// Scales one widget's size and the limits that are set; widgets with design dimensions
// (DesignSizedWidget) scale their width from the design width.
void scaleWidget(QWidget *widget, double factor);

// Drag-to-scroll with momentum and no overshoot, for touch screens.
void enableKineticScrolling(QWidget *widget);

#endif // WIDGETSCALING_H
