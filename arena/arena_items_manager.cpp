/*
 * Prices and sells the level-ups of the arena items and draws the item tab. Opening the tab and
 * buying a level both end in UIManager, which recomputes the figures of the whole catalogue and
 * then writes the labels of the one item on show. Levels and points live in the save record; the
 * arrays kept here hold results worked out from it.
 */
#include "arena/arena_items_manager.hpp"

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace arena {

namespace {
// The price is base at level 0, and each level multiplies it by growth: the first row asks 12,
// then 12 × 1.07 = 12.84, then about 13.74.
struct LevelPrice { double base, growth; };
// In item order, woodSword to boot.
// clang-format off
constexpr LevelPrice kLevelPrices[kItemCount] = {
    {12, 1.07}, {25, 1.09}, {70, 1.1}, {200, 1.13}, {380, 1.2}, {400, 1.2}, {500, 1.2}, {650, 1.2}, {700, 1.35},
    {900, 1.25}, {1200, 1.3}, {5000, 1.3}, {6500, 1.4}, {10000, 1.37}, {13000, 1.4}, {15000, 1.4}, {17000, 1.4},
    {20000, 1.42}, {24500, 1.42}, {30000, 1.42}, {40000, 1.43}, {85000, 1.44}, {55000, 1.32}, {125000, 1.38},
    {157000, 1.39}, {160000, 1.45}, {1500, 1.45}, {450000, 1.46}, {257000, 1.34}, {1050000, 1.26}, {650000, 1.36},
    {3750000, 1.29}, {9750000, 1.305}, {450000, 1.47}, {15000000, 1.315}, {30000000, 1.325},
};
// clang-format on
}  // namespace

// i goes into the table unchecked, so a caller must keep it within the catalogue, as the member
// LevelCost does.
HugeNumber LevelCost(int i, int level) {
    const LevelPrice& p = kLevelPrices[i];
    return HugeNumber(p.base) * HugeNumber::Pow(HugeNumber(p.growth), level);
}

}  // namespace arena

HugeNumber ArenaItensManager::LevelCost(int index) const {
    if (index < 0 || index >= kCount) return 0;
    return arena::LevelCost(index, gameData->*arena::ArenaItems()[static_cast<size_t>(index)].level);
}

// The figures of all items are refreshed even for an index out of range; only the label writing
// needs a valid one.
void ArenaItensManager::UIManager(int index) {
    for (int i = 0; i < kCount; ++i) {
        const int level = gameData->*arena::ArenaItems()[static_cast<size_t>(i)].level;
        defautValue[static_cast<size_t>(i)] = arena::ItemPower(*gameData, i);
        newValue[static_cast<size_t>(i)] = arena::ItemPowerAt(i, level + 1);
        itemCost[static_cast<size_t>(i)] = LevelCost(i);
    }
    if (index < 0 || index >= kCount) return;
    const auto& tr = scene().Get<engine::Localization>();
    const Notation& notation = scene().Get<Notation>();
    const auto k = static_cast<size_t>(index);
    if (costText[k])
        costText[k]->text = tr.Text("costText") + " " + notation.Format(itemCost[k], "F2") + " " + tr.Text("arenaPoints");
    if (itemValues[k])
        itemValues[k]->text = notation.Format(defautValue[k], "F2") + " > " + notation.Format(newValue[k], "F2");
}

void ArenaItensManager::OpenItemTab(int index) {
    if (index < 0 || index >= kCount) return;
    SoundManager::PlaySound("openShop");
    scene().tweens().Play("openItem");
    // Hiding all of them first leaves a single item on show when the tab goes straight from one to
    // another.
    for (engine::Node* n : itens) SetShown(n, false);
    SetShown(itemTab, true);
    SetShown(itens[static_cast<size_t>(index)], true);
    UIManager(index);
}

void ArenaItensManager::CloseItemTab() {
    SoundManager::PlaySound("close");
    scene().tweens().Rewind("openItem");
    SetShown(itemTab, false);
    for (engine::Node* n : itens) SetShown(n, false);
}

void ArenaItensManager::BuyItem(int index) {
    if (index < 0 || index >= kCount) return;
    const auto k = static_cast<size_t>(index);
    itemCost[k] = LevelCost(index);  // the price the tab shows, never a stale or unset one
    // Points equal to the price are enough to buy.
    if (gameData->arenaPoints < itemCost[k]) {
        SoundManager::PlaySound("negative");
        return;
    }
    SoundManager::PlaySound("buy03");
    // Payment comes before UIManager, which overwrites itemCost with the price of the level after
    // this one.
    gameData->arenaPoints -= itemCost[k];
    gameData->*arena::ArenaItems()[k].level += 1;
    data->Save();
    gameData->SaveGameValues();
    UIManager(index);
}
