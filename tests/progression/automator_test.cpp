#include "progression/automator_manager.hpp"

#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

// The driver starts the automators and runs them every frame; the tests press the screen's
// buttons as a player would.
class Automators : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(1);
        data().coins = data().coinsCollected = HugeNumber(1e30);
        // Past the first two Dreadlings: the Friend's shop lessons would take the player away.
        data().achievLongFingers = data().achievScarecrow = 1;
    }
    AutomatorManager& automators() { return *scene().FindObjectOfType<AutomatorManager>(true); }
    bool Contains(const std::string& label, const std::string& part) { return text(label).find(part) != std::string::npos; }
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

TEST_F(Automators, TheScreensButtonsBuyLevelsAndSwitchTheHelpersOn) {
    Tap("ChangeTabs(auto)");
    ASSERT_TRUE(shown("autoGroup"));
    const std::string row0 = "MainCanvas/autoGroup/BuyUpgrade(0)/costText";
    EXPECT_TRUE(Contains(row0, "Level 0 of 21")) << text(row0);
    EXPECT_TRUE(Contains(row0, "Cost: 100 sanity")) << text(row0);
    EXPECT_EQ(text("MainCanvas/autoGroup/AutomatorStatus(0)/buttonText"), "Disabled");

    data().coins = HugeNumber(120.0);
    const size_t sounds = Sounds().size();
    Tap("MainCanvas/autoGroup/BuyUpgrade(0)");
    EXPECT_EQ(data().autoLevel1, 1);
    EXPECT_LT(data().coins, HugeNumber(21.0)) << "100 paid";
    EXPECT_TRUE(Contains(row0, "Level 1 of 21")) << text(row0);
    EXPECT_TRUE(Contains(row0, "Cost: 150 sanity")) << text(row0);
    EXPECT_TRUE(Contains(row0, "Every 10.0 seconds")) << text(row0);
    Tap("MainCanvas/autoGroup/BuyUpgrade(0)");  // 150 now, about 20 held
    EXPECT_EQ(data().autoLevel1, 1);
    EXPECT_EQ(Sounds().size(), sounds) << "the helpers' own buys are silent";

    // Switched off, the helper waits (its timer runs on); switched on, it buys a level of the Bat
    // at once, its time being long past, and then every 10 seconds.
    data().coins = data().coinsCollected = HugeNumber(1e30);
    const int bought = data().clickUpgrade1Level;
    Seconds(12);
    EXPECT_EQ(data().clickUpgrade1Level, bought) << "switched off";
    Tap("MainCanvas/autoGroup/AutomatorStatus(0)");
    EXPECT_EQ(text("MainCanvas/autoGroup/AutomatorStatus(0)/buttonText"), "Activated");
    EXPECT_EQ(automators().buttonImg[0]->color, automators().green_);
    EXPECT_EQ(data().clickUpgrade1Level, bought + 1);
    Seconds(10.5);
    EXPECT_EQ(data().clickUpgrade1Level, bought + 2);
    Tap("MainCanvas/autoGroup/AutomatorStatus(0)");
    EXPECT_EQ(text("MainCanvas/autoGroup/AutomatorStatus(0)/buttonText"), "Disabled");
    EXPECT_EQ(automators().buttonImg[0]->color, automators().red_);

    // At the cap nothing more is sold.
    data().autoLevel2 = AutomatorManager::kMaxLevel;
    Tap("MainCanvas/autoGroup/BuyUpgrade(1)");
    EXPECT_EQ(data().autoLevel2, AutomatorManager::kMaxLevel);
    EXPECT_TRUE(Contains("MainCanvas/autoGroup/BuyUpgrade(1)/costText", "It cannot grow any more"));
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
        Seconds(5);
        EXPECT_EQ(data().clickUpgrade1Level, 0) << "switched off";
        automators().timer[0] = 0;
        automators().AutomatorStatus(0);
        Seconds(c.seconds);
        EXPECT_EQ(data().clickUpgrade1Level, c.buys) << c.level << " " << c.seconds;
    }
}

TEST_F(Automators, AtTheLastLevelEachBuysEveryFrameEvenSwitchedOff) {
    data().autoLevelDoubleClick1 = AutomatorManager::kMaxLevel;
    data().autoLevel2 = 1;
    game().ChangeTabs("auto");
    Frames(1);
    const int before = data().clickCount1Level;
    Frames(10);
    EXPECT_EQ(data().clickCount1Level, before + 10);
    EXPECT_EQ(data().productionUpgrade1Level, 0) << "switched off and not yet due";
    EXPECT_TRUE(Contains("MainCanvas/autoGroup/BuyUpgrade(2)/costText", "Instant")) << text("MainCanvas/autoGroup/BuyUpgrade(2)/costText");

    // The click-count automator's timed mode buys the same tier.
    data().autoLevelDoubleClick1 = 20;
    automators().AutomatorStatus(2);
    Frames(1);
    const int timed = data().clickCount1Level;
    Seconds(0.55);
    EXPECT_EQ(data().clickCount1Level, timed + 1);
}

// A helper at its last level buys every frame; the record is not written for each of those
// buys (a write a frame would hold every frame up on the disk) but by the autosave.
TEST_F(Automators, HelpersAtTheirLastLevelLeaveTheWritingToTheAutosave) {
    data().autoLevel1 = data().autoLevel2 = data().autoLevelDoubleClick1 = AutomatorManager::kMaxLevel;
    Frames(1);
    const int before = data().clickUpgrade1Level;
    engine::LogCapture log;
    Seconds(2);
    EXPECT_GE(data().clickUpgrade1Level, before + 100);
    int passes = 0;
    for (const engine::LogLine& line : log.lines()) passes += line.text.find("Saving Main") != std::string::npos;
    EXPECT_LE(passes, 1);
}

TEST_F(Automators, AHelperTheShopWouldRefuseWaitsInSilence) {
    data().autoLevelDoubleClick1 = AutomatorManager::kMaxLevel;  // would buy every frame
    data().autoLevel2 = 20;
    automators().AutomatorStatus(1);
    data().coins = HugeNumber(0);
    data().coinsCollected = HugeNumber(1e30);
    const size_t sounds = Sounds().size();
    Seconds(2);
    EXPECT_EQ(data().clickCount1Level, 0);
    EXPECT_EQ(data().productionUpgrade1Level, 0);
    EXPECT_EQ(Sounds().size(), sounds) << "no refusal sounded";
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
