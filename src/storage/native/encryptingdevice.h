#ifndef ENCRYPTINGDEVICE_H
#define ENCRYPTINGDEVICE_H

#include "crypto.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A write-only stream that encrypts what is written to it into another device, as one cipher
// stream, a chunk at a time: a protected package goes to its file without its plain bytes
// being held whole or written anywhere. Closing it writes the padded last block; a stream that
// could not be written whole says so in failed().
class EncryptingDevice : public QIODevice
{
public:
    EncryptingDevice(QIODevice *target, const QString &cipherName, const QString &password);
    ~EncryptingDevice() override;

    // Only WriteOnly; false when the cipher cannot be set up with the password.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    void close() override;

    // Whether anything written or the last block could not be encrypted or written; the
    // target holds no usable stream then.
    bool failed() const { return m_failed; }
    // The bytes given to the target so far.
    qint64 encryptedBytes() const { return m_encrypted; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool pass(int produced);

    QIODevice *m_target;
    QString m_cipherName;
    QString m_password;
    crypto m_cipher;
    QByteArray m_output;
    qint64 m_encrypted = 0;
    bool m_failed = false;
};

#endif // ENCRYPTINGDEVICE_H
