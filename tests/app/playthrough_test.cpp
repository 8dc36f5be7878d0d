// The whole game as one player plays it, headless: every step is a tap a player could make
// (shown, in sight, uncovered) or time passing; a record is crafted only where the economy
// would need hours of taps. After every step the game quits and launches again, and both
// records come back as they were saved.
#include <gtest/gtest.h>

#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/screen_table.hpp"
#include "engine/datetime.hpp"
#include "engine/widgets.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/progression/record_values.hpp"

// A failed press ends the test where it failed.
#define PRESS(node)                              \
    do {                                         \
        ASSERT_NO_FATAL_FAILURE(Press(node));    \
    } while (false)

namespace {

template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_same_v<T, HugeNumber>)
        return ::testing::PrintToString(value.ToDouble());
    else
        return ::testing::PrintToString(value);
}

// The attack button of each fight (the first fights were named before the rest).
std::string AttackButton(Boss boss) {
    switch (boss) {
        case Boss::Longfingers: return "attackButton";
        case Boss::Scarecrow: return "attackButton_sc";
        case Boss::Witch: return "attackButton_witch";
        case Boss::Friend: return "friendAttackButton";
        default: return std::string(Roster(boss).key) + "AttackButton";
    }
}

class Playthrough : public GameFixture {
protected:
    // The game's clock stands still while the player plays (so a slow machine's seconds are
    // never time away) and moves only when the player is away.
    void SetUp() override {
        enterGame = false;
        GameFixture::SetUp();
        scene().Provide<engine::Clock>(clock_);
    }
    std::shared_ptr<engine::FakeClock> clock_ =
        std::make_shared<engine::FakeClock>(engine::DateTime::FromUnixSeconds(1'800'000'000));

    // A tap as a player makes it, on a node shown, in sight and uncovered; like a player, it
    // looks for a moment first, and waits a few seconds of game time for a button to come alive.
    bool Pressable(const std::string& name) {
        engine::Node* n = session().TapTarget(name);
        if (!n || !session().Unreachable(*n).empty()) return false;
        auto* button = n->GetComponent<engine::Button>();
        return !button || button->interactable;
    }
    void Press(const std::string& name) {
        Seconds(0.1);
        if (!FramesUntil([&] { return Pressable(name); }, 5)) {
            engine::Node* n = session().TapTarget(name);
            GTEST_FAIL() << "cannot press " << name << ": "
                   << (!n ? "no such node" : session().Unreachable(*n).empty() ? "not interactable" : session().Unreachable(*n));
        }
        Tap(name);
    }
    void Type(const std::string& text) {
        scene().input.Type(text);
        Frames(1);
    }

    // The upgrade the Friend points at, if it points at one.
    engine::Node* Highlighted() {
        for (const char* block : {"theEyeUpgradeBlock", "reaperUpgradeBlock", "luciferUpgradeBlock", "sleepwalkerUpgradeBlock"}) {
            engine::Node& b = node(block);
            if (!b.activeInHierarchy()) continue;
            for (engine::Node* child : b.children())
                if (child->GetComponent<engine::Button>()) return child;
        }
        return nullptr;
    }
    // Whatever the Friend has to say, heard to its end, and the upgrades it points at bought.
    void HearTheFriendOut() {
        for (int lines = 0; lines < 20; ++lines) {
            Seconds(0.1);
            if (engine::Node* buy = Highlighted()) {
                PRESS(buy->Path());
            } else if (shown("friendGroup")) {
                PRESS("skipButton");
            } else {
                break;
            }
        }
        EXPECT_FALSE(shown("friendGroup")) << "the Friend is still at step " << data().tutorialProgress;
    }
    // A screen's button, from the main screen unless the open screen has one; the arena leads
    // back through the underworld.
    void Open(const std::string& screen) {
        const std::string button = "ChangeTabs(" + screen + ")";
        if (!Pressable("ChangeTabs(main)") && Pressable("ArenaTabs(under)")) PRESS("ArenaTabs(under)");
        if (screen != "main" && !Pressable(button)) PRESS("ChangeTabs(main)");
        PRESS(button);
        ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
    }

    // Fate waits for the Friend's tale of the Monster World, which leads through the underworld:
    // both worlds tapped and bought in, a skill and a card of the old man's shop bought.
    void TheUnderworld() {
        ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
        PRESS("underButton");
        EXPECT_EQ(data().minigameCoins, 1);
        ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
        ASSERT_TRUE(scene().Get<ScreenTable>().IsOpen("monsterWorld"));
        for (int i = 0; i < 30; ++i) PRESS("Click");
        EXPECT_GT(data().fear, HugeNumber(0.01));
        Relaunch("the Monster World");

        ASSERT_NO_FATAL_FAILURE(Open("under"));
        PRESS("ChangeTabs(darkWorld)");
        ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
        for (int i = 0; i < 30; ++i) PRESS("ClickDarkWorld");
        EXPECT_GT(data().darkSanity, HugeNumber(0.0));
        data().darkSanity = HugeNumber(100);  // hours of the Dark World's slow growth (crafted)
        PRESS("ButtonsTab()");  // the Dark World keeps its tabs behind its "+"
        PRESS("ChangeTabs(upgrade)");
        const int wings = data().darkUpgradeLevel1;
        PRESS("BuyUpgrade(0)");
        EXPECT_EQ(data().darkUpgradeLevel1, wings + 1);
        Relaunch("the Dark World");

        ASSERT_NO_FATAL_FAILURE(Open("prime"));
        PRESS("Skills(everything sees)");
        PRESS("BuySkills");
        EXPECT_TRUE(data().everythingSeesIsBought);
        ASSERT_NO_FATAL_FAILURE(Open("monster"));
        PRESS("OpenShop");
        // The shelf offers cards by lot: the player takes the first one offered.
        std::string offered;
        Seconds(0.5);
        scene().ForEachNode([&](engine::Node& n) {
            if (offered.empty() && n.name.rfind("BuyUpgrade", 0) == 0 && n.activeInHierarchy() &&
                session().Unreachable(n).empty())
                offered = n.Path();
        });
        ASSERT_FALSE(offered.empty()) << "the old man offers nothing";
        PRESS(offered);
        EXPECT_FALSE(shown(offered)) << "a card sells once";
        Relaunch("a skill and a card");
    }

    // Quit (which saves), launch again, and find both records as they were.
    void Relaunch(const char* step, double awaySeconds = 0) {
        SCOPED_TRACE(step);
        session().Quit();
        PlayerData before;
        PlayerData::ForEachField([&](std::string_view, auto ptr) { before.*ptr = data().*ptr; });
        SaveSystem beforeSecond;
#define HI_COPY(type, name, newRecord) beforeSecond.name = gameData().name;
        HI_UPDATES_DATA_FIELDS(HI_COPY)
#undef HI_COPY
        Kill();
        clock_->AdvanceSeconds(awaySeconds);
        Launch();
        scene().Provide<engine::Clock>(clock_);
        Frames(1);
        auto changed = FieldsThatDiffer(before, data());
        // The first frame after the load runs the offers' clock and earns a frame's income, and
        // the time away its own.
        changed.erase("adCooldown");
        const double frameIncome = (awaySeconds + 2 * kDt) * game().TotalCoinsPerSecond().ToDouble() + 1;
        for (HugeNumber PlayerData::*earned : {&PlayerData::coins, &PlayerData::coinsCollected, &PlayerData::sanityPerSecond}) {
            const double saved = (before.*earned).ToDouble(), loaded = (data().*earned).ToDouble();
            if (loaded >= saved && loaded <= saved + frameIncome) changed.erase(PlayerData::NameOf(earned));
        }
        // Bravery to gain follows the lifetime sanity.
        if (!changed.contains("coinsCollected")) changed.erase("gemsToGet");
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
    // The lessons' chain ends at rest after a few dozen skips; a chain that loops fails here.
    constexpr int kMostSkips = 100;
    for (int i = 0; i < kMostSkips && data().tutorialProgress != tutorial::kIdle; ++i) {
        skip();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(data().tutorialProgress, tutorial::kIdle) << "the Friend did not come to rest after " << kMostSkips
                                                        << " skips";
    EXPECT_TRUE(data().tutorialFinished);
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
    ASSERT_TRUE(FramesUntil([&] { return data().tutorialProgress == tutorial::kBossTutorial; }, 2));
    Press("skipButton");
    Press("bossTutorialBtn");
    Press("ChangeTabs(boss)");
    // The boss screen stays behind the Friend's next line, whose lesson the screen's own
    // warning of Longfingers does not cut short.
    Seconds(1);
    EXPECT_EQ(data().tutorialProgress, 93);
    EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen("boss"));
    EXPECT_TRUE(shown("friendGroup"));
    Press("skipButton");
    Press("skipButton");
    ASSERT_TRUE(scene().Get<ScreenTable>().IsOpen("bravery"));
    Press("Prestige");
    EXPECT_GT(data().gems, HugeNumber(0.0));
    EXPECT_LT(data().coins, HugeNumber(5e7));
    ASSERT_TRUE(FramesUntil([&] { return data().tutorialProgress == tutorial::kBraveryDone; }, 5));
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

    // The twelve Dreadlings, each unlocked by lifetime sanity (crafted) and beaten by taps
    // strong enough (crafted: the Monster World's damage, bought over many hours).
    for (const BossRow& boss : kBosses) {
        if (boss.id == Boss::Friend) break;
        SCOPED_TRACE(boss.key);
        const std::string key(boss.key);
        if (data().coinsCollected < HugeNumber(boss.unlockAt * 1.001))
            data().coinsCollected = HugeNumber(boss.unlockAt * 1.001);
        ASSERT_NO_FATAL_FAILURE(Open("boss"));
        PRESS("OpenSplashArt(" + key + ")");
        if (boss.id == Boss::Fate) {
            ASSERT_NO_FATAL_FAILURE(TheUnderworld());
            ASSERT_NO_FATAL_FAILURE(Open("boss"));
            PRESS("OpenSplashArt(" + key + ")");
        }
        if (boss.id == Boss::Longfingers) {
            // Not without the first of the shop's weapons against them: the Friend shows it.
            ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
            PRESS("BuyMonsterPenetration(0)");
            EXPECT_EQ(data().monsterPenetration1Level, 1);

            ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
            ASSERT_NO_FATAL_FAILURE(Open("boss"));
            PRESS("OpenSplashArt(" + key + ")");
        }
        data().dreadlingDamageMonsterWorld = HugeNumber(1e15);
        PRESS("ReturnButton(" + key + ")");
        if (shown("bossTutorialGroup")) PRESS("SkipOrDontShow(skip)");
        const std::string attack = AttackButton(boss.id);
        // Between its rests the boss is there to tap; the player waits out each rest.
        for (int taps = 0; taps < 2000 && data().*boss.health > 0; ++taps) {
            ASSERT_TRUE(FramesUntil([&] { return shown(attack); }, 600)) << "the rest never ends";
            PRESS(attack);
        }
        ASSERT_TRUE(FramesUntil([&] { return !(data().*boss.alive); }, 10));
        if (boss.id == Boss::Reflex) break;  // the Friend's last words lead straight into its fight
        // The boss's last words, then its souls, then perhaps the rating prompt.
        ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
        if (shown("popupTab")) PRESS("CloseTab(popupTab)");
        if (shown("RateBox")) PRESS("Later");
        Relaunch(boss.key.data());
    }

    // Reflex dead, the Friend speaks its last and the fight against it begins; every tap on it
    // grows the next one.
    ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
    ASSERT_TRUE(data().dialogueFinished);
    ASSERT_TRUE(shown("friendFightGroup"));
    for (int taps = 0; taps < 3000 && data().friendHealth > 0; ++taps) {
        ASSERT_TRUE(FramesUntil([&] { return shown("friendAttackButton"); }, 600)) << "the rest never ends";
        PRESS("friendAttackButton");
    }
    ASSERT_TRUE(FramesUntil([&] { return !data().friendIsAlive; }, 10));
    // The night is over: the end of the game holds the screen for its 55 seconds.
    ASSERT_TRUE(FramesUntil([&] { return shown("endGameGroup"); }, 1));
    ASSERT_TRUE(FramesUntil([&] { return !shown("endGameGroup"); }, 60));
    ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());

    // With the Friend gone, the boy shows the way to the arena: a run until the first time-out,
    // and its reward.
    PRESS("ChangeTabs(arena)");
    ASSERT_NO_FATAL_FAILURE(HearTheFriendOut());
    ASSERT_TRUE(scene().Get<ScreenTable>().IsOpen("arena"));
    PRESS("Fight()");
    ASSERT_TRUE(shown("fightScreen"));
    for (int taps = 0; taps < 20000 && shown("fightScreen"); ++taps) {
        // Between two monsters the next one comes in before it can be struck.
        ASSERT_TRUE(FramesUntil([&] { return Pressable("Attack()") || !shown("fightScreen"); }, 30));
        if (Pressable("Attack()")) Tap("Attack()");  // a quick hand: no look before each tap
    }
    ASSERT_TRUE(shown("rewardScreen"));
    PRESS("CloseReward()");
    EXPECT_GT(gameData().arenaPoints, HugeNumber(0.0));
    EXPECT_GT(gameData().bloodPoints, HugeNumber(0.0));
    ASSERT_NO_FATAL_FAILURE(Open("main"));
    Relaunch("an arena run");

    // A day later, the daily reward.
    Relaunch("a day away", 24 * 3600.0);
    ASSERT_TRUE(FramesUntil([&] { return shown("rewardsNotification"); }, 10));
    PRESS("OnOpenButtonClick");
    PRESS("OnClaimButtonClick");
    PRESS("OnCloseButtonClick");
    EXPECT_FALSE(shown("rewardsNotification"));
    Relaunch("a daily reward");
}
