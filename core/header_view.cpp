/*
 * Builds the bar at the top of the game and stores its nodes in the driver, which later writes the
 * numbers and switches sides. Four icon-and-number pairs share two places, at 0.25 and 0.75 of the
 * width: sanity and bravery in one, their per-second and boost values in the other. They overlap
 * by design, so only one side may be shown at a time.
 */
#include "core/idle_game.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
// One value of the header: an icon, the number and its caption.
engine::Label& HeaderValue(engine::Scene& scene, engine::Node& header, engine::Node*& icon, engine::Node*& group,
                           const char* iconName, const char* glyph, engine::Color tint, const char* groupName,
                           const char* labelName, const char* captionKey, float x) {
    engine::Label& iconLabel = ui::Text(scene, &header, iconName, glyph, theme::kIconSize, tint, engine::FontFace::Symbol);
    // Below the popup band: the header's upper part is the achievement popup's.
    constexpr float kDown = theme::kPopupBand / 2;
    ui::At(iconLabel.node(), {x, 0.5f}, {110, 110}, {-190, kDown});
    icon = &iconLabel.node();
    engine::Node& g = scene.CreateNode(groupName, &header);
    // The height leaves out the popup band and the centre moves down by half of it, so the group
    // ends at the header's lower edge. With a header of 200 and a band of 60, it is 140 high and
    // its centre goes from 100 to 130, covering 60 to 200.
    ui::At(g, {x, 0.5f}, {380, theme::kHeaderHeight - theme::kPopupBand}, {50, kDown});
    group = &g;
    engine::Label& value = ui::Text(scene, &g, labelName, "0", theme::kValueSize, theme::kPaleText, engine::FontFace::Sans);
    value.alignment = engine::TextAlign::Left;
    ui::At(value.node(), {0.5f, 0.33f}, {380, 80});
    // The node's name is built from the group's: "sanitySecText" gives "sanitySecTextCaption", the
    // name BuildFrontDoor searches for.
    engine::Label& caption = ui::Caption(scene, &g, std::string(groupName) + "Caption", captionKey, theme::kSmallSize,
                                         theme::kDimText);
    caption.alignment = engine::TextAlign::Left;
    ui::At(caption.node(), {0.5f, 0.81f}, {380, 48});
    return value;
}
}  // namespace

void BuildHeader(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    engine::Node& back = ui::Panel(scene, &canvas, "backHeader", theme::kPanel);
    ui::DockBar(back.rect, true, theme::kHeaderHeight);
    game.backHeader = &back;
    engine::Node& edge = ui::Panel(scene, &back, "edge", theme::kPanelEdge);
    ui::DockBar(edge.rect, false, 4);

    engine::Node& header = scene.CreateNode("header", &canvas);
    ui::DockBar(header.rect, true, theme::kHeaderHeight);
    game.header = &header;

    game.coinsText = &HeaderValue(scene, header, game.brainIcon, game.sanityText, "brainIcon", "\U0001F441", theme::kBloodRed,
                                  "sanityText", "coinsText", "headerSanity", 0.25f);
    game.coinsPerSecText = &HeaderValue(scene, header, game.sanitySecIcon, game.sanitySecText, "sanitySecIcon", "\u231B",
                                        theme::kDusk, "sanitySecText", "coinsPerSecText", "headerPerSecond", 0.75f);
    // In the caption's place while the ten-fold boost runs: its seconds left.
    engine::Label& boostTimer = ui::Text(scene, game.sanitySecText, "sanityBoostTimer", "", theme::kSmallSize, theme::kCandle);
    boostTimer.alignment = engine::TextAlign::Left;
    // The same place and size as the caption in HeaderValue; change both together, or the text
    // jumps when one replaces the other.
    ui::At(boostTimer.node(), {0.5f, 0.81f}, {380, 48});
    boostTimer.node().SetActive(false);
    // The bravery side, shown while the bravery screen is open; its numbers come with that screen.
    HeaderValue(scene, header, game.heartIcon, game.braveryText, "heartIcon", "\u2665", theme::kBloodRed, "braveryText",
                "gemsText", "headerBravery", 0.25f);
    // The bravery side's labels are not kept in the driver, only their icons and groups.
    HeaderValue(scene, header, game.boostIcon, game.braveryBoostText, "boostIcon", "\u2191", theme::kCandle,
                "braveryBoostText", "braveryBoostValue", "headerBraveryBoost", 0.75f);
    // Despite its name, BraveryClick shows the sanity side and hides the bravery one. It comes
    // last because it works on all eight node pointers filled above.
    game.BraveryClick();
}
