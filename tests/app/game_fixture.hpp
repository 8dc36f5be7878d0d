#pragma once
// The whole game scene, headless, on a fresh temporary data folder, with seeded random numbers
// and a fixed frame time. Restart() keeps the data folder, as a relaunch would. A new player's
// first start (terms, naming the Friend) is passed in SetUp unless a test clears enterGame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/ads_manager.hpp"
#include "companion/friend_manager.hpp"
#include "core/developer_switch.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "core/settings_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "engine/audio.hpp"
#include "engine/background_writer.hpp"
#include "engine/datetime.hpp"
#include "engine/settings.hpp"
#include "tests/app/friend_at_rest.hpp"

class GameFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr uint64_t kSeed = 20261227;

    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("hi-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        Launch();
        if (enterGame) EnterGame();
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Builds the scene; nothing has run until the first frame. It steps by frameTime, which a
    // test of frame rates sets before a Restart().
    void Launch() {
        session_ = std::make_unique<GameSession>(
            GameConfig{dataDir_, std::filesystem::path(HI_SOURCE_DIR) / "assets", kSeed}, frameTime);
    }
    double frameTime = kDt;
    // Ends the run as a killed process ends (nothing saved); Launch() starts the next.
    void Kill() { session_.reset(); }
    // Quits (which saves) and launches again on the same data folder.
    void Restart() {
        session_->Quit();
        session_.reset();
        Launch();
    }
    // A player back after time away: a frame and the quit on a fake clock, then a launch whose
    // clock reads the given seconds later. Nothing of the new launch has run yet.
    void RelaunchLater(double seconds) {
        const engine::DateTime quit = engine::DateTime::FromUnixSeconds(1'798'761'600);
        scene().Provide<engine::Clock>(std::make_shared<engine::FakeClock>(quit));
        Frames(1);
        Restart();
        scene().Provide<engine::Clock>(std::make_shared<engine::FakeClock>(quit + engine::TimeSpan::FromSeconds(seconds)));
    }

    // Through the first start as a new player goes: accept the terms, on to the naming (without
    // the save that Play makes, so a test sees a record never saved), name the Friend. Two
    // frames; the game screen is shown after them.
    void EnterGame() {
        Frames(1);
        if (data().startScreen == StartMenuManager::kGameScreen) return;
        scene().FindObjectOfType<SettingsManager>()->AcepptPolity();
        auto& start = *scene().FindObjectOfType<StartMenuManager>();
        data().startScreen = StartMenuManager::kNameEntry;
        start.friendName->text = "Friend";
        start.StartGame();
        Frames(1);
        // The timed offers' popups would cover the screen in a long test; a test of them sets its own waits.
        scene().FindObjectOfType<RandomUpgrade>()->randCooldown = kOffersAway;
        scene().FindObjectOfType<PlayerRewardManager>()->randTime = kOffersAway;
        scene().FindObjectOfType<AdsManager>()->rand = kOffersAway;
    }
    static constexpr float kOffersAway = 1e9f;

    // The Friend at rest, as a player past the tutorial leaves it (tests/app/friend_at_rest.hpp).
    void FriendAtRest() { ::FriendAtRest(data(), *session_->parts().friendManager); }

    // Holds the achievements still, for tests that count the sounds and saves of something else:
    // a crafted record would earn some, and their popups play and save too.
    // A screen's canvas, by its id in the screen table.
    engine::Node* screenCanvas(const std::string& id) { return scene().Get<ScreenTable>().Canvas(id); }

    void QuietAchievements() { game().achievements->enabled = false; }

    // The developer switch as a developer sets it, in the settings file, so it lasts a relaunch.
    // The record's isDev follows it from the next frame.
    void DeveloperSwitch(bool on) {
        auto& settings = scene().Get<engine::Settings>();
        settings.SetInt(kDeveloperSwitchKey, on ? 1 : 0);
        settings.Save();
    }
    bool enterGame = true;

    // Each frame's saves are on disk when Frames returns, so a test reads the files it just
    // saved; a test of the writing itself clears settleWrites.
    bool settleWrites = true;
    void Frames(long long n) {
        for (long long i = 0; i < n; ++i) {
            session_->Frames(1);
            if (settleWrites) scene().Get<engine::BackgroundWriter>().WaitIdle();
            Collect();
        }
    }
    void Seconds(double s) { Frames(std::llround(s / frameTime)); }
    // Frames until the condition holds, at most the given game seconds.
    template <class Condition>
    bool FramesUntil(Condition done, double seconds) {
        for (long long i = 0; i < std::llround(seconds / frameTime); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Tap(const std::string& node) {
        ASSERT_TRUE(session_->PointerDownOn(node)) << "no node " << node;
        Frames(1);
        session_->PointerUp();
        Frames(1);
    }
    void Key(engine::Key key) {
        session_->scene().input.KeyDown(key);
        Frames(1);
        session_->scene().input.KeyUp(key);
        Frames(1);
    }

    GameSession& session() { return *session_; }
    engine::Scene& scene() { return session_->scene(); }
    IdleGame& game() { return *session_->parts().game; }
    PlayerData& data() { return *session_->parts().data; }
    SaveSystem& gameData() { return *session_->parts().gameData; }
    engine::Node& node(const std::string& pathOrName) {
        engine::Node* n = scene().Find(pathOrName);
        if (!n) throw std::runtime_error("no node " + pathOrName);
        return *n;
    }
    std::string text(const std::string& label) { return node(label).GetComponent<engine::Label>()->text; }
    bool shown(const std::string& n) { return node(n).activeInHierarchy(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Every audio command since launch (the front end would drain them each frame).
    std::vector<engine::AudioCommand> audioLog;
    // The clip names played on the source of that node, in order.
    std::vector<std::string> PlayedOn(const engine::AudioSource* source) const {
        std::vector<std::string> out;
        for (const auto& c : audioLog)
            if (source && c.sourceId == source->GetInstanceID() &&
                (c.kind == engine::AudioCommand::Kind::PlayOneShot || c.kind == engine::AudioCommand::Kind::Play))
                out.push_back(c.clip);
        return out;
    }

private:
    void Collect() {
        for (auto& c : scene().audio().Drain()) audioLog.push_back(std::move(c));
    }
    std::filesystem::path dataDir_;
    std::unique_ptr<GameSession> session_;
};
