/*
 * Turns raw file bytes into UTF-8. DecodeText compares the first bytes with the byte-order marks
 * and sends UTF-16 and UTF-32 input through FromUnits, which assembles units, joins surrogate
 * pairs and writes code points with AppendUtf8. Input with a UTF-8 mark skips that path, so its
 * bytes are not checked here.
 */
#include "engine/text_encoding.hpp"

#include <cstddef>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    // UTF-8 has no form for surrogates or for values past U+10FFFF, so they are replaced before a
    // length is chosen. U+20AC, for example, takes the three-byte branch and gives E2 82 AC.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code unit of `size` bytes at i.
char32_t Unit(const Bytes& b, std::size_t i, std::size_t size, bool bigEndian) {
    char32_t unit = 0;
    for (std::size_t k = 0; k < size; ++k) {
        // Visits the most significant byte first in either order: little-endian 3D D8 is read from
        // its last byte and gives D83D.
        std::size_t at = bigEndian ? i + k : i + size - 1 - k;
        unit = (unit << 8) | b[at];
    }
    return unit;
}

// UTF-16 (unitSize 2, with surrogate pairs) or UTF-32 (unitSize 4) from byte `start` on.
std::string FromUnits(const Bytes& b, std::size_t start, std::size_t unitSize, bool bigEndian) {
    std::string out;
    for (std::size_t i = start; i < b.size(); i += unitSize) {
        if (i + unitSize > b.size()) {
            AppendUtf8(out, kReplacement);
            break;
        }
        char32_t unit = Unit(b, i, unitSize, bigEndian);
        // The pair is joined only when the second unit is whole and a low surrogate: D83D DE00
        // gives 10000 + (3D << 10) + 200 = 1F600 in hex. Otherwise i stays, and the next unit is
        // decoded on its own.
        if (unitSize == 2 && unit >= 0xD800 && unit <= 0xDBFF && i + 4 <= b.size()) {
            char32_t low = Unit(b, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
    }
    return out;
}

bool StartsWith(const Bytes& b, std::initializer_list<std::uint8_t> mark) {
    if (b.size() < mark.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t m : mark)
        if (b[i++] != m) return false;
    return true;
}

}  // namespace

std::string DecodeText(const Bytes& bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return std::string(bytes.begin() + 3, bytes.end());
    // Must come before the UTF-16 test, because FF FE 00 00 also begins with FF FE.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return FromUnits(bytes, 4, 4, false);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return FromUnits(bytes, 4, 4, true);
    if (StartsWith(bytes, {0xFF, 0xFE})) return FromUnits(bytes, 2, 2, false);
    if (StartsWith(bytes, {0xFE, 0xFF})) return FromUnits(bytes, 2, 2, true);
    return ToText(bytes);
}

}  // namespace engine
