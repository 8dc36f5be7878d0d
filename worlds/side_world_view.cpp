// A side world's screen: its ground and sky, the currency with its growth and soft cap at the
// top, the tap page (the world's tap target and what a tap gives) or the upgrade list (one row
// per upgrade: its text, a bar of how near the price is, the buy buttons), and the tab bar
// with the way back to the hub. The look comes from the world's own row below.
#include <string>

#include "core/popup_text_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/side_world.hpp"

namespace {

// Builds the nodes of a side world's screen and stores pointers to the changing ones in the
// SideWorld, which needs its table set beforehand. The labels for numbers start empty here. Taps,
// purchases and tab changes go straight from the buttons to the SideWorld's methods; the buttons
// hold it by reference, so it must outlive them. The tap page starts active, while the upgrade
// page and the whole screen start hidden.
struct WorldLook {
    engine::Color ground;
    engine::Color accent;
    const char* sky;     // the sprite over the ground
    const char* target;  // the tap target's sprite
    // Indexed like the table's upgrades; the Dark World names three sprites and the remaining
    // entries are null.
    const char* upgradeSprites[SideWorld::kMaxUpgrades];
};

constexpr WorldLook kDarkLook{{0.03f, 0.03f, 0.07f, 1}, {0.5f, 0.42f, 0.78f, 1}, "darkWorldSky", "darkWorldTarget",
                              {"angelWings", "guillotine", "witchGallows"}};
constexpr WorldLook kMonsterLook{{0.07f, 0.02f, 0.025f, 1}, {0.74f, 0.22f, 0.2f, 1}, "monsterWorldSky",
                                 "monsterWorldHands", {"sloth", "envy", "gluttony", "wrath"}};

// Compares addresses, not ids: a copy of kDarkWorld would get the monster look, as would any
// further table.
const WorldLook& LookOf(const SideWorldTable& table) { return &table == &kDarkWorld ? kDarkLook : kMonsterLook; }

// Returns the label itself, so that callers can keep its address in the world's fields.
engine::Label& Line(engine::Scene& scene, engine::Node* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                    float textSize, engine::Color color) {
    engine::Label& l = ui::Text(scene, parent, name, "", textSize, color);
    ui::At(l.node(), anchor, size);
    return l;
}

void BuildTapPage(engine::Scene& scene, engine::Node& screen, SideWorld& world, const WorldLook& look) {
    engine::Node& page = scene.CreateNode("mainGroup", &screen);
    page.rect.Stretch();
    // The corner radius 330 is half of 660, which makes the panel a circle. The target over it is
    // 560 wide, so the glow reaches 50 units past it on each side.
    engine::Node& glow = ui::Panel(scene, &page, "glow", {look.accent.r, look.accent.g, look.accent.b, 0.12f}, 330);
    ui::At(glow, {0.5f, 0.5f}, {660, 660});
    engine::Node& target = scene.CreateNode(world.table == &kDarkWorld ? "ClickDarkWorld" : "Click", &page);
    ui::At(target, {0.5f, 0.5f}, {560, 560});
    target.AddComponent<engine::Image>().sprite = look.target;
    target.AddComponent<engine::Button>().onClick.AddListener([&world] { world.Click(); });
    world.tapTarget = &target;
    // Its two lines end clear above the Monster World's damage caption.
    world.perTapText = &Line(scene, &page, "perTapText", {0.5f, 0.687f}, {900, 130}, theme::kTextSize, theme::kPaleText);
    // A negative index means the world has no such upgrade; damageText is then not set here.
    if (world.table->wrathUpgrade >= 0) {
        ui::Caption(scene, &page, "dreadlingDamageCaption", "damageInDreadlings", theme::kSmallSize, theme::kDimText)
            .node().rect.Place({0.5f, 0}, {900, 50}, {0, 1400});
        world.damageText =
            &Line(scene, &page, "dreadlingDamageText", {0.5f, 0.78f}, {900, 70}, theme::kValueSize, look.accent);
    }
    world.mainGroup = &page;
}

void BuildUpgradeRow(engine::Scene& scene, engine::Node& list, SideWorld& world, const WorldLook& look, int i) {
    // The same index picks the sprite, the label, the bar and the upgrade to buy, so all four must
    // keep the table's order.
    const std::size_t at = static_cast<std::size_t>(i);
    const std::string index = std::to_string(i);
    engine::Node& row = ui::Panel(scene, &list, "upgrade(" + index + ")", theme::kPanel, theme::kCorner);
    // Rows are 250 high at steps of 270, which leaves gaps of 20. Four rows end at 3 * 270 + 250 =
    // 1060, inside the list's 1100.
    row.rect.Place({0.5f, 0}, {1000, 250}, {0, 270.f * static_cast<float>(i)});
    engine::Node& icon = scene.CreateNode("icon", &row);
    icon.rect.Place({0, 0.5f}, {170, 170}, {24, 0});
    icon.AddComponent<engine::Image>().sprite = look.upgradeSprites[i];
    engine::Label& text = ui::Text(scene, &row, "upgradeText(" + index + ")", "", theme::kSmallSize, theme::kPaleText);
    text.node().rect.Place({0, 0}, {470, 200}, {210, 10});
    text.alignment = engine::TextAlign::Left;
    world.upgradeText[at] = &text;
    engine::Node& groove = ui::Panel(scene, &row, "groove", {0, 0, 0, 0.6f}, 8);
    groove.rect.Place({0, 1}, {470, 16}, {210, -20});
    engine::Node& fill = ui::Panel(scene, &groove, "upgradeFill(" + index + ")", look.accent, 8);
    fill.rect.Stretch();
    auto& bar = *fill.GetComponent<engine::Image>();
    // The fill node always spans the groove and the image is cut horizontally, so progress needs
    // no change of the node's size.
    bar.fillMethod = engine::FillMethod::Horizontal;
    world.upgradeFill[at] = &bar;
    const bool max = world.table->hasBuyMax;
    // The index is captured by value because the click comes long after this call has returned.
    engine::Button& buy = ui::MakeButton(scene, &row, "BuyUpgrade(" + index + ")", [&world, i] { world.BuyUpgrade(i); },
                                         theme::kBloodRed);
    // With two buttons, each is 100 high and centred 58 above or below the row's middle: they
    // cover -108 to -8 and 8 to 108. A lone button is 150 high and sits in the middle.
    buy.node().rect.Place({1, 0.5f}, {260, max ? 100.f : 150.f}, {-24, max ? -58.f : 0.f});
    ui::Caption(scene, &buy.node(), "buyText", "buy", theme::kTextSize).node().rect.Stretch();
    if (!max) return;
    engine::Button& all = ui::MakeButton(scene, &row, "BuyMax(" + index + ")", [&world, i] { world.BuyMax(i); });
    all.node().rect.Place({1, 0.5f}, {260, 100}, {-24, 58});
    ui::Caption(scene, &all.node(), "buyMaxText", "buyMax", theme::kSmallSize).node().rect.Stretch();
}

void BuildUpgradePage(engine::Scene& scene, engine::Node& screen, SideWorld& world, const WorldLook& look) {
    engine::Node& page = scene.CreateNode("upgradeGroup", &screen);
    page.rect.Stretch();
    engine::Node& list = scene.CreateNode("upgradeList", &page);
    list.rect.Place({0.5f, 0}, {1000, 1100}, {0, 560});
    // The count must not exceed kMaxUpgrades, since each row indexes the look's sprite array
    // without a check.
    for (int i = 0; i < world.UpgradeCount(); ++i) BuildUpgradeRow(scene, list, world, look, i);
    page.SetActive(false);
    world.upgradeGroup = &page;
}

// The click handler keeps the id as a bare pointer, so it must be a string that outlives the
// button, such as the literals passed below.
void TabButton(engine::Scene& scene, engine::Node& bar, SideWorld& world, const char* id, const char* key, float x) {
    engine::Button& b = ui::MakeButton(scene, &bar, std::string("ChangeTabs(") + id + ")",
                                       [&world, id] { world.ChangeTabs(id); });
    // x is a share of the bar's width. On 1040 units, 0.18, 0.5 and 0.82 put the centres near 187,
    // 520 and 853, so buttons 320 wide stay about 13 apart.
    ui::At(b.node(), {x, 0.5f}, {320, 130});
    ui::Caption(scene, &b.node(), "tabText", key, theme::kTextSize).node().rect.Stretch();
}

// The Dark World folds its tabs behind a "+" at the bottom; the Monster World keeps them out.
void BuildTabs(engine::Scene& scene, engine::Node& screen, SideWorld& world) {
    const bool folds = world.table->hasButtonsMenu;
    engine::Node& bar = ui::Panel(scene, &screen, "tabBar", theme::kPanel, theme::kCorner);
    // A folding bar sits higher to leave room for the toggle: that one covers 30 to 180 above the
    // bottom edge, and the bar begins at 210.
    bar.rect.Place({0.5f, 1}, {1040, 170}, {0, folds ? -210.f : -30.f});
    TabButton(scene, bar, world, "main", "worldTap", 0.18f);
    TabButton(scene, bar, world, "upgrade", "worldUpgrades", 0.5f);
    TabButton(scene, bar, world, "under", "worldBack", 0.82f);
    // Without folding, buttonsMenu and buttonsText are not set here.
    if (!folds) return;
    world.buttonsMenu = &bar;
    bar.SetActive(false);
    // The toggle hangs on the screen, not on the bar, or it would vanish with the hidden bar and
    // nothing here could unfold it.
    engine::Button& toggle = ui::MakeButton(scene, &screen, "ButtonsTab()", [&world] { world.ButtonsTab(); });
    toggle.node().rect.Place({0.5f, 1}, {170, 150}, {0, -30});
    world.buttonsText = &ui::Text(scene, &toggle.node(), "buttonsText", "+", theme::kTitleSize, theme::kPaleText);
    world.buttonsText->node().rect.Stretch();
}

}  // namespace

engine::Node& BuildSideWorldScreen(engine::Scene& scene, engine::Node& canvas, SideWorld& world) {
    const WorldLook& look = LookOf(*world.table);
    engine::Node& screen = ui::Panel(scene, &canvas, world.table->id, look.ground);
    screen.rect.Stretch();
    // The world's canvas is this screen, not the parent canvas passed in.
    world.canvas = &screen;
    engine::Node& sky = scene.CreateNode("sky", &screen);
    sky.rect.Place({0.5f, 0}, {1080, 1080}, {0, 120});
    auto& skyImage = sky.AddComponent<engine::Image>();
    skyImage.sprite = look.sky;
    // White leaves the sprite's own colours unchanged; the alpha lets the ground show through.
    skyImage.color = {1, 1, 1, 0.18f};

    // The top: the world's name, its currency, its growth and the soft cap.
    engine::Node& top = ui::Panel(scene, &screen, "topBar", theme::kPanel, theme::kCorner);
    top.rect.Place({0.5f, 0}, {1020, 460}, {0, theme::kPopupBand + 8});
    ui::Caption(scene, &top, "worldTitle", world.table->nameKey, theme::kValueSize, look.accent, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {960, 90}, {0, 16});
    // The anchors are shares of the bar's 460 height. This line is centred near 156 and covers
    // about 106 to 206, starting where the title ends (16 + 90); the next two cover about 223 to
    // 283 and 303 to 433.
    world.currencyText = &Line(scene, &top, "currencyText", {0.5f, 0.34f}, {960, 100}, theme::kTitleSize, theme::kPaleText);
    world.perSecondText = &Line(scene, &top, "perSecondText", {0.5f, 0.55f}, {960, 60}, theme::kTextSize, theme::kDimText);
    world.softCapText = &Line(scene, &top, "softCapText", {0.5f, 0.8f}, {960, 130}, theme::kSmallSize, theme::kDimText);

    BuildTapPage(scene, screen, world, look);
    BuildUpgradePage(scene, screen, world, look);
    // Comes after both pages so that it draws over them, and before the tabs so that they stay on
    // top.
    engine::Node& numbers = scene.CreateNode("target", &screen);
    numbers.rect.Stretch();
    world.target = &numbers;
    world.popupText = FloatingNumberPrefab;  // the main screen's number
    BuildTabs(scene, screen, world);
    screen.SetActive(false);
    return screen;
}
