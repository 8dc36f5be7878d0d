// The back key puts away what lies on top, as the popup's own button would, and leaves a screen
// only when nothing covers it.
#include <functional>
#include <string>

#include "companion/friend_help.hpp"
#include "companion/friend_manager.hpp"
#include "companion/story_manager.hpp"
#include "core/screen_table.hpp"
#include "tests/app/game_fixture.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/skill_tree_manager.hpp"

namespace {

using BackKeyOverPopups = GameFixture;

struct Cover {
    const char* what;
    const char* screen;  // opened first; the back key leaves it once the popup is away
    std::function<void(engine::Scene&)> open;
    const char* popup;
};

TEST_F(BackKeyOverPopups, PutsAwayThePopupFirstAndThenLeavesTheScreen) {
    const Cover covers[] = {
        {"a gift in the diary", "diary", [](engine::Scene& s) { s.FindObjectOfType<StoryManager>()->GetGift(0); },
         "friendGift0"},
        {"the souls popup", "prime", [](engine::Scene& s) { s.FindObjectOfType<SkillTreeManager>()->OpenSoulsPopup(2); },
         "popupTab"},
        {"the old man's cards", "monster", [](engine::Scene& s) { s.FindObjectOfType<MonsterShopManager>()->OpenShop(); },
         "shopTab"},
        {"the offline popup", "main", [](engine::Scene& s) { s.Find("offlinePopup")->SetActive(true); }, "offlinePopup"},
        {"the tips book", "main", [](engine::Scene& s) { s.FindObjectOfType<FriendHelp>()->MoveFriend(); },
         "friendHelpGroup"},
    };
    FriendAtRest();  // its panel is a cover of its own
    for (const Cover& c : covers) {
        game().ChangeTabs(c.screen);
        Frames(1);
        c.open(scene());
        ASSERT_TRUE(FramesUntil([&] { return shown(c.popup); }, 2)) << c.what;
        Key(engine::Key::Escape);
        EXPECT_FALSE(shown(c.popup)) << c.what;
        EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen(c.screen)) << c.what << ": the screen under it stays";
        Key(engine::Key::Escape);
        EXPECT_TRUE(shown("mainMenuGroup")) << c.what << ": then the back key leaves the screen";
    }
}

// Two covers at once: the one drawn on top goes first, one per press.
TEST_F(BackKeyOverPopups, PutsAwayOneCoverAtATimeTopmostFirst) {
    FriendAtRest();
    scene().FindObjectOfType<FriendHelp>()->MoveFriend();
    node("offlinePopup").SetActive(true);  // over the whole game, the tips book included
    Frames(1);
    Key(engine::Key::Escape);
    EXPECT_FALSE(shown("offlinePopup"));
    EXPECT_TRUE(shown("friendHelpGroup"));
    Key(engine::Key::Escape);
    EXPECT_FALSE(shown("friendHelpGroup"));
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
    f.skipButton->onClick.AddListener([&] { ++goOn; });
    Key(engine::Key::Escape);
    EXPECT_EQ(goOn, 0) << "locked for its first second";
    EXPECT_TRUE(Shown(screenCanvas("upgrade"))) << "and the screen under it stays";
    ASSERT_TRUE(FramesUntil([&] { return f.skipButton->interactable; }, 5));
    Key(engine::Key::Escape);
    EXPECT_EQ(goOn, 1);
    EXPECT_TRUE(Shown(screenCanvas("upgrade")));
}

}  // namespace
