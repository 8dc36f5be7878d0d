// The sanity upgrade shop on a late-game record: a whole frame with the shop open (target: under
// 50 microseconds), and its two shares of it, the prices every frame and the screen's refresh
// while it is open (in the mode Max every count is a logarithm and its check, made again only
// when the balance leaves the span of that count).
#include <benchmark/benchmark.h>

#include "bench/late_game.hpp"
#include "bench/targets.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

// Every tier and single bought far past its unlock.
void ShopLevels(PlayerData& data) {
    for (int PlayerData::*level :
         {&PlayerData::clickUpgrade4Level, &PlayerData::productionUpgrade4Level, &PlayerData::productionUpgrade5Level,
          &PlayerData::clickCount3Level, &PlayerData::clickCount4Level, &PlayerData::clickCount5Level,
          &PlayerData::monsterPenetration2Level, &PlayerData::monsterPenetration3Level,
          &PlayerData::monsterPenetration5Level, &PlayerData::bloodPotion2Level, &PlayerData::bloodPotion3Level,
          &PlayerData::bloodPotion4Level, &PlayerData::clickBoost2Level, &PlayerData::clickBoost3Level,
          &PlayerData::clickBoost4Level, &PlayerData::clickBoost5Level})
        data.*level = 350;
}

void BM_ShopFrame(benchmark::State& state) {
    bench::LateGame late;
    ShopLevels(late.data());
    late.game().upgrades->buyMode = static_cast<int>(state.range(0));
    late.game().ChangeTabs("upgrade");
    late.session.Frames(10);
    bench::FrameTimes frames;
    for (auto _ : state) {
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, 50);
}
// In the mode Max, and in the mode 5 where no count needs a logarithm.
BENCHMARK(BM_ShopFrame)->Arg(UpgradeManager::kBuyMax)->Arg(UpgradeManager::kBuy5)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_ShopPrices(benchmark::State& state) {
    bench::LateGame late;
    ShopLevels(late.data());
    UpgradeManager& shop = *late.game().upgrades;
    for (auto _ : state) shop.RunUpgrades();
}
BENCHMARK(BM_ShopPrices)->Unit(benchmark::kMicrosecond);

// The refresh as a frame in play meets it: the balance grows by a frame's income each time.
void BM_ShopScreenRefresh(benchmark::State& state) {
    bench::LateGame late;
    ShopLevels(late.data());
    UpgradeManager& shop = *late.game().upgrades;
    shop.buyMode = static_cast<int>(state.range(0));
    const HugeNumber income = late.game().TotalCoinsPerSecond() * HugeNumber(1.0 / 144);
    for (auto _ : state) {
        late.data().coins = late.data().coins + income;
        shop.RunUpgradesUI();
    }
}
BENCHMARK(BM_ShopScreenRefresh)->Arg(UpgradeManager::kBuyMax)->Arg(UpgradeManager::kBuy5)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
