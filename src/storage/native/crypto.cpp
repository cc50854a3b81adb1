#include "crypto.h"

#include "cryptolibrary.h"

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
    // A context exists only once the library has been loaded.
    if (m_encContext)
        CryptoLibrary::instance()->cipherContextFree(m_encContext);
    if (m_decContext)
        CryptoLibrary::instance()->cipherContextFree(m_decContext);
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
    const CryptoLibrary *library = CryptoLibrary::instance();
    if (!library)
        return false;
    forgetKey();
    m_key.resize(kKeyBufferLength);
    m_key.fill(0);
    m_iv.resize(kIvLength);
    m_iv.fill(0);

    // OpenSSL 1.1 and later load and free their cipher tables themselves.
    library->cipherContextFree(context);
    context = library->cipherContextNew();
    if (!context)
        return false;

    const EVP_CIPHER *cipher = library->cipherByName(cipherName.toLocal8Bit().constData());
    const EVP_MD *digest = library->digestByName(kDigestName);
    if (!cipher || !digest || library->cipherKeyLength(cipher) > m_key.size()
        || library->cipherIvLength(cipher) > m_iv.size()) {
        library->cipherContextFree(context);
        context = nullptr;
        return false;
    }

    // Every byte of the password counts, so passwords that differ anywhere give different keys.
    QByteArray secret = password.toUtf8();
    const int derived = library->bytesToKey(
            cipher, digest, reinterpret_cast<const unsigned char *>(m_salt.constData()),
            reinterpret_cast<const unsigned char *>(secret.constData()), secret.size(), 1,
            reinterpret_cast<unsigned char *>(m_key.data()),
            reinterpret_cast<unsigned char *>(m_iv.data()));
    library->cleanse(secret.data(), size_t(secret.size()));
    static_assert(kSaltLength == PKCS5_SALT_LEN, "EVP_BytesToKey reads an eight-byte salt");

    bool ready = derived > 0 && !m_key.isEmpty() && !m_iv.isEmpty()
                 && library->cipherInit(context, cipher, nullptr,
                                        reinterpret_cast<const unsigned char *>(m_key.constData()),
                                        reinterpret_cast<const unsigned char *>(m_iv.constData()),
                                        encrypting ? 1 : 0)
                            == 1;
    // The context keeps its own copy; ours is not needed any more.
    forgetKey();
    if (!ready) {
        library->cipherContextFree(context);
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

int crypto::encryptInto(const char *input, int size, char *output, bool final)
{
    return runInto(m_encContext, input, size, output, final);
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
    const CryptoLibrary *library = CryptoLibrary::instance();
    auto *out = reinterpret_cast<unsigned char *>(output);
    int produced = 0;
    if (library->cipherUpdate(context, out, &produced,
                              reinterpret_cast<const unsigned char *>(input), size)
        != 1)
        return -1;

    if (final) {
        int tail = 0;
        const bool finished = library->cipherFinal(context, out + produced, &tail) == 1;
        // The stream is over either way; the context cannot be fed again.
        library->cipherContextFree(context);
        context = nullptr;
        if (!finished)
            return -1;
        produced += tail;
    }
    return produced;
}

void crypto::forgetKey()
{
    // Key and vector are filled only once the library has been loaded.
    if (!m_key.isEmpty())
        CryptoLibrary::instance()->cleanse(m_key.data(), size_t(m_key.size()));
    if (!m_iv.isEmpty())
        CryptoLibrary::instance()->cleanse(m_iv.data(), size_t(m_iv.size()));
    m_key.clear();
    m_iv.clear();
}

#include "moc_crypto.cpp"
