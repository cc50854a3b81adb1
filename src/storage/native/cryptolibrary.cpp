/*
 * Looks up by name, at run time, the OpenSSL functions that the cipher code calls through this
 * class's pointers; instance() gives either the whole set or nullptr.
 */
#include "cryptolibrary.h"

#include <QDebug>

const CryptoLibrary *CryptoLibrary::instance()
{
    return loadedOnce<CryptoLibrary>();
}

bool CryptoLibrary::load()
{
    // The run-time library of the OpenSSL version the program is built against.
    static RuntimeLibrary library("crypto", 3);
    // The chain stops at the first name not found and leaves the later pointers null, so one
    // missing function fails the whole load. The two EVP_CIPHER_get_ names exist only since
    // OpenSSL 3.0; an older library fails there.
    const bool loaded = library.open() && library.resolve("EVP_CIPHER_CTX_new", &cipherContextNew)
                        && library.resolve("EVP_CIPHER_CTX_free", &cipherContextFree)
                        && library.resolve("EVP_get_cipherbyname", &cipherByName)
                        && library.resolve("EVP_get_digestbyname", &digestByName)
                        && library.resolve("EVP_CIPHER_get_key_length", &cipherKeyLength)
                        && library.resolve("EVP_CIPHER_get_iv_length", &cipherIvLength)
                        && library.resolve("EVP_BytesToKey", &bytesToKey)
                        && library.resolve("EVP_CipherInit_ex", &cipherInit)
                        && library.resolve("EVP_CipherUpdate", &cipherUpdate)
                        && library.resolve("EVP_CipherFinal_ex", &cipherFinal)
                        && library.resolve("OPENSSL_cleanse", &cleanse);
    if (!loaded)
        qWarning() << "Crypto library not loaded:" << library.errorString();
    return loaded;
}
