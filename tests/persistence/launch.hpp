#pragma once
// One launch of the game for persistence tests: a scene with the package, a clock and the
// player record, over a data folder that outlives the launch.
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "engine/datetime.hpp"
#include "engine/files.hpp"
#include "persistence/vaultize.hpp"

namespace persistence::testing {

inline constexpr const char* kMainFolder = "SaveFile-0/no-group/Game/data/Main/";

struct Launch {
    explicit Launch(std::shared_ptr<engine::DataFolder> files, VaultizerSettings settings = {}) {
        vault = std::make_shared<Vaultize>(scene, std::move(settings), std::move(files));
        scene.Provide(vault);
        scene.Provide<engine::Clock>(std::make_shared<engine::FakeClock>(engine::DateTime::FromUnixSeconds(1'800'000'000)));
        data = &scene.CreateNode("GameManager").AddComponent<PlayerData>();
        data->Reset();
        data->SetVUID("E0PlayerData");
        data->SetGOVUID("E0PlayerDataNode");
    }
    // Runs frames until the task ends (the worker finishes on its own time, within a generous
    // deadline); false if it failed.
    bool Finish(Task<>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!task.Done() && std::chrono::steady_clock::now() < deadline) {
            scene.Tick(1.0f / 60);
            if (!task.Done()) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        EXPECT_TRUE(task.Done());
        return task.Done() && !task.Failed();
    }
    bool Save() {
        auto t = vault->SaveScene(-1);
        return Finish(t);
    }
    bool Load() {
        auto t = vault->LoadScene(-1);
        return Finish(t);
    }
    engine::Scene scene;
    std::shared_ptr<Vaultize> vault;
    PlayerData* data = nullptr;
};

}  // namespace persistence::testing
