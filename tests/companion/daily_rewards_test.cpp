/*
 * Drives the timed reward from stored claim time to claimed total, and checks the parsing of the
 * reward list. The first fixture swaps in a fake clock and a three-entry list before the game
 * starts; its tests then move that clock, let a check run and claim through the window. What
 * carries over from one claim to the next is kept in the settings store: the claim time, the next
 * index and a running total per kind. The second fixture adds a local web time server to see which
 * clock decides. The last tests need no game and read the list alone.
 */
#include "companion/daily_rewards.hpp"

#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/web_time.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/local_server.hpp"

namespace {

using namespace DailyRewardSystem;
using engine::DateTime;
using engine::TimeSpan;

const DateTime kT0 = DateTime::FromUnixSeconds(1'800'000'000);  // 2027-01-15T08:00:00Z

// Parts may be negative, which gives a span into the past: Hms(-2, 0, 0) is -7200 seconds.
TimeSpan Hms(int h, int m, int s) { return TimeSpan::FromSeconds(h * 3600.0 + m * 60.0 + s); }

// The game at its first start with the reward clock at kT0 and a short list of every kind.
class DailyRewardsTest : public GameFixture {
protected:
    // Keeps the base SetUp from entering the game, so SetUp below can put the clock and the list
    // in place first.
    DailyRewardsTest() { enterGame = false; }
    // The order matters: the clock and the list must be set before EnterGame(), because the first
    // start stores the clock's time as the claim time. With a clock provided later, the waits
    // counted from kT0 would not hold.
    void SetUp() override {
        GameFixture::SetUp();
        clock_ = std::make_shared<engine::FakeClock>(kT0);
        scene().Provide<engine::Clock>(clock_);
        // The position decides which claim gives what: index 0 is +3 per tap, index 1 is +2 souls,
        // index 2 is +7 on the per-second total.
        daily().rewardsDB.rewards = {{RewardType::SanityTap, 3}, {RewardType::Souls, 2}, {RewardType::SanitySec, 7}};
        EnterGame();
        FriendAtRest();
    }

    DailyRewards& daily() { return *scene().FindObjectOfType<DailyRewards>(); }
    engine::Settings& settings() { return scene().Get<engine::Settings>(); }
    std::string total(const std::string& name) { return text("OverlayCanvas/rewardsCanvas/rewardsCard/rewardTotals/" + name); }
    // The expected waiting text; the clock reads days:hours:minutes:seconds, with three digits for
    // the days.
    std::string Wait(const char* clock) { return "Wait to claim:\n<color=#B22DD6>" + std::string(clock) + "</color>"; }
    void ClaimThroughTheWindow() {
        Tap("OnOpenButtonClick");
        Tap("OnClaimButtonClick");
        Tap("OnCloseButtonClick");
    }
    // The moment the next check runs after a change of the clock.
    void NextCheck() { Seconds(5); }

    // Shared with the scene, so Set() and Advance() here move the time the rewards see.
    std::shared_ptr<engine::FakeClock> clock_;
};

TEST_F(DailyRewardsTest, AFirstStartWaitsTwentyThreeHoursAndRefusesAClaim) {
    EXPECT_EQ(settings().GetString(kRewardClaimDatetimeKey), "2027-01-15T08:00:00.0000000Z");
    EXPECT_EQ(text("noRewardText"), Wait("000:23:00:00"));
    EXPECT_FALSE(daily().isRewardReady);
    EXPECT_FALSE(shown("rewardsNotification"));
    Tap("OnOpenButtonClick");
    EXPECT_TRUE(shown("noMoreRewardsPanel"));
    EXPECT_FALSE(node("OnClaimButtonClick").GetComponent<engine::Button>()->interactable);
    daily().OnClaimButtonClick();  // even when called directly
    EXPECT_EQ(data().coinsClickValue, HugeNumber(1));
    // The fallback of -1 comes back only if the key is absent, so this shows that the refused
    // claim stored no index.
    EXPECT_EQ(settings().GetInt(kNextRewardIndexKey, -1), -1);
}

// Checks come five seconds apart. The four seconds and then one second below add up to one
// interval, so the state must hold through the first part and change at its end.
TEST_F(DailyRewardsTest, TheRewardIsReadyAtTheFirstCheckAfterTwentyThreeHours) {
    clock_->Set(kT0 + Hms(22, 59, 59));
    NextCheck();
    EXPECT_FALSE(daily().isRewardReady);
    EXPECT_EQ(text("noRewardText"), Wait("000:00:00:01"));

    clock_->Set(kT0 + Hms(23, 0, 0));
    Seconds(4);
    EXPECT_FALSE(daily().isRewardReady) << "the text and the state change only at a check";
    EXPECT_EQ(text("noRewardText"), Wait("000:00:00:01"));
    Seconds(1);
    EXPECT_TRUE(daily().isRewardReady);
    EXPECT_TRUE(shown("rewardsNotification"));
    EXPECT_EQ(text("rewardAmountText"), "+3");
    EXPECT_EQ(node("rewardImage").GetComponent<engine::Image>()->sprite, "hand");

    ClaimThroughTheWindow();
    // The tap value starts at 1, and the reward of 3 makes it 4.
    EXPECT_EQ(data().coinsClickValue, HugeNumber(4));
    EXPECT_EQ(settings().GetInt("SanityTap"), 3);
    EXPECT_EQ(total("sanityTapText"), "3");
    EXPECT_EQ(settings().GetInt(kNextRewardIndexKey), 1);
    // The next wait runs from the moment of the claim, not from when the reward became ready.
    EXPECT_EQ(settings().GetString(kRewardClaimDatetimeKey), engine::FormatIso8601(kT0 + Hms(23, 0, 0)));
    EXPECT_FALSE(daily().isRewardReady);
    EXPECT_FALSE(shown("rewardsNotification"));
    NextCheck();
    EXPECT_EQ(text("noRewardText"), Wait("000:23:00:00"));
}

TEST_F(DailyRewardsTest, EachKindRaisesItsOwnTotalAndTheListStartsAgainAfterItsEnd) {
    engine::LogCapture log;
    DateTime now = kT0;
    // Each call moves the clock 23 hours past the previous claim, exactly the wait. A failed
    // ASSERT inside leaves only the lambda, and the test goes on.
    auto claimNext = [&] {
        now = now + Hms(23, 0, 0);
        clock_->Set(now);
        NextCheck();
        ASSERT_TRUE(daily().isRewardReady);
        ClaimThroughTheWindow();
    };
    claimNext();  // sanity per tap +3
    // Taken after the tap reward and before the souls reward, so the difference is that one
    // claim's.
    const HugeNumber souls = data().souls;
    claimNext();  // souls +2
    EXPECT_EQ(data().souls, souls + HugeNumber(2));
    EXPECT_EQ(total("soulsText"), "2");
    claimNext();  // the per-second counter +7: nothing but its total
    EXPECT_EQ(settings().GetInt("SanitySec"), 7);
    EXPECT_EQ(total("sanitySecText"), "7");
    EXPECT_EQ(data().coinsClickValue, HugeNumber(4));
    EXPECT_EQ(data().souls, souls + HugeNumber(2));
    // Three claims on a list of three take the index 0, 1, 2 and back to 0.
    EXPECT_EQ(settings().GetInt(kNextRewardIndexKey), 0);
    EXPECT_EQ(daily().nextRewardIndex, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Souls Claimed : </color>+2"));

    Restart();  // the settings store keeps the cycle and the totals
    Frames(1);
    EXPECT_EQ(total("sanityTapText"), "3");
    EXPECT_EQ(total("soulsText"), "2");
    EXPECT_EQ(total("sanitySecText"), "7");
}

// The caption follows the running total, not the amount of the claim: two rewards of 1 give totals
// of 1, "soul", and 2, "souls".
TEST_F(DailyRewardsTest, ASoulsTotalOfOneReadsSingular) {
    daily().rewardsDB.rewards = {{RewardType::Souls, 1}, {RewardType::Souls, 1}};
    for (const char* caption : {"soul", "souls"}) {
        clock_->Advance(Hms(23, 0, 0));
        NextCheck();
        ASSERT_TRUE(daily().isRewardReady);
        ClaimThroughTheWindow();
        EXPECT_EQ(total("soulsTextCaption"), caption) << total("soulsText");
    }
}

// The reward is due at kT0 plus 23 hours. Seen from two hours before kT0 that is 25 hours away,
// shown as one day and one hour.
TEST_F(DailyRewardsTest, AClockThatGoesBackMakesTheWaitLonger) {
    clock_->Set(kT0 + Hms(-2, 0, 0));
    NextCheck();
    EXPECT_FALSE(daily().isRewardReady);
    EXPECT_EQ(text("noRewardText"), Wait("001:01:00:00"));
}

// The index wraps by the list's length of 3: 7 gives 1 and 3 gives 0. A negative one wraps from
// the end, so -1 gives 2, where a plain C++ remainder would stay -1.
TEST_F(DailyRewardsTest, AStoredIndexPastTheEndOfAShortenedListWraps) {
    struct Case {
        int stored, expected;
    } cases[] = {{7, 1}, {3, 0}, {-1, 2}};
    for (const Case& c : cases) {
        settings().SetInt(kNextRewardIndexKey, c.stored);
        daily().Initialize();
        EXPECT_EQ(daily().nextRewardIndex, c.expected) << c.stored;
    }
}

// The clock stands 100 hours on, so the claim time from the first start would make a reward ready.
// A full 23-hour wait shows that the present was taken instead. The strings cover another date
// format, the right shape with month 13, and plain text.
TEST_F(DailyRewardsTest, AnUnreadableStoredClaimTimeCountsAsNowAndIsRewritten) {
    for (const char* stored : {"27/12/2026 16:00:00", "2026-13-45T99:00:00Z", "garbage"}) {
        settings().SetString(kRewardClaimDatetimeKey, stored);
        clock_->Set(kT0 + Hms(100, 0, 0));
        NextCheck();
        EXPECT_FALSE(daily().isRewardReady) << stored;
        EXPECT_EQ(text("noRewardText"), Wait("000:23:00:00")) << stored;
        EXPECT_EQ(settings().GetString(kRewardClaimDatetimeKey), engine::FormatIso8601(kT0 + Hms(100, 0, 0))) << stored;
    }
}

// The reward's clock asks a stand-in web time server; the device clock (the fake one) stands
// at kT0, a day after the last claim was stored.
struct WebCase {
    // Printed with failures and turned into the test's name, so it must stay unique after its
    // other characters become underscores.
    const char* name;
    std::string reply;  // empty: the server says nothing
    bool ready;         // whether a reward is ready by the time that counts
};
// The claim is stored 24 hours before kT0. The first reply is 23 hours before kT0, which leaves 22
// hours to wait, so nothing is ready. In the other rows the device clock counts, and its 24 hours
// exceed the 23 needed.
const WebCase kWebCases[] = {
    // The web says only an hour has passed: the device clock's day ahead does not count.
    {"web time trusted", HttpAnswer(200, R"({"unixtime":)" + std::to_string(kT0.ToUnixSeconds() - 23 * 3600) + "}"),
     false},
    {"garbage", HttpAnswer(200, "<html>busy</html>"), true},
    {"a year out of range", HttpAnswer(200, R"({"utc_datetime":"2300-01-01T00:00:00Z"})"), true},
    {"nothing", "", true},
};

class WebRewardTimeTest : public GameFixture, public ::testing::WithParamInterface<WebCase> {
protected:
    // The game is entered in the test body, once the clock, the web client and the stored claim
    // time are in place.
    WebRewardTimeTest() { enterGame = false; }
};

TEST_P(WebRewardTimeTest, TheWebTimeCountsWhenItIsValidAndTheDeviceClockOtherwise) {
    const WebCase& c = GetParam();
    LocalServer server(c.reply);
    scene().Provide<engine::Clock>(std::make_shared<engine::FakeClock>(kT0));
    // A server that answers is waited for as long as a busy machine may need; only the silent one
    // is given up on soon, and its outcome is the device clock however soon that is.
    const auto timeout = c.reply.empty() ? std::chrono::milliseconds(300) : std::chrono::milliseconds(60000);
    scene().Provide(std::make_shared<engine::WebTimeClient>(server.url(), timeout));
    auto& settings = scene().Get<engine::Settings>();
    settings.SetString(kRewardClaimDatetimeKey, engine::FormatIso8601(kT0 + Hms(-24, 0, 0)));
    EnterGame();
    auto& daily = *scene().FindObjectOfType<DailyRewards>();
    const std::string asking = scene().Get<engine::Localization>().Text("rewardAsking");
    // Measured in real time, since the server answers outside the game's clock. The 120 seconds
    // exceed the longest client timeout of 60, so a request that times out can still settle before
    // the loop gives up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (text("noRewardText") == asking && std::chrono::steady_clock::now() < deadline) Frames(1);
    // Tells a clock that never settled apart from a wrong answer, which the next check reports.
    ASSERT_NE(text("noRewardText"), asking) << c.name << ": the clock never settled";
    EXPECT_EQ(daily.isRewardReady, c.ready) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Answers, WebRewardTimeTest, ::testing::ValuesIn(kWebCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "web time trusted" becomes "web_time_trusted". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Two of the five entries survive: the unknown kind, the zero amount and the amount given as a
// string are dropped one by one, without losing the rest. The survivors close up, so SanitySec
// moves from position 4 to 1. A root that is not an object, or text that is not JSON, gives an
// empty list.
TEST(RewardsDatabase, KeepsOnlyWellFormedEntries) {
    engine::LogCapture log;
    RewardsDatabase db = RewardsDatabase::Parse(R"({"rewards": [
        {"type": "SanityTap", "amount": 2}, {"type": "Gold", "amount": 5}, {"type": "Souls", "amount": 0},
        {"type": "Souls", "amount": "3"}, {"type": "SanitySec", "amount": 4}]})");
    ASSERT_EQ(db.rewardsCount(), 2);
    EXPECT_EQ(db.GetReward(1).Type, RewardType::SanitySec);
    EXPECT_EQ(db.GetReward(1).Amount, 4);
    EXPECT_EQ(RewardsDatabase::Parse("[1, 2]").rewardsCount(), 0);
    EXPECT_EQ(RewardsDatabase::Parse("not json").rewardsCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Daily rewards"));
}

TEST(RewardsDatabase, TheAuthoredListHoldsTapAndSoulsRewards) {
    RewardsDatabase db = RewardsDatabase::Load(std::filesystem::path(HI_SOURCE_DIR) / "assets" / "daily_rewards.json");
    // Stops here on a short or unread list, since the loop below would pass on an empty one.
    ASSERT_GE(db.rewardsCount(), 4);
    for (const Reward& r : db.rewards) EXPECT_NE(r.Type, RewardType::SanitySec) << "that kind raises no income";
}

}  // namespace
