/*
 * Folds the upgrade panel and swaps its contents for the fight in use. BossGroupsControl finds the
 * open fight and stores its boss in tabIndex, OpenUpgradeTab reads that index to show one of the
 * boss's three tabs, and Update separately refreshes the coin counters. BossGroupsControl
 * therefore has to run after a fight opens and before a tab is chosen.
 */
#include "bosses/boss_upgrades_manager.hpp"

#include "bosses/boss_fight_manager.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "engine/tween.hpp"

void BossUpgradesManager::OpenUpgradeTab(const std::string& tab) {
    const size_t at = static_cast<size_t>(tabIndex);
    const bool wasOpen = isOpen;
    auto& tweens = scene().tweens();
    auto unfold = [&tweens] {
        tweens.Restart(kHeaderTween);
        tweens.Play(kHeaderTween);
    };
    if (tab == "mainTab") {
        isOpen = !isOpen;
        DisableTabs();
        SetShown(mainTab[at], true);
        if (upTab) upTab->sprite = isOpen ? backSprite : upSprite;
        if (isOpen) unfold();
        else tweens.SmoothRewind(kHeaderTween);
    } else if (tab == "shop" || tab == "stats") {
        isOpen = true;
        DisableTabs();
        SetShown(tab == "shop" ? shopTab[at] : statsTab[at], true);
        unfold();
    }
    // Going from shop to stats leaves the panel open, so onFold is called only when the state
    // really changed.
    if (isOpen != wasOpen && onFold) onFold(isOpen);
}

void BossUpgradesManager::DisableTabs() {
    for (size_t i = 0; i < shopTab.size(); ++i)
        for (engine::Node* n : {mainTab[i], shopTab[i], statsTab[i]}) SetShown(n, false);
}

void BossUpgradesManager::BossGroupsControl() {
    for (const BossRow& boss : kBosses) {
        const size_t i = static_cast<size_t>(boss.index());
        const bool open = Shown(bossFight->fights[i].group);
        SetShown(tabSets[i], open);
        // With no fight shown, tabIndex keeps its last value.
        if (open) tabIndex = boss.index();
    }
}

void BossUpgradesManager::Update() {
    if (!Shown(bossFight->bossFightsCanvas)) return;
    const std::string coins = scene().Get<Notation>().Format(data->nightCoins, "F2");
    for (engine::Label* label : nightCoinsText)
        if (label && label->text != coins) label->text = coins;
}
