// The whole game scene headless: one frame of every manager's work, and start-up to the first
// frame. Targets: a frame well under 50 microseconds, start-up under 100 milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_session.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"

namespace {

std::filesystem::path BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "hi-bench-game";
    std::filesystem::create_directories(dir);
    return dir;
}

// The source tree's assets, found from this file's own path.
GameConfig Config() {
    return GameConfig{BenchFolder(), std::filesystem::path(__FILE__).parent_path().parent_path() / "assets", 1};
}

void BM_GameFrame(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    PlayerData& data = *session.parts().data;
    data.coins = 3.5e42;  // a late-game balance: every text goes through the suffix table
    data.coinsCollected = 7e45;
    for (auto _ : state) session.Frames(1);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a screen open whose manager follows the record every frame.
void BM_GameFrameOnScreen(benchmark::State& state, const char* screen) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    PlayerData& data = *session.parts().data;
    data.coins = 3.5e42;
    data.coinsCollected = 7e45;
    data.souls = 1e6;
    session.parts().game->ChangeTabs(screen);
    session.Frames(200);
    for (auto _ : state) session.Frames(1);
}
BENCHMARK_CAPTURE(BM_GameFrameOnScreen, skillTree, "prime")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrameOnScreen, monsterShop, "monster")->Unit(benchmark::kMicrosecond);

// A frame in play with the achievements' book open on a detail page: the 108 tests, the
// earned icons kept unlocked and the locks refreshed from the record.
void BM_GameFrameAchievementBook(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    PlayerData& data = *session.parts().data;
    data.startScreen = 2;  // in play, past the title and the naming
    data.coins = 3.5e42;
    data.coinsCollected = 7e45;
    session.parts().game->ChangeTabs("achievement");
    session.parts().game->achievements->OpenTab(3);
    session.Frames(200);
    for (auto _ : state) session.Frames(1);
}
BENCHMARK(BM_GameFrameAchievementBook)->Unit(benchmark::kMicrosecond);

// A frame with a fight open: every boss's status, time-out and control step runs over the
// roster, the Friend's fight included (Reflex dead, the final dialogue done).
void BM_BossFightFrame(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    PlayerData& data = *session.parts().data;
    data.coins = 3.5e42;
    data.coinsCollected = 7e45;
    data.reflexIsAlive = false;
    data.dialogueFinished = true;
    data.inTutorial = false;
    data.tutorialProgress = 8;
    auto& fights = *session.scene().FindObjectOfType<BossFightManager>();
    fights.ReturnButton("hydra");
    session.Frames(1);
    for (auto _ : state) {
        // Keep the attempt running: a time-out would only reset it.
        data.hydraTimeLeft = data.friendTimeLeft = 100;
        session.Frames(1);
    }
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameSession session(Config(), 1.0 / 60);
        session.Frames(1);
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The 108 achievement tests of one frame, and the income per second they compute once for all.
void BM_AchievementTestsAlone(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    PlayerData& data = *session.parts().data;
    data.coinsCollected = 7e45;
    auto& a = *session.parts().game->achievements;
    for (auto _ : state) a.Achievements();
}
BENCHMARK(BM_AchievementTestsAlone)->Unit(benchmark::kMicrosecond);

void BM_IncomePerSecondAlone(benchmark::State& state) {
    GameSession session(Config(), 1.0 / 144);
    session.Frames(2);
    auto& game = *session.parts().game;
    for (auto _ : state) benchmark::DoNotOptimize(game.TotalCoinsPerSecond());
}
BENCHMARK(BM_IncomePerSecondAlone)->Unit(benchmark::kMicrosecond);
