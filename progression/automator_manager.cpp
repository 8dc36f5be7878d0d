/*
 * Prices, levels and intervals are worked out afresh from the player record on each Run, then
 * drive both the rows on screen and the timed purchases. Run calls ArrayManager first, because
 * WriteRow, the bars and the buying loop read the tables it fills. The two button handlers change
 * the record or a switch between runs, and the next Run picks the change up. Timers and purchases
 * go on while the screen is hidden; only the drawing stops.
 */
#include "progression/automator_manager.hpp"

#include <cmath>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/utilities.hpp"
#include "engine/localization.hpp"
#include "progression/fill_ratio.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

struct Automator {
    int PlayerData::*level;
    double basePrice;                 // the next level costs 1.5^level x this
    UpgradeManager::Family family;    // it buys one level of tier 0 of this family
};
// The position here is the automator's id; the screen rows, the text keys (helperName0) and the
// three cost getters count on the same order.
const Automator kAutomators[AutomatorManager::kCount] = {
    {&PlayerData::autoLevel1, 100, UpgradeManager::kClick},
    {&PlayerData::autoLevel2, 5000, UpgradeManager::kProduction},
    {&PlayerData::autoLevelDoubleClick1, 20000, UpgradeManager::kClickCount},
};
constexpr double kPriceGrowth = 1.5;

// At level 0 the price is the base itself; the first automator at level 2 asks 1.5^2 x 100 = 225.
double Price(const Automator& a, const PlayerData& d) { return std::pow(kPriceGrowth, d.*a.level) * a.basePrice; }

// Seconds between two buys at level 1 or more: 10 at level 1, half a second less each level.
float Interval(int level) { return 10.0f + static_cast<float>(level - 1) * -0.5f; }

void BuyWhenTheShopWould(UpgradeManager& shop, const Automator& a) {
    if (shop.CanBuyTier(a.family, 0)) shop.HelperBuy(a.family, 0);
}

}  // namespace

// Calling this again keeps the bought levels but turns the switches off, and the cleared shown_
// makes each row be written anew.
void AutomatorManager::StartAutomators() {
    costDesc.assign(kCount, "");
    costs.assign(kCount, 0);
    levels.assign(kCount, 0);
    levelsCap.assign(kCount, kMaxLevel);
    intervals.assign(kCount, 0);
    timer.assign(kCount, 0);
    isActive.assign(kCount, false);
    shown_ = {};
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

void AutomatorManager::WriteRow(size_t i) {
    const auto& loc = scene().Get<engine::Localization>();
    RowState now{levels[i], isActive[i], loc.LanguageName()};
    // Price and interval follow from the level, so comparing the level covers them. A fresh
    // RowState holds level -1, which differs from a starting level of 0 and forces the first
    // write.
    if (now.level == shown_[i].level && now.active == shown_[i].active && now.language == shown_[i].language) return;
    shown_[i] = now;
    const std::string n = std::to_string(i);
    costDesc[i] = loc.Text("helperName" + n);
    const auto& notation = scene().Get<Notation>();
    const std::string level = Utilities::Fill(loc.Text("helperLevel"), {std::to_string(levels[i]), std::to_string(levelsCap[i])});
    const std::string price = levels[i] < levelsCap[i]
                                  ? Utilities::Fill(loc.Text("helperCost"), {notation.Format(HugeNumber(costs[i]), "F0")})
                                  : loc.Text("helperFull");
    const std::string pace = levels[i] <= 0               ? loc.Text("helperAsleep")
                             : levels[i] < levelsCap[i]   ? Utilities::Fill(loc.Text("helperEvery"), {notation.Format(intervals[i], "F1")})
                                                          : loc.Text("helperInstant");
    if (i < costText.size() && costText[i])
        costText[i]->text = costDesc[i] + "\n" + loc.Text("helperBuys" + n) + "\n" + level + "  ·  " + price + "\n" + pace;
    if (i < buttonText.size() && buttonText[i]) buttonText[i]->text = loc.Text(isActive[i] ? "helperOn" : "helperOff");
    if (i < buttonImg.size() && buttonImg[i]) buttonImg[i]->color = isActive[i] ? green_ : red_;
}

void AutomatorManager::Run() {
    ArrayManager();
    if (Shown(autoGroup)) {
        for (size_t i = 0; i < kCount; ++i) {
            WriteRow(i);
            if (i < bars.size() && bars[i]) bars[i]->SetFillAmount(FillRatio(data->coins, HugeNumber(costs[i])));
        }
    }
    for (size_t id = 0; id < kCount; ++id) {
        const Automator& a = kAutomators[id];
        // Level 21 gives 10 - 20 x 0.5 = 0, exact in a float, so the comparison holds. An
        // automator not yet bought also has 0 in the table, which is why the level is tested too.
        if (intervals[id] == 0 && data->*a.level == kMaxLevel) {
            timer[id] = 0;
            BuyWhenTheShopWould(*upgrade, a);
            continue;
        }
        if (levels[id] <= 0 || levels[id] == levelsCap[id]) continue;
        // Time adds up while the switch is off too, so a helper turned on after its interval has
        // passed buys at the next Run. The reset to 0 drops any overshoot: one long frame brings
        // one purchase, not several.
        timer[id] += scene().time.deltaTime;
        if (timer[id] >= intervals[id] && isActive[id]) {
            BuyWhenTheShopWould(*upgrade, a);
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
    // The colour changes at once; the caption waits for WriteRow, which sees that the switch
    // differs from shown_.
    if (i < buttonImg.size() && buttonImg[i]) buttonImg[i]->color = isActive[i] ? green_ : red_;
}
