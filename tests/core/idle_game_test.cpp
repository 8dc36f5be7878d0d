// The driver's start-up, frame loop order, autosave, quit, reset key, prompts and hooks.
#include <gtest/gtest.h>

#include <filesystem>

#include "bosses/boss_fight_manager.hpp"
#include "core/developer_switch.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "engine/settings.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using DriverTest = GameFixture;

// The first frame completes the start-up, which is why the tests here begin with Frames(1) before
// touching the data.
TEST_F(DriverTest, StartsAtTheMainScreenWithItsEngineSettings) {
    Frames(1);
    EXPECT_TRUE(shown("mainMenuGroup"));
    EXPECT_FALSE(shown("upgradeGroup"));
    EXPECT_FALSE(shown("bravery"));
    EXPECT_TRUE(shown("postP"));
    EXPECT_EQ(scene().time.targetFrameRate, 144);
    EXPECT_EQ(scene().time.timeScale, 1);
    EXPECT_FALSE(scene().input.backButtonLeavesApp);
    EXPECT_EQ(data().startScreen, 2);  // the fixture has passed the first start
    EXPECT_EQ(data().coinsClickValue, HugeNumber(1));
    EXPECT_EQ(text("coinsText"), "0");
    EXPECT_EQ(text("coinsPerSecText"), "0/s");
    // A tap pays ten times coinsClickValue on a new game, so the value 1 above reads as 10 here.
    EXPECT_EQ(text("clickValueText"), "10 per tap");
}

// The texts are rewritten by the frame loop, so each new balance needs a frame before it can be
// read. At 1e9 the unit changes: 1.00B, not 1000.00M.
TEST_F(DriverTest, HeaderShowsSanityInTheGamesNotation) {
    Frames(1);
    data().coins = 1.5e6;
    Frames(1);
    EXPECT_EQ(text("coinsText"), "1.50M");
    data().coins = 1e9;
    Frames(1);
    EXPECT_EQ(text("coinsText"), "1.00B");
}

// One tap is booked three times: in the balance, in the total collected and in the total from
// clicking.
TEST_F(DriverTest, TappingTheTapAreaEarnsTenOnANewGame) {
    Frames(1);
    Tap("Click");
    EXPECT_EQ(data().coins, HugeNumber(10));
    EXPECT_EQ(data().coinsCollected, HugeNumber(10));
    EXPECT_EQ(data().sanityClicking, HugeNumber(10));
    EXPECT_EQ(data().clicks, 1);
    Frames(1);
    EXPECT_EQ(text("coinsText"), "10");
}

// The header is written (step 9) before a negative balance is set back to 0 (step 15).
TEST_F(DriverTest, NegativeSanityIsShownOnceThenClampedAtTheEndOfTheFrame) {
    Frames(1);
    data().coins = -5;
    Frames(1);
    EXPECT_EQ(text("coinsText"), "-5");
    EXPECT_EQ(data().coins, HugeNumber(0));
}

// The tap timers age (step 4) before the automatic tap (step 13) resets them.
TEST_F(DriverTest, AutomaticTapComesAfterTheTapTimersInTheFrame) {
    Frames(1);
    data().autoClickUpgradeLevel = 1;
    // Just short of the level 1 interval, so the very next frame makes the tap.
    game().autoClickCount = 9.999f;
    Frames(1);
    // Exactly 0 shows the order: timers that aged after the tap would already hold one frame's
    // time.
    EXPECT_EQ(game().clickCooldown, 0);
    EXPECT_EQ(game().clickTimes, 1);
    EXPECT_EQ(game().autoClickCount, 0);
    EXPECT_EQ(data().coins, HugeNumber(10));
}

TEST_F(DriverTest, AutomaticTapFollowsItsIntervalInGameTime) {
    Frames(1);
    data().autoClickUpgradeLevel = 3;  // every 8 seconds
    // 7.9 s is short of the 8 s interval, and 0.2 s more passes it. At time scale 2, 4.1 s count
    // as 8.2 s of game time, enough for one more tap but not for two.
    Seconds(7.9);
    EXPECT_EQ(data().clicks, 0);
    Seconds(0.2);
    EXPECT_EQ(data().clicks, 1);
    scene().time.timeScale = 2;
    Seconds(4.1);
    EXPECT_EQ(data().clicks, 2);
}

// Bravery's Run (step 3) copies the level before the points are computed (step 8) in one frame.
TEST_F(DriverTest, BraveryPointsToGetFollowTheBossesBeaten) {
    struct Case {
        int morgana, fate, level;
        double expected;
    };
    // With 1e7 sanity the base is 10 points. One Morgana win makes it 5; a second one, or a Fate
    // win on top, makes it 2. Fate alone changes nothing. Level 50 multiplies the result by 1.5,
    // so 5 becomes 7.5.
    const Case cases[] = {{0, 1, 0, 10}, {1, 0, 0, 5}, {1, 1, 0, 2}, {2, 0, 0, 2},
                          {0, 0, 50, 15}, {1, 0, 50, 7.5}, {1, 1, 50, 3}};
    Frames(1);
    // Every input is set again for each case, so no case leans on the one before it.
    for (const Case& c : cases) {
        data().coins = 1e7;
        data().achievMorgana = c.morgana;
        data().achievFate = c.fate;
        data().braveryLevel = c.level;
        Frames(1);
        EXPECT_NEAR(data().gemsToGet.ToDouble(), c.expected, 1e-6) << c.morgana << " " << c.fate << " " << c.level;
    }
}

TEST_F(DriverTest, ARunOfTapsEndsAfterTwoSecondsWithoutATap) {
    Frames(1);
    Tap("Click");
    // Shorter than the two seconds, so the second tap continues the run, and timeClicking reaches
    // about 3 s. The later 0.6 s brings the pause since that tap to 2.1 s, which ends the run and
    // clears both counters.
    Seconds(1.5);
    Tap("Click");
    Seconds(1.5);
    EXPECT_GT(game().timeClicking, 2.9f);
    EXPECT_EQ(game().clickTimes, 2);
    Seconds(0.6);
    EXPECT_EQ(game().timeClicking, 0);
    EXPECT_EQ(game().clickTimes, 0);
}

TEST_F(DriverTest, BothRecordsAutosaveEveryFiveSecondsEvenAtTimeScaleZero) {
    Frames(1);
    // Game time stands still from here, so only a save timer that runs on unscaled time can reach
    // five seconds.
    scene().time.timeScale = 0;
    gameData().arenaPoints = 42;
    Seconds(4.9);
    // OfflineTime stays 0 until the first save writes the moment into it, so it serves as the sign
    // that the main record was saved.
    EXPECT_EQ(data().OfflineTime, 0);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "SaveFile"));
    Seconds(0.2);
    EXPECT_NE(data().OfflineTime, 0);  // the save moment of the main record
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "SaveFile"));
    // The timer starts over at the save: about 5.1 s have passed, so only about 0.1 s is left on
    // it.
    EXPECT_LT(game().saveTime, 0.2f);
}

TEST_F(DriverTest, QuitSavesBothAndTheSecondRecordSurvivesARestart) {
    Frames(1);
    gameData().arenaPoints = 1234;
    gameData().daggerLevel = 7;
    // Only one frame has run, far from the five seconds of the autosave, so the values can reach
    // the disk only through the save at quitting.
    Restart();
    Frames(1);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(1234));
    EXPECT_EQ(gameData().daggerLevel, 7);
}

TEST_F(DriverTest, ResetKeyDoesNothingWhileTheDeveloperSwitchIsOff) {
    Frames(1);
    data().clicks = 5;
    gameData().arenaPoints = 9;
    Key(engine::Key::R);
    EXPECT_EQ(data().clicks, 5);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(9));
}

TEST_F(DriverTest, ResetKeyWipesBothRecordsWithTheDeveloperSwitchOn) {
    Frames(1);
    scene().Get<engine::Settings>().SetInt(kDeveloperSwitchKey, 1);
    // Passes one autosave, so that the reset has a file to delete; the ASSERT below keeps the
    // later check from passing for want of one.
    Seconds(5.1);  // a second record on disk
    ASSERT_TRUE(std::filesystem::exists(dataDir() / "SaveFile"));
    data().clicks = 5;
    // Its new-game value is true, so this catches a reset that only zeroes the fields.
    data().longFingerisAlive = false;
    gameData().arenaPoints = 9;
    // Leaves the main screen, so that the return to it can be seen.
    game().ChangeTabs("boss");
    Key(engine::Key::R);
    EXPECT_EQ(data().clicks, 0);
    EXPECT_TRUE(data().longFingerisAlive);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "SaveFile"));
    EXPECT_TRUE(node("mainMenuGroup").activeSelf());
    EXPECT_TRUE(shown("tutorialGroup"));  // a wiped record is a new player: the first start again
}

// Prompt fields as a test sets them after the first frame (the fresh-run hook clears sanity).
void DueForFirstTwoPrompts(PlayerData& d) {
    // With 5e6 collected and both upgrades at level 0, the click boost prompt (76) and the blood
    // potion prompt (79) are due together. Raising clickBoost1Level to 1 leaves only the second,
    // which PromptsTable uses.
    d.coinsCollected = 5e6;
    d.achievLongFingers = 0;
    d.clickBoost1Level = 0;
    d.bloodPotion1Level = 0;
    d.questDamage = 2;  // the main screen's million prompt has been shown
    d.tutorialFinished = true;
    d.tutorialProgress = 8;  // the Friend at rest
}

TEST_F(DriverTest, OnlyTheFirstOfTwoDuePromptsFiresAndOnlyAtTheAutosave) {
    Frames(1);
    DueForFirstTwoPrompts(data());
    // Both prompts are due all this time, yet progress stays at 8 because the autosave has not
    // come. The next 0.6 s passes it.
    Seconds(4.5);
    EXPECT_EQ(data().tutorialProgress, 8);
    Seconds(0.6);
    EXPECT_EQ(data().tutorialProgress, 76);
    EXPECT_TRUE(shown("upgradeGroup"));
    Seconds(5.1);  // the upgrade screen is still open: nothing fires
    EXPECT_EQ(data().tutorialProgress, 76);
}

TEST_F(DriverTest, PromptsTable) {
    struct Case {
        const char* name;
        void (*setup)(PlayerData&);
        int expected;
    };
    // Progress rests at 8, so an expected 8 means that no prompt fired; 92 likewise means the boss
    // lesson was left where it stood. The last four cases each break one condition of a prompt
    // that would otherwise be due.
    const Case cases[] = {
        {"blood potion", [](PlayerData& d) { DueForFirstTwoPrompts(d), d.clickBoost1Level = 1; }, 79},
        {"critical", [](PlayerData& d) { d.coinsCollected = 1e9, d.achievLongFingers = 1; }, 85},
        {"first bravery",
         [](PlayerData& d) { d.achievLongFingers = 1, d.coins = 15e6, d.achievScarecrow = 0, d.braveryAmount = 0; }, 94},
        {"developer", [](PlayerData& d) { DueForFirstTwoPrompts(d), d.isDev = true; }, 8},
        {"already brave", [](PlayerData& d) { d.achievLongFingers = 1, d.coins = 15e6, d.braveryAmount = 1; }, 8},
        // Mid-lessons no prompt cuts in: the first lessons, the boss lesson at its boss button.
        {"lessons unfinished", [](PlayerData& d) { DueForFirstTwoPrompts(d), d.tutorialFinished = false; }, 8},
        {"in the boss lesson", [](PlayerData& d) { DueForFirstTwoPrompts(d), d.tutorialProgress = 92; }, 92},
    };
    Frames(1);
    for (const Case& c : cases) {
        // A prompt from the case before may have opened another screen, and on the upgrade screen
        // none fires.
        game().ChangeTabs("main");
        data().Reset();
        // These two come before setup because some cases overwrite them.
        data().tutorialFinished = true;
        data().tutorialProgress = 8;
        c.setup(data());
        // Without this the frame loop would overwrite the isDev a case has set. It also turns the
        // switch off again for the cases after "developer".
        DeveloperSwitch(data().isDev);  // the record's copy follows the developer switch
        // Longer than one autosave interval, so a save falls within it wherever the timer stood.
        Seconds(5.1);
        EXPECT_EQ(data().tutorialProgress, c.expected) << c.name;
    }
}

TEST_F(DriverTest, ReflexsDefeatStartsTheFriendsDialogueOnce) {
    Frames(1);
    data().reflexIsAlive = false;
    data().friendIsAlive = true;
    Frames(1);
    EXPECT_EQ(data().tutorialProgress, 64);
    EXPECT_TRUE(game().inDialogue);
    // The conditions for the dialogue still hold; only the progress is put back. If it stays at 8
    // after a frame, the dialogue did not start again.
    data().tutorialProgress = 8;
    Frames(1);
    EXPECT_EQ(data().tutorialProgress, 8);
}

TEST_F(DriverTest, TheFinalFightReopensWhileTheFriendLives) {
    Frames(1);
    data().reflexIsAlive = false;
    // With the dialogue already finished, Reflex's defeat leads to the fight instead of the
    // dialogue.
    data().dialogueFinished = true;
    data().friendIsAlive = true;
    data().nightCoins = 5;
    Frames(1);
    engine::Node& fight = node("bossFightsCanvas");
    EXPECT_TRUE(fight.activeInHierarchy());
    EXPECT_EQ(data().nightCoins, HugeNumber(0));
    // Closing the canvas while the Friend lives must not last: the next frame opens it again and
    // clears nightCoins once more.
    fight.SetActive(false);
    data().nightCoins = 7;
    Frames(1);
    EXPECT_TRUE(fight.activeInHierarchy());
    EXPECT_EQ(data().nightCoins, HugeNumber(0));
}

// The hook's latch holds for a launch; clearing it stands for the next launch.
TEST_F(DriverTest, AFreshRunRestartsTheTutorialOncePerLaunchUntilItIsFinished) {
    Frames(1);
    EXPECT_EQ(data().tutorialProgress, 1);
    EXPECT_TRUE(game().inTutorial);
    data().coins = 50;
    data().coinsCollected = 50;
    data().tutorial_braveryCheck = true;
    // inTutorial is still set from the first frame, so the hook is held and the 50 survive.
    Frames(1);
    EXPECT_EQ(data().coins, HugeNumber(50));
    game().inTutorial = false;
    Frames(1);
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_EQ(data().coinsCollected, HugeNumber(0));
    EXPECT_FALSE(data().tutorial_braveryCheck);
    // From here the latch no longer matters: even with inTutorial cleared, a finished tutorial is
    // neither restarted nor charged with the loss of sanity.
    data().tutorialFinished = true;
    data().coins = 50;
    game().inTutorial = false;
    Frames(1);
    EXPECT_EQ(data().coins, HugeNumber(50));
    EXPECT_FALSE(game().inTutorial);
}

TEST_F(DriverTest, TheArenaTutorialOpensTheUnderworldAfterTheFriendsDeath) {
    Frames(1);
    data().friendIsAlive = false;
    Frames(1);
    EXPECT_EQ(data().tutorialProgress, 97);
    EXPECT_TRUE(shown("underworldGroup"));
    // The Friend is still dead, so staying at 8 shows that the arena tutorial starts once and not
    // in every frame.
    data().tutorialProgress = 8;
    Frames(1);
    EXPECT_EQ(data().tutorialProgress, 8);
}

TEST_F(DriverTest, AwakeResetClearsTheRunAndReturnsToTheMainScreen) {
    Frames(1);
    game().ChangeTabs("awakening");
    data().coins = 99;
    data().gems = 3;
    data().clickUpgrade1Level = 4;
    data().darkSanity = 50;
    // No frame runs after this call, so both the cleared values and the change of screen must come
    // from AwakeReset itself.
    game().AwakeReset();
    EXPECT_EQ(data().coins, HugeNumber(0));
    EXPECT_EQ(data().gems, HugeNumber(0));
    EXPECT_EQ(data().clickUpgrade1Level, 0);
    // darkSanity goes back to 0.01, not to 0 like the other amounts here.
    EXPECT_EQ(data().darkSanity, HugeNumber(0.01));
    EXPECT_TRUE(shown("mainMenuGroup"));
    EXPECT_FALSE(shown("awakeningGroup"));
}

}  // namespace
