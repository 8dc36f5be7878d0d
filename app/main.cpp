// The game: in a window by default, or headless for tests and scripts (see --help).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/folder_in_use.hpp"
#include "app/game_scene.hpp"
#include "app/headless_runner.hpp"
#include "engine/files.hpp"
#include "engine/folder_lock.hpp"
#include "engine/sdl/front_end.hpp"
#include "engine/sdl/message_box.hpp"

#ifndef HI_ASSETS_DIR
#define HI_ASSETS_DIR "assets"
#endif

// Exit status when the data folder cannot be made or used.
constexpr int kDataFolderUnusable = 3;
// Exit status when another copy of the game holds the data folder.
constexpr int kDataFolderInUse = 5;
constexpr const char* kTitle = "Night Sanity";

namespace {

// Two copies on one folder would each save over the other's record, the last one winning: the
// second copy says so and ends before it writes anything there (in a window it reads only the
// player's language). True when this copy may go on; a folder that cannot be locked at all is
// only warned of.
bool KeepsTheFolder(const engine::FolderLock& lock, const engine::DataFolder& data, const std::filesystem::path& folder,
                    const std::filesystem::path& assets, bool window) {
    if (lock.state() == engine::FolderLock::State::Unavailable)
        std::fprintf(stderr, "game: warning: the data folder %s cannot be locked (%s); another copy of the game would not be kept off it\n",
                     folder.c_str(), lock.error().c_str());
    if (lock.state() != engine::FolderLock::State::InUse) return true;
    std::fprintf(stderr, "game: The data folder %s is in use by another copy of the game. Close that copy first, or give this one another --data-dir.\n",
                 folder.c_str());
    if (window) engine::sdl::ShowErrorBox(kTitle, FolderInUseMessage(data, assets));
    return false;
}

}  // namespace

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
        const std::filesystem::path dataDir = options->dataDir.value_or(DefaultDataDir());
        const engine::DataFolder folder(dataDir);  // made first, so that it can be locked
        const engine::FolderLock lock(folder.root());
        if (!KeepsTheFolder(lock, folder, dataDir, assets, !options->headless)) return kDataFolderInUse;
        if (options->headless) return RunHeadless(*options, assets);

        engine::Scene scene;
        // A run whose clock was moved ahead keeps to that clock; otherwise the daily reward asks the web.
        BuildGameScene(scene, GameConfig{dataDir, assets, options->seed, options->clockAhead, options->clockAhead <= 0});
        engine::sdl::WindowOptions window;
        window.title = kTitle;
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
