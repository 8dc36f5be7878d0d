/*
 * Exercises the bravery screen: resets and their refusals, the points a reset pays, the boost
 * those points give, and the four upgrades with their prices and bars. Balances are written
 * straight into the player's record; where a test reads derived texts, prices or bars, a frame
 * runs first so that they are worked out again.
 */
#include <gtest/gtest.h>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

class Bravery : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(2);
        game().ChangeTabs("bravery");
        Frames(1);
    }
};

}  // namespace

TEST_F(Bravery, ResetThresholdsAndTheirMessages) {
    struct Case {
        double lastBravery, sanity;
        const char* refusal;  // nullptr: the reset runs
    };
    // A first reset needs more than 1e6, so exactly 1e6 is refused and half a unit more is enough.
    // After a last reset at 1e9 the bar is 150 times that, 1.5e11, and reaching it exactly will
    // do. The last row passes the bar and fails on the ceiling.
    const Case cases[] = {
        {0, 1e6, "You need at least 1.00M of sanity."},  // 1000001 as a float, in notation
        {0, 1000000.5, nullptr},
        {1e9, 1.4e11, "You need at least 150.00B of sanity."},
        {1e9, 1.5e11, nullptr},
        {0, 1e150, "Your mind is too full to let go now. Spend some of that sanity first."},
    };
    for (const Case& c : cases) {
        data().lastBravery = HugeNumber(c.lastBravery);
        data().coins = HugeNumber(c.sanity);
        const int resets = data().braveryAmount;
        SetShown(bravery().errorGroup, false);
        bravery().Prestige();
        if (c.refusal) {
            EXPECT_EQ(bravery().errorText->text, c.refusal) << c.sanity;
            EXPECT_TRUE(shown("MainCanvas/bravery/errorGroup"));
            EXPECT_EQ(data().braveryAmount, resets);
            EXPECT_EQ(data().coins, HugeNumber(c.sanity));
            Frames(1);
            EXPECT_EQ(Sounds().back(), "negative");
        } else {
            EXPECT_EQ(data().braveryAmount, resets + 1) << c.sanity;
            // lastBravery takes the sanity held at the reset, not the points paid, and the next
            // bar is measured from it.
            EXPECT_EQ(data().lastBravery, HugeNumber(c.sanity));
            EXPECT_EQ(data().coins, HugeNumber(0.0));
        }
        Frames(1);
    }
    // The sanity checks come before the ceiling: with a huge last reset the second one speaks.
    data().lastBravery = HugeNumber(1e149);
    // 150 times 1e149 is 1.5e151, so 1e150 falls short of the bar as well as being over the
    // ceiling.
    data().coins = HugeNumber(1e150);
    bravery().Prestige();
    EXPECT_EQ(bravery().errorText->text, "You need at least " + scene().Get<Notation>().Format(HugeNumber(1.5e151), "F0") +
                                             " of sanity.");
    Seconds(3);  // the last reset's panel has gone
    Tap("CloseErrorPopup");
    EXPECT_FALSE(shown("MainCanvas/bravery/errorGroup"));
    EXPECT_EQ(Sounds().back(), "close");
}

TEST_F(Bravery, ResetPaysTheNextPointsWithBothSharesAndRewritesTheRun) {
    for (const bool braveHeart : {false, true}) {
        data().braveHeartIsBought = braveHeart;
        data().gems = HugeNumber(0.0);
        // The first pass leaves 1e9 here, which would raise the second pass's bar to 1.5e11, above
        // the 1e9 it holds.
        data().lastBravery = HugeNumber(0.0);
        data().coins = HugeNumber(1e9);  // the driver makes that 100 points to get
        data().coinsCollected = HugeNumber(3e9);
        data().clickUpgrade3Level = 40;
        data().clickLevel = 7;
        Frames(2);
        ASSERT_EQ(data().gemsToGet, HugeNumber(100.0));
        EXPECT_EQ(text("braveryToGetText"), braveHeart ? "+118 bravery if you let go now" : "+115 bravery if you let go now");
        Tap("Prestige");
        // 100 points plus 15 of the first share make 115, and braveHeartIsBought adds 3 more for
        // 118. The shares are float literals because 0.15f and 0.15 are different numbers and the
        // result is compared for equality.
        const HugeNumber expected = HugeNumber(100.0) + HugeNumber(100.0) * HugeNumber(0.15f) +
                                    (braveHeart ? HugeNumber(100.0) * HugeNumber(0.03f) : HugeNumber(0.0));
        EXPECT_EQ(data().gems, expected);
        EXPECT_EQ(data().coinsClickValue, HugeNumber(1.0));
        EXPECT_EQ(data().clickUpgrade3Level, 0);
        // Levels bought with bravery outlive the reset, while clickUpgrade3Level above starts
        // over.
        EXPECT_EQ(data().clickLevel, 7);
        EXPECT_GE(data().coinsCollected, HugeNumber(3e9));
        EXPECT_TRUE(shown("braveryPanel"));
        EXPECT_TRUE(Played("awakening"));
        Seconds(3.1);
        EXPECT_FALSE(shown("braveryPanel"));
    }
}

TEST_F(Bravery, TotalBoostFromPointsShadowsAndCampFire) {
    struct Case {
        double points, shadows;
        bool campFire;
        double boost;
    };
    // 100 points add 5 to a base of 1. The boost of 100 shadows, 2.5, multiplies the added part
    // only: 1 + 5 * 2.5 = 13.5, not 6 * 2.5 = 15. Without points nothing is added, so the last row
    // stays at 1.
    for (const Case c : {Case{0, 0, false, 1}, Case{100, 0, false, 6}, Case{100, 0, true, 6.25},
                         Case{100, 100, false, 13.5}, Case{0, 100, true, 1}}) {
        data().gems = HugeNumber(c.points);
        data().shadows = HugeNumber(c.shadows);
        data().campFireIsBought = c.campFire;
        EXPECT_DOUBLE_EQ(bravery().TotalBraveryBoost().ToDouble(), c.boost) << c.points << " " << c.shadows;
    }
    data().gems = HugeNumber(100.0);
    data().shadows = HugeNumber(0.0);
    data().campFireIsBought = false;
    Frames(1);
    EXPECT_EQ(text("braveryBoostValue"), "6.00x");
    EXPECT_EQ(text("gemsText"), "100");
}

TEST_F(Bravery, UpgradesBuyUpToTheirCapAndOnlyWithEnoughPoints) {
    struct Case {
        int id;
        int PlayerData::*level;
        int cap;
    };
    for (const Case c : {Case{0, &PlayerData::clickLevel, 30}, Case{1, &PlayerData::productionLevel, 50},
                         Case{2, &PlayerData::criticalLevel, 20}, Case{3, &PlayerData::braveryLevel, 10}}) {
        data().*c.level = c.cap - 1;
        Frames(1);
        // A copy of the price of the last level below the cap; costs moves on to the next price
        // once the buy goes through, and the remainder is checked against the old one.
        const HugeNumber price = bravery().costs[static_cast<size_t>(c.id)];
        data().gems = price * HugeNumber(0.999);
        const size_t sounds = Sounds().size();
        Tap("BuyUpgrade(" + std::to_string(c.id) + ")");
        EXPECT_EQ(data().*c.level, c.cap - 1) << "short of points";
        EXPECT_EQ(Sounds().size(), sounds) << "a refused buy is silent";

        data().gems = price * HugeNumber(1.5);
        Tap("BuyUpgrade(" + std::to_string(c.id) + ")");
        EXPECT_EQ(data().*c.level, c.cap);
        EXPECT_EQ(data().gems, price * HugeNumber(1.5) - price);
        EXPECT_EQ(Sounds().back(), "buy");
        EXPECT_EQ(bravery().costText[static_cast<size_t>(c.id)]->text, "Max");
        // A row at its cap still fills towards the price of the next level.
        data().gems = bravery().costs[static_cast<size_t>(c.id)] * HugeNumber(0.25);
        Frames(1);
        EXPECT_FLOAT_EQ(bravery().bars[static_cast<size_t>(c.id)]->fillAmount(), 0.25f);

        data().gems = HugeNumber(1e300);
        Tap("BuyUpgrade(" + std::to_string(c.id) + ")");
        EXPECT_EQ(data().*c.level, c.cap) << "at the cap";
    }
    // The first row left clickLevel at 30, and the price formula runs on past the cap.
    EXPECT_EQ(bravery().costClick(), HugeNumber(30.0) * HugeNumber::Pow(HugeNumber(6.5), 30));
}

TEST_F(Bravery, RowsShowTheNextLevelAndBarsStayFiniteForAnyBalance) {
    data().clickLevel = 2;
    Frames(1);
    EXPECT_EQ(bravery().costText[0]->text, "Level 2\nSteady hands: every tap holds on 1.5 times harder\nCost: " +
                                               scene().Get<Notation>().Format(HugeNumber(30 * 6.5 * 6.5), "F0") + " Bravery");
    struct Case {
        double points;
        float fill;
    };
    // Beyond a float's range the points used to turn infinite in the bar's division.
    for (const Case c : {Case{0, 0}, Case{30 * 6.5 * 6.5 / 2, 0.5f}, Case{1e39, 1}, Case{1e300, 1}}) {
        // At level 2 the price is 30 * 6.5 * 6.5 = 1267.5, so half of it fills 0.5, and a balance
        // far above the price stops at 1.
        data().gems = HugeNumber(c.points);
        Frames(1);
        EXPECT_FLOAT_EQ(bravery().bars[0]->fillAmount(), c.fill) << c.points;
    }
}
