/*
 * Plays awakenings through the progression fixture and compares the player's record, the screen's
 * texts and the save file with fixed expectations. Each test starts on the awakening tab after a
 * few frames. The table-driven tests set the balances that decide an awakening again for each row,
 * because an awakening that runs changes the record the next row would start from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "progression/boss_chain.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

class Awakening : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(2);
        game().ChangeTabs("awakening");
        Frames(1);
    }
    // A file that cannot be opened gives an empty string, in which no search finds anything; a
    // check that some text is absent therefore needs one beside it that other text is present.
    std::string SaveFileText() {
        std::ifstream in(dataDir() / "SaveFile");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(Awakening, ThresholdsAndTheirMessages) {
    struct Case {
        double lastAwake, points, sanity;
        bool reaper;
        const char* refusal;  // nullptr: the awakening runs
    };
    // After a last awakening of 1e6 points the bar stands at 2e8, or 1.5e8 with
    // reapersStrengthIsBought, so the rows sit just under and exactly on each. The last row has
    // points enough and is refused for its sanity alone.
    const Case cases[] = {
        {0, 99, 0, false, "You need at least 100 Bravery."},
        {0, 100, 0, false, nullptr},
        {1e6, 1.99e8, 0, false, "You need at least 200.00M Bravery."},
        {1e6, 2e8, 0, false, nullptr},
        {1e6, 1.49e8, 0, true, "You need at least 150.00M Bravery."},
        {1e6, 1.5e8, 0, true, nullptr},
        {0, 1e6, 1e150, false, "Something this heavy cannot wake up. Spend some of your sanity first."},
    };
    for (const Case& c : cases) {
        data().lastAwake = HugeNumber(c.lastAwake);
        data().gems = HugeNumber(c.points);
        data().coins = HugeNumber(c.sanity);
        data().reapersStrengthIsBought = c.reaper;
        data().shadows = HugeNumber(0.0);
        const int before = data().awakeningAmount;
        // Hidden again for each row, or the popup of an earlier refusal would satisfy the check
        // that this one opened it.
        SetShown(awakening().errorGroup, false);
        awakening().Awakening();
        if (c.refusal) {
            EXPECT_EQ(awakening().errorText->text, c.refusal) << c.points;
            EXPECT_TRUE(shown("MainCanvas/awakeningGroup/errorGroup"));
            EXPECT_EQ(data().awakeningAmount, before);
            Frames(1);
            EXPECT_EQ(Sounds().back(), "negative");
        } else {
            EXPECT_EQ(data().awakeningAmount, before + 1) << c.points;
            EXPECT_EQ(data().lastAwake, HugeNumber(c.points));
            EXPECT_EQ(data().gems, HugeNumber(c.points)) << "the points are kept";
            if (c.points == 100) {
                EXPECT_EQ(data().shadows, HugeNumber(1.0)) << "a first awakening pays one shadow";
            }
        }
        Frames(1);
    }
    Seconds(3);  // the last awakening's panel has gone
    Tap("CloseErrorPopup");
    EXPECT_FALSE(shown("MainCanvas/awakeningGroup/errorGroup"));
}

TEST_F(Awakening, ShadowsPaidByTrophiesAndTheirBoost) {
    struct Case {
        int fate, meow;
        double shadows;
    };
    // From the same 100 shadows achievFate leaves half, and achievMeow halves that again to 25,
    // but achievMeow without achievFate takes nothing off.
    for (const Case c : {Case{0, 0, 100}, Case{1, 0, 50}, Case{1, 1, 25}, Case{0, 1, 100}}) {
        data().shadows = HugeNumber(0.0);
        // Without this the second row would start from the 1e6 points of the first, whose bar of
        // 2e8 its own 1e6 points do not reach.
        data().lastAwake = HugeNumber(0.0);
        data().gems = HugeNumber(1e6);
        data().achievFate = c.fate;
        data().achievMeow = c.meow;
        EXPECT_EQ(awakening().shadowsToGet(), HugeNumber(100.0));
        Tap("Awakening");
        EXPECT_EQ(data().shadows, HugeNumber(c.shadows)) << c.fate << c.meow;
        EXPECT_EQ(data().achievFate, c.fate) << "trophies stay";
        Seconds(3);  // nothing is pressed while the night resets
    }
    data().shadows = HugeNumber(0.0);
    EXPECT_EQ(awakening().shadowsBoost(), HugeNumber(1.0));
    data().shadows = HugeNumber(100.0);
    EXPECT_DOUBLE_EQ(awakening().shadowsBoost().ToDouble(), 2.5);
    data().gems = HugeNumber(1e6);
    Frames(1);
    EXPECT_EQ(text("shadowsText"), "Shadows: 100.00");
    EXPECT_EQ(text("shadowsToGetText"), "+100 shadows in your head");
    EXPECT_EQ(text("shadowsBoostText"), "Bravery: 2.50x better");
}

TEST_F(Awakening, RevivesEveryBossResetsTheLevelAndSavesBothRecords) {
    for (const ChainBoss& boss : kBossChain) {
        // A boss has its alive flag in one of the two records, and the pointer into the other is
        // null, so the test must come before the access.
        if (boss.dreadlingAlive) data().*boss.dreadlingAlive = false;
        else gameData().*boss.arenaAlive = false;
    }
    data().coinsCollected = HugeNumber(1e100);
    data().coins = HugeNumber(5e20);
    data().clickLevel = data().braveryLevel = 3;
    data().theDoorIsBought = true;
    data().friendIsAlive = false;  // and the Friend beaten, its talks over
    data().dialogueFinished = gameData().tutorialArena01 = true;
    // Puts the beaten bosses into the file first; the search for muleIsAlive further down then
    // shows that the awakening itself rewrote it.
    gameData().SaveGameValues();
    game().ChangeTabs("main");
    Frames(30);
    ASSERT_GT(progress().gameLevel, 12);
    game().ChangeTabs("awakening");
    Frames(1);
    data().gems = HugeNumber(1e4);
    Tap("Awakening");

    EXPECT_EQ(progress().gameLevel, 1);
    for (const ChainBoss& boss : kBossChain) EXPECT_TRUE(IsAlive(boss, data(), gameData())) << boss.name;
    EXPECT_EQ(data().coinsCollected, HugeNumber(0.0));
    EXPECT_EQ(data().coinsClickValue, HugeNumber(1.0));
    EXPECT_EQ(data().clickLevel + data().braveryLevel, 0);
    EXPECT_EQ(data().edwardHealth, 1.25e8f);
    EXPECT_EQ(data().fateHealth, 5.075e9f);
    for (engine::Node* figure : progress().bosses) EXPECT_FALSE(figure->activeSelf());
    // The arena bosses are alive in the second record's file as well, not only in memory.
    EXPECT_EQ(SaveFileText().find("\"muleIsAlive\":false"), std::string::npos);
    EXPECT_NE(SaveFileText().find("\"muleIsAlive\":true"), std::string::npos);

    EXPECT_TRUE(shown("awakeningPanel"));
    Seconds(3.1);
    EXPECT_FALSE(shown("awakeningPanel"));
    Tap("BoyTapsCount");
    EXPECT_EQ(data().boyTapsAmount, 1);
}
