#pragma once
// The save-to-file facility: one whole record (JSON text or any bytes) per named file in the data
// folder. Every call finishes before it returns and reports a result with a message. Saving
// replaces the file atomically. With `encode` the file is AES-128-CBC encrypted under the key
// given at construction (a setting, see SaveFileKeyFromSettings), in the form
//   4 bytes magic 0x89 'H' 'I' 'E' | 16 bytes random IV | cipher text
// Loading recognises that form by its magic, so a file written either way reads back.
// A file that cannot be decoded is reported as Error; the caller keeps it with
// DataFolder::MoveAside before it saves over it. A file whose bytes cannot be read at all (no
// permission) is an Error marked `unreadable`: it may be sound, so it is left where it is.
// Loading first clears the temporary files that a write cut off by a crash left behind.
#include <memory>
#include <string>
#include <string_view>

#include "engine/aes.hpp"
#include "engine/files.hpp"

namespace engine {

class Settings;

enum class SaveResult { Success = 0, Error = 1, EmptyData = 2 };
std::string_view SaveResultName(SaveResult result);  // "Success", "Error", "EmptyData"

struct SaveOutcome {
    SaveResult result;
    std::string message;
};

struct LoadOutcome {
    SaveResult result;
    std::string data;  // the whole record on Success, "" otherwise
    std::string message;
    bool unreadable = false;  // Error: the file is there but its bytes could not be read
};

class FileSaver {
public:
    FileSaver(std::shared_ptr<const DataFolder> folder, const AesBlock& key);

    // EmptyData (nothing written) for empty data.
    SaveOutcome Save(std::string_view path, std::string_view data, bool encode) const;
    // EmptyData when there is no file or it is empty; Error when it cannot be read or decoded.
    LoadOutcome Load(std::string_view path) const;
    // Success also when there was no file.
    SaveOutcome Delete(std::string_view path) const;

private:
    std::shared_ptr<const DataFolder> folder_;
    AesBlock key_;
};

// The setting that holds the key as 32 hex digits, and its default.
inline constexpr std::string_view kSaveFileKeySetting = "SaveFileKey";
inline constexpr std::string_view kDefaultSaveFileKeyHex = "6b3f1ad29c4e8570b1d6e2a94f07c385";
// The key from the settings, or the default (with a warning) when the setting is not 32 hex digits.
AesBlock SaveFileKeyFromSettings(const Settings& settings);

}  // namespace engine
