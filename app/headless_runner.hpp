#pragma once
// The headless runner: the same scene, start-up and frame loop as the window, with a fixed
// frame time, scripted taps and keys, and the scene or a screenshot written at the end.
#include <filesystem>

#include "app/command_line.hpp"

// Returns the process exit code.
int RunHeadless(const RunOptions& options, const std::filesystem::path& assetsDir);
