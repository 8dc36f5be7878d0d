/*
 * Checks how the second record is created, saved, loaded, cleared and recovered from a bad file.
 * Each test works on a temporary folder that outlives the scenes, so what one start writes, the
 * next start reads, as between two launches of the game. Start builds a scene with an empty
 * record, and StartAndLoad also loads the file into it. Either call replaces the scene, which owns
 * the record, so a reference from an earlier start must not be used afterwards. The trace in
 * SaveSystem::logText is static and shared by the records of all starts.
 */
#include "core/save_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/aes.hpp"
#include "engine/log.hpp"
#include "tests/core/updates_data_values.hpp"
#include "tests/engine/temp_dir.hpp"

namespace {

// A game scene over one data folder; every Start() is a fresh launch of the game.
class SecondRecord : public ::testing::Test {
protected:
    test::TempDir dir;
    // Shared with each new scene, so the folder object itself also carries on from one start to
    // the next.
    std::shared_ptr<engine::DataFolder> folder = std::make_shared<engine::DataFolder>(dir.path());

    SaveSystem& Start(bool encrypt = false) {
        scene = std::make_unique<engine::Scene>();
        scene->Provide<engine::DataFolder>(folder);
        // The same key block is given at each start, so a file encrypted by one launch can be read
        // by the next.
        scene->Provide<engine::FileSaver>(std::make_shared<engine::FileSaver>(folder, engine::AesBlock{7, 1, 2}));
        SaveSystem& record = scene->CreateNode("SaveSystem").AddComponent<SaveSystem>();
        // Set before the first tick and before loading, so the record never reads or writes in the
        // wrong mode.
        record.encrypt = encrypt;
        scene->Tick(0.0f);
        return record;
    }
    SaveSystem& StartAndLoad(bool encrypt = false) {
        SaveSystem& record = Start(encrypt);
        record.LoadGameValues();
        return record;
    }

    // Declared last so that it is destroyed first, while the folder and the temporary directory
    // still exist.
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace

TEST_F(SecondRecord, FirstStartWithoutAFileGivesANewRecord) {
    SaveSystem& record = Start();
    EXPECT_FALSE(record.saciIsAlive);  // zero until loaded
    EXPECT_EQ(record.fullPath(), dir.path().string() + "/SaveFile");
    record.LoadGameValues();
    test::ExpectSameFields(record, UpdatesData{});
    // The comparison above would still pass if these two defaults changed to false, so they are
    // checked by value.
    EXPECT_TRUE(record.saciIsAlive && record.muleIsAlive);
    EXPECT_TRUE(SaveSystem::logText.ends_with("\nNo Data File Found -> Creating new data..."));
}

TEST_F(SecondRecord, SaveThenLoadKeepsAllFields) {
    UpdatesData expected;
    test::SetDistinctValues(expected);
    for (bool encrypt : {false, true}) {
        // The encrypted round starts on the plain file left by the first one. What that load
        // yields does not matter, because SetDistinctValues then overwrites the fields.
        SaveSystem& played = StartAndLoad(encrypt);
        test::SetDistinctValues(played);
        played.SaveGameValues();
        // One check covers both modes: a field name can be found in the plain file and must not be
        // found in the encrypted one.
        EXPECT_EQ(folder->ReadAllText("SaveFile").find("woodSwordLevel") == std::string::npos, encrypt);

        test::ExpectSameFields(StartAndLoad(encrypt), expected);
    }
}

TEST_F(SecondRecord, ClearEmptiesTheRecordAndDeletesTheFile) {
    SaveSystem& played = StartAndLoad();
    test::SetDistinctValues(played);
    played.SaveGameValues();
    played.Clear();
    test::ExpectSameFields(played, UpdatesData{});
    EXPECT_FALSE(folder->FileExists("SaveFile"));
    test::ExpectSameFields(StartAndLoad(), UpdatesData{});
}

TEST_F(SecondRecord, AnUnreadableFileIsKeptAsideAndNotSavedOver) {
    // In turn: JSON that breaks off, valid JSON with text where a number belongs, and bytes that
    // are no JSON at all.
    const char* unreadable[] = {"{\"rank\": ", "{\"rank\": \"three\"}", "\x89HIE garbage that does not decode"};
    for (const char* text : unreadable) {
        // Removes the previous round's save and its .corrupt copy, so that a copy found below
        // comes from this round.
        folder->DeleteFilesBelow("");
        folder->WriteAllText("SaveFile", text);
        engine::LogCapture log;
        SaveSystem& record = StartAndLoad();
        test::ExpectSameFields(record, UpdatesData{});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be read")) << text;
        ASSERT_TRUE(folder->FileExists("SaveFile.corrupt")) << text;
        EXPECT_EQ(folder->ReadAllText("SaveFile.corrupt"), text);

        record.rank = 5;
        record.SaveGameValues();
        EXPECT_EQ(folder->ReadAllText("SaveFile.corrupt"), text);
        // Setting the bad file aside must not block saving: the new record goes to SaveFile and
        // survives a restart.
        EXPECT_EQ(StartAndLoad().rank, 5);
    }
}

// Hours of autosaves add three lines every 5 seconds: the trace keeps only the latest lines.
TEST_F(SecondRecord, TraceKeepsItsLastHundredLines) {
    SaveSystem& record = StartAndLoad();
    for (int i = 0; i < 40; ++i) record.SaveGameValues();  // 120 lines and more
    record.Clear();
    const std::string& log = SaveSystem::logText;
    // Each entry begins with a line break, so counting the breaks counts the lines.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), static_cast<long>(SaveSystem::kLogLines));
    // With 100 lines kept, Clear takes one and the other 99 are exactly 33 saves of three lines,
    // so the trace must begin at the start of a save.
    EXPECT_TRUE(log.starts_with("\nSave Started\nData Was Saved\n")) << "whole lines are dropped";
    EXPECT_TRUE(log.ends_with("\nSave Started\nData Was Saved\nresult: Success, message: saved 'SaveFile'\nClear"));
}
