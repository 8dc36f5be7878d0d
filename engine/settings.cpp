/*
 * Keeps settings in a map of integers and texts that is filled once from a file and written back
 * only on request. The constructor runs Load, which fills the map, leaves it empty for a missing
 * file, or hands damaged content to SetAside. Getters, setters and deletes touch memory alone, so
 * changes are lost unless Save follows. Once loading sets unreadable_, Save refuses to write for
 * the life of the object.
 */
#include "engine/settings.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"

namespace engine {

Settings::Settings(std::shared_ptr<const DataFolder> folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
    Load();
}

void Settings::Load() {
    std::string text;
    try {
        folder_->RemoveTemporaryFiles(fileName_);
        if (!folder_->FileExists(fileName_)) return;
        // The size is checked before reading, so an oversized file is not pulled into memory; it
        // goes the same way as damaged JSON.
        if (folder_->FileSize(fileName_) > kMaxRecordFileBytes) return SetAside("it is too large to be the settings");
        text = folder_->ReadAllText(fileName_);
    } catch (const FileError& e) {
        // Not damage: the file may be sound. It stays, and nothing is saved over it.
        unreadable_ = true;
        folder_->NoteUnreadable(fileName_);
        LogError(std::string("settings: ") + e.what() + "; starting with empty settings, which are not saved over it");
        return;
    }
    JsonReadResult read = ReadJson(text);
    // An array or a bare number can be valid JSON yet holds no keys, so it is set aside like a
    // parse error.
    if (!read || !read.json->is_object()) return SetAside(read ? "it is not a JSON object" : read.error);
    for (const auto& [key, value] : read.json->items()) {
        if (auto number = JsonAs<std::int32_t>(value))
            values_[key] = *number;
        else if (auto text = JsonAs<std::string>(value))
            values_[key] = *text;
        else
            LogWarning("settings: dropped '" + key + "', which is neither a 32-bit integer nor a text");
    }
}

// Moves the bad file away so that a later Save can write a fresh one under the same name. values_
// is still empty here, since Load returns before storing an entry.
void Settings::SetAside(const std::string& reason) {
    std::string kept = "(could not be moved aside)";
    try {
        kept = folder_->MoveAside(fileName_);
    } catch (const FileError& e) {
        // The bad file still sits under its own name, so Save has to be blocked or it would
        // overwrite it.
        unreadable_ = true;
        kept += std::string(": ") + e.what();
    }
    LogError("settings: '" + fileName_ + "' is unreadable (" + reason + "); kept as '" + kept +
             "'; starting with empty settings");
}

std::int32_t Settings::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
}

void Settings::SetInt(std::string_view key, std::int32_t value) { values_.insert_or_assign(std::string(key), value); }

void Settings::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void Settings::DeleteAll() { values_.clear(); }

bool Settings::Save() const {
    if (unreadable_) {
        LogError("settings: not saved, so as not to replace '" + fileName_ + "', which could not be read");
        return false;
    }
    Json object = Json::object();
    // visit hands over the number or the text in its own type, so Load later reads back the same
    // kind.
    for (const auto& entry : values_) std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
    try {
        folder_->WriteAllText(fileName_, WriteJson(object));
        return true;
    } catch (const FileError& e) {
        LogError(std::string("settings: ") + e.what());
        return false;
    }
}

}  // namespace engine
