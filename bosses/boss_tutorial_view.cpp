// The fights' lesson: a veil over the fight with what to do and the two ways to close it.
#include "bosses/boss_tutorial.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

// The buttons hold a reference to the tutorial, so it has to outlive the overlay built here.
void BuildBossTutorial(engine::Scene& scene, engine::Node& fightCanvas, BossTutorial& tutorial) {
    engine::Node& veil = ui::Panel(scene, &fightCanvas, "bossTutorialGroup", {0.02f, 0.01f, 0.02f, 0.9f});
    veil.rect.Stretch();
    ui::At(ui::Caption(scene, &veil, "title", "bossTutorialTitle", theme::kTitleSize, theme::kBloodRed,
                       engine::FontFace::Display).node(), {0.5f, 0.3f}, {1000, 130});
    ui::At(ui::Caption(scene, &veil, "text", "bossTutorialText", theme::kTextSize).node(), {0.5f, 0.46f}, {940, 360});
    // Each row gives the word SkipOrDontShow tests for, the label's text key and the height on the
    // veil.
    for (auto [type, key, y] : {std::tuple{"skip", "bossTutorialSkip", 0.64f},
                                std::tuple{"dontShow", "bossTutorialDontShow", 0.73f}}) {
        // The callback keeps its own copy of the word, as the loop variable is gone when a tap
        // comes.
        const std::string t = type;
        engine::Button& b = ui::MakeButton(scene, &veil, "SkipOrDontShow(" + t + ")",
                                           [&tutorial, t] { tutorial.SkipOrDontShow(t); });
        ui::At(b.node(), {0.5f, y}, {600, 110});
        ui::At(ui::Caption(scene, &b.node(), "label", key, theme::kTextSize).node(), {0.5f, 0.5f}, {580, 100});
    }
    // Stays hidden until BossTutorial::Update finds the fight shown and neither dismissal flag
    // set.
    veil.SetActive(false);
    tutorial.tutorialGroup = &veil;
}
