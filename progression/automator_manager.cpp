#include "progression/automator_manager.hpp"
#include "core/notation.hpp"

#include <cmath>

#include "core/player_data.hpp"
#include "progression/fill_ratio.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

struct Automator {
    int PlayerData::*level;
    double basePrice;             // the next level costs 1.5^level x this
    void (UpgradeManager::*buy)(int tier);  // one level of tier 0 of its family
};
const Automator kAutomators[AutomatorManager::kCount] = {
    {&PlayerData::autoLevel1, 100, &UpgradeManager::BuyClickUpgrade},
    {&PlayerData::autoLevel2, 5000, &UpgradeManager::BuyProductionUpgrade},
    {&PlayerData::autoLevelDoubleClick1, 20000, &UpgradeManager::BuyDoubleClickUpgrade},
};
constexpr double kPriceGrowth = 1.5;

double Price(const Automator& a, const PlayerData& d) { return std::pow(kPriceGrowth, d.*a.level) * a.basePrice; }

// Seconds between two buys at level 1 or more: 10 at level 1, half a second less each level.
float Interval(int level) { return 10.0f + static_cast<float>(level - 1) * -0.5f; }

}  // namespace

void AutomatorManager::StartAutomators() {
    costDesc.assign(kDescriptions.begin(), kDescriptions.end());
    costs.assign(kCount, 0);
    levels.assign(kCount, 0);
    levelsCap.assign(kCount, kMaxLevel);
    intervals.assign(kCount, 0);
    timer.assign(kCount, 0);
    isActive.assign(kCount, false);
}

double AutomatorManager::costClick() const { return Price(kAutomators[0], *data); }
double AutomatorManager::costProduction() const { return Price(kAutomators[1], *data); }
double AutomatorManager::costDoubleClick() const { return Price(kAutomators[2], *data); }

void AutomatorManager::ArrayManager() {
    for (size_t i = 0; i < kCount; ++i) {
        const int level = data->*kAutomators[i].level;
        costs[i] = Price(kAutomators[i], *data);
        levels[i] = level;
        if (level >= 1) intervals[i] = Interval(level);  // level 0 keeps the last interval
    }
}

void AutomatorManager::Run() {
    ArrayManager();
    if (Shown(autoGroup)) {
        for (size_t i = 0; i < costText.size() && i < kCount; ++i) {
            if (costText[i])
                costText[i]->text = costDesc[i] + "\nCost: " + scene().Get<Notation>().Format(HugeNumber(costs[i]), "F0") +
                                    " coins\nCooldown: " +
                                    (levels[i] < levelsCap[i] ? scene().Get<Notation>().Format(intervals[i], "F0") : "Instant");
            if (i < bars.size() && bars[i]) bars[i]->SetFillAmount(FillRatio(data->coins, HugeNumber(costs[i])));
        }
    }
    for (size_t id = 0; id < kCount; ++id) {
        const Automator& a = kAutomators[id];
        if (intervals[id] == 0 && data->*a.level == kMaxLevel) {
            timer[id] = 0;
            (upgrade->*a.buy)(0);
            continue;
        }
        if (levels[id] <= 0 || levels[id] == levelsCap[id]) continue;
        timer[id] += scene().time.deltaTime;
        if (timer[id] >= intervals[id] && isActive[id]) {
            (upgrade->*a.buy)(0);
            timer[id] = 0;
        }
    }
}

void AutomatorManager::BuyUpgrade(int id) {
    if (id < 0 || id >= kCount || costs.empty()) return;
    const auto i = static_cast<size_t>(id);
    int& level = data->*kAutomators[i].level;
    const HugeNumber price(costs[i]);
    if (data->coins >= price && level < levelsCap[i]) {
        data->coins -= price;
        ++level;
    }
}

void AutomatorManager::AutomatorStatus(int id) {
    if (id < 0 || id >= kCount || isActive.empty()) return;
    const auto i = static_cast<size_t>(id);
    isActive[i] = !isActive[i];
    if (i < buttonText.size() && buttonText[i]) buttonText[i]->text = isActive[i] ? "Activated" : "Disabled";
    if (i < buttonImg.size() && buttonImg[i]) buttonImg[i]->color = isActive[i] ? green_ : red_;
}
