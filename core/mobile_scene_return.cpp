#include "core/mobile_scene_return.hpp"

#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "engine/input.hpp"

void MobileSceneReturn::Update() {
    if (!scene().input.GetKeyDown(engine::Key::Escape)) return;
    ScreenTable& screens = scene().Get<ScreenTable>();
    // What lies on top goes first; a popup whose way out is locked keeps the key to itself.
    if (const PopupRow* popup = screens.TopmostPopup(scene())) {
        popup->close->Click();
        return;
    }
    for (const ScreenRow& row : screens.rows())
        if (row.backKeyGoesHome && Shown(row.canvas)) {
            game->ChangeTabs("main");
            return;
        }
}
