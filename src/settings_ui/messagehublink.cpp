/*
 * Finds the message hub among the application's widgets by its class name and passes texts to it
 * or shows it. The hub is looked up afresh on each call, so no pointer to it can go stale.
 */
#include "messagehublink.h"

#include "widgets/base/customwidget.h"

#include <QApplication>
#include <QDebug>
#include <QMetaObject>
#include <QWidget>

namespace {
const char kHubClass[] = "MessageHubForm";
} // namespace

QWidget *MessageHubLink::hub()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (widget->inherits(kHubClass))
            return widget;
    }
    return nullptr;
}

bool MessageHubLink::post(const QString &message)
{
    QWidget *target = hub();
    // The slot is matched by name and argument types at run time, so a changed signature of
    // addMessage() gives false here and not a build error.
    if (!target
        || !QMetaObject::invokeMethod(target, "addMessage", Q_ARG(QString, message),
                                      Q_ARG(bool, false))) {
        qWarning().noquote() << "No message hub for:" << message;
        return false;
    }
    return true;
}

bool MessageHubLink::show()
{
    auto *target = qobject_cast<CustomWidget *>(hub());
    if (!target)
        return false;
    target->showWidgetOnScreen();
    target->raise();
    return true;
}
