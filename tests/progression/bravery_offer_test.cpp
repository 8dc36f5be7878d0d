/*
 * Runs the timed bravery offer: its random wait, closing or accepting it, and the amount it pays.
 * Accepting adds the amount to gems, while closing leaves them alone and starts the wait again.
 */
#include <gtest/gtest.h>

#include "bosses/boss_roster.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

class BraveryOffer : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(1);
    }
    // Skips to the end of the offer's wait.
    void UntilOffered() {
        // Frames(1) lets the driver see the finished wait and open the offer. A failed ASSERT here
        // leaves this helper only, so the calling test would still run on.
        offer().timer = offer().rand;
        Frames(1);
        ASSERT_TRUE(offer().canShowTab);
    }
};

}  // namespace

TEST_F(BraveryOffer, ComesUpAfterAWholeRandomWaitAndStaysUntilAnswered) {
    const float wait = offer().rand;
    EXPECT_GE(wait, 120);
    EXPECT_LT(wait, 450);
    EXPECT_EQ(wait, std::floor(wait));
    EXPECT_FALSE(shown("offerPanel"));
    // Stops one second short of the end; the 1.1 seconds after it land about 0.1 past it.
    Seconds(wait - 1);
    EXPECT_FALSE(shown("offerPanel"));
    Seconds(1.1);
    EXPECT_TRUE(shown("offerPanel"));
    EXPECT_EQ(text("offerValueText"), "+3 Bravery");
    Seconds(30);
    EXPECT_TRUE(shown("offerPanel"));

    data().gems = HugeNumber(10.0);
    Tap("OverlayCanvas/offerLayer/offerPanel/CloseTab");
    EXPECT_EQ(data().gems, HugeNumber(10.0));
    EXPECT_FALSE(shown("offerPanel"));
    EXPECT_FALSE(offer().canShowTab);
    EXPECT_LT(offer().timer, 1);

    UntilOffered();
    Tap("GetBoost");
    EXPECT_EQ(data().gems, HugeNumber(13.0));
    EXPECT_FALSE(shown("offerPanel"));
}

TEST_F(BraveryOffer, AmountGrowsWithTheFurthestBossDefeated) {
    struct Case {
        int beaten;  // achievement flags set, in roster order
        double points;
    };
    const Case cases[] = {{0, 3},     {1, 20},   {2, 75},    {3, 550},   {4, 2000},  {5, 250000}, {6, 1.2e6},
                          {7, 5e8},   {8, 1e12}, {9, 1e15},  {10, 1e18}, {11, 1e22}, {12, 1e42},  {13, 3e43}};
    for (const Case& c : cases) {
        for (const BossRow& boss : kBosses)
            if (boss.achievement) data().*boss.achievement = boss.index() < c.beaten ? 1 : 0;
        // Count 13 brings in achievSaci from the other record; achievBagHead stays clear, since
        // setting it replaces the fixed amounts with a share of the next reset.
        gameData().achievSaci = c.beaten > 12;
        gameData().achievBagHead = 0;
        EXPECT_EQ(offer().OfferAmount(), HugeNumber(c.points)) << c.beaten;
    }
    // Past the bag head the offer is a fifth of what the next bravery reset pays, at the press.
    gameData().achievSaci = gameData().achievBagHead = 1;
    data().coins = HugeNumber(4e9);  // 40 points to get, past Fate
    UntilOffered();
    // Cleared after the frame in UntilOffered has worked out gemsToGet from the coins, so that
    // gems afterwards holds the payment alone: 40 / 5 = 8.
    data().gems = HugeNumber(0.0);
    offer().GetBoost();
    EXPECT_EQ(data().gems, data().gemsToGet / HugeNumber(5.0));
    EXPECT_NEAR(data().gems.ToDouble(), 8, 0.01);
}
