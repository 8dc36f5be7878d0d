// AES-128-CBC with PKCS7 padding over the UTF-8 text of a save file; the key is also the IV.
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

std::string Crypt(const std::string& in, const AesKey& key, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up the save-file cipher");
    std::string out(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        throw std::runtime_error(encrypt ? "encryption failed" : "the save file does not decrypt with this key");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

}  // namespace

std::string Vaultize::EncryptStringToBytes(const std::string& plainText) const {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    return Crypt(plainText, settings_.encryptionKey, true);
}

std::string Vaultize::DecryptStringFromBytes(const std::string& cipherText) const {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    std::string text = Crypt(cipherText, settings_.encryptionKey, false);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // a byte-order mark is dropped
    return text;
}

}  // namespace persistence
