// The awakening screen: the shadows held, what an awakening pays and what shadows are worth, the
// awakening button, a tab that tells what an awakening costs, the refusal popup and the panel
// over the awakening. The boy sits in the corner and counts the taps he gets.
#include "core/idle_game.hpp"
#include "engine/tween.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/prestige_views.hpp"
#include "progression/screen_views.hpp"

namespace {

engine::Label& Value(engine::Scene& scene, engine::Node& screen, const char* name, float y, float size,
                     engine::Color color) {
    engine::Label& label = ui::Text(scene, &screen, name, "", size, color, engine::FontFace::Display);
    label.node().rect.Place({0.5f, 0}, {980, 110}, {0, y});
    return label;
}

void BuildInfoTab(engine::Scene& scene, engine::Node& screen, AwakeningManager& awakening) {
    engine::Node& tab = ui::Panel(scene, &screen, "awakeningTab", theme::kRoom, theme::kCorner);
    auto& frame = *tab.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kDusk;
    frame.raycastTarget = true;  // presses on the tab stay on it
    tab.rect.Place({0.5f, 0}, {940, 660}, {0, 2000});  // below the screen until the tween brings it up; tall enough to cover OpenTab
    ui::Caption(scene, &tab, "awakeningInfo", "awakeningInfoText", theme::kSmallSize).node().rect.Stretch(40, 40, 40, 160);
    engine::Button& close = ui::MakeButton(scene, &tab, "CloseTab", [&awakening] { awakening.CloseTab(); });
    close.node().rect.Place({0.5f, 1}, {420, 110}, {0, -30});
    ui::Caption(scene, &close.node(), "closeText", "closeText").node().rect.Stretch();
    scene.tweens().Add(ui::IdTween("awakeningTab", tab, engine::TweenKind::Move, {0, 0, 0}, {0, -1100, 0}, 0.45f,
                                   engine::Ease::OutCubic));
}

}  // namespace

engine::Node& BuildAwakeningScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, AwakeningManager& awakening) {
    engine::Node& screen = ui::ProgressionScreen(scene, canvas, "awakeningGroup", "AwakeningText");

    engine::Label& boy = ui::Text(scene, &screen, "BoyTapsCount", "\U0001F466", 220, theme::kDusk, engine::FontFace::Symbol);
    boy.node().rect.Place({0.5f, 0}, {360, 360}, {0, 400});
    boy.node().AddComponent<engine::Button>().onClick.AddListener([&awakening] { awakening.BoyTapsCount(); });

    awakening.shadowsText = &Value(scene, screen, "shadowsText", 800, theme::kValueSize, theme::kPaleText);
    awakening.shadowsToGetText = &Value(scene, screen, "shadowsToGetText", 930, theme::kValueSize, theme::kDusk);
    awakening.shadowsBoostText = &Value(scene, screen, "shadowsBoostText", 1060, theme::kTextSize, theme::kCandle);

    engine::Button& awaken =
        ui::MakeButton(scene, &screen, "Awakening", [&awakening] { awakening.Awakening(); }, theme::kDusk);
    awaken.node().rect.Place({0.5f, 0}, {640, 130}, {0, 1250});
    ui::Caption(scene, &awaken.node(), "awakeningText", "awakeningButton", theme::kTextSize).node().rect.Stretch();
    engine::Button& info = ui::MakeButton(scene, &screen, "OpenTab", [&awakening] { awakening.OpenTab(); });
    info.node().rect.Place({0.5f, 0}, {420, 100}, {0, 1410});
    ui::Caption(scene, &info.node(), "infoText", "awakeningInfoButton", theme::kSmallSize).node().rect.Stretch();
    ui::BackButton(scene, &screen, game);
    BuildInfoTab(scene, screen, awakening);

    const ui::ErrorPopup popup = ui::MakeErrorPopup(scene, &screen, "errorGroup", "CloseErrorPopup",
                                                    [&awakening] { awakening.CloseErrorPopup(); }, "awakeningPopup");
    awakening.errorGroup = popup.group;
    awakening.errorText = popup.text;
    awakening.awakeningPanel = &ui::MakeResetPanel(scene, &canvas, "awakeningPanel", "awakeningPanelText", "awakening");
    return screen;
}
