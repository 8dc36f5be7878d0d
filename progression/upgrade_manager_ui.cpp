// The shop screen's per-frame refresh: every text, bar, grey filter and arrow follows the shop's
// arrays and the player record; nothing here changes game state. A text is made and written only
// when a value it shows has changed (the bars follow the balance every frame).
#include <optional>
#include <utility>

#include "bosses/boss_roster.hpp"
#include "core/notation.hpp"
#include "core/page_manager.hpp"
#include "core/player_data.hpp"
#include "core/shown_text.hpp"
#include "core/tap_rolls.hpp"
#include "engine/localization.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

// A fraction as the per cent it is, with two decimals: 0.1 reads "+10.00%".
std::string PlusPercent(const Notation& notation, double fraction) {
    return "+" + notation.Format(HugeNumber(fraction * 100), "F2") + "%";
}

// A buy count and the balances over which it holds, worked out again when the balance leaves
// them or the mode or the level changes.
struct ShownCount {
    std::optional<std::pair<int, int>> modeAndLevel;
    Methods::AffordableSpan span;
    template <class Span>
    int Count(int mode, int level, const HugeNumber& coins, Span&& now) {
        if (modeAndLevel != std::pair(mode, level) || !span.Holds(coins)) {
            span = now();
            modeAndLevel = std::pair(mode, level);
        }
        return span.count;
    }
};

// The arrow of each family, in the order click, production, click count, penetration, blood
// potion, click boost.
constexpr size_t kArrowOf[] = {0, 1, 2, 3, 5, 4};
// The screen visits the levels, arrows and filters in this family order.
constexpr UpgradeManager::Family kScreenOrder[] = {UpgradeManager::kClick, UpgradeManager::kProduction,
                                                   UpgradeManager::kClickCount, UpgradeManager::kMonsterPenetration,
                                                   UpgradeManager::kClickBoost, UpgradeManager::kBloodPotion};

}  // namespace

struct UpgradeManager::TierWords {
    std::string perTap, perSecond, every, taps, damage, buy;
};

struct UpgradeManager::ShownTexts {
    std::string language;  // a change of language makes every text again
    std::string sanity;
    struct Tier {
        ShownText<std::pair<double, int>> power;  // the power and the taps between payouts
        ShownText<HugeNumber> cost;
        ShownText<int> buy, level;
        ShownCount count;
    };
    std::array<std::array<Tier, kTiers>, kFamilies> tiers;
    struct Single {
        ShownText<float> description;  // by the bravery level or the seconds a level adds
        ShownText<int> buy, cost, level;  // the price by the level it follows from
        ShownCount count;
    };
    std::array<Single, kSingles> singles;
};

// Sanity against a price: empty below a thousandth (production) or a hundredth (the rest) of it,
// full from ten times it, and the plain ratio (at most 1) between.
float UpgradeManager::BarFill(const HugeNumber& price, bool production) const {
    const HugeNumber r = data->coins / price;
    if (r < HugeNumber(production ? 0.001 : 0.01)) return 0;
    if (r > HugeNumber(10)) return 1;
    return r.ToFloat();
}

void UpgradeManager::WriteTierTexts(int index, const TierWords& words) {
    const size_t i = static_cast<size_t>(index);
    const Notation& notation = scene().Get<Notation>();
    for (int f = 0; f < kFamilies; ++f) {
        const Tiers& tiers = families[static_cast<size_t>(f)];
        const TierWidgets& w = familyWidgets[static_cast<size_t>(f)].tiers[i];
        ShownTexts::Tier& shown = shown_->tiers[static_cast<size_t>(f)][i];
        const double power = tiers.Power[i];
        shown.power.Show(w.powerText, std::pair(power, clickCountCooldown[i]), [&] {
            const std::string plain = "+" + notation.Plain(power) + " ";
            switch (f) {
                case kClick: return plain + words.perTap;
                case kProduction: return plain + words.perSecond;
                case kClickCount: return plain + words.every + " " + std::to_string(clickCountCooldown[i]) + " " + words.taps;
                case kMonsterPenetration: return plain + words.damage;
                // The stored power is a fraction of the income (0.1 adds 10 %): shown as the per cent it is.
                case kBloodPotion: return PlusPercent(notation, power) + " " + words.perSecond;
                default: return PlusPercent(notation, power) + " " + words.perTap;
            }
        });
        shown.cost.Show(w.costText, tiers.Cost[i], [&] { return notation.Format(tiers.Cost[i], "F0"); });
        const Family family = static_cast<Family>(f);
        const int count = shown.count.Count(buyMode, TierLevel(family, index), data->coins,
                                            [&] { return TierCountSpan(family, index); });
        shown.buy.Show(w.maxText, count, [&] { return words.buy + " (" + HugeNumber(count).ToString() + ")"; });
    }
    for (Family f : kScreenOrder) {
        const int level = families[f].Levels[i];
        shown_->tiers[f][i].level.Show(familyWidgets[f].tiers[i].amountText, level, [&] { return std::to_string(level); });
    }
}

void UpgradeManager::WriteSingleTexts() {
    const Notation& notation = scene().Get<Notation>();
    auto count = [&](Single s) {
        return shown_->singles[s].count.Count(buyMode, SingleLevel(s), data->coins, [&] { return SingleCountSpan(s); });
    };
    auto showBuy = [&](Single s) {
        const int n = count(s);
        shown_->singles[s].buy.Show(singleWidgets[s].maxText, n,
                                    [&] { return Tr("buy") + " (" + notation.Format(HugeNumber(n), "F0") + ")"; });
    };
    auto showCost = [&](Single s, auto&& text) { shown_->singles[s].cost.Show(singleWidgets[s].costText, SingleLevel(s), text); };

    // Each level is one chance point of the tap's roll.
    shown_->singles[kCritical].description.Show(singleWidgets[kCritical].description, static_cast<float>(data->criticalLevel), [&] {
        return std::to_string(150 + 3 * data->criticalLevel) + "x " + Tr("criticalTap") + " " +
               PlusPercent(notation, kChancePerPoint) + " " + Tr("chance");
    });
    showBuy(kCritical);
    showCost(kCritical, [&] { return notation.Format(critCost(), "F0"); });
    shown_->singles[kRandomBoost].description.Show(singleWidgets[kRandomBoost].description, 0.0f, [&] {
        return Tr("randomBoost") + " " + PlusPercent(notation, kChancePerPoint) + " " + Tr("perTapText");
    });
    showBuy(kRandomBoost);
    showCost(kRandomBoost, [&] { return notation.Format(boostCost(), "F0"); });

    for (int i = 0; i < kTimeBoosts; ++i) {
        const Single s = TimeBoostAt(i);
        const float power = timeBoosts[static_cast<size_t>(i)].Power;
        shown_->singles[s].description.Show(singleWidgets[s].description, power, [&] {
            return Tr("moreTime") + " " + Tr(std::string(TimeBoostBoss(i).timeBoost.name)) + " (+" +
                   notation.Plain(power) + " " + Tr("seconds") + ")";
        });
        showCost(s, [&] { return SingleLevel(s) >= 5 ? Tr("maxed") : notation.Format(SinglePrice(s), "F0"); });
    }
    for (int i = 0; i < kSingles; ++i) {
        const Single s = static_cast<Single>(i);
        const int level = SingleLevel(s);
        shown_->singles[s].level.Show(singleWidgets[s].amountText, level, [&] { return std::to_string(level); });
        if (engine::Image* bar = singleWidgets[s].bar) bar->SetFillAmount(BarFill(SinglePrice(s), false));
    }
}

void UpgradeManager::RunUpgradesUI() {
    const std::string& language = scene().Get<engine::Localization>().LanguageName();
    if (!shown_ || shown_->language != language) {
        shown_ = std::make_shared<ShownTexts>();
        shown_->language = language;
    }
    std::string sanity = scene().Get<Notation>().Format(data->coins, "F0");
    if (sanity != shown_->sanity) {
        for (engine::Label* label : currentSanityTexts)
            if (label) label->text = sanity;
        shown_->sanity = std::move(sanity);
    }
    const TierWords words{Tr("sanityPerTap"), Tr("sanityPerSecond"), Tr("sanityEvery"), Tr("taps"),
                          Tr("damageInDreadlings"), Tr("buy")};
    Bars(std::nullopt);
    for (int i = 0; i < kTiers; ++i) {
        WriteTierTexts(i, words);
        Bars(i);
        NextUpgrade(i);
        GrayFilterManager(i);
        for (int f = 0; f < kFamilies; ++f)
            if (engine::Image* bar = familyWidgets[static_cast<size_t>(f)].tiers[static_cast<size_t>(i)].bar)
                bar->SetFillAmount(BarFill(families[static_cast<size_t>(f)].Cost[static_cast<size_t>(i)], f == kProduction));
    }
    WriteSingleTexts();
    RefreshHints();
}

// Colours follow the fills of the frame before, as the fills are written after: a tier's bars
// (index), or the singles' (no index), which no tier's refresh moves.
void UpgradeManager::Bars(std::optional<int> index) {
    auto colour = [this](engine::Image* bar) {
        if (bar) bar->color = gradient.Evaluate(bar->fillAmount());
    };
    if (!index)
        for (const SingleWidgets& single : singleWidgets) colour(single.bar);
    else
        for (const FamilyWidgets& family : familyWidgets) colour(family.tiers[static_cast<size_t>(*index)].bar);
}

// The arrow to a family's next page is red while the page shown is a tier at 100 or more whose
// next tier has no level yet.
void UpgradeManager::NextUpgrade(int index) {
    if (index >= kTiers - 1) return;
    const size_t i = static_cast<size_t>(index);
    for (Family f : kScreenOrder) {
        const auto& levels = families[f].Levels;
        if (levels[i] < 100) continue;
        const PageManager* page = familyWidgets[f].page;
        const bool invite = page && page->m_Page == index && levels[i + 1] == 0;
        static const engine::Color kInvite = engine::ParseHtmlColor("#C56767").value_or(engine::Color::White());
        hexValue = invite ? "#C56767" : "#FFFFFF";
        newColor = invite ? kInvite : engine::Color::White();
        if (engine::Image* arrow = nextArrows[kArrowOf[f]]) arrow->color = newColor;
    }
}

void UpgradeManager::GrayFilterManager(int index) {
    if (index == 0) return;
    const size_t i = static_cast<size_t>(index);
    for (Family f : kScreenOrder) SetShown(familyWidgets[f].tiers[i].grayFilter, families[f].Levels[i - 1] < 100);
}
