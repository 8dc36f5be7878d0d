/*
 * Shows one page of a list at a time, wrapping at both ends. Both arrows go through Step, which
 * also resets the upgrade screen's level tab and tweens while that screen is open.
 */
#include "core/page_manager.hpp"

#include "core/idle_game.hpp"
#include "core/sound_manager.hpp"
#include "core/screen_table.hpp"
#include "engine/tween.hpp"

void PageManager::Start() {
    if (Pages.empty()) return;
    m_ActivePage = Pages[static_cast<size_t>(m_Page)];
    SetShown(m_ActivePage, true);
}

void PageManager::SetPage(int v) {
    m_Page = v;
    const int count = static_cast<int>(Pages.size());
    if (count == 0) return;
    // With three pages, -1 recurses to 2 and 3 to 0; the inner call leaves m_Page in range, so the
    // ShowPage below only repeats its work.
    if (v < 0)
        SetPage(count - 1);
    else if (v > count - 1)
        SetPage(0);
    ShowPage();
}

void PageManager::ShowPage() {
    // Hiding comes first: with a single page old and new are the same, and the other order would
    // leave it hidden.
    SetShown(m_ActivePage, false);
    m_ActivePage = Pages[static_cast<size_t>(m_Page)];
    SetShown(m_ActivePage, true);
}

void PageManager::Prev() { Step(-1); }
void PageManager::Next() { Step(+1); }

void PageManager::Step(int by) {
    SoundManager::PlaySound("previous");  // both arrows turn the page with the same sound
    SetPage(m_Page + by);
    if (!game || !Shown(game->scene().Get<ScreenTable>().Canvas("upgrade"))) return;
    SetShown(upgradeLevelTab, false);
    for (const char* id : {"upgradeLevel", "upgradeLevel_production", "upgradeLevel_clickCount", "upgradeLevel_dreadling",
                           "upgradeLevel_tap", "upgradeLevel_boost", "upgradeLevel_boss"})
        scene().tweens().Rewind(id);
}
