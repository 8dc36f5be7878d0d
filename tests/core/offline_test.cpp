// Offline earnings: the amount and its texts, a relaunch after an hour away, and the cases that
// pay nothing.
#include "../app/game_fixture.hpp"
#include "core/offline_manager.hpp"
#include "engine/datetime.hpp"
#include "progression/bravery_manager.hpp"

namespace {

TEST(OfflineGains, ATenthOfTheIncomeForEverySecondAway) {
    const struct {
        double income, seconds, gains;
    } cases[] = {
        {100, 3600, 36'000},
        {100, 0.5, 100 * static_cast<double>(0.5f / 10)},  // under a second pays its fraction, in single precision
        {7500, 400 * 86400.0, 2.592e10},       // no upper limit
        {100, 3600.0001, 36'000},             // the seconds pass through a 32-bit float
    };
    for (const auto& c : cases) EXPECT_EQ(OfflineGains(c.income, c.seconds), HugeNumber(c.gains)) << c.seconds;
}

TEST(OfflineGains, TimeAwayText) {
    const struct {
        double seconds;
        const char* clock;
    } cases[] = {{3600, "000:01:00:00"}, {93784, "001:02:03:04"}, {400 * 86400.0, "400:00:00:00"}, {0.4, "000:00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeAwayText("Away", c.seconds), std::string("Away:\n<color=#B22DD6>") + c.clock + "</color>");
}

class OfflineEarnings : public GameFixture {
protected:
    // A moment whose packed form a double holds exactly, so the time away comes out whole.
    const engine::DateTime kSaved = engine::DateTime::FromUnixSeconds(1'798'761'600);

    void SetUp() override {
        GameFixture::SetUp();
        UseClock(kSaved);
        Frames(1);
        FriendAtRest();
        data().startScreen = 2;  // in the game, past the title screen
    }
    void UseClock(engine::DateTime now) {
        clock_ = std::make_shared<engine::FakeClock>(now);
        scene().Provide<engine::Clock>(clock_);
    }
    // Quits, which saves at kSaved, and launches again `away` seconds later; the start-up and
    // the first frame run.
    void RelaunchAfter(double away) {
        Restart();
        UseClock(kSaved + engine::TimeSpan::FromSeconds(away));
        Frames(1);
    }
    HugeNumber FirstFrameIncome() { return game().TotalCoinsPerSecond() * HugeNumber(static_cast<float>(kDt)); }
    OfflineManager& offline() { return *game().offline; }
    std::shared_ptr<engine::FakeClock> clock_;
};

struct HourAway {
    double power, perSecond, gains, reward;
    const char *gainsText, *rewardText;
};

class AnHourAway : public OfflineEarnings, public ::testing::WithParamInterface<HourAway> {};

INSTANTIATE_TEST_SUITE_P(Incomes, AnHourAway,
                         ::testing::Values(HourAway{1.0 / 75, 100, 36'000, 108'000, "+36000",
                                                    "You received 108000.00 sanity points"},
                                           HourAway{1, 7500, 2'700'000, 8'100'000, "+2.70M",
                                                    "You received 8.10M sanity points"}));

TEST_P(AnHourAway, IsCreditedOnceAndShown) {
    const HourAway& c = GetParam();
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = c.power;  // × the last factor 7,500
    ASSERT_NEAR(game().TotalCoinsPerSecond().ToDouble(), c.perSecond, 1e-9);
    const HugeNumber coins = data().coins, collected = data().coinsCollected;
    RelaunchAfter(3600);
    EXPECT_NEAR(offline().sanityGains.ToDouble(), c.gains, 1e-6);
    EXPECT_EQ(data().coins, coins + offline().sanityGains + FirstFrameIncome());
    EXPECT_EQ(data().coinsCollected, collected + offline().sanityGains + FirstFrameIncome());
    EXPECT_TRUE(shown("offlinePopup"));
    EXPECT_EQ(text("timeAwayText"), "You were away for:\n<color=#B22DD6>000:01:00:00</color>");
    EXPECT_EQ(text("limboGainsText"), std::string("You earned:\n<color=#1C58BA>") + c.gainsText + " sanity</color>");

    // The reward button: three times the amount, to the balance only. The tap takes two frames.
    const HugeNumber beforeReward = data().coins, collectedBeforeReward = data().coinsCollected;
    Tap("OverlayCanvas/offlinePopup/card/rewardAdGroup/GetBoost");
    const double twoFrames = 2 * c.perSecond * static_cast<double>(static_cast<float>(kDt));
    EXPECT_NEAR(data().coins.ToDouble(), beforeReward.ToDouble() + c.reward + twoFrames, 1e-6);
    EXPECT_NEAR(data().coinsCollected.ToDouble(), collectedBeforeReward.ToDouble() + twoFrames, 1e-6);
    EXPECT_EQ(data().achievsCount, 1);
    EXPECT_EQ(text("rewardText"), c.rewardText);
    EXPECT_FALSE(shown("offlinePopup"));

    const HugeNumber later = data().coins;
    Seconds(1);
    EXPECT_NEAR(data().coins.ToDouble(), later.ToDouble() + c.perSecond, c.perSecond * 1e-3)
        << "nothing more is credited";
}

// Other popups have a "GetBoost" too, hidden: a tap by that name presses the one on screen.
TEST_F(OfflineEarnings, ATapByNamePressesTheShownTripleButton) {
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 1;
    RelaunchAfter(3600);
    ASSERT_TRUE(shown("offlinePopup"));
    ASSERT_FALSE(scene().Find("GetBoost")->activeInHierarchy()) << "the first of the name is another popup's";
    Tap("GetBoost");
    EXPECT_FALSE(shown("offlinePopup"));
    EXPECT_EQ(data().achievsCount, 1);
}

// The tutorial starting over clears sanity on the first frame; the time away is still shown and
// credited, and the reward button still pays after the wipe.
TEST_F(OfflineEarnings, UnfinishedTutorialStillShowsAndPaysTheTimeAway) {
    data().tutorialFinished = false;
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 1;  // 7500 per second
    RelaunchAfter(3600);
    EXPECT_TRUE(shown("offlinePopup"));
    EXPECT_EQ(offline().sanityGains, HugeNumber(2'700'000));
    EXPECT_EQ(data().coins, HugeNumber(0)) << "the tutorial starts over";
    Tap("OverlayCanvas/offlinePopup/card/rewardAdGroup/GetBoost");
    EXPECT_GE(data().coins.ToDouble(), 3 * 2'700'000.0);
    EXPECT_FALSE(shown("offlinePopup"));
}

// The saved language is in place before the start-up builds its texts.
TEST_F(OfflineEarnings, TextsBuiltAtStartUpAreInTheSavedLanguage) {
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 1;
    scene().FindObjectOfType<SettingsManager>()->ChangeLanguage("Portuguese");
    RelaunchAfter(3600);
    ASSERT_TRUE(shown("offlinePopup"));
    EXPECT_EQ(text("timeAwayText").rfind("Você esteve fora por:\n", 0), 0u) << text("timeAwayText");
    EXPECT_EQ(text("limboGainsText"), "Você ganhou:\n<color=#1C58BA>+2,70M sanidade</color>");
    EXPECT_EQ(game().bravery->costDesc[0], "Mãos firmes: cada toque segura 1,5 vez mais forte");
}

TEST_F(OfflineEarnings, SmallIncomeGivesNoPopup) {
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 5.0 / 7500;  // 5 per second is not enough
    RelaunchAfter(3600);
    EXPECT_FALSE(shown("offlinePopup"));
    EXPECT_EQ(offline().sanityGains, HugeNumber(0));
}

TEST_F(OfflineEarnings, ClockSetBackCreditsNothingAndLowersNothing) {
    data().productionUpgrade1Level = 1;
    data().coins = 5000;
    data().coinsCollected = 5000;
    RelaunchAfter(-3600);
    EXPECT_EQ(offline().sanityGains, HugeNumber(0));
    EXPECT_EQ(data().coins, HugeNumber(5000) + FirstFrameIncome());
    EXPECT_EQ(data().coinsCollected, HugeNumber(5000) + FirstFrameIncome());
    EXPECT_FALSE(shown("offlinePopup"));
}

}  // namespace
