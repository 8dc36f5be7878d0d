#include "app/folder_in_use.hpp"

#include <nlohmann/json.hpp>

#include "core/settings_manager.hpp"
#include "engine/localization.hpp"
#include "engine/settings.hpp"

namespace {

// Read as bytes, not through the settings store, which would move a damaged file aside: the
// folder is the other copy's.
std::string SavedLanguage(const engine::DataFolder& folder) {
    const std::string file(engine::Settings::kFileName);
    try {
        const auto settings = nlohmann::json::parse(folder.ReadAllText(file), nullptr, false);
        if (!settings.is_object()) return {};
        const auto language = settings.find(SettingsManager::kLanguageKey);
        return language != settings.end() && language->is_string() ? language->get<std::string>() : std::string();
    } catch (const std::exception&) {
        return {};  // missing or unreadable: the default language
    }
}

}  // namespace

std::string FolderInUseMessage(const engine::DataFolder& folder, const std::filesystem::path& assets) {
    engine::Localization texts(assets / "lang");
    if (const std::string language = SavedLanguage(folder); !language.empty()) texts.SetLanguage(language);
    std::string text = texts.Text("folderInUse");
    if (text.empty())  // no texts where the game looked for them
        text = "The data folder {0} is in use by another copy of the game.\n\nClose that copy of the game first.";
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, folder.root().string());
    return text;
}
