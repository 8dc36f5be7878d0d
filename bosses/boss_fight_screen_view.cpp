// The fight canvas: the fight header, the regeneration popups' spawn point and, for each of
// the thirteen bosses, its fight: the boss drawn large over its own gloom, its health and time
// bars, the timer, its attack mode's text, the cooldown panel, the attack flash and the way back;
// Silence's time skill adds its caption to hers (bosses/silence_skill.hpp).
#include <fmt/format.h>

#include "bosses/boss_figure.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "bosses/screen_views.hpp"
#include "bosses/silence_skill.hpp"
#include "core/ui_kit.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"

namespace {

using engine::Color;

// One glyph of a boss's figure, placed in the figure's 700 × 700 box.
struct Glyph {
    const char* sprite;
    engine::Vec2 at;  // centre, fractions of the box
    // Side of the square image in the box's own units, not a fraction: 620 nearly fills the 700
    // box.
    float size;
    Color tint;
    bool mirrored = false;
};

// How each boss looks: its gloom, its body and what lurks around it.
struct Look {
    Color gloom;
    Glyph body;
    std::array<Glyph, 3> accents;
};

constexpr Color kBone{0.82f, 0.78f, 0.7f, 1}, kBlood{0.6f, 0.1f, 0.12f, 1}, kEmber{0.85f, 0.45f, 0.2f, 1},
    kLilac{0.55f, 0.4f, 0.7f, 1}, kMoss{0.4f, 0.52f, 0.32f, 1}, kAsh{0.45f, 0.42f, 0.45f, 1},
    kGlow{0.95f, 0.25f, 0.2f, 1}, kNone{0, 0, 0, 0};

// clang-format off
const Look kLooks[kBossCount] = {
    {{0.06f, 0.03f, 0.04f, 1}, {"hand", {0.5f, 0.55f}, 620, kBone},
     {{{"eyes", {0.5f, 0.18f}, 160, kGlow}, {"hand", {0.18f, 0.7f}, 260, kAsh, true}, {"web", {0.85f, 0.15f}, 160, kAsh}}}},
    {{0.07f, 0.05f, 0.02f, 1}, {"sheaf", {0.5f, 0.66f}, 520, kEmber},
     {{{"pumpkin", {0.5f, 0.26f}, 300, {0.75f, 0.3f, 0.12f, 1}}, {"crow", {0.82f, 0.38f}, 170, kAsh}, {"moon", {0.14f, 0.12f}, 140, kBone}}}},
    {{0.05f, 0.03f, 0.08f, 1}, {"witch", {0.5f, 0.52f}, 600, kLilac},
     {{{"crystalBall", {0.2f, 0.75f}, 180, {0.5f, 0.7f, 0.6f, 1}}, {"moon", {0.82f, 0.14f}, 170, kBone}, {"potion", {0.84f, 0.78f}, 150, kMoss}}}},
    {{0.07f, 0.01f, 0.02f, 1}, {"vampire", {0.5f, 0.55f}, 600, kBlood},
     {{{"bat", {0.17f, 0.2f}, 170, kLilac}, {"bat", {0.83f, 0.24f}, 150, kLilac, true}, {"coffin", {0.5f, 0.92f}, 160, kAsh}}}},
    {{0.03f, 0.05f, 0.03f, 1}, {"zombie", {0.5f, 0.55f}, 580, kMoss},
     {{{"tree", {0.13f, 0.4f}, 300, {0.2f, 0.3f, 0.18f, 1}}, {"tree", {0.87f, 0.45f}, 260, {0.2f, 0.3f, 0.18f, 1}, true}, {"dagger", {0.74f, 0.78f}, 140, kBone}}}},
    {{0.04f, 0.04f, 0.06f, 1}, {"eye", {0.5f, 0.42f}, 520, {0.75f, 0.2f, 0.2f, 1}},
     {{{"hourglass", {0.5f, 0.85f}, 200, kBone}, {"clock", {0.15f, 0.2f}, 150, kAsh}, {"clock", {0.85f, 0.2f}, 150, kAsh}}}},
    {{0.06f, 0.03f, 0.06f, 1}, {"skull", {0.5f, 0.48f}, 520, kBone},
     {{{"dagger", {0.8f, 0.72f}, 200, kBlood}, {"wiltedRose", {0.2f, 0.76f}, 180, kBlood}, {"spider", {0.5f, 0.1f}, 120, kLilac}}}},
    {{0.04f, 0.03f, 0.05f, 1}, {"cat", {0.5f, 0.56f}, 620, {0.3f, 0.26f, 0.34f, 1}},
     {{{"eyes", {0.52f, 0.32f}, 150, {0.9f, 0.8f, 0.2f, 1}}, {"rat", {0.16f, 0.86f}, 120, kAsh}, {"moon", {0.84f, 0.12f}, 130, kBone}}}},
    {{0.02f, 0.05f, 0.04f, 1}, {"snake", {0.5f, 0.5f}, 480, kMoss},
     {{{"snake", {0.2f, 0.32f}, 300, {0.3f, 0.45f, 0.3f, 1}, true}, {"snake", {0.8f, 0.32f}, 300, {0.3f, 0.45f, 0.3f, 1}}, {"wiltedRose", {0.5f, 0.9f}, 140, kBlood}}}},
    {{0.08f, 0.02f, 0.01f, 1}, {"knight", {0.5f, 0.52f}, 560, {0.5f, 0.45f, 0.42f, 1}},
     {{{"fire", {0.18f, 0.8f}, 200, kEmber}, {"fire", {0.82f, 0.8f}, 200, kEmber}, {"swords", {0.5f, 0.12f}, 160, kBone}}}},
    {{0.03f, 0.03f, 0.04f, 1}, {"mask", {0.5f, 0.48f}, 540, {0.86f, 0.84f, 0.8f, 1}},
     {{{"mute", {0.2f, 0.18f}, 140, kAsh}, {"mute", {0.8f, 0.18f}, 140, kAsh, true}, {"candle", {0.5f, 0.9f}, 140, kEmber}}}},
    {{0.03f, 0.04f, 0.07f, 1}, {"imp", {0.34f, 0.5f}, 440, {0.55f, 0.6f, 0.75f, 1}},
     {{{"imp", {0.66f, 0.5f}, 440, {0.3f, 0.34f, 0.45f, 0.55f}, true}, {"gem", {0.5f, 0.12f}, 130, kLilac}, {"gem", {0.5f, 0.9f}, 110, kLilac}}}},
    {{0.05f, 0.02f, 0.07f, 1}, {"ghost", {0.5f, 0.52f}, 640, {0.46f, 0.34f, 0.6f, 1}},
     {{{"eyes", {0.5f, 0.36f}, 170, kGlow}, {"pentagram", {0.14f, 0.86f}, 130, kBlood}, {"pentagram", {0.86f, 0.86f}, 130, kBlood}}}},
};
// clang-format on

// The boss stands between the timer and the tab bar (boss_tab_bar_view.cpp), which opens below it.
constexpr engine::Vec2 kBossAt{0.5f, 0.432f}, kBossSize{700, 700};

// A bar that a manager moves: the fill follows the slider's value.
engine::Slider& Bar(engine::Scene& scene, engine::Node& parent, const std::string& name, engine::Vec2 at,
                    engine::Vec2 size, Color fillColor) {
    // The track is the bar's sibling, not its child, so hiding or moving the bar's node alone
    // would leave the track behind. The corner radius is half the height, which rounds the ends
    // fully: 25 for the 50-high health bar.
    ui::Panel(scene, &parent, name + "Track", theme::kPanel, size.y / 2).rect.Place(at, size);
    engine::Node& barNode = scene.CreateNode(name, &parent);
    barNode.rect.Place(at, size);
    auto& slider = barNode.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Node& fill = ui::Panel(scene, &barNode, "fill", fillColor, size.y / 2);
    fill.rect.Stretch();
    auto& image = *fill.GetComponent<engine::Image>();
    image.fillMethod = engine::FillMethod::Horizontal;
    // The fill takes the slider's normalized value and ignores the raw one passed in, so it stays
    // right for other ranges: 30 on a bar from 0 to 120 fills a quarter. Slider and image are
    // captured by reference, which holds because they sit on the bar's node and its child and go
    // together.
    slider.onValueChanged = [&slider, &image](float) { image.SetFillAmount(slider.normalizedValue()); };
    engine::Node& frame = ui::Panel(scene, &barNode, "frame", Color::Clear(), size.y / 2);
    frame.rect.Stretch();
    auto& frameImage = *frame.GetComponent<engine::Image>();
    frameImage.outline = true;
    frameImage.outlineColor = theme::kPanelEdge;
    return slider;
}

engine::Image& GlyphImage(engine::Scene& scene, engine::Node& parent, const std::string& name, const Glyph& g) {
    engine::Node& n = scene.CreateNode(name, &parent);
    n.rect.Place(g.at, {g.size, g.size});
    // A negative x scale turns the image about its pivot, so the pivot must be the centre for a
    // mirrored glyph to stay in its place.
    n.rect.pivot = {0.5f, 0.5f};
    if (g.mirrored) n.localScale = {-1, 1, 1};
    auto& image = n.AddComponent<engine::Image>();
    image.sprite = g.sprite;
    image.color = g.tint;
    return image;
}

// Builds one boss's fight under the canvas and files the pieces the manager works on into its
// BossFightScene, as plain pointers that are good only while the nodes exist. The buttons keep a
// reference to the manager, so it must outlive them. Heights are fractions from the top: the name
// stands at 0.112, the way back at 0.958.
void BuildFight(engine::Scene& scene, engine::Node& canvas, BossFightManager& fights, const BossRow& boss) {
    const FightNodes& names = boss.fightNodes;
    // The rows of kLooks carry no key: they must stand in roster order, one per boss, or a boss
    // gets another's figure.
    const Look& look = kLooks[boss.index()];
    BossFightScene& s = fights.fights[static_cast<size_t>(boss.index())];

    engine::Node& group = ui::Panel(scene, &canvas, std::string(names.group), look.gloom);
    group.rect.Stretch();
    s.group = &group;
    ui::At(ui::Caption(scene, &group, "bossName", std::string(boss.key) + "Name", theme::kTitleSize, theme::kBloodRed,
                       engine::FontFace::Display).node(), {0.5f, 0.112f}, {1000, 110});

    // The attack flash: a red veil that the attack's tweens raise and let fall.
    engine::Node& veil = ui::Panel(scene, &group, "attackVeil", {0.5f, 0.02f, 0.04f, 0});
    veil.rect.Stretch();
    // Overlay builds the same two names from the stem to find these tweens, so the suffixes must
    // change in both places together.
    const std::string stem(boss.tweenStem);
    auto& tweens = scene.tweens();
    // For an alpha tween the first number of each triple is the opacity: the veil goes from 0 to
    // 0.45 in a quarter second, and the next tween starts from that same 0.45 so that it falls
    // without a jump.
    tweens.Add(ui::IdTween(stem + "Attack", veil, engine::TweenKind::Alpha, {0, 0, 0}, {0.45f, 0, 0}, 0.25f));
    tweens.Add(ui::IdTween(stem + "Restart", veil, engine::TweenKind::Alpha, {0.45f, 0, 0}, {0, 0, 0}, 0.5f));

    // The boss itself; pressing it is the attack (the taps come with the fight's shop).
    // The stage carries the boss, the place to tap it and its mode; the tab bar moves it to make room.
    engine::Node& stage = scene.CreateNode("stage", &group);
    stage.rect.Place(kBossAt, kBossSize);
    engine::Node& obj = scene.CreateNode(std::string(names.obj), &stage);
    obj.rect.Stretch();
    s.bossObj = &obj;
    s.anim = &obj.AddComponent<engine::Animator>();
    auto& figure = obj.AddComponent<BossFigure>();
    for (size_t k = 0; k < look.accents.size(); ++k) GlyphImage(scene, obj, fmt::format("lurker{}", k), look.accents[k]);
    figure.body = &GlyphImage(scene, obj, "body", look.body);
    figure.tint = look.body.tint;
    engine::Node& animNode = scene.CreateNode(std::string(names.anim), &obj);  // the animator's name in the scene
    animNode.rect.Stretch();
    engine::Node& target = scene.CreateNode(std::string(names.target), &obj);
    // A y of 0.4 in the 700-high figure is 280 from the top, 70 above its middle. As a child of
    // the figure the point follows its movements, unlike the number layer.
    target.rect.Place({0.5f, 0.4f}, {10, 10});
    target.SetTag("target");
    s.target = &target;
    // The numbers float over the stage but not on the figure, whose sway and flinch would tilt
    // and shake them.
    engine::Node& numbers = scene.CreateNode("damageNumbers", &group);
    numbers.rect.Stretch();
    s.numberLayer = &numbers;
    engine::Node& attack = scene.CreateNode(std::string(names.attackButton), &stage);
    attack.rect.Stretch();
    // A clear image draws nothing, yet as a raycast target it catches the taps for the button over
    // the whole stage, not just over the body.
    auto& hitArea = attack.AddComponent<engine::Image>();
    hitArea.color = Color::Clear();
    hitArea.raycastTarget = true;
    attack.AddComponent<engine::Button>();
    s.attackButton = &attack;

    // The bars and the timer hang on the group, not on the stage, so they hold still when the tab
    // bar moves the boss.
    s.healthSlider = &Bar(scene, group, std::string(names.slider), {0.5f, 0.154f}, {900, 50}, theme::kBloodRed);
    s.timeSlider = &Bar(scene, group, std::string(names.timeSlider), {0.5f, 0.186f}, {900, 28}, theme::kCandle);
    s.timerText = &ui::Text(scene, &group, std::string(names.timerText), "", theme::kValueSize, theme::kPaleText,
                            engine::FontFace::Mono);
    ui::At(s.timerText->node(), {0.5f, 0.214f}, {600, 74});

    if (boss.hasMode) {
        // Over the boss's feet, within the stage's width: the folded tab bar shows the stage larger.
        engine::Label& mode = ui::Caption(scene, &stage, std::string(boss.modeNode), std::string(boss.modeText),
                                          theme::kTextSize, {0.85f, 0.25f, 0.25f, 1}, engine::FontFace::Display);
        ui::At(mode.node(), {0.5f, 0.87f}, {780, 110});
        // Hidden until the attack mode turns on. A boss without a mode skips this block and keeps
        // a null modeText, so code that uses it must check first.
        mode.node().SetActive(false);
        s.modeText = &mode.node();
    }
    // An empty panel name in the roster row means a fight without this panel; cooldownPanel and
    // cooldownText then both stay null.
    if (!names.cooldownPanel.empty()) {
        engine::Node& panel = ui::Panel(scene, &group, std::string(names.cooldownPanel), theme::kPanel, theme::kCorner);
        panel.rect.Place(kBossAt, {800, 300});
        s.cooldownText = &ui::Text(scene, &panel, std::string(names.cooldownTimer), "", theme::kValueSize);
        s.cooldownText->node().rect.Stretch();
        s.cooldownText->node().rect.Stretch(0, 0, 0, 110);
        engine::Button& leave =
            ui::MakeButton(scene, &panel, "BackMenuCooldown()", [&fights] { fights.BackMenuCooldown(); });
        ui::At(leave.node(), {0.5f, 0.82f}, {420, 90});
        ui::At(ui::Caption(scene, &leave.node(), "label", "flee", theme::kSmallSize).node(), {0.5f, 0.5f}, {400, 80});
        panel.SetActive(false);
        s.cooldownPanel = &panel;
    }
    // The key is copied into a string that the button's callback keeps by value, since this local
    // is gone long before the first press.
    const std::string key(boss.key);
    engine::Button& back =
        ui::MakeButton(scene, &group, "BackButton(" + key + ")", [&fights, key] { fights.BackButton(key); });
    ui::At(back.node(), {0.5f, 0.958f}, {520, 100});
    ui::At(ui::Caption(scene, &back.node(), "label", "flee").node(), {0.5f, 0.5f}, {500, 100});
    group.SetActive(false);
}

// The floating "+amount" of a regeneration: it rises and fades in its second.
engine::Node& HealthPopupPrefab(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("healthPopup", parent);
    n.rect.Place({0.5f, 0.5f}, {600, 90});
    n.AddComponent<HealthRegenPopup>();
    // The label sits on a child node and starts blank; GenerateHealthRegenText searches the copy's
    // children for it and writes the amount before the popup plays.
    engine::Label& text = ui::Text(scene, &n, "text", "", theme::kPopupSize, {0.5f, 0.75f, 0.45f, 1}, engine::FontFace::Mono);
    text.node().rect.Stretch();
    // Upward is negative y, so the popup climbs 160 units in a second.
    engine::TweenSpec rise = ui::IdTween("regenLf", n, engine::TweenKind::Move, {0, 0, 0}, {0, -160, 0}, 1.0f);
    rise.fromCurrent = true;
    scene.tweens().Add(rise);
    return n;
}

}  // namespace

engine::Prefab HitEffectPrefab(int variant) {
    static constexpr const char* kMarks[] = {"drop", "sparkles", "brokenHeart", "lightning"};
    // The cast and the remainder bring every int into the table: 5 gives 1, the sparkles, and -1
    // becomes a huge unsigned value that gives 3, the lightning.
    const char* mark = kMarks[static_cast<size_t>(variant) % std::size(kMarks)];
    // Captures only the pointer: string literals live as long as the program, so the prefab may be
    // stored and run long after this call.
    return [mark](engine::Scene& scene, engine::Node* parent) -> engine::Node& {
        engine::Node& n = scene.CreateNode("hit", parent);
        n.rect.Place({0.5f, 0.5f}, {220, 220});
        auto& image = n.AddComponent<engine::Image>();
        image.sprite = mark;
        image.color = {0.8f, 0.15f, 0.15f, 0.9f};
        scene.tweens().ScaleFromTo(n, {0.4f, 0.4f, 1}, {1.3f, 1.3f, 1}, 0.3f, engine::Ease::OutQuad);
        return n;
    };
}

engine::Node& BloodPrefab(engine::Scene& scene, engine::Node* parent) {
    constexpr float kSeconds = 0.9f;  // the longest drop's fall, then it goes
    engine::Node& n = scene.CreateNode("bloodFx", parent);
    n.rect.sizeDelta = {10, 10};
    auto& drops = n.AddComponent<engine::ParticleEmitter>();  // soft dots read as spatter
    drops.startColor = {0.78f, 0.04f, 0.07f, 1};
    drops.endColor = {0.3f, 0.01f, 0.03f, 0};
    drops.burstCount = 16;
    drops.minSpeed = 240;
    drops.maxSpeed = 620;
    drops.minLife = 0.45f;
    drops.maxLife = kSeconds;
    drops.startSize = 34;
    drops.endSize = 12;
    // A strong pull: a drop shot straight up at the top speed of 620 stops after about 0.33
    // seconds, some 100 units up, and falls for the rest of its life.
    drops.gravity = 1900;
    drops.seed = static_cast<unsigned>(n.GetInstanceID());
    scene.Destroy(n, kSeconds);
    return n;
}

// Builds the canvas, the fights and the pieces they share, and wires them into the manager, which
// must outlive the screen. It has to run before the manager uses its canvas, header, spawn point
// or fight scenes, and it leaves the screen hidden.
void BuildBossFightScreen(engine::Scene& scene, engine::Node& canvas, BossFightManager& fights) {
    // BuildFight tags each target node with this, so the tag is registered before the loop; the
    // check avoids adding it twice.
    if (!scene.HasTag("target")) scene.AddTag("target");
    engine::Node& screen = ui::Panel(scene, &canvas, "bossFightsCanvas", theme::kNight);
    screen.rect.Stretch();
    fights.bossFightsCanvas = &screen;
    for (const BossRow& boss : kBosses) BuildFight(scene, screen, fights, boss);
    // Comes after the loop, because it adds to Silence's fight, whose nodes and scene entry must
    // already exist.
    BuildSilenceSkill(scene, fights);

    engine::Node& header = ui::Panel(scene, &screen, "bossHeader", theme::kPanel);
    ui::DockBar(header.rect, true, 150);
    // Its line below the popup band.
    ui::Caption(scene, &header, "title", "bossFight", theme::kTextSize, theme::kDimText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {1000, 150 - theme::kPopupBand}, {0, theme::kPopupBand});
    fights.bossHeader = &header;

    // On the canvas rather than in a fight, so that one point serves every boss and a popup still
    // floating isn't hidden along with the fight's group.
    engine::Node& spawn = scene.CreateNode("lfPopupSpawn", &screen);
    spawn.rect.Place({0.5f, 0.3f}, {10, 10});
    fights.lfPopupSpawn = &spawn;
    fights.healthPopup = HealthPopupPrefab;
    screen.SetActive(false);
}

// Draws the boss from the same row of kLooks as its fight, but as a plain picture: no animator, no
// BossFigure, no gloom and no tap area. The caller gets the box to place or scale.
engine::Node& BossPortrait(engine::Scene& scene, engine::Node& parent, const BossRow& boss) {
    const Look& look = kLooks[boss.index()];
    engine::Node& box = scene.CreateNode("portrait", &parent);
    // The box must stay 700 × 700, since centres are fractions but sizes are fixed: in a 350 box
    // the accents would crowd in to half the distance while the hand's 620 stayed 620. Shrink a
    // portrait by scaling its node.
    box.rect.Place({0.5f, 0.5f}, {700, 700});
    for (size_t k = 0; k < look.accents.size(); ++k) GlyphImage(scene, box, fmt::format("lurker{}", k), look.accents[k]);
    GlyphImage(scene, box, "body", look.body);
    return box;
}
