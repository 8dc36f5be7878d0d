// The tap: its credit, the tutorial nudge, critical taps, the streak feedback and the floating
// number; and the rule both rolls of a tap follow.
#include <set>

#include "../app/game_fixture.hpp"
#include "core/tap_rolls.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/tween.hpp"

namespace {

class TapTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
        data().tutorialFinished = true;
        data().tutorialProgress = 8;  // the Friend is idle
    }
    // Counts the critical texts in the whole scene. Destroyed nodes can still turn up in the walk,
    // so they are left out.
    int CritTexts() {
        int n = 0;
        scene().ForEachNode([&](engine::Node& node) { n += node.name == "crit" && !node.destroyed(); });
        return n;
    }
};

// Tries the rule on the full range of draws instead of rolling at random, so the counts are exact.
// Of 999 draws, p points hit p - 1: 2 points hit one and 500 hit 499. From 1000 points up the
// count stays at 999, and at 1 or below it is 0.
TEST(TapRolls, HitsOneDrawInNineHundredNinetyNinePerPointAboveOne) {
    const struct {
        int points;
        int hits;
    } cases[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {500, 499}, {999, 998}, {1000, 999}, {5000, 999}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int draw = kRollLowest; draw < kRollEnd; ++draw) hits += RollHits(draw, c.points);
        EXPECT_EQ(hits, c.hits) << c.points << " points";
    }
}

TEST_F(TapTest, NewGameEarnsTenPerTapAndNothingPerSecond) {
    const HugeNumber before = data().coins;
    Tap("Click");
    Tap("Click");
    EXPECT_EQ(data().coins, before + HugeNumber(20));
    EXPECT_EQ(data().sanityClicking, HugeNumber(20));
    EXPECT_EQ(data().clicks, 2);
    EXPECT_EQ(game().TotalCoinsPerSecond(), HugeNumber(0));
    // Time alone must add nothing, so the coins still stand at the two taps' 20.
    Seconds(3);
    EXPECT_EQ(data().coins, before + HugeNumber(20));
}

TEST_F(TapTest, CriticalTapPaysItsMultipleAndShowsIt) {
    // A critical tap pays the plain 10 plus the multiple of it: 10 + 150 * 10 = 1510 at level 0.
    // Level 20 raises the multiple by 60, to 210, and the gain to 2110.
    const struct {
        int criticalLevel;
        double gain;
        const char* text;
    } cases[] = {{0, 10 + 150 * 10, "150x Crit!"}, {20, 10 + 210 * 10, "210x Crit!"}};
    for (const auto& c : cases) {
        data().criticalChanceLevel = 1000;  // every draw hits
        data().criticalLevel = c.criticalLevel;
        // Read again in each round, because the totals carry over from the case before.
        const HugeNumber coins = data().coins, collected = data().coinsCollected, clicking = data().sanityClicking;
        const int crits = data().crits;
        game().Click();
        EXPECT_EQ(data().coins, coins + HugeNumber(c.gain));
        EXPECT_EQ(data().coinsCollected, collected + HugeNumber(c.gain));
        EXPECT_EQ(data().sanityClicking, clicking + HugeNumber(10)) << "the extra is not sanity from taps";
        EXPECT_EQ(data().crits, crits + 1);
        engine::Node* crit = game().critSpawn->Find("crit");
        ASSERT_NE(crit, nullptr);
        EXPECT_EQ(crit->GetComponent<engine::Label>()->text, c.text);
        // The old text must be gone before the next case, or Find could return it instead of the
        // new one.
        Seconds(1.6);
        EXPECT_EQ(CritTexts(), 0) << "the text removes itself";
    }
}

TEST_F(TapTest, NoCriticalDrawWithoutTheUpgrade) {
    data().blessingBonus = 5000;  // chance points alone do not open the roll
    data().monsterShop_CriticalChanceChapter05 = 5000;
    for (int i = 0; i < 200; ++i) game().Click();
    EXPECT_EQ(data().crits, 0);
    // The upgrade now opens the roll, but with the bonuses back at 0 its single point hits none of
    // the draws.
    data().criticalChanceLevel = 1;
    data().blessingBonus = 0;
    data().monsterShop_CriticalChanceChapter05 = 0;
    for (int i = 0; i < 2000; ++i) game().Click();
    EXPECT_EQ(data().crits, 0) << "one point never hits";
}

TEST_F(TapTest, TripleSixPaysSoulsPerTap) {
    data().tripleSixIsBought = true;
    const HugeNumber souls = data().souls;
    game().Click();
    EXPECT_EQ(data().souls, souls + HugeNumber(0.0001));
}

TEST_F(TapTest, TutorialMovesOnWithTheTapThatReachesTen) {
    data().coinsCollected = 0;
    // Two taps are needed: the first brings the collected total to 5 and leaves the progress at 3,
    // the second reaches 10 and moves it to 4.
    data().coinsClickValue = 0.5;  // 5 per tap
    data().tutorialProgress = 3;
    game().Click();
    EXPECT_EQ(data().tutorialProgress, 3);
    game().Click();
    EXPECT_EQ(data().tutorialProgress, 4);
}

TEST_F(TapTest, StreakFeedbackAtExactCounts) {
    engine::Image& feedback = *game().feedbackImage;
    for (int i = 0; i < 124; ++i) game().Click();
    Frames(1);
    // Sprite 6 is what the image shows while there is no streak feedback.
    EXPECT_EQ(feedback.sprite, game().feebackSprites[6]);
    game().Click();  // the 125th
    EXPECT_EQ(feedback.sprite, game().feebackSpritesEn_US[0]);
    EXPECT_TRUE(scene().tweens().IsPlaying("feedback"));
    // A made-up value that stays only if the next tap does not write the sprite.
    feedback.sprite = "marker";
    game().Click();  // the 126th changes nothing
    EXPECT_EQ(feedback.sprite, "marker");
    // 126 taps so far and 249 more make 375, the second count that brings feedback.
    for (int i = 0; i < 249; ++i) game().Click();  // the 375th
    EXPECT_EQ(feedback.sprite, game().feebackSpritesEn_US[1]);

    Seconds(2.05);  // a pause of 2 s ends the streak
    EXPECT_EQ(game().clickCount, 0);
    EXPECT_EQ(feedback.sprite, game().feebackSprites[6]);
    for (int i = 0; i < 125; ++i) game().Click();
    EXPECT_EQ(feedback.sprite, game().feebackSpritesEn_US[0]) << "a new streak counts from 1";
}

TEST_F(TapTest, FloatingNumberShowsThePlainTapValueWhereTheTapWas) {
    data().criticalChanceLevel = 1000;
    Tap("Click");
    engine::Node* number = nullptr;
    scene().ForEachNode([&](engine::Node& n) {
        if (n.name == "sanityValueText" && !n.destroyed()) number = &n;
    });
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->parent(), game().sanityTarget);
    // The label's text carries markup, so the value is looked for between its tags. It is 10
    // although the tap was critical.
    EXPECT_NE(number->GetComponent<engine::Label>()->text.find(">10<"), std::string::npos)
        << number->GetComponent<engine::Label>()->text;
    const engine::Vec2 tapped = node("Click").Center();
    const engine::Vec2 shown = number->Center();
    EXPECT_NEAR(shown.x, tapped.x, 1);
    // A smaller y is higher on the screen. The margin of 1 allows for a number that has hardly
    // moved yet.
    EXPECT_LT(shown.y, tapped.y + 1) << "it rises from the tap";
}

TEST_F(TapTest, TapBurstAppearsAndGoes) {
    Tap("Click");
    engine::Node* burst = game().sanityTarget->Find("clickFx");
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->GetComponent<engine::ParticleEmitter>()->aliveCount(), 0);
    // The burst must remove itself, or each tap would leave another node under sanityTarget.
    Seconds(1.3);
    EXPECT_EQ(game().sanityTarget->Find("clickFx"), nullptr);
}

TEST_F(TapTest, OnAPhoneTheNumberWaitsForTheLiftedFinger) {
    // Replaces the scene's platform, so the taps below follow the phone's rules.
    scene().Provide(std::make_shared<engine::Platform>(engine::PlatformKind::Android));
    const HugeNumber coins = data().coins;
    // The coins are paid at once, but without a lifted finger there is no place to show a number.
    game().Click();  // the automatic tap: no finger at all
    EXPECT_EQ(data().coins, coins + HugeNumber(10));
    EXPECT_EQ(game().sanityTarget->Find("sanityValueText"), nullptr);
    Tap("Click");  // the finger lifts in the frame the tap lands
    EXPECT_NE(game().sanityTarget->Find("sanityValueText"), nullptr);
}

TEST_F(TapTest, GainSanityLevels) {
    // Only levels 0 to 2 pay, each a thousand times the one before; a level outside that range
    // adds nothing.
    const struct {
        int level;
        double gain;
    } cases[] = {{0, 1e6}, {1, 1e9}, {2, 1e12}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        const HugeNumber coins = data().coins, collected = data().coinsCollected;
        game().GainSanity(c.level);
        EXPECT_EQ(data().coins, coins + HugeNumber(c.gain)) << c.level;
        EXPECT_EQ(data().coinsCollected, collected + HugeNumber(c.gain)) << c.level;
    }
}

}  // namespace

TEST_F(TapTest, QuickCriticalTapsFanTheirNumbersOutAndKeepOneCriticalText) {
    data().criticalChanceLevel = 1000;  // every tap is critical
    for (int i = 0; i < 5; ++i) Tap("Click");
    // Holds the distinct whole-pixel x positions, so numbers lying in the same column count once.
    std::set<int> columns;
    scene().ForEachNode([&](engine::Node& n) {
        if (n.name == "sanityValueText" && !n.destroyed()) columns.insert(static_cast<int>(n.Center().x));
    });
    EXPECT_GE(columns.size(), 3u) << "the numbers spread, not stacked on one spot";
    int critTexts = 0;
    // Unlike CritTexts, this also leaves out inactive nodes, so it counts only critical texts that
    // are switched on. Five quick critical taps must leave one, not a pile of five.
    for (engine::Node* n : game().critSpawn->children())
        if (n->activeSelf() && !n->destroyed()) ++critTexts;
    EXPECT_EQ(critTexts, 1);
}
