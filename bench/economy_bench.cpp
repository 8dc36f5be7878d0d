// One tap and one evaluation of the income per second on a late-game record: every card and
// skill bought, the boss boosts levelled, arena items held, a boost and both offers running.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_session.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

namespace {

// Writes straight into the live records of a running session; fields not named here keep the
// values the session gave them.
void LateGame(PlayerData& d, SaveSystem& g) {
    d.tutorialFinished = true;
    d.tutorialProgress = 8;
    d.coins = HugeNumber::Pow10(60);
    d.coinsCollected = HugeNumber::Pow10(62);
    d.coinsClickValue = HugeNumber::Pow10(30);
    d.darkSanity = 1e15;
    d.clickBoost = 1e6;
    d.bloodBoost = 1e6;
    d.gems = 1e9;
    // The loop goes over pointers so that assign changes the record's own arrays and not copies.
    // It replaces the whole content, leaving each with 14 entries, all bought.
    for (BoolArray* cards : {&d.monsterUpgrades, &d.monsterUpgrades02, &d.monsterUpgrades03, &d.monsterUpgrades04,
                             &d.monsterUpgrades05})
        cards->assign(14, true);
    // Pointers again, for the same reason: a list of plain bools would only set temporaries.
    for (bool* skill : {&d.everythingSeesIsBought, &d.batIsBought, &d.theMonsterIsBought, &d.fingerIsBought,
                        &d.stalkerIsBought, &d.stalker2IsBought, &d.geniusBrainIsBought, &d.ultraInstinctIsBought,
                        &d.possessionIsBought, &d.bloodyInstinctIsBought, &d.angelEyeIsBought, &d.tripleSixIsBought,
                        &d.campFireIsBought})
        *skill = true;
    d.productionUpgrade1Level = d.productionUpgrade2Level = d.productionUpgrade3Level = 500;
    d.productionUpgrade4Level = d.productionUpgrade5Level = 500;
    for (int* stage : {&d.chapter01StageUpgrade, &d.chapter02StageUpgrade, &d.chapter04StageUpgrade,
                       &d.chapter06StageUpgrade, &d.chapter08StageUpgrade})
        *stage = 10;
    for (int* level : {&d.longfingersBoostLevel_01, &d.longfingersBoostLevel_03, &d.scarecrowBoostLevel_05,
                       &d.morganaBoostLevel_02, &d.draculaBoostLevel_04, &d.edwardBoostLevel_03, &d.fateBoostLevel_05,
                       &d.othersBoostLevel_01, &d.othersBoostLevel_03, &d.othersBoostLevel_05})
        *level = 25;
    d.candleCount = 50'000;
    d.criticalChanceLevel = 200;
    d.criticalLevel = 40;
    d.boostChanceLevel = 50;
    d.randBoostLuck = true;
    d.isDoubleSanityTap = d.isDoubleSanitySec = true;
    d.adBonusUpgrade = 1;
    d.adBonusUpgrade2 = 4;
    d.clickLevel = d.productionLevel = 60;
    g.dagger = g.candle = g.stone = g.robe = 5;
    g.daggerLevel = g.candleLevel = g.stoneLevel = g.robeLevel = 40;
}

// Derived from this source file's path: up from bench to the project folder, then into assets. The
// sources must therefore still be in place when the benchmark runs.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// A whole game session in a temporary folder, ready to measure once constructed, with the folder
// removed at the end.
class LateGameSession {
public:
    LateGameSession()
        : dir_(std::filesystem::temp_directory_path() / "hi-economy-bench"),
          session_((std::filesystem::create_directories(dir_), GameConfig{dir_, kAssets, 7}), 1.0 / 60) {
        // One frame runs before the records are filled and one after, so the session has already
        // started when the values are written, and has run a frame on them before any measuring.
        session_.Frames(1);
        LateGame(*session_.parts().data, *session_.parts().gameData);
        session_.Frames(1);
    }
    ~LateGameSession() { std::filesystem::remove_all(dir_); }
    IdleGame& game() { return *session_.parts().game; }
    // Lets the floating numbers and texts of earlier taps run out.
    void Settle() { session_.Seconds(2); }

private:
    // Must stay declared before session_: members are initialised in declaration order, and the
    // session's configuration reads this path.
    std::filesystem::path dir_;
    GameSession session_;
};

// The session is built outside the loop, so start-up is not timed. Taps alone advance no frames,
// so what they leave on screen would pile up without the regular settling.
void BM_Click(benchmark::State& state) {
    LateGameSession session;
    constexpr int kTapsBetweenFrames = 256;
    int taps = 0;
    for (auto _ : state) {
        session.game().Click();
        // The first pause comes after tap 256, the next after 512. Pausing and resuming the clock
        // has a cost of its own, which is spread here over 256 taps.
        if (++taps % kTapsBetweenFrames == 0) {
            state.PauseTiming();
            session.Settle();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Click);

void BM_TotalCoinsPerSecond(benchmark::State& state) {
    LateGameSession session;
    // No frame runs between calls, so the session does not advance while this is measured.
    // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
    for (auto _ : state) benchmark::DoNotOptimize(session.game().TotalCoinsPerSecond());
}
BENCHMARK(BM_TotalCoinsPerSecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above; they can stay in the unnamed
// namespace because registration happens in this same source file.
BENCHMARK_MAIN();
