/*
 * Looks up translated text for the Friend and puts the player's name into it after translation, so
 * a translation can place the name anywhere or repeat it.
 */
#include "companion/friend_text.hpp"

#include "companion/friend_manager.hpp"
#include "core/player_data.hpp"
#include "core/start_menu_manager.hpp"
#include "engine/localization.hpp"

std::string Translate(const FriendManager& f, const std::string& key) {
    return f.scene().Get<engine::Localization>().Text(key);
}

std::string NameForDisplay(const FriendManager& f) { return FriendNameForDisplay(f.data->friendName); }

std::string DialogueText(const FriendManager& f, const std::string& key) {
    static constexpr std::string_view kName = "{name}";
    std::string text = Translate(f, key);
    const std::string name = NameForDisplay(f);
    // The search resumes past the inserted name, so a name that itself held "{name}" cannot be
    // expanded without end.
    for (size_t at = text.find(kName); at != std::string::npos; at = text.find(kName, at + name.size()))
        text.replace(at, kName.size(), name);
    return text;
}
