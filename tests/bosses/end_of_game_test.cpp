#include <gtest/gtest.h>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "companion/tutorial_steps.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

// The last night: every Dreadling but the Friend beaten and the last talk had, so the game
// opens the Friend's fight by itself.
class EndOfGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        for (const BossRow& b : kBosses) data().*b.alive = b.id == Boss::Friend;
        data().dialogueFinished = true;
        Frames(2);
    }
};

}  // namespace

// A launch into the Friend's fight behind the offline popup: the fight's clock waits until the
// popup is put away, and runs on while the fight is left.
TEST_F(EndOfGame, TheFriendsClockWaitsBehindTheOfflinePopup) {
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 1;  // an income that pays for the time away
    RelaunchLater(3600);
    Frames(2);
    ASSERT_TRUE(shown("offlinePopup"));
    ASSERT_TRUE(shown("friendFightGroup"));
    const float left = data().friendTimeLeft;
    Seconds(3);
    EXPECT_EQ(data().friendTimeLeft, left);
    Tap("OverlayCanvas/offlinePopup/card/ClosePopup");
    Seconds(1);
    EXPECT_LT(data().friendTimeLeft, left);
}

// Beating the Friend ends the night once: the end of the game over everything for its 55
// seconds, then the boy's way on to the arena, which a relaunch finds where it was left.
TEST_F(EndOfGame, WinningTheLastFightLeadsIntoTheEndOnce) {
    ASSERT_TRUE(shown("friendFightGroup"));
    data().friendHealth = 0;
    ASSERT_TRUE(FramesUntil([&] { return !data().friendIsAlive; }, 5));
    Frames(1);
    EXPECT_TRUE(shown("endGameGroup"));
    EXPECT_FALSE(shown("bossFightsCanvas"));
    Seconds(54);
    EXPECT_TRUE(shown("endGameGroup"));
    ASSERT_TRUE(FramesUntil([&] { return !shown("endGameGroup"); }, 2));

    // Under it the boy has begun the way to the arena; his line waits, whole, for the player.
    EXPECT_EQ(data().tutorialProgress, 97);
    EXPECT_TRUE(shown("friendGroup"));
    EXPECT_FALSE(scene().FindObjectOfType<FriendManager>()->dialogue.empty());
    Seconds(60);
    EXPECT_FALSE(shown("endGameGroup")) << "the end came twice";

    Restart();
    Seconds(60);
    EXPECT_FALSE(data().friendIsAlive);
    EXPECT_FALSE(shown("endGameGroup"));
    EXPECT_FALSE(shown("bossFightsCanvas"));
    EXPECT_EQ(data().tutorialProgress, 97);  // the boy's line is there again, where it was left
    EXPECT_TRUE(shown("friendGroup"));
}

// A later night, after an awakening brought the Dreadlings back: beating Reflex again leaves
// the Friend gone. Its last talk does not come back, and no fight against it opens.
TEST_F(EndOfGame, ReflexBeatenAgainAfterTheEndLeavesTheFriendGone) {
    data().friendIsAlive = false;
    data().reflexIsAlive = true;
    data().dialogueFinished = false;  // as the awakening leaves it
    gameData().tutorialArena01 = true;
    Frames(2);
    session().parts().bossFight->ReturnButton("reflex");
    ASSERT_TRUE(FramesUntil([&] { return shown("reflexGroup"); }, 1));
    data().reflexHealth = 0;
    ASSERT_TRUE(FramesUntil([&] { return !data().reflexIsAlive; }, 10));
    Seconds(10);
    EXPECT_NE(data().tutorialProgress, tutorial::kReflexDefeated);
    for (int line = 0; line < 12 && shown("friendGroup"); ++line) {  // whatever is said is heard out
        Seconds(1.1);
        Tap("skipButton");
    }
    Seconds(10);
    EXPECT_FALSE(shown("friendFightGroup"));
    EXPECT_FALSE(data().dialogueFinished);
    EXPECT_TRUE(shown("mainMenuGroup"));
}
