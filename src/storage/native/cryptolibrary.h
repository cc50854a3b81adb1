#ifndef CRYPTOLIBRARY_H
#define CRYPTOLIBRARY_H

#include "base/runtimelibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

// OpenSSL's crypto library, loaded on the first protected document rather than with the
// program: it is large, and most starts open no protected lesson. Stays loaded once loaded.
class CryptoLibrary
{
public:
    // The loaded library, or nullptr when it is missing or lacks a function used; callers
    // then refuse to protect or open protected data.
    static const CryptoLibrary *instance();

    decltype(&::EVP_CIPHER_CTX_new) cipherContextNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) cipherContextFree = nullptr;
    decltype(&::EVP_get_cipherbyname) cipherByName = nullptr;
    decltype(&::EVP_get_digestbyname) digestByName = nullptr;
    decltype(&::EVP_CIPHER_get_key_length) cipherKeyLength = nullptr;
    decltype(&::EVP_CIPHER_get_iv_length) cipherIvLength = nullptr;
    decltype(&::EVP_BytesToKey) bytesToKey = nullptr;
    decltype(&::EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&::EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&::EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&::OPENSSL_cleanse) cleanse = nullptr;

private:
    template<typename Library>
    friend const Library *loadedOnce();

    CryptoLibrary() = default;
    bool load();
};

#endif // CRYPTOLIBRARY_H
