// Saving and loading the main player record through the persistence package, synchronous
// mode, as the autosave and the start-up do. Target: under 2 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/player_data.hpp"
#include "engine/datetime.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"

namespace {

struct Game {
    explicit Game(bool encrypt) {
        root = std::filesystem::temp_directory_path() / ("hi-persistence-bench-" + std::to_string(std::random_device{}()));
        files = std::make_shared<engine::DataFolder>(root);
        persistence::VaultizerSettings settings;
        settings.encryptData = encrypt;
        vault = std::make_shared<persistence::Vaultize>(scene, settings, files);
        scene.Provide(vault);
        data = &scene.CreateNode("GameManager").AddComponent<PlayerData>();
        data->Reset();
        data->coins = HugeNumber::FromParts(1.2345678901234, 1234);
        data->friendName = "Nameless";
    }
    ~Game() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
    engine::Scene scene;
    std::shared_ptr<engine::DataFolder> files;
    std::shared_ptr<persistence::Vaultize> vault;
    PlayerData* data = nullptr;
};

void BM_SaveRecord(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game(state.range(0) != 0);
    for (auto _ : state) {
        game.data->clicks += 1;  // the autosave writes a changed record
        auto t = game.vault->SaveScene(-1);
        if (!t.Done() || t.Failed()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveRecord)->Arg(0)->Arg(1)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game(state.range(0) != 0);
    (void)game.vault->SaveScene(-1);
    for (auto _ : state) {
        auto t = game.vault->LoadScene(-1);
        if (!t.Done() || t.Failed()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadRecord)->Arg(0)->Arg(1)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
