// The arena's own screens: the main page with the fight button, the tabs between the arena's
// pages, the run (each monster drawn of its own glyphs over one of ten glooms, its health and
// time bars, the timer, the attack and the automatic attack) and the reward screen.
#include <fmt/format.h>

#include "arena/arena_manager.hpp"
#include "arena/arena_view_kit.hpp"
#include "arena/screen_views.hpp"
#include "bosses/hit_effects.hpp"
#include "bosses/screen_views.hpp"
#include "core/screen_table.hpp"
#include "core/smooth_bar.hpp"
#include "engine/tween.hpp"

using namespace arena::view;
using engine::Color;

namespace {

// The tabs start 20 pixels below kArenaBottom, the line where every node made by Page ends, so a
// page and the tab row never overlap.
constexpr float kTabsTop = arena::kArenaBottom + 20;

// How each run monster looks.
// clang-format off
constexpr arena::MonsterLook kLooks[arena::kRunMonsters] = {
    {"zombie",  {0.62f, 0.52f, 0.38f, 1}, "sheaf",       {0.5f, 0.4f, 0.25f, 1}},   // bagHead
    {"ghost",   {0.78f, 0.8f, 0.86f, 1},  "eyes",        {0.9f, 0.2f, 0.2f, 1}},    // ghost
    {"imp",     {0.6f, 0.22f, 0.16f, 1},  "fire",        {0.85f, 0.45f, 0.2f, 1}},  // Saci
    {"skull",   {0.82f, 0.78f, 0.7f, 1},  "key",         {0.75f, 0.6f, 0.2f, 1}},   // ruler
    {"devil",   {0.65f, 0.1f, 0.12f, 1},  "pentagram",   {0.55f, 0.1f, 0.1f, 1}},   // lordOfDreadlings
    {"mask",    {0.9f, 0.86f, 0.84f, 1},  "dagger",      {0.6f, 0.1f, 0.12f, 1}},   // kushisake
    {"crow",    {0.25f, 0.25f, 0.3f, 1},  "potion",      {0.4f, 0.52f, 0.32f, 1}},  // drPlague
    {"potion",  {0.45f, 0.6f, 0.4f, 1},   "crystalBall", {0.5f, 0.7f, 0.6f, 1}},    // alchemist
    {"ogre",    {0.72f, 0.2f, 0.2f, 1},   "swords",      {0.82f, 0.78f, 0.7f, 1}},  // oni
    {"wolf",    {0.45f, 0.42f, 0.45f, 1}, "moon",        {0.82f, 0.78f, 0.7f, 1}},  // drekavac
    {"snake",   {0.3f, 0.45f, 0.5f, 1},   "drop",        {0.3f, 0.4f, 0.7f, 1}},    // kraken
    {"fire",    {0.9f, 0.4f, 0.15f, 1},   "skullBones",  {0.7f, 0.65f, 0.6f, 1}},   // mule
};
// The ten glooms a run fights over.
constexpr Color kGlooms[10] = {
    {0.06f, 0.02f, 0.03f, 1}, {0.03f, 0.04f, 0.06f, 1}, {0.05f, 0.03f, 0.07f, 1}, {0.02f, 0.05f, 0.04f, 1},
    {0.07f, 0.04f, 0.02f, 1}, {0.04f, 0.04f, 0.04f, 1}, {0.07f, 0.01f, 0.02f, 1}, {0.02f, 0.03f, 0.07f, 1},
    {0.05f, 0.05f, 0.02f, 1}, {0.06f, 0.02f, 0.06f, 1},
};
// clang-format on

void BuildFightScreen(engine::Scene& scene, engine::Node& canvas, ArenaManager& arena) {
    // The screen's own origin is kRankTop, not the top of the canvas, so every rectangle below is
    // measured from there: the name at y 20 sits 20 pixels under that line. The builder makes the
    // widgets once and stores pointers to them in arena; it starts no fight.
    engine::Node& fight = Box(scene, &canvas, "fightScreen", {0, arena::kRankTop, engine::kCanvasWidth,
                                                              engine::kCanvasHeight - arena::kRankTop}, kGlooms[0], 0);
    arena.fightScreen = &fight;
    arena.pages.CloseWithScreens(&fight);
    // The same index reads kGlooms, which has ten colours, so backgrounds must not grow past ten
    // entries without more colours being added.
    for (size_t b = 0; b < arena.backgrounds.size(); ++b) {
        engine::Node& gloom = Box(scene, &fight, fmt::format("background{}", b), {0, 0, engine::kCanvasWidth, 1680},
                                  kGlooms[b], 0);
        // The glooms lie exactly on top of one another and one shows at a time. The first is left
        // on, in the same colour as the screen's own box.
        gloom.SetActive(b == 0);
        arena.backgrounds[b] = &gloom;
    }
    arena.bossNameText = &Line(scene, &fight, "bossNameText", {40, 20, 1000, 100}, theme::kTitleSize * 0.8f,
                               theme::kBloodRed, engine::TextAlign::Center);
    arena.bossNameText->font = engine::FontFace::Display;
    arena.healthBar = &EasedBar(scene, fight, "healthBar", {90, 140, 900, 56}, theme::kBloodRed);
    arena.healthText = &Line(scene, &fight, "healthText", {90, 200, 900, 60}, theme::kSmallSize, theme::kPaleText,
                             engine::TextAlign::Center);

    // Stage puts the pivot in the middle of the rectangle, at (540, 710), so the showBoss tween
    // grows a monster from its centre. The tween sits on the stage rather than on the figures, so
    // one tween serves whichever monster is switched on.
    engine::Node& stage = Stage(scene, &fight, "monsters", {190, 360, 700, 700});
    ShowBossTween(scene, stage);
    // All figures share the full 700 × 700 stage and come back hidden from MonsterFigure. The
    // position in arena.bosses is also the row in kLooks, so reordering the looks changes which
    // figure an index shows.
    for (int i = 0; i < arena::kRunMonsters; ++i) arena.bosses[static_cast<size_t>(i)] =
            &MonsterFigure(scene, stage, fmt::format("monster{}", i), i, {0, 0, 700, 700});
    // The tag is added to the scene before the target takes it, and the check keeps it from being
    // added twice if the scene already has it.
    if (!scene.HasTag("arenaTarget")) scene.AddTag("arenaTarget");
    // A small marker for the place of the hits: its middle is (540, 610), 100 pixels above the
    // middle of the stage.
    engine::Node& target = Empty(scene, &fight, "target", {530, 600, 20, 20});
    target.SetTag("arenaTarget");
    arena.target = &target;
    // Each slot gets the hit effect of its own index, so slot 3 holds HitEffectPrefab(3). The
    // parentTag must stay the same word as the tag set on the target above.
    for (size_t k = 0; k < arena.attackVFX.size(); ++k) {
        AttackVFX& vfx = scene.CreateNode(fmt::format("attackVFX{}", k), &fight).AddComponent<AttackVFX>();
        vfx.attackPrefab = HitEffectPrefab(static_cast<int>(k));
        vfx.parentTag = "arenaTarget";
        arena.attackVFX[k] = &vfx;
    }
    // This is a recipe, not a node: nothing is made until it is called, and each call makes a
    // fresh skull. It captures nothing, so it can be kept after this builder returns. The size is
    // 420 pixels and the tween scales it from 0.3 to 1.4, so the skull swells from 126 to 588
    // pixels in 0.6 seconds.
    arena.hitKillObj = [](engine::Scene& s, engine::Node* parent) -> engine::Node& {
        engine::Node& n = s.CreateNode("oneHitKill", parent);
        n.rect.Place({0.5f, 0.5f}, {420, 420});
        auto& image = n.AddComponent<engine::Image>();
        image.sprite = "skullBones";
        image.color = {0.9f, 0.2f, 0.15f, 0.85f};
        s.tweens().ScaleFromTo(n, {0.3f, 0.3f, 1}, {1.4f, 1.4f, 1}, 0.6f, engine::Ease::OutQuad);
        return n;
    };

    // The tap area spans x 140 to 940 and y 300 to 1100, a little beyond the stage on every side,
    // so a tap near the monster's edge still counts. It ends above the time bar at 1140 and the
    // buttons at 1300; moving those up into it would make them compete for taps. The handler holds
    // arena by reference, so arena must live as long as the button.
    arena.attackBtn = &HitArea(scene, fight, "Attack()", {140, 300, 800, 800}, [&arena] { arena.Attack(); });

    arena.timeBar = &EasedBar(scene, fight, "timeBar", {90, 1140, 900, 36}, theme::kCandle);
    arena.timerText = &Line(scene, &fight, "timerText", {240, 1185, 600, 90}, theme::kValueSize, theme::kPaleText,
                            engine::TextAlign::Center);
    arena.timerText->font = engine::FontFace::Mono;
    // WarningPulse copies the label's colour as the one it throbs from, so the labels need their
    // resting colour before these two calls. A label recoloured later would still pulse from the
    // old one.
    WarningPulse(scene, *arena.timerText, "noTime");
    WarningPulse(scene, *arena.healthText, "noHealth");
    // The layer stretches over the whole fight screen, and ArenaNumber is stored as the function
    // that makes a number, not as a finished node.
    arena.sanityTarget = &NumberLayer(scene, fight);
    arena.sanityValueText = ArenaNumber;

    // The automatic attack's switch: its light, its word and the glow while it runs.
    engine::Button& mode = ButtonAt(scene, &fight, "BattleMode()", {90, 1300, 420, 120}, [&arena] { arena.BattleMode(); });
    // White leaves the gear in its own colours at the start. Icon and word are children of the
    // button, so their rectangles count from its corner, and both are kept in arena to be changed
    // later.
    arena.autoIcon = &Picture(scene, &mode.node(), "autoIcon", "gear", {20, 20, 80, 80}, Color::White());
    arena.autoText = &Line(scene, &mode.node(), "autoText", {110, 10, 300, 100}, theme::kTextSize, theme::kPaleText,
                           engine::TextAlign::Center);
    // The glow belongs to the fight screen, not to the switch: its middle is (540, 580), over the
    // monster. It starts hidden, as the automatic attack is not running yet.
    engine::Node& glow = Picture(scene, &fight, "autoVFX", "sparkles", {380, 420, 320, 320}, {0.3f, 0.8f, 0.3f, 0.5f}).node();
    glow.SetActive(false);
    arena.autoVFX = &glow;

    engine::Button& back = ButtonAt(scene, &fight, "ReturnButton()", {570, 1300, 420, 120}, [&arena] { arena.ReturnButton(); });
    Line(scene, &back.node(), "label", {10, 10, 400, 100}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaFlee");
    // Hidden as a whole once built. The monsters and the glow are also hidden one by one, so
    // showing the screen alone brings up the first gloom and the bars but no monster; that has to
    // be switched on separately.
    fight.SetActive(false);
}

// Builds the reward as a veil over the full canvas, unlike the fight screen, which begins at
// kRankTop. The panel is a child of the veil, so switching the veil on or off takes the panel, its
// texts and its button along.
void BuildRewardScreen(engine::Scene& scene, engine::Node& canvas, ArenaManager& arena) {
    engine::Node& veil = Box(scene, &canvas, "rewardScreen", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                             {0, 0, 0, 0.75f}, 0);
    veil.GetComponent<engine::Image>()->raycastTarget = true;  // the arena waits for the reward to be taken
    arena.rewardScreen = &veil;
    arena.pages.CloseWithScreens(&veil);
    // Opaque: the main page's words must not show through the reward.
    engine::Node& panel = Box(scene, &veil, "rewardPanel", {90, 560, 900, 820}, {0.08f, 0.05f, 0.08f, 1});
    Line(scene, &panel, "title", {30, 30, 840, 110}, theme::kTitleSize * 0.8f, theme::kBloodRed, engine::TextAlign::Center,
         "arenaRewardTitle")
        .font = engine::FontFace::Display;
    // No translation key is given, so this label starts empty and waits for its text through
    // arena.rewardText; the same holds for the two point values below, while their captions
    // translate themselves.
    arena.rewardText = &Line(scene, &panel, "arenaRewardText", {30, 160, 840, 200}, theme::kTextSize, theme::kPaleText,
                             engine::TextAlign::Center);
    Line(scene, &panel, "arenaPointsCaption", {60, 380, 400, 60}, theme::kSmallSize, theme::kDimText,
         engine::TextAlign::Left, "arenaPoints");
    // The value's box is taller than the caption's but shares its middle line: 370 + 40 and 380 +
    // 30 both give 410. The second row keeps the same rule at 500, so a change to one height needs
    // its y moved too.
    arena.rewardArenaPointsText = &Line(scene, &panel, "rewardArenaPointsText", {440, 370, 400, 80}, theme::kTextSize,
                                        theme::kCandle, engine::TextAlign::Right);
    Line(scene, &panel, "bloodPointsCaption", {60, 470, 400, 60}, theme::kSmallSize, theme::kDimText,
         engine::TextAlign::Left, "bloodPoints");
    arena.rewardBloodPointsText = &Line(scene, &panel, "rewardBloodPointsText", {440, 460, 400, 80}, theme::kTextSize,
                                        theme::kBloodRed, engine::TextAlign::Right);
    engine::Button& collect =
        ButtonAt(scene, &panel, "CloseReward()", {200, 620, 500, 140}, [&arena] { arena.CloseReward(); }, theme::kBloodRed);
    Line(scene, &collect.node(), "label", {10, 10, 480, 120}, theme::kTextSize, theme::kPaleText,
         engine::TextAlign::Center, "arenaCollect");
    scene.Get<ScreenTable>().AddPopup(veil, collect);  // taking the reward is its way out
    // Hidden only after the popup is registered with its collect button, so the finished screen is
    // handed over before it goes dark.
    veil.SetActive(false);
}

}  // namespace

// An eased bar: a groove, its fill and the SmoothBar that moves it.
SmoothBar& EasedBar(engine::Scene& scene, engine::Node& parent, const std::string& name, engine::Rect r, Color fillColor) {
    // The fill is inset by 3 pixels on each side and its corner radius is 3 smaller, which keeps
    // both curves parallel: a bar 56 high has radii of 28 and 25. The height must therefore stay
    // above 6.
    engine::Node& groove = Box(scene, &parent, name + "Groove", r, {0.05f, 0.035f, 0.05f, 1}, r.h / 2);
    engine::Node& fill = ui::Panel(scene, &groove, "fill", fillColor, r.h / 2 - 3);
    fill.rect.Stretch(3, 3, 3, 3);
    // The slider serves as a display: it sizes the fill, and switching interactable off keeps the
    // player from dragging a health or time bar.
    auto& slider = groove.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillRect = &fill;
    // The SmoothBar lives on a node of its own under the plain name, beside the groove, whose name
    // has "Groove" added. Code that moves the bar should go through the returned SmoothBar;
    // setting the slider directly would bypass the easing.
    SmoothBar& bar = scene.CreateNode(name, &parent).AddComponent<SmoothBar>();
    bar.slider = &slider;
    bar.smoothing = 8;  // a fight's bars keep up with it, a fraction of a second behind
    return bar;
}

// Makes an invisible button. The image is there to catch the taps: its clear colour shows nothing,
// while raycastTarget lets it be hit, so removing it as useless would leave the button with
// nothing to touch.
engine::Button& HitArea(engine::Scene& scene, engine::Node& parent, const std::string& name, engine::Rect r,
                        std::function<void()> onTap) {
    engine::Node& n = Empty(scene, &parent, name, r);
    auto& image = n.AddComponent<engine::Image>();
    image.color = Color::Clear();
    image.raycastTarget = true;
    auto& button = n.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(onTap));
    return button;
}

// Picks the look from the run's table and leaves the drawing to the overload below. The index is
// not checked, so it must be from 0 to kRunMonsters - 1.
engine::Node& MonsterFigure(engine::Scene& scene, engine::Node& parent, const std::string& name, int index, engine::Rect r) {
    return MonsterFigure(scene, parent, name, kLooks[index], r);
}

// Draws any look, from the table or not, in proportion to r, so the same figure fits a large stage
// or a small card. In a 700 pixel square the body is 546 pixels wide, starting at 77, and the
// accent 252 pixels wide, starting at 427. They overlap, so the order of the two Picture calls
// matters. The figure comes back hidden and the caller must show it.
engine::Node& MonsterFigure(engine::Scene& scene, engine::Node& parent, const std::string& name,
                            const arena::MonsterLook& look, engine::Rect r) {
    // With the pivot in the middle, the position has to be the rectangle's centre: {0, 0, 700,
    // 700} is placed at (350, 350).
    engine::Node& m = Empty(scene, &parent, name, {r.x + r.w / 2, r.y + r.h / 2, r.w, r.h});
    m.rect.pivot = {0.5f, 0.5f};
    Picture(scene, &m, "accent", look.accent, {r.w * 0.61f, r.h * 0.03f, r.w * 0.36f, r.h * 0.36f}, look.accentTint);
    Picture(scene, &m, "body", look.body, {r.w * 0.11f, r.h * 0.11f, r.w * 0.78f, r.h * 0.78f}, look.tint);
    m.SetActive(false);
    return m;
}

void BuildArenaScreen(engine::Scene& scene, engine::Node& canvas, ArenaManager& arena) {
    // The main page: the arena's call and the fight button.
    engine::Node& main = Page(scene, canvas, "mainScreen", "arenaTitle");
    Picture(scene, &main, "arenaMark", "swords", {340, 170, 400, 400}, theme::kBloodRed);
    Line(scene, &main, "arenaHint", {80, 620, 920, 220}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "arenaHint");
    engine::Button& fight =
        ButtonAt(scene, &main, "Fight()", {240, 900, 600, 170}, [&arena] { arena.Fight(); }, theme::kBloodRed);
    Line(scene, &fight.node(), "label", {10, 10, 580, 150}, theme::kTitleSize * 0.7f, theme::kPaleText,
         engine::TextAlign::Center, "arenaFight")
        .font = engine::FontFace::Display;
    // The way down to the twins' pit, a fight of its own.
    engine::Button& pit = ButtonAt(scene, &main, "ArenaTabs(pit)", {290, 1100, 500, 120}, [&arena] { arena.ChangeTabs("pit"); });
    Line(scene, &pit.node(), "label", {10, 10, 480, 100}, theme::kTextSize, theme::kPaleText, engine::TextAlign::Center,
         "pitEnter");
    // Page returns every page hidden; this one is switched on because it is the page the arena
    // opens with.
    main.SetActive(true);
    // The id is the same word the first tab below passes to ChangeTabs, so the two must change
    // together.
    arena.pages.Add({.id = "main", .canvas = &main});

    // The tabs under the pages, named apart from the game's own screen buttons.
    engine::Node& header = Empty(scene, &canvas, "arenaTabs", {0, kTabsTop, engine::kCanvasWidth, 180});
    struct Tab { const char* id; const char* key; };
    // The id goes to ChangeTabs and the key to the translation, so a label can be reworded without
    // touching the navigation. The pit has no tab here; its button on the main page passes its id.
    static constexpr Tab kTabs[] = {{"main", "tabArena"},   {"shop", "tabShop"},         {"levels", "tabLevels"},
                                    {"boss", "tabBosses"},  {"inventory", "tabItems"},   {"history", "tabTrophies"},
                                    {"under", "tabBack"}};
    // The row keeps 10 pixels free at both ends and shares the rest equally: on a 1080 canvas,
    // 1060 / 7 is about 151 pixels a tab. Each button gives up 4 pixels on either side, leaving
    // gaps of 8. Another row in kTabs narrows them all.
    const float width = (engine::kCanvasWidth - 20) / static_cast<float>(std::size(kTabs));
    for (size_t t = 0; t < std::size(kTabs); ++t) {
        // The handler runs long after this loop has ended, so it captures its own copy of the id;
        // a reference to this local string would dangle.
        const std::string id = kTabs[t].id;
        engine::Button& b = ButtonAt(scene, &header, "ArenaTabs(" + id + ")",
                                     {10 + width * static_cast<float>(t) + 4, 0, width - 8, 150},
                                     [&arena, id] { arena.ChangeTabs(id); });
        Line(scene, &b.node(), "label", {4, 4, width - 16, 142}, theme::kSmallSize * 0.85f, theme::kPaleText,
             engine::TextAlign::Center, kTabs[t].key);
    }
    arena.header = &header;
}

// The fight is built first, so the reward's veil becomes the later child of the canvas and belongs
// above the run it closes. Both start hidden.
void BuildArenaRun(engine::Scene& scene, engine::Node& canvas, ArenaManager& arena) {
    BuildFightScreen(scene, canvas, arena);
    BuildRewardScreen(scene, canvas, arena);
}
