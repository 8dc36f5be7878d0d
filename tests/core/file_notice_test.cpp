// The notice of a save file the game could not use: on the main screen, once, until dismissed.
// The same card tells of saves that fail, once for each kind of failure, and of their end.
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>

#include "core/file_notice.hpp"
#include "engine/log.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class FileNoticeTest : public GameFixture {
protected:
    void SetUp() override {
        enterGame = false;
        GameFixture::SetUp();
    }
    // A damaged second record is found at the next launch.
    void LaunchOnDamagedSaveFile() {
        Kill();
        std::ofstream(dataDir() / "SaveFile") << R"({"rank":1e400})";
        Launch();
    }
    engine::LogCapture quiet;
};

TEST_F(FileNoticeTest, ShowsOnTheMainScreenOnceUntilDismissed) {
    LaunchOnDamagedSaveFile();
    Frames(2);
    EXPECT_FALSE(shown("fileNotice"));  // the title covers the main screen
    EnterGame();
    Frames(1);
    ASSERT_TRUE(shown("fileNotice"));
    const std::string message = text("fileNoticeText");
    EXPECT_NE(message.find("SaveFile.corrupt"), std::string::npos) << message;
    EXPECT_NE(message.find(dataDir().string()), std::string::npos) << message;
    EXPECT_EQ(message.find("fileNotice"), std::string::npos) << message;  // no key shown as text

    Tap("DismissFileNotice");
    Frames(2);
    EXPECT_FALSE(shown("fileNotice"));
    Seconds(6);  // an autosave later, still put away
    EXPECT_FALSE(shown("fileNotice"));
    Restart();
    Frames(2);
    EXPECT_FALSE(shown("fileNotice"));  // the new file reads: nothing to tell
}

TEST_F(FileNoticeTest, NamesEachFileInTheLanguageShown) {
    engine::Localization texts(std::filesystem::path(HI_SOURCE_DIR) / "assets/lang", "Portuguese");
    const std::string message = FileNotice::Message(
        texts, {{"SaveFile", "SaveFile.corrupt"}, {"settings.json", ""}}, "/home/me/<data>");
    EXPECT_NE(message.find("salvamento"), std::string::npos) << message;
    EXPECT_NE(message.find("SaveFile.corrupt"), std::string::npos);
    EXPECT_NE(message.find("settings.json"), std::string::npos);
    EXPECT_NE(message.find("/home/me/<noparse><</noparse>data>"), std::string::npos) << message;  // shown as it is
    EXPECT_EQ(message.find("{0}"), std::string::npos);
    EXPECT_EQ(message.find("{1}"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2);
    const std::string line = FileNotice::FailureLine(texts, {false, engine::WriteFailure::DiskFull, "Save<File>", ""});
    EXPECT_NE(line.find("o disco está cheio (Save<noparse><</noparse>File>)"), std::string::npos) << line;
}

// Every autosave fails while the fault lasts; the player hears of it once, and once more when
// saving works again. The disk is made to fail at the data folder's writing seam (a test need
// not be root to fill a disk or to be refused by a read-only one); the link is a real one.
class SaveFailureNoticeTest : public GameFixture {
protected:
    bool NoticeShown() { return shown("fileNotice"); }
    std::string Title() { return text("FileNoticeCanvas/fileNotice/title"); }
    const engine::DataFolder& folder() { return scene().Get<engine::DataFolder>(); }
    engine::LogCapture quiet;
};

TEST_F(SaveFailureNoticeTest, EachKindOfFailureIsToldOnceAndSoIsItsEnd) {
    const std::filesystem::path main = folder().Resolve("SaveFile-0/no-group/Game/data/Main");
    const std::filesystem::path outside = dataDir().string() + "-outside";
    struct Fault {
        const char* kind;
        const char* told;
        std::function<void()> start, end;
    };
    const std::vector<Fault> faults = {
        {"a full disk", "the disk is full", [&] { folder().FailWritesWith(ENOSPC); }, [&] { folder().FailWritesWith(0); }},
        {"a read-only folder", "the game may not write", [&] { folder().FailWritesWith(EROFS); },
         [&] { folder().FailWritesWith(0); }},
        {"a link out of the folder", "leads out of the game's folder through a link",
         [&] {
             std::filesystem::rename(main, outside);
             std::filesystem::create_directory_symlink(outside, main);
         },
         [&] {
             std::filesystem::remove(main);
             std::filesystem::rename(outside, main);
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.kind);
        fault.start();
        ASSERT_TRUE(FramesUntil([&] { return NoticeShown(); }, 6)) << "the next autosave fails";
        EXPECT_EQ(Title(), "Saving failed");
        EXPECT_NE(text("fileNoticeText").find(fault.told), std::string::npos) << text("fileNoticeText");
        Tap("DismissFileNotice");
        Seconds(11);  // two more autosaves fail
        EXPECT_FALSE(NoticeShown());
        fault.end();
        ASSERT_TRUE(FramesUntil([&] { return NoticeShown(); }, 6)) << "the next autosave works";
        EXPECT_EQ(Title(), "Saving works again");
        Tap("DismissFileNotice");
        Seconds(6);
        EXPECT_FALSE(NoticeShown());
    }
}

// Another kind while saves still fail is news of its own; the end of the failures changes the
// card in place when it is still up.
TEST_F(SaveFailureNoticeTest, ANewKindIsToldAloneAndTheEndReplacesTheCard) {
    folder().FailWritesWith(ENOSPC);
    ASSERT_TRUE(FramesUntil([&] { return NoticeShown(); }, 6));
    Tap("DismissFileNotice");
    folder().FailWritesWith(EROFS);
    ASSERT_TRUE(FramesUntil([&] { return NoticeShown(); }, 6));
    EXPECT_EQ(text("fileNoticeText").find("the disk is full"), std::string::npos) << "told already";
    folder().FailWritesWith(0);
    ASSERT_TRUE(FramesUntil([&] { return Title() == "Saving works again"; }, 6));
}

TEST_F(FileNoticeTest, AFileOfWhichPartIsUsedIsToldSoInBothLanguages) {
    const std::string path = "SaveFile-0/no-group/Game/data/Main/components.vsave";
    for (auto [language, told] : {std::pair{"English", "partly damaged"}, std::pair{"Portuguese", "em parte danificado"}}) {
        engine::Localization texts(std::filesystem::path(HI_SOURCE_DIR) / "assets/lang", language);
        const std::string message = FileNotice::Message(texts, {{path, path + ".corrupt", true}}, "/data");
        EXPECT_NE(message.find(told), std::string::npos) << message;
        EXPECT_NE(message.find(path + ". "), std::string::npos) << message;
        EXPECT_NE(message.find(" components.vsave.corrupt"), std::string::npos) << message;  // beside it, by name
        EXPECT_EQ(message.find(texts.Text("fileNoticeKeptAside").substr(0, 20)), std::string::npos) << message;
    }
}

}  // namespace
