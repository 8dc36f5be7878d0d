#pragma once
// The persistence engine: saves the persistent objects of the open scene, per save group, into
// JSON-line save files and restores them. One Vaultize serves one scene; the composition root
// provides it to the scene (scene.Provide<Vaultize>) and game code reaches it through the
// scene. All of its state belongs to the main thread except what a running work item reads.
//
// Passes run one at a time: a save or load asked for while one runs waits in a queue, and a
// save asked for while the same save already waits there joins it.
#include <any>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/files.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loading.hpp"
#include "persistence/id_table.hpp"
#include "persistence/settings.hpp"
#include "persistence/task.hpp"
#include "persistence/type_catalog.hpp"
#include "persistence/vaultizable.hpp"

namespace engine {
class BackgroundWriter;
}

namespace persistence {

class PersistentBehaviour;
class PersistentSceneNode;
class GlobalObject;
enum class GlobalDataType;
class Vaultizer;

enum class VaultizationType { Level = 0, Scene = 1 };
enum class LogKind { Info, Warning, Error };

// Misuse and format errors of the package.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Short type names whose capitals end runtime VUIDs.
inline constexpr const char* kPersistentSceneNodeTypeName = "PersistentSceneNode";
inline constexpr const char* kSceneNodeTypeName = "Node";

// The message of a caught error.
std::string ErrorText(const std::exception_ptr& error);
// True for an error of the file system while reading (no permission, an I/O error): the file
// may be sound, so it is neither set aside nor saved over.
bool IsReadFailure(const std::exception_ptr& error);

// An object's text form in messages: "node (Type)" for components, the name for nodes.
std::string TextForm(const engine::Object* object);

struct SceneInfo {
    std::string name = "Game";
    std::string assetPath = "Assets/Scenes/Game.scene";  // folder prefix, path, 6-character extension
};

// One line of a components file: the record type and the line's JSON.
struct LineTuple {
    const TypeInfo* type = nullptr;  // none when the header names no registered record type
    std::string header;
    std::string json;
};

// A method called by handle, on a target with arguments. One that InvokeAsync awaits returns a
// Task<std::any> in its result.
using MethodHandle = std::function<std::any(void* target, const std::vector<std::any>& arguments)>;
// Calls the method, awaits the task it returns and completes with that task's result, wherever
// the task completes. No result, or a task without a result, fails; any other kind of result
// fails with std::bad_any_cast.
Task<std::any> InvokeAsync(const MethodHandle& method, void* target, const std::vector<std::any>& arguments);

class Vaultize {
public:
    using LogSink = std::function<void(LogKind, const std::string&)>;

    // Save files live in `files` (the app's data folder); its root is the persistent data folder.
    Vaultize(engine::Scene& scene, VaultizerSettings settings, std::shared_ptr<const engine::DataFolder> files,
             SceneInfo sceneInfo = {});
    ~Vaultize();
    Vaultize(const Vaultize&) = delete;
    Vaultize& operator=(const Vaultize&) = delete;

    // Passes. In synchronous mode each is complete when the call returns.
    Task<> SaveScene(int groupID = -1);
    Task<> LoadScene(int groupID = -1);
    Task<> SaveLevel(std::string fileName, engine::Node& parent, int groupID = -1);
    Task<> LoadLevel(std::string levelName, engine::Node& parent, bool destroyChildren = false, int groupID = -1);
    Task<> SaveGlobal(GlobalObject& object);
    Task<> LoadGlobal(GlobalObject& object);
    std::vector<std::string> GetLevelNames();
    std::string GetLastSavedScenePath(const std::string& sceneGroupName);
    // Starts loading the scene last saved for the scene group (or the group's first scene)
    // through the scene's SceneLoader; lastSavedScenePath receives its asset path. It loads no
    // saved objects itself.
    std::shared_ptr<engine::AsyncOperation> LoadSceneGroup(const std::string& sceneGroupName, std::string& lastSavedScenePath,
                                                           engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // Waits frame by frame until the operation is done and completes with it; at once when it
    // already is, in either mode.
    Task<std::shared_ptr<engine::AsyncOperation>> WaitUntilDone(std::shared_ptr<engine::AsyncOperation> operation);

    // Main-thread pump: resumes passes waiting for a frame or for a finished work item. The
    // Vaultize node's component calls it once per frame.
    void Pump();
    bool Busy() const { return running_; }
    // Runs frames of the package alone until every queued pass has ended (used at quit).
    void WaitIdle();

    // Logging with the package's prefixes; prints when the settings' debug mode reaches level.
    void Log(std::string_view message, DebugMode level = DebugMode::Off);
    void LogWarning(std::string_view message, DebugMode level = DebugMode::Off);
    void LogError(std::string_view message, DebugMode level = DebugMode::Off);
    // The engine's own log lines (no package prefix, every debug mode).
    void EngineLog(LogKind kind, const std::string& message);
    void SetLogSink(LogSink sink) { logSink_ = std::move(sink); }

    VaultizerSettings& Settings() { return settings_; }
    const VaultizerSettings& Settings() const { return settings_; }
    engine::Scene& scene() const { return scene_; }

    // Scene tracking.
    void OnSceneLoad(SceneInfo info);
    const std::string& CurrentSceneName() const { return currentSceneName_; }
    const std::string& CurrentScenePath() const { return currentScenePath_; }
    static std::string ToEditorBuildSettingsPath(const std::string& assetPath);
    static std::string ToAssetPath(const std::string& path);

    int NameToSaveGroupID(const std::string& name) const;
    std::string SaveGroupIDToName(int id) const;
    int CurrentGroupID() const { return currentGroupID_; }

    // VUIDs and the id map.
    std::string GetRuntimeSafeVUID(const std::string& typeShortName);
    IdTable& CurrentIdTable();
    std::vector<IdTable>& IdMap() { return idMap_; }
    std::optional<std::string> GetVUID(const engine::Object* object) const;
    void TryAddToDictionary(IdTable& table, std::string key, engine::Object* object);
    Task<> UpdateIDMap(const std::vector<IVaultizable*>& objects);
    std::vector<int> GetIDList() const;
    std::vector<int> GetIDListFromGroupID(int groupID) const;
    int RuntimeIdCounter() const { return runtimeIDs_; }

    // Paths (every folder asked for is created).
    std::string PersistentDataPath() const { return files_->root().generic_string(); }
    const engine::DataFolder& Files() const { return *files_; }
    std::string GetSaveFileDataPath(int saveFile) const;
    std::string GetSceneGroupPath(const std::string& scenePath) const;
    std::string GetSceneGroupPathFromName(const std::string& sceneGroupName) const;
    std::string GetCurrentSceneGroupPath() const;
    std::string GetGlobalFilePath() const;
    std::string GetSaveGrouplessFilePath() const;
    std::string GetFilePath(const std::string& fileName) const;
    std::string GetGlobalDataPath(GlobalDataType type, const std::string& fileName) const;
    // Deletes the save files that a whole save replaces (see OwnFilesIn); folders stay.
    void DeleteComponentFiles(VaultizationType type);
    bool DeleteAllSaveFiles();
    bool DeleteSaveFile(int saveFile);

    // Encryption with the settings' key as key and IV.
    std::string EncryptStringToBytes(const std::string& plainText) const;
    std::string DecryptStringFromBytes(const std::string& cipherText) const;

    // Work items: inline in synchronous mode, on the worker thread otherwise; the pass goes on
    // on the main thread.
    Task<> RunTask(std::function<void()> action);
    template <class T>
    Task<T> RunTaskFor(std::function<T()> fn);
    bool AsyncMode() const { return settings_.serializationType != SerializationType::Sync; }

    struct NextFrameAwaiter {
        Vaultize& vault;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { vault.frameWaiters_.push_back(h); }
        void await_resume() const noexcept {}
    };
    NextFrameAwaiter NextFrame() { return {*this}; }
    // Counts one object of a batched loop; true when the loop must wait for the next frame.
    bool BatchFull(int& count) const;

    // The record lines of a file in the making.
    void CompileJson(const TypeInfo& recordType, const std::vector<std::unique_ptr<Vaultizer>>& records);
    void CompileTextLine(const std::vector<std::string>& texts);
    const std::string& JsonToSave() const { return jsonToSave_; }

    // Reading side: split a file's text into lines, and resolve saved references.
    static std::vector<LineTuple> GetTypesAndJsonFromString(const std::string& text);
    std::string ReplaceVUIDs(const std::string& json) const;
    static std::string ReplaceInstanceIDs(const std::string& json, const std::unordered_map<std::string, std::string>& table);
    std::unordered_map<std::string, std::string> BuildReferenceTable() const;
    static std::string GetStringFromTypesAndJson(const std::vector<std::pair<const TypeInfo*, std::string>>& lines);

    // State read by tests and by the records.
    const std::vector<std::string>& SaveFiles() const { return saveFiles_; }
    const std::vector<std::string>& EngineComponentAssemblies() const { return engineComponentAssemblies_; }
    const std::vector<std::string>& EngineComponentNamespaces() const { return engineComponentNamespaces_; }
    const std::string& CurrentLevelName() const { return currentLevelName_; }

private:
    struct Signal;
    struct PassRequest;
    class Worker;
    template <class T>
    struct WorkAwaiter;

    Task<> Enqueue(PassRequest request);
    Task<> RunQueue();
    void ReportRefusedSave(const std::exception_ptr& error);
    Task<> RunPass(const PassRequest& request);
    static Task<> Await(std::shared_ptr<Signal> signal);
    void ResetPassState();
    void RemoveStaleTemporaryFiles();
    void PostCompletion(std::coroutine_handle<> h);

    // Save side.
    Task<> SaveInternal(VaultizationType type);
    Task<> SerializeCurrentScenePath();
    template <class T>
    std::vector<T*> PersistentInScene(VaultizationType type) const;
    std::vector<PersistentBehaviour*> GetPersistentBehavioursInScene(VaultizationType type) const;
    std::vector<PersistentSceneNode*> GetPersistentSceneNodesInScene(VaultizationType type) const;
    bool ShouldBeSerialized(const IVaultizable* object) const;
    Task<> SavePersistentSceneNodes(const std::vector<PersistentSceneNode*>& nodes);
    Task<> SavePersistentBehaviours(const std::vector<PersistentBehaviour*>& behaviours);
    Task<> SerializeComponents(const std::vector<engine::Component*>& components, const TypeInfo* recordType);
    Task<std::vector<std::unique_ptr<Vaultizer>>> CreateArrayOfVaultizers(const std::vector<engine::Component*>& components,
                                                                          const TypeInfo& recordType);
    Task<> SerializeData(VaultizationType type);
    // Writes the line buffer to the file, references rewritten; empties the buffer.
    Task<> WriteToFile(const std::string& fileName);
    // Replaces the file (encrypted when set), unless it already holds exactly these bytes.
    void WriteFileBytes(const std::string& path, const std::string& text);
    // A file a whole save no longer needs.
    void DeletePassFile(const std::string& path);
    // The scene's background writer, which takes a synchronous save's disk work off the main
    // thread (none in the asynchronous mode, which has its own worker, or without one).
    engine::BackgroundWriter* Writer() const;
    // Waits until the files of every save posted to the writer are on disk.
    void SettleWrites() const;
    void PostPassWrites();
    const std::string& Ensure(const std::string& folder) const;
    void ForgetFileCache();
    std::vector<std::string> OwnFilesIn(VaultizationType type) const;
    // Where OwnFilesIn looks, worked out on the main thread, so that the writer can search.
    struct OwnFilesSearch {
        std::vector<std::pair<std::string, std::string>> places;  // (folder, level name)
        std::string levelsFolder;  // of a scene: each folder in it is a level's place
        std::vector<std::string> saveGroups;
    };
    OwnFilesSearch OwnFilesSearchFor(VaultizationType type) const;
    static std::vector<std::string> FindOwnFiles(const engine::DataFolder& files, OwnFilesSearch search);
    // With the writer, a whole save has it search the folder while the pass serialises.
    void FindOwnFilesOnTheWriter(VaultizationType type);
    void RemoveFilesNotWritten(VaultizationType type);
    void LogFileSize(VaultizationType type);

    // Load side.
    Task<> LoadInternal(VaultizationType type);
    Task<> LoadGroup(VaultizationType type, int group);
    void GetSaveFiles(VaultizationType type);
    std::optional<std::vector<LineTuple>> ReadFromFile(const std::string& fileName) const;
    Task<> FillTemporaryJsonTuples(VaultizationType type);
    std::vector<std::string> ReadAssemblyLine(const std::vector<LineTuple>& lines, size_t index) const;
    void Prune(int group);
    Task<> LoadComponents();
    Task<> LoadReferences();
    const TypeInfo& GetTypeFromVaultizerType(const TypeInfo& recordType) const;
    void LoadObjectsDynamically(const TypeInfo& componentType, const Vaultizer& record);
    std::vector<std::unique_ptr<Vaultizer>> ReadRecords(const LineTuple& line);
    // The group's files that are there, and what becomes of them after a failed load: the
    // components file set aside when damaged, both kept in place (and never saved over) when
    // they could not be read.
    std::vector<std::string> GroupFiles(VaultizationType type, int group);
    void SetAside(VaultizationType type, int group, const std::exception_ptr& error);
    void KeepUnread(VaultizationType type, int group, const std::exception_ptr& error);
    void ReadAssemblies(const std::string& fileName);
    void KeepCopyOfRepeats(VaultizationType type);
    std::string ReadFileText(const std::string& path) const;

    engine::Scene& scene_;
    VaultizerSettings settings_;
    LogSink logSink_;
    std::unique_ptr<Worker> worker_;
    class PumpComponent;
    std::shared_ptr<Vaultize*> self_ = std::make_shared<Vaultize*>(this);

    // Scene tracking and paths.
    std::string currentSceneName_;
    std::string currentScenePath_;
    std::shared_ptr<const engine::DataFolder> files_;
    std::set<std::string> refusedSaves_;  // paths a save was refused at, told as failing until a save passes
    mutable std::mutex fileCacheMutex_;  // the worker asks for paths and writes files too
    mutable std::set<std::string> knownFolders_;
    mutable std::unordered_map<std::string, std::string> lastWritten_;
    std::set<std::string> unreadFiles_;  // could not be read at load: never written over
    std::map<std::string, SceneGroup> sceneToLoadingSceneMap_;

    // State of the running pass.
    int currentGroupID_ = -1;
    std::string currentLevelName_;
    engine::Node* currentParent_ = nullptr;
    std::string jsonToSave_;
    std::vector<IdTable> idMap_;
    std::vector<std::optional<std::vector<LineTuple>>> tempTuples_;
    std::vector<std::vector<std::unique_ptr<Vaultizer>>> readLines_;  // records read by LoadComponents
    std::vector<std::string> repeatedVUIDs_;  // of records LoadComponents dropped as repeats
    std::vector<std::string> saveFiles_;
    std::vector<std::string> writtenFiles_;
    // The save pass's file work for the writer, in order (a write, or a delete without bytes);
    // set only while a pass with a writer runs.
    struct FileOp {
        std::string path;
        std::optional<std::string> bytes;
    };
    std::optional<std::vector<FileOp>> writeBehind_;
    // What the writer found of OwnFilesIn as a whole save with the writer began; its writes
    // delete those the pass did not write.
    struct OwnFilesFound {
        std::vector<std::string> paths;
        std::exception_ptr error;
    };
    std::shared_ptr<OwnFilesFound> ownFilesBefore_;
    std::vector<std::string> engineComponentAssemblies_;
    std::vector<std::string> engineComponentNamespaces_;
    int runtimeIDs_ = 0;
    bool staleFilesRemoved_ = false;

    // Pass queue and frame pump.
    std::deque<PassRequest> pending_;
    bool running_ = false;
    Task<> runner_;
    std::vector<std::coroutine_handle<>> frameWaiters_;
    std::mutex completedMutex_;
    std::condition_variable completedCv_;
    std::vector<std::coroutine_handle<>> completed_;
};

// ---- work items ----

template <class T>
struct Vaultize::WorkAwaiter {
    Vaultize& vault;
    std::function<T()> fn;
    std::optional<T> result;
    std::exception_ptr error;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    T await_resume() {
        if (error) std::rethrow_exception(error);
        return std::move(*result);
    }
};

class Vaultize::Worker {
public:
    Worker();
    ~Worker();
    void Post(std::function<void()> job);

private:
    void Run();
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

template <class T>
void Vaultize::WorkAwaiter<T>::await_suspend(std::coroutine_handle<> h) {
    vault.worker_->Post([this, h] {
        try {
            result.emplace(fn());
        } catch (...) {
            error = std::current_exception();
        }
        vault.PostCompletion(h);
    });
}

template <class T>
Task<T> Vaultize::RunTaskFor(std::function<T()> fn) {
    if (!AsyncMode()) co_return fn();
    // Named, not a temporary: GCC 12 destroys temporaries of a co_await expression twice.
    WorkAwaiter<T> awaiter{*this, std::move(fn), std::nullopt, nullptr};
    co_return co_await awaiter;
}

}  // namespace persistence
