// The shop screen's per-frame refresh: every text, bar, grey filter and arrow is rebuilt from the
// shop's arrays and the player record; nothing here changes game state.
#include <charconv>

#include "core/notation.hpp"
#include "core/page_manager.hpp"
#include "core/player_data.hpp"
#include "core/tap_rolls.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

// The shortest decimal form that reads back as the same number: 1, 25, 0.5.
std::string Shortest(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// A fraction as the per cent it is, with two decimals: 0.1 reads "+10.00%".
std::string PlusPercent(const Notation& notation, double fraction) {
    return "+" + notation.Format(HugeNumber(fraction * 100), "F2") + "%";
}

void Set(engine::Label* label, const std::string& text) {
    if (label) label->text = text;
}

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
    for (int f = 0; f < kFamilies; ++f) {
        const Tiers& tiers = families[static_cast<size_t>(f)];
        const TierWidgets& w = familyWidgets[static_cast<size_t>(f)].tiers[i];
        const std::string power = Shortest(tiers.Power[i]);
        std::string powerText;
        switch (f) {
            case kClick: powerText = "+" + power + " " + words.perTap; break;
            case kProduction: powerText = "+" + power + " " + words.perSecond; break;
            case kClickCount:
                powerText = "+" + power + " " + words.every + " " + std::to_string(clickCountCooldown[i]) + " " + words.taps;
                break;
            case kMonsterPenetration: powerText = "+" + power + " " + words.damage; break;
            // The stored power is a fraction of the income (0.1 adds 10 %): shown as the per cent it is.
            case kBloodPotion: powerText = PlusPercent(scene().Get<Notation>(), tiers.Power[i]) + " " + words.perSecond; break;
            case kClickBoost: powerText = PlusPercent(scene().Get<Notation>(), tiers.Power[i]) + " " + words.perTap; break;
        }
        Set(w.powerText, powerText);
        Set(w.costText, scene().Get<Notation>().Format(tiers.Cost[i], "F0"));
        Set(w.maxText, words.buy + " (" + TierBuyCount(static_cast<Family>(f), index).ToString() + ")");
    }
    for (Family f : kScreenOrder)
        Set(familyWidgets[f].tiers[i].amountText, std::to_string(families[f].Levels[i]));
}

void UpgradeManager::WriteSingleTexts() {
    auto& crit = singleWidgets[kCritical];
    // Each level is one chance point of the tap's roll.
    Set(crit.description, std::to_string(150 + 3 * data->criticalLevel) + "x " + Tr("criticalTap") + " " +
                              PlusPercent(scene().Get<Notation>(), kChancePerPoint) + " " + Tr("chance"));
    Set(crit.maxText, Tr("buy") + " (" + scene().Get<Notation>().Format(BuyCritChangeMaxCount(), "F0") + ")");
    Set(crit.costText, scene().Get<Notation>().Format(critCost(), "F0"));
    auto& boost = singleWidgets[kRandomBoost];
    Set(boost.description, Tr("randomBoost") + " " + PlusPercent(scene().Get<Notation>(), kChancePerPoint) + " " + Tr("perTapText"));
    Set(boost.maxText, Tr("buy") + " (" + scene().Get<Notation>().Format(BuyBoostChanceMaxCount(), "F0") + ")");
    Set(boost.costText, scene().Get<Notation>().Format(boostCost(), "F0"));

    const std::string more = Tr("moreTime"), seconds = Tr("seconds");
    Set(singleWidgets[kLfTime].description, more + " " + Tr("timeLongfingers") + " (+" + Shortest(lfTimeBoostPower) + " " + seconds + ")");
    Set(singleWidgets[kScTime].description,
        more + " " + Tr("scarecrow") + " (+" + Shortest(scTimeBoostPower) + " " + seconds + ")");
    Set(singleWidgets[kWitchTime].description, more + " " + Tr("timeMorgana") + " (+" + Shortest(witchTimeBoostPower) + " " + seconds + ")");
    for (Single s : {kLfTime, kScTime, kWitchTime}) {
        const bool maxed = SingleLevel(s) >= 5;
        Set(singleWidgets[s].costText, maxed ? Tr("maxed") : scene().Get<Notation>().Format(SinglePrice(s), "F0"));
    }
    for (Single s : {kLfTime, kScTime, kWitchTime, kCritical, kRandomBoost})
        Set(singleWidgets[s].amountText, std::to_string(SingleLevel(s)));
    for (Single s : {kCritical, kRandomBoost, kLfTime, kScTime, kWitchTime})
        if (engine::Image* bar = singleWidgets[s].bar) bar->SetFillAmount(BarFill(SinglePrice(s), false));
}

void UpgradeManager::RunUpgradesUI() {
    const std::string sanity = scene().Get<Notation>().Format(data->coins, "F0");
    for (engine::Label* label : currentSanityTexts) Set(label, sanity);
    const TierWords words{Tr("sanityPerTap"), Tr("sanityPerSecond"), Tr("sanityEvery"), Tr("taps"),
                          Tr("damageInDreadlings"), Tr("buy")};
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
}

// Colours follow the fills of the frame before, as the fills are written after.
void UpgradeManager::Bars(int index) {
    auto colour = [this](engine::Image* bar) {
        if (bar) bar->color = gradient.Evaluate(bar->fillAmount());
    };
    for (const FamilyWidgets& family : familyWidgets) colour(family.tiers[static_cast<size_t>(index)].bar);
    for (const SingleWidgets& single : singleWidgets) colour(single.bar);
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
        hexValue = invite ? "#C56767" : "#FFFFFF";
        newColor = engine::ParseHtmlColor(hexValue).value_or(engine::Color::White());
        if (engine::Image* arrow = nextArrows[kArrowOf[f]]) arrow->color = newColor;
    }
}

void UpgradeManager::GrayFilterManager(int index) {
    if (index == 0) return;
    const size_t i = static_cast<size_t>(index);
    for (Family f : kScreenOrder) SetShown(familyWidgets[f].tiers[i].grayFilter, families[f].Levels[i - 1] < 100);
}
