#include "bosses/boss_fight_manager.hpp"

#include "bosses/boss_screen_manager.hpp"
#include "core/idle_game.hpp"
#include "core/sound_manager.hpp"

void BossFightManager::ReturnButton(const std::string& bossKey) {
    game->DisableAll();
    SetShown(header, false);
    SetShown(backHeader, false);
    SetShown(game->mainMenuGroup, false);
    if (bossScreen) bossScreen->CloseSplashArt();
    SetShown(bossFightsCanvas, true);
    SoundManager::PlaySound("worldTransition");
    openBoss = FindBoss(bossKey);
}
