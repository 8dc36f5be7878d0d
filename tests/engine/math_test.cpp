/*
 * Checks the conversion between HTML colour text and float channels from 0 to 1, and the lookup of
 * a colour along a gradient.
 */
#include "engine/math.hpp"

#include <gtest/gtest.h>

using engine::Color;

TEST(HtmlColor, ParsesTheFormsTheGameUses) {
    struct Case {
        const char* text;
        Color expected;
    } cases[] = {
        {"#FFFFFF", {1, 1, 1, 1}},
        {"#000000", {0, 0, 0, 1}},
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"#F00", {1, 0, 0, 1}},
    };
    // Without alpha digits the alpha is 1; the digits 80 give 128/255. In the short form a digit
    // counts twice, so F00 means FF0000.
    for (auto& c : cases) {
        auto parsed = engine::ParseHtmlColor(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_NEAR(parsed->r, c.expected.r, 1e-6) << c.text;
        EXPECT_NEAR(parsed->a, c.expected.a, 1e-6) << c.text;
    }
    for (const char* bad : {"", "FFFFFF", "#GGGGGG", "#12345"}) EXPECT_FALSE(engine::ParseHtmlColor(bad)) << bad;
    // The writer leaves out the '#', so its output can't go straight back into the parser.
    EXPECT_EQ(engine::ToHtmlColor(*engine::ParseHtmlColor("#C56767")), "C56767");
}

TEST(Gradient, ClampsAndInterpolates) {
    engine::Gradient g{{{0, Color::Black()}, {1, Color::White()}}};
    EXPECT_FLOAT_EQ(g.Evaluate(-1).r, 0);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).g, 0.5f);
    EXPECT_FLOAT_EQ(g.Evaluate(2).b, 1);
}
