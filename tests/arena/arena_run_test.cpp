// The arena run and its reward: the rank gate, a monster's health and time, the timer text,
// the earnings of a kill, the end of a run and collecting, played through the arena's buttons.
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/localization.hpp"
#include "tests/arena/arena_fixture.hpp"

using ::testing::Contains;
using ::testing::Not;

namespace {

class ArenaRun : public ArenaFixture {
protected:
    ArenaManager& run() { return Get<ArenaManager>(); }
    void SetUp() override {
        ArenaFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("arena");
        Frames(1);
    }
};

TEST_F(ArenaRun, RankGateLetsOnlyTheMonstersOfTheRankCome) {
    const std::pair<int, int> kCases[] = {{0, 2}, {4, 2}, {5, 4}, {9, 4}, {10, 6}, {15, 7}, {20, 8}, {25, 9}, {26, 9},
                                          {27, 10}, {29, 10}, {30, 11}, {39, 11}};
    for (auto [rank, highest] : kCases) EXPECT_EQ(arena::HighestMonsterFor(rank), highest) << "rank " << rank;
    // Drawn again while too high: at rank 4 the mule never comes, and all three low ones do.
    gameData().rank = 4;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        run().CreateNewBoss(11);
        seen.insert(run().current);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(ArenaRun, MonsterHealthGrowsPerKillAndPerLevelAndTheOrbCutsIt) {
    run().CreateNewBoss(0);
    EXPECT_NEAR(run().maxHealth.ToDouble(), 10000, 1e-6);
    EXPECT_EQ(run().bossName, scene().Get<engine::Localization>().Text("bagHead"));
    run().defeatedMonsters_ = 10;
    run().CreateNewBoss(0);
    EXPECT_NEAR(run().maxHealth.ToDouble(), 23673.64, 0.01);
    run().defeatedMonsters_ = 0;
    gameData().bagHeadLevel = 3;
    run().CreateNewBoss(0);
    EXPECT_NEAR(run().maxHealth.ToDouble(), 11910.16, 0.01);
    EXPECT_EQ(run().health, run().maxHealth);
    EXPECT_FLOAT_EQ(run().currentTime, 7);
    gameData().bagHeadLevel = 0;
    gameData().orb = 100;  // 100 × 0.001: a tenth off
    run().CreateNewBoss(0);
    EXPECT_NEAR(run().maxHealth.ToDouble(), 9000, 1e-6);
}

TEST_F(ArenaRun, ExtraSecondsComeFromGrimoireLevelsAndFateClocks) {
    gameData().lostGrimoire = 5;
    EXPECT_FLOAT_EQ(run().TimeIncrease(), 0);
    gameData().lostGrimoireLevel = 1;
    EXPECT_NEAR(run().TimeIncrease(), 5.1f, 1e-5);
    gameData().fateClock = 3;
    run().fateClockCount = 2;
    EXPECT_NEAR(run().TimeIncrease(), 5.7f, 1e-5);
    run().CreateNewBoss(1);  // the ghost's 8 s on top
    EXPECT_NEAR(run().maxTime, 13.7f, 1e-5);
}

TEST(ArenaTimer, CountsUpToTheNextWholeSecond) {
    const std::pair<float, const char*> kCases[] = {{9.5f, "00 : 10"}, {70, "01 : 11"}, {119.5f, "02 : 00"}, {0.5f, "00 : 01"}};
    for (auto [left, text] : kCases) EXPECT_EQ(arena::TimerText(left), text) << left;
}

TEST_F(ArenaRun, AKillPaysItsEarningsWithEveryBonus) {
    gameData().cloak = 2;
    gameData().mirror = 1;
    run().CreateNewBoss(1);  // the ghost, earnings 1 at level 0
    run().hundreds = 2;
    run().ArenaPoints();
    EXPECT_NEAR(run().rewardAmount.ToDouble(), 5.4, 1e-9);
    run().canAddPoints = false;  // a monster that has paid pays nothing more
    run().ArenaPoints();
    EXPECT_NEAR(run().rewardAmount.ToDouble(), 5.4, 1e-9);
    // A kill-bonus item's level raises its share as its shop line says: a cloak at level 1 adds 0.11.
    run().rewardAmount = 0;
    run().canAddPoints = true;
    run().hundreds = 0;
    gameData().mirror = 0;
    gameData().cloak = 1;
    gameData().cloakLevel = 1;
    run().ArenaPoints();
    EXPECT_NEAR(run().rewardAmount.ToDouble(), 1.11, 1e-9);
}

TEST_F(ArenaRun, TheRewardPaysTwentyTimesTheEarningsAndTheBloodOnce) {
    Tap("Fight()");
    ASSERT_TRUE(shown("fightScreen"));
    run().rewardAmount = 5.4;
    run().currentTime = 0.001f;
    Frames(2);
    ASSERT_TRUE(shown("rewardScreen"));
    EXPECT_EQ(text("rewardArenaPointsText"), "+108.00");
    EXPECT_EQ(text("rewardBloodPointsText"), "+5.40");
    EXPECT_TRUE(SavesBoth([&] { Tap("CloseReward()"); }));
    EXPECT_NEAR(gameData().arenaPoints.ToDouble(), 108, 1e-9);
    EXPECT_NEAR(gameData().bloodPoints.ToDouble(), 5.4, 1e-9);
    EXPECT_TRUE(shown("mainScreen"));
    EXPECT_FALSE(shown("rewardScreen"));
    EXPECT_EQ(run().defeatedMonsters_, 0);
}

TEST_F(ArenaRun, TheRewardCountsItsMonstersInEitherLanguage) {
    const struct {
        const char* language;
        int monsters;
        const char* line;
    } cases[] = {{"English", 0, "0 monsters fell"}, {"English", 1, "1 monster fell"}, {"English", 2, "2 monsters fell"},
                 {"Portuguese", 1, "1 monstro caiu"}, {"Portuguese", 3, "3 monstros caíram"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(scene().Get<engine::Localization>().SetLanguage(c.language));
        Tap("Fight()");
        run().defeatedMonsters_ = c.monsters;
        run().currentTime = 0.001f;
        Frames(2);
        ASSERT_TRUE(shown("rewardScreen"));
        const std::string shown = text("arenaRewardText");
        EXPECT_EQ(shown.substr(shown.find('\n') + 1), c.line);
        Tap("CloseReward()");
    }
}

TEST_F(ArenaRun, AVictoryInTheFrameOfATimeOutIsAVictory) {
    Tap("Fight()");
    const int before = run().defeatedMonsters_;
    run().health = 0;
    run().currentTime = 0.001f;
    Frames(1);
    EXPECT_EQ(run().defeatedMonsters_, before + 1);
    EXPECT_TRUE(shown("fightScreen"));
    EXPECT_GT(run().currentTime, 1);
}

TEST_F(ArenaRun, LeavingTheRewardScreenAnyWayPaysIt) {
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"another tab", [&] { run().ChangeTabs("inventory"); }},
        {"the next run", [&] { run().Fight(); }},
        {"back to the hub", [&] { run().ChangeTabs("under"); }},
        {"another screen", [&] { game().ChangeTabs("prime"); }},
    };
    for (const auto& [way, leave] : kWays) {
        game().ChangeTabs("main");
        game().ChangeTabs("arena");
        Frames(1);
        const HugeNumber before = gameData().arenaPoints;
        ASSERT_TRUE(shown("Fight()")) << way;
        Tap("Fight()");
        ASSERT_TRUE(shown("fightScreen")) << way;
        run().rewardAmount = 1;
        Tap("ReturnButton()");
        ASSERT_TRUE(run().isOpen) << way;
        leave();
        Frames(1);
        EXPECT_NEAR((gameData().arenaPoints - before).ToDouble(), 20, 1e-9) << way;
        EXPECT_FALSE(run().isOpen) << way;
        EXPECT_FALSE(shown("rewardScreen")) << way;
    }
}

// A run leaves the tops of the screens as it found them: the arena and the hub each show again
// the headers they showed before it, however the run ends.
TEST_F(ArenaRun, EachScreenShowsItsHeadersAgainAfterARun) {
    // The sanity header with its way back, and the arena's rank band with its tabs.
    const auto headers = [&] {
        return std::vector<bool>{Shown(game().header), Shown(game().backHeader), Shown(run().header)};
    };
    const std::pair<const char*, std::function<void()>> kEnds[] = {
        {"the time running out", [&] { ASSERT_TRUE(FramesUntil([&] { return !shown("fightScreen"); }, 120)); }},
        {"the return button", [&] { Tap("ReturnButton()"); }},
    };
    for (const auto& [end, play] : kEnds) {
        SCOPED_TRACE(end);
        game().ChangeTabs("main");
        Frames(1);
        Tap("ChangeTabs(under)");
        const std::vector<bool> hub = headers();
        EXPECT_TRUE(hub[0]) << "the hub shows the sanity";
        Tap("ChangeTabs(arena)");
        const std::vector<bool> arena = headers();
        Tap("Fight()");
        play();
        Tap("CloseReward()");
        EXPECT_EQ(headers(), arena);
        Tap("ArenaTabs(under)");
        EXPECT_EQ(headers(), hub);
    }
}

TEST_F(ArenaRun, QuittingOnTheRewardScreenPaysIt) {
    Tap("Fight()");
    run().rewardAmount = 1;
    Tap("ReturnButton()");
    ASSERT_TRUE(run().isOpen);
    Restart();
    Frames(1);
    EXPECT_NEAR(gameData().arenaPoints.ToDouble(), 20, 1e-9);
    EXPECT_NEAR(gameData().bloodPoints.ToDouble(), 1, 1e-9);
}

TEST_F(ArenaRun, TheReturnButtonEndsTheRunAndSavesBeforeCollecting) {
    Tap("Fight()");
    run().rewardAmount = 2;
    EXPECT_TRUE(SavesBoth([&] { Tap("ReturnButton()"); }));
    EXPECT_TRUE(shown("rewardScreen"));
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
}

TEST_F(ArenaRun, TheAutomaticAttackDealsThreeTapsASecondAtAnyFrameRate) {
    gameData().isAuto = true;
    gameData().scythe = 2;  // damage per second beside the taps
    for (int rate : {24, 30, 60, 144, 240}) {
        SCOPED_TRACE(rate);
        frameTime = 1.0 / rate;
        Restart();
        game().ChangeTabs("arena");
        Frames(1);
        Tap("Fight()");
        gameData().rank = 0;
        run().maxHealth = run().health = HugeNumber(1e12);
        // The bare hands' 50 a tap; 1 a second and two scythes' 2000 each.
        ASSERT_EQ(shop().DamageManager(), HugeNumber(50));
        ASSERT_EQ(shop().DamagePerSecond(), HugeNumber(4001));
        const HugeNumber start = run().health;
        Frames(rate);  // one second
        EXPECT_NEAR((start - run().health).ToDouble(), 3 * 50 + 4001, 4151 * 0.01);
    }
    const auto sounds = Sounds([&] { run().health = 0; });
    EXPECT_THAT(sounds, Not(Contains("next")));
}

// The whole loop by the buttons: a rank-5 record runs until its first time-out, collects, buys
// an item and a level of it, and the next run's tap is stronger by what they say.
TEST_F(ArenaRun, ARunCollectedThenAnItemAndItsLevelBoughtStrengthenTheNextRun) {
    gameData().bloodPoints = 168;  // rank 5's threshold
    gameData().rank = 5;
    gameData().woodSword = 100;
    gameData().woodSwordLevel = 30;
    Tap("ArenaTabs(main)");
    Tap("Fight()");
    const HugeNumber full = run().health;
    // What each monster of rank 5 earns at level 0: bag head, ghost, Saci, ruler, the lord.
    const double kEarnings[] = {2, 1, 2, 3, 4};
    double earned = 0;
    int killed = 0;
    for (int i = 0; i < 20000 && shown("fightScreen"); ++i) {
        const int monster = run().current;
        ASSERT_TRUE(monster >= 0 && monster < 5) << monster;
        Tap("Attack()");
        if (i == 0) {
            ASSERT_LT(run().health, full) << "the attack button takes the tap";
        }
        if (run().defeatedMonsters_ == killed) continue;
        killed = run().defeatedMonsters_;
        earned += kEarnings[monster];
    }
    ASSERT_TRUE(shown("rewardScreen"));
    ASSERT_GT(killed, 0);
    ASSERT_LT(killed, 100) << "no block of a hundred kills adds its bonus";
    EXPECT_NEAR(run().rewardAmount.ToDouble(), earned, 1e-9);
    Tap("CloseReward()");
    Restart();
    Frames(1);
    EXPECT_NEAR(gameData().arenaPoints.ToDouble(), 20 * earned, 1e-9);
    EXPECT_NEAR(gameData().bloodPoints.ToDouble(), 168 + earned, 1e-9);
    // Ranks 6 to 9 begin at 232, 296, 360 and 424 blood points.
    const double kNextThresholds[] = {232, 296, 360, 424};
    int rank = 5;
    for (double t : kNextThresholds) rank += 168 + earned >= t ? 1 : 0;
    EXPECT_EQ(gameData().rank, rank);

    FriendAtRest();
    game().ChangeTabs("arena");
    gameData().arenaPoints = 1e6;
    Frames(1);
    Tap("ArenaTabs(shop)");
    Tap("BuyUpgrades(0)");
    EXPECT_EQ(gameData().woodSword, 101);
    Tap("OpenItemTab(0)");
    Tap("BuyItem(0)");
    EXPECT_EQ(gameData().woodSwordLevel, 31);
    Tap("CloseItemTab()");
    Tap("ArenaTabs(main)");
    ASSERT_TRUE(shown("Fight()"));
    Tap("Fight()");
    ASSERT_TRUE(shown("fightScreen"));
    // The 101st sword, 5 × 1.07^100, and the sword's 31st level, 12 × 1.07^30.
    EXPECT_NEAR((HugeNumber(1e6) - gameData().arenaPoints).ToDouble(), 4338.5816 + 91.3471, 1e-3);
    // The tap at the run's start: the 50 of bare hands and 101 swords at level 31, 10 × 1.07^31 each.
    EXPECT_NEAR(gameData().mythicalDreadlingDamage.ToDouble(), 50 + 101 * 81.451129, 1e-3);
}

}  // namespace
