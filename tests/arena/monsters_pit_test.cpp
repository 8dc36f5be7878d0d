// The twins' pit: two monsters in turn, struck with the damage the last run started with,
// measured against fixed values whatever they start with; it never ends a fight by itself.
#include "arena/arena_monsters_controller.hpp"
#include "core/smooth_bar.hpp"
#include "engine/tween.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

class MonstersPitTest : public ArenaFixture {
protected:
    ArenaMonstersController& fight() { return Get<ArenaMonstersController>(); }
    void SetUp() override {
        // The base fixture has to be up before the tabs can be used. The damage is set before the
        // pit opens and is what one blow takes, so the tests below count in steps of 100,000.
        ArenaFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("arena");
        Frames(1);
        gameData().mythicalDreadlingDamage = 100000;
        Tap("ArenaTabs(pit)");
        Frames(1);
    }
    // Monster i brought in as a kill brings it, with the fight shown again.
    void Bring(int i) {
        // The index goes in first, since the restart brings in the monster that rand points to.
        fight().rand = i;
        fight().RestartBoss();
        fight().UpdateUI();
        // Stands in for FaceIt(), which is how the player gets the fight node shown.
        fight().node().SetActive(true);
    }
    // The bar's goal, not its drawn length, so a test need not wait for the smoothing.
    double Target(SmoothBar* bar) { return bar->targetValue.ToDouble(); }
};

TEST_F(MonstersPitTest, TheFirstFrameBringsAMonsterThatWaitsToBeFaced) {
    ASSERT_TRUE(shown("pitScreen"));
    EXPECT_FALSE(fight().node().activeSelf());
    EXPECT_TRUE(shown("FaceIt()"));
    // Either twin may come first, so the checks follow rand, and 1 - i is the other one.
    const int i = fight().rand;
    EXPECT_TRUE(fight().bosses[static_cast<size_t>(i)]->activeSelf());
    EXPECT_FALSE(fight().bosses[static_cast<size_t>(1 - i)]->activeSelf());
    EXPECT_EQ(fight().bossNameText->text, scene().Get<engine::Localization>().Text(i == 0 ? "pitTwin0" : "pitTwin1"));
    EXPECT_EQ(fight().health, fight().maxHealth);
    EXPECT_NE(fight().bossNameText->text, "");

    Tap("FaceIt()");
    EXPECT_TRUE(fight().node().activeSelf());
    EXPECT_FALSE(shown("FaceIt()"));
    const HugeNumber before = fight().health;
    Tap("Attack()");
    EXPECT_EQ(fight().health, before - HugeNumber(100000));
}

TEST_F(MonstersPitTest, BarsAndLabelMeasureAgainstTheFixedValues) {
    // Both start above the fixed measures, 500,000 health for the first and 30 seconds for the
    // second, to show that the measures do not come from this table.
    fight().enemyData[0] = {"pitTwin0", HugeNumber(800000), 40};
    fight().enemyData[1] = {"pitTwin1", HugeNumber(1000000), 60};
    Bring(0);
    Frames(1);
    EXPECT_EQ(fight().healthText->text, "800000/500000");
    // 800000 / 500000 is 1.6, so the bar is held at full until health drops below 500,000.
    EXPECT_DOUBLE_EQ(Target(fight().healthBar), 1);
    fight().health = 499999;
    Frames(1);
    EXPECT_LT(Target(fight().healthBar), 1);

    Bring(1);
    EXPECT_FLOAT_EQ(fight().maxTime, 30);
    EXPECT_FLOAT_EQ(fight().currentTime, 60);
    // 60 - 29 leaves 31 seconds, still above the measure of 30; two more leave 29, and the bar
    // starts to fall.
    Seconds(29);
    EXPECT_DOUBLE_EQ(Target(fight().timeBar), 1);
    Seconds(2);
    EXPECT_LT(Target(fight().timeBar), 1);
}

TEST_F(MonstersPitTest, TimeRunningOutEndsNothing) {
    Bring(1);
    const HugeNumber health = fight().health;
    Seconds(31);
    // The clock runs on below zero, so code that reads it must cope with negative time.
    EXPECT_LT(fight().currentTime, 0);
    EXPECT_TRUE(fight().node().activeSelf());
    EXPECT_EQ(fight().health, health);
    EXPECT_TRUE(fight().bosses[1]->activeSelf());
}

TEST_F(MonstersPitTest, BlowsWhileSteppedBackKillOnlyOnceShownAgain) {
    Bring(0);
    Frames(1);
    // Attack() still lands with the node hidden, but the check for a kill waits until it is
    // active. Health can therefore rest below zero, here at -100,000, across several frames.
    fight().node().SetActive(false);
    for (int i = 0; i < 6; ++i) fight().Attack();  // 600,000 against 500,000
    Frames(2);
    EXPECT_LT(fight().health, HugeNumber(0));
    fight().node().SetActive(true);
    Frames(1);
    EXPECT_FALSE(fight().node().activeSelf());  // the kill: the next monster waits to be faced
    EXPECT_EQ(fight().health, fight().maxHealth);
    EXPECT_TRUE(scene().tweens().IsPlaying("showBoss"));
}

TEST_F(MonstersPitTest, WithoutARunTheBlowsDoNothing) {
    // Set before the monster is brought in, so the whole fight runs on a strength of zero.
    gameData().mythicalDreadlingDamage = 0;
    Bring(0);
    const HugeNumber health = fight().health;
    Tap("Attack()");
    EXPECT_EQ(fight().health, health);
    // The label has to state the zero, not stay blank.
    EXPECT_NE(text("strengthText").find(" 0"), std::string::npos);
}

}  // namespace
