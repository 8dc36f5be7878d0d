#pragma once
// The scene as JSON, for scripts and tests: one entry per node in hierarchy order.
#include <string>
#include <vector>

#include "engine/scene.hpp"

// A clip the game started during the run, and when.
struct HeardSound {
    double at = 0;
    std::string clip;
    bool loop = false;
};

// {"frame": N, "time": seconds, "nodes": [{"path", "name", "shown", "text"?, "interactable"?,
// "audio"? {"clip", "playing", "mute", "volume"}}, ...], "heard": [{"at", "clip", "loop"}, ...]}
std::string DumpScene(const engine::Scene& scene, const std::vector<HeardSound>& heard = {});
