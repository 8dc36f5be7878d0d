#include "core/notation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/localization.hpp"

namespace {

std::string Localized(std::string_view key) { return key == "infinity" ? "Infinity!" : "?"; }

HugeNumber Huge(double mantissa, int64_t exponent) {
    HugeNumber h;
    h.mantissa = mantissa;
    h.exponent = exponent;
    return h;
}

}  // namespace

TEST(Notation, HugeNumberCases) {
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
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(FormatNotation(Huge(4.5, 7 + 3 * i), "F0", Localized), "45.00" + std::string(kNumberScale[i]));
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
    EXPECT_EQ(shown.size(), 1 + 401 + 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), ".00");
}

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
    ASSERT_TRUE(localization.SetLanguage("Portuguese"));
    EXPECT_EQ(notation.Format(Huge(1, 150), "F0"), "Sem fim");
    EXPECT_EQ(notation.Format(2.5e9f, "F0"), "2.50B");
}
