// Levels: the saved levels of the current scene, and the scene last saved for a scene group.
#include "engine/files.hpp"
#include "persistence/save_files.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

// Answers two questions from the save folder: which levels are saved, one folder per level, and
// which scene a scene group was last saved in. Both queries call SettleWrites before they look at
// the disk.
std::vector<std::string> Vaultize::GetLevelNames() {
    SettleWrites();
    const std::string levels = engine::JoinPath({GetGlobalFilePath(), "levels"});
    if (!files_->FolderExists(levels)) return {};
    std::vector<std::string> names;
    for (const std::string& folder : files_->ListFolders(levels)) names.push_back(engine::SplitPath(folder).back());
    return names;
}

std::string Vaultize::GetLastSavedScenePath(const std::string& sceneGroupName) {
    SettleWrites();
    const std::string file = GetSceneGroupPathFromName(sceneGroupName) + "/lastScenePath.vsave";
    if (files_->FileExists(file)) return ReadFileText(file);
    EngineLog(LogKind::Warning, "You attempted to load a file that didn't exist (" + file + "), Loading first scene in " +
                                    sceneGroupName + " instead");
    // Without the file, the first scene listed for the group stands in. A group that is unknown or
    // lists no scene throws, so the caller never gets an empty path from here.
    for (const SceneGroup& group : settings_.sceneGroups)
        if (group.name == sceneGroupName) {
            if (group.scenePaths.empty()) throw SerializationError("scene group " + sceneGroupName + " lists no scene");
            return group.scenePaths.front();
        }
    throw SerializationError("no scene group is called " + sceneGroupName);
}

}  // namespace persistence
