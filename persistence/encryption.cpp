// AES-128-CBC with PKCS7 padding over the UTF-8 text of a save file; the key is also the IV.
#include <stdexcept>

#include "engine/aes.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

std::string Vaultize::EncryptStringToBytes(const std::string& plainText) const {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    const AesKey& key = settings_.encryptionKey;
    return engine::ToText(engine::Aes128CbcEncrypt(engine::ToBytes(plainText), key, key));
}

std::string Vaultize::DecryptStringFromBytes(const std::string& cipherText) const {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    const AesKey& key = settings_.encryptionKey;
    auto plain = engine::Aes128CbcDecrypt(engine::ToBytes(cipherText), key, key);
    if (!plain) throw SerializationError("the save file does not decrypt with the save-file key");
    std::string text = engine::ToText(*plain);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // a byte-order mark is dropped
    return text;
}

}  // namespace persistence
