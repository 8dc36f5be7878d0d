#pragma once
// Starting other programs directly from an argument list, never through a shell, so no argument
// can change what runs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The program's path when it is an executable file in one of the PATH folders.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// Runs argv[0] (looked up in PATH) and waits; stdin and stdout come from and go to the given
// files when set. Returns the exit status, or -1 when it could not start or did not exit normally.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile = {},
               const std::filesystem::path& stdoutFile = {});

// Starts argv[0] without waiting; it is reaped in the background. False when it could not start.
bool StartProgram(const std::vector<std::string>& argv);

}  // namespace engine
