/*
 * Follows a trophy from locked to claimable to claimed, and then the inventory that shows the
 * items owned. Beating a boss is noted in data() while the claim is noted in gameData(), so
 * clearing one record leaves the other standing. The list does not watch either of them:
 * OpenList() has to refresh it before a change shows. The inventory, by contrast, copies its
 * counts in each frame while it is open.
 */
#include "arena/boss_trophies.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

class Trophies : public ArenaFixture {
protected:
    BossesReward& reward() { return Get<BossesReward>(); }
    // The trophy's row holds pointers to members, which pick the boss's flag out of one record
    // here and the claim's out of the other below. The index is not checked, so it must lie within
    // the list.
    void Beat(int i) { data().*arena::Trophies()[static_cast<size_t>(i)].beaten = 1; }
    bool Claimed(int i) { return gameData().*arena::Trophies()[static_cast<size_t>(i)].claimed; }
    // The hub's arena entry and the history tab, as the arena refreshes the list.
    void OpenList() {
        ShowArena();
        SetShown(&node("historyScreen"), true);
        reward().UIManager();
        reward().ClaimText();
        Frames(1);
    }
};

TEST_F(Trophies, ANewGameLocksEveryTrophyUntilItsBossIsBeaten) {
    OpenList();
    for (int i = 0; i < arena::kTrophyCount; ++i) {
        EXPECT_TRUE(reward().blockObj[static_cast<size_t>(i)]->activeInHierarchy()) << i;
        // The claim button is active in itself even on a locked row; it is the row around it that
        // keeps it off the screen.
        EXPECT_TRUE(reward().claim[static_cast<size_t>(i)]->activeSelf()) << i;
        EXPECT_FALSE(reward().claimed[static_cast<size_t>(i)]->activeSelf()) << i;
    }
    Beat(0);
    EXPECT_TRUE(reward().blockObj[0]->activeSelf()) << "the covers follow when the arena is next entered";
    OpenList();
    EXPECT_FALSE(reward().blockObj[0]->activeSelf());
    EXPECT_TRUE(reward().blockObj[1]->activeSelf());
}

TEST_F(Trophies, ALockedRowHidesTheTrophyAndItsButtonUnderTheLock) {
    Beat(0);
    OpenList();
    for (int i : {0, 1}) {
        const bool locked = i == 1;
        const engine::Node& row = *reward().blockObj[static_cast<size_t>(i)]->parent();
        // Expecting the two to differ means shown when unlocked and hidden when locked, so one
        // loop covers the beaten boss 0 and the unbeaten boss 1.
        EXPECT_NE(Shown(row.Find("revealed/name")), locked) << i;
        EXPECT_NE(reward().claim[static_cast<size_t>(i)]->activeInHierarchy(), locked) << i;
        EXPECT_EQ(Shown(row.Find("blockObj/lock")), locked) << i;
    }
}

TEST_F(Trophies, ClaimingABeatenBossesTrophySavesAndRaisesTheDamage) {
    Beat(0);
    OpenList();
    EXPECT_TRUE(SavesBoth([&] { Tap("Buy(0)"); }));
    EXPECT_TRUE(Claimed(0));
    EXPECT_FALSE(reward().claim[0]->activeSelf());
    EXPECT_TRUE(reward().claimed[0]->activeSelf());
    // Damage stands at 50 with nothing claimed, so this one trophy takes it to 100.
    EXPECT_EQ(shop().DamageManager(), HugeNumber(100));

    Restart();
    Frames(1);
    EXPECT_TRUE(gameData().longfingersBoost) << "a claim lasts a relaunch";
    EXPECT_TRUE(Get<BossesReward>().claimed[0]->activeSelf());
}

TEST_F(Trophies, OnlyABeatenBossesTrophyWithinTheListCanBeClaimed) {
    OpenList();
    // Index 1 is in the list but unbeaten, while -1 and 12 are outside it. Buy() is called
    // directly because a locked row offers no button to tap, so the refusal must come from Buy()
    // itself.
    for (int index : {1, -1, 12}) {
        EXPECT_FALSE(SavesBoth([&] { reward().Buy(index); })) << index;
    }
    EXPECT_FALSE(Claimed(1)) << "an unbeaten boss's trophy stays unclaimed, lock cover or not";
    EXPECT_EQ(shop().DamageManager(), HugeNumber(50));
}

TEST_F(Trophies, TheResetKeyLeavesNoOldClaimBehind) {
    Beat(0);
    Beat(3);
    OpenList();
    reward().Buy(0);
    reward().Buy(3);
    // The beaten flags live in data() and survive this, so trophies 0 and 3 become claimable
    // again.
    gameData().Clear();  // the second record's part of the reset key
    reward().ClaimText();
    // If the list kept its own copy of the claims, even a refused purchase could write the old
    // ones back into the cleared record.
    reward().Buy(5);     // not beaten: refused, and writes nothing back either
    EXPECT_FALSE(Claimed(0));
    EXPECT_FALSE(Claimed(3));
    EXPECT_TRUE(reward().claim[0]->activeSelf());
    EXPECT_EQ(shop().DamageManager(), HugeNumber(50));
}

using Inventory = ArenaFixture;

TEST_F(Inventory, OwnedItemsLightUpWithTheirCount) {
    ShowArena();
    SetShown(&node("inventoryGroup"), true);
    gameData().scythe = 3;
    Frames(1);
    auto& inventory = Get<InventoryManager>();
    const engine::Image& none = *inventory.itens[arena::item::woodSword];
    EXPECT_EQ(inventory.itemAmountText[arena::item::woodSword]->text, "0");
    // An item not owned is a black shape without outline, and its button is off, so its details
    // cannot be opened.
    EXPECT_EQ(none.color, engine::Color::Black());
    EXPECT_FALSE(none.outline);
    EXPECT_FALSE(none.node().GetComponent<engine::Button>()->interactable);

    const engine::Image& scythes = *inventory.itens[arena::item::scythe];
    EXPECT_EQ(inventory.itemAmountText[arena::item::scythe]->text, "3");
    EXPECT_EQ(scythes.color, engine::Color::White());
    EXPECT_TRUE(scythes.outline);
    EXPECT_TRUE(scythes.node().GetComponent<engine::Button>()->interactable);

    Language("English");
    // The number is the item's index, the scythe's being 5.
    Tap("ShowItem(5)");
    EXPECT_EQ(text("itemNameText"), "Scythe \u00d73");
    EXPECT_EQ(text("itemPowerText"), "+2000.00 damage per second");
    // The open details follow the language after one frame, with no second tap.
    Language("Portuguese");
    Frames(1);
    EXPECT_EQ(text("itemNameText"), "Foice \u00d73");
}

TEST_F(Inventory, NothingIsCopiedWhileItIsClosed) {
    gameData().scythe = 3;
    Frames(2);
    // The copy stays at zero although three are owned, so haveThisItem cannot be relied on while
    // the inventory is closed; the record is what counts.
    EXPECT_EQ(Get<InventoryManager>().haveThisItem[arena::item::scythe], 0);
}

}  // namespace
