#include "bosses/boss_screen_manager.hpp"

#include <gtest/gtest.h>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_progress_bar.hpp"
#include "core/save_system.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class BossScreen : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        data().bossSkipTutorial = false;
        Frames(1);
    }
    BossScreenManager& screen() { return *scene().FindObjectOfType<BossScreenManager>(); }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    engine::Node* entry(Boss b) { return screen().entries[static_cast<size_t>(b)]; }
    bool pressable(Boss b) { return entry(b)->GetComponent<engine::Button>()->interactable && entry(b)->activeInHierarchy(); }
    void OpenScreen() {
        game().ChangeTabs("boss");
        Frames(1);
    }
    // The Friend back at rest after a line, so the next frame shows whether it speaks again.
    void Hush() {
        game().friend_->ChangeTutorialProgress(8);
        data().inTutorial = false;
    }
};

// The mark each boss wakes at: the Witch's to Meow's were floats, so they wake a little early.
TEST_F(BossScreen, ThresholdsWakeEachBossOnceWithItsIntroduction) {
    struct Case {
        Boss boss;
        double below, at;
        int step;  // 0: woken without a word
    };
    const Case cases[] = {
        {Boss::Longfingers, 9999999, 1e7, 30},
        {Boss::Scarecrow, 999999999, 1e9, 31},
        {Boss::Witch, 99999997951.0, 99999997952.0, 35},
        {Boss::Dracula, 9.99999982796e12, 9.999999827968e12, 38},
        {Boss::Meow, 9.9999994421196e27, 9.99999944211969e27, 50},
        {Boss::Hydra, 9.99999e38, 1e39, 53},
        {Boss::Silence, 9.99999e61, 1e62, 0},
        {Boss::Reflex, 9.99999e81, 1e82, 0},
    };
    OpenScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Roster(c.boss).key));
        for (const BossRow& b : kBosses) data().*b.alive = b.index() >= Roster(c.boss).index();
        data().coinsCollected = HugeNumber(c.below);
        Hush();
        Frames(1);
        EXPECT_FALSE(pressable(c.boss));
        EXPECT_EQ(data().tutorialProgress, 8);
        data().coinsCollected = HugeNumber(c.at);
        Frames(1);
        EXPECT_TRUE(pressable(c.boss));
        EXPECT_EQ(data().tutorialProgress, c.step ? c.step : 8);
        Hush();
        Frames(2);
        EXPECT_EQ(data().tutorialProgress, 8) << "introduced twice";
        EXPECT_TRUE(pressable(c.boss));
    }
}

// Entry k shows while k lives and k - 2 is dead; it waits for k - 1 whatever the sanity.
TEST_F(BossScreen, EntriesShowTheBossToBeatAndTheNext) {
    OpenScreen();
    data().longFingerisAlive = false;
    data().coinsCollected = HugeNumber(1e30);
    Frames(1);
    EXPECT_FALSE(entry(Boss::Longfingers)->activeInHierarchy());
    EXPECT_TRUE(pressable(Boss::Scarecrow));
    EXPECT_TRUE(entry(Boss::Witch)->activeInHierarchy());
    EXPECT_FALSE(pressable(Boss::Witch));
    EXPECT_FALSE(entry(Boss::Dracula)->activeInHierarchy());
    EXPECT_FALSE(entry(Boss::Friend)->activeInHierarchy());
    EXPECT_TRUE(node("longfingersMark").Find("beaten")->activeInHierarchy());
    EXPECT_TRUE(node("scarecrowMark").Find("awake")->activeInHierarchy());
    EXPECT_TRUE(node("witchMark").Find("asleep")->activeInHierarchy());
}

// What a card on the screen says at each stage of the game: a boss still to come is not ready,
// the one to beat is open, and the Friend's card, kept once Reflex is dead, says it is beaten
// once it is.
TEST_F(BossScreen, EachCardSaysHowItsBossStandsAtEachStage) {
    data().coinsCollected = HugeNumber(1e300);
    const auto says = [&](Boss b) -> std::string {
        engine::Node* veil = entry(b)->Find("sealed");
        return veil->activeInHierarchy() ? veil->Find("text")->GetComponent<engine::Label>()->text : "open";
    };
    struct Stage {
        const char* name;
        Boss beatenUpTo;  // every boss before it is beaten
        bool friendBeaten;
        Boss card;
        const char* says;
    };
    const Stage stages[] = {
        {"the first night", Boss::Longfingers, false, Boss::Longfingers, "open"},
        {"the first night", Boss::Longfingers, false, Boss::Scarecrow, "It is not ready for you yet."},
        {"Reflex awake", Boss::Reflex, false, Boss::Reflex, "open"},
        {"the last night", Boss::Friend, false, Boss::Friend, "open"},
        {"the end", Boss::Friend, true, Boss::Friend, "Beaten."},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(std::string(s.name) + ", " + std::string(Roster(s.card).key));
        for (const BossRow& b : kBosses) data().*b.alive = b.index() >= Roster(s.beatenUpTo).index();
        data().friendIsAlive = !s.friendBeaten;
        gameData().tutorialArena01 = true;  // the boy's way on to the arena heard at the end
        Hush();
        OpenScreen();
        Frames(1);
        ASSERT_TRUE(entry(s.card)->activeInHierarchy());
        EXPECT_EQ(says(s.card), s.says);
    }
}

TEST_F(BossScreen, SplashArtLeadsIntoTheFightAndBackButtonHome) {
    data().coinsCollected = HugeNumber(1e7);
    data().monsterPenetration1Level = 1;
    data().tutorial_longfingersCheck = true;
    OpenScreen();
    Tap("OpenSplashArt(longfingers)");
    EXPECT_TRUE(shown("lfSplashArt"));
    EXPECT_EQ(screen().hexValue, "#491717");
    EXPECT_FALSE(shown("adTab_NoAds"));
    Tap("ReturnButton(longfingers)");
    EXPECT_FALSE(shown("lfSplashArt"));
    EXPECT_TRUE(shown("bossGroup"));
    EXPECT_FALSE(shown("bossScreenGroup"));
    Tap("BackButton(longfingers)");
    EXPECT_FALSE(shown("bossGroup"));
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    EXPECT_EQ(scene().time.timeScale, 1);
}

// A new player meets the upgrade before Longfingers; Fate waits for the Friend's tale.
TEST_F(BossScreen, GuardedSplashArtsSendToTheFriend) {
    data().coinsCollected = HugeNumber(1e7);
    OpenScreen();
    screen().OpenSplashArt("longfingers");
    EXPECT_EQ(data().tutorialProgress, 82);
    EXPECT_FALSE(shown("lfSplashArt"));
    EXPECT_TRUE(screenCanvas("upgrade")->activeInHierarchy());

    Hush();
    OpenScreen();
    screen().OpenSplashArt("fate");
    EXPECT_EQ(data().tutorialProgress, 88);
    EXPECT_FALSE(shown("fateSplashArt"));
    data().minigameCoins = 1;
    screen().OpenSplashArt("fate");
    EXPECT_TRUE(shown("fateSplashArt"));
}

TEST_F(BossScreen, BoostTabGivesTheBoostAndComesBackWithEveryClose) {
    OpenScreen();
    Tap("GetBoost()");
    EXPECT_TRUE(gameData().isDreadlingDamageAd);
    EXPECT_FALSE(shown("adTab_NoAds"));
    game().ChangeTabs("main");
    OpenScreen();
    EXPECT_TRUE(shown("adTab_NoAds"));
}

// Silence doubles time only while her skill runs short of 50 hits; every way out mends it.
TEST_F(BossScreen, TimeScaleOnEnteringSilenceAndOnEveryExit) {
    struct Entry {
        bool attacking;
        int hits;
        float scale;
    };
    for (Entry e : {Entry{true, 49, 2}, Entry{true, 50, 1}, Entry{false, 0, 1}}) {
        data().silenceIsAttacking = e.attacking;
        data().silenceHits = e.hits;
        fights().ReturnButton("silence");
        EXPECT_EQ(scene().time.timeScale, e.scale) << e.hits;
        fights().BackButton("silence");
    }
    const std::function<void()> exits[] = {
        [&] { fights().BackButton("longfingers"); },
        [&] { fights().BackMenuCooldown(); },
        [&] { game().ChangeTabs("upgrade"); },
    };
    for (const auto& leave : exits) {
        fights().ReturnButton("silence");
        scene().time.timeScale = 2;
        leave();
        EXPECT_EQ(scene().time.timeScale, 1);
    }
}

TEST_F(BossScreen, UnknownKeyOpensNoFight) {
    fights().ReturnButton("Longfingers");
    Frames(1);
    EXPECT_TRUE(shown("FightCanvas"));
    for (const BossRow& b : kBosses) EXPECT_FALSE(fights().fights[static_cast<size_t>(b.index())].group->activeInHierarchy());
}

// The bar's share of the next boss's mark and the level it keeps in the record.
TEST_F(BossScreen, ProgressBarFollowsTheChain) {
    auto& bar = *scene().FindObjectOfType<BossProgressBar>();
    game().ChangeTabs("main");
    data().coinsCollected = HugeNumber(5e6);
    Frames(2);
    EXPECT_FLOAT_EQ(bar.bossProgressBar->value(), 0.5f);
    EXPECT_EQ(bar.porcentText->text, "50.00%");
    data().coinsCollected = HugeNumber(2e7);
    Frames(2);
    EXPECT_EQ(bar.porcentText->text, "100.00%");

    for (const BossRow& b : kBosses)
        if (b.id != Boss::Friend) data().*b.alive = false;
    data().coinsCollected = HugeNumber(5e89);
    Frames(2);
    EXPECT_EQ(data().bossLevel, 12);
    EXPECT_EQ(bar.porcentText->text, "50.00%");
    EXPECT_EQ(bar.bossIcon->text, bar.bossSprite[12]);

    for (int k = kChainDreadlings; k < kChainLength - 1; ++k) gameData().*kBossChain[static_cast<size_t>(k)].arenaAlive = false;
    data().coinsCollected = HugeNumber(5e143);
    Frames(2);
    EXPECT_EQ(data().bossLevel, 21);
    gameData().*kBossChain[kChainLength - 1].arenaAlive = false;  // all 22 dead: the level stays
    Frames(2);
    EXPECT_EQ(data().bossLevel, 21);
    EXPECT_EQ(bar.porcentText->text, "50.00%");
}

// The Friend's lesson on the Dreadlings shows the same percentage until the lesson is over.
TEST_F(BossScreen, TheFriendsLessonShowsThePercentageUntilItIsDone) {
    auto& bar = *scene().FindObjectOfType<BossProgressBar>();
    ASSERT_NE(bar.porcentTextTutorial, nullptr);
    EXPECT_EQ(node("bossTutorialHeader").Find("bossProgressTutorial/porcentTextTutorial"), &bar.porcentTextTutorial->node());
    game().ChangeTabs("main");
    data().questDamage = 2;
    data().coinsCollected = HugeNumber(5e6);
    Frames(2);
    EXPECT_EQ(bar.porcentTextTutorial->text, "50.00%");
    data().questDamage = 3;
    data().coinsCollected = HugeNumber(2e7);
    Frames(2);
    EXPECT_EQ(bar.porcentText->text, "100.00%");
    EXPECT_EQ(bar.porcentTextTutorial->text, "50.00%");
}

// The lesson holds time still until closed, and gives it back once: later scales stand.
TEST_F(BossScreen, TutorialHoldsTimeUntilClosedAndLetsItGoOnce) {
    struct Case {
        const char* button;
        bool PlayerData::*flag;
    };
    for (Case c : {Case{"SkipOrDontShow(skip)", &PlayerData::bossSkipTutorial},
                   Case{"SkipOrDontShow(dontShow)", &PlayerData::bossDontShowAgain}}) {
        data().bossSkipTutorial = data().bossDontShowAgain = false;
        fights().ReturnButton("longfingers");
        Frames(2);
        EXPECT_TRUE(shown("bossTutorialGroup"));
        EXPECT_EQ(scene().time.timeScale, 0);
        const float left = data().lfTimeLeft;
        Frames(30);
        EXPECT_EQ(data().lfTimeLeft, left);
        Tap(c.button);
        EXPECT_TRUE(data().*c.flag);
        EXPECT_FALSE(shown("bossTutorialGroup"));
        EXPECT_EQ(scene().time.timeScale, 1);
        scene().time.timeScale = 2;
        Frames(3);
        EXPECT_EQ(scene().time.timeScale, 2) << "the lesson keeps setting the time scale";
        scene().time.timeScale = 1;
        fights().BackButton("longfingers");
    }
    fights().ReturnButton("longfingers");
    Frames(2);
    EXPECT_FALSE(shown("bossTutorialGroup"));
}

}  // namespace
