/*
 * Checks AES-128 in CBC mode with PKCS7 padding, first against a published example, then over
 * padding edge cases and refused input, and last against the openssl command in both directions.
 * Encrypting returns plain bytes, while decrypting and parsing a hex block return optionals that
 * are empty on failure. The tests share one key and IV.
 */
#include "engine/aes.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.hpp"
#include "engine/process.hpp"
#include "tests/engine/temp_dir.hpp"

using namespace engine;

namespace {
// Reads two digits per byte, so "2b7e" becomes 0x2b, 0x7e. An odd last digit is dropped, and a
// pair that does not start with a hex digit makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}
const AesBlock kNistKey = *AesBlockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const AesBlock kNistIv = *AesBlockFromHex("000102030405060708090a0b0c0d0e0f");
}  // namespace

TEST(Aes, MatchesTheStandardCbcVectors) {
    // The four-block CBC-AES128 example of NIST SP 800-38A (F.2.1); PKCS7 adds one padding block.
    Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    Bytes expected = FromHex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    Bytes cipher = Aes128CbcEncrypt(plain, kNistKey, kNistIv);
    // The 64 plain bytes already fill four blocks, so the padding is a whole block of 16 and the
    // total is 80. The published result covers only the first 64.
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), expected);
    EXPECT_EQ(Aes128CbcDecrypt(cipher, kNistKey, kNistIv), plain);
}

TEST(Aes, PadsToWholeBlocksAndRefusesBadInput) {
    // Padding is 1 to 16 bytes and never absent: 15 bytes gain one and stay in a single block, 16
    // gain a full block, and empty input still gives 16.
    for (auto [length, cipherLength] : {std::pair{1, 16}, {15, 16}, {16, 32}, {17, 32}, {0, 16}}) {
        Bytes plain(static_cast<std::size_t>(length), 'a');
        Bytes cipher = Aes128CbcEncrypt(plain, kNistKey, kNistKey);
        EXPECT_EQ(cipher.size(), static_cast<std::size_t>(cipherLength)) << length;
        EXPECT_EQ(Aes128CbcDecrypt(cipher, kNistKey, kNistKey), plain) << length;
    }
    Bytes cipher = Aes128CbcEncrypt(ToBytes("{\"Items\":[]} ünïcode"), kNistKey, kNistKey);
    EXPECT_EQ(cipher, Aes128CbcEncrypt(ToBytes("{\"Items\":[]} ünïcode"), kNistKey, kNistKey));  // fixed IV: same bytes
    EXPECT_FALSE(Aes128CbcDecrypt({}, kNistKey, kNistKey));
    EXPECT_FALSE(Aes128CbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), kNistKey, kNistKey));
    // A wrong key almost always fails the padding check; count how often it does not.
    int passed = 0;
    // Under a wrong key the last byte comes out as 01, valid padding on its own, about once in 256
    // tries. Of 200 keys about one passes, so a limit of 10 leaves ample room for chance.
    for (int i = 0; i < 200; ++i) {
        AesBlock wrong = RandomAesBlock();
        passed += Aes128CbcDecrypt(cipher, wrong, kNistKey).has_value();
    }
    EXPECT_LT(passed, 10);
    // The first string has 31 digits, one short of 16 bytes; the second has 32, but ends in a
    // letter outside hex.
    EXPECT_FALSE(AesBlockFromHex("2b7e151628aed2a6abf7158809cf4f3"));
    EXPECT_FALSE(AesBlockFromHex("2b7e151628aed2a6abf7158809cf4f3g"));
}

TEST(Aes, AgreesWithTheOpensslCommandLine) {
    if (!FindProgram("openssl")) GTEST_SKIP() << "no openssl command";
    test::TempDir dir;
    DataFolder folder(dir.path());
    std::string text = "{\"VUID\":\"R12PD\",\"name\":\"Frïend\"}\n";
    folder.WriteAllText("plain", text);
    const std::string key = "2b7e151628aed2a6abf7158809cf4f3c", iv = "000102030405060708090a0b0c0d0e0f";
    // Given -K and -iv, openssl uses them as they are and writes no salt header, so its output can
    // be compared byte for byte.
    ASSERT_EQ(RunProgram({"openssl", "enc", "-aes-128-cbc", "-K", key, "-iv", iv, "-in", folder.Resolve("plain").string(),
                          "-out", folder.Resolve("theirs").string()}),
              0);
    EXPECT_EQ(folder.ReadAllBytes("theirs"), Aes128CbcEncrypt(ToBytes(text), kNistKey, kNistIv));

    folder.WriteAllBytes("ours", Aes128CbcEncrypt(ToBytes(text), kNistKey, kNistIv));
    ASSERT_EQ(RunProgram({"openssl", "enc", "-d", "-aes-128-cbc", "-K", key, "-iv", iv}, folder.Resolve("ours"),
                         folder.Resolve("back")),
              0);
    EXPECT_EQ(folder.ReadAllText("back"), text);
}
