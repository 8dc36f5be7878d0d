// The panels of the two timed offers, on the offers' layer over the main screen: the random boss
// boost, a card that holds the screen while its slot spins, and the offer of ten-fold sanity per
// second, a strip between the boy and the per-tap text that leaves the room to tap in.
#include "core/front_door_views.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"

namespace {
// A card whose outline marks it as something given. A modal card dims and holds the whole screen.
engine::Node& OfferCard(engine::Scene& scene, engine::Node& layer, const std::string& name, bool modal,
                        engine::Vec2 centre, engine::Vec2 size) {
    engine::Node& veil = ui::Panel(scene, &layer, name, modal ? theme::kVeil : engine::Color{0, 0, 0, 0});
    veil.rect.Stretch();
    veil.GetComponent<engine::Image>()->raycastTarget = modal;
    engine::Node& card = ui::Panel(scene, &veil, name + "Card", theme::kPanel, theme::kCorner);
    card.GetComponent<engine::Image>()->color.a = 1;
    card.rect.Place(centre, size);
    card.rect.pivot = {0.5f, 0.5f};
    card.GetComponent<engine::Image>()->raycastTarget = true;
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    veil.SetActive(false);
    return card;
}

engine::Button& OfferButton(engine::Scene& scene, engine::Node& parent, const std::string& name, const std::string& key,
                            std::function<void()> call, engine::Vec2 anchor, engine::Vec2 size, engine::Color color,
                            float textSize = theme::kTextSize) {
    engine::Button& b = ui::MakeButton(scene, &parent, name, std::move(call), color);
    b.node().rect.Place(anchor, size);
    ui::Caption(scene, &b.node(), name + "Text", key, textSize).node().rect.Stretch(8, 4, 8, 4);
    return b;
}
}  // namespace

void BuildOfferPanels(engine::Scene& scene, engine::Node& layer, RandomUpgrade& boost, PlayerRewardManager& reward) {
    engine::Node& boostCard = OfferCard(scene, layer, "randomBoostTab", true, {0.5f, 0.5f}, {860, 900});
    boost.randomBoostTab = boostCard.parent();
    ui::Caption(scene, &boostCard, "randomBoostTabTitle", "randomBoostTitle", theme::kTitleSize * 0.65f, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.04f}, {800, 150});
    engine::Label& slot = ui::Text(scene, &boostCard, "slotIcon", "\U0001F52E", 220, theme::kDusk, engine::FontFace::Symbol);
    slot.node().rect.Place({0.5f, 0.4f}, {400, 300});
    boost.slotIcon = &slot.node();
    engine::TweenSpec spin = ui::IdTween("boostSlot", slot.node(), engine::TweenKind::Rotate, {-14, 0, 0}, {14, 0, 0},
                                         0.15f, engine::Ease::InOutSine);
    spin.loops = -1;
    spin.yoyo = true;
    spin.autoPlay = true;
    scene.tweens().Add(spin);
    engine::Label& slotText = ui::Caption(scene, &boostCard, "slotText", "randomBoostSpin", theme::kTextSize, theme::kDimText);
    slotText.node().rect.Place({0.5f, 0.66f}, {780, 120});
    boost.slotText = &slotText.node();
    engine::Node& icon = scene.CreateNode("upgradeIcon", &boostCard);
    icon.rect.Place({0.5f, 0.34f}, {240, 240});
    boost.upgradeIcon = &icon.AddComponent<engine::Image>();
    boost.upgradeSprite = {"hand", "hand", "hourglass", "hourglass", "eye"};
    engine::Label& result = ui::Text(scene, &boostCard, "upgradeText", "", theme::kTextSize, theme::kPaleText);
    result.node().rect.Place({0.5f, 0.6f}, {780, 220});
    boost.upgradeText = &result;
    // The row of the panel's answers, shown once the slot has stopped: take the boost, or leave it.
    engine::Node& answers = scene.CreateNode("okBtn", &boostCard);
    answers.rect.Place({0.5f, 1}, {780, 200}, {0, -30});
    OfferButton(scene, answers, "GetUpgrade", "randomBoostTake", [&boost] { boost.GetUpgrade(0); }, {0.5f, 0},
                {520, 110}, theme::kBloodRed);
    engine::Button& leave = OfferButton(
        scene, answers, "CloseTab", "offerLeave", [&boost] { boost.CloseTab(); }, {0.5f, 1}, {360, 70},
        theme::kButton, theme::kSmallSize);
    scene.Get<ScreenTable>().AddPopup(*boost.randomBoostTab, leave);  // there once the slot has stopped
    boost.okBtn = &answers;
    for (engine::Node* n : {&icon, &result.node(), boost.okBtn}) n->SetActive(false);

    // Between the boy and the per-tap text, clear of the tap area and of every button.
    engine::Node& rewardCard = OfferCard(scene, layer, "rewardPopup", false, {0.5f, 0.677f}, {1000, 230});
    reward.popup = rewardCard.parent();
    ui::Text(scene, &rewardCard, "rewardIcon", "\u231B", 100, theme::kDusk, engine::FontFace::Symbol)
        .node().rect.Place({0, 0.5f}, {120, 150}, {20, 0});
    engine::Label& title = ui::Caption(scene, &rewardCard, "sanityOfferTitle", "sanityOfferTitle", 38, theme::kCandle,
                                       engine::FontFace::Display);
    title.node().rect.Place({0, 0}, {560, 60}, {160, 14});
    engine::Label& offer = ui::Caption(scene, &rewardCard, "sanityOfferText", "sanityOfferText", 28);
    offer.node().rect.Place({0, 0}, {560, 140}, {160, 76});
    reward.btn = &OfferButton(scene, rewardCard, "GetBoost", "sanityOfferTake", [&reward] { reward.GetBoost(); },
                              {1, 0}, {250, 110}, theme::kBloodRed, theme::kSmallSize);
    reward.btn->node().rect.anchoredPosition = {-20, 18};
    engine::Button& close = OfferButton(scene, rewardCard, "ClosePopup", "offerLeave", [&reward] { reward.ClosePopup(); },
                                        {1, 1}, {250, 70}, theme::kButton, 28);
    close.node().rect.anchoredPosition = {-20, -18};
    scene.tweens().Add(ui::IdTween("tabReward", rewardCard, engine::TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, 0.35f,
                                   engine::Ease::OutBack));
}
