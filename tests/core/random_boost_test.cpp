// Random boosts: the bar after start and between objects, the lucky roll, catching an object,
// the five kinds and their 10 seconds, and an object left alone.
#include "../app/game_fixture.hpp"
#include "core/random_boost_click.hpp"

namespace {

class RandomBoost : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
        FriendAtRest();
        DeveloperSwitch(true);  // no tutorial prompt opens another screen over the boosts
    }
    // Looks only under the spawn point that randomSpawn names at this moment. The tests read a
    // null result as "no object", so it serves for both presence and absence.
    engine::Node* BoostObject() {
        return game().randSpawn.at(static_cast<std::size_t>(game().randomSpawn))->Find("CollectBoost");
    }
    bool AnyBoost() {
        const PlayerData& d = data();
        return d.randBoostLuck || d.randomBoostBomb || d.randomBoostDiamond || d.randomBoostGrape || d.randomBoostPoison;
    }
    // A lucky tap once objects are allowed, then the object of the given kind in the next frame.
    void CallObject(int kind) {
        // At 1000 points the roll hits on any draw, so a single tap is enough. Objects must
        // already be allowed, which is why the callers first let 12.5 s pass.
        data().boostChanceLevel = 1000;
        game().Click();
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(game().generate);
        // The kind must be set between the tap and the next frame, because that frame builds the
        // object from randomNumber.
        game().randomNumber = kind;
        Frames(1);
        ASSERT_NE(BoostObject(), nullptr);
    }
};

TEST_F(RandomBoost, NoObjectForTwelveSecondsAfterStart) {
    data().boostChanceLevel = 1000;  // every roll is lucky
    const HugeNumber souls = data().souls;
    // Eleven taps a second apart take the clock to about 11 s, still inside the bar. The 1.1 s
    // after the loop brings it to about 12.1 s, just past the bar.
    for (int second = 0; second < 11; ++second) {
        game().Click();
        Seconds(1);
    }
    EXPECT_FALSE(game().generate);
    EXPECT_EQ(data().souls, souls) << "no lucky roll while objects are barred";
    Seconds(1.1);
    game().Click();
    EXPECT_TRUE(game().generate);
    // The lucky tap itself pays between 0.25 and 2 souls, so the test can only check a range.
    EXPECT_GE(data().souls, souls + HugeNumber(0.25));
    EXPECT_LE(data().souls, souls + HugeNumber(2.0));
    Frames(1);
    ASSERT_NE(BoostObject(), nullptr);
    EXPECT_EQ(BoostObject()->GetComponent<engine::Image>()->sprite, game().randSprite[game().randomNumber]);
}

TEST_F(RandomBoost, OnePointNeverCallsAnObject) {
    Seconds(12.5);
    data().boostChanceLevel = 1;
    // One point hits no draw at all, so the number of taps cannot make this test fail by chance.
    for (int i = 0; i < 3000; ++i) game().Click();
    EXPECT_FALSE(game().generate);
}

TEST_F(RandomBoost, EachKindMultipliesForTenSecondsAfterTheObjectHasGone) {
    // The base values are 10 per tap and 7500 per second, and each kind raises one of them. Kind 0
    // makes 100 times the tap value, 10 * 100 = 1000, and kind 4 makes 5 times the income, 7500 *
    // 5 = 37500.
    const struct {
        int kind;
        double perTap, perSecond;
    } cases[] = {{0, 1000, 7500}, {1, 50, 7500}, {2, 10, 750'000}, {3, 100, 7500}, {4, 10, 37'500}};
    for (const auto& c : cases) {
        // A new game earns nothing per second, and a multiple of zero would show nothing.
        data().productionUpgrade1Level = 1;
        Seconds(12.5);
        CallObject(c.kind);
        Tap("CollectBoost");
        Seconds(0.35);
        EXPECT_EQ(BoostObject(), nullptr) << "gone 0.3 s after the tap";
        EXPECT_EQ(game().TotalClickValue(), HugeNumber(c.perTap)) << c.kind;
        EXPECT_EQ(game().TotalCoinsPerSecond(), HugeNumber(c.perSecond)) << c.kind;
        // The checks close in on the end of the boost: it still runs about 0.35 + 9.5 = 9.85 s
        // after the tap and is over 0.5 s later, at about 10.35 s.
        Seconds(9.5);
        EXPECT_TRUE(AnyBoost()) << c.kind << ": still running 10 s after the tap";
        Seconds(0.5);
        EXPECT_FALSE(AnyBoost()) << c.kind;
        EXPECT_EQ(data().boostCooldown, 0);
    }
}

TEST_F(RandomBoost, ObjectLeftAloneVanishesWithoutABoost) {
    Seconds(12.5);
    CallObject(0);
    // The object is still there after 5.9 s and gone after 6.1 s, which puts its life at about 6
    // s.
    Seconds(5.9);
    EXPECT_NE(BoostObject(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(BoostObject(), nullptr);
    EXPECT_FALSE(AnyBoost());
}

TEST_F(RandomBoost, CatchingOneEndsTheRunningBoost) {
    Seconds(12.5);
    data().randomBoostGrape = true;
    // Three seconds are left and calling the object takes one frame, so the grape boost can only
    // end through the tap, not by running out.
    data().boostCooldown = 3;
    CallObject(1);
    Tap("CollectBoost");
    EXPECT_FALSE(data().randomBoostGrape);
    EXPECT_TRUE(data().randomBoostBomb);
}

}  // namespace
