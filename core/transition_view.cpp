// The transition page: a dark veil and a torn page with the screen's title that fall away
// over a newly opened screen.
#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"

void BuildTransition(engine::Scene& scene, IdleGame& game) {
    engine::Node& canvas = scene.CreateNode("TransitionCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 20;
    canvas.rect.Stretch();

    engine::Node& bg = ui::Panel(scene, &canvas, "transitionBG", theme::kNight);
    bg.rect.Stretch();
    bg.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    game.transitionBG = &bg;

    engine::Node& page = ui::Panel(scene, &canvas, "transitionPage", theme::kPanel, theme::kCorner);
    ui::At(page, {0.5f, 0.5f}, {1000, 300});
    page.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    game.transitionPage = &page;
    // The longest titles of either language on one line, clear of the cat in the corner.
    engine::Label& title = ui::Text(scene, &page, "transitionText", "", theme::kTitleSize * 0.85f, theme::kPaleText,
                                    engine::FontFace::Display);
    title.node().rect.Stretch(40, 60, 40, 30);
    game.transitionText = &title;
    engine::Node& cat = ui::Text(scene, &page, "transitionCat", "\U0001F408", 90, theme::kBloodRed,
                                 engine::FontFace::Symbol).node();
    ui::At(cat, {0.9f, 0.1f}, {120, 120});

    auto& tweens = scene.tweens();
    using engine::TweenKind;
    tweens.Add(ui::IdTween("backgroundTransition", bg, TweenKind::Alpha, {1, 0, 0}, {0, 0, 0}, 0.5f, engine::Ease::Linear));
    tweens.Add(ui::IdTween("pageTransition", page, TweenKind::Alpha, {1, 0, 0}, {0, 0, 0}, 0.45f, engine::Ease::Linear,
                           0.55f));
    tweens.Add(ui::IdTween("textTransition", title.node(), TweenKind::Scale, {0.9f, 0.9f, 1}, {1, 1, 1}, 0.6f,
                           engine::Ease::OutBack));
    tweens.Add(ui::IdTween("catTransition", cat, TweenKind::Rotate, {-12, 0, 0}, {8, 0, 0}, 0.9f, engine::Ease::InOutSine));
    bg.SetActive(false);
    page.SetActive(false);
}

void BuildOverlays(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    // The post-processing stand-in: a faint cold grade over every screen but the underworld.
    engine::Node& postP = ui::Panel(scene, &canvas, "postP", {0.12f, 0.05f, 0.2f, 0.07f});
    postP.rect.Stretch();
    game.postP = &postP;
    engine::Node& shadow = ui::Panel(scene, &canvas, "shadow", {0, 0, 0, 0.1f});
    shadow.rect.Stretch();
    game.shadow = &shadow;
    // Panels that close with every screen change; their subsystems fill them.
    ScreenTable& screens = scene.Get<ScreenTable>();
    for (const char* name : {"rewardTabGroup", "minigame01"}) {
        engine::Node& n = scene.CreateNode(name, &canvas);
        n.SetActive(false);
        screens.CloseWithScreens(&n);
    }
    for (auto [field, name] : {std::pair{&IdleGame::creditsTab, "creditsTab"}, std::pair{&IdleGame::settings, "settings"},
                               std::pair{&IdleGame::backHeaderUpgrade, "backHeaderUpgrade"},
                               std::pair{&IdleGame::tabDebug, "tabDebug"}}) {
        engine::Node& n = scene.CreateNode(name, &canvas);
        n.SetActive(false);
        game.*field = &n;
    }
    screens.CloseWithScreens(game.creditsTab);
    game.buttonsText = &ui::Text(scene, game.tabDebug, "buttonsText", "+");
}
