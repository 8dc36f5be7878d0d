// The offline earnings popup: the time away, the amount, the reward button and the way out.
#include "core/economy_views.hpp"
#include "core/offline_manager.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

void BuildOfflinePopup(engine::Scene& scene, engine::Node& canvas, OfflineManager& offline) {
    engine::Node& popup = ui::Panel(scene, &canvas, "offlinePopup", theme::kVeil);
    popup.rect.Stretch();
    popup.GetComponent<engine::Image>()->raycastTarget = true;  // the screens behind wait
    offline.offlinePopup = &popup;

    engine::Node& card = ui::Panel(scene, &popup, "card", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.45f}, {900, 900});
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    ui::Text(scene, &card, "moon", "\u263E", 110, theme::kCandle, engine::FontFace::Symbol)
        .node().rect.Place({0.5f, 0.1f}, {200, 140});

    engine::Label& away = ui::Text(scene, &card, "timeAwayText", "", theme::kTextSize);
    away.node().rect.Place({0.5f, 0.29f}, {820, 160});
    offline.timeAwayText = &away;
    engine::Label& gains = ui::Text(scene, &card, "limboGainsText", "", theme::kTextSize);
    gains.node().rect.Place({0.5f, 0.49f}, {820, 160});
    offline.limboGainsText = &gains;

    engine::Node& reward = scene.CreateNode("rewardAdGroup", &card);
    reward.rect.Place({0.5f, 0.7f}, {820, 150});
    offline.rewardAdGroup = &reward;
    engine::Button& boost = ui::MakeButton(scene, &reward, "GetBoost", [&offline] { offline.GetBoost(); });
    boost.node().rect.Place({0.5f, 0.5f}, {520, 130});
    ui::Caption(scene, &boost.node(), "caption", "offlineReward", theme::kTextSize, theme::kCandle).node().rect.Stretch();
    offline.rewardButton = &boost.node();

    engine::Button& close = ui::MakeButton(scene, &card, "ClosePopup", [&offline] { offline.ClosePopup(); });
    close.node().rect.Place({0.5f, 0.88f}, {420, 110});
    ui::Caption(scene, &close.node(), "caption", "offlineClose", theme::kTextSize).node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(popup, close);
    popup.SetActive(false);

    // The reward's message stays on the canvas after the popup has closed, in the room's open
    // wall between the night's progress line and the boy's speech bubble, clear of both.
    engine::Label& message = ui::Text(scene, &canvas, "rewardText", "", theme::kSmallSize, theme::kCandle);
    message.node().rect.Place({0.5f, 0}, {520, 110}, {0, theme::kHeaderHeight + 130});
    offline.rewardText = &message;
}
