// The bravery points offer: a small card at the right edge with the gift and a way to wave it off.
#include "core/ui_kit.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "progression/screen_views.hpp"

void BuildBraveryOffer(engine::Scene& scene, engine::Node& overlay, BraveryAdsManager& offer) {
    engine::Node& panel = ui::Panel(scene, &overlay, "offerPanel", theme::kPanel, theme::kCorner);
    panel.rect.Place({1, 0}, {360, 330}, {-20, theme::kHeaderHeight + 130});
    auto& card = *panel.GetComponent<engine::Image>();
    card.outline = true;
    card.outlineColor = theme::kCandle;
    engine::Button& gift = ui::MakeButton(scene, &panel, "GetBoost", [&offer] { offer.GetBoost(); });
    gift.node().rect.Place({0.5f, 0}, {320, 230}, {0, 16});
    ui::Text(scene, &gift.node(), "heart", "\u2665", 90, theme::kBloodRed, engine::FontFace::Symbol)
        .node().rect.Place({0.5f, 0.3f}, {200, 110});
    engine::Label& value = ui::Text(scene, &gift.node(), "offerValueText", "", theme::kSmallSize, theme::kCandle);
    value.node().rect.Place({0.5f, 0.78f}, {310, 90});
    offer.offerPanel = &panel;
    offer.offerValueText = &value;
    engine::Button& close = ui::MakeButton(scene, &panel, "CloseTab", [&offer] { offer.CloseTab(); });
    close.node().rect.Place({0.5f, 1}, {200, 64}, {0, -14});
    ui::Caption(scene, &close.node(), "closeText", "closeText", theme::kSmallSize).node().rect.Stretch();
    panel.SetActive(false);
}
