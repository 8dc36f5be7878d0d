/*
 * Saves and loads GlobalObject assets as JSON files named after their type. SaveGlobal builds the
 * whole JSON before a task writes it; LoadGlobal reads the text in a task and applies it to the
 * object after resuming. Both log a failure and rethrow it to whoever awaits them. Separately,
 * Provide fills a registry that Get searches by type name.
 */
#include "persistence/global_data.hpp"

#include <fmt/format.h>

#include <chrono>

#include "engine/json.hpp"
#include "persistence/save_files.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

// The map is built on first use, so it is ready even for a call made during static initialisation.
std::map<std::string, std::shared_ptr<GlobalObject>>& GlobalObject::Assets() {
    static std::map<std::string, std::shared_ptr<GlobalObject>> assets;
    return assets;
}

void GlobalObject::Provide(std::shared_ptr<GlobalObject> asset) {
    // The key is read before asset is moved from. A second asset of the same type name replaces
    // the first.
    std::string key = asset->TypeName();
    Assets()[key] = std::move(asset);
}

// The pointer does not own the asset: a later Provide for the same type name can end its life.
GlobalObject* GlobalObject::Get(const std::string& typeName) {
    auto it = Assets().find(typeName);
    return it == Assets().end() ? nullptr : it->second.get();
}

std::string Vaultize::GetGlobalDataPath(GlobalDataType type, const std::string& fileName) const {
    CheckPathPart(fileName, "global data file", false);
    // A per-save path follows the save file selected at the moment of the call, so a later
    // selection gives another path.
    std::string folder = type == GlobalDataType::PerSaveFile
                             ? engine::JoinPath({GetSaveFileDataPath(settings_.selectedSaveFile), kGlobalDataFolder})
                             : std::string(kGlobalDataFolder);
    return engine::JoinPath({Ensure(folder), fileName});
}

namespace {

GlobalDataType MarkerOf(const GlobalObject& object) {
    auto marker = object.SerializeGlobalData();
    if (!marker) throw SerializationError(fmt::format("Type {} must implement SerializeGlobalData Attribute", object.TypeName()));
    return *marker;
}

}  // namespace

Task<> Vaultize::SaveGlobal(GlobalObject& object) {
    std::exception_ptr error;
    try {
        const GlobalDataType type = MarkerOf(object);
        std::string json;
        JsonOut out(json);
        // The object is fully written out here and the task gets a copy of the text, so changes
        // made during the write do not reach the file. The object itself must outlive the
        // coroutine, which reads its name afterwards.
        object.WriteJson(out);
        Log("Saving " + object.name, DebugMode::Informational);
        const auto start = std::chrono::steady_clock::now();
        const long long startFrame = scene_.time.frameCount;
        // Fixed before the task starts, so selecting another save file meanwhile does not redirect
        // the write.
        const std::string path = GetGlobalDataPath(type, object.TypeName() + ".vsave");
        std::function<void()> work = [this, path, json] { WriteFileBytes(path, json); };
        co_await RunTask(std::move(work));
        Log(fmt::format("{0} has been succesfully saved! ({1} seconds or ({2} frames))", object.name,
                        std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(),
                        scene_.time.frameCount - startFrame));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        LogError(object.name + " save was interrupted by the following exception: " + ErrorText(error));
        std::rethrow_exception(error);
    }
}

Task<> Vaultize::LoadGlobal(GlobalObject& object) {
    std::exception_ptr error;
    // Declared outside the try for the error handling below: while it is still empty, the failure
    // came before a path was known and there is no file to move.
    std::string path;
    try {
        const GlobalDataType type = MarkerOf(object);
        Log("Loading " + object.name, DebugMode::Informational);
        const auto start = std::chrono::steady_clock::now();
        const long long startFrame = scene_.time.frameCount;
        path = GetGlobalDataPath(type, object.TypeName() + ".vsave");
        std::function<std::string()> work = [this, path] {
            // A missing file ends in the error branch too, but the FileExists test there keeps
            // MoveAside from running.
            if (!files_->FileExists(path))
                throw SerializationError("You attempted to load a file that didn't exist (" + path +
                                         "), this may be caused by trying to load a save file without having it saved first");
            return ReadFileText(path);
        };
        std::string text = co_await RunTaskFor(std::move(work));
        std::string why;
        std::optional<Json> doc = engine::ReadJsonAs<Json>(text, why);
        // Valid JSON of another shape is refused as well: a file holding [] parses, fails
        // is_object and is then moved aside.
        if (!doc || !doc->is_object()) throw SerializationError("the global data file is not a JSON object " + why);
        // An exception from here also moves the file aside unless it counts as a read failure, and
        // the object may then be partly filled.
        object.ReadJson(*doc);
        Log(fmt::format("{0} has been succesfully loaded! ({1} seconds or ({2} frames)", object.name,
                        std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(),
                        scene_.time.frameCount - startFrame));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // A file that is there but does not read is kept aside, so no later save overwrites it;
        // one whose bytes cannot be read at all (no permission) is no damage and stays.
        if (!path.empty() && files_->FileExists(path) && !IsReadFailure(error)) files_->MoveAside(path);
        LogError(object.name + " load was interrupted by the following exception: " + ErrorText(error));
        std::rethrow_exception(error);
    }
}

}  // namespace persistence
