// The folder tree of the save files, relative to the app's data folder.
#include "engine/files.hpp"
#include "persistence/save_files.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

// Folders are made once per run; each pass asks for the same few many times.
const std::string& Vaultize::Ensure(const std::string& folder) const {
    std::lock_guard lock(fileCacheMutex_);
    if (knownFolders_.insert(folder).second) {
        try {
            files_->CreateFolders(folder);
        } catch (...) {
            knownFolders_.erase(folder);
            throw;
        }
    }
    return folder;
}

std::string Vaultize::GetSaveFileDataPath(int saveFile) const {
    return Ensure(std::string(kSaveFileFolderPrefix) + std::to_string(saveFile));
}

std::string Vaultize::GetSceneGroupPath(const std::string& scenePath) const {
    auto it = sceneToLoadingSceneMap_.find(scenePath);
    return it == sceneToLoadingSceneMap_.end() ? "no-group" : it->second.name;
}

std::string Vaultize::GetSceneGroupPathFromName(const std::string& sceneGroupName) const {
    CheckPathPart(sceneGroupName, "scene group", false);
    return Ensure(engine::JoinPath({GetSaveFileDataPath(settings_.selectedSaveFile), sceneGroupName}));
}

std::string Vaultize::GetCurrentSceneGroupPath() const {
    std::string group = GetSceneGroupPath(currentScenePath_);
    CheckPathPart(group, "scene group", false);
    return Ensure(engine::JoinPath({GetSaveFileDataPath(settings_.selectedSaveFile), group}));
}

std::string Vaultize::GetGlobalFilePath() const {
    CheckPathPart(currentSceneName_, "scene name", false);
    return Ensure(engine::JoinPath({GetCurrentSceneGroupPath(), currentSceneName_}));
}

std::string Vaultize::GetSaveGrouplessFilePath() const {
    if (currentLevelName_.empty()) return Ensure(engine::JoinPath({GetGlobalFilePath(), "data"}));
    CheckPathPart(currentLevelName_, "level name", false);
    return Ensure(engine::JoinPath({GetGlobalFilePath(), "levels", currentLevelName_}));
}

std::string Vaultize::GetFilePath(const std::string& fileName) const {
    std::string group = SaveGroupIDToName(currentGroupID_);
    CheckPathPart(group, "save group", true);
    CheckPathPart(fileName, "file name", false);
    return engine::JoinPath({Ensure(engine::JoinPath({GetSaveGrouplessFilePath(), group})), fileName});
}

// What earlier passes wrote in the folder that a whole save replaces: the two files of every
// save group (of the scene and of each of its levels, or of the one level), and the leftovers of
// writes cut off by a crash. Nothing else is ever named here: not a player's copy beside them,
// not a folder that no save group names, not what lies behind a link out of the data folder.
std::vector<std::string> Vaultize::OwnFilesIn(VaultizationType type) const { return FindOwnFiles(*files_, OwnFilesSearchFor(type)); }

Vaultize::OwnFilesSearch Vaultize::OwnFilesSearchFor(VaultizationType type) const {
    OwnFilesSearch search;
    search.saveGroups = settings_.saveGroups;
    if (type == VaultizationType::Scene) {
        const std::string scene = GetGlobalFilePath();
        search.places.emplace_back(engine::JoinPath({scene, "data"}), "");
        search.levelsFolder = engine::JoinPath({scene, "levels"});
    } else if (type == VaultizationType::Level) {
        search.places.emplace_back(GetSaveGrouplessFilePath(), currentLevelName_);
    } else {
        throw SerializationError("Serialization Type not implemented");
    }
    return search;
}

std::vector<std::string> Vaultize::FindOwnFiles(const engine::DataFolder& files, OwnFilesSearch search) {
    if (!search.levelsFolder.empty() && files.FolderExists(search.levelsFolder))
        for (const std::string& folder : files.ListFolders(search.levelsFolder))
            search.places.emplace_back(folder, engine::SplitPath(folder).back());
    std::set<std::string> found;
    for (const auto& [folder, level] : search.places)
        for (const std::string& group : search.saveGroups) {
            const std::string at = engine::JoinPath({folder, group});
            if (group.empty() || !IsPlainPathPart(group) || !files.IsInside(at)) continue;
            for (const std::string& file : files.ListFileNames(at))
                for (const std::string& own : OwnFileNames(level))
                    if (file == own || engine::DataFolder::IsTemporaryFileOf(file, own)) found.insert(engine::JoinPath({at, file}));
        }
    return {found.begin(), found.end()};
}

void Vaultize::DeleteComponentFiles(VaultizationType type) {
    SettleWrites();
    for (const std::string& path : OwnFilesIn(type)) files_->DeleteFile(path);
    ForgetFileCache();
}

void Vaultize::ForgetFileCache() {
    std::lock_guard lock(fileCacheMutex_);
    knownFolders_.clear();
    lastWritten_.clear();
}

bool Vaultize::DeleteAllSaveFiles() {
    SettleWrites();
    ForgetFileCache();
    try {
        for (const auto& folder : files_->ListFolders("")) files_->DeleteFolder(folder);
        return true;
    } catch (const std::exception& e) {
        LogError(e.what());
        return false;
    }
}

bool Vaultize::DeleteSaveFile(int saveFile) {
    SettleWrites();
    ForgetFileCache();
    try {
        files_->DeleteFolder(GetSaveFileDataPath(saveFile));
        return true;
    } catch (const std::exception& e) {
        LogError(e.what());
        return false;
    }
}

}  // namespace persistence
