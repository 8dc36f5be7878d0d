// What a run earns and how it is paid: the earnings of each kill, the end of the run, the
// reward screen and its collection; and the switching among the arena's pages.
#include <fmt/format.h>

#include "arena/arena_item_catalogue.hpp"
#include "arena/arena_manager.hpp"
#include "arena/bosses_level_up.hpp"
#include "arena/rank_manager.hpp"
#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "core/music_manager.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

using arena::RunMonsters;

void ArenaManager::ArenaPoints() {
    if (!canAddPoints || current < 0 || current >= arena::kRunMonsters) return;
    const arena::RunMonster& m = RunMonsters()[static_cast<size_t>(current)];
    const HugeNumber e = arena::MonsterEarnings(m.levelListIndex, gameData->*m.level);
    rewardAmount += e;
    if (hundreds > 0) rewardAmount += e * HugeNumber(2 * hundreds);
    // The kill-bonus items pay the share their shop line shows, which grows with their level.
    const int rarity = gameData->*arena::ArenaItems()[static_cast<size_t>(m.rarityItem)].count;
    if (rarity > 0) rewardAmount += e * arena::ItemPower(*gameData, m.rarityItem) * HugeNumber(rarity);
    if (gameData->mirror >= 1)
        rewardAmount += e * arena::ItemPower(*gameData, arena::item::mirror) * HugeNumber(gameData->mirror);
}

void ArenaManager::RewardManager() {
    if (currentTime > 0 || isOpen || !Shown(fightScreen)) return;
    ShowReward();
}

void ArenaManager::ShowReward() {
    currentTime = 0;
    BackToMainPage();
    SetShown(rewardScreen, true);
    const auto& tr = scene().Get<engine::Localization>();
    const Notation& notation = scene().Get<Notation>();
    const std::string points = notation.Format(reward * 2, "F2");
    if (rewardText)
        rewardText->text = fmt::format("+{} {}\n{} {}", points, tr.Text("arenaPoints"), defeatedMonsters_,
                                       tr.Text(defeatedMonsters_ == 1 ? "monsterDefeated" : "monstersDefeated"));
    if (rewardArenaPointsText) rewardArenaPointsText->text = "+" + points;
    if (rewardBloodPointsText) rewardBloodPointsText->text = "+" + notation.Format(bloodReward, "F2");
    isOpen = true;
    MusicManager::PlaySound("stop");
}

void ArenaManager::ReturnButton() {
    if (!Shown(fightScreen)) return;
    ShowReward();
    data->Save();
    gameData->SaveGameValues();
}

void ArenaManager::CloseReward() {
    SoundManager::PlaySound("clickUI");
    if (!isOpen) return;
    PayPending();
    BackToMainPage();
}

void ArenaManager::LeaveArena() {
    if (Shown(fightScreen)) ReturnButton();
    PayPending();
    BackToMainPage();
}

// Pays an ended run's reward once, whichever way its screen is left.
void ArenaManager::PayPending() {
    if (!isOpen) return;
    gameData->arenaPoints += reward * 2;
    gameData->bloodPoints += bloodReward;
    ClearRun();
    isOpen = false;
    SetShown(rewardScreen, false);
    rankManager->ChangeRankPoints();
    data->Save();
    gameData->SaveGameValues();
}

void ArenaManager::ChangeGroup() { pages.CloseAll(); }

void ArenaManager::BackToMainPage() {
    ChangeGroup();
    SetShown(header, true);
    SetShown(pages.Canvas("main"), true);
}

void ArenaManager::ChangeTabs(const std::string& id) {
    SoundManager::PlaySound("clickUI");
    const bool overHub = Shown(scene().Get<ScreenTable>().Canvas("under"));
    if (id == "under") {  // back to the hub
        if (overHub) return;
        LeaveArena();
        game->ChangeTabs("under");
        return;
    }
    const ScreenRow* page = pages.Find(id);
    if (!page) return;
    // The trophies open again over themselves, replaying the pop-in and refreshing the claim marks.
    if (id == "history" ? overHub : Shown(page->canvas)) return;
    PayPending();
    ChangeGroup();
    SetShown(header, true);
    SetShown(page->canvas, true);
    if (page->canvas)
        scene().tweens().ScaleFromTo(*page->canvas, {1.5f, 1.5f, 1}, {1, 1, 1}, 0.3f, engine::Ease::OutQuad);
    for (const auto& hook : page->onOpen) hook();
}
