/*
 * Paints the item grid and the two detail lines from the item counts in the record. Update copies
 * first and paints second, since ItemManager works from haveThisItem, while WritePicked goes back
 * to the record for its count. A tap only moves picked_ and rewrites the detail lines at once.
 */
#include "arena/inventory_manager.hpp"

#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/label_text.hpp"
#include "core/save_system.hpp"
#include "engine/localization.hpp"

void InventoryManager::Update() {
    if (!Shown(inventoryGroup) && !(arenaManager && arenaManager->pages.IsOpen("shop"))) return;
    ArrayManager();
    ItemManager();
}

void InventoryManager::ArrayManager() {
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) haveThisItem[i] = gameData->*arena::ArenaItems()[i].count;
}

void InventoryManager::ItemManager() {
    for (size_t i = 0; i < static_cast<size_t>(kCount); ++i) {
        const bool owned = haveThisItem[i] >= 1;
        arena::SetText(itemAmountText[i], std::to_string(haveThisItem[i]));
        engine::Image* image = itens[i];
        if (!image) continue;
        // A count of 0 gives a black picture with no outline and a button that cannot be pressed;
        // 1 or more gives the picture its own colours.
        hexValue = owned ? "#FFFFFF" : "#000000";
        newColor = engine::ParseHtmlColor(hexValue).value_or(engine::Color::Black());
        image->color = newColor;
        image->outline = owned;
        if (auto* button = image->node().GetComponent<engine::Button>()) button->interactable = owned;
    }
    WritePicked();
}

void InventoryManager::ShowItem(int index) {
    if (index < 0 || index >= kCount) return;
    picked_ = index;
    WritePicked();
}

void InventoryManager::WritePicked() {
    const auto& tr = scene().Get<engine::Localization>();
    std::string name, power = tr.Text("inventoryHint");
    // The pick is kept when the count drops to 0, so the name then ends in 0. With no shop wired,
    // the hint stays under the name.
    if (picked_ >= 0) {
        const arena::ArenaItem& item = arena::ArenaItems()[static_cast<size_t>(picked_)];
        name = tr.Text(item.nameKey) + " \u00d7" + std::to_string(gameData->*item.count);
        if (shop) power = shop->PowerText(picked_);
    }
    arena::SetText(itemNameText, std::move(name));
    arena::SetText(itemPowerText, std::move(power));
}
