// The arena bosses: their gates on the selection page, the fight, and the first win's line.
#include "arena/arena_boss_fight.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

// Opens the arena on its boss page and runs one frame, so each test starts with the page already
// updated. The helpers only write to the game's records. What the page shows follows at the next
// frame, so a test runs one between a change and its check.
class ArenaBosses : public ArenaFixture {
protected:
    ArenaBossFight& fight() { return Get<ArenaBossFight>(); }
    void SetUp() override {
        ArenaFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("arena");
        Get<ArenaManager>().ChangeTabs("boss");
        Frames(1);
    }
    // Every boss before index beaten, Reflex too.
    // The rank follows the blood points every frame the arena shows.
    void Rank(int r) { gameData().bloodPoints = arena::RankThresholds()[static_cast<size_t>(r)]; }
    // Only clears flags, so calls with a rising index build on each other and no boss comes back
    // to life. With index 0 the loop does nothing and Reflex alone falls, which leaves the first
    // boss next.
    void BeatenUpTo(int index) {
        data().reflexIsAlive = false;
        for (int i = 0; i < index; ++i) gameData().*kArenaBosses[static_cast<size_t>(i)].alive = false;
    }
};

TEST_F(ArenaBosses, TheGatesAskForSanityAndRank) {
    const auto& tr = scene().Get<engine::Localization>();
    fight().explanationText->text = "untouched";
    Frames(1);
    EXPECT_EQ(fight().explanationText->text, "untouched");  // Reflex lives: nothing is written

    // The first boss opens at rank 13 with 1e90 coins, which the gate reads as sanity. Rank 12
    // with no coins then fails both conditions at once.
    BeatenUpTo(0);
    data().coinsCollected = 1e90;
    Rank(13);
    Frames(1);
    EXPECT_EQ(fight().explanationText->text, tr.Text("readyToFight"));
    EXPECT_TRUE(fight().fightBtn->interactable);
    Rank(12);
    data().coinsCollected = 0;
    Frames(1);
    const std::string text = fight().explanationText->text;
    // With both conditions unmet the two demands share one label, parted by a blank line, sanity
    // before rank.
    EXPECT_NE(text.find("\n\n"), std::string::npos);
    EXPECT_LT(text.find(tr.Text("underworldText")), text.find(tr.Text("required")));
    EXPECT_FALSE(fight().fightBtn->interactable);

    // Nine beaten bosses, indices 0 to 8, leave index 9 next, which opens at 1e144 coins and rank
    // 39.
    BeatenUpTo(9);
    data().coinsCollected = 1e144;
    Rank(39);
    Frames(1);
    EXPECT_TRUE(fight().fightBtn->interactable);
    // The mule was the last one standing. Without it no gate is left to describe, so the text
    // empties and the button shuts.
    gameData().muleIsAlive = false;
    Frames(1);
    EXPECT_EQ(fight().explanationText->text, "");
    EXPECT_FALSE(fight().fightBtn->interactable);
}

TEST_F(ArenaBosses, AShutFightSaysWhyWhereThePageHasNothingToAsk) {
    const auto& tr = scene().Get<engine::Localization>();
    // Bound once and read again after each frame, so every check sees the label's current text.
    const engine::Label& reason = *node("shutReason").GetComponent<engine::Label>();
    Frames(1);
    EXPECT_EQ(reason.text, tr.Text("arenaBossesAfterReflex"));
    EXPECT_FALSE(fight().fightBtn->interactable);
    BeatenUpTo(0);
    Frames(1);
    EXPECT_EQ(reason.text, "") << "the gate's own line says what it asks";
    BeatenUpTo(kArenaBossCount);
    Frames(1);
    EXPECT_EQ(reason.text, tr.Text("arenaBossesAllBeaten"));
}

TEST_F(ArenaBosses, AFightTakesTheNextBossWithItsHealthAndTime) {
    // The first and the last boss: index 0 has 1e28 health and 120 seconds, index 9 has 1e80 and
    // 45.
    const std::tuple<int, double, float> kCases[] = {{0, 1e28, 120}, {9, 1e80, 45}};
    for (auto [index, health, seconds] : kCases) {
        BeatenUpTo(index);
        // The argument is 0 in both cases, yet bossIndex follows the flags: the fight picks the
        // first boss still alive. Called directly, it starts without the sanity and rank the
        // button asks for.
        fight().Fight(0);
        EXPECT_EQ(fight().bossIndex, index);
        EXPECT_EQ(fight().maxHealth, HugeNumber(health));
        EXPECT_FLOAT_EQ(fight().maxTime, seconds);
        EXPECT_TRUE(Shown(fight().bosses[static_cast<size_t>(index)]));
        // Closing goes back to the main screen, so the arena has to be opened again before the
        // next case.
        fight().Close();
        game().ChangeTabs("arena");
    }
}

TEST_F(ArenaBosses, TheWayOutLeavesTheFightAndTheMasterWaitsWhole) {
    BeatenUpTo(0);
    // This fight starts by a tap on the button, so sanity and rank must meet the first boss's gate
    // and a frame must pass before the button takes it.
    data().coinsCollected = 1e90;
    Rank(13);
    Frames(1);
    FriendAtRest();  // past the Friend's words on Reflex's death
    Frames(1);
    Tap("Fight(0)");
    ASSERT_TRUE(Shown(fight().bossFightGroup));
    fight().health = fight().maxHealth * HugeNumber(0.5);  // half beaten
    EXPECT_EQ(session().Unreachable(node("Close()")), "") << "a finger reaches it, as --tap does";
    EXPECT_TRUE(SavesBoth([&] { Tap("Close()"); }));
    EXPECT_FALSE(Shown(fight().bossFightGroup));
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    EXPECT_FALSE(Shown(fight().defeatTab)) << "leaving is no defeat";
    EXPECT_TRUE(gameData().saciIsAlive);
    EXPECT_EQ(gameData().achievSaci, 0);

    game().ChangeTabs("arena");
    // The arena reopens on its main page, so the boss tab has to be chosen again before its button
    // can be tapped.
    Get<ArenaManager>().ChangeTabs("boss");
    Frames(1);
    Tap("Fight(0)");
    EXPECT_EQ(fight().health, fight().maxHealth);
    // The back key leaves it too, and the arena opens on its own page again, not on the fight.
    Key(engine::Key::Escape);
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
    game().ChangeTabs("arena");
    Frames(1);
    EXPECT_FALSE(Shown(fight().bossFightGroup));
}

TEST_F(ArenaBosses, AFirstWinMovesTheFriendOnceAndATimeOutChangesNothing) {
    BeatenUpTo(3);
    // Any value but 0 would do: it makes the reset at the start of a fight visible.
    Get<ArenaManager>().damageIncreaseCount = 4;
    fight().Fight(0);
    EXPECT_EQ(Get<ArenaManager>().damageIncreaseCount, 0);
    // Less than one frame's time, so the clock runs out within the next two frames while the boss
    // still has health.
    fight().currentTime = 0.001f;
    Frames(2);
    EXPECT_TRUE(gameData().kushisakeIsAlive);
    EXPECT_TRUE(Shown(fight().defeatTab));
    fight().CloseDefeat();

    game().ChangeTabs("arena");
    fight().Fight(0);
    fight().health = 0;
    // Zero health is judged only when a frame runs, so the win and its saves both happen inside
    // this call.
    EXPECT_TRUE(SavesBoth([&] { Frames(1); }));
    EXPECT_FALSE(gameData().kushisakeIsAlive);
    EXPECT_EQ(gameData().achievKushisake, 1);
    // The Friend's step is the first boss step plus the boss's index, here 3.
    EXPECT_EQ(data().tutorialProgress, kArenaBossFirstStep + 3);
    EXPECT_FALSE(Shown(fight().bossFightGroup));

    // After the awakening brings it back, a second win leaves the Friend where it is.
    gameData().kushisakeIsAlive = true;
    // A step unlike the one the first win set, so a second move would show.
    data().tutorialProgress = 8;
    game().ChangeTabs("arena");
    fight().Fight(0);
    fight().health = 0;
    Frames(1);
    EXPECT_FALSE(gameData().kushisakeIsAlive);
    EXPECT_EQ(data().tutorialProgress, 8);
}

TEST_F(ArenaBosses, AKillInTheFrameTheTimeRunsOutIsAWin) {
    BeatenUpTo(0);
    fight().Fight(0);
    // Both ends are set before a single frame runs, so one update meets them together and the win
    // has to be settled before the time-out.
    fight().health = 0;
    fight().currentTime = 0.001f;
    Frames(1);
    EXPECT_FALSE(Shown(fight().defeatTab)) << "no defeat over the win";
    EXPECT_FALSE(gameData().saciIsAlive);
    EXPECT_EQ(gameData().achievSaci, 1);
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());
}

}  // namespace
