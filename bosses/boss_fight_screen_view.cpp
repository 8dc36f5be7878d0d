// The fight canvas: until the boss fights fill it, the fight's title only.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

void BuildBossFightScreen(engine::Scene& scene, engine::Node& canvas, BossFightManager& fights) {
    engine::Node& screen = ui::Panel(scene, &canvas, "bossFightsCanvas", theme::kNight);
    screen.rect.Stretch();
    ui::At(ui::Caption(scene, &screen, "title", "bossFight", theme::kTitleSize, theme::kBloodRed, engine::FontFace::Display)
        .node(), {0.5f, 0.45f}, {960, 160});
    screen.SetActive(false);
    fights.bossFightsCanvas = &screen;
}
