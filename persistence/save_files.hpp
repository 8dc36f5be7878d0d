#pragma once
// Path pieces of the save-file tree. Folder names taken from settings, callers or files must be
// plain names: they can never lead out of the folder they are meant for.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace persistence {

// Refuses a name with a separator, NUL or ':' and the names "." and ".."; an empty name passes
// when allowEmpty (an empty part adds nothing to a path).
bool IsPlainPathPart(const std::string& part);  // "" is plain
void CheckPathPart(const std::string& part, const char* what, bool allowEmpty = true);

// The folders of the package in the data folder: one per save file ("SaveFile-0" ...) and the
// global data's; every file it writes there ends in kFileExtension.
inline constexpr std::string_view kSaveFileFolderPrefix = "SaveFile-";
inline constexpr std::string_view kGlobalDataFolder = "GlobalData";
inline constexpr std::string_view kFileExtension = ".vsave";

// The two files of a save group: of a scene save when levelName is empty, else of that level's;
// the components file first (kComponentsFile), then the assemblies file (kAssembliesFile).
inline constexpr std::size_t kComponentsFile = 0;
inline constexpr std::size_t kAssembliesFile = 1;
inline std::array<std::string, 2> OwnFileNames(const std::string& levelName) {
    if (levelName.empty()) return {"components.vsave", "assemblies.vsave"};
    return {levelName + ".vsave", "assemblies-" + levelName + ".vsave"};
}

// Files set aside by the data folder after they could not be read carry this in their name.
inline constexpr const char* kSetAsideMarker = ".corrupt";
inline bool IsSetAside(const std::string& path) { return path.find(kSetAsideMarker) != std::string::npos; }

}  // namespace persistence
