/*
 * Covers the list where arena points buy levels for the monsters: the price and earnings behind a
 * row, the text it shows, and the purchase itself. The numbers can be asked for at any time, while
 * the labels are rewritten by frames that run with the list on screen, so those tests go through
 * ShowList() and run a frame after a change. Buying takes the price from gameData().arenaPoints,
 * raises the level and saves.
 */
#include "tests/arena/arena_fixture.hpp"

namespace {

class MonsterLevels : public ArenaFixture {
protected:
    BossesLevelUp& levels() { return Get<BossesLevelUp>(); }
    // The group is shown by hand after the arena, and the frame then lets the list fill its
    // labels.
    void ShowList() {
        ShowArena();
        SetShown(levels().levelUpGroup, true);
        Frames(1);
    }
};

TEST_F(MonsterLevels, PricesAndEarningsGrowWithTheLevel) {
    EXPECT_EQ(levels().ghostCost(), HugeNumber(20));
    EXPECT_EQ(levels().rulerCost(), HugeNumber(95)) << "cheaper than the monster before it";
    EXPECT_EQ(levels().muleCost(), HugeNumber(3000));
    EXPECT_EQ(levels().ghostEarnings(), HugeNumber(1));
    gameData().ghostLevel = 10;
    gameData().mulelevel = 2;
    // The ghost's price grows by 9% a level: 20 * 1.09^10 = 47.35. Growth differs between
    // monsters, as Saci's goes from 40 to 44, which is 10%.
    EXPECT_NEAR(levels().ghostCost().ToDouble(), 47.35, 0.005);
    EXPECT_NEAR(levels().muleEarnings().ToDouble(), 150 * 1.11 * 1.11, 1e-9);
}

TEST_F(MonsterLevels, TheListWritesPriceEarningsLevelAndHealthWhileItShows) {
    ShowList();
    Language("English");
    Frames(1);
    EXPECT_EQ(levels().costText[0]->text, "20.00 arena points");
    EXPECT_EQ(levels().earningsText[0]->text, "1.00 -> 1.07");
    EXPECT_EQ(levels().levelText[0]->text, "Lvl. 0");
    // The health share belongs to the monster's place in the list; the last two rows share 15%.
    const std::pair<int, const char*> health[] = {{0, "Health: +5.0%"}, {1, "Health: +5.5%"}, {10, "Health: +15.0%"},
                                                  {11, "Health: +15.0%"}};
    for (auto [i, line] : health) EXPECT_EQ(levels().powerText[static_cast<size_t>(i)]->text, line);

    gameData().ghostLevel = 10;
    Frames(1);
    EXPECT_EQ(levels().costText[0]->text, "47.35 arena points");
    // Earnings now and after the next level: 1.07^10 = 1.97 and 1.07^11 = 2.10.
    EXPECT_EQ(levels().earningsText[0]->text, "1.97 -> 2.10");
    EXPECT_EQ(levels().levelText[0]->text, "Lvl. 10");
    Language("Portuguese");
    Frames(1);
    EXPECT_EQ(levels().costText[0]->text, "47,35 pontos de arena");
    // Still 5% with the ghost at level 10: the level does not move this figure.
    EXPECT_EQ(levels().powerText[0]->text, "Vida: +5,0%");
}

TEST_F(MonsterLevels, ExactlyThePriceBuysTheLevelAndLessIsRefusedButBothSave) {
    ShowList();
    gameData().arenaPoints = 40;
    Frames(1);
    // Declared outside both lambdas so that the sounds caught in the inner one can be checked
    // after SavesBoth returns.
    std::vector<std::string> sounds;
    EXPECT_TRUE(SavesBoth([&] { sounds = Sounds([&] { Tap("BuyUpgrade(1)"); }); }));
    EXPECT_EQ(sounds, std::vector<std::string>{"buy04"});
    EXPECT_EQ(gameData().saciLevel, 1);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));

    gameData().arenaPoints = 43.99;  // Saci's next level costs 44
    Frames(1);
    // A refusal saves as well, so a save is no sign that a level was bought; the sound and the
    // level tell the two apart.
    EXPECT_TRUE(SavesBoth([&] { sounds = Sounds([&] { levels().BuyUpgrade(1); }); }));
    EXPECT_EQ(sounds, std::vector<std::string>{"negative"});
    EXPECT_EQ(gameData().saciLevel, 1);
    EXPECT_DOUBLE_EQ(gameData().arenaPoints.ToDouble(), 43.99);

    EXPECT_TRUE(SavesBoth([&] { sounds = Sounds([&] { levels().BuyUpgrade(12); }); })) << "outside the list: saves only";
    EXPECT_TRUE(sounds.empty());
}

}  // namespace
