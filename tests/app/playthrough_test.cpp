// The whole game as one player plays it, headless: every step is a tap a player could make
// (shown, in sight, uncovered) or time passing; a record is crafted only where the economy
// would need hours of taps. After every step the game quits and launches again, and both
// records come back as they were saved.
#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/screen_table.hpp"
#include "engine/widgets.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/progression/record_values.hpp"

namespace {

template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_same_v<T, HugeNumber>)
        return ::testing::PrintToString(value.ToDouble());
    else
        return ::testing::PrintToString(value);
}

std::set<std::string_view> SecondRecordFieldsThatDiffer(const SaveSystem& a, const SaveSystem& b) {
    std::set<std::string_view> names;
#define HI_COMPARE(type, name, newRecord) \
    if (!(a.name == b.name)) names.insert(#name);
    HI_UPDATES_DATA_FIELDS(HI_COMPARE)
#undef HI_COMPARE
    return names;
}

class Playthrough : public GameFixture {
protected:
    void SetUp() override {
        enterGame = false;
        GameFixture::SetUp();
    }

    // A tap as a player makes it, on a node shown, in sight and uncovered; like a player, it
    // looks for a moment first, and waits a few seconds of game time for a button to come alive.
    void Press(const std::string& name) {
        Seconds(0.1);
        auto ready = [&] {
            engine::Node* n = session().TapTarget(name);
            if (!n || !session().Unreachable(*n).empty()) return false;
            auto* button = n->GetComponent<engine::Button>();
            return !button || button->interactable;
        };
        if (!SecondsUntil(ready, 5)) {
            engine::Node* n = session().TapTarget(name);
            FAIL() << "cannot press " << name << ": "
                   << (!n ? "no such node" : session().Unreachable(*n).empty() ? "not interactable" : session().Unreachable(*n));
        }
        Tap(name);
    }
    void Type(const std::string& text) {
        scene().input.Type(text);
        Frames(1);
    }
    // Frames until the condition holds, at most the given game seconds.
    template <class Condition>
    bool SecondsUntil(Condition done, double seconds) {
        for (long long i = 0; i < std::llround(seconds / kDt); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Whatever the Friend has to say when a screen first opens, heard to its end.
    void HearTheFriendOut() {
        for (int lines = 0; lines < 20 && shown("friendGroup"); ++lines) Press("skipButton");
        EXPECT_FALSE(shown("friendGroup")) << "the Friend is still at step " << data().tutorialProgress;
    }
    void Open(const std::string& screen) {
        Press("ChangeTabs(" + screen + ")");
        HearTheFriendOut();
    }

    // Quit (which saves), launch again, and find both records as they were.
    void Relaunch(const char* step) {
        SCOPED_TRACE(step);
        session().Quit();
        PlayerData before;
        PlayerData::ForEachField([&](std::string_view, auto ptr) { before.*ptr = data().*ptr; });
        SaveSystem beforeSecond;
#define HI_COPY(type, name, newRecord) beforeSecond.name = gameData().name;
        HI_UPDATES_DATA_FIELDS(HI_COPY)
#undef HI_COPY
        Kill();
        Launch();
        Frames(1);
        auto changed = FieldsThatDiffer(before, data());
        // The first frame after the load runs the offers' clock and earns one frame's income.
        changed.erase("adCooldown");
        for (HugeNumber PlayerData::*earned :
             {&PlayerData::coins, &PlayerData::coinsCollected, &PlayerData::sanityPerSecond, &PlayerData::gemsToGet}) {
            const double saved = (before.*earned).ToDouble(), loaded = (data().*earned).ToDouble();
            if (loaded >= saved && loaded <= saved * 1.01 + 1) changed.erase(PlayerData::NameOf(earned));
        }
        for (std::string_view name : changed) {
            const PlayerData::Field* f = PlayerData::FindField(name);
            ADD_FAILURE() << name << ": " << std::visit([&](auto p) { return Show(before.*p); }, f->pointer)
                          << " saved, " << std::visit([&](auto p) { return Show(data().*p); }, f->pointer)
                          << " loaded";
        }
        EXPECT_TRUE(SecondRecordFieldsThatDiffer(beforeSecond, gameData()).empty())
            << ::testing::PrintToString(SecondRecordFieldsThatDiffer(beforeSecond, gameData()));
        // A returning player is greeted with what the time away earned.
        if (shown("offlinePopup")) Press("ClosePopup");
    }
};

}  // namespace

TEST_F(Playthrough, FromTheFirstStartToTheEndOfTheGame) {
    // The first start: the terms, play, the Friend's name.
    Frames(2);
    Press("AcepptPolity");
    Press("Play");
    Press("friendName");
    Type("Grey");
    Press("StartGame");
    ASSERT_EQ(data().tutorialProgress, tutorial::kWelcome);

    // The Friend's tutorial, led by taps alone: the first taps, the first upgrades, then each
    // screen in turn.
    auto skip = [&] { Press("skipButton"); };
    skip();
    skip();
    ASSERT_EQ(data().tutorialProgress, tutorial::kFirstTaps);
    for (int i = 0; i < 20 && data().tutorialProgress == tutorial::kFirstTaps; ++i) Press("Click");
    ASSERT_EQ(data().tutorialProgress, tutorial::kAfterFirstTaps);
    skip();
    ASSERT_EQ(data().tutorialProgress, tutorial::kUpgradeIntro);
    Frames(2);
    Press("ChangeTabs(upgrade)");
    Frames(2);
    Press("BuyClickUpgrade(0)");
    EXPECT_EQ(data().clickUpgrade1Level, 1);
    skip();
    Frames(2);
    skip();
    Frames(2);
    Press("BuyProductionUpgrade(0)");
    EXPECT_EQ(data().productionUpgrade1Level, 1);
    while (!data().tutorialFinished) {
        skip();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(data().tutorialProgress, tutorial::kIdle);
    Relaunch("the Friend's tutorial");

    // The upgrade shop: a few more taps' worth.
    Open("upgrade");
    const int tapLevel = data().clickUpgrade1Level;
    Press("BuyClickUpgrade(0)");
    Press("BuyClickUpgrade(0)");
    EXPECT_EQ(data().clickUpgrade1Level, tapLevel + 2);
    Open("main");
    Relaunch("the upgrade shop");

    // Hours of sanity later (crafted), the Friend shows the way to the bosses and to bravery,
    // whose reset pays bravery points.
    data().coins = data().coinsCollected = HugeNumber(5e7);
    ASSERT_TRUE(SecondsUntil([&] { return data().tutorialProgress == tutorial::kBossTutorial; }, 2));
    Press("skipButton");
    Press("bossTutorialBtn");
    Press("ChangeTabs(boss)");
    Press("skipButton");
    Press("skipButton");
    ASSERT_TRUE(scene().Get<ScreenTable>().IsOpen("bravery"));
    Press("Prestige");
    EXPECT_GT(data().gems, HugeNumber(0.0));
    EXPECT_LT(data().coins, HugeNumber(5e7));
    ASSERT_TRUE(SecondsUntil([&] { return data().tutorialProgress == tutorial::kBraveryDone; }, 5));
    HearTheFriendOut();
    EXPECT_EQ(data().tutorialProgress, tutorial::kIdle);
    Open("main");
    Relaunch("a bravery reset");

    // The awakening: many resets later (crafted), it pays shadows.
    data().gems = HugeNumber(250);
    Open("awakening");
    Press("Awakening");
    EXPECT_GT(data().shadows, HugeNumber(0.0));
    Open("main");
    Relaunch("an awakening");
}
