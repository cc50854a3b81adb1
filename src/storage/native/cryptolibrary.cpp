#include "cryptolibrary.h"

#include <QDebug>
#include <QLibrary>

namespace {
// The run-time library of the OpenSSL version the program is built against, found by the
// system's library search only.
const char kCryptoLibraryName[] = "crypto";
constexpr int kCryptoLibraryVersion = 3;

template<typename Function>
bool resolveCrypto(QLibrary &library, const char *name, Function *target)
{
    *target = reinterpret_cast<Function>(library.resolve(name));
    if (!*target)
        qWarning() << "Crypto library lacks" << name;
    return *target != nullptr;
}
} // namespace

const CryptoLibrary *CryptoLibrary::instance()
{
    // Made once, on whichever thread first needs it; a failed load is not retried.
    static CryptoLibrary *library = [] {
        auto *made = new CryptoLibrary;
        if (made->load())
            return made;
        delete made;
        return static_cast<CryptoLibrary *>(nullptr);
    }();
    return library;
}

bool CryptoLibrary::load()
{
    // Never unloaded: OpenSSL keeps its tables until the process ends.
    static QLibrary library(QString::fromLatin1(kCryptoLibraryName), kCryptoLibraryVersion);
    if (!library.load()) {
        qWarning() << "Crypto library not loaded:" << library.errorString();
        return false;
    }
    return resolveCrypto(library, "EVP_CIPHER_CTX_new", &cipherContextNew)
           && resolveCrypto(library, "EVP_CIPHER_CTX_free", &cipherContextFree)
           && resolveCrypto(library, "EVP_get_cipherbyname", &cipherByName)
           && resolveCrypto(library, "EVP_get_digestbyname", &digestByName)
           && resolveCrypto(library, "EVP_CIPHER_get_key_length", &cipherKeyLength)
           && resolveCrypto(library, "EVP_CIPHER_get_iv_length", &cipherIvLength)
           && resolveCrypto(library, "EVP_BytesToKey", &bytesToKey)
           && resolveCrypto(library, "EVP_CipherInit_ex", &cipherInit)
           && resolveCrypto(library, "EVP_CipherUpdate", &cipherUpdate)
           && resolveCrypto(library, "EVP_CipherFinal_ex", &cipherFinal)
           && resolveCrypto(library, "OPENSSL_cleanse", &cleanse);
}
