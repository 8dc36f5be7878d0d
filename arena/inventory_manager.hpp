#pragma once
// The inventory: how many of each of the 36 arena items the player owns; owned items light up
// and can be picked to read what they do. It holds no state of its own: the counts are copied
// from the second record when the arena opens and every frame while the inventory or the item
// shop shows.
#include <array>
#include <string>

#include "arena/arena_item_catalogue.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class ArenaManager;
class ArenaShopManager;
class SaveSystem;

class InventoryManager : public engine::Component {
public:
    static constexpr int kCount = arena::kItemCount;

    // Wired in the scene.
    SaveSystem* gameData = nullptr;
    ArenaManager* arenaManager = nullptr;  // for its item shop screen
    ArenaShopManager* shop = nullptr;      // the power lines of the picked item
    engine::Node* inventoryGroup = nullptr;
    std::array<engine::Image*, kCount> itens{};  // item pictures in item order, each with an outline and a button
    std::array<engine::Label*, kCount> itemAmountText{};
    engine::Label* itemNameText = nullptr;   // the picked item's name and count
    engine::Label* itemPowerText = nullptr;  // and what one unit of it does; a hint until one is picked

    std::array<int, kCount> haveThisItem{};  // working copy of the counts
    std::string hexValue;                    // the colour last applied, and its parsed colour
    engine::Color newColor{};

    void Update() override;

    void ArrayManager();  // the counts from the record
    void ItemManager();   // the 36 item views
    // An owned item's button: names it and tells its power per unit.
    void ShowItem(int index);

private:
    void WritePicked();
    int picked_ = -1;  // the item last picked, kept while the game runs
};
