/*
 * Opens, pages and closes the book of tips by showing and hiding nodes built elsewhere. MoveFriend
 * puts the room's boss figures away and CloseFriend brings the current opponent's back, so the two
 * work as a pair. Inside the book, the list gives way to a numbered tip or the upgrade tip, and
 * closing a tip leads back to the list.
 */
#include "companion/friend_help.hpp"

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/boss_chain.hpp"
#include "progression/game_progress_manager.hpp"

void FriendHelp::MoveFriend() {
    SoundManager::PlaySound("clickUI");
    scene().tweens().Restart("moveFriend");
    for (engine::Node* n : {friendHelpGroup, darkFilter, mainTab}) SetShown(n, true);
    if (!Shown(friendHelpGroup)) return;
    progress->DisableBosses();
    progress->DisableObjects();
    TitleLanguageManager();
}

// Portuguese puts the word first ("Dicas de ..."); every other language the name first.
void FriendHelp::TitleLanguageManager() {
    if (!title) return;
    const auto& texts = scene().Get<engine::Localization>();
    // The name is escaped so that characters in it are not read as markup by the label.
    const std::string name = engine::EscapeRichText(data->friendName);
    title->text = texts.LanguageName() == "Portuguese" ? texts.Text("tips") + " " + name : name + " " + texts.Text("tips");
}

void FriendHelp::ChangeIndex(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    SoundManager::PlaySound("clickUI");
    HideTabs();
    SetShown(tabs[static_cast<size_t>(index)], true);
    SetShown(mainTab, false);
}

void FriendHelp::ArrowTap() {
    HideTabs();
    SetShown(mainTab, false);
    SetShown(upgradeTab, true);
}

void FriendHelp::CloseFriend() {
    SoundManager::PlaySound("close");
    // The upgrade tip is not in tabs, so HideTabs would leave it on screen.
    SetShown(upgradeTab, false);
    if (mainTab && !mainTab->activeSelf()) {  // on a tip: back to the list, the book stays open
        HideTabs();
        SetShown(mainTab, true);
        return;
    }
    scene().tweens().SmoothRewind("moveFriend");
    SetShown(friendHelpGroup, false);
    SetShown(darkFilter, false);
    HideTabs();
    // The index comes from the chain, while the figures are a separate list, so it is checked
    // against their number first.
    if (const auto i = CurrentOpponent(); i && *i < static_cast<int>(progress->bosses.size()))
        SetShown(progress->bosses[static_cast<size_t>(*i)], true);
}

std::optional<int> FriendHelp::CurrentOpponent() const {
    if (data->longFingerisAlive) return 0;
    // With entries 0 and 1 dead and 2 and 3 alive, i = 1 fails as dead and i = 2 is returned; 3 is
    // not reached.
    for (int i = 1; i < kChainLength; ++i)
        if (IsAlive(kBossChain[static_cast<size_t>(i)], *data, *gameData) &&
            !IsAlive(kBossChain[static_cast<size_t>(i - 1)], *data, *gameData))
            return i;
    return std::nullopt;
}

void FriendHelp::HideTabs() {
    for (engine::Node* tab : tabs) SetShown(tab, false);
}
