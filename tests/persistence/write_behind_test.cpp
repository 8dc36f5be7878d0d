// The synchronous save with the scene's background writer: the pass serialises on the main
// thread and ends at once, its files follow on the writer, and what reads the files waits for them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <utility>
#include <vector>

#include "engine/background_writer.hpp"
#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

struct WriteBehind : ::testing::Test {
    test::TempDir dir;
    std::shared_ptr<engine::DataFolder> files = std::make_shared<engine::DataFolder>(dir.path());
    std::shared_ptr<engine::BackgroundWriter> writer = std::make_shared<engine::BackgroundWriter>();
    std::string components = std::string(kMainFolder) + "components.vsave";

    std::unique_ptr<Launch> Start() {
        auto launch = std::make_unique<Launch>(files);
        launch->scene.Provide(writer);
        return launch;
    }
};

TEST_F(WriteBehind, ThePassEndsBeforeItsFilesAreWrittenAndTheyFollowWhole) {
    auto game = Start();
    std::promise<void> open;
    writer->Post([f = open.get_future().share()] { f.wait(); });  // the disk is busy
    game->data->clicks = 41;
    auto saved = game->vault->SaveScene(-1);
    EXPECT_TRUE(saved.Done() && !saved.Failed());
    EXPECT_FALSE(files->FileExists(components));
    open.set_value();
    writer->WaitIdle();
    ASSERT_TRUE(files->FileExists(components));

    auto next = Start();
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->data->clicks, 41);
}

TEST_F(WriteBehind, ALoadReadsWhatTheSavesBeforeItWrote) {
    auto game = Start();
    for (int clicks = 1; clicks <= 3; ++clicks) {
        game->data->clicks = clicks;
        ASSERT_TRUE(game->Save());
    }
    game->data->clicks = 0;
    ASSERT_TRUE(game->Load());
    EXPECT_EQ(game->data->clicks, 3);
}

// A write that fails on the writer is logged on the main thread, and a later save writes the file.
TEST_F(WriteBehind, AFailedWriteIsLoggedAndTheNextSaveWritesTheFileAgain) {
    auto game = Start();
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    std::filesystem::remove(files->Resolve(components));
    std::filesystem::create_directory(files->Resolve(components));  // nothing can be renamed over it
    engine::LogCapture log;
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Writing the save files failed"));
    std::filesystem::remove(files->Resolve(components));
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    ASSERT_TRUE(files->FileExists(components));
    auto next = Start();
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->data->clicks, game->data->clicks);
}

// The size a save logs is that of the file it writes, though the writer writes it only later.
TEST_F(WriteBehind, ASaveLogsTheSizeOfTheFileItWritesNotOfTheOneOnTheDisk) {
    VaultizerSettings settings;
    settings.debugMode = DebugMode::Informational;
    Launch game(files, settings);
    game.scene.Provide(writer);
    ASSERT_TRUE(game.Save());
    writer->WaitIdle();
    game.data->clicks = 1234567890;  // nine digits more
    std::promise<void> open;
    writer->Post([f = open.get_future().share()] { f.wait(); });  // the disk is busy
    engine::LogCapture log;
    ASSERT_TRUE(game.Save());
    open.set_value();
    writer->WaitIdle();
    const auto size = std::filesystem::file_size(files->Resolve(components));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, fmt::format("Main: {} KB", static_cast<float>(size) * 0.001f)));
}

// An autosave skips a file whose bytes it wrote before, unless the disk no longer holds them.
TEST_F(WriteBehind, AnUnchangedFileIsWrittenAgainWhenItIsGoneOrChangedOnTheDisk) {
    auto game = Start();
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    const std::string saved = files->ReadAllText(components);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"deleted", [&] { std::filesystem::remove(files->Resolve(components)); }},
        {"cut short", [&] { files->WriteAllText(components, saved.substr(0, saved.size() / 2)); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        ASSERT_TRUE(game->Save()) << change;
        writer->WaitIdle();
        EXPECT_EQ(files->ReadAllText(components), saved) << change;
    }
}

// The writer looks for the files of earlier saves while the pass serialises, and the pass's
// writes delete those it did not write: only those, and once the new files are in place.
TEST_F(WriteBehind, AWholeSaveDeletesOnlyWhatEarlierSavesWroteAndItDidNot) {
    auto game = Start();
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    const std::filesystem::path scene = dir.path() / "SaveFile-0/no-group/Game";
    const std::vector<std::filesystem::path> mine = {scene / "data/Main/notes.txt", scene / "levels/Cave/Main/Cave.vsave.old"};
    const std::vector<std::filesystem::path> stale = {scene / "levels/Cave/Main/Cave.vsave",
                                                      scene / "levels/Cave/Main/assemblies-Cave.vsave",
                                                      scene / "data/Main/.components.vsave.tmp-Ab12Cd"};
    for (const auto* list : {&mine, &stale})
        for (const auto& f : *list) {
            std::filesystem::create_directories(f.parent_path());
            std::ofstream(f) << "{x}{\"Items\":[]}\n";
        }
    game->data->clicks = 7;
    ASSERT_TRUE(game->Save());
    writer->WaitIdle();
    for (const auto& f : mine) EXPECT_TRUE(std::filesystem::exists(f)) << f;
    for (const auto& f : stale) EXPECT_FALSE(std::filesystem::exists(f)) << f;
    auto next = Start();
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->data->clicks, 7);
}

}  // namespace
}  // namespace persistence::testing
