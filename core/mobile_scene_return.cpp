#include "core/mobile_scene_return.hpp"

#include "core/idle_game.hpp"
#include "engine/input.hpp"
#include "progression/bravery_manager.hpp"

void MobileSceneReturn::Update() {
    if (!scene().input.GetKeyDown(engine::Key::Escape)) return;
    const engine::Node* screens[] = {game->upgradeGroup,     game->achievementGroup, game->awakeningGroup,
                                     game->underworldGroup,  game->bossScreenGroup,  game->diaryGroup,
                                     game->primeGroup,       game->monsterShopGroup, game->bravery->bravery};
    for (const engine::Node* screen : screens)
        if (Shown(screen)) {
            game->ChangeTabs("main");
            return;
        }
}
