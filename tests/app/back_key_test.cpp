// The back key puts away what lies on top, as the popup's own button would, and leaves a screen
// only when nothing covers it.
#include <functional>
#include <string>

#include "arena/arena_items_manager.hpp"
#include "arena/arena_manager.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/prefight_dialogue.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/friend_help.hpp"
#include "companion/friend_manager.hpp"
#include "companion/story_manager.hpp"
#include "core/screen_table.hpp"
#include "tests/app/game_fixture.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/skill_tree_manager.hpp"

namespace {

using BackKeyOverPopups = GameFixture;

// One case of the tables below: how to bring a popup up and which node proves that it is there.
// The title's cases leave screen null, and their loop does not read it.
struct Cover {
    const char* what;
    const char* screen;  // opened first; the back key leaves it once the popup is away, where its row says so
    // Gets the scene as an argument, so the table's lambdas capture nothing.
    std::function<void(engine::Scene&)> open;
    const char* popup;
};

// Each case takes two presses. The first must hide the popup and leave its screen open; the second
// must lead to the main menu where the screen's row allows it. Cases run in one game, and each
// begins by changing to its own screen.
TEST_F(BackKeyOverPopups, PutsAwayThePopupFirstAndThenLeavesTheScreen) {
    const Cover covers[] = {
        {"a gift in the diary", "diary",
         [](engine::Scene& s) { s.FindObjectOfType<StoryManager>()->GetGift(0); }, "friendGift0"},
        {"the souls popup", "prime",
         [](engine::Scene& s) { s.FindObjectOfType<SkillTreeManager>()->OpenSoulsPopup(2); }, "popupTab"},
        {"the old man's cards", "monster",
         [](engine::Scene& s) { s.FindObjectOfType<MonsterShopManager>()->OpenShop(); }, "shopTab"},
        {"the offline popup", "main", [](engine::Scene& s) { s.Find("offlinePopup")->SetActive(true); },
         "offlinePopup"},
        {"the tips book", "main", [](engine::Scene& s) { s.FindObjectOfType<FriendHelp>()->MoveFriend(); },
         "friendHelpGroup"},
        {"the run's reward", "arena",
         [](engine::Scene& s) { s.FindObjectOfType<ArenaManager>()->ShowReward(); }, "rewardScreen"},
        {"the arena boss's defeat", "main", [](engine::Scene& s) { s.Find("defeatTab")->SetActive(true); },
         "defeatTab"},
        {"the arena's item tab", "arena",
         [](engine::Scene& s) {
             // The item tab belongs to the arena's shop, so that tab is brought up first.
             s.FindObjectOfType<ArenaManager>()->ChangeTabs("shop");
             s.FindObjectOfType<ArenaItensManager>()->OpenItemTab(0);
         },
         "itemTab"},
        {"a boss's splash art", "boss",
         [](engine::Scene& s) { s.FindObjectOfType<BossScreenManager>()->OpenSplashArt("scarecrow"); },
         "scSplashArt"},
        {"the random boost, its slot stopped", "main",
         [](engine::Scene& s) {
             // Both nodes are switched on directly to pose as a slot that has stopped, with its OK
             // button already offered.
             s.Find("randomBoostTab")->SetActive(true);
             s.Find("okBtn")->SetActive(true);
         },
         "randomBoostTab"},
        {"the rating prompt", "main", [](engine::Scene& s) { s.Find("RateBox")->SetActive(true); },
         "RateBox"},
        {"the settings' policy", "config",
         [](engine::Scene& s) { s.FindObjectOfType<SettingsManager>()->PolityTab(); }, "polityTab"},
        {"the credits", "config",
         [](engine::Scene& s) { s.FindObjectOfType<SettingsManager>()->OpenCredits(); }, "creditsTab"},
        {"an achievement's page", "achievement",
         [](engine::Scene& s) {
             // The book is opened before the page inside it.
             s.FindObjectOfType<AchievManager>()->OpenCloseBook();
             s.FindObjectOfType<AchievManager>()->OpenTab(0);
         },
         "achievGroup"},
    };
    FriendAtRest();  // its panel is a cover of its own
    for (const Cover& c : covers) {
        game().ChangeTabs(c.screen);
        Frames(1);
        c.open(scene());
        // An assertion and not an expectation: if the popup did not open, the next press would act
        // on the screen itself and the checks below would mean nothing.
        ASSERT_TRUE(FramesUntil([&] { return shown(c.popup); }, 2)) << c.what;
        Key(engine::Key::Escape);
        EXPECT_FALSE(shown(c.popup)) << c.what;
        EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen(c.screen)) << c.what << ": the screen under it stays";
        // Pressed for every case, but the result is checked only where backKeyGoesHome is set. For
        // the others, the next case's ChangeTabs sets the screen again.
        Key(engine::Key::Escape);
        if (scene().Get<ScreenTable>().Find(c.screen)->backKeyGoesHome) {
            EXPECT_TRUE(shown("mainMenuGroup")) << c.what << ": then the back key leaves the screen";
        }
    }
}

// Over the title, before the game: its settings, its policy and the credits it opens.
class BackKeyOverTheTitle : public GameFixture {
    void SetUp() override {
        // Set before the base SetUp runs, so that the fixture stops at the title instead of going
        // into the game.
        enterGame = false;
        GameFixture::SetUp();
        Frames(1);
        // With the policy accepted here, the test opens it again on purpose as one of its covers.
        scene().FindObjectOfType<SettingsManager>()->AcepptPolity();
    }
};

TEST_F(BackKeyOverTheTitle, PutsAwayEachPanelAsItsOwnCloseWould) {
    const Cover covers[] = {
        {"the title's settings", nullptr,
         [](engine::Scene& s) { s.FindObjectOfType<SettingsManager>()->OpenSettingsStartMenu(); },
         "settingsTabStartMenu"},
        {"the title's policy", nullptr,
         [](engine::Scene& s) { s.FindObjectOfType<SettingsManager>()->PolityTabStart(); }, "polityTabStart"},
        {"the credits over the title", nullptr,
         [](engine::Scene& s) { s.FindObjectOfType<SettingsManager>()->OpenCredits(); }, "creditsTab"},
    };
    // Nothing resets the scene between cases, so a panel left open would still be there for the
    // next one. One press must remove the panel and keep the title.
    for (const Cover& c : covers) {
        c.open(scene());
        ASSERT_TRUE(FramesUntil([&] { return shown(c.popup); }, 2)) << c.what;
        Key(engine::Key::Escape);
        EXPECT_FALSE(shown(c.popup)) << c.what;
        EXPECT_TRUE(shown("gameTitle")) << c.what << ": the title stays";
    }
}

// The talk before a fight has no way out until its last word; then the back key skips it.
TEST_F(BackKeyOverPopups, SkipsThePrefightTalkOnlyOnceItsSkipButtonShows) {
    FriendAtRest();
    // The progress is written before the boss screen opens, so the screen is entered with it
    // already in place.
    data().coinsCollected = HugeNumber(1e30);
    data().monsterPenetration1Level = 1;
    data().tutorial_longfingersCheck = true;
    game().ChangeTabs("boss");
    Frames(1);
    // The splash art is opened and closed again before the talk is started, the way a player would
    // get there.
    Tap("OpenSplashArt(longfingers)");
    Tap("ReturnButton(longfingers)");
    Frames(1);
    Tap("LfDialogue()");
    ASSERT_TRUE(shown("lfPanel"));
    Key(engine::Key::Escape);
    EXPECT_TRUE(shown("lfPanel")) << "nothing to press yet";
    // Two answers bring the talk to its end, and only then does the Skip() button show.
    Tap("lf_awnser1_01");
    Tap("lf_awnser2_01");
    ASSERT_TRUE(shown("Skip()"));
    Key(engine::Key::Escape);
    EXPECT_FALSE(shown("lfPanel"));
    // A hidden panel alone could mean it was merely closed. The cleared flag shows that the key
    // did what the button does.
    EXPECT_FALSE(data().lf_fstTime) << "as Skip does";
}

// Two covers at once: the one drawn on top goes first, one per press.
TEST_F(BackKeyOverPopups, PutsAwayOneCoverAtATimeTopmostFirst) {
    FriendAtRest();
    scene().FindObjectOfType<FriendHelp>()->MoveFriend();
    node("offlinePopup").SetActive(true);  // over the whole game, the tips book included
    Frames(1);
    // With two covers up, this press must take only the upper one; the check on the tips book
    // catches a key that closes both at once.
    Key(engine::Key::Escape);
    EXPECT_FALSE(shown("offlinePopup"));
    EXPECT_TRUE(shown("friendHelpGroup"));
    Key(engine::Key::Escape);
    EXPECT_FALSE(shown("friendHelpGroup"));
    // With both gone the main menu is still there, so neither press went past the covers.
    EXPECT_TRUE(shown("mainMenuGroup"));
}

// The Friend's panel: the back key is its "Go on", and waits for the same lock.
TEST_F(BackKeyOverPopups, GoesOnInTheFriendsPanelOnceItsLockLetsGo) {
    FriendManager& f = *scene().FindObjectOfType<FriendManager>();
    game().ChangeTabs("upgrade");
    f.ChangeTutorialProgress(2);
    Frames(1);
    ASSERT_TRUE(Shown(f.friendGroup));
    int goOn = 0;
    // Added next to the button's own listeners, so the count rises when the key really clicks it
    // and the panel still behaves as usual.
    f.skipButton->onClick.AddListener([&] { ++goOn; });
    Key(engine::Key::Escape);
    EXPECT_EQ(goOn, 0) << "locked for its first second";
    EXPECT_TRUE(Shown(screenCanvas("upgrade"))) << "and the screen under it stays";
    // Waits for the button itself to become usable instead of counting frames, so the test does
    // not depend on the exact length of the lock.
    ASSERT_TRUE(FramesUntil([&] { return f.skipButton->interactable; }, 5));
    Key(engine::Key::Escape);
    EXPECT_EQ(goOn, 1);
    // The press was used up by the panel, so the upgrade screen is not left in the same stroke.
    EXPECT_TRUE(Shown(screenCanvas("upgrade")));
}

}  // namespace
