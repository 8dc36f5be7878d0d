// The game's main screen idle in a real window on SDL's software renderer: the CPU the process
// spends per second of play and the cost of drawing one frame. Needs a display; run it as
//   bash bench/window/run.sh [SECONDS]
// which starts a virtual one. Target: drawing at most 2 ms a frame.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "engine/sdl/front_end.hpp"
#include "engine/widgets.hpp"

namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Through the first start as a new player: the terms, the name, the game's main screen.
void EnterGame(GameSession& session) {
    session.Tap("AcepptPolity");
    session.Tap("Play");
    engine::Node* field = session.scene().Find("friendName");
    if (auto* input = field ? field->GetComponent<engine::InputField>() : nullptr) {
        input->Type("Bench");
        input->Submit();
    }
    session.Frames(2);
}

}  // namespace

int main(int argc, char** argv) {
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 10;
    const auto dir = std::filesystem::temp_directory_path() / ("hi-window-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    int code = 0;
    {
        GameSession session(GameConfig{dir, std::filesystem::path(__FILE__).parent_path().parent_path() / "assets", 1},
                            1.0 / 60);
        EnterGame(session);
        engine::Scene& scene = session.scene();
        try {
            engine::sdl::WindowOptions options;
            options.softwareRenderer = true;
            engine::sdl::FrontEnd frontEnd(options);
            for (int i = 0; i < 30; ++i) frontEnd.Frame(scene);  // fonts, sprites and texts cached
            std::vector<double> draws;
            double painted = 0, drawCpu = 0;
            const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            while (Seconds(CLOCK_MONOTONIC) - wall0 < playSeconds && frontEnd.Frame(scene))
                draws.push_back(frontEnd.lastDrawSeconds()), painted += frontEnd.lastPaintedShare(),
                    drawCpu += frontEnd.lastDrawCpuSeconds();
            const double wall = Seconds(CLOCK_MONOTONIC) - wall0, cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
            std::sort(draws.begin(), draws.end());
            double sum = 0;
            for (double d : draws) sum += d;
            const double mean = draws.empty() ? 0 : sum / double(draws.size());
            const double median = draws.empty() ? 0 : draws[draws.size() / 2];
            std::printf("main screen idle, software renderer, %d frames per second requested\n", scene.time.targetFrameRate);
            std::printf("frames per second         %8.1f\n", double(draws.size()) / wall);
            std::printf("CPU per second of play    %8.1f ms (%.2f cores)\n", cpu / wall * 1e3, cpu / wall);
            std::printf("draw per frame, mean      %8.2f ms (target 2 ms)\n", mean * 1e3);
            std::printf("draw per frame, median    %8.2f ms\n", median * 1e3);
            std::printf("draw CPU per frame, mean  %8.2f ms\n", draws.empty() ? 0 : drawCpu / double(draws.size()) * 1e3);
            std::printf("window painted per frame  %8.1f %%\n", draws.empty() ? 0 : painted / double(draws.size()) * 100);
            code = mean <= 0.002 ? 0 : 1;
        } catch (const engine::sdl::StartupError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            code = e.exitCode;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}
