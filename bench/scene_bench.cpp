// One frame of the engine's own work on a scene shaped like the game's: a few canvases of
// nested panels, a few hundred managers and widgets, tweens and sequences running.
#include <benchmark/benchmark.h>

#include "engine/scene.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

namespace {

struct Manager : engine::Component {
    int frames = 0;
    void Update() override { ++frames; }
};

engine::Sequence Ticker() {
    while (true) co_await engine::WaitSeconds{0.5f};
}

void BuildScene(engine::Scene& scene) {
    for (int c = 0; c < 8; ++c) {
        engine::Node& canvas = scene.CreateNode("Canvas" + std::to_string(c));
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<Manager>().StartSequence(Ticker());
        for (int p = 0; p < 10; ++p) {
            engine::Node& panel = scene.CreateNode("panel", &canvas);
            panel.AddComponent<engine::Image>();
            for (int w = 0; w < 12; ++w) {
                engine::Node& row = scene.CreateNode("row", &panel);
                row.AddComponent<engine::Label>();
                if (w % 3 == 0) row.AddComponent<engine::Button>();
                if (w % 4 == 0) row.AddComponent<Manager>();
            }
            scene.tweens().ScaleFromTo(panel, {1, 1, 1}, {1.1f, 1.1f, 1}, 1e9f);
        }
        if (c > 1) canvas.SetActive(false);  // most screens are closed
    }
}

void BM_SceneFrame(benchmark::State& state) {
    engine::Scene scene;
    BuildScene(scene);
    scene.Tick(1.0f / 60);
    for (auto _ : state) scene.Tick(1.0f / 60);
}
BENCHMARK(BM_SceneFrame);

void BM_TapHitTest(benchmark::State& state) {
    engine::Scene scene;
    BuildScene(scene);
    for (auto _ : state) benchmark::DoNotOptimize(engine::HitTest(scene, {540, 960}));
}
BENCHMARK(BM_TapHitTest);

}  // namespace

BENCHMARK_MAIN();
