// The timed offers' panels. The tap boost offer's: in the room's lower band between the tap area and the per-tap
// text, under the boost objects (which take their taps) and over the rest of the main screen.
#include "companion/ad_reward_mw.hpp"
#include "companion/ads_manager.hpp"
#include "companion/screen_views.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

// Builds the panel and stores in ads the nodes that its Update, UpdateTimer and button methods
// work through.
void BuildTapBoostOffer(engine::Scene& scene, engine::Node& mainScreen, engine::Node& boostLayer, AdsManager& ads) {
    engine::Node& panel = ui::Panel(scene, &mainScreen, "adObj_NoAd", theme::kPanel, theme::kCorner);
    ui::At(panel, {0.37f, 0}, {700, 200}, {0, 1275});
    // The index is read at this moment, so the boost layer must already stand in its place among
    // the main screen's children.
    panel.SetSiblingIndex(boostLayer.GetSiblingIndex());
    auto& frame = *panel.GetComponent<engine::Image>();
    // The panel's empty areas take taps too, so a near miss beside the button does not count as a
    // tap on what lies behind.
    frame.raycastTarget = true;
    frame.outline = true;
    frame.outlineColor = theme::kPanelEdge;
    ads.adObj_NoAd = &panel;

    engine::Node& icon = scene.CreateNode("tapOfferIcon", &panel);
    ui::At(icon, {0.085f, 0.5f}, {100, 130});
    icon.AddComponent<engine::Image>().sprite = "candle";
    engine::Label& title =
        ui::Caption(scene, &panel, "tapOfferTitle", "tapOfferTitle", theme::kSmallSize, theme::kCandle, engine::FontFace::Display);
    title.alignment = engine::TextAlign::Left;
    ui::At(title.node(), {0.42f, 0.22f}, {370, 60});
    engine::Label& explanation = ui::Caption(scene, &panel, "explationText_NoAd", "tapOfferText", 28, theme::kPaleText);
    explanation.alignment = engine::TextAlign::TopLeft;
    ui::At(explanation.node(), {0.42f, 0.64f}, {370, 100});
    ads.explationText_NoAd = &explanation.node();
    // Shares the explanation's space in the left column; Update shows one and hides the other, so
    // they never need room side by side. The text stays empty until UpdateTimer fills it.
    engine::Label& timer = ui::Text(scene, &panel, "timerText_NoAd", "", theme::kTextSize, theme::kPaleText, engine::FontFace::Mono);
    timer.alignment = engine::TextAlign::Left;
    ui::At(timer.node(), {0.42f, 0.72f}, {370, 70});
    // As a child of the timer it appears and disappears with it, and ads needs no pointer to it.
    engine::Label& running = ui::Caption(scene, &timer.node(), "tapOfferRunning", "tapOfferRunning", 26, theme::kDimText);
    running.alignment = engine::TextAlign::Left;
    // A negative y lies above the parent: 0.4 of the timer's height of 70 is 28 units over its top
    // edge.
    ui::At(running.node(), {0.5f, -0.4f}, {370, 40});
    ads.timerText_NoAd = &timer;

    engine::Button& take = ui::MakeButton(scene, &panel, "GetBoost", [&ads] { ads.GetBoost(); }, theme::kBloodRed);
    ui::At(take.node(), {0.85f, 0.5f}, {180, 110});
    ui::Caption(scene, &take.node(), "GetBoostText", "tapOfferTake", theme::kSmallSize).node().rect.Stretch();
    // More than a way to grey the button out: Update reads its state to notice a boost that was
    // cleared from elsewhere.
    ads.adButton_NoAd = &take.node();
    panel.SetActive(false);
}

// Builds the popup hidden and hands the tab and its close button to the offer, which decides when
// it shows.
void BuildMonsterWorldOffer(engine::Scene& scene, engine::Node& monsterWorld, AdRewardMW& offer) {
    engine::Node& tab = ui::Panel(scene, &monsterWorld, "clickPowerTab", theme::kPanel, theme::kCorner);
    ui::At(tab, {0.5f, 0.5f}, {860, 460});
    tab.GetComponent<engine::Image>()->raycastTarget = true;
    ui::At(ui::Caption(scene, &tab, "clickPowerText", "clickPowerOffer", theme::kTextSize).node(), {0.5f, 0.35f},
           {780, 200});
    engine::Button& close = ui::MakeButton(scene, &tab, "ClosePopup", [&offer] { offer.ClosePopup(); });
    ui::At(close.node(), {0.5f, 0.8f}, {420, 110});
    ui::Caption(scene, &close.node(), "closeText", "rewardClose", theme::kTextSize).node().rect.Stretch();
    offer.tab = &tab;
    offer.btn = &close;
    // The popup is registered together with the button that closes it, so the ScreenTable must be
    // in the scene before this runs.
    scene.Get<ScreenTable>().AddPopup(tab, close);
    tab.SetActive(false);
}
