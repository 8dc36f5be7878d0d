// The layers: every #include of the engine, the game and the composition root against the
// allowed-dependency table in layers.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "folder: items" lines; a key naming a file adds to its folder's items for that file.
class LayerRules {
public:
    // Splits each line at its first colon: "engine/sdl: engine engine/sdl <SDL" gives the key
    // "engine/sdl" and three items. Blank lines, lines starting with "#" and lines with no colon
    // are skipped.
    explicit LayerRules(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::istringstream items(line.substr(colon + 1));
            // The lookup creates the entry even when no items follow, so such a folder still
            // counts as listed, and a key given twice gathers the items of both lines.
            std::set<std::string>& allowed = lines_[line.substr(0, colon)];
            for (std::string item; items >> item;) allowed.insert(item);
        }
    }

    std::vector<std::string> folders() const {
        std::vector<std::string> result;
        // A dot marks a key as a file, so "core/driver.cpp" is left out and a folder with a dot in
        // its name would be too.
        for (const auto& [key, items] : lines_)
            if (key.find('.') == std::string::npos) result.push_back(key);
        return result;
    }

    // Empty when the file may include the header; else why not.
    std::string Check(const std::string& file, char bracket, const std::string& header) const {
        const auto folder = lines_.find(FolderOf(file));
        if (folder == lines_.end()) return file + ": its folder has no line in layers.txt";
        // A copy, so that what a file's own line adds below reaches no other file of the folder.
        std::set<std::string> allowed = folder->second;
        if (const auto own = lines_.find(file); own != lines_.end()) allowed.insert(own->second.begin(), own->second.end());
        if (bracket == '<') {
            // Headers with neither a slash nor a final ".h", such as <vector>, pass for every
            // listed folder; <unistd.h> and <sys/stat.h> must match an item.
            const bool standard = header.find('/') == std::string::npos && !header.ends_with(".h");
            if (standard) return "";
            // Items with "<" are prefixes: "<SDL" admits both SDL.h and SDL2/SDL.h, while "<sys/"
            // admits sys/stat.h but not unistd.h.
            for (const std::string& item : allowed)
                if (item[0] == '<' && header.starts_with(item.substr(1))) return "";
            return file + ": <" + header + "> is not among its libraries";
        }
        // Must come before the folder lookup, which reads only the start of the path:
        // "core/../progression/x.hpp" would otherwise pass as core.
        if (header.find("..") != std::string::npos) return file + ": \"" + header + "\" climbs out of the tree";
        if (header.find('/') == std::string::npos) return file + ": \"" + header + "\" names no folder";
        // The match is exact and a folder gets no implicit right to itself, so each line must also
        // name its own folder.
        if (!allowed.contains(FolderOf(header))) return file + ": \"" + header + "\" is in a layer it may not use";
        return "";
    }

    // The front end is a layer of its own, so allowing "engine" does not allow "engine/sdl". Any
    // other path is cut at its first slash, and one without a slash comes back whole.
    static std::string FolderOf(const std::string& path) {
        if (path.starts_with("engine/sdl/")) return "engine/sdl";
        return path.substr(0, path.find('/'));
    }

private:
    std::map<std::string, std::set<std::string>> lines_;
};

// The constructor reads the stream to its end and keeps its own strings, so the local stream may
// go.
LayerRules Rules(const std::string& text) {
    std::istringstream in(text);
    return LayerRules(in);
}

TEST(Layers, TheRulesRefuseWhatCrossesALayer) {
    const LayerRules rules = Rules(
        "# a comment: engine\n"
        "engine: engine <sys/\n"
        "engine/sdl: engine engine/sdl <SDL\n"
        "core: engine core\n"
        "core/driver.cpp: progression\n"
        "progression: engine core progression\n");
    struct Case {
        const char* file;
        char bracket;
        const char* header;
        bool allowed;
    } cases[] = {
        {"engine/scene.cpp", '"', "engine/scene.hpp", true},
        {"engine/scene.cpp", '"', "core/idle_game.hpp", false},      // the engine knows no game
        {"engine/scene.cpp", '"', "engine/sdl/renderer.hpp", false}, // nor its own front end
        {"engine/sdl/renderer.cpp", '"', "engine/scene.hpp", true},
        {"engine/sdl/renderer.cpp", '<', "SDL.h", true},
        {"core/tap.cpp", '<', "SDL.h", false},                        // the game never calls SDL
        {"core/tap.cpp", '<', "SDL2/SDL.h", false},
        {"core/tap.cpp", '"', "engine/sdl/renderer.hpp", false},
        {"core/tap.cpp", '<', "vector", true},
        {"core/tap.cpp", '<', "unistd.h", false},
        {"engine/files.cpp", '<', "sys/stat.h", true},
        {"core/tap.cpp", '"', "progression/upgrade_manager.hpp", false},
        {"core/driver.cpp", '"', "progression/upgrade_manager.hpp", true},  // its own line
        {"progression/shop.cpp", '"', "core/idle_game.hpp", true},
        {"progression/shop.cpp", '"', "../core/idle_game.hpp", false},  // climbs, even to a folder it may use
        {"engine/scene.cpp", '"', "../core/idle_game.hpp", false},
        {"core/tap.cpp", '<', "../engine/scene.hpp", false},
        {"progression/shop.cpp", '"', "idle_game.hpp", false},
        {"worlds/hub.cpp", '"', "core/idle_game.hpp", false},          // no line for the folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.Check(c.file, c.bracket, c.header).empty(), c.allowed) << c.file << " includes " << c.header;
}

TEST(Layers, EveryIncludeKeepsToTheLayers) {
    const fs::path root = HI_SOURCE_DIR;
    std::ifstream table(root / "layers.txt");
    ASSERT_TRUE(table) << "layers.txt is missing";
    const LayerRules rules(table);

    // Group 1 is the opening bracket and group 2 the path. The anchor keeps out includes behind
    // "//".
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> refused;
    int files = 0;
    for (const std::string& folder : rules.folders()) {
        // Does not descend: the files of engine/sdl are reached through that folder's own key.
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            ++files;
            // Rebuilt relative to the root, in the form the table's file keys have.
            const std::string file = folder + "/" + entry.path().filename().string();
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, m, include))
                    if (std::string why = rules.Check(file, m[1].str()[0], m[2]); !why.empty()) refused.push_back(why);
        }
    }
    // A scan that found hardly any files would refuse nothing and pass, hence the lower bound.
    EXPECT_GT(files, 200);
    std::string list;
    for (const std::string& why : refused) list += "\n  " + why;
    EXPECT_TRUE(refused.empty()) << "includes against layers.txt:" << list;

    // A new folder of sources needs its line, or nothing would check it.
    const std::set<std::string> outside = {"tests", "bench", "build", "scripts", "docs", "assets"};
    const auto listed = rules.folders();
    // Looks only at the top level, where engine/sdl is covered by "engine"; hidden folders are
    // skipped.
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name[0] == '.' || outside.contains(name)) continue;
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << "/ has no line in layers.txt";
    }
}

}  // namespace
