#pragma once
// The one function every fuzz target defines: libFuzzer calls it with each input it makes, and
// the replay program (replay_main.cpp) with each file of a regression corpus. An input may do
// anything to the loader but crash it, leak or touch undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A data folder of its own for the whole run, under the system's temporary folder.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("hi-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return p;
    }();
    return folder;
}

// Writes a file as it is, past the data folder: no flush to disk, for speed.
inline void Put(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace fuzz
