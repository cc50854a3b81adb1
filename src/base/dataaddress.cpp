/*
 * Recognises pictures embedded in data addresses and turns them into bytes or new files. An
 * address is split at its first comma: the header before it tells the type and the encoding, the
 * rest is the payload. bytesOf() asks the current budget before it decodes, and writeFile() takes
 * an empty result from it as failure.
 */
#include "dataaddress.h"

#include "documentbudget.h"
#include "documentitemslog.h"

#include <QFile>

namespace {
// The address's header, between "data:" and the comma: at most a type and its parameters.
constexpr int kLongestHeader = 256;

// Gives -1 both for a missing comma and for one past index 256.
int headerEnd(const QString &reference)
{
    const int comma = reference.indexOf(QLatin1Char(','));
    return comma > kLongestHeader ? -1 : comma;
}

QString headerOf(const QString &reference)
{
    const int comma = headerEnd(reference);
    // The reference must be trimmed already, since "data:" is skipped by position.
    return comma < 0 ? QString() : reference.mid(5, comma - 5).trimmed().toLower();
}
} // namespace

bool DataAddress::isDataAddress(const QString &reference)
{
    int at = 0;
    while (at < reference.size() && reference.at(at).isSpace())
        ++at;
    return reference.midRef(at, 5).compare(QLatin1String("data:"), Qt::CaseInsensitive) == 0;
}

QByteArray DataAddress::bytesOf(const QString &reference)
{
    const QString trimmed = reference.trimmed();
    const int comma = headerEnd(trimmed);
    if (!isDataAddress(trimmed) || comma < 0)
        return QByteArray();
    const bool base64 = headerOf(trimmed).endsWith(QLatin1String(";base64"));
    const QStringRef payload = trimmed.midRef(comma + 1);
    // What the bytes come to, known before they are decoded: a quarter less than the Base64.
    const qint64 size = base64 ? payload.size() / 4 * 3 + 3 : payload.size();
    // Without a current budget nothing limits the size here. Eight Base64 characters ask for 8 / 4
    // * 3 + 3 = 9 bytes, though they hold at most 6.
    DocumentBudget *budget = DocumentBudget::current();
    if (budget && !budget->takeUnpackedBytes(size))
        return QByteArray();
    return base64 ? QByteArray::fromBase64(payload.toLatin1())
                  : QByteArray::fromPercentEncoding(payload.toUtf8());
}

QString DataAddress::fileNameOf(const QString &reference)
{
    const QString header = headerOf(reference.trimmed());
    static const QList<QPair<QString, QString>> suffixes
            = {{QStringLiteral("image/png"), QStringLiteral("png")},
               {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
               {QStringLiteral("image/gif"), QStringLiteral("gif")},
               {QStringLiteral("image/bmp"), QStringLiteral("bmp")},
               {QStringLiteral("image/svg+xml"), QStringLiteral("svg")},
               {QStringLiteral("image/webp"), QStringLiteral("webp")}};
    for (const auto &suffix : suffixes) {
        // Only the start is compared, so parameters may follow: image/png;base64 gives
        // picture.png.
        if (header.startsWith(suffix.first))
            return QStringLiteral("picture.") + suffix.second;
    }
    // No type: the picture reader tells the format by the bytes.
    return QStringLiteral("picture");
}

bool DataAddress::writeFile(const QString &reference, const QString &path)
{
    const QByteArray bytes = bytesOf(reference);
    if (bytes.isEmpty())
        return false;
    QFile file(path);
    // NewOnly fails on an existing path, so no file is overwritten and the remove() below hits
    // only the file made here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (firstItemOfKind("address file"))
            qWarning("Cannot write the picture of an address to %s",
                     qUtf8Printable(loggedValue(path)));
        return false;
    }
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    // Buffered bytes may reach the disk only at close(), so the error is read after it.
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}
