#pragma once
// Turns a file into one that is there but whose bytes cannot be read: no read permission, or,
// for a user whom permissions do not stop (root), a link to a file that fails every read.
#include <unistd.h>

#include <filesystem>

namespace test {

inline void MakeUnreadable(const std::filesystem::path& file) {
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (::access(file.c_str(), R_OK) != 0) return;
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/self/mem", file);  // reading offset 0 fails with EIO
}

}  // namespace test
