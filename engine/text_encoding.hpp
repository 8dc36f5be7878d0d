#pragma once
// Turning file bytes into UTF-8 text. A leading byte-order mark picks the encoding (UTF-8,
// UTF-16 or UTF-32, either byte order) and is dropped; without one the bytes are taken as UTF-8
// as they are. Broken UTF-16/32 units (lone surrogates, values past U+10FFFF, a cut last unit)
// become U+FFFD.
#include <string>

#include "engine/bytes.hpp"

namespace engine {

std::string DecodeText(const Bytes& bytes);

}  // namespace engine
