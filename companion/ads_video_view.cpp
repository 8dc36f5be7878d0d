// The rewarded video's two pieces: the offer on the Dreadlings' screen, and the stand-in
// service's "tape" over everything while it plays.
#include "companion/ads_local_service.hpp"
#include "companion/reward_boss_ad.hpp"
#include "companion/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
constexpr int kTapeCanvasOrder = 30;  // over the popups
}

// Only the button goes to the offer. The card itself is not hidden here and no pointer to it is
// kept.
void BuildRewardBossOffer(engine::Scene& scene, engine::Node& bossScreen, RewardBossAd& offer) {
    engine::Node& card = ui::Panel(scene, &bossScreen, "rewardBossOffer", theme::kPanel, theme::kCorner);
    ui::At(card, {0.5f, 0.8f}, {900, 250});
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    engine::Label& text = ui::Caption(scene, &card, "videoOfferText", "videoOfferText", theme::kSmallSize, theme::kDimText);
    ui::At(text.node(), {0.5f, 0.28f}, {840, 110});
    // Its listener is added once the first video has loaded.
    engine::Button& show = ui::MakeButton(scene, &card, "ShowAd", [] {}, theme::kBloodRed);
    // MakeButton was given an empty handler only because it takes one; removing it leaves the
    // button with no listeners at all until the offer adds its own.
    show.onClick.RemoveAllListeners();
    ui::At(show.node(), {0.5f, 0.74f}, {480, 100});
    ui::Caption(scene, &show.node(), "ShowAdText", "videoOffer", theme::kTextSize).node().rect.Stretch();
    offer._showAdButton = &show;
}

// The tape has a canvas of its own so that its sorting order can lift it over the other screens.
// The canvas stays active; the panel inside it is what is shown and hidden.
void BuildLocalAdsService(engine::Scene& scene, LocalAdsService& service) {
    engine::Node& canvas = scene.CreateNode("AdsCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kTapeCanvasOrder;
    canvas.rect.Stretch();
    engine::Node& panel = ui::Panel(scene, &canvas, "videoPanel", {0, 0, 0, 1});
    panel.rect.Stretch();
    panel.GetComponent<engine::Image>()->raycastTarget = true;  // nothing behind the tape takes a tap
    service.videoPanel = &panel;

    engine::Node& eye = scene.CreateNode("videoEye", &panel);
    ui::At(eye, {0.5f, 0.38f}, {360, 360});
    eye.AddComponent<engine::Image>().sprite = "eye";
    engine::TweenSpec flicker =
        ui::IdTween("videoFlicker", eye, engine::TweenKind::Scale, {1, 1, 1}, {1.08f, 0.9f, 1}, 0.18f, engine::Ease::InOutSine);
    // Endless and back and forth: the eye goes to 1.08 of its width and 0.9 of its height in 0.18
    // seconds and returns in the same time, a cycle of 0.36 seconds.
    flicker.loops = -1;
    flicker.yoyo = true;
    flicker.autoPlay = true;
    scene.tweens().Add(flicker);
    ui::At(ui::Caption(scene, &panel, "videoPlaying", "videoPlaying", theme::kTextSize, theme::kDimText).node(),
           {0.5f, 0.56f}, {900, 90});

    engine::Node& track = ui::Panel(scene, &panel, "videoTrack", theme::kButton, 12);
    ui::At(track, {0.5f, 0.63f}, {760, 28});
    engine::Node& bar = ui::Panel(scene, &track, "videoProgress", theme::kBloodRed, 12);
    // The bar covers the whole track and its fill amount decides how much of it is drawn: at 0.5
    // the left or right half, 380 of the track's 760 units, is visible.
    bar.rect.Stretch();
    auto& fill = *bar.GetComponent<engine::Image>();
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    service.videoProgress = &fill;

    // The handler holds a reference to the service, which must therefore live as long as this
    // button.
    engine::Button& skip = ui::MakeButton(scene, &panel, "Skip", [&service] { service.Skip(); });
    ui::At(skip.node(), {0.5f, 0.76f}, {480, 110});
    ui::Caption(scene, &skip.node(), "SkipText", "videoSkip", theme::kTextSize).node().rect.Stretch();
    panel.SetActive(false);
}
