// The underworld hub: its title, the three currencies, the two boosts the side worlds give,
// the bar and the words of the way to the next world, and the four ways out (Limbo, the Dark
// World, the Monster World, the arena). The worlds' and the arena's screens lie beside it.
#include <string>

#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

// Each side world's currency and its boost share one accent, which ties the two figures together
// on the page.
constexpr engine::Color kDarkAccent{0.5f, 0.42f, 0.78f, 1};
constexpr engine::Color kFearAccent{0.74f, 0.22f, 0.2f, 1};

// The label starts empty; the caller keeps its address in the manager, whose Update writes the
// text while the hub is shown.
engine::Label& Value(engine::Scene& scene, engine::Node& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                     float textSize, engine::Color color) {
    engine::Label& l = ui::Text(scene, &parent, name, "", textSize, color);
    ui::At(l.node(), at, size);
    return l;
}

// The click handler keeps the hub by reference and the id as a bare pointer, so the manager must
// outlive the button and the id must be a string literal or live as long. The id must also match
// one the manager's ChangeTabs knows, or a click closes the hub and opens nothing.
engine::Button& Way(engine::Scene& scene, engine::Node& parent, UnderworldManager& hub, const char* id, const char* key,
                    const char* sprite, engine::Vec2 corner, engine::Vec2 offset) {
    engine::Button& b = ui::MakeButton(scene, &parent, std::string("ChangeTabs(") + id + ")",
                                       [&hub, id] { hub.ChangeTabs(id); });
    b.node().rect.Place(corner, {470, 220}, offset);
    engine::Node& icon = scene.CreateNode("icon", &b.node());
    ui::At(icon, {0.5f, 0.38f}, {130, 130});
    icon.AddComponent<engine::Image>().sprite = sprite;
    ui::Caption(scene, &b.node(), "wayText", key, theme::kTextSize).node().rect.Place({0.5f, 1}, {450, 80}, {0, -12});
    return b;
}

}  // namespace

// Builds the nodes once and hands their addresses to the manager, which does all later writing.
// The manager's data must be set before the hub is first shown, because Update reads it without a
// check.
void BuildUnderworldScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UnderworldManager& underworld) {
    engine::Node& hub = ui::Panel(scene, &canvas, "underworldGroup", theme::kNight);
    hub.rect.Stretch();
    engine::Node& limbo = scene.CreateNode("limbo", &hub);
    limbo.rect.Stretch();

    ui::Caption(scene, &limbo, "title", "underworlds", theme::kTitleSize, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {1000, 120}, {0, theme::kHeaderHeight + 30});

    // The three currencies.
    engine::Node& purse = ui::Panel(scene, &limbo, "currencies", theme::kPanel, theme::kCorner);
    // Vertical places are offsets below the header, worked out by hand: this panel spans 160 to
    // 430, the boosts 450 to 680, the bar 700 to 740 and its words 750 to 870, where the ways
    // begin. Changing one height means moving what follows.
    purse.rect.Place({0.5f, 0}, {1000, 270}, {0, theme::kHeaderHeight + 160});
    underworld.limboCoinsText = &Value(scene, purse, "limboCoinsText", {0.5f, 0.2f}, {940, 80}, theme::kValueSize,
                                       theme::kBloodRed);
    underworld.darkWorldCoinsText =
        &Value(scene, purse, "darkWorldCoinsText", {0.5f, 0.5f}, {940, 80}, theme::kValueSize, kDarkAccent);
    underworld.monsterWorldCoinsText =
        &Value(scene, purse, "monsterWorldCoinsText", {0.5f, 0.8f}, {940, 80}, theme::kValueSize, kFearAccent);

    // The two boosts, side by side.
    auto boost = [&](const char* name, const char* captionKey, float side, engine::Color color) -> engine::Label& {
        engine::Node& box = ui::Panel(scene, &limbo, std::string(name) + "Box", theme::kPanel, theme::kCorner);
        // The side is both the horizontal anchor and the choice of margin: 0 puts the box 40 in
        // from the left, 1 puts it 40 in from the right. The exact comparison works because only 0
        // and 1 are passed.
        box.rect.Place({side, 0}, {470, 230}, {side == 0 ? 40.f : -40.f, theme::kHeaderHeight + 450});
        ui::Caption(scene, &box, "caption", captionKey, theme::kSmallSize, theme::kDimText)
            .node().rect.Place({0.5f, 0}, {440, 60}, {0, 12});
        // The lambda's explicit reference return type matters: plain deduction would return a
        // copy, and the callers store the address. The tall box leaves room for the factor and the
        // words Update puts on a second line.
        return Value(scene, box, name, {0.5f, 0.64f}, {440, 150}, theme::kSmallSize, color);
    };
    underworld.limbo_to_darkText = &boost("limbo_to_darkText", "darkWorldBoost", 0, kDarkAccent);
    underworld.limbo_to_monsterText = &boost("limbo_to_monsterText", "monsterWorldBoost", 1, kFearAccent);

    // The way to the next world.
    engine::Node& groove = ui::Panel(scene, &limbo, "progressSlider", {0.16f, 0.14f, 0.17f, 1}, 20);
    auto& grooveFrame = *groove.GetComponent<engine::Image>();
    grooveFrame.outline = true;
    grooveFrame.outlineColor = theme::kPanelEdge;
    groove.rect.Place({0.5f, 0}, {940, 40}, {0, theme::kHeaderHeight + 700});
    engine::Node& fill = ui::Panel(scene, &groove, "fill", theme::kBloodRed, 16);
    // An inset of 4 on each side keeps the groove's outline visible and leaves a height of 32, so
    // the radius of 16 rounds the ends fully, as 20 does for the groove's 40.
    fill.rect.Stretch(4, 4, 4, 4);
    auto& slider = groove.AddComponent<engine::Slider>();
    // The bar only displays progress. WriteProgress sets its maximum to the current gate and moves
    // its value, so no range is given here.
    slider.interactable = false;
    slider.fillRect = &fill;
    underworld.progressSlider = &slider;
    underworld.sanityToDarkWorld = &ui::Text(scene, &limbo, "sanityToDarkWorld", "", theme::kSmallSize, theme::kDimText);
    underworld.sanityToDarkWorld->node().rect.Place({0.5f, 0}, {960, 120}, {0, theme::kHeaderHeight + 750});

    // The four ways.
    const float top = theme::kHeaderHeight + 870;
    Way(scene, limbo, underworld, "limbo", "limbo", "limboWay", {0, 0}, {40, top});
    // The two side worlds' buttons are kept because Update locks them until the collected sanity
    // reaches their gates; the Limbo and arena buttons need no such handle.
    underworld.darkWorldBtn = &Way(scene, limbo, underworld, "darkWorld", "darkWorld", "darkWorldTarget", {1, 0}, {-40, top});
    underworld.monsterWorldBtn =
        &Way(scene, limbo, underworld, "monsterWorld", "monstersWorld", "monsterWorldHands", {0, 0}, {40, top + 240});
    Way(scene, limbo, underworld, "arena", "arenaWorld", "arenaWay", {1, 0}, {-40, top + 240});

    ui::BackButton(scene, &limbo, game);

    underworld.game = &game;
    underworld.underworldGroup = &hub;
    underworld.limbo = &limbo;
    // Starts hidden, and Update returns early until the hub is shown, so the labels stay empty
    // until then.
    hub.SetActive(false);
}
