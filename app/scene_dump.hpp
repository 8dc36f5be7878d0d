#pragma once
// The scene as JSON, for scripts and tests: one entry per node in hierarchy order.
#include <string>

#include "engine/scene.hpp"

// {"frame": N, "time": seconds, "nodes": [{"path", "name", "shown", "text"?, "interactable"?}, ...]}
std::string DumpScene(const engine::Scene& scene);
