// What each fight's shop and stats tabs hold: the shop, a row per item with its name, what it
// does and its price (the button is named after its buy call), and the stats of the attempt.
#include <fmt/format.h>

#include "bosses/boss_upgrades_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
constexpr float kPanelHeight = 485;  // the tab bar's panel
constexpr float kRowHeight = 112;

const char* SlotKey(const ShopItem& item, int index) {
    if (item.cursesFriend) return "shopMisfortune";
    if (item.maxLevel > 1) return "shopWeakensHealing";  // bought level by level
    static constexpr const char* kKeys[] = {"shopTap", "shopOverTime", "shopOneTime", "shopTime"};
    return index == 0 && item.seconds > 0 && item.weight == 0 ? "shopTime" : kKeys[index];
}

void BuildShopTabs(engine::Scene& scene, engine::Node& shopTab, engine::Node& statsTab, DreadlingsUpgrades& shop,
                   const BossShop& items) {
    ShopTexts& texts = shop.texts[static_cast<size_t>(items.boss)];
    for (int i = 0; i < items.count; ++i) {
        const ShopItem& item = items.items[static_cast<size_t>(i)];
        const std::string call = fmt::format("{}({})", items.call, i);
        const Boss boss = items.boss;
        engine::Button& buy = ui::MakeButton(scene, &shopTab, call, [&shop, boss, i] { shop.Buy(boss, i); });
        ui::At(buy.node(), {0.5f, (18 + kRowHeight * static_cast<float>(i) + kRowHeight / 2) / kPanelHeight},
               {940, kRowHeight - 14});
        // The name and its line stand apart inside the row, clear of its edges.
        ui::At(ui::Caption(scene, &buy.node(), "name", "item_" + std::string(item.name), theme::kTextSize * 0.9f,
                           theme::kPaleText, engine::FontFace::Display).node(), {0.33f, 0.3f}, {580, 46});
        ui::At(ui::Caption(scene, &buy.node(), "effect", SlotKey(item, i), theme::kSmallSize * 0.88f, theme::kDimText)
                   .node(), {0.33f, 0.75f}, {580, 36});
        engine::Label& price = ui::Text(scene, &buy.node(), std::string(item.name) + "UpgradeCostText", "",
                                        theme::kSmallSize, theme::kCandle, engine::FontFace::Mono);
        ui::At(price.node(), {0.79f, 0.5f}, {360, 60});
        texts.prices[static_cast<size_t>(i)] = &price;
    }
    if (items.boss != Boss::Friend) {
        const std::string prefix(items.prefix);
        engine::Label** lines[] = {&texts.health, &texts.recovered, &texts.damage};
        const char* names[] = {"currentHealthText", "recoveredHealthText", "currentDamageText"};
        for (size_t k = 0; k < 3; ++k) {
            engine::Label& line = ui::Text(scene, &statsTab, prefix + names[k], "", theme::kTextSize);
            ui::At(line.node(), {0.5f, 0.25f + 0.22f * static_cast<float>(k)}, {920, 80});
            *lines[k] = &line;
        }
    } else {
        ui::At(ui::Caption(scene, &statsTab, "noStats", "shopNoStats", theme::kTextSize, theme::kDimText).node(),
               {0.5f, 0.5f}, {900, 200});
    }
}
}  // namespace

void BuildBossShop(engine::Scene& scene, const BossUpgradesManager& tabs, DreadlingsUpgrades& shop) {
    for (const BossShop& items : BossShops()) {
        const size_t i = static_cast<size_t>(items.boss);
        BuildShopTabs(scene, *tabs.shopTab[i], *tabs.statsTab[i], shop, items);
    }
}
