#pragma once
// Localised texts by key. Every language is a folder <root>/<Language>/ (root is assets/lang) of
// *.txt tables, one per area, read in name order. A table line is `key=text`; "\n" in the text
// is a line break; lines starting with '#' and blank lines are skipped. A missing key gives the
// empty text (logged once per key).
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Texts by key, looked up many times a frame: hashed, and found by a string_view without making
// a string.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using TextTable = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

class Localization {
public:
    Localization(std::filesystem::path root, std::string_view language = "English");

    const std::string& Text(std::string_view key) const;
    const std::string& LanguageName() const { return language_; }
    // Switches to one of Languages(); false, and nothing changes, for any other name.
    bool SetLanguage(std::string_view language);
    // The language folders under the root, sorted.
    std::vector<std::string> Languages() const;

private:
    std::filesystem::path root_;
    std::string language_;
    TextTable texts_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
