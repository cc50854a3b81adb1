#ifndef BZIPPRIVATE_H
#define BZIPPRIVATE_H

#include <QByteArray>
#include <QDateTime>
#include <QPointer>
#include <QVector>

#include <QIODevice>

// One central-directory record: the fixed 46 bytes and the variable fields after them.
struct BZipDirectoryRecord
{
    QByteArray header;
    QByteArray name;
    QByteArray extra;
    QByteArray comment;

    // Filled by the reader: the entry's real sizes and local header offset, taken from the
    // ZIP64 extra field where the 32-bit fields hold the 0xFFFFFFFF placeholder.
    qint64 compressedSize = 0;
    qint64 uncompressedSize = 0;
    qint64 localHeaderOffset = 0;
    // A placeholder whose ZIP64 value is not there: the fields above are not the real ones.
    bool zip64ValueMissing = false;
    // Where the local header was found and the entry's data begin; -1 when no local header
    // lies at the recorded offset.
    qint64 localHeaderPosition = -1;
    qint64 dataStart = -1;
    // The local header names another file than the directory does.
    bool localNameDiffers = false;
    // Its local ZIP64 field gives other sizes than the directory.
    bool localZip64Differs = false;
};

// State shared by the zip reader and writer: the archive's device and its directory.
// Field positions follow the PKWARE application note; every number is little-endian.
class BZipPrivate
{
public:
    static constexpr quint32 LocalHeaderSignature = 0x04034b50;
    static constexpr quint32 DirectorySignature = 0x02014b50;
    static constexpr quint32 EndSignature = 0x06054b50;
    static constexpr quint32 Zip64EndSignature = 0x06064b50;
    static constexpr quint32 Zip64LocatorSignature = 0x07064b50;
    static constexpr quint32 DataDescriptorSignature = 0x08074b50;

    static constexpr int LocalHeaderSize = 30;
    static constexpr int DirectoryHeaderSize = 46;
    static constexpr int EndRecordSize = 22;
    static constexpr int Zip64EndRecordSize = 56;
    static constexpr int Zip64LocatorSize = 20;
    // Signature, CRC-32 and the two 32-bit sizes.
    static constexpr int DataDescriptorSize = 16;

    enum DirectoryField {
        DirVersionMadeBy = 4,
        DirVersionNeeded = 6,
        DirFlags = 8,
        DirMethod = 10,
        DirDateTime = 12,
        DirCrc = 16,
        DirCompressedSize = 20,
        DirUncompressedSize = 24,
        DirNameLength = 28,
        DirExtraLength = 30,
        DirCommentLength = 32,
        DirDiskStart = 34,
        DirInternalAttributes = 36,
        DirExternalAttributes = 38,
        DirLocalHeaderOffset = 42
    };
    enum LocalField {
        LocalFlags = 6,
        LocalMethod = 8,
        LocalCrc = 14,
        LocalCompressedSize = 18,
        LocalUncompressedSize = 22,
        LocalNameLength = 26,
        LocalExtraLength = 28
    };
    enum EndField {
        EndEntriesOnDisk = 8,
        EndTotalEntries = 10,
        EndDirectorySize = 12,
        EndDirectoryOffset = 16,
        EndCommentLength = 20
    };
    enum Zip64EndField {
        Zip64EndTotalEntries = 32,
        Zip64EndDirectorySize = 40,
        Zip64EndDirectoryOffset = 48
    };
    enum Zip64LocatorField { Zip64LocatorEndOffset = 8 };
    static constexpr quint16 Zip64ExtraId = 0x0001;
    static constexpr quint16 MaxShort = 0xFFFF;

    static constexpr quint16 Utf8NameFlag = 0x0800;
    static constexpr quint16 EncryptedFlag = 0x0001;
    static constexpr quint16 DataDescriptorFlag = 0x0008;
    static constexpr quint16 MethodStored = 0;
    static constexpr quint16 MethodDeflated = 8;
    static constexpr int SupportedVersion = 20;
    // What the reader understands: ZIP64 sizes, offsets and end records.
    static constexpr int Zip64Version = 45;

    // Bytes held per stream step, for the compressed and the plain side each.
    static constexpr int ChunkSize = 256000;
    // Without zip64 records the format holds 16-bit counts and 32-bit sizes and offsets.
    static constexpr int MaxEntries = 65535;
    static constexpr qint64 MaxSize = 0xFFFFFFFFLL;

    BZipPrivate(QIODevice *device, bool ownsDevice);
    virtual ~BZipPrivate();

    static quint16 readUShort(const char *data);
    static quint32 readUInt(const char *data);
    static quint64 readULongLong(const char *data);
    static void writeUShort(char *data, quint16 value);
    static void writeUInt(char *data, quint32 value);

    // Date in the high 16 bits, time in the low ones; 0 for a moment DOS cannot express.
    static quint32 toDosDateTime(const QDateTime &moment);
    static QDateTime fromDosDateTime(quint32 value);

    // Tracked so that a device its owner deleted too early is never touched.
    QPointer<QIODevice> device;
    bool ownsDevice;
    bool directoryDirty = true;
    QVector<BZipDirectoryRecord> records;
    QByteArray comment;
};

#endif // BZIPPRIVATE_H
