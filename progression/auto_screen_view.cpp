// The automators' screen: a row per autobuyer with its level, price and interval over a fill bar,
// its buy button and its switch; the manager writes the texts.
#include "core/idle_game.hpp"
#include "progression/automator_manager.hpp"
#include "progression/prestige_views.hpp"
#include "progression/screen_views.hpp"

void BuildAutoScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, AutomatorManager& automators) {
    engine::Node& screen = ui::ProgressionScreen(scene, canvas, "autoGroup", "automators");
    automators.autoGroup = &screen;
    automators.game = &game;
    automators.green_ = {0.25f, 0.45f, 0.3f, 1};
    automators.red_ = theme::kButton;  // switched off reads as quiet, not as a call to act
    for (int i = 0; i < AutomatorManager::kCount; ++i) {
        const float y = 450 + 380 * static_cast<float>(i);
        const ui::PriceRow row = ui::MakePriceRow(scene, &screen, "BuyUpgrade(" + std::to_string(i) + ")",
                                                  [&automators, i] { automators.BuyUpgrade(i); }, y);
        engine::Button& toggle = ui::MakeButton(scene, &screen, "AutomatorStatus(" + std::to_string(i) + ")",
                                                [&automators, i] { automators.AutomatorStatus(i); }, automators.red_);
        toggle.node().rect.Place({0.5f, 0}, {420, 72}, {0, y + 258});  // a clear gap to the cards above and below
        engine::Label& state = ui::Text(scene, &toggle.node(), "buttonText", "", theme::kSmallSize);
        state.node().rect.Stretch();
        automators.costText.push_back(row.text);
        automators.bars.push_back(row.bar);
        automators.buttonImg.push_back(toggle.node().GetComponent<engine::Image>());
        automators.buttonText.push_back(&state);
    }
    ui::BackButton(scene, &screen, game);
}
