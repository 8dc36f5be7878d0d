// The souls skill tree: the thirty skills drawn as a tree under the header (each a round button
// with its picture and price, a line to its parent that lights once it is bought, a golden halo
// when bought, a red ring when souls can buy it now, a dark veil while its parent is not bought),
// the souls held, the zoom, and the info panel of the chosen skill with its buy button. The souls
// popup of a boss death sits on the overlay canvas, over every screen.
#include <cmath>
#include <numbers>

#include "core/idle_game.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/skill_tree_manager.hpp"

namespace {

constexpr float kNode = 96;           // a skill's round button
constexpr float kTreeTop = 240;       // the tree area, under the header
constexpr float kTreeHeight = 1010;
constexpr float kFirstRow = 70;       // centre of the root, from the tree's top
constexpr float kRowStep = 125;
constexpr engine::Color kSoul{0.72f, 0.66f, 0.9f, 1};
constexpr engine::Color kLink{0.26f, 0.2f, 0.28f, 1};
constexpr const char* kSoulGlyph = "\u2726";

// Where each skill sits, in table order: the x of its centre and its row (the depth in the tree).
struct Spot {
    float x;
    int row;
};
constexpr Spot kSpots[kSkillCount] = {
    {540, 0},  // everything sees
    {300, 1},  // ghost
    {780, 1},  // dream lord
    {130, 2},  // angel eye
    {450, 2},  // demon eye
    {930, 2},  // bat
    {680, 2},  // genius brain
    {960, 3},  // blessing
    {510, 3},  // camp fire
    {650, 3},  // chef
    {800, 3},  // dead tree
    {300, 2},  // giant
    {95, 3},   // scythe
    {235, 3},  // ultra instinct
    {370, 3},  // the thief
    {95, 4},   // triple six
    {230, 4},  // the monster
    {370, 4},  // brave heart
    {760, 4},  // hungry eyes
    {920, 4},  // poison
    {600, 4},  // candle
    {95, 5},   // possession
    {240, 5},  // stalker
    {370, 6},  // stalker2
    {680, 5},  // the door
    {840, 5},  // death axe
    {95, 6},   // finger
    {230, 6},  // reaper's strength
    {95, 7},   // bloody instinct
    {840, 6},  // carnivorous plant
};

engine::Vec2 Centre(int index) {
    const Spot& s = kSpots[index];
    return {s.x, kFirstRow + kRowStep * static_cast<float>(s.row)};
}

engine::Image& Disc(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Vec2 at, float size,
                    engine::Color color) {
    engine::Node& n = ui::Panel(scene, parent, name, color, size / 2);
    ui::At(n, {0, 0}, {size, size}, at);
    return *n.GetComponent<engine::Image>();
}

// A straight line between two centres.
void Line(engine::Scene& scene, engine::Node* parent, const std::string& name, engine::Vec2 a, engine::Vec2 b,
          float width, engine::Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    engine::Node& n = ui::Panel(scene, parent, name, color);
    ui::At(n, {0, 0}, {std::sqrt(dx * dx + dy * dy), width}, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    n.localRotationZ = -std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>;  // counter-clockwise on screen
}

void BuildTree(engine::Scene& scene, engine::Node& screen, SkillTreeManager& tree) {
    engine::Node& area = scene.CreateNode("tree", &screen);
    area.rect.Place({0.5f, 0}, {engine::kCanvasWidth, kTreeHeight}, {0, kTreeTop});
    // Lines and halos first, so the buttons draw over them.
    engine::Node& under = scene.CreateNode("links", &area);
    under.rect.Stretch();
    for (int i = 0; i < kSkillCount; ++i) {
        const Skill& s = kSkills[static_cast<std::size_t>(i)];
        if (s.parent >= 0) Line(scene, &under, std::string("link(") + s.key + ")", Centre(s.parent), Centre(i), 8, kLink);
    }
    for (int i = 0; i < kSkillCount; ++i) {
        const Skill& s = kSkills[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::size_t>(i);
        engine::Node& marker = scene.CreateNode(std::string("markers(") + s.key + ")", &under);
        marker.rect.Stretch();
        if (s.parent >= 0) Line(scene, &marker, "litLink", Centre(s.parent), Centre(i), 10, theme::kCandle);
        Disc(scene, &marker, "halo", Centre(i), kNode + 26, theme::kCandle);
        marker.SetActive(false);
        tree.markers[at] = &marker;
        engine::Image& ring = Disc(scene, &under, std::string("ready(") + s.key + ")", Centre(i), kNode + 22, theme::kBloodRed);
        ring.node().SetActive(false);
        tree.ready[at] = &ring.node();
    }
    for (int i = 0; i < kSkillCount; ++i) {
        const Skill& s = kSkills[static_cast<std::size_t>(i)];
        const std::string key = s.key;
        engine::Button& button =
            ui::MakeButton(scene, &area, "Skills(" + key + ")", [&tree, key] { tree.Skills(key); }, theme::kRoom);
        ui::At(button.node(), {0, 0}, {kNode, kNode}, Centre(i));
        button.node().GetComponent<engine::Image>()->cornerRadius = kNode / 2;
        engine::Node& picture = scene.CreateNode("picture", &button.node());
        picture.rect.Stretch(14, 14, 14, 14);
        picture.AddComponent<engine::Image>().sprite = s.sprite;
        engine::Image& veil = Disc(scene, &button.node(), s.filter, {kNode / 2, kNode / 2}, kNode, {0, 0, 0, 0.72f});
        ui::Text(scene, &veil.node(), "lock", "\U0001F512", 34, theme::kDimText, engine::FontFace::Symbol)
            .node().rect.Stretch();
        veil.node().SetActive(s.parent >= 0);  // the root is never locked
        tree.filters[static_cast<std::size_t>(i)] = &veil.node();
        engine::Node& badge = ui::Panel(scene, &button.node(), "price", theme::kPanel, 14);
        ui::At(badge, {1, 1}, {58, 32}, {-6, -4});
        ui::Text(scene, &badge, "priceText", std::to_string(s.price), 26, kSoul).node().rect.Stretch();
    }
    // Zoomed, the tree takes the info panel's room too.
    scene.tweens().Add(ui::IdTween("zoom", area, engine::TweenKind::Scale, {1, 1, 1}, {1.08f, 1.08f, 1}, 0.35f,
                                   engine::Ease::OutCubic));
    scene.tweens().Add(ui::IdTween("zoom", area, engine::TweenKind::Move, {0, 0, 0}, {0, 300, 0}, 0.35f,
                                   engine::Ease::OutCubic));
}

void BuildInfoPanel(engine::Scene& scene, engine::Node& screen, SkillTreeManager& tree) {
    engine::Node& tab = ui::Panel(scene, &screen, "skillTab", theme::kPanel, theme::kCorner);
    auto& frame = *tab.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = theme::kPanelEdge;
    tab.rect.Place({0.5f, 0}, {1000, 430}, {0, kTreeTop + kTreeHeight + 15});
    tree.skillTab = &tab;

    engine::Node& image = scene.CreateNode("skillImage", &tab);
    image.rect.Place({0, 0}, {170, 170}, {30, 30});
    tree.skillImage = &image.AddComponent<engine::Image>();

    engine::Label& name = ui::Text(scene, &tab, "skillName", "", 54, theme::kPaleText, engine::FontFace::Display);
    name.alignment = engine::TextAlign::Left;
    name.node().rect.Place({0, 0}, {560, 80}, {230, 24});
    tree.skillName = &name;
    engine::Node& owned = scene.CreateNode("purchasedObj", &tab);
    owned.rect.Place({1, 0}, {190, 70}, {-24, 30});
    ui::Caption(scene, &owned, "purchasedText", "skillOwned", theme::kSmallSize, theme::kCandle).node().rect.Stretch();
    owned.SetActive(false);
    tree.purchasedObj = &owned;

    engine::Label& text = ui::Text(scene, &tab, "skillText", "", theme::kSmallSize, theme::kDimText);
    text.alignment = engine::TextAlign::TopLeft;
    text.node().rect.Place({0, 0}, {740, 190}, {230, 110});
    tree.skillText = &text;

    ui::Text(scene, &tab, "soulIcon", kSoulGlyph, theme::kIconSize, kSoul, engine::FontFace::Symbol)
        .node().rect.Place({0, 1}, {90, 90}, {40, -24});
    engine::Label& price = ui::Text(scene, &tab, "skillPrice", "", theme::kValueSize, kSoul);
    price.alignment = engine::TextAlign::Left;
    price.node().rect.Place({0, 1}, {340, 90}, {140, -24});
    tree.skillPrice = &price;

    engine::Button& buy = ui::MakeButton(scene, &tab, "BuySkills", [&tree] { tree.BuySkills(); }, theme::kBloodRed);
    buy.node().rect.Place({1, 1}, {360, 104}, {-30, -20});
    ui::Caption(scene, &buy.node(), "buyText", "buy", theme::kTextSize).node().rect.Stretch();
    tree.buyButton = &buy.node();

    scene.tweens().Add(ui::IdTween("treeTab_scale", tab, engine::TweenKind::Scale, {0.96f, 0.96f, 1}, {1, 1, 1}, 0.2f,
                                   engine::Ease::OutBack));
    scene.tweens().Add(ui::IdTween("skilltreeTab", tab, engine::TweenKind::Move, {0, 500, 0}, {0, 0, 0}, 0.35f,
                                   engine::Ease::OutCubic));
}

}  // namespace

engine::Node& SoulBurst(engine::Scene& scene, engine::Node* parent) {
    constexpr float kSeconds = 1.2f;
    engine::Node& n = scene.CreateNode("soulFx", parent);
    n.rect.anchorMin = n.rect.anchorMax = {0, 0};
    n.rect.sizeDelta = {10, 10};
    auto& burst = n.AddComponent<engine::ParticleEmitter>();
    burst.startColor = kSoul;
    burst.endColor = {theme::kCandle.r, theme::kCandle.g, theme::kCandle.b, 0};
    burst.burstCount = 24;
    burst.minSpeed = 120;
    burst.maxSpeed = 480;
    burst.maxLife = kSeconds * 0.8f;
    burst.seed = static_cast<unsigned>(n.GetInstanceID());
    scene.Destroy(n, kSeconds);
    return n;
}

engine::Node& BuildSkillTreeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, SkillTreeManager& tree) {
    engine::Node& screen = ui::Panel(scene, &canvas, "primeGroup", theme::kNight);
    screen.rect.Stretch();
    tree.primeGroup = &screen;
    BuildTree(scene, screen, tree);

    engine::Node& souls = scene.CreateNode("souls", &screen);
    souls.rect.Place({0, 0}, {420, 90}, {24, kTreeTop + 20});
    ui::Text(scene, &souls, "soulIcon", kSoulGlyph, theme::kIconSize, kSoul, engine::FontFace::Symbol)
        .node().rect.Place({0, 0.5f}, {90, 90});
    engine::Label& soulsText = ui::Text(scene, &souls, "soulsText", "", theme::kValueSize, kSoul);
    soulsText.alignment = engine::TextAlign::Left;
    soulsText.node().rect.Place({0, 0.5f}, {320, 90}, {100, 0});
    tree.soulsText = &soulsText;

    engine::Button& zoom = ui::MakeButton(scene, &screen, "Zoom", [&tree] { tree.Zoom(); });
    zoom.node().rect.Place({1, 0}, {120, 110}, {-24, kTreeTop + 10});
    ui::Text(scene, &zoom.node(), "zoomIcon", "\U0001F50D", 56, theme::kPaleText, engine::FontFace::Symbol)
        .node().rect.Stretch();

    BuildInfoPanel(scene, screen, tree);
    tree.soulFx = SoulBurst;
    ui::BackButton(scene, &screen, game);
    screen.SetActive(false);
    return screen;
}

void BuildSoulsPopup(engine::Scene& scene, engine::Node& overlay, SkillTreeManager& tree) {
    engine::Node& group = ui::Panel(scene, &overlay, "popupTab", theme::kVeil);
    group.rect.Stretch();
    group.GetComponent<engine::Image>()->raycastTarget = true;  // the tree waits for the close
    engine::Node& card = ui::Panel(scene, &group, "card", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.5f}, {800, 560});
    auto& frame = *card.GetComponent<engine::Image>();
    frame.outline = true;
    frame.outlineColor = kSoul;
    ui::Text(scene, &card, "soulIcon", kSoulGlyph, 150, kSoul, engine::FontFace::Symbol)
        .node().rect.Place({0.5f, 0}, {200, 180}, {0, 30});
    // Room for the caption on two lines above the amount.
    ui::Caption(scene, &card, "soulsPopupCaption", "soulsPopupCaption", theme::kTextSize, theme::kDimText)
        .node().rect.Place({0.5f, 0}, {720, 110}, {0, 195});
    tree.soulsPopupText =
        &ui::Text(scene, &card, "soulsPopupText", "", theme::kTitleSize, theme::kPaleText, engine::FontFace::Display);
    tree.soulsPopupText->node().rect.Place({0.5f, 0}, {720, 110}, {0, 310});
    engine::Button& close =
        ui::MakeButton(scene, &card, "CloseTab(popupTab)", [&tree, &group] { tree.CloseTab(&group); });
    close.node().rect.Place({0.5f, 1}, {420, 110}, {0, -30});
    ui::Caption(scene, &close.node(), "closeText", "closeText").node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(group, close);
    scene.tweens().Add(ui::IdTween("soulsPopup", card, engine::TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, 0.3f,
                                   engine::Ease::OutBack));
    tree.popupTab = &group;
    group.SetActive(false);
}
