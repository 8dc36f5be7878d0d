// The autosave and the quit save with the background writer: the frame that saves serialises
// both records and goes on, their files follow off the main thread, and the quit does not end
// before they are on disk.
#include <cmath>
#include <future>

#include "bench/late_game.hpp"
#include "companion/achiev_table.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/engine/wait.hpp"

namespace {

class Autosave : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        Frames(1);
        settleWrites = false;
    }
    engine::BackgroundWriter& writer() { return scene().Get<engine::BackgroundWriter>(); }
    std::optional<double> SavedArenaPoints() {
        auto& folder = scene().Get<engine::DataFolder>();
        if (!folder.FileExists("SaveFile")) return std::nullopt;
        const engine::JsonReadResult json = engine::ReadJson(folder.ReadAllText("SaveFile"));
        if (!json) return std::nullopt;
        const auto& points = (*json.json)["arenaPoints"];
        return points["mantissa"].get<double>() * std::pow(10.0, points["exponent"].get<double>());
    }
};

TEST_F(Autosave, TheFrameThatSavesLeavesTheDiskWorkToTheWriter) {
    writer().WaitIdle();
    std::filesystem::remove(dataDir() / "SaveFile");
    std::promise<void> open;
    writer().Post([f = open.get_future().share()] { f.wait(); });  // the disk is busy
    gameData().arenaPoints = 77;
    game().saveTime = 5;
    Frames(1);  // returns while the disk is held
    EXPECT_LT(game().saveTime, 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "SaveFile"));
    open.set_value();
    ASSERT_TRUE(test::WaitFor([&] { return writer().Idle(); }));
    EXPECT_EQ(SavedArenaPoints(), 77);
}

// A late record on its first frame earns one achievement after another; each asks for a save,
// and the frame makes one, after the last of them.
TEST_F(Autosave, AFrameThatEarnsManyAchievementsSavesTheRecordOnce) {
    bench::FillLateRecords(session());
    engine::LogCapture log;
    Frames(1);
    int earned = 0;
    for (const Achievement& row : AchievementTable()) earned += data().*row.flag;
    EXPECT_GT(earned, 10);
    int saves = 0;
    for (const auto& line : log.lines()) saves += line.text.find("Saving Main") != std::string::npos;
    EXPECT_EQ(saves, 1);
    writer().WaitIdle();
    Kill();  // the one save holds every flag the frame set
    Launch();
    Frames(1);
    int kept = 0;
    for (const Achievement& row : AchievementTable()) kept += data().*row.flag;
    EXPECT_EQ(kept, earned);
}

TEST_F(Autosave, TheQuitSaveIsOnDiskWhenTheQuitEnds) {
    writer().WaitIdle();
    gameData().arenaPoints = 1234;
    data().clicks = 99;
    scene().Quit();
    EXPECT_TRUE(writer().Idle());
    EXPECT_EQ(SavedArenaPoints(), 1234);
    Kill();
    Launch();
    Frames(1);
    EXPECT_EQ(data().clicks, 99);
    EXPECT_EQ(gameData().arenaPoints, HugeNumber(1234));
}

}  // namespace
