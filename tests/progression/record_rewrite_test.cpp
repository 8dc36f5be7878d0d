/*
 * Checks rewrites of record fields that are listed by name. The helpers build name lists, a
 * RecordRewrite pairs each list with values, and ApplyTo writes them into a PlayerData in each
 * field's own type. Lists that do not fit are refused on construction, before a record is
 * involved.
 */
#include "progression/record_rewrite.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(RecordRewrite, NamesFromRanges) {
    EXPECT_EQ(Numbered("clickUpgrade", 1, 3, "Cost"),
              (std::vector<std::string>{"clickUpgrade1Cost", "clickUpgrade2Cost", "clickUpgrade3Cost"}));
    // The last argument is a minimum width filled with zeros: 9 becomes 09, while 10 is already
    // wide enough.
    EXPECT_EQ(Numbered("chapter", 9, 10, "StageUpgrade", 2),
              (std::vector<std::string>{"chapter09StageUpgrade", "chapter10StageUpgrade"}));
    EXPECT_EQ(Prefixed({"lf", "sc"}, "MaxTime"), (std::vector<std::string>{"lfMaxTime", "scMaxTime"}));
}

TEST(RecordRewrite, ConvertsNumbersToEachFieldsTypeAndAddsToCounters) {
    const double kHalved = 1.25e8;
    // A single value serves every name in its list, so 120.0 reaches four fields of different
    // types. The function is evaluated on the record, where the bought door selects 1.25e8.
    const RecordRewrite rewrite{
        {{"coins", "clickLevel", "lfMaxTime", "monsterSkip_Level01"}, {120.0}},
        {{"braveryAmount"}, {FieldRewrite::Add{1}}},
        {{"witchIsTrans"}, {true}},
        {{"monsterUpgrades"}, {BoolArray(14, false)}},
        {{"edwardHealth"}, {+[](const PlayerData& d) { return d.theDoorIsBought ? 1.25e8 : 2.5e8; }}},
    };
    PlayerData d;
    d.braveryAmount = 4;
    d.theDoorIsBought = true;
    rewrite.ApplyTo(d);
    EXPECT_EQ(d.coins, HugeNumber(120.0));
    EXPECT_EQ(d.clickLevel, 120);
    EXPECT_EQ(d.lfMaxTime, 120.0f);
    EXPECT_EQ(d.monsterSkip_Level01, 120.0);
    EXPECT_EQ(d.braveryAmount, 5);
    EXPECT_TRUE(d.witchIsTrans);
    EXPECT_EQ(d.monsterUpgrades, BoolArray(14, false));
    EXPECT_EQ(d.edwardHealth, static_cast<float>(kHalved));
    EXPECT_EQ(rewrite.FieldNames().size(), 8u);
}

TEST(RecordRewrite, RefusesUnknownFieldsValuesOfTheWrongKindAndUnevenRows) {
    EXPECT_THROW((RecordRewrite{{{"noSuchField"}, {0.0}}}), std::logic_error);
    EXPECT_THROW((RecordRewrite{{{"witchIsTrans"}, {0.0}}}), std::logic_error);
    EXPECT_THROW((RecordRewrite{{{"coins"}, {true}}}), std::logic_error);
    EXPECT_THROW((RecordRewrite{{{"coins"}, {FieldRewrite::Add{1}}}}), std::logic_error);
    // Two values for three names are neither one shared value nor one each.
    EXPECT_THROW((RecordRewrite{{{"coins", "gems", "shadows"}, {0.0, 1.0}}}), std::logic_error);
}
