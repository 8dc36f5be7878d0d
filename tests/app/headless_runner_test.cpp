// The game executable run headless, as scripts and CI run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "app/scene_dump.hpp"
#include "tests/app/game_process.hpp"

namespace {

// A new player's way in: accept the terms, play, then the name is typed once its field shows.
const std::string kFirstStart = "--tap AcepptPolity --tap Play --name Ghost";

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hi-run-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int Run(const std::string& args) {
        const std::string cmd = std::string(HI_GAME_EXE) + " --headless --data-dir '" + dir.string() + "' " + args +
                                " > '" + (dir / "out.txt").string() + "' 2>&1";
        return std::system(cmd.c_str());
    }
    nlohmann::json Dump() {
        std::ifstream in(dir / "scene.json");
        return nlohmann::json::parse(in);
    }
    static const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path) {
        for (const auto& n : dump["nodes"])
            if (n["path"] == path) return &n;
        return nullptr;
    }
    std::filesystem::path dir;
};

TEST_F(RunnerTest, TapsAreScriptedAndTheSceneIsDumped) {
    ASSERT_EQ(Run(kFirstStart + " --seconds 1 --tap Click@0.2 --tap Click@0.5 --dump-scene '" +
                  (dir / "scene.json").string() + "'"),
              0);
    const auto dump = Dump();
    EXPECT_EQ(dump["frame"], 60);
    const auto* coins = Entry(dump, "MainCanvas/header/sanityText/coinsText");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ((*coins)["text"], "20");
    EXPECT_EQ((*coins)["shown"], true);
    EXPECT_FALSE(coins->contains("interactable"));
    const auto* click = Entry(dump, "MainCanvas/mainMenuGroup/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ((*click)["interactable"], true);
    EXPECT_FALSE(click->contains("text"));
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveFile"));  // no --quit: killed, not saved
}

TEST_F(RunnerTest, QuitSavesAndScreensOpenByTheirButtons) {
    ASSERT_EQ(Run(kFirstStart + " --frames 30 --tap 'ChangeTabs(boss)@0.1' --quit --dump-scene '" +
                  (dir / "scene.json").string() + "'"),
              0);
    EXPECT_TRUE(std::filesystem::exists(dir / "SaveFile"));
    const auto dump = Dump();
    EXPECT_EQ((*Entry(dump, "MainCanvas/bossScreenGroup"))["shown"], true);
    EXPECT_EQ((*Entry(dump, "MainCanvas/mainMenuGroup"))["shown"], false);
}

// The reset key needs the developer switch, a setting that is off unless a developer sets it.
TEST_F(RunnerTest, KeysAreScriptedAndTheResetKeyNeedsTheDeveloperSwitch) {
    const std::string script = kFirstStart + " --seconds 1 --tap Click@0.1 --key R@0.5 --dump-scene '" + (dir / "scene.json").string() + "'";
    ASSERT_EQ(Run(script), 0);
    EXPECT_EQ((*Entry(Dump(), "MainCanvas/header/sanityText/coinsText"))["text"], "10");
    std::ofstream(dir / "settings.json") << R"({"DeveloperSwitch": 1})";
    ASSERT_EQ(Run(script), 0);
    EXPECT_EQ((*Entry(Dump(), "MainCanvas/header/sanityText/coinsText"))["text"], "0");
}

TEST_F(RunnerTest, TheScreenshotIsAPicture) {
    const auto png = dir / "main.png";
    ASSERT_EQ(Run("--seconds 0.5 --screenshot '" + png.string() + "'"), 0);
    std::ifstream in(png, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A tap reaches only what a player could press: not a button under a panel, not a row scrolled
// out of its view until the view is scrolled to it.
TEST_F(RunnerTest, TapsOfCoveredOrScrolledAwayNodesAreRefusedUntilScrolledIntoSight) {
    const std::string dump = " --dump-scene '" + (dir / "scene.json").string() + "'";
    auto output = [&] {
        std::ifstream in(dir / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto heard = [&](const std::string& clip) {
        const auto dump = Dump();
        for (const auto& h : dump["heard"])
            if (h["clip"] == clip) return true;
        return false;
    };
    ASSERT_EQ(Run("--tap OpenSettingsStartMenu --frames 5" + dump), 0);
    EXPECT_NE(output().find("'OpenSettingsStartMenu' not pressed at 0.000 s: 'StartCanvas/tutorialGroup/termsTab' covers it"),
              std::string::npos) << output();
    EXPECT_EQ((*Entry(Dump(), "StartCanvas/tutorialGroup/termsTab"))["shown"], true);

    const std::string shop = kFirstStart + " --tap 'ChangeTabs(upgrade)@0.5' --tap BuyCrit@0.8 --seconds 1" + dump;
    ASSERT_EQ(Run(shop), 0);
    EXPECT_NE(output().find("'BuyCrit' not pressed at 0.800 s: it is scrolled out of its view 'MainCanvas/upgradeGroup/scrollRect'"),
              std::string::npos) << output();
    EXPECT_FALSE(heard("negative"));

    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(Run(shop + " --scroll scrollRect:3000@0.7"), 0);
    EXPECT_EQ(output().find("not pressed"), std::string::npos) << output();
    EXPECT_TRUE(heard("negative")) << "pressed: too poor to buy";
}

TEST(CommandLine, ParsesTheRunnersOptionsAndRefusesMistakes) {
    std::string error;
    auto o = ParseCommandLine({"--headless", "--data-dir", "d", "--seconds", "2", "--dt", "0.02", "--tap", "Click@1.5",
                               "--tap", "ChangeTabs(main)", "--key", "R@0.25", "--seed", "7", "--quit", "--scroll",
                               "content:-250.5@1"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(FrameCount(*o), 100);
    ASSERT_EQ(o->taps.size(), 2u);
    EXPECT_EQ(o->taps[0].what, "Click");
    EXPECT_EQ(o->taps[0].at, 1.5);
    EXPECT_EQ(o->taps[1].what, "ChangeTabs(main)");
    EXPECT_EQ(o->keys[0].what, "R");
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_TRUE(o->quit);
    ASSERT_EQ(o->scrolls.size(), 1u);
    EXPECT_EQ(o->scrolls[0].view, "content");
    EXPECT_EQ(o->scrolls[0].pixels, -250.5);
    EXPECT_EQ(o->scrolls[0].at, 1);
    for (std::vector<std::string> bad : {std::vector<std::string>{"--headless"},
                                         {"--headless", "--data-dir", "d", "--seconds", "1", "--frames", "2"},
                                         {"--dt", "0"}, {"--tap", "Click@soon"}, {"--frames"}, {"--loud"},
                                         {"--scroll", "content"}, {"--scroll", ":40"}, {"--scroll", "content:far"},
                                         {"--scroll", "content:40x"}})
        EXPECT_FALSE(ParseCommandLine(bad, error)) << bad.back();
}

// Counts that do not fit their integers, and runs beyond the bounds --help states (a year of
// game time, a hundred million frames), are refused with a message, not converted.
TEST(CommandLine, RefusesCountsBeyondTheIntegerRangeAndRunsBeyondTheBounds) {
    const std::vector<std::vector<std::string>> refused = {
        {"--frames", "1e300"},          {"--frames", "99999999999999999999"}, {"--frames", "-1"},
        {"--frames", "2.5"},            {"--seed", "1e30"},                   {"--seed", "18446744073709551616"},
        {"--seconds", "1e300"},         {"--dt", "1e-300", "--seconds", "1"}, {"--data-dir", ""},
        {"--seconds", "1e12"},          {"--seconds", "31536001"},            {"--frames", "100000001"},
        {"--dt", "1e-300"},             {"--dt", "1e-9"},                     {"--seconds", "10000", "--dt", "0.00001"},
        {"--frames", "1000000000000000"}};
    for (const auto& args : refused) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0] << " " << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
    // The bounds themselves are runs.
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--dt", "0.000001"}, error)) << error;  // a second by default: a million frames
    auto o = ParseCommandLine({"--seed", "18446744073709551615", "--frames", "100000000"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seed, 18446744073709551615u);
    EXPECT_EQ(FrameCount(*o), 100000000);
    o = ParseCommandLine({"--seconds", "31536000", "--dt", "1"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(FrameCount(*o), 31536000);
}

// A signal ends a run as it ends the game in its window: the frames stop and the quit save is
// made; the status says which signal it was.
TEST_F(RunnerTest, SigtermAndSighupEndTheRunWithItsQuitSave) {
    for (int signal : {SIGTERM, SIGHUP}) {
        test::GameProcess game({"--data-dir", dir.string(), "--seconds", "100000"});
        ASSERT_TRUE(game.ReadUntil("Saving Main")) << "an autosave: the frames run";
        game.Signal(signal);
        ASSERT_TRUE(game.ReadUntil("the run ends with its quit save")) << signal;
        EXPECT_TRUE(game.ReadUntil("Saving Main")) << "no quit save after signal " << signal;
        const int status = game.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    }
}

// Two copies on one data folder would each save over the other's record: the second one says
// which folder is in use and ends at once, before it reads or writes anything there; once the
// first has ended, the folder is free again.
TEST_F(RunnerTest, ASecondCopyOnADataFolderInUseIsRefused) {
    test::GameProcess first({"--data-dir", dir.string(), "--seconds", "100000"});
    ASSERT_TRUE(first.ReadUntil("Saving Main")) << "the first copy runs";
    const int status = Run("--frames 1 --quit");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 5);
    std::ifstream in(dir / "out.txt");
    const std::string said(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(said.find("The data folder " + dir.string() + " is in use by another copy of the game"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Saving"), std::string::npos) << said;

    first.Signal(SIGTERM);
    first.Wait();
    EXPECT_EQ(Run("--frames 1 --quit"), 0);
}

// A frame time that no float holds once ended the run at once with status 0, as if it had run.
TEST_F(RunnerTest, AFrameTimeOutOfRangeIsRefusedWithStatusTwo) {
    const int status = Run("--dt 1e-300");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(dir / "out.txt");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "--dt must lie from 0.000001 to 1");
}

TEST_F(RunnerTest, ADataFolderThatCannotBeMadeEndsTheRunWithOneLine) {
    std::ofstream(dir / "file") << "in the way";
    const std::string cmd = std::string(HI_GAME_EXE) + " --headless --data-dir '" + (dir / "file" / "data").string() +
                            "' --frames 1 > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    std::ifstream in(dir / "out.txt");
    std::string first, rest;
    std::getline(in, first);
    std::getline(in, rest, '\0');
    EXPECT_NE(first.find("cannot create the data folder"), std::string::npos) << first;
    EXPECT_EQ(rest, "");
}

}  // namespace

namespace {
// A long run's record of sounds stays small: the latest ones and a count of the rest.
TEST(HeardSounds, KeepTheLatestAndCountTheEarlierOnes) {
    HeardSounds heard;
    const long long total = HeardSounds::kKept + 5;
    for (long long i = 0; i < total; ++i) heard.Add({static_cast<double>(i), "tap", false});
    ASSERT_EQ(heard.last().size(), HeardSounds::kKept);
    EXPECT_EQ(heard.earlier(), 5);
    EXPECT_EQ(heard.last().front().at, 5);
    EXPECT_EQ(heard.last().back().at, static_cast<double>(total - 1));
}
}  // namespace
