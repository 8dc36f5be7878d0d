/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP calls, with a fresh context for each
 * call. Both directions set up their context and then share one routine that sizes, fills and
 * trims the output. A failed encryption throws, while a failed decryption returns empty, since bad
 * input is an expected case there.
 */
#include "engine/aes.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    return context;
}

// Runs the whole input through an initialised context; false when OpenSSL refuses it.
bool RunCipher(EVP_CIPHER_CTX* context, const Bytes& input, Bytes& output) {
    // EVP lengths are int; leaving 16 spare keeps the padded size within int too.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - 16) return false;
    // Padding can add a whole block: 32 plain bytes become 48. The final resize cuts the output to
    // what was written.
    output.resize(input.size() + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return false;
    // Encrypting, this writes the padded last block; decrypting, it checks the padding, so output
    // already holds unverified bytes when it fails and callers must drop them.
    if (EVP_CipherFinal_ex(context, output.data() + written, &last) != 1) return false;
    output.resize(static_cast<std::size_t>(written + last));
    return true;
}

}  // namespace

Bytes Aes128CbcEncrypt(const Bytes& plain, const AesBlock& key, const AesBlock& iv) {
    CipherContext context = NewContext();
    Bytes cipher;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        !RunCipher(context.get(), plain, cipher))
        throw std::runtime_error("AES encryption failed");
    return cipher;
}

std::optional<Bytes> Aes128CbcDecrypt(const Bytes& cipher, const AesBlock& key, const AesBlock& iv) {
    // Padding adds at least one byte, so even an empty plain text encrypts to 16 bytes.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    CipherContext context = NewContext();
    Bytes plain;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        !RunCipher(context.get(), cipher, plain))
        return std::nullopt;
    return plain;
}

AesBlock RandomAesBlock() {
    AesBlock block;
    // The block is uninitialised until this succeeds, so a failure must not return it.
    if (RAND_bytes(block.data(), static_cast<int>(block.size())) != 1) throw std::runtime_error("no secure random bytes");
    return block;
}

std::optional<AesBlock> AesBlockFromHex(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    AesBlock block{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Two digits make a byte, high one first: "3f" gives 3 * 16 + 15 = 63.
        int high = nibble(hex[2 * i]), low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        block[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return block;
}

}  // namespace engine
