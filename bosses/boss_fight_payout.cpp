// A boss's death: its death animation plays once, then, exactly once, the reward: souls, the
// companion's line, the main screen, the boss dead for good, the record saved; after the
// Friend's, the end of the game.
#include "bosses/boss_fight_manager.hpp"
#include "companion/friend_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/popup_queue.hpp"
#include "core/rate_manager.hpp"
#include "core/save_system.hpp"
#include "engine/tween.hpp"
#include "worlds/skill_tree_manager.hpp"

void BossFightManager::DeathStep(const BossRow& boss) {
    const size_t i = static_cast<size_t>(boss.index());
    if (data->*boss.health > 0 || !Shown(SceneOf(boss).group)) return;
    if (!dying_[i]) {
        dying_[i] = true;
        StartSequence(Death(boss));
    }
    if (animStarted[i]) Payout(boss);
}

void BossFightManager::Payout(const BossRow& boss) {
    const size_t i = static_cast<size_t>(boss.index());
    gameData->isDreadlingDamageAd = false;
    const bool popup = boss.payout == ::Payout::Popup;
    if (popup) {
        // In line, one at a time: the boss's last words and the Friend's reply, the souls they
        // paid, then the rating prompt.
        if (friendManager)
            ShowInTurn(popups, friendManager->friendGroup,
                       [f = friendManager, step = boss.companionStep] { f->ChangeTutorialProgress(step); });
        SetShown(bossFightsCanvas, false);
        if (skillTree) skillTree->OpenSoulsPopup(static_cast<float>(boss.souls));
        if (boss.rateUs && !gameData->noThanksRateUs) RateManager::Instance(scene()).OpenTab();
    } else {
        data->souls = data->souls + HugeNumber(boss.souls);
    }
    game->DisableAll();
    SetShown(mainGroup, true);
    SetShown(SceneOf(boss).group, false);
    data->*boss.alive = false;
    SetShown(characterObj, true);
    BackToMainScreen();
    if (boss.cutscene) scene().tweens().Restart("cutscene");
    data->Save();
    if (!popup) {
        // Reflex's line is the Friend's last talk, which opens its fight; once the Friend is gone,
        // a later night's Reflex dies without it.
        const bool friendSpeaks = boss.id != Boss::Reflex || data->friendIsAlive;
        if (friendManager && friendSpeaks) friendManager->ChangeTutorialProgress(boss.companionStep);
        SetShown(bossFightsCanvas, false);
        if (boss.payout == ::Payout::DirectFinal) {
            scene().tweens().Rewind("endGame");
            // The last Dreadling is beaten: the night ends, then the boy goes on to the arena.
            if (friendManager) friendManager->StartSequence(friendManager->EndGame());
        }
    }
    // A later new game fights this boss afresh, death animation included.
    dying_[i] = false;
    animStarted[i] = false;
}
