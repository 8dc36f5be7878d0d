// The bar towards the next boss on the main screen: the boss's sign, the bar and its percentage,
// on the floor of the room, clear of its window, door and gift; and the same percentage in the
// Friend's lesson on the Dreadlings.
#include "bosses/boss_progress_bar.hpp"
#include "bosses/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
// Of the 940-pixel row: the bar spans 90..690.
constexpr float kBarWidth = 600;
constexpr float kBarCentre = 390.f / 940;
}  // namespace

void BuildBossProgressBar(engine::Scene& scene, engine::Node& mainScreen, BossProgressBar& bar) {
    engine::Node& row = scene.CreateNode("bossProgress", &mainScreen);
    // Between the candle and the per-tap text, above the screen buttons.
    row.rect.Place({0.5f, 1}, {940, 60}, {0, -theme::kNavHeight - 75});
    engine::Label& icon = ui::Text(scene, &row, "bossIcon", "", 56, theme::kBloodRed, engine::FontFace::Symbol);
    ui::At(icon.node(), {0.04f, 0.5f}, {60, 60});
    // The sign, the bar, then the percentage after a gap: "100.00%" ends inside the row.
    engine::Node& track = ui::Panel(scene, &row, "bossProgressTrack", theme::kPanel, 12);
    ui::At(track, {kBarCentre, 0.5f}, {kBarWidth, 28});
    engine::Node& sliderNode = scene.CreateNode("bossProgressBar", &row);
    ui::At(sliderNode, {kBarCentre, 0.5f}, {kBarWidth, 28});
    auto& slider = sliderNode.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Node& fill = ui::Panel(scene, &sliderNode, "progressBar", theme::kBloodRed, 12);
    fill.rect.Stretch();
    auto& image = *fill.GetComponent<engine::Image>();
    image.fillMethod = engine::FillMethod::Horizontal;
    image.SetFillAmount(0);
    slider.onValueChanged = [&image](float v) { image.SetFillAmount(v); };
    engine::Label& text = ui::Text(scene, &row, "porcentText", "", theme::kSmallSize);
    text.alignment = engine::TextAlign::Left;
    text.wrap = false;
    ui::At(text.node(), {0.879f, 0.5f}, {228, 60});
    bar.bossIcon = &icon;
    bar.bossProgressBar = &slider;
    bar.progressBar = &image;
    bar.porcentText = &text;
    for (size_t k = 0; k < bar.bossSprite.size(); ++k) bar.bossSprite[k] = kChainGlyphs[k];
    bar.gradient.keys = {{0, {0.45f, 0.42f, 0.45f, 1}}, {0.7f, {0.7f, 0.22f, 0.24f, 1}}, {1, theme::kCandle}};
}

void BuildBossProgressTutorialText(engine::Scene& scene, engine::Node& lesson, BossProgressBar& bar) {
    engine::Node& line = scene.CreateNode("bossProgressTutorial", &lesson);
    line.rect.Place({0, 0}, {280, 84}, {30, 196});
    engine::Label& icon = ui::Text(scene, &line, "lessonBossIcon", kChainGlyphs[0], 48, theme::kBloodRed, engine::FontFace::Symbol);
    ui::At(icon.node(), {0.15f, 0.5f}, {70, 70});
    engine::Label& text = ui::Text(scene, &line, "porcentTextTutorial", "", theme::kSmallSize, theme::kCandle);
    ui::At(text.node(), {0.62f, 0.5f}, {200, 70});
    bar.porcentTextTutorial = &text;
}
