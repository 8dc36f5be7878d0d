#include "core/mobile_scene_return.hpp"

#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "engine/input.hpp"

void MobileSceneReturn::Update() {
    if (!scene().input.GetKeyDown(engine::Key::Escape)) return;
    for (const ScreenRow& row : scene().Get<ScreenTable>().rows())
        if (row.backKeyGoesHome && Shown(row.canvas)) {
            game->ChangeTabs("main");
            return;
        }
}
