// The main tapping screen: the boy's dark room, the tap area over him, the per-tap text and
// the buttons that lead to the other screens.
#include "core/economy_views.hpp"
#include "core/idle_game.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"

namespace {
// The id goes to ChangeTabs as it stands, and one that matches no screen row only makes the click
// sound. The glyph is drawn with the symbol font, while captionKey is handed to ui::Caption as a
// key.
struct ScreenButton {
    const char* id;
    const char* glyph;
    const char* captionKey;
};
// Two rows under the room, in the order a player meets them.
constexpr ScreenButton kScreenButtons[] = {
    {"upgrade", "\u2692", "navUpgrade"},       {"boss", "\u2620", "navBoss"},       {"bravery", "\u2665", "navBravery"},
    {"awakening", "\u263D", "navAwakening"}, {"under", "\u2625", "navUnder"},  {"monster", "\u2696", "navMonster"},
    {"prime", "\u2698", "navPrime"},       {"achievement", "\u2605", "navAchievement"}, {"diary", "\u270E", "navDiary"},
    {"auto", "\u2699", "navAuto"},       {"events", "\u2709", "navEvents"},       {"config", "\u2630", "navConfig"},
};
// The twelve buttons fill exactly two rows. A thirteenth would get row 2 and an anchor of 0.27 +
// 0.92 = 1.19, outside the bar.
constexpr int kButtonsPerRow = 6;

void BuildRoom(engine::Scene& scene, engine::Node& group, IdleGame& game) {
    engine::Node& room = scene.CreateNode("sceneObjs", &group);
    // The room leaves the heights of the header and of the button bar free, so neither covers it.
    room.rect.Stretch(0, theme::kHeaderHeight, 0, theme::kNavHeight);
    // ButtonsTab shows the room again through this pointer when it returns to the main screen.
    game.sceneObjs = &room;
    engine::Node& wall = ui::Panel(scene, &room, "wall", theme::kRoom, 0);
    wall.rect.Stretch();
    engine::Node& window = ui::Panel(scene, &room, "window", {0.08f, 0.09f, 0.16f, 1}, 10);
    ui::At(window, {0.22f, 0.2f}, {250, 330});
    auto& frame = *window.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = {0.2f, 0.14f, 0.16f, 1};
    ui::At(ui::Text(scene, &window, "moon", "\u263E", 130, {0.75f, 0.72f, 0.62f, 1}, engine::FontFace::Symbol).node(),
           {0.6f, 0.35f}, {160, 160});
    engine::Node& door = ui::Panel(scene, &room, "door", {0.05f, 0.035f, 0.045f, 1}, 8);
    ui::At(door, {0.84f, 0.52f}, {200, 520});
    ui::At(ui::Text(scene, &door, "eyes", "\u00B7 \u00B7", 60, {0.75f, 0.2f, 0.22f, 0.8f}).node(), {0.45f, 0.3f},
           {160, 60});
    engine::Node& floor = ui::Panel(scene, &room, "floor", {0.05f, 0.04f, 0.055f, 1}, 0);
    // Anchors from 0.8 to 1 cover the bottom fifth of the room at any size, and the zero sizeDelta
    // adds nothing to that span.
    floor.rect.anchorMin = {0, 0.8f};
    floor.rect.anchorMax = {1, 1};
    floor.rect.sizeDelta = {0, 0};
}

void BuildTapArea(engine::Scene& scene, engine::Node& group, IdleGame& game) {
    // The lambda holds the game by reference, so the game must outlive this button.
    engine::Button& tap = ui::MakeButton(scene, &group, "Click", [&game] { game.Click(); }, {0.1f, 0.07f, 0.1f, 0.65f});
    engine::Node& area = tap.node();
    ui::At(area, {0.5f, 0.5f}, {560, 560}, {0, -60});
    // Half of the 560 side, which turns the square into a circle. Change both together.
    area.GetComponent<engine::Image>()->cornerRadius = 280;
    ui::Text(scene, &area, "boy", "\U0001F628", 300, theme::kPaleText, engine::FontFace::Symbol).node().rect.Stretch();
    engine::Node& cat = ui::Text(scene, &group, "catIcon", "\U0001F408", 120, theme::kDimText, engine::FontFace::Symbol)
                            .node();
    ui::At(cat, {0.2f, 0.66f}, {180, 140});
    // The cat grows wider as it gets flatter, 1.4 s out and 1.4 s back. Endless loops need the
    // yoyo here, or the scale would jump back to 1 at each restart.
    engine::TweenSpec breathe = ui::IdTween("catIcon", cat, engine::TweenKind::Scale, {1, 1, 1}, {1.06f, 0.94f, 1}, 1.4f,
                                            engine::Ease::InOutSine);
    breathe.loops = -1;
    breathe.yoyo = true;
    scene.tweens().Add(breathe);
    // Starts empty, since the game writes the text through clickValueText. The offset keeps it 40
    // units above the button bar.
    engine::Label& perTap = ui::Text(scene, &group, "clickValueText", "", theme::kTextSize, theme::kCandle);
    ui::At(perTap.node(), {0.5f, 1}, {900, 80}, {0, -theme::kNavHeight - 40});
    game.clickValueText = &perTap;
}

void BuildScreenButtons(engine::Scene& scene, engine::Node& group, IdleGame& game) {
    engine::Node& nav = ui::Panel(scene, &group, "screenButtons", theme::kPanel);
    ui::DockBar(nav.rect, false, theme::kNavHeight);
    constexpr float kCell = 1.0f / kButtonsPerRow;
    int i = 0;
    for (const ScreenButton& b : kScreenButtons) {
        // Each lambda captures its own copy of the id, so it doesn't depend on the loop variable
        // after the loop has moved on.
        const std::string id = b.id;
        engine::Button& button =
            ui::MakeButton(scene, &nav, "ChangeTabs(" + id + ")", [&game, id] { game.ChangeTabs(id); });
        // Places are counted along the first row, then the second. The achievement button has i =
        // 7, so row 1 and column 1: x = 1.5 / 6 = 0.25 and y = 0.27 + 0.46 = 0.73 of the bar.
        const int row = i / kButtonsPerRow, col = i % kButtonsPerRow;
        ui::At(button.node(), {kCell * (static_cast<float>(col) + 0.5f), 0.27f + 0.46f * static_cast<float>(row)},
                                 {158, 172});
        ui::At(ui::Text(scene, &button.node(), "icon", b.glyph, theme::kIconSize, theme::kBloodRed, engine::FontFace::Symbol)
            .node(), {0.5f, 0.38f}, {150, 100});
        engine::Label& caption = ui::Caption(scene, &button.node(), "caption", b.captionKey, 24, theme::kDimText);
        ui::At(caption.node(), {0.5f, 0.82f}, {164, 56});
        ++i;
    }
}
}  // namespace

// All parts hang under one group, so showing or hiding the returned node switches the whole
// screen. The builders also fill the game's pointers to the nodes it changes later, so run this
// before the game relies on them.
engine::Node& BuildMainScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    engine::Node& group = scene.CreateNode("mainMenuGroup", &canvas);
    group.rect.Stretch();
    BuildRoom(scene, group, game);
    BuildTapArea(scene, group, game);
    BuildScreenButtons(scene, group, game);
    BuildTapEffects(scene, group, game);
    return group;
}
