#pragma once
// The arena shop's rules: the price and the power of every arena item, read afresh from the
// second record on each call, and the damage they and the trophies deal in the arena. Nothing
// here is state: a purchase or a level shows at the next read.
#include <array>
#include <string>

#include "arena/arena_item_catalogue.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class ArenaManager;
class PlayerData;
class SaveSystem;

namespace arena {
inline constexpr int kShopPanels = 25;   // item panels locked until a boss is beaten
inline constexpr int kShopPages = 4;
inline constexpr int kFirstLockedItem = arena::kItemCount - kShopPanels;  // panel k shows item 11 + k
// Whether panel k's boss is beaten, from the records.
bool PanelUnlocked(const PlayerData& data, const SaveSystem& record, int panel);
}  // namespace arena

class ArenaShopManager : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    ArenaManager* arenaManager = nullptr;

    // The item shop's screen; its texts and locks follow the records every frame it shows.
    engine::Node* shopGroup = nullptr;
    std::array<engine::Label*, arena::kItemCount> costText{};
    std::array<engine::Label*, arena::kItemCount> powerText{};
    std::string hexValue;
    engine::Color newColor{};
    std::array<engine::Node*, arena::kShopPanels> bossItens{};
    std::array<engine::Node*, arena::kShopPanels> buyBtns{};
    std::array<engine::Label*, arena::kShopPanels> bossText{};
    std::array<engine::Image*, arena::kShopPanels> itemImage{};
    std::array<int, arena::kShopPanels> canBuy{};
    std::array<engine::Node*, arena::kShopPages> typeItem{};

    void Start() override;
    void Update() override;
    void TextManager();
    void ArrayManager();
    void ManageItens();
    // The buy buttons, 0..35: one unit for its price; a locked panel's item is refused.
    void BuyUpgrades(int index);
    // The page buttons, 0..3.
    void OpenItens(int index);

    // The price of the next unit and the power per unit of each item, by name
    // (woodSwordCost(), scythePower(), ...).
#define HI_ITEM_PROPERTIES(name, cost, ...)                                        \
    HugeNumber cost() const { return arena::ItemCost(*gameData, arena::item::name); } \
    HugeNumber name##Power() const { return arena::ItemPower(*gameData, arena::item::name); }
    HI_ARENA_ITEMS(HI_ITEM_PROPERTIES)
#undef HI_ITEM_PROPERTIES

    // The price of the next unit of item index; 0 outside 0..35.
    HugeNumber GetCost(int index) const;
    // The item's power line in the current language, e.g. "+10.00 tap damage".
    std::string PowerText(int index) const;

    // The tap damage from items and trophies.
    HugeNumber TotalDamageValue() const;
    // The damage of one tap: TotalDamageValue with the necklace's growth over the run's blocks
    // of five kills, and the developer's endless damage.
    HugeNumber DamageManager() const;
    // The damage per second from the scythes, the crows and the trophies.
    HugeNumber DamagePerSecond() const;
};
