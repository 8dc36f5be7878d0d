// A second copy of the game tells the player, in the language they chose, that another copy
// holds the data folder, and leaves that folder as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/folder_in_use.hpp"
#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FolderInUse, SpeaksTheSavedLanguageAndTouchesNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> settings;  // the settings file's bytes, if there is one
        const char* opening;
    };
    const Case cases[] = {
        {"no settings yet", std::nullopt, "The data folder "},
        {"Portuguese chosen", R"({"Language": "Portuguese", "Music": 1})", "A pasta de dados "},
        {"English chosen", R"({"Language": "English"})", "The data folder "},
        {"a language the game lacks", R"({"Language": "Klingon"})", "The data folder "},
        {"the language not a text", R"({"Language": 3})", "The data folder "},
        {"a damaged file", "{\"Language\": \"Portug", "The data folder "},
    };
    const std::filesystem::path assets = std::filesystem::path(HI_SOURCE_DIR) / "assets";
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::filesystem::path file = dir.path() / "settings.json";
        if (c.settings) std::ofstream(file, std::ios::binary) << *c.settings;
        engine::LogCapture quiet;
        const std::string message = FolderInUseMessage(engine::DataFolder(dir.path()), assets);
        EXPECT_EQ(message.rfind(c.opening + dir.path().string(), 0), 0u) << c.name << ": " << message;
        EXPECT_NE(message.find('\n'), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(message.find("folderInUse"), std::string::npos) << c.name;  // no key shown as text
        if (c.settings) {
            EXPECT_EQ(Contents(file), *c.settings) << c.name;
        }
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, c.settings ? 1u : 0u) << c.name;  // nothing made or moved aside
    }
}

}  // namespace
