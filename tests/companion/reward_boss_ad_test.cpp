/*
 * Plays the boss screen's rewarded video against a local advertising service and checks what each
 * ending does to the saved record. The base fixture prepares the game and opens the boss tab; the
 * tests then move the fights off their start values, finish or skip a video, and read the same
 * fields again. Showing a video uses it up, so Watch first waits for a loaded one through the
 * button's state. A derived fixture changes the advertising settings before the game is entered,
 * so that start-up already finds them.
 */
#include "companion/reward_boss_ad.hpp"

#include "bosses/boss_roster.hpp"
#include "companion/ads_local_service.hpp"
#include "engine/log.hpp"
#include "progression/upgrade_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

// The game with the stand-in advertising service, the Friend at rest, on the Dreadlings' screen.
class RewardedVideo : public GameFixture {
protected:
    // The base set-up must not enter the game by itself, because BeforeFirstFrame has to run
    // first.
    RewardedVideo() { enterGame = false; }
    void SetUp() override {
        GameFixture::SetUp();
        BeforeFirstFrame();
        EnterGame();
        FriendAtRest();
        game().ChangeTabs("boss");
        Seconds(3);  // the screen's transition page has gone
    }
    virtual void BeforeFirstFrame() {}

    RewardBossAd& offer() { return *scene().FindObjectOfType<RewardBossAd>(); }
    LocalAdsService& service() { return *scene().FindObjectOfType<LocalAdsService>(); }
    engine::Button& button() { return *node("ShowAd").GetComponent<engine::Button>(); }
    // Frames until the offer's button can be pressed: a video has loaded.
    void UntilLoaded() {
        for (int frame = 0; frame < 600 && !button().interactable; ++frame) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(button().interactable) << "no video loaded within ten seconds of game time";
    }
    void Watch(bool toTheEnd) {
        UntilLoaded();
        Tap("ShowAd");
        ASSERT_TRUE(shown("videoPanel"));
        EXPECT_FALSE(button().interactable) << "one show per loaded video";
        // The extra 0.1 s keeps the check below clear of the exact frame on which the video ends.
        if (toTheEnd)
            Seconds(LocalAdsService::kVideoSeconds + 0.1);
        else
            Tap("AdsCanvas/videoPanel/Skip");
        ASSERT_FALSE(shown("videoPanel"));
    }
    // Every fight's state off its start, and the Friend's fight and the alive flags marked.
    void MarkFights() {
        PlayerData& d = data();
        for (const BossRow& row : kBosses) {
            d.*row.cooldown = 3;
            d.*row.firstTime = false;
            // The member pointers for recovered health, damage, hits and single items may be null,
            // and using a null one would be undefined behaviour.
            if (row.recoveredHealth) d.*row.recoveredHealth = 77;
            if (row.damage) d.*row.damage = HugeNumber(5e6);
            for (int PlayerData::*item : row.items)
                if (item) d.*item = 4;
            d.*row.health = 1;
            if (row.hits) d.*row.hits = 9;
        }
        d.longFingerisAlive = false;  // the first fight won
        // This 7 returns in the first test's expected cooldowns: 120 + 7 = 127 and 150 + 7 = 157.
        d.timePerkLvl1 = 7;
        // The two levels differ so that the level itself is tested: Longfingers is expected to
        // gain twice his Power, the Scarecrow once his.
        d.lfTimeBoostLevel = 2;
        d.scTimeBoostLevel = 1;
        d.theDoorIsBought = true;
        d.achievsCount = 5;
        d.nightCoins = HugeNumber(100);
        d.bossSkipTutorial = true;
    }
};

TEST_F(RewardedVideo, AVideoWatchedToTheEndPutsEveryFightBackAtItsStart) {
    MarkFights();
    const auto& upgrade = *scene().FindObjectOfType<UpgradeManager>();
    Watch(true);
    const PlayerData& d = data();
    struct Case {
        Boss boss;
        float cooldown, health;
    } cases[] = {
        {Boss::Longfingers, 7 + 120 + upgrade.TimeBoostOf(Boss::Longfingers).Power * 2, 1e4f},
        {Boss::Scarecrow, 7 + 120 + upgrade.TimeBoostOf(Boss::Scarecrow).Power, 1e5f},
        {Boss::Witch, 127, 5e5f},
        {Boss::Dracula, 127, 7.5e6f},
        {Boss::Edward, 127, 1.25e8f},  // the door halves it
        {Boss::Fate, 127, 5.075e9f},
        {Boss::Sabrina, 127, 80'999'997'440.0f},
        {Boss::Hellknight, 127, 4.2e13f},
        {Boss::Silence, 157, 5e13f},
        {Boss::Reflex, 157, 2e14f},
    };
    for (const Case& c : cases) {
        const BossRow& row = Roster(c.boss);
        EXPECT_EQ(d.*row.cooldown, c.cooldown) << row.key;
        // Compared exactly, as floats. Near 8.1e10 floats lie 8192 apart, so that number is held
        // as 80'999'997'440, the value in Sabrina's row.
        EXPECT_EQ(d.*row.health, c.health) << row.key;
    }
    // With a Power of 0 the boost terms in the table would add nothing, and the two boosted
    // cooldowns would prove nothing.
    EXPECT_GT(upgrade.TimeBoostOf(Boss::Longfingers).Power, 0);
    for (const BossRow& row : kBosses) {
        if (row.id == Boss::Friend) {
            EXPECT_EQ(d.*row.cooldown, 3) << "the Friend's fight is its own";
            EXPECT_EQ(d.*row.items[0], 4);
            continue;
        }
        EXPECT_TRUE(d.*row.firstTime) << row.key;
        // Read without the null checks of MarkFights: every row but the Friend's must have this
        // field, a damage field and all its items.
        EXPECT_EQ(d.*row.recoveredHealth, 0) << row.key;
        EXPECT_EQ(d.*row.damage, HugeNumber(0)) << row.key;
        for (int PlayerData::*item : row.items) EXPECT_EQ(d.*item, 0) << row.key;
        if (row.hits) {
            EXPECT_EQ(d.*row.hits, 0) << row.key;
        }
    }
    EXPECT_FALSE(d.longFingerisAlive) << "the alive flags stay";
    EXPECT_TRUE(d.scarecrowAlive);
    EXPECT_EQ(d.achievsCount, 6);
    EXPECT_EQ(d.nightCoins, HugeNumber(0));
    EXPECT_FALSE(d.bossSkipTutorial);
    EXPECT_TRUE(shown("mainMenuGroup"));
    EXPECT_TRUE(shown("sceneObjs"));
    EXPECT_FALSE(shown("bossScreenGroup"));
    UntilLoaded();  // the next tape
}

TEST_F(RewardedVideo, EdwardWithoutTheDoorStartsAtFullHealthAndFateWithTheAxeAtHalf) {
    MarkFights();
    // Has to follow MarkFights, which buys the door. Without the door Edward starts at 2.5e8, not
    // 1.25e8; the axe takes Fate from 5.075e9 to 2.5375e9.
    data().theDoorIsBought = false;
    data().deathAxeIsBought = true;
    Watch(true);
    EXPECT_EQ(data().edwardHealth, 2.5e8f);
    EXPECT_EQ(data().fateHealth, 2.5375e9f);
}

TEST_F(RewardedVideo, ASkippedTapeOrAnotherPlacementChangesNothingAndTheTapeComesBack) {
    MarkFights();
    Watch(false);
    EXPECT_EQ(data().lfCooldown, 3);
    EXPECT_EQ(data().achievsCount, 5);
    // The state is Completed, so only the foreign placement id can hold the reward back.
    offer().OnShowComplete("Rewarded_Elsewhere", ShowCompletionState::Completed);
    EXPECT_EQ(data().lfCooldown, 3);
    EXPECT_EQ(data().nightCoins, HugeNumber(100));
    // This is the second load of the test, so a listener added at every load would be counted
    // twice below.
    UntilLoaded();
    EXPECT_EQ(button().onClick.listenerCount(), 1u) << "ShowAd is added once, however many videos load";
    EXPECT_TRUE(shown("bossScreenGroup"));
}

TEST_F(RewardedVideo, AShowWithNothingLoadedFailsAndAsksForTheNextVideo) {
    UntilLoaded();
    engine::LogCapture log;
    offer().ShowAd();
    Seconds(LocalAdsService::kVideoSeconds + 0.1);  // the one video plays out
    offer().ShowAd();                               // nothing loaded yet
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Error showing Ad Unit Rewarded_Android: NOT_READY"));
    UntilLoaded();
}

class ConfiguredVideo : public RewardedVideo {
protected:
    void BeforeFirstFrame() override {
        auto& settings = scene().Get<engine::Settings>();
        settings.SetString(ads_settings::kAndroidGameId, "night-1234");
        settings.SetInt(ads_settings::kTestMode, 0);
        settings.SetString(ads_settings::kAndroidRewardedId, "Rewarded_Night");
        // A second start-up component of the kind that keeps one instance removes itself.
        scene().CreateNode("AdsInitializer_2").AddComponent<AdsInitializer_>().ads = &service();
    }
};

TEST_F(ConfiguredVideo, TheIdsAndTheTestSwitchAreSettingsAndOneInitializerStays) {
    EXPECT_EQ(service().gameId(), "night-1234");
    EXPECT_FALSE(service().testMode());
    EXPECT_EQ(offer()._adUnitId, "Rewarded_Night");
    EXPECT_EQ(scene().FindObjectsOfType<AdsInitializer_>().size(), 1u);
    // The static instance must point to the component that stayed, not to the one that removed
    // itself.
    EXPECT_EQ(AdsInitializer_::instance(scene()), scene().FindObjectOfType<AdsInitializer_>());
    UntilLoaded();
}

}  // namespace
