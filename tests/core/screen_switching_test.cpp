// Screen switching by id: every screen opens alone and comes back, first visits move the Friend.
#include <gtest/gtest.h>

#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using ScreenTest = GameFixture;

// One row for each screen that can be opened from the main menu. The id is also part of the
// button's node name, as in ChangeTabs(upgrade), so the tests build the button's path from it.
struct Screen {
    const char* id;
    const char* canvas;
    const char* back;   // the way back inside the screen
    const char* title;  // the transition title, "" where the screen has none
};
// Canvas names do not always follow the id: config opens questGroup, and the way back from under
// lies one level deeper, inside limbo.
const Screen kScreens[] = {
    {"upgrade", "upgradeGroup", "upgradeGroup/ChangeTabs(main)", "Things to Hold On To"},
    {"bravery", "bravery", "bravery/ChangeTabs(main)", "Bravery"},
    {"awakening", "awakeningGroup", "awakeningGroup/ChangeTabs(main)", "Awakening"},
    {"under", "underworldGroup", "underworldGroup/limbo/ChangeTabs(main)", "The Underworlds"},
    {"achievement", "achievementGroup", "achievementGroup/ChangeTabs(main)", "What I Survived"},
    {"diary", "diaryGroup", "diaryGroup/ChangeTabs(main)", "My Diary"},
    {"config", "questGroup", "questGroup/ChangeTabs(main)", "Settings"},
    {"events", "eventsGroup", "eventsGroup/ChangeTabs(main)", ""},
    {"auto", "autoGroup", "autoGroup/ChangeTabs(main)", ""},
    {"boss", "bossScreenGroup", "bossScreenGroup/ChangeTabs(main)", "The Dreadlings"},
    {"monster", "monsterShopGroup", "monsterShopGroup/ChangeTabs(main)", "The Old Man's Shop"},
    {"prime", "primeGroup", "primeGroup/ChangeTabs(main)", "The Tree of Souls"},
};

TEST_F(ScreenTest, EveryScreenOpensAloneFromItsButtonAndComesBack) {
    Frames(1);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.id);
        // Goes through the real button, so its wiring is tested along with the switch. The full
        // path is needed because many screens hold a button named ChangeTabs(main).
        Tap(std::string("MainCanvas/mainMenuGroup/screenButtons/ChangeTabs(") + s.id + ")");
        EXPECT_TRUE(shown(s.canvas));
        EXPECT_FALSE(shown("mainMenuGroup"));
        // Rows are compared by address, so only the opened screen itself is left out of the check.
        for (const Screen& other : kScreens)
            if (&other != &s) {
                EXPECT_FALSE(shown(other.canvas)) << other.canvas;
            }
        // The first character of an empty title is the terminating zero, so rows without a title
        // skip this check.
        if (*s.title) {
            EXPECT_EQ(text("transitionText"), s.title);
        }
        Seconds(1);  // the screen has scaled in and the transition page has gone
        Tap(std::string("MainCanvas/") + s.back);
        EXPECT_TRUE(shown("mainMenuGroup"));
        EXPECT_FALSE(shown(s.canvas));
        // Lets the return to the main screen finish before the next row's button is tapped.
        Seconds(1);
    }
}

TEST_F(ScreenTest, FirstVisitsMoveTheFriendToTheirExplanation) {
    struct Case {
        const char* id;
        // A plain function pointer, so the lambdas in the table cannot capture anything and may
        // only change the record passed in.
        void (*setup)(PlayerData&);
        int expected;
    };
    // Some rows differ only in one value to pin down a condition. For boss, 9999999 collected
    // coins move the Friend to 17, while 1e7 leaves him at 8. The achievement row with 3 and the
    // diary row show visits that leave the progress as it was.
    const Case cases[] = {
        {"upgrade", [](PlayerData& d) { d.tutorialProgress = 5; }, 6},
        {"upgrade", [](PlayerData& d) { d.tutorialProgress = 0; }, 8},
        {"upgrade", [](PlayerData& d) { d.tutorialProgress = 90; }, 8},
        {"bravery", [](PlayerData& d) { d.tutorial_braveryCheck = false; }, 19},
        {"bravery",
         [](PlayerData& d) { d.tutorial_braveryCheck = true, d.tutorialProgress = 8, d.coinsCollected = 1e6; }, 75},
        {"under", [](PlayerData& d) { d.tutorialProgress = 8, d.coinsCollected = 1e12; }, 15},
        {"under",
         [](PlayerData& d) { d.tutorialProgress = 8, d.tutorial_underworldCheck = true, d.coinsCollected = 1e12; }, 27},
        {"awakening", [](PlayerData& d) { d.tutorial_awakeningCheck = false; }, 11},
        {"achievement", [](PlayerData& d) { d.tutorialProgress = 8; }, 16},
        {"achievement", [](PlayerData& d) { d.tutorialProgress = 3; }, 3},
        {"boss", [](PlayerData& d) { d.tutorialProgress = 8, d.coinsCollected = 9999999; }, 17},
        {"boss", [](PlayerData& d) { d.tutorialProgress = 8, d.coinsCollected = 1e7; }, 8},
        {"monster", [](PlayerData& d) { d.tutorial_monsterShopCheck = false; }, 14},
        {"prime", [](PlayerData& d) { d.tutorial_skillTreeCheck = false; }, 9},
        {"diary", [](PlayerData& d) { d.tutorialProgress = 4; }, 4},
    };
    Frames(1);
    for (const Case& c : cases) {
        // Neighbouring rows often share an id, and a screen that is already open does not open
        // again, so each case has to start from the main screen. This comes before the reset, so
        // that the switch back cannot disturb the state being prepared.
        game().ChangeTabs("main");
        // Drops what the previous row set, such as the 1e12 coins of the under rows. A row
        // therefore names only the fields that differ from a reset record.
        data().Reset();
        c.setup(data());
        game().ChangeTabs(c.id);
        EXPECT_EQ(data().tutorialProgress, c.expected) << c.id;
    }
}

TEST_F(ScreenTest, TheOpenScreenOrAnUnknownIdOnlyClicks) {
    Frames(1);
    const int changes = data().screenChangeAmount;
    // Three ways to go nowhere: the screen already open, an id that does not exist, and a real id
    // in the wrong case, since ids are case-sensitive.
    for (const char* id : {"main", "nowhere", "Upgrade"}) {
        // Leaves only this call's sounds in the log, so the check below finds exactly one click.
        audioLog.clear();
        game().ChangeTabs(id);
        Frames(1);
        EXPECT_EQ(data().screenChangeAmount, changes) << id;
        EXPECT_TRUE(shown("mainMenuGroup")) << id;
        EXPECT_EQ(PlayedOn(SoundManager::audioSource), std::vector<std::string>{"clickUI"}) << id;
    }
    game().ChangeTabs("upgrade");
    EXPECT_EQ(data().screenChangeAmount, changes + 1);
    // Opening upgrade with progress 5 would move it to 6, so a value that stays at 5 proves that
    // the opening steps did not run.
    data().tutorialProgress = 5;
    game().ChangeTabs("upgrade");  // already open: the Friend stays
    EXPECT_EQ(data().tutorialProgress, 5);
}

TEST_F(ScreenTest, BraveryScreenShowsTheBraverySideOfTheHeader) {
    Frames(1);
    game().ChangeTabs("bravery");
    EXPECT_TRUE(shown("heartIcon"));
    EXPECT_FALSE(shown("sanityText"));
    // Checks the way back too: the header must swap its two sides again when the screen closes.
    game().ChangeTabs("main");
    EXPECT_TRUE(shown("sanityText"));
    EXPECT_FALSE(shown("heartIcon"));
}

TEST_F(ScreenTest, BossScreenShowsTheArenaEntryOnceTheFriendIsDead) {
    Frames(1);
    game().ChangeTabs("boss");
    EXPECT_TRUE(shown("defautBg"));
    EXPECT_FALSE(shown("arenaTab"));
    // The boss screen chooses what to show as it opens, so it has to be left and entered again for
    // the changed flags to count.
    game().ChangeTabs("main");
    data().friendIsAlive = false;
    gameData().tutorialArena01 = true;
    game().ChangeTabs("boss");
    EXPECT_FALSE(shown("defautBg"));
    EXPECT_TRUE(shown("arenaTab"));
}

TEST_F(ScreenTest, ButtonsTabTwiceReturnsToTheMainScreen) {
    Frames(1);
    game().ButtonsTab();
    EXPECT_TRUE(shown("tabDebug"));
    // The label shows what the next press does: "-" while the tab is open and "+" once it is
    // closed.
    EXPECT_EQ(game().buttonsText->text, "-");
    EXPECT_FALSE(shown("mainMenuGroup"));
    game().ButtonsTab();
    EXPECT_FALSE(node("tabDebug").activeSelf());
    EXPECT_EQ(game().buttonsText->text, "+");
    EXPECT_TRUE(shown("mainMenuGroup"));
}

}  // namespace
