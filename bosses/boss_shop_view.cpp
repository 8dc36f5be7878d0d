// Each fight's two tabs under its timer: the shop, a row per item with its name, what it does
// and its price (the button is named after its buy call), and the stats of the attempt. The
// night coins stand over both.
#include <fmt/format.h>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
using engine::Color;
constexpr engine::Vec2 kPanelAt{0.5f, 0.5f}, kPanelSize{1000, 640};
constexpr float kRowHeight = 120;

const char* SlotKey(const ShopItem& item, int index) {
    if (item.cursesFriend) return "shopMisfortune";
    static constexpr const char* kKeys[] = {"shopTap", "shopOverTime", "shopOneTime", "shopTime"};
    return index == 0 && item.seconds > 0 && item.weight == 0 ? "shopTime" : kKeys[index];
}

engine::Node& TabPanel(engine::Scene& scene, engine::Node& group, const std::string& name) {
    engine::Node& panel = ui::Panel(scene, &group, name, theme::kPanel, theme::kCorner);
    panel.rect.Place(kPanelAt, kPanelSize);
    panel.SetActive(false);
    return panel;
}

void BuildShopTabs(engine::Scene& scene, BossFightScene& fight, DreadlingsUpgrades& shop, const BossShop& items) {
    engine::Node& group = *fight.group;
    ShopTexts& texts = shop.texts[static_cast<size_t>(items.boss)];
    engine::Node& shopTab = TabPanel(scene, group, "shopTab");
    engine::Node& statsTab = TabPanel(scene, group, "statsTab");

    engine::Label& coins = ui::Text(scene, &shopTab, "nightCoinsText", "", theme::kTextSize, theme::kCandle,
                                    engine::FontFace::Mono);
    ui::At(coins.node(), {0.5f, 0.07f}, {900, 60});
    texts.nightCoins = &coins;
    for (int i = 0; i < items.count; ++i) {
        const ShopItem& item = items.items[static_cast<size_t>(i)];
        const std::string call = fmt::format("{}({})", items.call, i);
        const Boss boss = items.boss;
        engine::Button& buy = ui::MakeButton(scene, &shopTab, call, [&shop, boss, i] { shop.Buy(boss, i); });
        buy.node().rect.Place({0.5f, (150 + kRowHeight * static_cast<float>(i) + kRowHeight / 2) / kPanelSize.y},
                              {940, kRowHeight - 12});
        ui::At(ui::Caption(scene, &buy.node(), "name", "item_" + std::string(item.name), theme::kTextSize,
                           theme::kPaleText, engine::FontFace::Display).node(), {0.3f, 0.32f}, {520, 54});
        ui::At(ui::Caption(scene, &buy.node(), "effect", SlotKey(item, i), theme::kSmallSize * 0.8f, theme::kDimText)
                   .node(), {0.3f, 0.74f}, {540, 40});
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

    // The two tab buttons share the row under the timer; each opens its tab or closes it again.
    engine::Node* tabs = group.Find("tabs");
    if (!tabs) return;
    const std::pair<const char*, engine::Node*> tabRow[] = {{"shop", &shopTab}, {"stats", &statsTab}};
    for (size_t k = 0; k < 2; ++k) {
        engine::Node* mine = tabRow[k].second;
        engine::Node* other = tabRow[1 - k].second;
        engine::Button& tab = ui::MakeButton(scene, tabs, fmt::format("OpenUpgradeTab({})", tabRow[k].first),
                                             [mine, other] {
                                                 SetShown(other, false);
                                                 SetShown(mine, !Shown(mine));
                                             });
        ui::At(tab.node(), {0.25f + 0.5f * static_cast<float>(k), 0.5f}, {460, 84});
        ui::At(ui::Caption(scene, &tab.node(), "label", std::string("shopTab_") + tabRow[k].first).node(), {0.5f, 0.5f},
               {440, 80});
    }
}
}  // namespace

void BuildBossShop(engine::Scene& scene, BossFightManager& fights, DreadlingsUpgrades& shop) {
    for (const BossShop& items : BossShops())
        BuildShopTabs(scene, fights.fights[static_cast<size_t>(items.boss)], shop, items);
}
