// The boss selection screen: its title, an entry per boss that can be fought now, the pieces
// the screen switch shows by the Friend's state, and the way back.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"

engine::Node& BuildBossScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BossScreenManager& bossScreen) {
    engine::Node& screen = ui::PendingScreen(scene, &canvas, game, "bossScreenGroup", "bossRoom", "\u2620");
    bossScreen.bossScreen = &screen;
    // The room's title over the entries; the quiet line says when none is awake.
    ui::At(*screen.Find("icon"), {0.5f, 0.1f}, {300, 200});
    ui::At(*screen.Find("title"), {0.5f, 0.2f}, {960, 140});
    screen.Find("pendingText")->SetActive(false);
    engine::Label& empty = ui::Caption(scene, &screen, "emptyText", "noBossAwake", theme::kTextSize, theme::kDimText);
    ui::At(empty.node(), {0.5f, 0.5f}, {860, 300});
    bossScreen.emptyText = &empty.node();
    for (const BossRow& boss : kBosses) {
        const std::string key(boss.key);
        const int i = boss.index();
        engine::Button& entry = ui::MakeButton(scene, &screen, "ReturnButton(" + key + ")",
                                               [&bossScreen, key] { bossScreen.bossFight->ReturnButton(key); });
        ui::At(entry.node(), {i % 2 == 0 ? 0.27f : 0.73f, 0.3f + 0.075f * static_cast<float>(i / 2)}, {480, 120});
        ui::At(ui::Caption(scene, &entry.node(), "label", key + "Name", theme::kTextSize, theme::kBloodRed,
                           engine::FontFace::Display).node(), {0.5f, 0.5f}, {460, 110});
        entry.node().SetActive(false);
        bossScreen.entries[static_cast<size_t>(i)] = &entry.node();
    }
    for (auto [field, name] : {std::pair{&BossScreenManager::defautBg, "defautBg"},
                               std::pair{&BossScreenManager::postItTab, "postItTab"},
                               std::pair{&BossScreenManager::offerTab, "offerTab"},
                               std::pair{&BossScreenManager::arenaTab, "arenaTab"}}) {
        engine::Node& n = scene.CreateNode(name, &screen);
        bossScreen.*field = &n;
    }
    return screen;
}
