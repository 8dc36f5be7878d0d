// The panels of the two timed offers: the random boss boost with its slot, and the offer of
// ten-fold sanity per second.
#include "core/front_door_views.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/ui_kit.hpp"
#include "engine/tween.hpp"

namespace {
// A modal card dims and holds the whole screen; the other leaves the game playable around it.
engine::Node& OfferCard(engine::Scene& scene, engine::Node& canvas, const std::string& name, const std::string& titleKey,
                        bool modal, engine::Vec2 centre, engine::Vec2 size) {
    engine::Node& veil = ui::Panel(scene, &canvas, name, modal ? theme::kVeil : engine::Color{0, 0, 0, 0});
    veil.rect.Stretch();
    veil.GetComponent<engine::Image>()->raycastTarget = modal;
    engine::Node& card = ui::Panel(scene, &veil, name + "Card", theme::kPanel, theme::kCorner);
    card.rect.Place(centre, size);
    card.rect.pivot = {0.5f, 0.5f};
    card.GetComponent<engine::Image>()->raycastTarget = true;
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    ui::Caption(scene, &card, name + "Title", titleKey, theme::kTitleSize * 0.65f, theme::kCandle,
                engine::FontFace::Display)
        .node().rect.Place({0.5f, 0.04f}, {800, 150});
    veil.SetActive(false);
    return card;
}

engine::Button& OfferButton(engine::Scene& scene, engine::Node& card, const std::string& name, const std::string& key,
                            std::function<void()> call) {
    engine::Button& b = ui::MakeButton(scene, &card, name, std::move(call), theme::kBloodRed);
    b.node().rect.Place({0.5f, 0.92f}, {520, 120});
    ui::Caption(scene, &b.node(), name + "Text", key, theme::kTextSize).node().rect.Stretch();
    return b;
}
}  // namespace

void BuildOfferPanels(engine::Scene& scene, engine::Node& canvas, RandomUpgrade& boost, PlayerRewardManager& reward) {
    engine::Node& boostCard = OfferCard(scene, canvas, "randomBoostTab", "randomBoostTitle", true, {0.5f, 0.5f}, {860, 900});
    boost.randomBoostTab = boostCard.parent();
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
    icon.rect.Place({0.5f, 0.38f}, {260, 260});
    boost.upgradeIcon = &icon.AddComponent<engine::Image>();
    boost.upgradeSprite = {"hand", "hand", "hourglass", "hourglass", "eye"};
    engine::Label& result = ui::Text(scene, &boostCard, "upgradeText", "", theme::kTextSize, theme::kPaleText);
    result.node().rect.Place({0.5f, 0.64f}, {780, 220});
    boost.upgradeText = &result;
    // The panel's one button grants the boost shown.
    boost.okBtn = &OfferButton(scene, boostCard, "GetUpgrade", "randomBoostTake", [&boost] { boost.GetUpgrade(0); }).node();
    for (engine::Node* n : {&icon, &result.node(), boost.okBtn}) n->SetActive(false);

    // Over the top of the room, clear of the tap area: the game goes on while it waits.
    engine::Node& rewardCard =
        OfferCard(scene, canvas, "rewardPopup", "sanityOfferTitle", false, {0.5f, 0.24f}, {960, 420});
    reward.popup = rewardCard.parent();
    ui::Text(scene, &rewardCard, "rewardIcon", "\u231B", 120, theme::kDusk, engine::FontFace::Symbol)
        .node().rect.Place({0.08f, 0.45f}, {140, 160});
    engine::Label& offer = ui::Caption(scene, &rewardCard, "sanityOfferText", "sanityOfferText", theme::kSmallSize);
    offer.node().rect.Place({0.56f, 0.44f}, {760, 130});
    reward.btn = &OfferButton(scene, rewardCard, "GetBoost", "sanityOfferTake", [&reward] { reward.GetBoost(); });
    scene.tweens().Add(ui::IdTween("tabReward", rewardCard, engine::TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, 0.35f,
                                   engine::Ease::OutBack));
}
