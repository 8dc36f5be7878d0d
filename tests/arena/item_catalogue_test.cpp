/*
 * Checks what the shop charges for an item and what the item gives, both as numbers and as lines
 * of text. The tests write counts and levels straight into gameData() and ask shop() again with no
 * frame in between, so an answer has to follow the record at once. Units owned drive the price and
 * the level drives the power, and the tests hold the two apart.
 */
#include "arena/arena_item_catalogue.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

using ItemCatalogue = ArenaFixture;

TEST_F(ItemCatalogue, AFreshRecordPricesAtTheBasesAndPowersAtTheirBases) {
    EXPECT_EQ(shop().woodSwordCost(), HugeNumber(5));
    EXPECT_EQ(shop().bootCost(), HugeNumber(5000000));
    EXPECT_EQ(shop().lostGrimoirePower(), HugeNumber(0.002));
    EXPECT_EQ(shop().dreadlingPotionCost(), HugeNumber(1025000));
    EXPECT_EQ(shop().bootPower(), HugeNumber(2850000000000000000.0));
    // This loop compares with the catalogue itself, so a wrong base there would still pass; the
    // literals above pin a few of them.
    for (int i = 0; i < arena::kItemCount; ++i) {
        const auto& item = arena::ArenaItems()[static_cast<size_t>(i)];
        EXPECT_EQ(shop().GetCost(i), HugeNumber(item.priceBase)) << item.name;
        EXPECT_EQ(arena::ItemPower(gameData(), i), HugeNumber(item.powerBase)) << item.name;
    }
    // An index outside the catalogue prices at zero.
    EXPECT_EQ(shop().GetCost(-1), HugeNumber(0));
    EXPECT_EQ(shop().GetCost(36), HugeNumber(0));
}

TEST_F(ItemCatalogue, PricesFollowTheCountAndPowersTheLevel) {
    gameData().woodSword = 10;
    // Each unit owned adds 7%: 5 * 1.07^10 = 9.8358.
    EXPECT_NEAR(shop().woodSwordCost().ToDouble(), 9.8358, 1e-4);
    EXPECT_EQ(shop().woodSwordPower(), HugeNumber(10)) << "a unit bought leaves the power as it was";
    EXPECT_EQ(shop().antiDreadlingSwordCost(), HugeNumber(20)) << "and every other price";

    gameData().scytheLevel = 2;
    // Two levels at 30% each: 2000 * 1.3^2 = 3380.
    EXPECT_DOUBLE_EQ(shop().scythePower().ToDouble(), 3380);
    EXPECT_EQ(shop().scytheCost(), HugeNumber(650)) << "a level leaves the price as it was";

    gameData().lostGrimoireLevel = 1;
    // The double 0.002 plus a single-precision 0.002, which widens to 0.0020000000949949. The
    // compare is exact, so a change of precision in the step shows here.
    EXPECT_EQ(shop().lostGrimoirePower().ToDouble(), 0.004000000094994903);
}

TEST_F(ItemCatalogue, EachPowerTextHasItsForm) {
    Language("English");
    const std::pair<int, const char*> cases[] = {
        {arena::item::woodSword, "+10.00 tap damage"},
        {arena::item::scythe, "+2000.00 damage per second"},
        {arena::item::staff, "+10.00% tap damage"},
        {arena::item::stone, "+10.00% sanity per tap"},
        {arena::item::cloak, "+10.00% arena points from weak monsters"},
        {arena::item::mirror, "+20.00% arena points from every monster"},
        {arena::item::lostGrimoire, "+0.0000s to every monster's time"},  // nothing until it has a level
        {arena::item::fateClock, "+0.10s for each twenty kills in a run"},
        {arena::item::orb, "Every monster crawls in weaker by 0.10%"},
        {arena::item::dagger, "+10.00Qa sanity per tap and per second"},
    };
    for (auto [i, expected] : cases) EXPECT_EQ(shop().PowerText(i), expected) << i;

    // The grimoire's line states the seconds the run adds: a second a unit and a tenth a level.
    gameData().lostGrimoire = 5;
    // Five units alone still read as zero, because the level gates the whole sum; at level 1 it
    // becomes 5 * 1 + 1 * 0.1 = 5.1.
    EXPECT_EQ(shop().PowerText(arena::item::lostGrimoire), "+0.0000s to every monster's time");
    gameData().lostGrimoireLevel = 1;
    EXPECT_EQ(shop().PowerText(arena::item::lostGrimoire), "+5.1000s to every monster's time");
    gameData().lostGrimoireLevel = 3;
    EXPECT_EQ(shop().PowerText(arena::item::lostGrimoire), "+5.3000s to every monster's time");
    Language("Portuguese");
    EXPECT_EQ(shop().PowerText(arena::item::woodSword), "+10,00 de dano por toque");
}

}  // namespace
