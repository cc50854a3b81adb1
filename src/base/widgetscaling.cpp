/*
 * Resizes a widget or a whole widget tree by a factor, moving size limits along with the size, and
 * sets up drag scrolling without overshoot. The tree version lists all descendants first, scales
 * them one by one with scaleWidget and leaves the root for last. Widgets that report design sizes
 * take their width from those instead of their current width.
 */
#include "widgetscaling.h"

#include "designsizedwidget.h"

#include <QScroller>
#include <QScrollerProperties>
#include <QVariant>
#include <QWidget>

namespace {
// Limits at or above this are "unlimited" in practice and are left alone.
constexpr int kUnscaledMaximum = 1000;
const QString kDesignWidthKey = QStringLiteral("width");

void collectDescendants(const QWidget *widget, QList<QWidget *> &descendants)
{
    // A parent enters the list before its own children; child objects that are not widgets are
    // skipped.
    for (QObject *child : widget->children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child)) {
            descendants.append(childWidget);
            collectDescendants(childWidget, descendants);
        }
    }
}
} // namespace

void scaleWidgetTree(QWidget *widget, double factor)
{
    if (!widget)
        return;
    QList<QWidget *> descendants;
    collectDescendants(widget, descendants);
    for (QWidget *descendant : qAsConst(descendants)) {
        if (descendant)
            scaleWidget(descendant, factor);
    }
    scaleWidget(widget, factor);
}

void scaleWidget(QWidget *widget, double factor)
{
    if (!widget)
        return;

    // Fractions are cut off: 33 * 1.5 = 49.5 becomes 49.
    int width = int(widget->width() * factor);
    const int height = int(widget->height() * factor);

    // Widgets with design dimensions start from their design width each time, so repeated
    // scaling does not accumulate rounding.
    auto *designSized = dynamic_cast<DesignSizedWidget *>(widget);
    // Without design sizes the lookup below would give a width of 0, so such a widget is scaled
    // like an ordinary one.
    if (designSized && designSized->designSizes().isEmpty())
        designSized = nullptr;
    if (designSized) {
        designSized->restoreDesignWidth();
        width = int(designSized->designSizes().value(kDesignWidthKey, 0) * factor);
        designSized->setScaling(true);
    }

    const QSize size(width, height);
    widget->resize(size);
    if (widget->minimumWidth() > 0)
        widget->setMinimumWidth(width);
    if (widget->minimumHeight() > 0)
        widget->setMinimumHeight(height);
    if (widget->maximumWidth() < kUnscaledMaximum)
        widget->setMaximumWidth(width);
    if (widget->maximumHeight() < kUnscaledMaximum)
        widget->setMaximumHeight(height);
    // The first resize is still bound by the old limits. With a width and maximum of 100 and a
    // factor of 2 it stays at 100; only after the maximum moves to 200 does this call reach 200.
    widget->resize(size);

    if (designSized)
        designSized->setScaling(false);
    // Fits the widget to its contents last, so the final size can differ from the scaled one.
    widget->adjustSize();
}

void enableKineticScrolling(QWidget *widget)
{
    if (!widget)
        return;
    QScrollerProperties properties;
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::grabGesture(widget, QScroller::LeftMouseButtonGesture);
    QScroller::scroller(widget)->setScrollerProperties(properties);
}
