#include "encryptingdevice.h"

#include <QCoreApplication>

namespace {
// Plain bytes encrypted per step: the memory the stream holds beside the caller's data.
constexpr int kEncryptStep = 256 * 1024;
// What a step may give beyond its input: a block held back before it and the padding.
constexpr int kCipherRoom = 32;
} // namespace

EncryptingDevice::EncryptingDevice(QIODevice *target, const QString &cipherName,
                                   const QString &password)
    : m_target(target)
    , m_cipherName(cipherName)
    , m_password(password)
{
}

EncryptingDevice::~EncryptingDevice()
{
    // An unfinished stream is given up, not padded: its target is thrown away.
    if (isOpen())
        QIODevice::close();
}

bool EncryptingDevice::open(OpenMode mode)
{
    if ((mode & ReadOnly) || !(mode & WriteOnly) || !m_target || !m_target->isWritable())
        return false;
    const bool ready = m_cipher.initEnc(m_cipherName, m_password);
    // The cipher keeps the key it derived; the password itself is needed no longer.
    m_password.clear();
    if (!ready) {
        setErrorString(
                QCoreApplication::translate("TavrinFile", "The password could not be applied."));
        return false;
    }
    m_output.resize(kEncryptStep + kCipherRoom);
    m_encrypted = 0;
    m_failed = false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

void EncryptingDevice::close()
{
    if (!isOpen())
        return;
    if (!m_failed)
        pass(m_cipher.encryptInto(nullptr, 0, m_output.data(), true));
    m_output = QByteArray();
    QIODevice::close();
}

qint64 EncryptingDevice::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 EncryptingDevice::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    for (qint64 done = 0; done < size;) {
        const int step = int(qMin<qint64>(kEncryptStep, size - done));
        if (!pass(m_cipher.encryptInto(data + done, step, m_output.data(), false)))
            return -1;
        done += step;
    }
    return size;
}

bool EncryptingDevice::pass(int produced)
{
    if (produced < 0) {
        m_failed = true;
        setErrorString(
                QCoreApplication::translate("TavrinFile", "The password could not be applied."));
        return false;
    }
    if (produced > 0 && m_target->write(m_output.constData(), produced) != produced) {
        m_failed = true;
        setErrorString(m_target->errorString());
        return false;
    }
    m_encrypted += produced;
    return true;
}
