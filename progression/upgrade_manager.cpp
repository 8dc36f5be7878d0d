// The sanity upgrade shop's tables, its per-frame prices and every buy.
#include "progression/upgrade_manager.hpp"
#include "core/notation.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "bosses/boss_roster.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/popup_text_manager.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/tween.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/methods.hpp"

namespace {

using Tiers = std::array<double, UpgradeManager::kTiers>;
using Levels = std::array<int PlayerData::*, UpgradeManager::kTiers>;

// Single-precision constants of the tables, widened as they are stored.
constexpr double F(float x) { return static_cast<double>(x); }

struct FamilyTable {
    Tiers power;
    Tiers doubledPower;  // replaces power while "carnivorous plant" is owned at start-up (click count only)
    Tiers baseCosts;
    Tiers baseScaling;
    Levels level;          // the record's level fields of tiers 1 to 5
    double gate;           // lifetime sanity the one-level buy of tier 0 needs (0: none)
    double multiGate;      // the same for the multi-buy
    HugeNumber PlayerData::*effect;  // the record's sum that a bought level adds the power to
};

// In the order of UpgradeManager::Family.
const FamilyTable kFamilyTables[] = {
    {{1, 5, 25, 100, 250}, {}, {10, 100, 1e4, 1e5, 1e7}, {1.07, 1.09, 1.09, 1.1, 1.15},
     {&PlayerData::clickUpgrade1Level, &PlayerData::clickUpgrade2Level, &PlayerData::clickUpgrade3Level,
      &PlayerData::clickUpgrade4Level, &PlayerData::clickUpgrade5Level},
     0, 0, &PlayerData::coinsClickValue},
    {{1, 5, 25, 100, 250}, {}, {25, 250, 5e4, 5e5, 2.5e8}, {1.09, 1.1, 1.1, 1.11, 1.15},
     {&PlayerData::productionUpgrade1Level, &PlayerData::productionUpgrade2Level, &PlayerData::productionUpgrade3Level,
      &PlayerData::productionUpgrade4Level, &PlayerData::productionUpgrade5Level},
     9, 100, nullptr},
    {{15, 150, 500, 1000, 5000}, {30, 300, 1000, 2000, 10000}, {2000, 2e5, 2e6, 2e8, 2e10},
     {1.1, 1.13, 1.13, 1.16, 1.165},
     {&PlayerData::clickCount1Level, &PlayerData::clickCount2Level, &PlayerData::clickCount3Level,
      &PlayerData::clickCount4Level, &PlayerData::clickCount5Level},
     2e6, 2e6, nullptr},
    {{1, 5, 10, 75, 500}, {}, {1e4, 1e6, 1e8, 1e11, 3e14}, {1.1, 1.13, 1.13, 1.133, 1.37},
     {&PlayerData::monsterPenetration1Level, &PlayerData::monsterPenetration2Level,
      &PlayerData::monsterPenetration3Level, &PlayerData::monsterPenetration4Level,
      &PlayerData::monsterPenetration5Level},
     1e7, 1e7, nullptr},
    {{F(0.1f), 0.5, 1, 2.5, 5}, {}, {1e5, 1e7, 1e9, 1e12, 1e16}, {1.09, 1.12, 1.13, 1.35, 1.4},
     {&PlayerData::bloodPotion1Level, &PlayerData::bloodPotion2Level, &PlayerData::bloodPotion3Level,
      &PlayerData::bloodPotion4Level, &PlayerData::bloodPotion5Level},
     5e6, 5e6, &PlayerData::bloodBoost},
    {{F(0.01f), F(0.1f), 0.25, F(0.4f), 0.75}, {}, {1e4, 1e6, 1e8, 1e12, 1e15}, {1.08, 1.1, 1.1, 1.2, 1.23},
     {&PlayerData::clickBoost1Level, &PlayerData::clickBoost2Level, &PlayerData::clickBoost3Level,
      &PlayerData::clickBoost4Level, &PlayerData::clickBoost5Level},
     1e6, 1e6, &PlayerData::clickBoost},
};
static_assert(std::size(kFamilyTables) == UpgradeManager::kFamilies);

constexpr std::array<int, UpgradeManager::kTiers> kClickCountCooldown = {10, 16, 13, 23, 33};
// 15 % of each production tier's base price, taken off while "the thief" is owned.
constexpr Tiers kThiefDiscount = {3.75, 37.5, 7500, 75000, 3.75e7};
constexpr int kUnlockLevel = 100;  // the level of a tier that opens the next one

struct SingleTable {
    int PlayerData::*level;
    int cap;
    double gate;               // lifetime sanity needed
    bool PlayerData::*alive;   // the boss that must still be alive, if any
    float PlayerData::*timeLeft;  // the boss's remaining fight time that a level lengthens
    UpgradeManager::Hint hint;
};

// The roster's rows that have a time boost, in its order.
constexpr std::array<const BossRow*, UpgradeManager::kTimeBoosts> kTimeBoostBosses = [] {
    std::array<const BossRow*, UpgradeManager::kTimeBoosts> rows{};
    size_t n = 0;
    for (const BossRow& row : kBosses)
        if (row.timeBoostLevel) {
            if (n == rows.size()) throw "more time boosts in the roster than UpgradeManager::kTimeBoosts";
            rows[n++] = &row;
        }
    if (n != rows.size()) throw "fewer time boosts in the roster than UpgradeManager::kTimeBoosts";
    return rows;
}();

// The price of a charm's first level: critical, random boost.
constexpr double kCharmBases[] = {1000, 1e6};

// In the order of UpgradeManager::Single: the charms, then a time boost per boss, five levels
// each lengthening its fights, sold while it lives.
const std::array<SingleTable, UpgradeManager::kSingles> kSingleTables = [] {
    std::array<SingleTable, UpgradeManager::kSingles> tables{{
        {&PlayerData::criticalChanceLevel, 1000, 1e9, nullptr, nullptr, UpgradeManager::kHintCritical},
        {&PlayerData::boostChanceLevel, 1000, 1e16, nullptr, nullptr, UpgradeManager::kHintRandom},
    }};
    for (int i = 0; i < UpgradeManager::kTimeBoosts; ++i) {
        const BossRow& row = *kTimeBoostBosses[static_cast<size_t>(i)];
        tables[UpgradeManager::TimeBoostAt(i)] = {row.timeBoostLevel, 5, row.timeBoost.gate, row.alive, row.timeLeft,
                                                  UpgradeManager::kHintBoss};
    }
    return tables;
}();

constexpr const char* kHintTweens[] = {
    "upgradeLevel",          "upgradeLevel_production", "upgradeLevel_clickCount",
    "upgradeLevel_dreadling", "upgradeLevel_boost",     "upgradeLevel_tap",
    "upgradeLevel_critical", "upgradeLevel_random",     "upgradeLevel_boss",
};
static_assert(std::size(kHintTweens) == UpgradeManager::kHints);

// The families share their hint's index: click to click boost are hints 0 to 5.
UpgradeManager::Hint HintOf(UpgradeManager::Family family) { return static_cast<UpgradeManager::Hint>(family); }

HugeNumber Doubling(double base, int level) { return HugeNumber(base) * HugeNumber::Pow(HugeNumber(2), level); }

}  // namespace

void UpgradeManager::Start() {
    const bool doubled = data->carnivorousPlantIsBought;
    for (int f = 0; f < kFamilies; ++f) {
        const FamilyTable& table = kFamilyTables[f];
        Tiers& tiers = families[static_cast<size_t>(f)];
        tiers.Power = doubled && f == kClickCount ? table.doubledPower : table.power;
        tiers.BaseCosts = table.baseCosts;
        tiers.BaseScaling = table.baseScaling;
        tiers.Levels = {};
        tiers.Cost = {};
    }
    clickCountCooldown = kClickCountCooldown;
    clickCooldown = {};
    for (size_t i = 0; i < timeBoosts.size(); ++i) {
        const TimeBoostItem& item = kTimeBoostBosses[i]->timeBoost;
        timeBoosts[i] = {item.power, item.baseCost, item.multiGrowth};
    }
    thiefDiscount = {};
    ChangeBuyMode();
}

// --- Levels and prices -----------------------------------------------------------------------

void UpgradeManager::ArrayManager() {
    for (int f = 0; f < kFamilies; ++f)
        for (int i = 0; i < kTiers; ++i)
            families[static_cast<size_t>(f)].Levels[static_cast<size_t>(i)] = data->*kFamilyTables[f].level[static_cast<size_t>(i)];
}

void UpgradeManager::NonArrayManager() {
    for (int f = 0; f < kFamilies; ++f)
        for (int i = 0; i < kTiers; ++i)
            data->*kFamilyTables[f].level[static_cast<size_t>(i)] = families[static_cast<size_t>(f)].Levels[static_cast<size_t>(i)];
    if (savesEachBuy_) data->Save();
}

const UpgradeManager::PriceParts& UpgradeManager::TierPriceParts(Family family, int index) const {
    const Tiers& tiers = families[static_cast<size_t>(family)];
    const size_t i = static_cast<size_t>(index);
    const PriceInputs inputs{Bits(tiers.BaseCosts[i]), Bits(tiers.BaseScaling[i]), data->*kFamilyTables[family].level[i],
                             family == kProduction && data->theThiefIsBought};
    return prices_[static_cast<size_t>(family)][i].Get(inputs, [&] {
        const HugeNumber growth = HugeNumber::Pow(HugeNumber(tiers.BaseScaling[i]), inputs.level);
        HugeNumber price = HugeNumber(tiers.BaseCosts[i]) * growth;
        if (inputs.thief) price = price - HugeNumber(kThiefDiscount[i]) * growth;
        return PriceParts{growth, price};
    });
}

HugeNumber UpgradeManager::TierPrice(Family family, int index) const { return TierPriceParts(family, index).price; }

bool UpgradeManager::CanBuyTier(Family family, int index) const {
    const size_t i = static_cast<size_t>(index);
    const int level = data->*kFamilyTables[family].level[i];
    const bool open = index == 0 ? data->coinsCollected >= HugeNumber(kFamilyTables[family].gate)
                                 : data->*kFamilyTables[family].level[i - 1] >= kUnlockLevel;
    return open && level < INT_MAX && data->coins >= TierPrice(family, index);
}

void UpgradeManager::RunUpgrades() {
    ArrayManager();
    const auto& pen = families[kMonsterPenetration].Levels;
    const long long penetration = pen[0] + 5LL * pen[1] + 10LL * pen[2] + 75LL * pen[3] + 500LL * pen[4];
    data->monsterPenetration = HugeNumber(penetration);
    // The production tiers' levels were just mirrored from the record, so their growths are the
    // prices' own.
    for (int i = 0; i < kTiers; ++i)
        thiefDiscount[static_cast<size_t>(i)] =
            data->theThiefIsBought ? HugeNumber(kThiefDiscount[static_cast<size_t>(i)]) * TierPriceParts(kProduction, i).growth
                                   : HugeNumber(0);
    for (int f = 0; f < kFamilies; ++f)
        for (int i = 0; i < kTiers; ++i)
            families[static_cast<size_t>(f)].Cost[static_cast<size_t>(i)] = TierPrice(static_cast<Family>(f), i);
}

int& UpgradeManager::SingleLevel(Single single) const { return data->*kSingleTables[single].level; }

const BossRow& UpgradeManager::TimeBoostBoss(int index) { return *kTimeBoostBosses.at(static_cast<size_t>(index)); }

UpgradeManager::Single UpgradeManager::TimeBoostSingle(Boss boss) {
    for (int i = 0; i < kTimeBoosts; ++i)
        if (TimeBoostBoss(i).id == boss) return TimeBoostAt(i);
    throw std::out_of_range("no time boost against " + std::string(Roster(boss).key));
}

UpgradeManager::TimeBoost& UpgradeManager::TimeBoostOf(Boss boss) {
    return timeBoosts[static_cast<size_t>(TimeBoostSingle(boss) - kFirstTimeBoost)];
}

const UpgradeManager::TimeBoost& UpgradeManager::TimeBoostOf(Boss boss) const {
    return timeBoosts[static_cast<size_t>(TimeBoostSingle(boss) - kFirstTimeBoost)];
}

double UpgradeManager::SingleBase(Single single) const {
    return single < kFirstTimeBoost ? kCharmBases[single] : timeBoosts[static_cast<size_t>(single - kFirstTimeBoost)].BaseCosts;
}

// A time boost's multi-buy grows by its own factor; the charms' prices double.
double UpgradeManager::SingleMultiGrowth(Single single) const {
    return single < kFirstTimeBoost ? 2 : timeBoosts[static_cast<size_t>(single - kFirstTimeBoost)].BaseScaling;
}

float UpgradeManager::SinglePower(Single single) const {
    return single < kFirstTimeBoost ? 0 : timeBoosts[static_cast<size_t>(single - kFirstTimeBoost)].Power;
}

HugeNumber UpgradeManager::SinglePrice(Single single) const { return Doubling(SingleBase(single), SingleLevel(single)); }

HugeNumber UpgradeManager::critCost() const { return SinglePrice(kCritical); }
HugeNumber UpgradeManager::boostCost() const { return SinglePrice(kRandomBoost); }
double UpgradeManager::TimeBoostCost(Boss boss) const {
    return std::ldexp(TimeBoostOf(boss).BaseCosts, data->*Roster(boss).timeBoostLevel);
}

// --- Small handlers ------------------------------------------------------------------------------

void UpgradeManager::ChangeBuyMode() {
    struct Next {
        int mode;
        const char* label;
    };
    // By the current mode: the mode it becomes and that mode's label.
    constexpr Next kNext[] = {{kBuy5, "5"}, {kBuy10, "10"}, {kBuy100, "100"}, {kBuyMax, "Max"}};
    if (buyMode < 0 || buyMode >= static_cast<int>(std::size(kNext))) return;
    const Next& next = kNext[buyMode];
    buyMode = next.mode;
    if (buyModeText) buyModeText->text = next.mode == kBuyMax ? Tr("maxed") : next.label;
}

void UpgradeManager::ParticleFx(int index) {
    if (index < 0 || index >= static_cast<int>(burstTarget.size())) return;
    engine::Node* target = burstTarget[static_cast<size_t>(index)];
    if (!burstFx || !target) return;
    scene().Instantiate(burstFx, target, target->position());
}

void UpgradeManager::Sfx() { SoundManager::PlaySound("clickUI"); }

void UpgradeManager::Transitions() {
    scene().tweens().Restart("up_trans");
    scene().tweens().Play("up_trans");
}

void UpgradeManager::ScrollTo(float value) {
    game->ChangeTabs("upgrade");
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(value);
}

std::string UpgradeManager::Tr(const std::string& key) const { return scene().Get<engine::Localization>().Text(key); }

// --- Hints -----------------------------------------------------------------------------------------

void UpgradeManager::ShowHint(Hint hint, HintText text) {
    SoundManager::PlaySound("negative");
    scene().tweens().Rewind(kHintTweens[hint]);
    scene().tweens().Play(kHintTweens[hint]);
    const HintTab& tab = hints[static_cast<size_t>(hint)];
    SetShown(tab.tab, true);
    if (tab.text) tab.text->text = text();
    hintTexts_[static_cast<size_t>(hint)] = std::move(text);
}

void UpgradeManager::HideHint(Hint hint) { SetShown(hints[static_cast<size_t>(hint)].tab, false); }

// A hint shown follows what it counts, and goes once the buy it stands for has opened: it never
// covers the buttons with an old figure.
void UpgradeManager::RefreshHints() {
    for (size_t i = 0; i < hints.size(); ++i) {
        if (!Shown(hints[i].tab) || !hintTexts_[i]) continue;
        std::string text = hintTexts_[i]();
        if (text.empty()) {
            HideHint(static_cast<Hint>(i));
        } else if (hints[i].text && hints[i].text->text != text) {
            hints[i].text->text = std::move(text);
        }
    }
}

UpgradeManager::HintText UpgradeManager::MissingSanity(double gate) const {
    return [this, gate] {
        if (data->coinsCollected >= HugeNumber(gate)) return std::string();
        return scene().Get<Notation>().Format(HugeNumber(gate) - data->coinsCollected, "F0") + " " + Tr("underworldText");
    };
}

UpgradeManager::HintText UpgradeManager::LevelsLeft(Family family, int index) const {
    return [this, family, index] {
        const int climbed = families[static_cast<size_t>(family)].Levels[static_cast<size_t>(index - 1)];
        return climbed >= kUnlockLevel ? std::string() : std::to_string(kUnlockLevel - climbed) + " " + Tr("levelsLeft");
    };
}

bool UpgradeManager::TierHint(Family family, int index, double gate) {
    HintText text = index > 0 ? LevelsLeft(family, index) : gate > 0 ? MissingSanity(gate) : HintText();
    if (!text || text().empty()) return false;
    ShowHint(HintOf(family), std::move(text));
    return true;
}

// --- Family buys ---------------------------------------------------------------------------------

// Buys n levels of a tier at that price when the tier is open. A refusal plays "negative" for a
// short balance, and for a closed tier too where refuseLocked; the hint of a closed tier follows.
void UpgradeManager::BuyLevels(Family family, int index, int n, const HugeNumber& price, double gate, int anchor,
                               bool refuseLocked) {
    Tiers& tiers = families[static_cast<size_t>(family)];
    const size_t i = static_cast<size_t>(index);
    const FamilyTable& table = kFamilyTables[family];
    const bool unlocked = (index == 0 ? data->coinsCollected >= HugeNumber(gate) : tiers.Levels[i - 1] >= kUnlockLevel) &&
                          n <= INT_MAX - tiers.Levels[i];
    const bool affordable = data->coins >= price;
    if (affordable && unlocked) {
        SoundManager::PlaySound("buy");
        tiers.Levels[i] += n;
        data->coins = data->coins - price;
        if (table.effect) data->*table.effect = data->*table.effect + HugeNumber(n) * HugeNumber(tiers.Power[i]);
        ParticleFx(anchor);
    } else if (!affordable || refuseLocked) {
        SoundManager::PlaySound("negative");
    }
    TierHint(family, index, gate);
    NonArrayManager();
    tiers.Cost[i] = TierPrice(family, index);
}

// One level. The levels and the price are taken at the press, so a second press in the same
// frame pays for the level it buys, and a press never writes back levels that something else
// (a prestige reset) changed since the frame began.
void UpgradeManager::BuyTier(Family family, int index) {
    ArrayManager();
    BuyLevels(family, index, 1, TierPrice(family, index), kFamilyTables[family].gate, 0, true);
}

void UpgradeManager::HelperBuy(Family family, int index) {
    savesEachBuy_ = false;
    BuyTier(family, index);
    savesEachBuy_ = true;
}

int UpgradeManager::ModeCount() const {
    switch (buyMode) {
        case kBuy5: return 5;
        case kBuy10: return 10;
        case kBuy100: return 100;
        default: return 0;
    }
}

int UpgradeManager::TierCount(Family family, int index) const { return TierCountSpan(family, index).count; }

Methods::AffordableSpan UpgradeManager::TierCountSpan(Family family, int index) const {
    if (buyMode != kBuyMax) return {ModeCount(), std::nullopt, std::nullopt};
    const Tiers& tiers = families[static_cast<size_t>(family)];
    const size_t i = static_cast<size_t>(index);
    return Methods::AffordableCountSpan(data->coins, HugeNumber(tiers.BaseCosts[i]), HugeNumber(tiers.BaseScaling[i]),
                                        data->*kFamilyTables[family].level[i]);
}

int UpgradeManager::TierLevel(Family family, int index) const { return data->*kFamilyTables[family].level[static_cast<size_t>(index)]; }

HugeNumber UpgradeManager::CalculateBuyCount(HugeNumber c, HugeNumber r, HugeNumber b, HugeNumber k) {
    const double level = std::clamp(k.ToDouble(), 0.0, static_cast<double>(INT_MAX));
    return HugeNumber(Methods::AffordableCount(c, b, r, static_cast<int>(level)));
}

// The buy mode's count of levels, paying the sum of their prices at the press (the full price:
// the thief's discount is for single levels). Nothing affordable in the mode Max: nothing at all.
void UpgradeManager::BuyTierMax(Family family, int index) {
    ArrayManager();
    const int n = TierCount(family, index);
    if (n <= 0) return;
    const Tiers& tiers = families[static_cast<size_t>(family)];
    const size_t i = static_cast<size_t>(index);
    const HugeNumber price =
        Methods::SeriesPrice(HugeNumber(tiers.BaseCosts[i]), HugeNumber(tiers.BaseScaling[i]), tiers.Levels[i], n);
    BuyLevels(family, index, n, price, kFamilyTables[family].multiGate, 1, false);
}

// --- Single buys ---------------------------------------------------------------------------------

void UpgradeManager::BuySingle(Single single) {
    const SingleTable& table = kSingleTables[single];
    int& level = SingleLevel(single);
    if (level >= table.cap || (table.alive && !(data->*table.alive))) {
        SoundManager::PlaySound("negative");
        return;
    }
    if (data->coinsCollected < HugeNumber(table.gate)) {
        ShowHint(table.hint, MissingSanity(table.gate));
        return;
    }
    HideHint(table.hint);
    const HugeNumber price = SinglePrice(single);
    if (data->coins < price) {
        SoundManager::PlaySound("negative");
        return;
    }
    SoundManager::PlaySound("buy");
    data->coins = data->coins - price;
    level += 1;
    if (table.timeLeft) data->*table.timeLeft += SinglePower(single);
    ParticleFx(0);
    data->Save();
}

// The buy mode's count, never past the cap: a press a few levels short of it buys only those.
int UpgradeManager::SingleCount(Single single) const { return SingleCountSpan(single).count; }

// The cap depends on the level only, so it leaves the span as it is.
Methods::AffordableSpan UpgradeManager::SingleCountSpan(Single single) const {
    const int level = SingleLevel(single);
    const int room = std::max(0, kSingleTables[single].cap - level);
    if (buyMode != kBuyMax) return {std::min(ModeCount(), room), std::nullopt, std::nullopt};
    Methods::AffordableSpan span = Methods::AffordableCountSpan(data->coins, HugeNumber(SingleBase(single)),
                                                                HugeNumber(SingleMultiGrowth(single)), level);
    span.count = std::min(room, span.count);
    return span;
}

// Several levels of the critical chance, the random boost chance or a time boost, with the same gate, boss and cap as the one-level buy.
void UpgradeManager::BuySingleMax(Single single) {
    const SingleTable& table = kSingleTables[single];
    const int n = SingleCount(single);
    if (n <= 0) return;
    if (table.alive && !(data->*table.alive)) {
        SoundManager::PlaySound("negative");
        return;
    }
    if (data->coinsCollected < HugeNumber(table.gate)) {
        ShowHint(table.hint, MissingSanity(table.gate));
        return;
    }
    int& level = SingleLevel(single);
    const HugeNumber price =
        Methods::SeriesPrice(HugeNumber(SingleBase(single)), HugeNumber(SingleMultiGrowth(single)), level, n);
    if (data->coins < price) {
        SoundManager::PlaySound("negative");
        return;
    }
    SoundManager::PlaySound("buy");
    HideHint(table.hint);
    level += n;
    if (table.timeLeft) data->*table.timeLeft += SinglePower(single) * static_cast<float>(n);
    data->coins = data->coins - price;
    ParticleFx(1);
    data->Save();
}

// --- Click-count payouts ---------------------------------------------------------------------------

void UpgradeManager::DoubleClick(int index) {
    const size_t i = static_cast<size_t>(index);
    const Tiers& tiers = families[kClickCount];
    clickCooldown[i] += 1;
    if (clickCooldown[i] < clickCountCooldown[i] || tiers.Levels[i] < 1) return;
    const HugeNumber amount = HugeNumber(tiers.Power[i]) * bravery->TotalBraveryBoost() * HugeNumber(tiers.Levels[i]);
    data->coins = data->coins + amount;
    clickCooldown[i] = 0;

    // The amount floats up where the finger (or the mouse) has just been lifted.
    const engine::Input& input = scene().input;
    engine::Vec2 point;
    if (scene().Get<engine::Platform>().IsPhone()) {
        if (input.touchCount() < 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
        point = input.GetTouch(0).position;
    } else {
        if (!input.GetMouseButtonUp()) return;
        point = input.mousePosition();
    }
    if (!ghostValueText || !ghostTarget) return;
    engine::Node& popup = scene().Instantiate(ghostValueText, ghostTarget, {point.x, point.y, 0});
    if (auto* text = popup.GetComponent<PopupTextManager>()) text->SetValueText(amount);
}
