/*
 * Loads the text tables of one language into a hash map and answers lookups from it. The
 * constructor hands over to SetLanguage, which checks the name against the folders found by
 * Languages, then passes each table to ReadTable, and that runs every text through Unescape. Text
 * reads the result and notes missing keys in reportedMissing_, which a language switch clears
 * along with the texts.
 */
#include "engine/localization.hpp"

#include <algorithm>
#include <fstream>

#include "engine/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Only a backslash followed by n is replaced; any other backslash, also one at the very end, is
// kept as it stands.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void ReadTable(const fs::path& file, TextTable& texts) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("localisation: cannot read " + file.string());
        return;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // The first '=' splits the line, so the text may hold more of them. Blanks around the key
        // are dropped but the text keeps its own: "title = Hi" gives the key "title" and the text
        // " Hi".
        std::size_t equals = line.find('=');
        std::string_view key = std::string_view(line).substr(first, equals == std::string::npos ? 0 : equals - first);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (equals == std::string::npos || key.empty()) {
            LogWarning("localisation: " + file.string() + ":" + std::to_string(number) + " is not key=text");
            continue;
        }
        // The tables share one map, so a repeated key takes the text read last, also across files.
        auto [it, added] = texts.insert_or_assign(std::string(key), Unescape(std::string_view(line).substr(equals + 1)));
        if (!added) LogWarning("localisation: key '" + it->first + "' is given again in " + file.string());
    }
}

}  // namespace

Localization::Localization(fs::path root, std::string_view language) : root_(std::move(root)), language_(language) {
    if (!SetLanguage(language)) LogError("localisation: no language '" + language_ + "' under " + root_.string());
}

// The reference stays valid until the next successful SetLanguage, which clears the map.
const std::string& Localization::Text(std::string_view key) const {
    static const std::string kEmpty;
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    if (reportedMissing_.insert(std::string(key)).second)
        LogWarning("localisation: no text for '" + std::string(key) + "' in " + language_);
    return kEmpty;
}

bool Localization::SetLanguage(std::string_view language) {
    std::vector<std::string> known = Languages();
    // Nothing has been touched yet, so a refused name leaves the current language in use.
    if (std::find(known.begin(), known.end(), language) == known.end()) return false;
    std::vector<fs::path> tables;
    std::error_code ec;
    for (fs::directory_iterator it(root_ / language, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt" && it->is_regular_file(ec)) tables.push_back(it->path());
    // Directory order is unspecified; sorting fixes which table wins when two give the same key.
    std::sort(tables.begin(), tables.end());
    texts_.clear();
    reportedMissing_.clear();
    for (const auto& table : tables) ReadTable(table, texts_);
    language_ = language;
    return true;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) languages.push_back(it->path().filename().string());
    std::sort(languages.begin(), languages.end());
    return languages;
}

}  // namespace engine
