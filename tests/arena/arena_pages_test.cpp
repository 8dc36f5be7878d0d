// The arena's pages: each arena tab shows its page alone, closing the run and the reward with the
// other pages, while the arena itself stays open among the game's screens.
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "core/screen_table.hpp"
#include "tests/arena/arena_fixture.hpp"

using ::testing::Contains;

namespace {

// The arena's pages by the arena tab id that opens them.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"shop", "shopScreen"},          {"levels", "levelUpGroup"},   {"boss", "bossesScreen"},
    {"inventory", "inventoryGroup"}, {"history", "historyScreen"}, {"pit", "pitScreen"},
    {"main", "mainScreen"},
};

class ArenaPages : public ArenaFixture {
  protected:
    ArenaManager& arena() { return Get<ArenaManager>(); }
    void SetUp() override {
        ArenaFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("arena");
        Frames(1);
    }
};

TEST_F(ArenaPages, EachTabShowsItsPageAloneAndTheArenaStaysOpen) {
    const int screenChanges = data().screenChangeAmount;
    for (const auto& [id, page] : kPages) {
        SCOPED_TRACE(id);
        // A run's reward over the main page closes with it; the main tab is refused over itself.
        const bool mainTab = std::string(id) == "main";
        if (!mainTab) arena().ShowReward();
        arena().ChangeTabs(id);
        Frames(1);
        for (const auto& [other, otherPage] : kPages)
            EXPECT_EQ(shown(otherPage), other == std::string(id)) << otherPage;
        EXPECT_FALSE(shown("fightScreen"));
        EXPECT_FALSE(shown("rewardScreen"));
        EXPECT_TRUE(Shown(arena().header));
        EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen("arena"));
    }
    EXPECT_EQ(data().screenChangeAmount, screenChanges) << "the arena's tabs change no screen of the game";
}

TEST_F(ArenaPages, AnIdOfNoPageOnlyClicks) {
    for (const char* id : {"fight", "reward", "arena", "upgrade"}) {
        SCOPED_TRACE(id);
        EXPECT_THAT(Sounds([&] { arena().ChangeTabs(id); }), Contains("clickUI"));
        EXPECT_TRUE(shown("mainScreen"));
        EXPECT_FALSE(shown("fightScreen"));
        EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen("arena"));
    }
}

TEST_F(ArenaPages, TheArenaOpensOnItsMainPageWhicheverPageItWasLeftOn) {
    for (const auto& [id, page] : kPages) {
        SCOPED_TRACE(id);
        arena().ChangeTabs(id);
        Tap("ArenaTabs(under)");
        ASSERT_TRUE(shown("ChangeTabs(arena)"));
        Tap("ChangeTabs(arena)");
        Frames(1);
        EXPECT_TRUE(shown("mainScreen"));
        EXPECT_TRUE(shown("Fight()"));
        if (std::string(id) != "main") {
            EXPECT_FALSE(shown(page));
        }
    }
}

}  // namespace
