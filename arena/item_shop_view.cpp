// The item shop page: four pages of nine items, each row with its picture, name, power and
// price, its buy button and the way to its level; a locked row shows a black silhouette and
// the notice of the boss that guards it. Over the page, the item tab of every item's level.
#include <string>

#include "arena/arena_items_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/arena_view_kit.hpp"
#include "arena/screen_views.hpp"
#include "core/screen_table.hpp"

using namespace arena::view;

namespace {
// 36 items over 4 pages give 9 rows a page. The division must leave no remainder, or the last
// items would get no row.
constexpr int kPerPage = arena::kItemCount / arena::kShopPages;
// The ninth row starts at 200 + 8 * 115 = 1120 and is 108 high, so it ends at 1228, inside the
// page's 1240.
constexpr float kRowsTop = 200, kRowHeight = 115;

// Builds the row of item i and hands its labels to the shop, which fills them in later. Rows
// without a lock leave at the early return near the end, so whatever all rows need must be built
// above it.
void ItemRow(engine::Scene& scene, engine::Node& page, ArenaShopManager& shop, ArenaItensManager& levels, int i, float y) {
    const auto& item = arena::ArenaItems()[static_cast<size_t>(i)];
    engine::Node& row = Box(scene, &page, "item" + std::to_string(i), {20, y, 1040, kRowHeight - 7}, theme::kPanel, 14);
    engine::Image& picture = Picture(scene, &row, "itemImage", std::string(item.sprite), {10, 9, 90, 90});
    picture.outlineColor = theme::kCandle;
    Line(scene, &row, "name", {112, 2, 520, 44}, theme::kSmallSize, theme::kCandle, engine::TextAlign::Left,
         std::string(item.nameKey));
    // Power and price share one node so that ManageItens can hide both at once while the item is
    // locked. The picture and the name stay outside it and remain visible.
    engine::Node& info = Empty(scene, &row, "info", {0, 0, 1040, kRowHeight - 7});
    shop.powerText[static_cast<size_t>(i)] =
        &Line(scene, &info, "powerText", {112, 44, 520, 62}, theme::kSmallSize * 0.76f, theme::kPaleText,
              engine::TextAlign::Left);  // two lines of it still end inside the row
    shop.costText[static_cast<size_t>(i)] =
        &Line(scene, &info, "costText", {630, 6, 400, 46}, theme::kSmallSize * 0.85f, theme::kBloodRed,
              engine::TextAlign::Right);
    // The buy button has a group of its own, switched together with info. The level button below
    // hangs on the row instead, so a locked item keeps it.
    engine::Node& buttons = Empty(scene, &row, "buttons", {0, 0, 1040, kRowHeight - 7});
    // The index is captured by value, since this parameter is gone when the handler runs; shop is
    // held by reference and must live as long as the button.
    engine::Button& buy = ButtonAt(scene, &buttons, "BuyUpgrades(" + std::to_string(i) + ")", {640, 54, 190, 48},
                                   [&shop, i] { shop.BuyUpgrades(i); }, theme::kBloodRed);
    Line(scene, &buy.node(), "label", {4, 2, 182, 44}, theme::kSmallSize * 0.85f, theme::kPaleText,
         engine::TextAlign::Center, "buyItem");
    engine::Button& level = ButtonAt(scene, &row, "OpenItemTab(" + std::to_string(i) + ")", {840, 54, 190, 48},
                                     [&levels, i] { levels.OpenItemTab(i); });
    Line(scene, &level.node(), "label", {4, 2, 182, 44}, theme::kSmallSize * 0.85f, theme::kPaleText,
         engine::TextAlign::Center, "itemLevel");

    // The shop's lock arrays are numbered by panel, not by item: the first locked item is panel 0.
    // Items before it come out negative and are never entered there, so ManageItens does not touch
    // their rows.
    const int panel = i - arena::kFirstLockedItem;
    if (panel < 0) return;
    const auto k = static_cast<size_t>(panel);
    // These four entries must share the index k, because ManageItens reads the same slot in each
    // of them to switch one row.
    shop.itemImage[k] = &picture;
    shop.bossItens[k] = &info;
    shop.buyBtns[k] = &buttons;
    // The notice takes the same column as the price, x 630 to 1030. That works because ManageItens
    // shows either the notice or the info group, never both.
    shop.bossText[k] = &Line(scene, &row, "bossText", {630, 4, 400, 100}, theme::kSmallSize * 0.85f, theme::kDimText,
                             engine::TextAlign::Right, "lockedPanel" + std::to_string(panel));
}

// The item tab: one panel per item with its power now and at the next level, and the price.
void ItemTab(engine::Scene& scene, engine::Node& screen, ArenaItensManager& levels) {
    engine::Node& tab = Box(scene, &screen, "itemTab", {0, 0, engine::kCanvasWidth, arena::kArenaBottom - arena::kArenaTop},
                            {0, 0, 0, 0.8f}, 0);
    tab.GetComponent<engine::Image>()->raycastTarget = true;  // the shop under it waits for the close
    levels.itemTab = &tab;
    // The 36 panels lie on the same rectangle, so only one may be active at a time. Each is
    // switched off once it is built, and its pointer is kept in levels under the item's index.
    for (int i = 0; i < arena::kItemCount; ++i) {
        const auto& item = arena::ArenaItems()[static_cast<size_t>(i)];
        engine::Node& panel = Box(scene, &tab, "itens" + std::to_string(i), {90, 260, 900, 700}, theme::kPanel);
        Picture(scene, &panel, "picture", std::string(item.sprite), {330, 30, 240, 240});
        Line(scene, &panel, "name", {30, 280, 840, 80}, theme::kTextSize, theme::kCandle, engine::TextAlign::Center,
             std::string(item.nameKey));
        levels.itemValues[static_cast<size_t>(i)] = &Line(scene, &panel, "itemValues", {30, 370, 840, 80}, theme::kTextSize,
                                                          theme::kPaleText, engine::TextAlign::Center);
        levels.costText[static_cast<size_t>(i)] = &Line(scene, &panel, "costText", {30, 450, 840, 70}, theme::kSmallSize,
                                                        theme::kBloodRed, engine::TextAlign::Center);
        engine::Button& buy = ButtonAt(scene, &panel, "BuyItem(" + std::to_string(i) + ")", {200, 550, 500, 120},
                                       [&levels, i] { levels.BuyItem(i); }, theme::kBloodRed);
        Line(scene, &buy.node(), "label", {10, 10, 480, 100}, theme::kTextSize, theme::kPaleText,
             engine::TextAlign::Center, "raiseLevel");
        panel.SetActive(false);
        levels.itens[static_cast<size_t>(i)] = &panel;
    }
    engine::Button& close = ButtonAt(scene, &tab, "CloseItemTab()", {340, 1000, 400, 110}, [&levels] { levels.CloseItemTab(); });
    Line(scene, &close.node(), "label", {10, 10, 380, 90}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "closeItemTab");
    // The close button has to exist before the tab can be registered with it, so this follows the
    // panels and the button.
    scene.Get<ScreenTable>().AddPopup(tab, close);
    tab.SetActive(false);
}

}  // namespace

// Builds the four pages and the level tab and wires them to their two managers. The returned
// screen is also shopGroup, whose active state decides whether the shop's Update does any work.
engine::Node& BuildItemShop(engine::Scene& scene, engine::Node& arena, ArenaShopManager& shop, ArenaItensManager& levels) {
    engine::Node& screen = Page(scene, arena, "shopScreen", "itemShopTitle");
    shop.shopGroup = &screen;
    for (int p = 0; p < arena::kShopPages; ++p) {
        // Four buttons of 235 at steps of 255 start at 40, 295, 550 and 805, so the last ends at
        // 1040.
        engine::Button& open = ButtonAt(scene, &screen, "OpenItens(" + std::to_string(p) + ")",
                                        {40 + 255.0f * static_cast<float>(p), 95, 235, 90}, [&shop, p] { shop.OpenItens(p); });
        Line(scene, &open.node(), "label", {4, 4, 227, 82}, theme::kSmallSize, theme::kPaleText, engine::TextAlign::Center,
             "itemPage" + std::to_string(p));
        engine::Node& page = Empty(scene, &screen, "typeItem" + std::to_string(p), {0, 0, engine::kCanvasWidth, 1240});
        // The item index follows from page and row: page 2, row 3 is item 2 * 9 + 3 = 21, drawn at
        // y = 200 + 3 * 115 = 545.
        for (int r = 0; r < kPerPage; ++r)
            ItemRow(scene, page, shop, levels, p * kPerPage + r, kRowsTop + kRowHeight * static_cast<float>(r));
        // Only the first page starts visible, matching what OpenItens(0) would show; after that
        // OpenItens keeps one page on at a time.
        page.SetActive(p == 0);
        shop.typeItem[static_cast<size_t>(p)] = &page;
    }
    ItemTab(scene, screen, levels);
    return screen;
}
