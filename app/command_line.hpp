#pragma once
// The game's command line: the window by default, or the headless runner that tests, CI and
// scripts drive frame by frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TimedAction {
    std::string what;  // a node name or path, or a key name
    double at = 0;     // seconds into the run
};

// Scrolls a view by canvas pixels (positive shows what lies further down) at a moment of the run.
struct TimedScroll {
    std::string view;  // the scroll view's node name or path, or a node inside it
    double pixels = 0;
    double at = 0;
};

struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<double> seconds;
    std::optional<long long> frames;
    double dt = 1.0 / 60.0;
    std::vector<TimedAction> taps;
    std::vector<TimedAction> keys;
    std::vector<TimedScroll> scrolls;
    std::optional<std::string> name;
    std::optional<std::filesystem::path> dumpScene;
    std::optional<std::filesystem::path> screenshot;
    bool quit = false;
    std::optional<uint64_t> seed;
    double clockAhead = 0;  // seconds the game's clock runs ahead of the system's
    bool help = false;
};

// Parses argv; on a mistake returns nothing and says why in error.
std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The frames a headless run lasts: --frames, else --seconds ÷ --dt rounded up, else one second.
long long FrameCount(const RunOptions& options);
extern const char* const kUsage;
