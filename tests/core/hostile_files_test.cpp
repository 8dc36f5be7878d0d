// Hostile contents and file systems under the second record ("SaveFile") and the settings store:
// nothing ends the game, a damaged file is set aside byte for byte, a file that cannot be read
// stays where it is and is never saved over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/save_system.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/engine/unreadable_file.hpp"

namespace {

// Each test gets a temporary directory and one DataFolder over it. The folder outlives the scenes,
// so a second Launch() acts as a restart on the same disk, and the troubles noted while loading
// can be read afterwards.
class HostileFiles : public ::testing::Test {
protected:
    // Must stay the first member: folder is built from dir.path(), and members are destroyed in
    // reverse order, so the directory goes last.
    test::TempDir dir;
    std::shared_ptr<engine::DataFolder> folder = std::make_shared<engine::DataFolder>(dir.path());
    std::unique_ptr<engine::Scene> scene;

    // Replaces the scene, which destroys the previous one. A SaveSystem reference from an earlier
    // call dangles after the next, so take what is needed from it first.
    SaveSystem& Launch() {
        scene = std::make_unique<engine::Scene>();
        scene->Provide<engine::DataFolder>(folder);
        scene->Provide<engine::FileSaver>(std::make_shared<engine::FileSaver>(folder, engine::AesBlock{7, 1, 2}));
        SaveSystem& record = scene->CreateNode("SaveSystem").AddComponent<SaveSystem>();
        scene->Tick(0.0f);
        record.LoadGameValues();
        return record;
    }
    // Puts the same text under both names. One text can serve both readers because the record
    // looks for "rank" and the settings for "Souls".
    void WriteBoth(const std::string& text) {
        folder->WriteAllText("SaveFile", text);
        folder->WriteAllText("settings.json", text);
    }
};

struct Hostile {
    const char* name;
    std::string text;
};

// 1e400 is past the largest double, about 1.8e308. The 100000 nested arrays would exhaust the
// stack of a parser that recurses without a limit. The names become test names, so they must be
// unique and free of spaces.
const Hostile kHostile[] = {
    {"NumberBeyondTheDoubleRange", R"({"rank":1e400})"},
    {"NegativeNumberBeyondTheDoubleRange", R"({"Souls":-1e400})"},
    {"DeepNesting", "{\"rank\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    {"DuplicateMember", R"({"rank":1,"rank":2})"},
    {"NotJson", "\x89PNG\r\n"},
};

class HostileText : public HostileFiles, public ::testing::WithParamInterface<Hostile> {};

// Settings is built before Launch(), so settings.json is read first. The order of Troubles() below
// depends on that.
TEST_P(HostileText, IsSetAsideAndTheGameGoesOnWithNewValues) {
    WriteBoth(GetParam().text);
    engine::LogCapture log;
    engine::Settings settings(folder);
    SaveSystem& record = Launch();
    EXPECT_FALSE(settings.HasKey("Souls"));
    // rank starts at 0 and saciIsAlive at true; checking both tells new values from a record that
    // was merely zeroed.
    EXPECT_EQ(record.rank, 0);
    EXPECT_TRUE(record.saciIsAlive);
    for (const char* file : {"SaveFile", "settings.json"}) {
        EXPECT_FALSE(folder->FileExists(file)) << file;
        EXPECT_EQ(folder->ReadAllText(std::string(file) + ".corrupt"), GetParam().text) << file;
    }
    // ASSERT, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(folder->Troubles().size(), 2u);
    EXPECT_EQ(folder->Troubles()[0].keptAs, "settings.json.corrupt");
    EXPECT_EQ(folder->Troubles()[1].keptAs, "SaveFile.corrupt");
    // The next saves write new files beside the kept ones.
    record.SaveGameValues();
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(folder->FileExists("SaveFile") && folder->FileExists("settings.json"));
    EXPECT_EQ(folder->ReadAllText("SaveFile.corrupt"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileText, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// One byte over the limit is the first size that must be refused. The sizes of the .corrupt files
// show that each was moved whole.
TEST_F(HostileFiles, AFileBeyondTheSizeLimitIsSetAsideUnread) {
    for (const char* file : {"SaveFile", "settings.json"}) {
        folder->WriteAllText(file, "{");
        std::filesystem::resize_file(dir.path() / file, engine::kMaxRecordFileBytes + 1);  // sparse: quick
    }
    engine::LogCapture log;
    engine::Settings settings(folder);
    Launch();
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "SaveFile.corrupt"), engine::kMaxRecordFileBytes + 1);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "settings.json.corrupt"), engine::kMaxRecordFileBytes + 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "too large"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "too large"));
}

// The three bytes before the brace are not JSON, so the readers have to skip them; the empty
// trouble list shows the files were not treated as damaged.
TEST_F(HostileFiles, AByteOrderMarkInFrontIsAccepted) {
    WriteBoth("\xEF\xBB\xBF{\"rank\":4,\"Souls\":3}");
    engine::Settings settings(folder);
    EXPECT_EQ(settings.GetInt("Souls"), 3);
    EXPECT_EQ(Launch().rank, 4);
    EXPECT_TRUE(folder->Troubles().empty());
}

TEST_F(HostileFiles, AFileThatCannotBeReadStaysAndIsNotSavedOver) {
    WriteBoth(R"({"rank":5,"Souls":5})");
    test::MakeUnreadable(dir.path() / "SaveFile");
    test::MakeUnreadable(dir.path() / "settings.json");
    engine::LogCapture log;
    engine::Settings settings(folder);
    SaveSystem& record = Launch();
    EXPECT_EQ(record.rank, 0);
    EXPECT_FALSE(settings.HasKey("Souls"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
    ASSERT_EQ(folder->Troubles().size(), 2u);
    // An empty keptAs means nothing was moved aside. Index 0 is again the settings file, read
    // first.
    EXPECT_EQ(folder->Troubles()[0].keptAs, "");
    EXPECT_EQ(folder->Troubles()[1].path, "SaveFile");

    record.rank = 9;
    record.SaveGameValues();
    settings.SetInt("Souls", 9);
    // Save() tells of the refusal by its result, while the record's save is judged by its log
    // line.
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving " + record.fullPath() + " failed"));
    for (const char* file : {"SaveFile", "settings.json"}) {
        EXPECT_FALSE(std::filesystem::exists(dir.path() / (std::string(file) + ".corrupt"))) << file;
        std::error_code ec;
        // symlink_status looks at the directory entry itself and not at what it may lead to, so
        // this asks only whether the name is still there. The error_code form does not throw.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir.path() / file, ec))) << file;
    }
}

TEST_F(HostileFiles, AFailedWriteIsReportedAndTheNextSaveTriesAgain) {
    SaveSystem& record = Launch();
    // Created after Launch(), so loading meets no file at all and only the save runs into the
    // directory.
    std::filesystem::create_directory(dir.path() / "SaveFile");  // the write cannot replace it
    engine::LogCapture log;
    record.rank = 3;
    record.SaveGameValues();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving " + record.fullPath() + " failed"));
    std::filesystem::remove(dir.path() / "SaveFile");
    // The same record saves again without being changed: the failed save must have left rank at 3
    // in memory.
    record.SaveGameValues();
    EXPECT_EQ(Launch().rank, 3);
}

// A link that stays in the data folder is read and written through; one that leads out of it is
// neither, and is not saved over.
TEST_F(HostileFiles, ALinkIsFollowedBothWaysOnlyInsideTheDataFolder) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.path() / "kept");
    folder->WriteAllText("kept/SaveFile", R"({"rank":4})");
    // A relative target is resolved from the folder that holds the link, so this one stays inside.
    fs::create_symlink("kept/SaveFile", dir.path() / "SaveFile");
    SaveSystem& inside = Launch();
    EXPECT_EQ(inside.rank, 4);
    inside.rank = 6;
    inside.SaveGameValues();
    // A save that replaced the name instead of writing through it would turn the link into a plain
    // file and leave kept/SaveFile at rank 4.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "SaveFile"));
    EXPECT_NE(folder->ReadAllText("kept/SaveFile").find("\"rank\":6"), std::string::npos);

    test::TempDir outside;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // launch reads it.
    std::ofstream(outside.path() / "SaveFile") << R"({"rank":5})";
    fs::remove(dir.path() / "SaveFile");
    fs::create_symlink(outside.path() / "SaveFile", dir.path() / "SaveFile");
    engine::LogCapture log;
    SaveSystem& out = Launch();
    EXPECT_EQ(out.rank, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a link leads out of the data folder"));
    // Exactly one trouble: the launch through the inner link added none.
    ASSERT_EQ(folder->Troubles().size(), 1u);
    EXPECT_EQ(folder->Troubles()[0].keptAs, "");
    out.rank = 9;
    out.SaveGameValues();
    EXPECT_TRUE(fs::is_symlink(dir.path() / "SaveFile"));
    std::ifstream in(outside.path() / "SaveFile");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"rank":5})");
}

TEST_F(HostileFiles, TemporaryFilesOfWritesCutOffAreRemovedAtTheStart) {
    // Both have a leading dot, the file's name, ".tmp-" and six characters. Each name in the next
    // list misses that form: seven characters at the end, another suffix, nothing after the dash,
    // or no leading dot.
    const char* stale[] = {".SaveFile.tmp-a1B2c3", ".settings.json.tmp-zzzzzz"};
    const char* others[] = {".SaveFile.tmp-toolong", "SaveFile.bak", ".SaveFile.tmp-", "SaveFile.tmp-abcdef"};
    for (const char* f : stale) folder->WriteAllText(f, "cut off");
    for (const char* f : others) folder->WriteAllText(f, "the player's");
    engine::Settings settings(folder);
    Launch();
    for (const char* f : stale) EXPECT_FALSE(folder->FileExists(f)) << f;
    for (const char* f : others) EXPECT_TRUE(folder->FileExists(f)) << f;
}

}  // namespace
