// The set-up script on a machine whose package manager is busy: it waits for the other run's
// locks instead of failing at once. The package tools are stand-ins on PATH that report every
// package missing and hold the package lists' lock for the first update.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

void WriteTool(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SetupScript, WaitsForAnotherPackageManagersLocks) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "bin", log = dir.path() / "apt.log";
    fs::create_directories(bin);
    WriteTool(bin / "dpkg-query", "exit 1\n");
    WriteTool(bin / "sudo", "exec \"$@\"\n");
    WriteTool(bin / "apt-get",
              "echo \"$*\" >> '" + log.string() + "'\n"
              "if [[ \" $* \" == *\" update \"* ]] && [ \"$(grep -c update '" + log.string() + "')\" -eq 1 ]; then\n"
              "  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)' >&2\n"
              "  exit 100\n"
              "fi\n");
    const std::string command = "PATH='" + bin.string() + "':\"$PATH\" bash '" + std::string(HI_SOURCE_DIR) +
                                "/scripts/setup.sh' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    const int status = pclose(pipe);

    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("waiting"), std::string::npos) << "the wait is announced: " << out;
    const std::string calls = ReadAll(log);
    EXPECT_NE(calls.find("update -qq\nupdate -qq\n"), std::string::npos) << "the update is tried again: " << calls;
    EXPECT_NE(calls.find("install -y -qq -o DPkg::Lock::Timeout="), std::string::npos)
        << "the install waits for the dpkg lock: " << calls;
}

}  // namespace
