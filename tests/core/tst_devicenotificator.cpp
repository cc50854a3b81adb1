/*
 * Checks how mount tables are turned into a list of drive volumes and when a change of that list
 * is signalled. The parsing is tested on byte arrays alone. For the signals a notificator is
 * pointed at a file that the test rewrites, and checkMountTable() is called by hand after each
 * change, so no event loop has to run. The last test uses the shared instance on its own table.
 */
#include "common/testenvironment.h"
#include "core/devicenotificator.h"

#include <QFile>
#include <QSignalSpy>

namespace {
// Of these three mounts only /dev/sda2 counts as a volume; the other two have no device path as
// their source.
const QByteArray kBaseTable = QByteArrayLiteral("proc /proc proc rw,nosuid 0 0\n"
                                                "/dev/sda2 / ext4 rw,relatime 0 0\n"
                                                "tmpfs /run tmpfs rw,nosuid 0 0\n");
// A mount table writes a space in a path as the octal escape \040, so that it does not end the
// field.
const QByteArray kStickLine
        = QByteArrayLiteral("/dev/sdb1 /media/teacher/USB\\040STICK vfat rw,nosuid 0 0\n");
} // namespace

class TestDeviceNotificator : public QObject
{
    Q_OBJECT
private slots:
    void volumes_data();
    void volumes();
    void volumeArrivalAndRemovalAreSignalled();
    void ownMountTableIsWatched();

private:
    static bool writeTable(const QString &path, const QByteArray &content);
};

// The file is closed when the function returns, so the whole table is on disk before the
// notificator reads it. A short write gives false.
bool TestDeviceNotificator::writeTable(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}

void TestDeviceNotificator::volumes_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("volumes");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("system mounts only")
            << QByteArray("proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\n") << QStringList();
    QTest::newRow("devices, sorted")
            << kBaseTable + kStickLine
            << QStringList{QStringLiteral("/dev/sda2 on /"),
                           QStringLiteral("/dev/sdb1 on /media/teacher/USB STICK")};
    // Octal 011 is 9, the tab, and octal 134 is 92, the backslash. The table also has no newline
    // at its end, so the last line must count without one.
    QTest::newRow("escaped tab and backslash")
            << QByteArray("/dev/sdc1 /mnt/a\\011b\\134c ext4 rw 0 0")
            << QStringList{QStringLiteral("/dev/sdc1 on /mnt/a\tb\\c")};
    // One digit is no full three-digit escape, so the backslash and the 9 are kept as they stand.
    QTest::newRow("broken escape stays") << QByteArray("/dev/sdd1 /mnt/x\\9 ext4 rw 0 0")
                                         << QStringList{QStringLiteral("/dev/sdd1 on /mnt/x\\9")};
    QTest::newRow("line without mount point") << QByteArray("/dev/sde1\n") << QStringList();
}

void TestDeviceNotificator::volumes()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, volumes);
    QCOMPARE(DeviceNotificator::volumes(table), volumes);
}

void TestDeviceNotificator::volumeArrivalAndRemovalAreSignalled()
{
    const QString path = TestEnvironment::current()->tempBase() + QStringLiteral("/mounts");
    QVERIFY(writeTable(path, kBaseTable));
    DeviceNotificator notificator(path);
    QSignalSpy changed(&notificator, &DeviceNotificator::onMediaChanged);

    notificator.checkMountTable();
    // The table is still the one the notificator was made with, so volumes present from the start
    // are not reported as arrivals.
    QCOMPARE(changed.count(), 0);

    QVERIFY(writeTable(path, kBaseTable + kStickLine));
    notificator.checkMountTable();
    QCOMPARE(changed.count(), 1);

    // A mount that is no drive volume changes nothing.
    QVERIFY(writeTable(path, kBaseTable + kStickLine + "tmpfs /tmp/x tmpfs rw 0 0\n"));
    notificator.checkMountTable();
    QCOMPARE(changed.count(), 1);

    QVERIFY(writeTable(path, kBaseTable));
    notificator.checkMountTable();
    // The removal adds one signal to the one for the arrival; both directions use the same signal.
    QCOMPARE(changed.count(), 2);
}

void TestDeviceNotificator::ownMountTableIsWatched()
{
    DeviceNotificator *notificator = DeviceNotificator::instance();
    // instance() must hand out the same object again, or listeners would be attached to different
    // ones.
    QCOMPARE(DeviceNotificator::instance(), notificator);
    QSignalSpy changed(notificator, &DeviceNotificator::onMediaChanged);
    // Nothing was mounted between two readings of the same table.
    notificator->checkMountTable();
    QCOMPARE(changed.count(), 0);
}

TAVRIN_TEST_MAIN(TestDeviceNotificator)
#include "tst_devicenotificator.moc"
