// The notice of a save file the game could not use: on the main screen, once, until dismissed.
#include <algorithm>
#include <fstream>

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
