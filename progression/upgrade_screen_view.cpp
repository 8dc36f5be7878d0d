// The sanity upgrade shop: until the upgrade shop fills it, its title, the two balances the
// driver writes while it is open, and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "progression/screen_views.hpp"

void BuildUpgradeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    engine::Node& screen = ui::PendingScreen(scene, &canvas, game, "upgradeGroup", "upgrade", "\u2692");
    game.upgradeGroup = &screen;
    engine::Label& sanity = ui::Text(scene, &screen, "sanityUpgradeText", "0", theme::kValueSize, theme::kBloodRed);
    ui::At(sanity.node(), {0.3f, 0}, {480, 100}, {0, 110});
    game.sanityUpgradeText = &sanity;
    engine::Label& perSecond = ui::Text(scene, &screen, "sanitySecUpgradeText", "0/s", theme::kValueSize, theme::kDusk);
    ui::At(perSecond.node(), {0.72f, 0}, {480, 100}, {0, 110});
    game.sanitySecUpgradeText = &perSecond;
}
