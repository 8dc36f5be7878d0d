// The bravery points offer: a strip on the offers' layer between the boy and the per-tap text,
// with the amount, the gift and a way to wave it off.
#include "core/ui_kit.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "progression/screen_views.hpp"

void BuildBraveryOffer(engine::Scene& scene, engine::Node& layer, BraveryAdsManager& offer) {
    engine::Node& panel = ui::Panel(scene, &layer, "offerPanel", theme::kPanel, theme::kCorner);
    panel.rect.Place({0.5f, 0.677f}, {1000, 230});
    panel.rect.pivot = {0.5f, 0.5f};  // centred on the strip between the boy and the per-tap text
    auto& card = *panel.GetComponent<engine::Image>();
    card.color.a = 1;
    card.raycastTarget = true;
    card.outline = true;
    card.outlineColor = theme::kCandle;
    ui::Text(scene, &panel, "heart", "\u2665", 110, theme::kBloodRed, engine::FontFace::Symbol)
        .node().rect.Place({0, 0.5f}, {120, 150}, {20, 0});
    ui::Caption(scene, &panel, "braveryOfferTitle", "braveryOfferTitle", 38, theme::kCandle, engine::FontFace::Display)
        .node().rect.Place({0, 0}, {560, 60}, {160, 14});
    engine::Label& value = ui::Text(scene, &panel, "offerValueText", "", theme::kValueSize, theme::kPaleText);
    value.node().rect.Place({0, 0}, {560, 130}, {160, 80});
    offer.offerPanel = &panel;
    offer.offerValueText = &value;
    auto button = [&](const std::string& name, const std::string& key, std::function<void()> call, engine::Vec2 anchor,
                      engine::Vec2 size, engine::Vec2 offset, engine::Color color, float textSize) {
        engine::Button& b = ui::MakeButton(scene, &panel, name, std::move(call), color);
        b.node().rect.Place(anchor, size, offset);
        ui::Caption(scene, &b.node(), name + "Text", key, textSize).node().rect.Stretch(8, 4, 8, 4);
    };
    button("GetBoost", "randomBoostTake", [&offer] { offer.GetBoost(); }, {1, 0}, {250, 110}, {-20, 18}, theme::kBloodRed,
           theme::kSmallSize);
    button("CloseTab", "offerLeave", [&offer] { offer.CloseTab(); }, {1, 1}, {250, 70}, {-20, -18}, theme::kButton, 28);
    panel.SetActive(false);
}
