#pragma once
// The tab bar under every fight: one row of three buttons (the notes tab, which also folds the
// panel away, the shop and the stats) over a panel that holds the open fight's tab set. Each
// boss has its own set of three tabs and its own night coins counter; entering or leaving a
// fight selects the set of the fight now shown.
#include <array>
#include <functional>
#include <string>

#include "bosses/boss_roster.hpp"
#include "engine/widgets.hpp"

class BossFightManager;

class BossUpgradesManager : public engine::Component {
public:
    static constexpr const char* kHeaderTween = "boss_Header";  // unfolds the panel

    // Wired in the scene.
    PlayerData* data = nullptr;
    BossFightManager* bossFight = nullptr;
    std::string upSprite = "arrowUp", backSprite = "arrowDown";  // the arrow while folded, while open
    engine::Image* upTab = nullptr;                              // the arrow on the notes button
    std::array<engine::Node*, kBossCount> tabSets{};             // named by the roster's tabSet
    std::array<engine::Node*, kBossCount> mainTab{}, shopTab{}, statsTab{};
    std::array<engine::Label*, kBossCount> nightCoinsText{};
    std::function<void(bool open)> onFold;  // the fights make room for the panel, or take it back

    bool isOpen = false;  // the panel is unfolded
    int tabIndex = 0;     // the boss whose tab set is in use

    // "mainTab" folds or unfolds the panel on the notes; "shop" and "stats" unfold it on their
    // tab; anything else does nothing.
    void OpenUpgradeTab(const std::string& tab);
    // Hides every boss's three tabs.
    void DisableTabs();
    // Shows the tab set of the fight now open (the last in roster order if several are) and
    // hides the others.
    void BossGroupsControl();

    // Writes the night coins to every counter while the fights are shown.
    void Update() override;
};
