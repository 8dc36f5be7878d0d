#pragma once
// Path pieces of the save-file tree. Folder names taken from settings, callers or files must be
// plain names: they can never lead out of the folder they are meant for.
#include <array>
#include <string>

namespace persistence {

// Refuses a name with a separator, NUL or ':' and the names "." and ".."; an empty name passes
// when allowEmpty (an empty part adds nothing to a path).
bool IsPlainPathPart(const std::string& part);  // "" is plain
void CheckPathPart(const std::string& part, const char* what, bool allowEmpty = true);

// The two files of a save group: of a scene save when levelName is empty, else of that level's.
inline std::array<std::string, 2> OwnFileNames(const std::string& levelName) {
    if (levelName.empty()) return {"components.vsave", "assemblies.vsave"};
    return {levelName + ".vsave", "assemblies-" + levelName + ".vsave"};
}

// Files set aside by the data folder after they could not be read carry this in their name.
inline constexpr const char* kSetAsideMarker = ".corrupt";
inline bool IsSetAside(const std::string& path) { return path.find(kSetAsideMarker) != std::string::npos; }

}  // namespace persistence
