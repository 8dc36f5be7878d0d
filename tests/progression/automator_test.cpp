#include "progression/automator_manager.hpp"

#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

class Automators : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(1);
        data().coins = data().coinsCollected = HugeNumber(1e30);
        automators().StartAutomators();
    }
    AutomatorManager& automators() { return *scene().FindObjectOfType<AutomatorManager>(true); }
    // Nothing in the game runs the automators; here each frame does.
    void RunSeconds(double seconds) {
        for (long long i = 0; i < std::llround(seconds / kDt); ++i) {
            Frames(1);
            automators().Run();
        }
    }
};

}  // namespace

TEST_F(Automators, PricesGrowByHalfEachLevel) {
    EXPECT_EQ(automators().costClick(), 100);
    EXPECT_EQ(automators().costProduction(), 5000);
    EXPECT_EQ(automators().costDoubleClick(), 20000);
    data().autoLevel1 = 1;
    EXPECT_EQ(automators().costClick(), 150);
    data().autoLevelDoubleClick1 = 4;
    EXPECT_EQ(automators().costDoubleClick(), 20000 * 1.5 * 1.5 * 1.5 * 1.5);
}

TEST_F(Automators, BuyingLevelsTakesSanityUpToTheCapAndNothingElse) {
    RunSeconds(kDt);
    data().coins = HugeNumber(120.0);
    const size_t sounds = Sounds().size();
    automators().BuyUpgrade(0);
    EXPECT_EQ(data().autoLevel1, 1);
    EXPECT_EQ(data().coins, HugeNumber(20.0));
    RunSeconds(kDt);
    automators().BuyUpgrade(0);  // 150 now, 20 held
    EXPECT_EQ(data().autoLevel1, 1);
    automators().BuyUpgrade(3);
    automators().BuyUpgrade(-1);
    Frames(1);
    EXPECT_EQ(Sounds().size(), sounds) << "automator buys are silent";

    data().autoLevel2 = AutomatorManager::kMaxLevel;
    data().coins = HugeNumber(1e300);
    RunSeconds(kDt);
    automators().BuyUpgrade(1);
    EXPECT_EQ(data().autoLevel2, AutomatorManager::kMaxLevel);
}

TEST_F(Automators, TimedBuysFollowTheLevelsIntervalWhileSwitchedOn) {
    struct Case {
        int level;
        double seconds;
        int buys;
    };
    for (const Case c : {Case{1, 10.05, 1}, Case{1, 30.05, 3}, Case{11, 10.05, 2}, Case{20, 2.05, 4}}) {
        automators().StartAutomators();
        data().autoLevel1 = c.level;
        data().clickUpgrade1Level = 0;
        RunSeconds(kDt);
        RunSeconds(5);
        EXPECT_EQ(data().clickUpgrade1Level, 0) << "switched off";
        automators().timer[0] = 0;
        automators().AutomatorStatus(0);
        EXPECT_EQ(automators().buttonText[0]->text, "Activated");
        RunSeconds(c.seconds);
        EXPECT_EQ(data().clickUpgrade1Level, c.buys) << c.level << " " << c.seconds;
    }
    automators().AutomatorStatus(0);
    EXPECT_EQ(automators().buttonText[0]->text, "Disabled");
    EXPECT_EQ(automators().buttonImg[0]->color, automators().red_);
}

TEST_F(Automators, AtTheLastLevelEachBuysEveryFrameEvenSwitchedOff) {
    data().autoLevelDoubleClick1 = AutomatorManager::kMaxLevel;
    data().autoLevel2 = 1;
    game().ChangeTabs("auto");
    RunSeconds(kDt);
    const int before = data().clickCount1Level;
    RunSeconds(10 * kDt);
    EXPECT_EQ(data().clickCount1Level, before + 10);
    EXPECT_EQ(data().productionUpgrade1Level, 0) << "switched off and not yet due";
    EXPECT_NE(automators().costText[2]->text.find("Cooldown: Instant"), std::string::npos);
    EXPECT_EQ(automators().costText[1]->text, "The Dream Eater Autobuyer\nCost: 7500 coins\nCooldown: 10");

    // The click-count automator's timed mode buys the same tier.
    data().autoLevelDoubleClick1 = 20;
    automators().AutomatorStatus(2);
    RunSeconds(kDt);
    const int timed = data().clickCount1Level;
    RunSeconds(0.55);
    EXPECT_EQ(data().clickCount1Level, timed + 1);
}

TEST(AutomatorsUnstarted, ButtonsDoNothingWithoutTables) {
    AutomatorManager automators;
    PlayerData d;
    d.coins = HugeNumber(1e9);
    automators.data = &d;
    automators.BuyUpgrade(0);
    automators.AutomatorStatus(0);
    EXPECT_EQ(d.autoLevel1, 0);
    EXPECT_EQ(d.coins, HugeNumber(1e9));
}
