#pragma once
// The key-value settings store: ints and strings by key, kept in memory and written by Save() to
// one JSON file in the data folder ({"key": 3, "other": "text"}), replaced atomically. A file that
// does not hold settings is moved aside (see DataFolder::MoveAside), logged, and the store starts
// empty; one whose bytes cannot be read (no permission) stays, and is never saved over. Single
// entries of the wrong kind are dropped with a warning. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/files.hpp"

namespace engine {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Loads the file now (a missing file gives empty settings).
    Settings(std::shared_ptr<const DataFolder> folder, std::string fileName = std::string(kFileName));

    // A key holds one kind at a time; reading it as the other kind gives the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file; false (and an error line in the log) when it cannot be written or when
    // the file found at the start could not be read.
    bool Save() const;

private:
    void Load();
    void SetAside(const std::string& reason);
    bool unreadable_ = false;
    std::shared_ptr<const DataFolder> folder_;
    std::string fileName_;
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> values_;
};

}  // namespace engine
