#include "companion/ads_manager.hpp"

#include <chrono>
#include <set>
#include <thread>

#include "companion/ad_reward_mw.hpp"
#include "progression/awakening_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

const char* const kTake = "MainCanvas/mainMenuGroup/adObj_NoAd/GetBoost";

class TapBoostOffer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
    }
    AdsManager& ads() { return *scene().FindObjectOfType<AdsManager>(); }
    bool interactable() { return node(kTake).GetComponent<engine::Button>()->interactable; }
};

TEST_F(TapBoostOffer, EveryWaitIsAWholeNumberOfSecondsFrom120To299) {
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
        data().isDoubleSanityTap = true;
        data().adTime = 0.001f;
        Frames(1);  // the boost ends and a new wait is drawn
        const float wait = ads().rand;
        ASSERT_GE(wait, 120) << i;
        ASSERT_LE(wait, 299) << i;
        ASSERT_EQ(wait, std::floor(wait)) << i;
        seen.insert(wait);
    }
    EXPECT_GT(seen.size(), 100u);
}

TEST_F(TapBoostOffer, ShowsAfterItsWaitAndGivesAMinuteOfTenfoldTaps) {
    ads().rand = 20;  // a short wait of the test's own; the drawn ones are tested above
    data().adCooldown = 0;
    Seconds(19.9);
    EXPECT_FALSE(shown("adObj_NoAd"));
    Seconds(0.2);
    ASSERT_TRUE(shown("adObj_NoAd"));
    EXPECT_LT(data().adCooldown, 0.2f);
    Seconds(45);
    EXPECT_TRUE(shown("adObj_NoAd")) << "an unanswered offer stays while its wait passes again";
    EXPECT_TRUE(shown("explationText_NoAd"));
    EXPECT_FALSE(shown("timerText_NoAd"));

    const HugeNumber tap = game().TotalClickValue();
    Tap(kTake);
    EXPECT_TRUE(data().isDoubleSanityTap);
    EXPECT_EQ(game().TotalClickValue(), tap * HugeNumber(10));
    EXPECT_FALSE(interactable());
    EXPECT_TRUE(shown("timerText_NoAd"));
    EXPECT_FALSE(shown("explationText_NoAd"));
    const float waited = data().adCooldown;
    Seconds(59.4);
    EXPECT_TRUE(data().isDoubleSanityTap);
    EXPECT_EQ(text("timerText_NoAd"), "00 : 00");
    EXPECT_EQ(data().adCooldown, waited) << "no wait while the boost runs";
    // The minute's last frame: the sum of the frames' times lands on either side of 60 s.
    ASSERT_TRUE(FramesUntil([&] { return !data().isDoubleSanityTap; }, 0.6 + kDt));
    EXPECT_EQ(data().adTime, 0);
    EXPECT_FALSE(shown("adObj_NoAd"));
    EXPECT_TRUE(interactable());
    EXPECT_EQ(game().TotalClickValue(), tap);
}

// The frame of the press shows the whole minute; the countdown takes from it from the next frame.
TEST_F(TapBoostOffer, ThePressShowsTheFullMinute) {
    ads().rand = 1;
    Seconds(1.1);
    Tap(kTake);
    EXPECT_EQ(text("timerText_NoAd"), "01 : 00");
    EXPECT_EQ(data().adTime, 60);
    Frames(1);
    EXPECT_EQ(text("timerText_NoAd"), "00 : 59");
}

TEST_F(TapBoostOffer, TheMonsterShopCardAddsItsStepOnTopOfTheTenfold) {
    data().isDoubleSanityTap = true;
    data().adBonusUpgrade = 1;
    const double expected[] = {101, 111, 121, 171, 246};  // 10 per tap × 10 and 1, 11, 21, 71, 146 %
    for (int step = 0; step < 5; ++step) {
        data().adBonusUpgrade2 = step;
        EXPECT_NEAR(game().TotalClickValue().ToDouble(), expected[step] * 1.0, 1e-9) << step;
    }
}

TEST_F(TapBoostOffer, AQuitEndsARunningBoostButKeepsTheWait) {
    ads().rand = 1;
    Seconds(1.1);
    Tap(kTake);
    data().isDoubleSanitySec = true;
    data().sanitySecAdCooldown = 30;
    Seconds(10);
    data().adCooldown = 42;
    Restart();  // the quit work runs before the quit save: both boosts are saved with no time left
    Frames(1);
    EXPECT_FALSE(data().isDoubleSanityTap) << "ended in the first frame";
    EXPECT_FALSE(data().isDoubleSanitySec);
    EXPECT_FALSE(shown("adObj_NoAd"));
    EXPECT_NEAR(data().adCooldown, 42, 0.1);
}

// An awakening clears the running boost with the rest of the run: the offer ends with it and can
// be taken again at its next turn, as after a boost that ran out.
TEST_F(TapBoostOffer, AnAwakeningDuringTheBoostEndsItAndTheNextOfferCanBeTaken) {
    ads().rand = 1;
    Seconds(1.1);
    Tap(kTake);
    ASSERT_TRUE(data().isDoubleSanityTap);
    data().gems = HugeNumber(100);
    scene().FindObjectOfType<AwakeningManager>()->Awakening();
    ASSERT_FALSE(data().isDoubleSanityTap);
    Frames(1);
    EXPECT_FALSE(shown("adObj_NoAd"));
    EXPECT_TRUE(interactable());
    ads().rand = 1;
    Seconds(4);  // past the awakening's animation, back on the main screen
    ASSERT_TRUE(shown("adObj_NoAd"));
    Tap(kTake);
    EXPECT_TRUE(data().isDoubleSanityTap);
}

}  // namespace

namespace {

// The second record's file appears (its write may finish off the main thread).
bool Written(const std::filesystem::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return std::filesystem::exists(file);
}

TEST_F(TapBoostOffer, TheMonsterWorldsOfferNeverOpensByItselfAndItsHandlersSaveTheSecondRecord) {
    auto& offer = *scene().FindObjectOfType<AdRewardMW>();
    EXPECT_GE(offer.randTime, 80);
    EXPECT_LE(offer.randTime, 149);
    Seconds(160);
    EXPECT_FALSE(offer.tab->activeSelf());
    std::filesystem::remove(dataDir() / "SaveFile");
    offer.OpenPopup();
    EXPECT_TRUE(offer.tab->activeSelf());
    EXPECT_TRUE(Written(dataDir() / "SaveFile"));
    std::filesystem::remove(dataDir() / "SaveFile");
    offer.ClosePopup();
    EXPECT_FALSE(offer.tab->activeSelf());
    EXPECT_TRUE(Written(dataDir() / "SaveFile"));
}

}  // namespace
