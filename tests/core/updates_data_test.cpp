/*
 * Checks the defaults of a new UpdatesData and its conversion to and from JSON. The shared helper
 * gives the fields values by position, the record goes out through ToJson and text, comes back
 * through UpdatesDataFromJson, and is compared field by field. The reader's result tests false
 * when the input is refused.
 */
#include "core/updates_data.hpp"

#include <gtest/gtest.h>

#include "tests/core/updates_data_values.hpp"

TEST(UpdatesData, NewRecordHasTheArenaBossesAlive) {
    UpdatesData r;
    EXPECT_TRUE(r.saciIsAlive && r.bagHeadIsAlive && r.krakenIsAlive && r.muleIsAlive);
    EXPECT_FALSE(r.tutorialArena01);
    EXPECT_EQ(r.arenaPoints, HugeNumber(0));
    EXPECT_EQ(r.bootLevel, 0);
}

TEST(UpdatesData, JsonRoundTripKeepsEveryFieldInFileOrder) {
    UpdatesData sent;
    test::SetDistinctValues(sent);
    const nlohmann::ordered_json json = ToJson(sent);
    ASSERT_EQ(json.size(), 126u);
    EXPECT_EQ(json.begin().key(), "mythicalDreadlingDamage");
    EXPECT_EQ(std::next(json.begin()).key(), "rank");
    EXPECT_EQ(std::prev(json.end()).key(), "tutorialArena01");
    // The helper numbers the fields from 1 and gives an integer 1000 plus its number, so this pins
    // woodSwordLevel as the 46th field; the exponent 103 below likewise makes arenaPoints the
    // third.
    EXPECT_EQ(json["woodSwordLevel"], 1000 + 46);
    EXPECT_EQ(json["arenaPoints"], (nlohmann::ordered_json{{"mantissa", 1.25}, {"exponent", 103}}));

    const auto back = UpdatesDataFromJson(nlohmann::ordered_json::parse(json.dump()));
    ASSERT_TRUE(back);
    test::ExpectSameFields(*back, sent);
}

TEST(UpdatesData, ReadingChecksWhatTheFileHolds) {
    using json = nlohmann::ordered_json;
    const auto missing = UpdatesDataFromJson(json{{"rank", 3}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->rank, 3);
    EXPECT_TRUE(missing->muleIsAlive);

    const auto nulled = UpdatesDataFromJson(json{{"clickPowerAdCooldown", nullptr}});
    ASSERT_TRUE(nulled);
    EXPECT_EQ(nulled->clickPowerAdCooldown, 0.0f);

    // 4294967296 is 2^32, which a cast to 32 bits would turn into 0, and 1e300 does not fit a
    // float, so both need a range check.
    for (const json& bad : {json::array(), json{{"rank", "3"}}, json{{"rank", 1e10}}, json{{"rank", 4294967296}},
                            json{{"isAuto", 1}}, json{{"arenaPoints", 5}}, json{{"arenaPoints", {{"mantissa", 1}}}},
                            json{{"clickPowerAdCooldown", 1e300}}})
        EXPECT_FALSE(UpdatesDataFromJson(bad)) << bad.dump();
}
