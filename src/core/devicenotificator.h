#ifndef DEVICENOTIFICATOR_H
#define DEVICENOTIFICATOR_H

#include <QFile>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

// Tells when a drive volume arrives or goes away, so that views of drives can refresh.
// Volumes are the mounts of device files ("/dev/..."); the mount table is watched as the
// kernel offers it: its descriptor turns exceptional when a file system is mounted or
// unmounted.
class DeviceNotificator : public QObject
{
    Q_OBJECT
public:
    // Watches the process's own mount table; created on first use, never destroyed.
    static DeviceNotificator *instance();

    // Watches the named mount-table file (tests use a file of their own).
    explicit DeviceNotificator(const QString &mountTablePath, QObject *parent = nullptr);

    // The volumes of a mount table, "device on mount point", sorted.
    static QStringList volumes(const QByteArray &mountTable);

public slots:
    // Reads the table again and emits onMediaChanged() when the volumes differ.
    void checkMountTable();

signals:
    void onMediaChanged();

private:
    QByteArray readMountTable();

    QFile m_table;
    QSocketNotifier *m_notifier = nullptr;
    QStringList m_volumes;
};

#endif // DEVICENOTIFICATOR_H
