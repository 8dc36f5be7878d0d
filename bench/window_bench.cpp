// The game in a real window on SDL's software renderer: the CPU the process spends per second of
// play and the cost of drawing one frame, on the main screen idle for a new player (the Friend
// talking) and for a late game (the balance changing every frame), in a boss fight (the boss
// breathing and swaying) and in an arena run (its timer, bars and texts changing). Needs a
// display; run it as
//   bash bench/window/run.sh [SECONDS]
// which starts a virtual one. Target: drawing at most 2 ms a frame.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/game_session.hpp"
#include "arena/arena_manager.hpp"
#include "bench/late_game.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "engine/sdl/front_end.hpp"
#include "engine/widgets.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

constexpr double kTargetSeconds = 0.002;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Through the first start as a new player: the terms, the name, the game's main screen.
void EnterAsNewPlayer(GameSession& session) {
    session.Tap("AcepptPolity");
    session.Tap("Play");
    engine::Node* field = session.scene().Find("friendName");
    if (auto* input = field ? field->GetComponent<engine::InputField>() : nullptr) {
        input->Type("Bench");
        input->Submit();
    }
    session.Frames(2);
}

// Plays the scene in a window for playSeconds and prints the figures; true when the draw meets its
// target. beforeFrame keeps what is measured going (a fight that would end, a clock that runs out).
bool Measure(const char* what, engine::Scene& scene, double playSeconds, const std::function<void()>& beforeFrame = [] {}) {
    engine::sdl::WindowOptions options;
    options.softwareRenderer = true;
    options.width = 540;  // one size on every display, so that the figures compare
    options.height = 960;
    engine::sdl::FrontEnd frontEnd(options);
    for (int i = 0; i < 30; ++i) beforeFrame(), frontEnd.Frame(scene);  // fonts, sprites and texts cached
    std::vector<double> draws;
    double painted = 0, drawCpu = 0;
    const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    while (Seconds(CLOCK_MONOTONIC) - wall0 < playSeconds && (beforeFrame(), frontEnd.Frame(scene)))
        draws.push_back(frontEnd.lastDrawSeconds()), painted += frontEnd.lastPaintedShare(),
            drawCpu += frontEnd.lastDrawCpuSeconds();
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0, cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    std::sort(draws.begin(), draws.end());
    double sum = 0;
    for (double d : draws) sum += d;
    const double frames = double(std::max<size_t>(1, draws.size()));
    const double mean = sum / frames, median = draws.empty() ? 0 : draws[draws.size() / 2];
    std::printf("%s, software renderer, %d frames per second requested\n", what,
                scene.time.targetFrameRate);
    std::printf("frames per second         %8.1f\n", double(draws.size()) / wall);
    std::printf("CPU per second of play    %8.1f ms (%.2f cores)\n", cpu / wall * 1e3, cpu / wall);
    std::printf("draw per frame, mean      %8.2f ms (target %.0f ms)\n", mean * 1e3, kTargetSeconds * 1e3);
    std::printf("draw per frame, median    %8.2f ms\n", median * 1e3);
    std::printf("draw CPU per frame, mean  %8.2f ms\n", drawCpu / frames * 1e3);
    std::printf("window painted per frame  %8.1f %%\n\n", painted / frames * 100);
    return mean <= kTargetSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 10;
    try {
        bool met = true;
        {
            bench::TempFolder folder;
            GameSession session(GameConfig{folder.path, bench::AssetsDir(), 1}, 1.0 / 60);
            EnterAsNewPlayer(session);
            met = Measure("New player, main screen idle", session.scene(), playSeconds) && met;
        }
        {
            bench::LateGame late(1.0 / 60);
            met = Measure("Late game, main screen idle", late.session.scene(), playSeconds) && met;
        }
        {
            bench::LateGame late(1.0 / 60);
            late.session.scene().FindObjectOfType<BossFightManager>()->ReturnButton("silence");
            // The attempt kept running: a time-out would only reset it.
            met = Measure("Late game, boss fight (Silence)", late.session.scene(), playSeconds,
                          [&late] { late.data().silenceTimeLeft = 100; }) && met;
        }
        {
            bench::LateGame late(1.0 / 60);
            engine::Scene& scene = late.session.scene();
            late.game().ChangeTabs("under");
            scene.FindObjectOfType<UnderworldManager>(true)->ChangeTabs("arena");
            auto& arena = *scene.FindObjectOfType<ArenaManager>(true);
            arena.Fight();
            // Its monster never beaten and its clock never out.
            met = Measure("Late game, arena run", scene, playSeconds, [&arena] {
                arena.currentTime = arena.maxTime;
                arena.health = arena.maxHealth;
            }) && met;
        }
        return met ? 0 : 1;
    } catch (const engine::sdl::StartupError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return e.exitCode;
    }
}
