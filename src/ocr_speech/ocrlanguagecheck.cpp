/*
 * Decides whether the OCR engine can load a language's data file. The offset table at the start of
 * the file is checked first, and only a file that passes reaches the engine, whose init() gives
 * the final answer. Data held in memory is first written to a temporary folder and then goes the
 * same way.
 */
#include "ocrlanguagecheck.h"

#include "core/ocrengine.h"
#include "core/ocrengineloader.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <QtEndian>

#include <memory>

namespace {
// The engine's data file starts with the number of its parts and then one 64-bit offset per
// part (-1: absent), little-endian.
constexpr int kMaxParts = 64;
constexpr int kCountSize = 4;
constexpr int kOffsetSize = 8;
} // namespace

bool OcrLanguageCheck::tableIsSound(const QByteArray &head, qint64 fileSize)
{
    if (head.size() < kCountSize)
        return false;
    const qint32 count = qFromLittleEndian<qint32>(head.constData());
    if (count <= 0 || count > kMaxParts)
        return false;
    const qint64 tableEnd = kCountSize + qint64(count) * kOffsetSize;
    if (head.size() < tableEnd || fileSize < tableEnd)
        return false;
    // With 2 parts the table ends at 4 + 2 * 8 = 20, so the first offset present may be 20; each
    // later one must be larger and still below the file size.
    qint64 previous = tableEnd - 1;
    bool anyPart = false;
    for (int i = 0; i < count; ++i) {
        const qint64 offset
                = qFromLittleEndian<qint64>(head.constData() + kCountSize + i * kOffsetSize);
        if (offset == -1)
            continue;
        if (offset <= previous || offset >= fileSize)
            return false;
        previous = offset;
        anyPart = true;
    }
    // A table whose parts are all absent is refused.
    return anyPart;
}

bool OcrLanguageCheck::folderLoads(const QString &folder, const QString &code)
{
    QFile data(folder + QStringLiteral("/") + code + QStringLiteral(".traineddata"));
    // At most 4 + 64 * 8 = 516 bytes are read, enough for the largest table accepted.
    if (!data.open(QIODevice::ReadOnly)
        || !tableIsSound(data.read(kCountSize + kMaxParts * kOffsetSize), data.size())) {
        qDebug().noquote() << "OcrLanguageCheck: the language file's table is damaged:"
                           << data.fileName();
        return false;
    }
    data.close();
    QString failure;
    const std::unique_ptr<OcrEngine> engine = OcrEngineLoader::createEngine(&failure);
    if (!engine) {
        qDebug().noquote() << "OcrLanguageCheck: no recognition engine:" << failure;
        return false;
    }
    const bool loads = engine->init(folder, code);
    engine->clear();
    return loads;
}

bool OcrLanguageCheck::dataLoads(const QByteArray &data, const QString &code)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    QFile file(folder.filePath(code + QStringLiteral(".traineddata")));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    // Closing writes out buffered data before folderLoads() opens the file by its path.
    file.close();
    return folderLoads(folder.path(), code);
}
