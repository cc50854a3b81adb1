/*
 * Shows each damage message at most once between two passes of the event loop.
 */
#include "damagenotice.h"

#include "objecteditingaccess.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>

namespace {
QSet<QString> &shownThisTurn()
{
    static QSet<QString> shown;
    return shown;
}
} // namespace

void DamageNotice::report(const QString &message)
{
    QSet<QString> &shown = shownThisTurn();
    if (shown.contains(message))
        return;
    // The first message of a turn queues the one clearing; later ones share it.
    if (shown.isEmpty() && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { shownThisTurn().clear(); });
    shown.insert(message);
    ObjectEditingAccess::current()->showMessage(message);
}
