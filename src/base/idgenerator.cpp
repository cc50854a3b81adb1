#include "idgenerator.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace {
constexpr int kDigestHexLength = 40;
// Draws of one length before a clash-ridden id space is left for a longer one.
constexpr int kAttemptsPerLength = 64;
} // namespace

QByteArray makeUniqueId(int n)
{
    // The system generator is seeded by the operating system, so two program runs, or two
    // calls in one millisecond, do not repeat each other's ids.
    const quint32 first = QRandomGenerator::system()->generate();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const quint32 second = QRandomGenerator::system()->generate();
    const QByteArray text = QByteArray::number(now) + ':' + QByteArray::number(first) + ':'
                            + QByteArray::number(second);
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
    return digest.left(qMax(n, 0));
}

QByteArray makeUniqueId(int n, const std::function<bool(const QByteArray &)> &isTaken)
{
    QByteArray id;
    for (int length = qMax(n, 0); length <= kDigestHexLength; ++length) {
        for (int attempt = 0; attempt < kAttemptsPerLength; ++attempt) {
            id = makeUniqueId(length);
            if (!isTaken || !isTaken(id))
                return id;
        }
    }
    return id;
}
