#ifndef TOASTS_H
#define TOASTS_H

#include "core/notification.h"
#include "core/notificationwidget.h"

#include <QString>

// What the message hub shows at the moment: tests wait on these with QTRY_VERIFY.
namespace Toasts {

inline bool shown(const QString &title, const QString &message)
{
    for (NotificationWidget *toast : Notification::instance()->notifications()) {
        if (toast->title() == title && toast->message() == message)
            return true;
    }
    return false;
}

// For messages that end in what a server or the network said.
inline bool shownStartingWith(const QString &title, const QString &start)
{
    for (NotificationWidget *toast : Notification::instance()->notifications()) {
        if (toast->title() == title && toast->message().startsWith(start))
            return true;
    }
    return false;
}

} // namespace Toasts

#endif // TOASTS_H
