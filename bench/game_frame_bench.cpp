// The whole game scene headless on a late-game record: one frame of every manager's work with
// each kind of screen open, the frame that autosaves both records, and start-up to the first
// frame. Targets: a frame under 50 microseconds with any screen open (its mean and its 99th
// percentile; its worst frame is one that autosaves), the autosave frame under 2 milliseconds on
// the main thread, start-up under 100 milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "arena/arena_manager.hpp"
#include "bench/late_game.hpp"
#include "bench/targets.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "engine/background_writer.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

constexpr double kFrameTarget = 50;

void BM_MainScreenFrame(benchmark::State& state) {
    bench::LateGame late;
    bench::FrameTimes frames;
    for (auto _ : state) {
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, kFrameTarget);
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

// A screen whose manager follows the record every frame.
void BM_ScreenFrame(benchmark::State& state, const char* screen) {
    bench::LateGame late;
    late.game().ChangeTabs(screen);
    late.session.Frames(200);
    bench::FrameTimes frames;
    for (auto _ : state) {
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, kFrameTarget);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, upgradeShop, "upgrade")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, skillTree, "prime")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, monsterShop, "monster")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, bossScreen, "boss")->Unit(benchmark::kMicrosecond);

// A frame in play with the achievements' book open on a detail page: the 108 tests, the
// earned icons kept unlocked and the locks refreshed from the record.
void BM_AchievementBookFrame(benchmark::State& state) {
    bench::LateGame late;
    late.game().ChangeTabs("achievement");
    late.game().achievements->OpenTab(3);
    late.session.Frames(200);
    bench::FrameTimes frames;
    for (auto _ : state) {
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, kFrameTarget);
}
BENCHMARK(BM_AchievementBookFrame)->Unit(benchmark::kMicrosecond);

// The 108 achievement tests of one frame, and the income per second they compute once for all.
void BM_AchievementTestsAlone(benchmark::State& state) {
    bench::LateGame late;
    auto& a = *late.game().achievements;
    for (auto _ : state) a.Achievements();
}
BENCHMARK(BM_AchievementTestsAlone)->Unit(benchmark::kMicrosecond);

void BM_IncomePerSecondAlone(benchmark::State& state) {
    bench::LateGame late;
    for (auto _ : state) benchmark::DoNotOptimize(late.game().TotalCoinsPerSecond());
}
BENCHMARK(BM_IncomePerSecondAlone)->Unit(benchmark::kMicrosecond);

// A fight open: every boss's status, time-out and control step runs over the roster.
void BM_BossFightFrame(benchmark::State& state) {
    bench::LateGame late;
    auto& fights = *late.session.scene().FindObjectOfType<BossFightManager>();
    fights.ReturnButton("silence");
    late.session.Frames(1);
    bench::FrameTimes frames;
    for (auto _ : state) {
        late.data().silenceTimeLeft = 100;  // keep the attempt running: a time-out would only reset it
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, kFrameTarget);
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

// An arena run under way, opened as the player opens it (the hub's way to the arena, then the
// fight), its monster never beaten and its clock never out.
void BM_ArenaRunFrame(benchmark::State& state) {
    bench::LateGame late;
    engine::Scene& scene = late.session.scene();
    late.game().ChangeTabs("under");
    scene.FindObjectOfType<UnderworldManager>(true)->ChangeTabs("arena");
    auto& arena = *scene.FindObjectOfType<ArenaManager>(true);
    arena.Fight();
    late.session.Frames(1);
    if (!Shown(arena.fightScreen)) state.SkipWithError("the arena run did not start");
    bench::FrameTimes frames;
    for (auto _ : state) {
        arena.currentTime = arena.maxTime;
        arena.health = arena.maxHealth;
        auto timed = frames.Time();
        late.session.Frames(1);
    }
    frames.Report(state, kFrameTarget);
}
BENCHMARK(BM_ArenaRunFrame)->Unit(benchmark::kMicrosecond);

// The frame that autosaves both records, on the main thread: the records are serialised there
// and their files written by the background writer, which is let finish between frames.
void BM_AutosaveFrame(benchmark::State& state) {
    bench::LateGame late;
    auto& writer = late.session.scene().Get<engine::BackgroundWriter>();
    for (auto _ : state) {
        writer.WaitIdle();
        late.game().saveTime = 5;
        late.data().clicks += 1;  // a changed record, as every autosave of a game in play
        const auto start = std::chrono::steady_clock::now();
        late.session.Frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    writer.WaitIdle();
    bench::Target(state, 2000);
}
BENCHMARK(BM_AutosaveFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A new player's first launch, and a launch that loads the late-game records saved by the one
// before; by the wall clock, as it reads the disk and starts the writer thread.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    bench::TempFolder folder;
    if (state.range(0) != 0) {
        GameSession first(GameConfig{folder.path, bench::AssetsDir(), 1}, 1.0 / 60);
        bench::EnterGame(first);
        bench::FriendAtRest(first);
        bench::FillLateRecords(first);
        first.Frames(1);
        first.Quit();
    }
    for (auto _ : state) {
        GameSession session(GameConfig{folder.path, bench::AssetsDir(), 1}, 1.0 / 60);
        session.Frames(1);
        if (state.range(0) != 0 && session.parts().data->souls != HugeNumber(1e6)) state.SkipWithError("the record did not load");
    }
    bench::Target(state, 100'000);
}
BENCHMARK(BM_StartUpToFirstFrame)->UseRealTime()->Arg(0)->Arg(1)->ArgName("savedLateGame")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
