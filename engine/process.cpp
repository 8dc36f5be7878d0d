/*
 * Starts child processes with posix_spawnp and collects their exit status. RunProgram and
 * StartProgram share Spawn and Wait; the first waits in the calling thread, the second in a
 * detached one. FindProgram is a separate PATH search that starts nothing.
 */
#include "engine/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// posix_spawn file actions with RAII.
struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

std::optional<pid_t> Spawn(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile,
                           const std::filesystem::path& stdoutFile) {
    if (argv.empty()) return std::nullopt;
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which outlive the spawn call. The cast only meets
    // the C signature; the strings are not modified.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    FileActions files;
    // An empty path adds no action, so the child inherits that stream from this process.
    if (!stdinFile.empty()) posix_spawn_file_actions_addopen(&files.actions, 0, stdinFile.c_str(), O_RDONLY, 0);
    if (!stdoutFile.empty())
        posix_spawn_file_actions_addopen(&files.actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    if (posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ) != 0) return std::nullopt;
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means trying again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child that failed to exec exits with 127 under glibc's posix_spawnp.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        // Empty entries are skipped: "/usr/bin::/bin" searches just the two named folders, in that
        // order.
        if (!folder.empty()) {
            std::filesystem::path candidate = std::filesystem::path(folder) / name;
            std::error_code ec;
            // Directories can pass the X_OK test too, so the file kind is checked as well.
            if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile,
               const std::filesystem::path& stdoutFile) {
    auto pid = Spawn(argv, stdinFile, stdoutFile);
    return pid ? Wait(*pid) : -1;
}

bool StartProgram(const std::vector<std::string>& argv) {
    auto pid = Spawn(argv, {}, {});
    if (!pid) return false;
    // Without a wait the finished child would stay a zombie for as long as this process runs. The
    // pid is copied because the thread outlives this call.
    std::thread([p = *pid] { Wait(p); }).detach();
    return true;
}

}  // namespace engine
