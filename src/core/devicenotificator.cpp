/*
 * Watches a mount table and signals when its set of device mounts changes. The constructor opens
 * the table, takes the first list of volumes and has a socket notifier call checkMountTable() on
 * each kernel change. That slot reads the table again and compares the new list with the stored
 * one, so changes that touch no device mount stay silent. When the table cannot be opened, there
 * is no notifier and the list stays empty.
 */
#include "devicenotificator.h"

#include <QDebug>
#include <QSocketNotifier>

#include <algorithm>

namespace {
const QString kOwnMountTable = QStringLiteral("/proc/self/mounts");
const QByteArray kDevicePrefix = QByteArrayLiteral("/dev/");

// Mount tables write blanks, tabs, line ends and backslashes in names as "\ooo".
QString unescapeMountField(const QByteArray &field)
{
    // Bytes are collected first and decoded as UTF-8 at the end, so a character escaped as several
    // bytes comes out whole. For example, "\040" is octal for 32, a blank.
    QByteArray result;
    result.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && value < 256) {
                result.append(char(value));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        result.append(c);
    }
    return QString::fromUtf8(result);
}
} // namespace

DeviceNotificator *DeviceNotificator::instance()
{
    static DeviceNotificator *notificator = new DeviceNotificator(kOwnMountTable);
    return notificator;
}

DeviceNotificator::DeviceNotificator(const QString &mountTablePath, QObject *parent)
    : QObject(parent)
    , m_table(mountTablePath)
{
    if (!m_table.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << QStringLiteral("Unable to watch the mount table") << mountTablePath
                           << m_table.errorString();
        return;
    }
    // The starting list must be taken before watching begins, or the first change would be
    // compared with an empty one.
    m_volumes = volumes(readMountTable());
    m_notifier = new QSocketNotifier(m_table.handle(), QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DeviceNotificator::checkMountTable);
}

QByteArray DeviceNotificator::readMountTable()
{
    // Reading the table from its start is also what clears the kernel's change mark.
    if (!m_table.isOpen() || !m_table.seek(0))
        return QByteArray();
    return m_table.readAll();
}

QStringList DeviceNotificator::volumes(const QByteArray &mountTable)
{
    QStringList result;
    const QList<QByteArray> lines = mountTable.split('\n');
    for (const QByteArray &line : lines) {
        // Splitting comes before unescaping, since a blank inside a name is still "\040" here and
        // cannot break a field. The empty piece after the last line end has too few fields and is
        // dropped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields.at(0).startsWith(kDevicePrefix))
            continue;
        result.append(unescapeMountField(fields.at(0)) + QStringLiteral(" on ")
                      + unescapeMountField(fields.at(1)));
    }
    // Sorted so that a mere change of order in the table does not count as a change of volumes.
    std::sort(result.begin(), result.end());
    return result;
}

void DeviceNotificator::checkMountTable()
{
    const QStringList current = volumes(readMountTable());
    if (current == m_volumes)
        return;
    // Stored before the signal, so a slot that calls checkMountTable() again does not cause a
    // second signal.
    m_volumes = current;
    qDebug() << "Media changed";
    emit onMediaChanged();
}

#include "moc_devicenotificator.cpp"
