#pragma once
// The shop of every fight: four items per boss (the Friend two), bought with night coins. One
// catalogue table holds every item; one price rule and one buy routine serve them all. While the
// fight canvas is shown, each frame keeps every boss's health in its range, lets the
// damage-over-time items bite the boss whose fight is shown and rewrites the shop and stats texts.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "bosses/boss_roster.hpp"
#include "core/shown_text.hpp"
#include "engine/huge_number.hpp"
#include "engine/widgets.hpp"

class BossFightManager;
class DreadlingsUpgrades;

// The four slots of an ordinary boss's shop.
enum class Slot { Tap, OverTime, OneTime, Time };

struct ShopItem {
    std::string_view name;  // "cat": its label is catUpgradeCostText, its level lf_catUpgradeLevel
    int PlayerData::*level;
    double base;    // price at level 0; for a fixed-price item its price
    double growth;  // price growth per level; 0: a fixed price
    double weight;  // tap damage per level (tap items), health per second per level (over time)
    float seconds;  // added to the boss's time left at each buy
    int maxLevel;   // 0: no limit
    HugeNumber DreadlingsUpgrades::*priceField = nullptr;  // a fixed price the scene may set
    bool cursesFriend = false;  // each buy multiplies the Friend fight's tap damage by 1.05
};

struct BossShop {
    Boss boss;
    std::string_view call;    // the buy call: "LongfingersUpgrades"
    std::string_view prefix;  // the stats texts: lf_currentHealthText
    int count;
    std::array<ShopItem, kBossItems> items;  // in slot order
};

const std::array<BossShop, kBossCount>& BossShops();
const BossShop& ShopOf(Boss boss);

// Σ level × weight over the twelve tap items, whichever fight is open; summed in doubles, so
// no level is high enough to wrap the sum.
double TapItemDamage(const PlayerData& data);

// The texts of one fight's shop and stats tabs, set in the scene.
struct ShopTexts {
    std::array<engine::Label*, kBossItems> prices{};
    engine::Label* health = nullptr;
    engine::Label* recovered = nullptr;
    engine::Label* damage = nullptr;
};

class DreadlingsUpgrades : public engine::Component {
public:
    PlayerData* data = nullptr;
    BossFightManager* bossFight = nullptr;
    HugeNumber clawsUpgradeCost{20.0};
    HugeNumber cutUpgradeCost{150.0};
    std::array<ShopTexts, kBossCount> texts{};

    // The shop buttons' call: spends the item's price and raises its level; silent when refused
    // (too few coins, a one-time item already bought, an index that names no item). Looks at no
    // fight state.
    void Buy(Boss boss, int index);
    // The item's price at its current level.
    HugeNumber Price(const ShopItem& item) const;
    bool AtMax(const ShopItem& item) const;

    // "5.75 NC", or "Max" for a one-time item bought.
    std::string PriceText(const ShopItem& item) const;
    // "Health: 500000.00/500000".
    std::string HealthText(const BossRow& boss) const;

    void Update() override;

private:
    void Control(const BossRow& boss);
    void DamageOverTime(const BossRow& boss);
    void ShowTexts(const BossRow& boss);
    // What each fight's texts show and what they were made from, so that a frame formats and
    // writes only the texts whose values changed; a change of language makes every text again.
    struct ShownFight {
        std::array<ShownText<std::pair<int, HugeNumber>>, kBossItems> prices;  // the level, a set price
        ShownText<std::pair<float, float>> health;  // the health and its cap
        ShownText<float> recovered;
        ShownText<HugeNumber> damage;
    };
    std::string shownLanguage_;
    std::array<ShownFight, kBossCount> shown_{};
};
