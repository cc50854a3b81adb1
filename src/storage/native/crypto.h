#ifndef CRYPTO_H
#define CRYPTO_H

#include <QByteArray>
#include <QObject>
#include <QString>

struct evp_cipher_ctx_st;

// AES-256-CBC over one stream, with key and vector derived from a password by
// EVP_BytesToKey (MD5, one round, fixed salt). One object serves one stream in one
// direction: initialise, feed the data, the last piece with final set.
class crypto : public QObject
{
    Q_OBJECT
public:
    explicit crypto(QObject *parent = nullptr);
    ~crypto() override;

    bool initEnc(const QString &cipherName, const QString &password);
    bool initDec(const QString &cipherName, const QString &password);

    QByteArray encrypt(const QByteArray &input, bool final);
    QByteArray decrypt(const QByteArray &input, bool final);
    // The same into room the caller has at output: size bytes and two cipher blocks to
    // encrypt, size bytes and one block to decrypt. The bytes written, or -1 on failure.
    int encryptInto(const char *input, int size, char *output, bool final);
    int decryptInto(const char *input, int size, char *output, bool final);

private:
    bool prepare(evp_cipher_ctx_st *&context, bool encrypting, const QString &cipherName,
                 const QString &password);
    QByteArray run(evp_cipher_ctx_st *&context, const QByteArray &input, bool final);
    int runInto(evp_cipher_ctx_st *&context, const char *input, int size, char *output, bool final);
    void forgetKey();

    evp_cipher_ctx_st *m_encContext = nullptr;
    evp_cipher_ctx_st *m_decContext = nullptr;
    QByteArray m_key;
    QByteArray m_iv;
    QByteArray m_salt;
};

#endif // CRYPTO_H
