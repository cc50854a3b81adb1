// Any bytes as a zip archive: listed, each entry read into memory and the whole archive
// extracted into a fresh folder.
#include "fuzzsupport.h"

#include "storage/zip/bzipreader.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace {
// Entries past this are read only by extraction, as the program reads media.
constexpr qint64 kLargestReadEntry = qint64(1) << 20;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = FuzzSupport::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    const QVector<BZipReader::FileInfo> entries = reader.entries();
    for (const BZipReader::FileInfo &entry : entries) {
        if (entry.isFile && entry.size <= kLargestReadEntry)
            reader.fileData(entry.filePath);
    }
    QTemporaryDir folder;
    reader.extractAll(folder.path());
    return 0;
}
