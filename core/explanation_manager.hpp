/*
 * Swaps two screens by giving them opposite active states.
 */
#pragma once
// The switch between the upgrade screen and its explanation pages.
#include "engine/scene.hpp"

class ExplanationManager : public engine::Component {
public:
    engine::Node* UpgradeScreen = nullptr;
    engine::Node* ExplanationScreen = nullptr;

    void OpenTab(engine::Node& tab) { Switch(tab, true); }
    void CloseTab(engine::Node& tab) { Switch(tab, false); }

private:
    // The tab follows the explanation screen's state. Either screen may be unset and is then
    // skipped, but the tab is switched regardless.
    void Switch(engine::Node& tab, bool explain) {
        if (ExplanationScreen) ExplanationScreen->SetActive(explain);
        tab.SetActive(explain);
        if (UpgradeScreen) UpgradeScreen->SetActive(!explain);
    }
};
