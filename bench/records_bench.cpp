// The player records' hot paths: saving and loading the second record through its file (by the
// wall clock: they wait on the disk), the main record's new-game reset, and number notation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "engine/aes.hpp"

namespace {

// The benchmarks below build one of these per run. The order of the members matters: folder is
// initialised from dir, so dir must stay above it.
struct SecondRecordScene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hi-records-bench";
    std::shared_ptr<engine::DataFolder> folder = std::make_shared<engine::DataFolder>(dir);
    engine::Scene scene;
    SaveSystem* record = nullptr;

    explicit SecondRecordScene(bool encrypt) {
        scene.Provide<engine::DataFolder>(folder);
        scene.Provide<engine::FileSaver>(std::make_shared<engine::FileSaver>(folder, engine::AesBlock{1}));
        record = &scene.CreateNode("SaveSystem").AddComponent<SaveSystem>();
        // Set before the first load and save, so that both already use the form being measured.
        record->encrypt = encrypt;
        scene.Tick(0);
        record->LoadGameValues();
        // Leaves a saved record behind, so the load benchmark has one to read from its first pass.
        record->SaveGameValues();
    }
    // Runs while scene and folder still exist, since members are destroyed after this body.
    ~SecondRecordScene() { std::filesystem::remove_all(dir); }
};

void BM_SecondRecordSave(benchmark::State& state) {
    SecondRecordScene s(state.range(0) != 0);
    for (auto _ : state) s.record->SaveGameValues();
    // The log text is static and outlives the scene, so what it holds would carry over into the
    // next run.
    SaveSystem::logText.clear();
}
// The argument becomes the encrypt flag: 0 measures the plain record, 1 the encrypted one.
BENCHMARK(BM_SecondRecordSave)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SecondRecordLoad(benchmark::State& state) {
    SecondRecordScene s(state.range(0) != 0);
    for (auto _ : state) s.record->LoadGameValues();
    SaveSystem::logText.clear();
}
BENCHMARK(BM_SecondRecordLoad)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlayerDataReset(benchmark::State& state) {
    PlayerData data;
    for (auto _ : state) {
        // From the second pass on, this resets a record that is already reset.
        data.Reset();
        benchmark::DoNotOptimize(data.coins);
    }
}
BENCHMARK(BM_PlayerDataReset);

void BM_Notation(benchmark::State& state) {
    // Ignores its key and returns a fixed text, so no translation table is needed.
    const LocalizedText localized = [](std::string_view) { return std::string("infinity"); };
    const HugeNumber x(1.2345e47);
    for (auto _ : state) benchmark::DoNotOptimize(FormatNotation(x, "F0", localized));
}
BENCHMARK(BM_Notation);

}  // namespace

BENCHMARK_MAIN();
