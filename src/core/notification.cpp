/*
 * Keeps the stack of toasts and works out where each one goes. addNotification() appends a toast
 * to m_toasts, and place() puts it at m_nextY in m_column and moves m_nextY down for the next. A
 * toast's destroyed signal leads to removeNotify(), which sets both back to the freed spot and has
 * relayout() move the later toasts up. List order is therefore screen order, and a caller of
 * relayout() must set m_nextY and m_column first.
 */
#include "notification.h"

#include "notificationwidget.h"
#include "settings.h"

#include <QDebug>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
const QString kInfoIcon = QStringLiteral(":/notifyIcons/icons/notification/info.png");
const QString kWarningIcon = QStringLiteral(":/notifyIcons/icons/notification/warning.png");
const QString kErrorIcon = QStringLiteral(":/notifyIcons/icons/notification/critical.png");
const char kColumnProperty[] = "columnProperty";
// The top edge the toast was placed at, kept for when it is already gone.
const char kPlacedTopProperty[] = "placedTop";
constexpr int kGap = 5;
constexpr int kLifeMsecs = 5000;
constexpr int kUnset = -1;

Notification *g_instance = nullptr;
} // namespace

Notification *Notification::instance(QObject *parent)
{
    // The parent counts on the creating call alone. The destructor clears g_instance, so a later
    // call makes a new object instead of returning a dangling pointer.
    if (!g_instance)
        g_instance = new Notification(parent);
    return g_instance;
}

Notification::Notification(QObject *parent)
    : QObject(parent)
    , m_infoIcon(kInfoIcon)
    , m_warningIcon(kWarningIcon)
    , m_errorIcon(kErrorIcon)
{
}

Notification::~Notification()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void Notification::addNotification(Notification::Kind kind, const QString &title,
                                   const QString &message)
{
    if (!m_enabled)
        return;
    qDebug() << "--- add Notification";

    QScreen *screen = Settings::instance()->currentScreen();
    // Positions hold for one screen, so a change of screen drops the old toasts rather than mixing
    // two layouts.
    if (screen != m_screen) {
        removeAll();
        m_screen = screen;
    }

    if (m_toasts.size() >= kMostShown) {
        qWarning().noquote() << "Notification not shown, the screen holds" << kMostShown
                             << "already:" << title << message;
        return;
    }

    auto *toast = new NotificationWidget(message, title, qobject_cast<QWidget *>(parent()));
    connect(toast, &QObject::destroyed, this, &Notification::removeNotify);
    switch (kind) {
    case Warning:
        toast->setIcon(m_warningIcon);
        break;
    case Error:
        toast->setIcon(m_errorIcon);
        break;
    default:
        toast->setIcon(m_infoIcon);
        break;
    }

    m_toasts.append(toast);
    if (!m_hold)
        place(toast);
}

void Notification::addCountedNotification(Notification::Kind kind, const QString &title,
                                          const QString &message)
{
    if (!m_enabled)
        return;
    // The toast keeps the first news' message; the caller logs each one.
    Counted &counted = m_counted[title];
    // removeAll() deletes later, so a toast can be out of the list while the pointer is still set;
    // hence both tests. The first post sets the count to 1, and the second raises it and adds
    // "(2)" to the title.
    if (counted.toast && m_toasts.contains(counted.toast.data())) {
        counted.toast->setTitle(tr("%1 (%2)").arg(title).arg(++counted.count));
        return;
    }
    const int before = m_toasts.size();
    addNotification(kind, title, message);
    // A post refused at the limit adds nothing; without this test the count would be tied to the
    // toast of some other post.
    if (m_toasts.size() > before)
        counted = {m_toasts.constLast(), 1};
}

void Notification::infoNotification(const QString &title, const QString &message)
{
    addNotification(Info, title, message);
}

void Notification::infoNotification(const QString &message)
{
    addNotification(Info, QString(), message);
}

void Notification::errorNotification(const QString &title, const QString &message)
{
    addNotification(Error, title, message);
}

void Notification::place(NotificationWidget *toast)
{
    const QRect area = Settings::instance()->currentScreenAvailableGeometry();
    if (m_nextY == kUnset)
        m_nextY = area.top() + kGap;
    // In an area of 1920 by 1040 at 0,0 with toasts of 300 by 80, the first lands at x 1919 - 305
    // = 1614, y 5, and m_nextY becomes 90. The twelfth is at y 940; for the thirteenth 1025 + 80 +
    // 5 exceeds 1040, so column 2 starts at x 1309, y 5.
    if (m_nextY + toast->height() + kGap > area.top() + area.height()) {
        ++m_column;
        m_nextY = area.top() + kGap;
    }
    toast->move((area.left() + area.width() - 1) - (toast->width() + kGap) * m_column, m_nextY);
    // A toast that relayout() moves up is normally visible already, so it changes place without a
    // second showFor().
    if (!toast->isVisible())
        toast->showFor(kLifeMsecs);
    toast->setProperty(kColumnProperty, m_column);
    toast->setProperty(kPlacedTopProperty, m_nextY);
    m_nextY += toast->height() + kGap;
}

void Notification::relayout(int from)
{
    for (int i = from; i < m_toasts.size(); ++i)
        place(m_toasts.at(i));
}

void Notification::removeNotify(QObject *object)
{
    // The toast is being destroyed: only its QObject part and properties are still there.
    const auto found
            = std::find_if(m_toasts.cbegin(), m_toasts.cend(), [object](NotificationWidget *toast) {
                  return static_cast<QObject *>(toast) == object;
              });
    if (found == m_toasts.cend()) {
        qDebug() << "Notification error: unable to find notification widget on list" << m_toasts;
        return;
    }
    const int index = int(found - m_toasts.cbegin());
    m_toasts.remove(index);

    if (index == m_toasts.size()) {
        // The newest toast left: the next one goes below the one that is newest now, so it
        // never covers an older toast still on screen.
        if (m_toasts.isEmpty()) {
            m_nextY = kUnset;
            m_column = 1;
        } else {
            const NotificationWidget *last = m_toasts.constLast();
            m_nextY = last->property(kPlacedTopProperty).toInt() + last->height() + kGap;
            m_column = last->property(kColumnProperty).toInt();
        }
        return;
    }

    // With toasts 80 high at 5, 90 and 175, losing the middle one sets m_nextY to 90 and the third
    // moves there. Losing the first unsets it, so place() takes the top from the screen area
    // again.
    m_nextY = index == 0 ? kUnset : object->property(kPlacedTopProperty).toInt();
    m_column = object->property(kColumnProperty).toInt();
    if (!m_hold)
        relayout(index);
}

void Notification::removeAll()
{
    for (int i = m_toasts.size() - 1; i >= 0; --i) {
        NotificationWidget *toast = m_toasts.takeAt(i);
        // Without this, each late deletion would call removeNotify() for a toast no longer in the
        // list.
        disconnect(toast, nullptr, this, nullptr);
        toast->deleteLater();
    }
    m_nextY = kUnset;
    m_column = 1;
}

void Notification::disable()
{
    m_enabled = false;
}

void Notification::enable()
{
    m_enabled = true;
}

void Notification::setHold(bool hold)
{
    // A repeated release ends here, so the stack is laid out once per hold.
    if (m_hold == hold)
        return;
    m_hold = hold;
    if (hold)
        return;
    // Toasts posted while held were never shown; lay the whole stack out again.
    m_nextY = kUnset;
    m_column = 1;
    relayout(0);
}

#include "moc_notification.cpp"
