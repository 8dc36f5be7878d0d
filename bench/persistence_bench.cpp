// Saving and loading the player records: the main one alone through the persistence package
// (synchronous mode, as the autosave and the start-up use it), and both late-game records of the
// whole game as its autosave and its start-up save and load them. Target: under 2 ms each, by
// the wall clock: each waits on the disk, and saving both records on the writer thread too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/player_data.hpp"
#include "engine/datetime.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"
#include "bench/late_game.hpp"
#include "bench/targets.hpp"
#include "core/player_data_store.hpp"
#include "engine/background_writer.hpp"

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
    bench::Target(state, 2000);
}
BENCHMARK(BM_SaveRecord)->UseRealTime()->Arg(0)->Arg(1)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    engine::LogCapture quiet;
    Game game(state.range(0) != 0);
    (void)game.vault->SaveScene(-1);
    for (auto _ : state) {
        auto t = game.vault->LoadScene(-1);
        if (!t.Done() || t.Failed()) state.SkipWithError("load failed");
    }
    bench::Target(state, 2000);
}
BENCHMARK(BM_LoadRecord)->UseRealTime()->Arg(0)->Arg(1)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

// Both records saved by the autosave, the disk work included: the frame that autosaves, with
// the main thread's serialising, until the writer has written, flushed and renamed every file
// that changed. (The main record's save runs at the frame's end, so a frame is needed.)
void BM_SaveBothRecords(benchmark::State& state) {
    bench::LateGame late;
    auto& writer = late.session.scene().Get<engine::BackgroundWriter>();
    for (auto _ : state) {
        late.data().clicks += 1;
        late.gameData().rank = late.gameData().rank == 24 ? 25 : 24;
        late.game().saveTime = 5;
        late.session.Frames(1);
        writer.WaitIdle();
    }
    bench::Target(state, 2000);
}
BENCHMARK(BM_SaveBothRecords)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Both records read back and restored as the start-up does.
void BM_LoadBothRecords(benchmark::State& state) {
    bench::LateGame late;
    late.data().Save();
    late.gameData().SaveGameValues();
    late.session.scene().Get<engine::BackgroundWriter>().WaitIdle();
    for (auto _ : state) {
        LoadPlayerRecord(late.data());
        late.gameData().LoadGameValues();
    }
    if (late.data().souls != HugeNumber(1e6)) state.SkipWithError("the record did not load");
    bench::Target(state, 2000);
}
BENCHMARK(BM_LoadBothRecords)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
