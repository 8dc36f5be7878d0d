#include "persistence/vaultize.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/log.hpp"
#include "persistence/node_record.hpp"
#include "persistence/persistent_behaviour.hpp"
#include "persistence/save_files.hpp"

namespace persistence {

// ---- frame pump ----

// Runs last in every frame, and last at quit, so the save asked for at quit ends before the
// process does.
class Vaultize::PumpComponent : public engine::Component {
public:
    std::shared_ptr<Vaultize*> owner;
    void Update() override {
        if (*owner) (*owner)->Pump();
    }
    void OnApplicationQuit() override {
        if (*owner) (*owner)->WaitIdle();
    }
};

struct Vaultize::Signal {
    bool done = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    void Complete(std::exception_ptr e) {
        done = true;
        error = std::move(e);
        for (auto h : std::exchange(waiters, {})) h.resume();
    }
};

struct Vaultize::PassRequest {
    enum class Op { Save, Load };
    PassRequest(Op o, VaultizationType t, int g) : op(o), type(t), groupID(g) {}
    Op op = Op::Save;
    VaultizationType type = VaultizationType::Scene;
    int groupID = -1;
    std::string levelName;
    engine::Node* parent = nullptr;
    bool destroyChildren = false;
    std::shared_ptr<Signal> signal = std::make_shared<Signal>();
};

Vaultize::Worker::Worker() : thread_([this] { Run(); }) {}

Vaultize::Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void Vaultize::Worker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
}

void Vaultize::Worker::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

Vaultize::Vaultize(engine::Scene& scene, VaultizerSettings settings, std::shared_ptr<const engine::DataFolder> files,
                   SceneInfo sceneInfo)
    : scene_(scene),
      settings_(std::move(settings)),
      logSink_([](LogKind kind, const std::string& text) {
          engine::Log(kind == LogKind::Info      ? engine::LogLevel::Info
                      : kind == LogKind::Warning ? engine::LogLevel::Warning
                                                 : engine::LogLevel::Error,
                      text);
      }),
      worker_(std::make_unique<Worker>()),
      files_(std::move(files)) {
    PersistentSceneNodeVaultizer::Type();
    PersistentSceneNodeType();
    TypeCatalog::TextType();
    engine::Node& node = scene_.CreateNode("Vaultize");
    node.dontDestroyOnLoad = true;
    auto& pump = node.AddComponent<PumpComponent>();
    pump.owner = self_;
    pump.executionOrder = std::numeric_limits<int>::max();
    Log("Save-file path: " + PersistentDataPath(), DebugMode::Developer);
    OnSceneLoad(std::move(sceneInfo));
}

// The scene may already be gone: nothing here touches it. A pass still running is abandoned
// once the worker has ended; the owner waits for it first (WaitIdle, as the quit does).
Vaultize::~Vaultize() {
    *self_ = nullptr;
    worker_.reset();
}

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

bool IsReadFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::FileError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// ---- logging ----

void Vaultize::Log(std::string_view message, DebugMode level) {
    if (static_cast<int>(settings_.debugMode) >= static_cast<int>(level))
        logSink_(LogKind::Info, fmt::format("<b><color=#7cffed><i>VT</i> \u2192</color></b> {}", message));
}

void Vaultize::LogWarning(std::string_view message, DebugMode level) {
    if (static_cast<int>(settings_.debugMode) >= static_cast<int>(level))
        logSink_(LogKind::Warning, fmt::format("<b><color=#ffc107><i>VT</i> \u2192</color></b> {}", message));
}

void Vaultize::LogError(std::string_view message, DebugMode level) {
    if (static_cast<int>(settings_.debugMode) >= static_cast<int>(level))
        logSink_(LogKind::Error, fmt::format("<b><color=#ff625a><i>VT</i> \u2192</color></b> {}", message));
}

void Vaultize::EngineLog(LogKind kind, const std::string& message) { logSink_(kind, message); }

// ---- scene tracking and save groups ----

void Vaultize::OnSceneLoad(SceneInfo info) {
    idMap_.clear();
    currentSceneName_ = std::move(info.name);
    currentScenePath_ = ToEditorBuildSettingsPath(info.assetPath);
}

std::string Vaultize::ToEditorBuildSettingsPath(const std::string& assetPath) {
    // "Assets/" in front and a 6-character extension behind.
    if (assetPath.size() < 13) throw std::out_of_range("scene path is too short: " + assetPath);
    return assetPath.substr(7, assetPath.size() - 13);
}

std::string Vaultize::ToAssetPath(const std::string& path) { return "Assets/" + path + ".scene"; }

int Vaultize::NameToSaveGroupID(const std::string& name) const {
    auto& groups = settings_.saveGroups;
    auto it = std::find(groups.begin(), groups.end(), name);
    return it == groups.end() ? -1 : static_cast<int>(it - groups.begin());
}

std::string Vaultize::SaveGroupIDToName(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= settings_.saveGroups.size())
        throw std::out_of_range(fmt::format("save group {} does not exist", id));
    return settings_.saveGroups[static_cast<size_t>(id)];
}

// ---- work items and frames ----

Task<> Vaultize::RunTask(std::function<void()> action) {
    if (!AsyncMode()) {
        action();
        co_return;
    }
    // Named, not a temporary: GCC 12 destroys temporaries of a co_await expression twice.
    WorkAwaiter<bool> awaiter{*this, [action = std::move(action)] {
                                  action();
                                  return true;
                              },
                              std::nullopt, nullptr};
    co_await awaiter;
}

void Vaultize::PostCompletion(std::coroutine_handle<> h) {
    {
        std::lock_guard lock(completedMutex_);
        completed_.push_back(h);
    }
    completedCv_.notify_all();
}

bool Vaultize::BatchFull(int& count) const {
    ++count;
    if (!AsyncMode() || count < settings_.maxBatchCount) return false;
    count = 0;
    return true;
}

void Vaultize::Pump() {
    std::vector<std::coroutine_handle<>> ready = std::exchange(frameWaiters_, {});
    {
        std::lock_guard lock(completedMutex_);
        ready.insert(ready.end(), completed_.begin(), completed_.end());
        completed_.clear();
    }
    for (auto h : ready) h.resume();
}

void Vaultize::WaitIdle() {
    while (running_) {
        Pump();
        if (!running_) break;
        std::unique_lock lock(completedMutex_);
        completedCv_.wait_for(lock, std::chrono::milliseconds(1), [&] { return !completed_.empty(); });
    }
}

// ---- the pass queue ----

Task<> Vaultize::SaveScene(int groupID) { return Enqueue(PassRequest(PassRequest::Op::Save, VaultizationType::Scene, groupID)); }

Task<> Vaultize::LoadScene(int groupID) { return Enqueue(PassRequest(PassRequest::Op::Load, VaultizationType::Scene, groupID)); }

Task<> Vaultize::SaveLevel(std::string fileName, engine::Node& parent, int groupID) {
    PassRequest r(PassRequest::Op::Save, VaultizationType::Level, groupID);
    r.levelName = std::move(fileName);
    r.parent = &parent;
    return Enqueue(std::move(r));
}

Task<> Vaultize::LoadLevel(std::string levelName, engine::Node& parent, bool destroyChildren, int groupID) {
    PassRequest r(PassRequest::Op::Load, VaultizationType::Level, groupID);
    r.levelName = std::move(levelName);
    r.parent = &parent;
    r.destroyChildren = destroyChildren;
    return Enqueue(std::move(r));
}

Task<> Vaultize::Enqueue(PassRequest request) {
    if (!pending_.empty()) {
        const PassRequest& last = pending_.back();
        // A save that already waits will capture the same state: join it.
        if (request.op == PassRequest::Op::Save && last.op == PassRequest::Op::Save && last.type == request.type &&
            last.groupID == request.groupID && last.levelName == request.levelName && last.parent == request.parent)
            return Await(last.signal);
    }
    std::shared_ptr<Signal> signal = request.signal;
    pending_.push_back(std::move(request));
    if (!running_) {
        running_ = true;
        runner_ = RunQueue();
    }
    return Await(signal);
}

Task<> Vaultize::Await(std::shared_ptr<Signal> signal) {
    struct Awaiter {
        Signal& s;
        bool await_ready() const noexcept { return s.done; }
        void await_suspend(std::coroutine_handle<> h) { s.waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
    Awaiter awaiter{*signal};
    co_await awaiter;
    if (signal->error) std::rethrow_exception(signal->error);
}

// A save the data folder refused before any write (a link out of it) is a failed save like a
// failed write: the player hears of it, and of its end at the next save that passes.
void Vaultize::ReportRefusedSave(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::FileError& e) {
        files_->writeHealth().Failed(e.path(), e.error(), e.what());
        refusedSaves_.insert(e.path());
    } catch (...) {
        // not the files' doing: logged above, nothing to tell of the disk
    }
}

Task<> Vaultize::RunQueue() {
    while (!pending_.empty()) {
        PassRequest request = std::move(pending_.front());
        pending_.pop_front();
        std::exception_ptr error;
        try {
            co_await RunPass(request);
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            LogError(fmt::format("{} failed: {}", request.op == PassRequest::Op::Save ? "Saving" : "Loading", ErrorText(error)));
            if (request.op == PassRequest::Op::Save) ReportRefusedSave(error);
            ResetPassState();
        } else if (request.op == PassRequest::Op::Save) {
            for (const std::string& path : refusedSaves_) files_->writeHealth().Succeeded(path);
            refusedSaves_.clear();
        }
        request.signal->Complete(error);
    }
    running_ = false;
}

Task<> Vaultize::RunPass(const PassRequest& request) {
    ResetPassState();
    if (request.type == VaultizationType::Level) CheckPathPart(request.levelName, "level name", false);
    if (request.op == PassRequest::Op::Save) {
        currentGroupID_ = request.groupID;
        if (Writer()) writeBehind_.emplace();
        if (request.type == VaultizationType::Scene) {
            co_await SerializeCurrentScenePath();
        } else {
            currentLevelName_ = request.levelName;
            currentParent_ = request.parent;
        }
        co_await SaveInternal(request.type);
        if (writeBehind_) PostPassWrites();
        co_return;
    }
    SettleWrites();  // a load reads what the saves before it wrote
    if (!staleFilesRemoved_) RemoveStaleTemporaryFiles();
    if (request.type == VaultizationType::Level) {
        if (request.destroyChildren)
            for (engine::Node* child : std::vector<engine::Node*>(request.parent->children()))
                if (child->activeInHierarchy()) scene_.Destroy(*child);
        co_await NextFrame();  // a level load always waits one frame
        currentLevelName_ = request.levelName;
        currentParent_ = request.parent;
    }
    currentGroupID_ = request.groupID;
    co_await LoadInternal(request.type);
}

// A write cut off by a crash leaves its temporary file beside the file it meant to replace; the
// first load of a launch, when nothing of this launch is being written, clears them from every
// folder the package writes in (the save files' trees and the global data). Only names of that
// form, of files of ours, ever go.
void Vaultize::RemoveStaleTemporaryFiles() {
    staleFilesRemoved_ = true;
    try {
        for (const std::string& folder : files_->ListFolders(""))
            if (folder.starts_with(kSaveFileFolderPrefix) || folder == kGlobalDataFolder)
                files_->RemoveTemporaryFilesBelow(folder, kFileExtension);
    } catch (const std::exception& e) {
        LogError(std::string("Clearing the files of cut-off writes failed: ") + e.what());
    }
}

void Vaultize::ResetPassState() {
    currentGroupID_ = -1;
    currentLevelName_.clear();
    currentParent_ = nullptr;
    jsonToSave_.clear();
    idMap_.clear();
    writtenFiles_.clear();
    writeBehind_.reset();  // a failed save writes none of its files
    ownFilesBefore_.reset();
}

}  // namespace persistence
