#include "crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {
// Only the first eight characters enter the derivation, as the salt; the rest keeps the
// text at its stored width.
const QByteArray kSaltText
        = QByteArrayLiteral("5d8e2a71c94f0b36e1a7d5c2f804b96e3c1f7a52d08e6b94a3c7f1e05b2d8a69");
constexpr int kSaltLength = 8;
constexpr int kKeyBufferLength = 64;
constexpr int kIvLength = 16;
// Room for the padding block that the final step may add.
constexpr int kOutputReserve = 32;
const char kDigestName[] = "md5";
} // namespace

crypto::crypto(QObject *parent)
    : QObject(parent)
    , m_salt(kSaltText)
{
}

crypto::~crypto()
{
    EVP_CIPHER_CTX_free(m_encContext);
    EVP_CIPHER_CTX_free(m_decContext);
    forgetKey();
}

bool crypto::initEnc(const QString &cipherName, const QString &password)
{
    return prepare(m_encContext, true, cipherName, password);
}

bool crypto::initDec(const QString &cipherName, const QString &password)
{
    return prepare(m_decContext, false, cipherName, password);
}

QByteArray crypto::encrypt(const QByteArray &input, bool final)
{
    return run(m_encContext, input, final);
}

QByteArray crypto::decrypt(const QByteArray &input, bool final)
{
    return run(m_decContext, input, final);
}

bool crypto::prepare(evp_cipher_ctx_st *&context, bool encrypting, const QString &cipherName,
                     const QString &password)
{
    forgetKey();
    m_key.resize(kKeyBufferLength);
    m_key.fill(0);
    m_iv.resize(kIvLength);
    m_iv.fill(0);

    // OpenSSL 1.1 and later load and free their cipher tables themselves.
    EVP_CIPHER_CTX_free(context);
    context = EVP_CIPHER_CTX_new();
    if (!context)
        return false;

    const EVP_CIPHER *cipher = EVP_get_cipherbyname(cipherName.toLocal8Bit().constData());
    const EVP_MD *digest = EVP_get_digestbyname(kDigestName);
    if (!cipher || !digest || EVP_CIPHER_key_length(cipher) > m_key.size()
        || EVP_CIPHER_iv_length(cipher) > m_iv.size()) {
        EVP_CIPHER_CTX_free(context);
        context = nullptr;
        return false;
    }

    // Every byte of the password counts, so passwords that differ anywhere give different keys.
    QByteArray secret = password.toUtf8();
    const int derived = EVP_BytesToKey(
            cipher, digest, reinterpret_cast<const unsigned char *>(m_salt.constData()),
            reinterpret_cast<const unsigned char *>(secret.constData()), secret.size(), 1,
            reinterpret_cast<unsigned char *>(m_key.data()),
            reinterpret_cast<unsigned char *>(m_iv.data()));
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    static_assert(kSaltLength == PKCS5_SALT_LEN, "EVP_BytesToKey reads an eight-byte salt");

    bool ready = derived > 0 && !m_key.isEmpty() && !m_iv.isEmpty()
                 && EVP_CipherInit_ex(context, cipher, nullptr,
                                      reinterpret_cast<const unsigned char *>(m_key.constData()),
                                      reinterpret_cast<const unsigned char *>(m_iv.constData()),
                                      encrypting ? 1 : 0)
                            == 1;
    // The context keeps its own copy; ours is not needed any more.
    forgetKey();
    if (!ready) {
        EVP_CIPHER_CTX_free(context);
        context = nullptr;
    }
    return ready;
}

QByteArray crypto::run(evp_cipher_ctx_st *&context, const QByteArray &input, bool final)
{
    if (!context)
        return QByteArray();
    QByteArray output(input.size() + kOutputReserve, Qt::Uninitialized);
    const int produced = runInto(context, input.constData(), input.size(), output.data(), final);
    if (produced < 0)
        return QByteArray();
    output.truncate(produced);
    return output;
}

int crypto::decryptInto(const char *input, int size, char *output, bool final)
{
    return runInto(m_decContext, input, size, output, final);
}

int crypto::runInto(evp_cipher_ctx_st *&context, const char *input, int size, char *output,
                    bool final)
{
    if (!context)
        return -1;
    auto *out = reinterpret_cast<unsigned char *>(output);
    int produced = 0;
    if (EVP_CipherUpdate(context, out, &produced, reinterpret_cast<const unsigned char *>(input),
                         size)
        != 1)
        return -1;

    if (final) {
        int tail = 0;
        const bool finished = EVP_CipherFinal_ex(context, out + produced, &tail) == 1;
        // The stream is over either way; the context cannot be fed again.
        EVP_CIPHER_CTX_free(context);
        context = nullptr;
        if (!finished)
            return -1;
        produced += tail;
    }
    return produced;
}

void crypto::forgetKey()
{
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
    if (!m_iv.isEmpty())
        OPENSSL_cleanse(m_iv.data(), size_t(m_iv.size()));
    m_key.clear();
    m_iv.clear();
}
