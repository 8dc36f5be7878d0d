// The old man's shop on the running game: offers, buying, skipping, levels opening and what the
// cards give.
#include <map>
#include <string>

#include "../app/game_fixture.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "worlds/monster_shop_manager.hpp"

namespace {

// Levels count from 1, so level 1 gives monsterUpgrades and level 5 monsterUpgrades05; a level
// outside 1 to 5 would index past the table. The result refers into the record passed in, so
// writing through it changes what has been bought.
BoolArray& Cards(PlayerData& d, int level) {
    BoolArray* const levels[] = {&d.monsterUpgrades, &d.monsterUpgrades02, &d.monsterUpgrades03,
                                 &d.monsterUpgrades04, &d.monsterUpgrades05};
    return *levels[level - 1];
}

// Arranges shop states by writing the record directly, then drives the shop by taps or direct
// calls. Calling OnlyLeft before Open leaves the draw a single choice, which makes a random offer
// predictable.
class MonsterShop : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
    }
    MonsterShopManager& shop() { return *scene().FindObjectOfType<MonsterShopManager>(); }
    // Goes the way a player does, with half a second of frames after each step so the screen has
    // settled. To open the shop a second time, tests go back to the main tab first.
    void Open() {
        game().ChangeTabs("monster");
        Seconds(0.5);
        Tap("OpenShop");
        Seconds(0.5);  // the shelf has slid in
    }
    // Levels below `level` sold out and their Dreadlings dead, so `level` is the one that offers.
    void ReachLevel(int level) {
        // The first entry guards level 2, so the table is one shorter than the levels.
        // ReachLevel(3) sells out levels 1 and 2 and clears longFingerisAlive and witchIsAlive;
        // ReachLevel(1) changes nothing.
        bool PlayerData::*const gates[] = {&PlayerData::longFingerisAlive, &PlayerData::witchIsAlive,
                                           &PlayerData::edwardWoodsIsAlive, &PlayerData::meowIsAlive};
        for (int below = 1; below < level; ++below) {
            Cards(data(), below).assign(14, true);
            data().*gates[below - 1] = false;
        }
    }
    // Only `card` left unbought on its level, so the next draw offers it.
    void OnlyLeft(int level, int card) {
        // Cards are numbered 0 to 13. This runs first because it fills only the levels below; the
        // chosen level is then sold out except for the one card.
        ReachLevel(level);
        Cards(data(), level).assign(14, true);
        Cards(data(), level)[static_cast<std::size_t>(card)] = false;
    }
    // Level 1's buttons carry no level number: Buy(1, 3) is "BuyUpgrade(3)", while Buy(2, 12) is
    // "BuyUpgrade2(12)".
    static std::string Buy(int level, int card) {
        return "BuyUpgrade" + (level == 1 ? std::string() : std::to_string(level)) + "(" + std::to_string(card) + ")";
    }
};

// Sanity keeps coming in while frames pass, so the exact charges are read around direct calls.
TEST_F(MonsterShop, CardsChargeTheirPrices) {
    struct Case {
        int level, card;
        HugeNumber charged;
    };
    // 499,999,993,495,552 is 5e14 rounded to single precision, where neighbouring values lie
    // 33,554,432 apart. The balance must end at exactly zero, so the expected price has to be the
    // rounded one.
    for (const Case& c : {Case{1, 0, 100}, Case{1, 13, 1666}, Case{3, 0, HugeNumber(499'999'993'495'552.0)},
                          Case{3, 12, HugeNumber(1e15f)}, Case{5, 0, HugeNumber(5e26f)}}) {
        OnlyLeft(c.level, c.card);
        Open();
        // A card that is not on offer is refused whatever the balance, so without this the "short"
        // check below could pass for the wrong reason.
        ASSERT_EQ(data().randNumber, c.card);
        // Short by a millionth of the price or by 1, whichever is more: 99 for a price of 100,
        // 1665 for 1666. At 5e26 a difference of 1 could vanish in rounding.
        data().coins = c.charged - HugeNumber::Max(c.charged * 1e-6, 1);
        shop().BuyUpgrade(c.level, c.card);
        EXPECT_FALSE(Cards(data(), c.level)[static_cast<std::size_t>(c.card)]) << "short " << c.level << "/" << c.card;
        data().coins = c.charged;  // exactly the price is enough
        shop().BuyUpgrade(c.level, c.card);
        EXPECT_TRUE(Cards(data(), c.level)[static_cast<std::size_t>(c.card)]) << c.level << "/" << c.card;
        EXPECT_EQ(data().coins, HugeNumber(0)) << c.level << "/" << c.card;
        // Leaves the shop so that the next case's Open draws afresh; levels sold out by earlier
        // cases stay sold out.
        game().ChangeTabs("main");
        Frames(1);
    }
}

TEST_F(MonsterShop, BuyingThroughTheOldMan) {
    data().coins = 1e6;
    Open();
    // The draw is left random here, so the card is read back instead of named, and the balance has
    // to cover whichever one comes up.
    const int offered = data().randNumber;
    EXPECT_TRUE(shown("managers(" + std::to_string(offered) + ")"));
    Tap(Buy(1, offered));
    EXPECT_TRUE(Cards(data(), 1)[static_cast<std::size_t>(offered)]);
    EXPECT_NE(data().randNumber, offered);
    EXPECT_TRUE(shown("managers(" + std::to_string(data().randNumber) + ")"));
    Tap("SkipButton(1)");
    EXPECT_EQ(data().monsterSkip_Level01, 1);
    Tap("CloseShop");
    EXPECT_FALSE(shown("shopTab"));
}

TEST_F(MonsterShop, SkipsDoubleTheirPricePerLevel) {
    Open();
    EXPECT_EQ(text("MainCanvas/monsterShopGroup/shopTab/backItems/SkipButton(1)/sanityToSkipText"),
              "2 sanity to see another card");
    // Exactly 2 + 4 + 8, so the three skips empty the balance. Each skip bought doubles the next
    // price, which makes the fourth 16.
    data().coins = 14;
    for (int paid : {2, 4, 8}) {
        const HugeNumber before = data().coins;
        shop().SkipButton(1);
        EXPECT_EQ(data().coins, before - HugeNumber(paid));
    }
    EXPECT_EQ(data().monsterSkip_Level01, 3);
    Frames(1);  // the text follows the skips bought
    EXPECT_EQ(text("MainCanvas/monsterShopGroup/shopTab/backItems/SkipButton(1)/sanityToSkipText"),
              "16 sanity to see another card");

    // Level 2 keeps its own count.
    game().ChangeTabs("main");
    ReachLevel(2);
    Open();
    // The tab index counts from 0 while the shop's calls count levels from 1, so 1 here is level
    // 2.
    EXPECT_EQ(data().monsterShopTabIndex, 1);
    data().coins = 2;
    shop().SkipButton(2);
    EXPECT_EQ(data().coins, HugeNumber(0));
    // Three skips on level 1 make its next price 2 x 2 x 2 x 2 = 16; one skip on level 2 makes its
    // next price 2 x 2 = 4.
    EXPECT_EQ(shop().SkipPrice(1), HugeNumber(16));
    EXPECT_EQ(shop().SkipPrice(2), HugeNumber(4));
}

TEST_F(MonsterShop, NothingToSkipOrBuyChargesNothing) {
    Open();
    data().coins = 1e9;
    const int offered = data().randNumber;
    // The remainder keeps the neighbour within 0 to 13: an offer of 13 gives card 0.
    const int other = (offered + 1) % 14;
    shop().BuyUpgrade(1, other);    // not on offer
    shop().BuyUpgrade(2, offered);  // a locked level
    shop().SkipButton(2);
    EXPECT_EQ(data().coins, HugeNumber(1e9));
    EXPECT_FALSE(Cards(data(), 1)[static_cast<std::size_t>(other)]);
    EXPECT_EQ(data().monsterSkip_Level02, 0);

    // The last card: bought once, then the shelf is empty and neither it nor a skip sells again.
    OnlyLeft(1, offered);
    // No new draw is needed: OnlyLeft changes only the bought flags, and the card it leaves is the
    // one already on offer.
    shop().BuyUpgrade(1, offered);
    EXPECT_EQ(data().coins, HugeNumber(1e9) - CardCharge(1, offered));
    Frames(1);
    EXPECT_TRUE(shown("MainCanvas/monsterShopGroup/shopTab/noUpgrades"));
    // Read again because the frame above may have brought income in.
    const HugeNumber after = data().coins;
    shop().BuyUpgrade(1, offered);
    shop().SkipButton(1);
    EXPECT_EQ(data().coins, after);
    EXPECT_EQ(data().monsterSkip_Level01, 0);
}

TEST_F(MonsterShop, LevelsOpenWithTheirDreadlings) {
    Cards(data(), 1).assign(14, true);
    Open();
    EXPECT_TRUE(shown("MainCanvas/monsterShopGroup/shopTab/noUpgrades"));
    EXPECT_EQ(data().monsterShopTabIndex, 0);
    EXPECT_TRUE(data().monsterUpgradeLevel02_isFirstTime);  // no offer while Longfingers lives

    data().longFingerisAlive = false;
    // The shop stays open throughout; one frame is enough for it to see the death, move to the
    // second panel and make an offer there.
    Frames(1);
    EXPECT_EQ(data().monsterShopTabIndex, 1);
    EXPECT_FALSE(data().monsterUpgradeLevel02_isFirstTime);
    EXPECT_TRUE(node("MainCanvas/monsterShopGroup/shopTab02/backItems/managers02(" + std::to_string(data().randNumber) +
                     ")").activeSelf());

    // Levels 1 to 3 sold out and Edward Woods alive: nothing on offer, the third panel opens.
    game().ChangeTabs("main");
    Cards(data(), 2).assign(14, true);
    Cards(data(), 3).assign(14, true);
    data().witchIsAlive = false;
    Open();
    EXPECT_EQ(data().monsterShopTabIndex, 2);
    EXPECT_TRUE(data().completeMonsterShop02);
    EXPECT_TRUE(data().completeMonsterShop03);
    EXPECT_TRUE(shown("MainCanvas/monsterShopGroup/shopTab03/noUpgrades"));
    EXPECT_TRUE(data().monsterUpgradeLevel04_isFirstTime);
}

TEST_F(MonsterShop, DrawsOnlyUnboughtCardsEachAsOften) {
    Cards(data(), 1).assign(14, true);
    for (int c : {2, 7, 11}) Cards(data(), 1)[static_cast<std::size_t>(c)] = false;
    std::map<int, int> seen;
    for (int i = 0; i < 900; ++i) {
        shop().UpgradesLevel(1);
        ++seen[data().randNumber];
    }
    ASSERT_EQ(seen.size(), 3u);
    // Three cards over 900 draws average 300 each with a standard deviation of about 14, so a fair
    // draw practically never falls to 220.
    for (auto [card, count] : seen) EXPECT_GT(count, 220) << card;
}

// The first shelf's eighth card adds one critical chance; the second shelf's, ten.
TEST_F(MonsterShop, ACriticalCardOfOneChanceReadsSingular) {
    Open();
    EXPECT_EQ(text("MainCanvas/monsterShopGroup/shopTab/backItems/managers(7)/cardText"),
              "+1 chance in 999 that a tap lands a critical blow.");
    // The second shelf is still locked, yet its text can be checked, as card texts are filled in
    // on hidden shelves too.
    EXPECT_EQ(text("MainCanvas/monsterShopGroup/shopTab02/backItems/managers02(7)/cardText"),
              "+10 chances in 999 that a tap lands a critical blow.");
}

// The last shelf's spellbook is a keepsake: bought, it gives nothing, and its card says no more.
TEST_F(MonsterShop, TheLastShelfsSpellbookGivesNothing) {
    OnlyLeft(5, 6);
    data().coins = HugeNumber(3e27);
    // Well above zero, so that an effect multiplying it could not hide behind a zero.
    data().monsterPenetration = HugeNumber(1000);
    Open();
    const std::string card = "MainCanvas/monsterShopGroup/shopTab05/backItems/managers05(6)/cardText";
    EXPECT_EQ(text(card), "The old man will not say what it does. Nothing you can see.");
    const HugeNumber damage = scene().FindObjectOfType<BossFightManager>()->MonstersDamage();
    Tap(Buy(5, 6));
    // Stops here if the purchase failed, since unchanged damage would then prove nothing.
    ASSERT_TRUE(data().monsterUpgrades05[6]);
    EXPECT_EQ(scene().FindObjectOfType<BossFightManager>()->MonstersDamage(), damage);
}

TEST_F(MonsterShop, SkillsStrengthenTheirShelves) {
    data().theMonsterIsBought = data().fingerIsBought = true;
    data().coins = HugeNumber(1e30);
    OnlyLeft(3, 0);
    Open();
    Tap(Buy(3, 0));
    EXPECT_NE(text("MainCanvas/monsterShopGroup/shopTab03/backItems/managers03(0)/cardText").find("240000"),
              std::string::npos);
    // Alone among the cards, level 3's card 0 adds 240,000 per second before the ×7500 of the formula.
    for (int level : {1, 2}) Cards(data(), level).assign(14, false);
    // OnlyLeft marked the other cards bought to reach this one, and their income would be added
    // in. With card 0 alone the rate is 240,000 x 7500 = 1.8e9 per second.
    Cards(data(), 3).assign(14, false);
    Cards(data(), 3)[0] = true;
    EXPECT_EQ(game().TotalCoinsPerSecond(), HugeNumber(240000.0 * 7500));

    game().ChangeTabs("main");
    // Sells the lower levels out again after the clearing above, without which level 5 would not
    // be the one offering.
    OnlyLeft(5, 1);
    Open();
    Tap(Buy(5, 1));
    for (int level = 1; level <= 4; ++level) Cards(data(), level).assign(14, false);
    Cards(data(), 5).assign(14, false);
    Cards(data(), 5)[1] = true;
    // The card's 2.5e12 joins the base tap value before the multiplication by 10, so it is worth
    // 2.5e13 a tap.
    EXPECT_EQ(game().TotalClickValue(), (data().coinsClickValue + HugeNumber(2.5e12f)) * 10);
}

TEST_F(MonsterShop, CardTwelveTapsByItself) {
    OnlyLeft(2, 12);
    data().coins = CardCharge(2, 12);
    Open();
    Tap(Buy(2, 12));
    EXPECT_EQ(data().autoClickUpgradeLevel, 2);
    game().ChangeTabs("main");
    const int clicks = data().clicks;
    // Stops half a second before the ninth second and the next wait ends half a second after it,
    // which leaves room for the frames spent on taps and tab changes.
    Seconds(8.5);
    EXPECT_EQ(data().clicks, clicks);
    Seconds(1);  // 9 seconds after the purchase
    EXPECT_EQ(data().clicks, clicks + 1);
}

// Applies cards to a bare record with no game running, so what is checked is only what the
// purchase itself writes.
TEST(MonsterShopCards, CountersSetAtPurchase) {
    PlayerData d;
    d.Reset();
    // Levels rise as the shop opens them, and each card 12 leaves its own level as the new value.
    for (int level = 1; level <= 5; ++level) {
        ApplyCard(d, level, 12);
        EXPECT_EQ(d.autoClickUpgradeLevel, level);
    }
    ApplyCard(d, 1, 6);
    EXPECT_EQ(d.clickCount1Level, 5);
    ApplyCard(d, 1, 9);
    ApplyCard(d, 4, 9);
    // The same card number on different levels writes separate counters, so the later purchase
    // leaves the earlier one's value alone.
    EXPECT_EQ(d.adBonusUpgrade, 1);
    EXPECT_EQ(d.adBonusUpgrade2, 3);
    ApplyCard(d, 2, 7);
    ApplyCard(d, 5, 7);
    EXPECT_EQ(d.monsterShop_CriticalChanceChapter02, 10);
    EXPECT_EQ(d.monsterShop_CriticalChanceChapter05, 70);
    for (int level = 2; level <= 5; ++level) ApplyCard(d, level, 13);
    // Souls add up over the four purchases to 25, where the automatic tap level is replaced each
    // time.
    EXPECT_EQ(d.souls, HugeNumber(1 + 2 + 4 + 8 + 10));
}

}  // namespace
