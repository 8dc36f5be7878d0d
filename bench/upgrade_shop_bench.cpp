// The sanity upgrade shop's share of a frame on a late-game record: the prices, every frame, and
// the screen's refresh while it is open (in the mode Max every count is a logarithm and its check).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_session.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

GameConfig Config() {
    auto dir = std::filesystem::temp_directory_path() / "hi-bench-shop";
    std::filesystem::create_directories(dir);
    return GameConfig{dir, std::filesystem::path(__FILE__).parent_path().parent_path() / "assets", 1};
}

// A late run: every tier bought, a balance that affords thousands of levels.
void LateGame(GameSession& session) {
    PlayerData& data = *session.parts().data;
    for (int PlayerData::*level :
         {&PlayerData::clickUpgrade1Level, &PlayerData::clickUpgrade5Level, &PlayerData::productionUpgrade3Level,
          &PlayerData::clickCount2Level, &PlayerData::monsterPenetration4Level, &PlayerData::bloodPotion5Level,
          &PlayerData::clickBoost1Level})
        data.*level = 350;
    data.criticalChanceLevel = 400;
    data.coins = 3.5e42;
    data.coinsCollected = 7e45;
}

void BM_ShopPrices(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    LateGame(session);
    UpgradeManager& shop = *session.parts().game->upgrades;
    for (auto _ : state) shop.RunUpgrades();
}
BENCHMARK(BM_ShopPrices)->Unit(benchmark::kMicrosecond);

void BM_ShopScreenRefresh(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    LateGame(session);
    UpgradeManager& shop = *session.parts().game->upgrades;
    shop.buyMode = static_cast<int>(state.range(0));
    for (auto _ : state) shop.RunUpgradesUI();
}
// In the mode Max, and in the mode 5 where no count needs a logarithm.
BENCHMARK(BM_ShopScreenRefresh)->Arg(UpgradeManager::kBuyMax)->Arg(UpgradeManager::kBuy5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
