#pragma once
// Item levels: each of the 36 arena items has a level, bought one step at a time for arena
// points on the item tab; the level raises the item's power (arena/arena_item_catalogue.hpp).
// Levels have no cap and need no unit owned. Nothing runs per frame: the tab is drawn when it
// opens and after each buy.
#include <array>

#include "arena/arena_item_catalogue.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class ArenaShopManager;
class PlayerData;
class SaveSystem;

namespace arena {
// The price of item i's next level at level L: base × growth^L.
HugeNumber LevelCost(int i, int level);
}  // namespace arena

class ArenaItensManager : public engine::Component {
public:
    static constexpr int kCount = arena::kItemCount;

    // Wired in the scene.
    SaveSystem* gameData = nullptr;
    ArenaShopManager* shop = nullptr;
    PlayerData* data = nullptr;
    engine::Node* itemTab = nullptr;
    std::array<engine::Node*, kCount> itens{};
    std::array<engine::Label*, kCount> itemValues{};
    std::array<engine::Label*, kCount> costText{};

    // As the last drawing computed them: the power now, at the next level, and that level's price.
    std::array<HugeNumber, kCount> defautValue{};
    std::array<HugeNumber, kCount> newValue{};
    std::array<HugeNumber, kCount> itemCost{};

    // The price of item index's next level from the record; 0 outside 0..35.
    HugeNumber LevelCost(int index) const;

    void UIManager(int index);
    void OpenItemTab(int index);
    void CloseItemTab();
    void BuyItem(int index);
};
