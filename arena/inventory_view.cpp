// The inventory tab: a grid of the 36 items with the count owned, and what the picked one does.
#include "arena/arena_item_catalogue.hpp"
#include "arena/arena_view_kit.hpp"
#include "arena/inventory_manager.hpp"
#include "arena/screen_views.hpp"

using namespace arena::view;

namespace {
// ItemManager and ShowItem go by item index, not by position, so changing the columns only moves
// cells. The detail panel below counts on six rows, though.
constexpr int kColumns = 6;
constexpr float kCell = 150, kGap = 8;  // six rows and the detail panel end above the tabs
}  // namespace

engine::Node& BuildInventoryTab(engine::Scene& scene, engine::Node& arena, InventoryManager& inventory) {
    engine::Node& group = Page(scene, arena, "inventoryGroup", "inventoryTitle");
    inventory.inventoryGroup = &group;

    // Six cells and five gaps take 6 * 150 + 5 * 8 = 940; half of the width left over goes on each
    // side.
    const float left = (engine::kCanvasWidth - kColumns * kCell - (kColumns - 1) * kGap) / 2;
    for (int i = 0; i < arena::kItemCount; ++i) {
        const auto& item = arena::ArenaItems()[static_cast<size_t>(i)];
        const float x = left + static_cast<float>(i % kColumns) * (kCell + kGap);
        // Items fill the grid row by row. Item 8 lands in column 2 of row 1, at x = left + 316 and
        // y = 258.
        const float y = 100 + static_cast<float>(i / kColumns) * (kCell + kGap);
        engine::Node& cell = Box(scene, &group, "cell" + std::to_string(i), {x, y, kCell, kCell}, theme::kPanel, 16);
        // Starts black, the look of an item not owned, until ItemManager paints it from the count.
        engine::Image& picture = Picture(scene, &cell, "ShowItem(" + std::to_string(i) + ")", std::string(item.sprite),
                                         {14, 10, kCell - 28, kCell - 40}, engine::Color::Black());
        // The picture itself carries the button, so it has to receive the taps.
        picture.raycastTarget = true;
        picture.outlineColor = theme::kCandle;
        // The index is captured by value because the loop moves on; inventory is held by reference
        // and must outlive the button.
        picture.node().AddComponent<engine::Button>().onClick.AddListener([&inventory, i] { inventory.ShowItem(i); });
        inventory.itens[static_cast<size_t>(i)] = &picture;
        inventory.itemAmountText[static_cast<size_t>(i)] =
            &Line(scene, &cell, "itemAmountText", {8, kCell - 44, kCell - 16, 40}, theme::kSmallSize * 0.9f,
                  theme::kPaleText, engine::TextAlign::Right);
    }

    // The 6 rows are written out here: 100 + 6 * 158 + 6 = 1054, so the panel ends at 1214. More
    // items or fewer columns would add a row that runs into it.
    const float detailTop = 100 + 6 * (kCell + kGap) + 6;
    engine::Node& detail = Box(scene, &group, "itemDetail", {40, detailTop, 1000, 160}, theme::kPanel);
    inventory.itemNameText = &Line(scene, &detail, "itemNameText", {20, 10, 960, 70}, theme::kTextSize,
                                   theme::kCandle, engine::TextAlign::Center);
    inventory.itemPowerText = &Line(scene, &detail, "itemPowerText", {20, 76, 960, 80}, theme::kSmallSize,
                                    theme::kPaleText, engine::TextAlign::Center);
    return group;
}
