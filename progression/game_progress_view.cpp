// The main screen's progression: the bar towards the next boss under the header, the boss
// figures that stand in the room one level at a time, Longfingers in the doorway while he lives,
// and the twelve chapters' props, which share ten places around the room (one chapter is
// current at a time) and take a tint of their own.
#include <array>

#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "progression/game_progress_manager.hpp"
#include "progression/screen_views.hpp"

namespace {

// The props a chapter can show, drawn from this list from the chapter's own offset.
constexpr const char* kPropGlyphs[] = {
    "\U0001F56F", "\U0001F577", "\U0001F578", "\u2620",     "\u26B0",     "\u26B1",     "\U0001F987", "\U0001F400",
    "\U0001F441", "\U0001F5DD", "\U0001F52E", "\U0001F383", "\U0001F47B", "\U0001F989", "\U0001F940", "\U0001F52A",
    "\U0001F4D6", "\U0001F5E1", "\u26D3",     "\U0001F319", "\U0001F9B4", "\U0001F40D", "\U0001F982", "\u2603",
};
constexpr std::array<engine::Vec2, kStagesPerChapter> kPropPlaces = {{
    {0.07f, 0.1f}, {0.93f, 0.1f}, {0.07f, 0.42f}, {0.62f, 0.12f}, {0.1f, 0.7f},
    {0.93f, 0.86f}, {0.22f, 0.9f}, {0.42f, 0.12f}, {0.07f, 0.92f}, {0.72f, 0.93f},
}};

engine::Color ChapterTint(int chapter) {
    const float t = static_cast<float>(chapter) / (kChapterCount - 1);
    return engine::Color::Lerp({0.55f, 0.5f, 0.48f, 0.85f}, {0.62f, 0.2f, 0.23f, 0.9f}, t);
}

// The slider's own node has no image, so the fill is the first image under it and takes the
// bar's colour; the track lies behind it and a frame over it.
void BuildBar(engine::Scene& scene, engine::Node& group, GameProgressManager& progress) {
    const engine::Vec2 place{0.5f, 0}, size{940, 34}, offset{0, theme::kHeaderHeight + 24};
    ui::Panel(scene, &group, "progressTrack", theme::kPanel, 14).rect.Place(place, size, offset);
    engine::Node& barNode = scene.CreateNode("gameProgressBar", &group);
    barNode.rect.Place(place, size, offset);
    auto& slider = barNode.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Node& fill = ui::Panel(scene, &barNode, "progressBar", theme::kBloodRed, 14);
    fill.rect.Stretch();
    auto& image = *fill.GetComponent<engine::Image>();
    image.fillMethod = engine::FillMethod::Horizontal;
    image.SetFillAmount(0);
    slider.onValueChanged = [&image](float v) { image.SetFillAmount(v); };
    engine::Node& frame = ui::Panel(scene, &barNode, "progressFrame", engine::Color::Clear(), 14);
    frame.rect.Stretch();
    auto& frameImage = *frame.GetComponent<engine::Image>();
    frameImage.outline = true;
    frameImage.outlineColor = theme::kPanelEdge;
    engine::Label& text = ui::Text(scene, &group, "progressText", "", theme::kSmallSize);
    text.node().rect.Place({0.5f, 0}, {980, 60}, {0, theme::kHeaderHeight + 64});
    progress.gameProgressBar = &slider;
    progress.progressBar = &image;
    progress.progressText = &text;
    progress.gradient.keys = {{0, {0.72f, 0.42f, 0.44f, 1}}, {0.6f, {0.8f, 0.3f, 0.32f, 1}}, {1, theme::kCandle}};
}

}  // namespace

void BuildGameProgress(engine::Scene& scene, IdleGame& game, GameProgressManager& progress) {
    BuildBar(scene, *scene.Get<ScreenTable>().Canvas("main"), progress);
    engine::Node& room = *game.sceneObjs;
    for (int c = 0; c < kChapterCount; ++c) {
        auto& props = progress.chapterScenes[static_cast<size_t>(c)];
        for (int k = 0; k < kStagesPerChapter; ++k) {
            const char* glyph = kPropGlyphs[static_cast<size_t>(c * 2 + k) % std::size(kPropGlyphs)];
            engine::Label& prop = ui::Text(scene, &room, "chapter" + std::to_string(c + 1) + "Prop" + std::to_string(k),
                                           glyph, 96, ChapterTint(c), engine::FontFace::Symbol);
            prop.node().rect.Place(kPropPlaces[static_cast<size_t>(k)], {130, 130});
            prop.node().SetActive(false);
            props.push_back(&prop.node());
        }
    }
    for (int b = 0; b < kChainLength; ++b) {
        engine::Label& figure = ui::Text(scene, &room, "boss" + std::to_string(b + 1), kChainGlyphs[b], 200,
                                         {0.5f, 0.16f, 0.2f, 0.75f}, engine::FontFace::Symbol);
        figure.node().rect.Place({0.84f, 0.3f}, {260, 260});
        figure.node().SetActive(false);
        progress.bosses.push_back(&figure.node());
    }
    engine::Label& first =
        ui::Text(scene, &room, "longfingers", kChainGlyphs[0], 150, {0.58f, 0.5f, 0.46f, 0.7f}, engine::FontFace::Symbol);
    first.node().rect.Place({0.84f, 0.52f}, {200, 260});
    progress.firstBossFigure = &first.node();
}
