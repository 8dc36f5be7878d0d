// The game killed with SIGKILL at random moments during its autosaves, again and again over one
// data folder: the next launch always reads both records whole, sets nothing aside, and finds the
// main record at the moment of a complete save, never older than the one the killed run began from.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "core/save_system.hpp"
#include "engine/log.hpp"
#include "engine/save_file.hpp"
#include "persistence/save_files.hpp"
#include "tests/app/game_process.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

// Fewer under the sanitizers, where every launch of the game takes several times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 100;
#else
constexpr int kKills = 200;
#endif
// A kill lands this long at most after the game logs that it starts a save pass; a pass takes a
// few milliseconds, so kills fall before, inside and after the writes of both records.
constexpr int kMaxDelayMicroseconds = 8000;
constexpr int kKillsPerFolder = 5;

bool AnythingSetAside(const std::filesystem::path& root) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (IsSetAside(e.path().filename().string())) return true;
    return false;
}

TEST(Crash, AGameKilledDuringAutosavesRestartsWithACompleteSave) {
    test::TempDir root;
    std::mt19937 random(99);
    std::filesystem::path dir;
    double lastMoment = 0;  // the main record's save moment after the previous kill
    int passesSeen = 0;     // save passes the game reported on disk in this folder
    for (int run = 0; run < kKills; ++run) {
        // A fresh folder now and then, so that kills also land in a first save.
        if (run % kKillsPerFolder == 0) {
            dir = root.path() / std::to_string(run);
            lastMoment = -std::numeric_limits<double>::infinity();  // packed moments are negative
            passesSeen = 0;
        }
        int passesThisRun = 0;
        {
            // Running far longer than the test waits.
            test::GameProcess game({"--data-dir", dir.string(), "--seconds", "100000"});
            // Kills at the first to third save pass of the run, a random moment after it starts.
            int startsToWait = 1 + static_cast<int>(random() % 3);
            for (std::string line; startsToWait > 0;) {
                ASSERT_TRUE(game.ReadLine(line)) << "the game ended early, run " << run;
                if (line.find("Saving Main") != std::string::npos) --startsToWait;
                if (line.find("Save written to disk") != std::string::npos) ++passesThisRun;
            }
            const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % kMaxDelayMicroseconds);
            while (std::chrono::steady_clock::now() < killAt) {
            }
        }
        passesSeen += passesThisRun;

        auto files = std::make_shared<engine::DataFolder>(dir);
        engine::LogCapture log;
        Launch next(files);
        EXPECT_TRUE(next.Load()) << "run " << run;
        next.scene.Provide<engine::DataFolder>(files);
        next.scene.Provide(std::make_shared<engine::FileSaver>(files, engine::AesBlock{}));
        auto& second = next.scene.CreateNode("SaveSystem").AddComponent<SaveSystem>();
        second.Awake();
        second.LoadGameValues();
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not be loaded")) << "run " << run;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "could not be read")) << "run " << run;
        ASSERT_FALSE(AnythingSetAside(dir)) << "run " << run;
        // The second record is written in the frame of the first pass, so it is there by the second.
        if (files->FileExists(SaveSystem::fileName)) {
            EXPECT_GT(files->FileSize(SaveSystem::fileName), 0u) << "an empty second record after run " << run;
        } else {
            EXPECT_LT(passesSeen, 2) << "no second record after run " << run;
        }

        const double moment = next.data->OfflineTime;  // 0 while there is no main record
        if (moment == 0) {
            EXPECT_EQ(passesSeen, 0) << "an empty main record after run " << run;
            continue;
        }
        if (passesThisRun > 0) {
            EXPECT_GT(moment, lastMoment) << "a save of run " << run << " completed but the record is older";
        } else {
            EXPECT_GE(moment, lastMoment) << "the record went back in time in run " << run;
        }
        lastMoment = moment;
    }
}

}  // namespace
}  // namespace persistence::testing
