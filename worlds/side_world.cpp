/*
 * Runs a clicker through a table of pointers to members, so the same code reads and writes
 * different fields of the player record for each world. While the canvas is shown, every frame
 * writes the texts and then adds the growth; taps and purchases change that same currency between
 * frames. Tap and growth are both softened by a root whose degree rises with the logarithm of the
 * currency. Switching between the two pages first hides both and shuts the menu, then shows the
 * one asked for. The table and the record must be set before any call other than the frame update,
 * which waits for the table.
 */
#include "worlds/side_world.hpp"

#include <fmt/format.h>

#include <cmath>

#include "bosses/boss_fight_manager.hpp"
#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/methods.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Texts are rebuilt every frame, but a label is assigned only when its text differs. A label that
// is not wired is skipped.
void SetText(engine::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// (log10(c + 1) + 1)^exponent, the log and the sum as doubles.
HugeNumber CapFactor(HugeNumber c, double exponent) {
    // At c = 0 the result is 1, which caps nothing. At c = 99 the base is log10(100) + 1 = 3,
    // giving about 1.12 for exponent 0.1 and 2.28 for 0.75.
    return HugeNumber::Pow(HugeNumber(HugeNumber::Log10(c + HugeNumber(1)) + 1), HugeNumber(exponent));
}

}  // namespace

// Returns the record's own field, so assigning to the result changes the record directly.
HugeNumber& SideWorld::currency() const { return data->*table->currency; }
int SideWorld::Level(int index) const { return data->*table->upgrades[At(index)].level; }

HugeNumber SideWorld::softCapExponentFactor() const { return CapFactor(currency(), 0.1); }
HugeNumber SideWorld::softCapExponentFactorClick() const { return CapFactor(currency(), 0.75); }
HugeNumber SideWorld::clickPower() const { return HugeNumber(1.01 + 0.01 * Level(kTapUpgrade)); }

HugeNumber SideWorld::tapFactor() const {
    // With tap level 9 the power is 1.10; at a currency of 99 the cap is about 2.28, so a tap
    // multiplies by 1.10^(1 / 2.28), about 1.043.
    return HugeNumber::Pow(clickPower(), HugeNumber(1) / softCapExponentFactorClick());
}

HugeNumber SideWorld::perSecond() const {
    // With 999,999 currency and growth level 10 the uncapped rate is about 1000; the cap is 7^0.1,
    // about 1.215, which leaves roughly 295 per second.
    const HugeNumber uncapped = currency() * HugeNumber(Level(kGrowthUpgrade) * 0.0001);
    return HugeNumber::Pow(uncapped, HugeNumber(1) / softCapExponentFactor());
}

HugeNumber SideWorld::Cost(int index) const {
    const WorldUpgrade& u = table->upgrades[At(index)];
    // The exponent is the level already owned, so this is the price of the next one: base 10,
    // growth 2 and level 3 give 80.
    return HugeNumber(u.baseCost) * HugeNumber::Pow(HugeNumber(u.growth), Level(index));
}

void SideWorld::Update() {
    if (!table || !Shown(canvas)) return;
    const float dt = scene().time.deltaTime;
    WriteTexts();
    HugeNumber& c = currency();
    // A tap multiplies and growth is proportional, so neither could lift the currency from zero,
    // where a purchase for the exact amount leaves it.
    if (c <= HugeNumber(0)) c = HugeNumber(0.01);
    if (Level(kGrowthUpgrade) >= 1) c += perSecond() * HugeNumber(dt);
    // The damage grows by 0.1 per second once the upgrade is owned; further levels do not speed
    // this up.
    if (table->wrathUpgrade >= 0 && Level(table->wrathUpgrade) >= 1)
        data->dreadlingDamageMonsterWorld += HugeNumber(static_cast<double>(dt) * 0.1);
    if (table->savesSecondRecord && gameData) {
        // Real seconds: a paused game (time scale 0) still saves.
        saveTime += scene().time.unscaledDeltaTime;
        if (saveTime >= kSecondRecordSeconds) {
            gameData->SaveGameValues();
            saveTime = 0;
        }
    }
}

// Every text is written each frame in the current language, the upgrade names included.
void SideWorld::WriteTexts() {
    const auto& notation = scene().Get<Notation>();
    const auto& loc = scene().Get<engine::Localization>();
    const std::string& unit = loc.Text(table->currencyKey);
    const HugeNumber c = currency();
    SetText(currencyText, notation.Format(c, "F2"));
    SetText(perTapText, loc.Text("tap") + "\n+" + notation.Format(tapFactor(), "F3") + "x " + unit);
    SetText(perSecondText, notation.Format(perSecond(), "F2") + " " + loc.Text(table->perSecondKey));
    const int growth = Level(kGrowthUpgrade);
    // The uncapped rate divided by the capped one. At level 0 both are zero, so 1 is written
    // instead of dividing.
    const HugeNumber growthCap =
        growth >= 1 ? c * HugeNumber(growth * 0.0001) / perSecond() : HugeNumber(1);
    std::string cap = notation.Format(growthCap, "F2") + "x " + loc.Text(table->growthCapKey);
    if (table->tapCapKey)
        cap += "\n" + notation.Format(clickPower() / tapFactor(), "F2") + "x " + loc.Text(table->tapCapKey);
    SetText(softCapText, cap);
    if (damageText && boss && underworld)
        SetText(damageText, notation.Format((WorldDamageTerms(*data) + boss->fearPerSecond) *
                                                underworld->limboToMonsterBoost(), "F0"));
    const bool listShown = Shown(upgradeGroup);
    for (int i = 0; i < UpgradeCount(); ++i) {
        const HugeNumber cost = Cost(i);
        SetText(upgradeText[At(i)], fmt::format("({0}) {1}\n\n{2}: {3} {4}", Level(i),
                                                loc.Text(table->upgrades[At(i)].nameKey), loc.Text("costText"),
                                                notation.Format(cost, "F2"), unit));
        if (listShown && upgradeFill[At(i)]) {
            // The extremes are settled while the ratio is still a HugeNumber, so only values from
            // 0.01 to 10 are converted to float.
            const HugeNumber ratio = c / cost;
            upgradeFill[At(i)]->SetFillAmount(ratio < HugeNumber(0.01) ? 0.f
                                              : ratio > HugeNumber(10) ? 1.f
                                                                       : ratio.ToFloat());
        }
    }
}

void SideWorld::Click() {
    SoundManager::PlaySound("tap");
    if (tapTarget)
        scene().tweens().ScaleFromTo(*tapTarget, {1, 1, 1}, {1.05f, 1.05f, 1}, 0.3f, engine::Ease::OutBack);
    // Taken before the currency changes, because the factor depends on it; the number shown is
    // then exactly the one applied.
    const HugeNumber factor = tapFactor();
    currency() = currency() * factor;
    if (table->countsClicks) CountUp(data->clicks);
    ShowTapNumber(factor);
}

// The number says what the tap multiplied by. It floats up upright where the tap landed, as the
// main screen's do, and quick taps' numbers stand apart.
void SideWorld::ShowTapNumber(const HugeNumber& factor) {
    engine::Vec2 at;
    if (!popupText || !target || !FloatingNumbers::TapPoint(scene(), at)) return;
    node().SetPosition({at.x, at.y, 0});
    numbers.ShowAt(scene(), popupText, *target, at, "+" + scene().Get<Notation>().Format(factor, "F3") + "x");
}

void SideWorld::BuyUpgrade(int index) {
    if (index < 0 || index >= UpgradeCount()) return;
    // Fixed before the level rises, since the price follows the level. Holding exactly the cost is
    // enough to buy.
    const HugeNumber cost = Cost(index);
    if (currency() >= cost) {
        currency() -= cost;
        data->*table->upgrades[At(index)].level += 1;
    }
    SaveLevels();
}

void SideWorld::BuyMax(int index) {
    if (!table->hasBuyMax || index < 0 || index >= UpgradeCount()) return;
    const WorldUpgrade& u = table->upgrades[At(index)];
    // The result is not returned, so the call has to change the record's currency and level in
    // place.
    Methods::BuyMax(currency(), HugeNumber(u.baseCost), HugeNumber(u.growth), data->*u.level);
    SaveLevels();
}

// The levels live in the record itself; a buy, bought or not, saves it.
void SideWorld::SaveLevels() { data->Save(); }

void SideWorld::ChangeTabs(const std::string& id) {
    if (id == "under") {
        ShowMenu(false);
        if (game) game->ChangeTabs("under");
        return;
    }
    engine::Node* page = id == "main" ? mainGroup : id == "upgrade" ? upgradeGroup : nullptr;
    const bool repeats = page == upgradeGroup && table->upgradeTabRepeats;
    // An unknown id or an unwired page is ignored, and so is the page already showing, unless the
    // table lets the upgrade tab repeat.
    if (!page || (Shown(page) && !repeats)) return;
    DisableAll();
    SetShown(page, true);
    scene().tweens().ScaleFromTo(*page, {1.5f, 1.5f, 1}, {1, 1, 1}, 0.3f, engine::Ease::OutQuad);
}

void SideWorld::DisableAll() {
    // Counts every page switch and menu press as a screen change. OpenOnTapPage hides the page
    // itself and so adds nothing to the count.
    CountUp(data->screenChangeAmount);
    SetShown(mainGroup, false);
    SetShown(upgradeGroup, false);
    ShowMenu(false);
}

void SideWorld::ButtonsTab() {
    if (!table->hasButtonsMenu) return;
    // Read before DisableAll, which shuts the menu and clears isOpen; read afterwards, it would be
    // false and every press would open the menu.
    const bool wasOpen = isOpen;
    DisableAll();
    if (wasOpen)
        SetShown(mainGroup, true);
    else
        ShowMenu(true);
}

// The label and the state move together: a shut menu always reads "+", so the next press opens it.
void SideWorld::ShowMenu(bool open) {
    if (!table->hasButtonsMenu) return;
    isOpen = open;
    SetShown(buttonsMenu, open);
    if (buttonsText) buttonsText->text = open ? "-" : "+";
}

void SideWorld::OpenOnTapPage() {
    SetShown(upgradeGroup, false);
    SetShown(mainGroup, true);
    ShowMenu(false);
}

HugeNumber WorldDamageTerms(const PlayerData& d) {
    // Dark level 2, fear level 3 and 5.5 grown damage give 2000 + 9000 + 5.5 = 11005.5.
    return HugeNumber(1000.0 * d.darkUpgradeLevel3) +
           HugeNumber(static_cast<double>(3000.0f * static_cast<float>(d.fearUpgradeLevel3))) +
           d.dreadlingDamageMonsterWorld;
}
