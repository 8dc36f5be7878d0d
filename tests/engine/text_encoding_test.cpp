/*
 * Decodes byte sequences with and without a byte order mark and compares the result as UTF-8
 * bytes.
 */
#include "engine/text_encoding.hpp"

#include <gtest/gtest.h>

using engine::Bytes;
using engine::DecodeText;

// FF FE also begins the four-byte mark FF FE 00 00, so the longer one must win. The ghost is D83D
// DC7B in UTF-16: 0x10000 + 0x3D * 0x400 + 0x7B = 0x1F47B.
TEST(DecodeText, TheByteOrderMarkPicksTheEncoding) {
    struct Case {
        Bytes bytes;
        std::string text;
    } cases[] = {
        {{'{', '}'}, "{}"},
        {{0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9}, "h\xC3\xA9"},
        {{0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x7B, 0xDC}, "h\xC3\xA9\xF0\x9F\x91\xBB"},  // é and a ghost
        {{0xFE, 0xFF, 0, 'h', 0, 0xE9}, "h\xC3\xA9"},
        {{0xFF, 0xFE, 0, 0, 'h', 0, 0, 0, 0x7B, 0xF4, 0x01, 0}, "h\xF0\x9F\x91\xBB"},
        {{0, 0, 0xFE, 0xFF, 0, 0, 0, 'h'}, "h"},
        {{0xFF, 0xFE, 0x3D, 0xD8, 'x', 0}, "\xEF\xBF\xBDx"},  // lone surrogate
        {{0xFF, 0xFE, 'h', 0, 'i'}, "h\xEF\xBF\xBD"},          // cut last unit
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text);
}
