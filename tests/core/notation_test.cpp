#include "core/notation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/localization.hpp"

namespace {

// Knows one key only; any other would put a "?" in the text and fail the comparison.
std::string Localized(std::string_view key) { return key == "infinity" ? "Infinity!" : "?"; }

// Writes the two fields directly, which allows values no double can hold and mantissas that are
// not normalised, such as 25 with exponent 5 for 2.5 million.
HugeNumber Huge(double mantissa, int64_t exponent) {
    HugeNumber h;
    h.mantissa = mantissa;
    h.exponent = exponent;
    return h;
}

}  // namespace

// Up to and including a million the number is written out with the decimals the format asks for.
// Above it a suffix is used, always with two decimals: even F0 shows 1.00M for 1000001. Negative
// numbers never get a suffix.
TEST(Notation, HugeNumberCases) {
    // Edges worth keeping: 999999999 rounds to 1000.00M and is not carried over to 1.00B, a tiny
    // negative loses its sign, NaN is shown as zero, and from 1e150 on the word for infinity takes
    // over.
    struct Case {
        HugeNumber x;
        const char* format;
        const char* shown;
    } cases[] = {
        {HugeNumber(1e6), "F0", "1000000"},
        {HugeNumber(1e6), "F2", "1000000.00"},
        {HugeNumber(1000001.0), "F0", "1.00M"},
        {HugeNumber(1.5e6), "F0", "1.50M"},
        {HugeNumber(2.5e7), "F0", "25.00M"},
        {HugeNumber(1e9), "F0", "1.00B"},
        {HugeNumber(999999999.0), "F0", "1000.00M"},
        {HugeNumber(0.0), "F0", "0"},
        {HugeNumber(0.0), "F2", "0.00"},
        {HugeNumber(999999.9), "F0", "1000000"},
        {HugeNumber(12.345), "F1", "12.3"},
        {HugeNumber(0.5), "F4", "0.5000"},
        {HugeNumber(-5e9), "F0", "-5000000000"},
        {HugeNumber(-0.001), "F2", "0.00"},
        {HugeNumber(1e147), "F0", "1.00Ocqag"},
        {HugeNumber(9.99e149), "F0", "999.00Ocqag"},
        {HugeNumber(1e150), "F0", "Infinity!"},
        {Huge(1, 4000000000000), "F0", "Infinity!"},
        {Huge(std::numeric_limits<double>::infinity(), 0), "F0", "Infinity!"},
        {Huge(25, 5), "F0", "2.50M"},  // a mantissa a save file left unnormalised
        {Huge(std::nan(""), 0), "F2", "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNotation(c.x, c.format, Localized), c.shown) << c.shown;
}

TEST(Notation, EveryReachableSuffixFollowsItsPowerOfAThousand) {
    // 4.5 with exponent 7 + 3i is 45 times 10 to the power 6 + 3i, so entry i is used: i = 0 gives
    // 45.00M. The last, i = 47, stays just under the 1e150 limit.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(FormatNotation(Huge(4.5, 7 + 3 * i), "F0", Localized), "45.00" + std::string(kNumberScale[i]));
    // The loop compares the table with itself, so some entries are checked by their spelling,
    // including ones past the limit. Repeated suffixes are expected there.
    EXPECT_EQ(kNumberScale[10], "UnDc");
    EXPECT_EQ(kNumberScale[20], "UvG");
    EXPECT_EQ(kNumberScale[59], "Mil");
    EXPECT_EQ(kNumberScale[62], "Mil");
    EXPECT_EQ(kNumberScale[106], "QiQaGi");
    EXPECT_EQ(kNumberScale[131], "QiQaGi");
    EXPECT_EQ(kNumberScale[139], "OcQiQaGi");
}

TEST(Notation, NegativeNumbersBeyondADoubleAreWrittenInFull) {
    const std::string shown = FormatNotation(Huge(-2.5, 400), "F2", Localized);
    EXPECT_EQ(shown.substr(0, 4), "-250");
    // One sign, 401 digits for an exponent of 400, and three characters for ".00".
    EXPECT_EQ(shown.size(), 1 + 401 + 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), ".00");
}

// Same threshold and suffixes as for HugeNumber, but NaN is shown as "NaN" here. The largest
// float, about 3.4028e38, is 340.28 times 1e36, which is entry 10.
TEST(Notation, FloatCases) {
    struct Case {
        float x;
        const char* format;
        const char* shown;
    } cases[] = {
        {1e6f, "F0", "1000000"},
        {1e6f, "F2", "1000000.00"},
        {1.5e6f, "F0", "1.50M"},
        {999999.9f, "F0", "1000000"},
        {0.1f, "F2", "0.10"},
        {-5e9f, "F0", "-5000000000"},
        {std::numeric_limits<float>::max(), "F0", "340.28UnDc"},
        {std::numeric_limits<float>::infinity(), "F0", "Infinity!"},
        {std::numeric_limits<float>::quiet_NaN(), "F0", "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNotation(c.x, c.format, Localized), c.shown) << c.shown;
}

// The scene's service formats in whatever language is current when it is asked.
TEST(Notation, ServiceFollowsTheLanguage) {
    engine::Localization localization(std::filesystem::path(HI_SOURCE_DIR) / "assets" / "lang");
    const Notation notation(localization);
    EXPECT_EQ(notation.Format(HugeNumber(1.5e6), "F0"), "1.50M");
    EXPECT_EQ(notation.Format(Huge(1, 150), "F0"), "Endless");
    // The service is not made again after the switch, so the new words show that it looks the
    // language up on each call.
    ASSERT_TRUE(localization.SetLanguage("Portuguese"));
    EXPECT_EQ(notation.Format(Huge(1, 150), "F0"), "Sem fim");
    EXPECT_EQ(notation.Format(2.5e9f, "F0"), "2,50B");
}

// What a player reads: English keeps the point, Portuguese a decimal comma; digits are never
// grouped, and only a point between digits is a decimal separator.
TEST(Notation, TheShownLanguageDecidesTheDecimalSeparator) {
    engine::Localization localization(std::filesystem::path(HI_SOURCE_DIR) / "assets" / "lang");
    const Notation notation(localization);
    const struct {
        // A callable, not a finished string, so the same case is formatted anew under each
        // language.
        std::function<std::string()> shown;
        const char* english;
        const char* portuguese;
    } cases[] = {
        {[&] { return notation.Format(HugeNumber(12.5), "F2"); }, "12.50", "12,50"},
        {[&] { return notation.Format(HugeNumber(1e6), "F2"); }, "1000000.00", "1000000,00"},
        {[&] { return notation.Format(HugeNumber(1.5e6), "F0"); }, "1.50M", "1,50M"},
        {[&] { return notation.Format(Huge(9.99, 149), "F0"); }, "999.00Ocqag", "999,00Ocqag"},
        {[&] { return notation.Format(HugeNumber(-5e9), "F0"); }, "-5000000000", "-5000000000"},
        {[&] { return notation.Format(HugeNumber(-1.5), "F1"); }, "-1.5", "-1,5"},
        {[&] { return notation.Format(2.5e9f, "F2"); }, "2.50B", "2,50B"},
        {[&] { return notation.Format(0.5f, "F1"); }, "0.5", "0,5"},
        {[&] { return notation.Plain(0.5); }, "0.5", "0,5"},
        {[&] { return notation.Plain(2.0); }, "2", "2"},
        {[&] { return notation.Plain(0.1f); }, "0.1", "0,1"},
        {[&] { return notation.Plain(3 * 0.2); }, "0.6", "0,6"},
        {[&] { return notation.Plain(250000.0); }, "250000", "250000"},
        {[&] { return notation.Localize("1234.5/500000"); }, "1234.5/500000", "1234,5/500000"},
        {[&] { return notation.Localize("Wait. 3 left."); }, "Wait. 3 left.", "Wait. 3 left."},
    };
    // English comes twice to show that the decimal comma does not stay behind after Portuguese.
    for (const char* language : {"English", "Portuguese", "English"}) {
        ASSERT_TRUE(localization.SetLanguage(language));
        for (const auto& c : cases)
            EXPECT_EQ(c.shown(), std::string(language) == "English" ? c.english : c.portuguese) << language;
    }
}
