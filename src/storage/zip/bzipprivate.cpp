/*
 * Holds the helpers for reading and writing little-endian numbers and for packing moments into the
 * 32-bit DOS form, and deletes the archive's device when it is owned.
 */
#include "bzipprivate.h"

#include <QIODevice>
#include <QtEndian>

namespace {
constexpr int kDosEpochYear = 1980;
// The year has seven bits, so 2107 is the last one that fits.
constexpr int kDosLastYear = kDosEpochYear + 127;
} // namespace

BZipPrivate::BZipPrivate(QIODevice *device, bool ownsDevice)
    : device(device)
    , ownsDevice(ownsDevice)
{
}

BZipPrivate::~BZipPrivate()
{
    // The QPointer is null if the device is already gone, and deleting null does nothing.
    if (ownsDevice)
        delete device.data();
}

quint16 BZipPrivate::readUShort(const char *data)
{
    return qFromLittleEndian<quint16>(data);
}

quint32 BZipPrivate::readUInt(const char *data)
{
    return qFromLittleEndian<quint32>(data);
}

quint64 BZipPrivate::readULongLong(const char *data)
{
    return qFromLittleEndian<quint64>(data);
}

void BZipPrivate::writeUShort(char *data, quint16 value)
{
    qToLittleEndian<quint16>(value, data);
}

void BZipPrivate::writeUInt(char *data, quint32 value)
{
    qToLittleEndian<quint32>(value, data);
}

quint32 BZipPrivate::toDosDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0;
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (date.year() < kDosEpochYear || date.year() > kDosLastYear)
        return 0;
    // Seconds are halved to fit five bits: 13:45:31 becomes 26624 + 1440 + 15 = 28079 and reads
    // back as 13:45:30.
    const quint32 dosTime = quint32(time.hour() * 2048 + time.minute() * 32 + time.second() / 2);
    const quint32 dosDate
            = quint32((date.year() - kDosEpochYear) * 512 + date.month() * 32 + date.day());
    return (dosDate << 16) | dosTime;
}

QDateTime BZipPrivate::fromDosDateTime(quint32 value)
{
    const quint32 dosTime = value & 0xFFFF;
    const quint32 dosDate = value >> 16;
    // A value of 0 gives month 0 and day 0, hence an invalid moment.
    const QDate date(int(dosDate >> 9) + kDosEpochYear, int((dosDate >> 5) & 0x0F),
                     int(dosDate & 0x1F));
    const QTime time(int(dosTime >> 11), int((dosTime >> 5) & 0x3F), int(dosTime & 0x1F) * 2);
    return QDateTime(date, time, Qt::LocalTime);
}
