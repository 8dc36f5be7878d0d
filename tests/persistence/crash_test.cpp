// The game killed at random moments while it autosaves: the next launch always finds a save it
// can read, the last complete one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

TEST(Crash, AKilledGameLeavesAReadableSave) {
    test::TempDir dir;
    std::mt19937 random(99);
    for (int run = 0; run < 4; ++run) {
        const std::string dataDir = dir.path().string();
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execl(HI_GAME_EXE, HI_GAME_EXE, "--headless", "--data-dir", dataDir.c_str(), "--seconds", "600",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 400));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        auto files = std::make_shared<engine::DataFolder>(dir.path());
        if (!files->FileExists(std::string(kMainFolder) + "components.vsave")) continue;  // killed before the first save
        engine::LogCapture log;
        Launch next(files);
        EXPECT_TRUE(next.Load()) << "run " << run;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not be loaded")) << "run " << run;
        EXPECT_FALSE(files->FileExists(std::string(kMainFolder) + "components.vsave.corrupt"));
    }
}

}  // namespace
}  // namespace persistence::testing
