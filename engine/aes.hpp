#pragma once
// AES-128 in CBC mode with PKCS7 padding, over OpenSSL. Stateless and safe on any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/bytes.hpp"

namespace engine {

using AesBlock = std::array<std::uint8_t, 16>;  // a 128-bit key or initialisation vector

// The cipher text is 1 to 16 bytes longer than the plain text (always a whole number of blocks).
Bytes Aes128CbcEncrypt(const Bytes& plain, const AesBlock& key, const AesBlock& iv);
// Empty when the cipher text is empty, not whole blocks, or its padding does not check out
// (a wrong key or a cut file); never returns garbage past a failed padding check.
std::optional<Bytes> Aes128CbcDecrypt(const Bytes& cipher, const AesBlock& key, const AesBlock& iv);

// 16 bytes from OpenSSL's secure random source, for a fresh initialisation vector.
AesBlock RandomAesBlock();

// 32 hex digits to a block; empty for anything else.
std::optional<AesBlock> AesBlockFromHex(std::string_view hex);

}  // namespace engine
