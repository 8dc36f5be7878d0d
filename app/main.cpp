// The game: in a window by default, or headless for tests and scripts (see --help).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_scene.hpp"
#include "app/headless_runner.hpp"
#include "engine/files.hpp"
#include "engine/sdl/front_end.hpp"

#ifndef HI_ASSETS_DIR
#define HI_ASSETS_DIR "assets"
#endif

// Exit status when the data folder cannot be made or used.
constexpr int kDataFolderUnusable = 3;

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const auto assets = FindAssetsDir(argv[0], HI_ASSETS_DIR);
    try {
        if (options->headless) return RunHeadless(*options, assets);

        engine::Scene scene;
        // A run whose clock was moved ahead keeps to that clock; otherwise the daily reward asks the web.
        BuildGameScene(scene, GameConfig{options->dataDir.value_or(DefaultDataDir()), assets, options->seed,
                                         options->clockAhead, options->clockAhead <= 0});
        engine::sdl::WindowOptions window;
        window.title = "Night Sanity";
        return engine::sdl::RunInWindow(scene, window);
    } catch (const engine::FileError& e) {
        // The data folder itself is unusable (a file in its place, no permission): nothing can be kept.
        std::fprintf(stderr, "game: %s\n", e.what());
        return kDataFolderUnusable;
    } catch (const std::filesystem::filesystem_error& e) {
        std::fprintf(stderr, "game: the data folder cannot be used: %s\n", e.what());
        return kDataFolderUnusable;
    }
}
