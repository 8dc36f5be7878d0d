/*
 * Sells the four bravery upgrades, works out what a bravery reset would pay and carries the reset
 * out. Run copies prices and levels into tables, derives the two bonuses from gemsToGet and
 * refreshes the texts; BuyUpgrade and CountPointsToGet read those tables, so ArrayManager has to
 * have run before them. CountPointsToGet sets the base amount in the record, and Prestige pays it
 * plus the bonuses Run last stored. TotalBraveryBoost turns the points held, strengthened by
 * shadows, into a multiplier.
 */
#include "progression/bravery_manager.hpp"
#include "core/notation.hpp"

#include <fmt/format.h>

#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/prestige_feedback.hpp"
#include "progression/prestige_resets.hpp"
#include "progression/fill_ratio.hpp"

namespace {

struct BraveryUpgrade {
    int PlayerData::*level;
    // The next level costs base x growth^level: the first upgrade asks 30 at level 0, 195 at level
    // 1 and 1267.5 at level 2.
    double base, growth;
    const char* descriptionKey;
};
// Index = row = BuyUpgrade id.
constexpr BraveryUpgrade kUpgrades[] = {
    {&PlayerData::clickLevel, 30, 6.5, "braveryUpgrade01Text"},
    {&PlayerData::productionLevel, 85, 2.5, "braveryUpgrade02Text"},
    {&PlayerData::criticalLevel, 1200, 9.31, "braveryUpgrade03Text"},
    {&PlayerData::braveryLevel, 3000, 25, "braveryUpgrade04Text"},
};

// The two bonus shares are single-precision factors widened.
const HugeNumber kBraveHeartShare(0.03f);
const HugeNumber kBonusShare(0.15f);
// Sanity needed for a first reset: more than this.
constexpr double kFirstResetSanity = 1000000;
constexpr double kResetGrowth = 150;
constexpr double kSanityCeiling = 1e150;

}  // namespace

std::string BraveryManager::Tr(const char* key) const { return scene().Get<engine::Localization>().Text(key); }

void BraveryManager::StartBravery() {
    costs = {};
    levels = {};
    DescribeUpgrades();
}

// The descriptions follow the language: a switch in the settings rewrites them.
void BraveryManager::DescribeUpgrades() {
    descriptionLanguage_ = scene().Get<engine::Localization>().LanguageName();
    for (size_t i = 0; i < costDesc.size(); ++i) costDesc[i] = Tr(kUpgrades[i].descriptionKey);
}

HugeNumber BraveryManager::Price(size_t upgrade) const {
    const BraveryUpgrade& u = kUpgrades[upgrade];
    const int level = data->*u.level;
    return prices_[upgrade].Get(level, [&] { return HugeNumber(u.base) * HugeNumber::Pow(HugeNumber(u.growth), level); });
}

HugeNumber BraveryManager::costClick() const { return Price(0); }
HugeNumber BraveryManager::costProduction() const { return Price(1); }
HugeNumber BraveryManager::costCritical() const { return Price(2); }
HugeNumber BraveryManager::costBravery() const { return Price(3); }

void BraveryManager::ArrayManager() {
    // The order matches kUpgrades, since BuyUpgrade and the rows use one index for price, level
    // and cap.
    costs = {costClick(), costProduction(), costCritical(), costBravery()};
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = data->*kUpgrades[i].level;
}

void BraveryManager::Run() {
    ArrayManager();
    if (Shown(bravery)) {
        if (scene().Get<engine::Localization>().LanguageName() != descriptionLanguage_) DescribeUpgrades();
        for (size_t i = 0; i < costText.size(); ++i) {
            if (!costText[i]) continue;
            costText[i]->text = levels[i] < gap[i]
                                    ? fmt::format("{} {}\n{}\n{}: {} {}", Tr("levelText"), levels[i], costDesc[i],
                                                  Tr("costText"), scene().Get<Notation>().Format(costs[i], "F0"),
                                                  Tr("BraveryPoints"))
                                    : Tr("maxLevel");
            if (bars[i]) bars[i]->SetFillAmount(FillRatio(data->gems, costs[i]));
        }
    }
    // Both bonuses are shares of the base amount and not of each other: a base of 100 adds 15, and
    // 3 more with the brave heart, 118 in all.
    braveSkill = data->braveHeartIsBought ? data->gemsToGet * kBraveHeartShare : HugeNumber(0);
    bonusBravery = data->gemsToGet * kBonusShare;

    // The header's texts are made again only when their number or the language changes.
    const Notation& notation = scene().Get<Notation>();
    const std::string& language = scene().Get<engine::Localization>().LanguageName();
    const HugeNumber toGet = data->gemsToGet + braveSkill + bonusBravery;
    for (engine::Label* label : {braveryToGetText, braveryToGetOutline, braveryToGetTutorial, braveryToGetOutlineTutorial})
        toGetShown_.Write(label, {toGet, language}, [&] { return "+" + notation.Format(toGet, "F0") + " " + Tr("braveryText"); });
    gemsShown_.Write(gemsText, {data->gems, language}, [&] { return notation.Format(data->gems, "F0"); });
    if (gemBoostText) {
        const HugeNumber boost = TotalBraveryBoost();
        boostShown_.Write(gemBoostText, {boost, language}, [&] { return notation.Format(boost, "F2") + "x"; });
    }
}

// B is a single-precision product.
void BraveryManager::CountPointsToGet() {
    // The factor falls from 10 to 5 with Morgana's flag and to 2 when Fate's is set as well. With
    // 1e9 sanity, neither flag and bravery level 5, a is 10 x sqrt(100) = 100 and the result about
    // 105.
    const double k = data->achievMorgana == 0 ? 10 : (data->achievMorgana == 1 && data->achievFate == 0 ? 5 : 2);
    const HugeNumber a = HugeNumber(k) * HugeNumber::Sqrt(data->coins / HugeNumber(10000000));
    // Row 3 is braveryLevel; a level just bought counts here after the next ArrayManager.
    const HugeNumber b(static_cast<double>(0.01f * static_cast<float>(levels[3])));
    data->gemsToGet = a + a * b;
}

HugeNumber BraveryManager::TotalBraveryBoost() const {
    const HugeNumber shadows = awakening->shadowsBoost();
    const bool campFire = data->campFireIsBought;
    // The key lists the inputs of the formula, so a new factor has to join it. With 200 points, a
    // shadow boost of 2.5 and the camp fire, 200 x 2.5 x 1.05 = 525, and 525 x 0.05 + 1 = 27.25.
    return boost_.Get({Bits(data->gems), Bits(shadows), campFire}, [&] {
        HugeNumber points = data->gems * shadows;
        if (campFire) points = points * HugeNumber(1.05);
        return points * HugeNumber(0.05) + HugeNumber(1);
    });
}

void BraveryManager::BuyUpgrade(int id) {
    if (id < 0 || id >= static_cast<int>(levels.size())) return;
    const auto i = static_cast<size_t>(id);
    if (levels[i] >= kLevelCaps[i]) return;
    if (data->gems < costs[i]) return;
    // Spending lowers TotalBraveryBoost as well, because it is worked out from the points held.
    data->gems -= costs[i];
    SoundManager::PlaySound("buy");
    ++(data->*kUpgrades[i].level);
}

void BraveryManager::Prestige() {
    const HugeNumber sanity = data->coins;
    // Exactly 1,000,000 is still refused, so the message asks for one more.
    if (sanity <= HugeNumber(kFirstResetSanity)) {
        Refuse(Tr("youNeedAtLeast") + " " + scene().Get<Notation>().Format(static_cast<float>(kFirstResetSanity + 1), "F0") + " " +
               Tr("ofSanity") + ".");
        return;
    }
    // A reset made at 2e6 sanity puts the next one at 3e8; reaching it exactly is enough.
    const HugeNumber needed = data->lastBravery * HugeNumber(kResetGrowth);
    if (sanity < needed) {
        Refuse(Tr("youNeedAtLeast") + " " + scene().Get<Notation>().Format(needed, "F0") + " " + Tr("ofSanity") + ".");
        return;
    }
    if (sanity >= HugeNumber(kSanityCeiling)) {
        Refuse(Tr("braveryWarning"));
        return;
    }
    StartSequence(BraveryAnim());
    // Taken before the reset fields are applied, so it records the sanity this reset was made at.
    // The payment is read after them and relies on gemsToGet still holding the amount from before
    // the reset.
    data->lastBravery = data->coins;
    BraveryResetFields().ApplyTo(*data);
    data->gems = data->gems + (data->gemsToGet + braveSkill + bonusBravery);
    data->Save();
}

void BraveryManager::Refuse(const std::string& message) {
    // CloseErrorPopup restarts the tween under this same id, so the two have to change together.
    ShowRefusal(scene(), errorGroup, errorText, "braveryPopup", message);
}

void BraveryManager::CloseErrorPopup() {
    SetShown(errorGroup, false);
    scene().tweens().Restart("braveryPopup", true);
    SoundManager::PlaySound("close");
}

engine::Sequence BraveryManager::BraveryAnim() { return ResetPanelAnimation(scene(), braveryPanel, "braveryAnim"); }
