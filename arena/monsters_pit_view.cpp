// The twins' pit: a page of the arena where two monsters take turns, each drawn of its own
// glyphs; the fight's bars, timer and strike area step back after every kill until the next
// monster is faced.
#include <fmt/format.h>

#include "arena/arena_monsters_controller.hpp"
#include "arena/arena_view_kit.hpp"
#include "arena/screen_views.hpp"
#include "core/smooth_bar.hpp"

using namespace arena::view;
using engine::Color;

namespace {
// The pit's two monsters: where each starts, and how it looks.
const Enemy kTwins[2] = {{"pitTwin0", HugeNumber(500000), 40}, {"pitTwin1", HugeNumber(1000000), 30}};
// Paired with kTwins by index: figure i takes the look of row i and enemyData[i] the numbers, so
// both arrays must keep the same order.
constexpr arena::MonsterLook kTwinLooks[2] = {
    {"goblin", {0.8f, 0.77f, 0.7f, 1}, "hand", {0.6f, 0.1f, 0.12f, 1}},   // the hollow child
    {"spider", {0.45f, 0.12f, 0.16f, 1}, "web", {0.72f, 0.72f, 0.76f, 1}},  // the weaver
};
// Used in two parents: the stage node inside the page, and the strike area inside the hud. The
// figures take only its width and height, since they are children of the stage and start at its
// corner.
constexpr engine::Rect kStage{240, 310, 600, 600};
}  // namespace

engine::Node& BuildMonstersPit(engine::Scene& scene, engine::Node& arena, SaveSystem& gameData) {
    engine::Node& page = Page(scene, arena, "pitScreen", "pitTitle");

    engine::Label& name = Line(scene, &page, "bossNameText", {40, 100, 1000, 90}, theme::kTitleSize * 0.7f,
                               theme::kBloodRed, engine::TextAlign::Center);
    name.font = engine::FontFace::Display;
    engine::Node& stage = Stage(scene, &page, "twins", kStage);
    ShowBossTween(scene, stage);

    // Bars, timer and strike area are children of this node, so one switch hides them together,
    // while the name, the stage and the button hang on the page and stay. It starts at the page's
    // corner, so its children use the same coordinates as the page's.
    engine::Node& hud = Empty(scene, &page, "ArenaMonstersController", {0, 0, engine::kCanvasWidth, 1240});
    auto& fight = hud.AddComponent<ArenaMonstersController>();
    fight.gameData = &gameData;
    fight.enemyData = {kTwins[0], kTwins[1]};
    fight.bossNameText = &name;
    // The index goes into kTwinLooks unchecked, so bosses must not hold more than its two rows.
    for (size_t i = 0; i < fight.bosses.size(); ++i)
        fight.bosses[i] = &MonsterFigure(scene, stage, fmt::format("twin{}", i), kTwinLooks[i], {0, 0, kStage.w, kStage.h});
    fight.healthBar = &EasedBar(scene, hud, "healthBar", {90, 195, 900, 50}, theme::kBloodRed);
    fight.healthText = &Line(scene, &hud, "healthText", {90, 250, 900, 56}, theme::kSmallSize, theme::kPaleText,
                             engine::TextAlign::Center);
    fight.healthText->font = engine::FontFace::Mono;
    // The handler keeps a reference to the component, so the component must live as long as the
    // button.
    HitArea(scene, hud, "Attack()", kStage, [&fight] { fight.Attack(); });
    fight.timeBar = &EasedBar(scene, hud, "timeBar", {90, 940, 900, 36}, theme::kCandle);
    fight.timerText = &Line(scene, &hud, "timerText", {240, 985, 600, 90}, theme::kValueSize, theme::kPaleText,
                            engine::TextAlign::Center);
    fight.timerText->font = engine::FontFace::Mono;

    // Sits on the page, not on the hud, so it does not depend on the hud being active.
    auto& pit = page.AddComponent<MonstersPit>();
    pit.fight = &fight;
    pit.gameData = &gameData;
    // Covers y 960 to 1090, where the time bar (940 to 976) and the timer text (985 to 1075)
    // stand. The two share the place, so the button starts hidden below and should show only while
    // the hud is away.
    engine::Button& face = ButtonAt(scene, &page, "FaceIt()", {290, 960, 500, 130}, [&pit] { pit.FaceIt(); },
                                    theme::kBloodRed);
    Line(scene, &face.node(), "label", {10, 10, 480, 110}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "pitFace");
    face.node().SetActive(false);
    pit.faceButton = &face.node();
    pit.strengthText = &Line(scene, &page, "strengthText", {60, 1110, 960, 110}, theme::kSmallSize, theme::kDimText,
                             engine::TextAlign::Center);
    return page;
}
