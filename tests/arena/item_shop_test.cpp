// The item shop's panels, prices and buying, and the items' levels on the item tab.
#include <gmock/gmock.h>

#include "arena/arena_items_manager.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

class ItemShop : public ArenaFixture {
protected:
    ArenaItensManager& levels() { return Get<ArenaItensManager>(); }
    // Asks the unlock rule about each panel instead of looking at the screen, so no tab has to be
    // open. The indices come out ascending, which lets a test compare them with a plain list.
    std::vector<int> OpenPanels() {
        std::vector<int> open;
        for (int k = 0; k < arena::kShopPanels; ++k)
            if (arena::PanelUnlocked(data(), gameData(), k)) open.push_back(k);
        return open;
    }
};

TEST_F(ItemShop, PanelsOpenAsTheirBossesFall) {
    EXPECT_TRUE(OpenPanels().empty());
    data().achievLongFingers = 1;
    EXPECT_EQ(OpenPanels(), (std::vector<int>{0}));
    // Each flag is cleared before the next is set, so a list shows what one boss opens alone.
    // Reflex opens 11 to 15 without the panels before them.
    data().achievLongFingers = 0;
    data().achievReflex = 1;
    EXPECT_EQ(OpenPanels(), (std::vector<int>{11, 12, 13, 14, 15}));
    data().achievReflex = 0;
    gameData().achievDrekavac = 1;
    EXPECT_EQ(OpenPanels(), (std::vector<int>{22, 23}));
    gameData().achievDrekavac = 0;
    // These two bosses open no panel, even together.
    gameData().achievSaci = gameData().achievMule = 1;
    EXPECT_TRUE(OpenPanels().empty());
}

TEST_F(ItemShop, TheShownRowsFollowTheLocks) {
    game().ChangeTabs("arena");
    Get<ArenaManager>().ChangeTabs("shop");
    Frames(1);
    EXPECT_EQ(shop().costText[0]->text, "-5.00 " + scene().Get<engine::Localization>().Text("arenaPoints"));
    // The locks are read again each frame while the shop shows: here the boss's text takes the
    // place of the buy button, and once the flag is set below, a single frame swaps them back
    // without reopening the panel.
    shop().OpenItens(1);
    Frames(1);
    EXPECT_FALSE(Shown(shop().buyBtns[0]));
    EXPECT_TRUE(Shown(&shop().bossText[0]->node()));
    data().achievLongFingers = 1;
    Frames(1);
    EXPECT_TRUE(Shown(shop().buyBtns[0]));
    EXPECT_FALSE(Shown(&shop().bossText[0]->node()));
}

TEST_F(ItemShop, BuyingTakesTheExactPriceAndRefusesOneLessOrALockedPanel) {
    // Exactly the base price of the first sword, so the purchase must leave zero; a strict
    // comparison in the shop would refuse it.
    gameData().arenaPoints = 5;
    auto sounds = Sounds([&] { shop().BuyUpgrades(arena::item::woodSword); });
    EXPECT_THAT(sounds, ::testing::Contains("buy02"));
    EXPECT_EQ(gameData().woodSword, 1);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
    // With one sword owned the price is 5 * 1.07 = 5.35, so the balance is 4.35, one point short.
    gameData().arenaPoints = shop().GetCost(0) - HugeNumber(1);
    sounds = Sounds([&] { shop().BuyUpgrades(arena::item::woodSword); });
    EXPECT_THAT(sounds, ::testing::Contains("negative"));
    EXPECT_EQ(gameData().woodSword, 1);
    // The cloak stands on Longfingers's panel: refused until he is beaten, whatever the balance.
    gameData().arenaPoints = 1e9;
    shop().BuyUpgrades(arena::item::cloak);
    EXPECT_EQ(gameData().cloak, 0);
    data().achievLongFingers = 1;
    shop().BuyUpgrades(arena::item::cloak);
    EXPECT_EQ(gameData().cloak, 1);
    // Indices outside the catalogue must not lead to a save of both records.
    EXPECT_FALSE(SavesBoth([&] {
        shop().BuyUpgrades(36);
        shop().BuyUpgrades(-1);
    }));
}

// A level has its own price, apart from the shop's: 12 for the sword's first level against 5 for a
// unit. No frame runs in this test, so OpenItemTab and BuyItem must have the labels right by the
// time they return.
TEST_F(ItemShop, ItemLevelsShowThePowerNowAndNextAndTheirPrice) {
    const auto& tr = scene().Get<engine::Localization>();
    gameData().arenaPoints = 12;
    levels().OpenItemTab(arena::item::woodSword);
    EXPECT_EQ(levels().itemValues[0]->text, "10.00 > 10.70");
    EXPECT_EQ(levels().costText[0]->text, tr.Text("costText") + " 12.00 " + tr.Text("arenaPoints"));
    levels().BuyItem(arena::item::woodSword);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(0));
    // The level price grows by 7% too: 12 * 1.07 = 12.84.
    EXPECT_NEAR(levels().LevelCost(0).ToDouble(), 12.84, 1e-9);
    // 10 * 1.07 = 10.70 now, and 10 * 1.07^2 = 11.449 next, rounded to 11.45.
    EXPECT_EQ(levels().itemValues[0]->text, "10.70 > 11.45");
    const std::string refused = levels().itemValues[0]->text;
    levels().BuyItem(arena::item::woodSword);  // 0 left: refused, nothing redrawn
    EXPECT_EQ(gameData().woodSwordLevel, 1);
    EXPECT_EQ(levels().itemValues[0]->text, refused);

    levels().OpenItemTab(arena::item::scythe);
    // Labels are indexed by item, not by position on the tab. The scythe gains 30% a level: 2000 *
    // 1.3 = 2600.
    EXPECT_EQ(levels().itemValues[5]->text, "2000.00 > 2600.00");
    EXPECT_NEAR(levels().itemCost[arena::item::scythe].ToDouble(), 400, 1e-9);
    levels().OpenItemTab(arena::item::stone);
    // The tab writes the plain fraction, where the shop's text for the same item says 10.00%.
    EXPECT_EQ(levels().itemValues[23]->text, "0.10 > 0.11");
    EXPECT_FALSE(SavesBoth([&] {
        levels().BuyItem(-1);
        levels().BuyItem(36);
    }));
}

}  // namespace
