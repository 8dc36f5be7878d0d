/*
 * Assembles the shared widgets of the progression screens from the UI kit and hands back the
 * nodes, labels and images that callers update later. Screens, error popups and reset panels are
 * built inactive, while a price row is visible at once. The popup and the panel also register a
 * tween under the caller's name, and ShowRefusal and ResetPanelAnimation must be given that same
 * name to play it.
 */
#include "progression/prestige_views.hpp"

#include "core/screen_table.hpp"
#include "engine/tween.hpp"

namespace ui {

engine::Node& ProgressionScreen(engine::Scene& scene, engine::Node& canvas, const std::string& name,
                                const std::string& titleKey) {
    engine::Node& screen = Panel(scene, &canvas, name, theme::kNight);
    screen.rect.Stretch();
    Caption(scene, &screen, "title", titleKey, theme::kTitleSize, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0}, {980, 130}, {0, theme::kHeaderHeight + 40});
    screen.SetActive(false);
    return screen;
}

PriceRow MakePriceRow(engine::Scene& scene, engine::Node* parent, const std::string& name, std::function<void()> onClick,
                      float y) {
    engine::Button& button = MakeButton(scene, parent, name, std::move(onClick), theme::kPanel);
    button.node().rect.Place({0.5f, 0}, {940, 230}, {0, y});
    engine::Node& track = Panel(scene, &button.node(), "barTrack", theme::kRoom, 8);
    track.rect.Place({0.5f, 1}, {860, 18}, {0, -14});
    engine::Node& fill = Panel(scene, &track, "bar", theme::kBloodRed, 8);
    // Covers the whole track; the fill amount, not the width, shows progress, and it starts empty.
    fill.rect.Stretch();
    auto& bar = *fill.GetComponent<engine::Image>();
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.SetFillAmount(0);
    engine::Label& text = Text(scene, &button.node(), "costText", "", theme::kSmallSize);
    text.node().rect.Stretch(28, 8, 28, 44);  // clear of the edges, room for four wrapped lines above the bar
    return {&button, &text, &bar};
}

ErrorPopup MakeErrorPopup(engine::Scene& scene, engine::Node* parent, const std::string& name,
                          const std::string& closeName, std::function<void()> onClose, const std::string& popupTween) {
    engine::Node& group = Panel(scene, parent, name, theme::kVeil);
    group.rect.Stretch();
    group.GetComponent<engine::Image>()->raycastTarget = true;  // the screen behind waits for the close
    engine::Node& card = Panel(scene, &group, "card", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.5f}, {860, 520});
    auto& cardImage = *card.GetComponent<engine::Image>();
    cardImage.outline = true;
    cardImage.outlineColor = theme::kBloodRed;
    engine::Label& text = Text(scene, &card, "errorText", "", theme::kTextSize);
    // The 180 kept free at the bottom holds the close button, which is 120 high and sits 40 off
    // the edge.
    text.node().rect.Stretch(40, 40, 40, 180);
    engine::Button& close = MakeButton(scene, &card, closeName, std::move(onClose));
    close.node().rect.Place({0.5f, 1}, {420, 120}, {0, -40});
    Caption(scene, &close.node(), "closeText", "closeText").node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(group, close);
    // Scales the card and not the group, so the veil covers the screen from the first frame while
    // the card pops. OutBack carries the scale a little past 1 before it settles.
    scene.tweens().Add(IdTween(popupTween, card, engine::TweenKind::Scale, {0.7f, 0.7f, 1}, {1, 1, 1}, 0.25f,
                               engine::Ease::OutBack));
    group.SetActive(false);
    return {&group, &text};
}

engine::Node& MakeResetPanel(engine::Scene& scene, engine::Node* parent, const std::string& name,
                             const std::string& textKey, const std::string& tween) {
    engine::Node& panel = Panel(scene, parent, name, {0, 0, 0, 1});
    panel.rect.Stretch();
    panel.GetComponent<engine::Image>()->raycastTarget = true;  // nothing is pressed while the night resets
    // Matches the start of the tween below; at the default alpha the opaque black could flash up
    // before the fade begins.
    panel.AddComponent<engine::CanvasGroup>().alpha = 0;
    Text(scene, &panel, "glyph", "\u263D", 300, theme::kDusk, engine::FontFace::Symbol)
        .node().rect.Place({0.5f, 0.4f}, {500, 400});
    Caption(scene, &panel, "panelText", textKey, theme::kValueSize, theme::kPaleText, engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.58f}, {960, 300});
    // An alpha tween carries its value in the first component, here 0 to 1. The 1.2 seconds fit
    // inside the three that ResetPanelAnimation keeps the panel up, leaving about 1.8 at full
    // black.
    scene.tweens().Add(IdTween(tween, panel, engine::TweenKind::Alpha, {0, 0, 0}, {1, 0, 0}, 1.2f,
                               engine::Ease::InOutSine));
    panel.SetActive(false);
    return panel;
}

}  // namespace ui
