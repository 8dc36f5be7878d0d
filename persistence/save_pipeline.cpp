// The scene (and level) save pass: gather, register ids, snapshot into records, write files.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "persistence/node_record.hpp"
#include "persistence/persistent_behaviour.hpp"
#include "persistence/save_files.hpp"
#include "engine/background_writer.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AddUnique(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

bool IsUnder(const engine::Node& node, const engine::Node& parent) {
    for (const engine::Node* n = &node; n; n = n->parent())
        if (n == &parent) return true;
    return false;
}

// Where a component stands in a depth-first walk: the places of its node's ancestors and of the
// node among their siblings, the root first, then (after a -1 that sorts a node's own
// components before its children's) its place on the node.
std::vector<int> HierarchyPlace(const engine::Component& c) {
    std::vector<int> place;
    const auto& onNode = c.node().components();
    place.push_back(static_cast<int>(
        std::find_if(onNode.begin(), onNode.end(), [&](const auto& owned) { return owned.get() == &c; }) - onNode.begin()));
    place.push_back(-1);
    for (const engine::Node* n = &c.node(); n; n = n->parent()) place.push_back(n->GetSiblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Task<> Vaultize::SerializeCurrentScenePath() {
    std::string path = GetCurrentSceneGroupPath() + "/lastScenePath.vsave";
    std::string text = currentScenePath_;
    std::function<void()> work = [this, path, text] { WriteFileBytes(path, text); };
    co_await RunTask(std::move(work));
}

// Most files of an autosave (the other groups, the assemblies, the scene path) hold what they
// held before; skipping those keeps a save to one flushed write.
void Vaultize::WriteFileBytes(const std::string& path, const std::string& text) {
    std::string bytes = settings_.encryptData ? EncryptStringToBytes(text) : text;
    {
        std::lock_guard lock(fileCacheMutex_);
        if (unreadFiles_.contains(path))
            throw SerializationError(path + " could not be read at the start and is not saved over");
        auto it = lastWritten_.find(path);
        if (it != lastWritten_.end() && it->second == bytes && files_->IsFileOfSize(path, bytes.size()))
            return;
    }
    if (writeBehind_) {
        writeBehind_->push_back({path, bytes});
    } else {
        files_->WriteAllText(path, bytes);
    }
    std::lock_guard lock(fileCacheMutex_);
    lastWritten_[path] = std::move(bytes);
}

void Vaultize::DeletePassFile(const std::string& path) {
    if (!writeBehind_) {
        files_->DeleteFile(path);
        return;
    }
    writeBehind_->push_back({path, std::nullopt});
    // What a later pass compares with is what will be on disk once the writes are done.
    std::lock_guard lock(fileCacheMutex_);
    lastWritten_.erase(path);
}

engine::BackgroundWriter* Vaultize::Writer() const { return AsyncMode() ? nullptr : scene_.TryGet<engine::BackgroundWriter>(); }

void Vaultize::SettleWrites() const {
    if (engine::BackgroundWriter* writer = Writer()) writer->WaitIdle();
}

// The pass's file work, in the order the pass asked for it, goes to the writer as one job: it
// owns the bytes and the paths and reaches nothing but the data folder. A failed write keeps
// the old file (every write is atomic) and is logged; the files after it in the job wait for
// the next save. A whole save's files of earlier passes that it did not write go after its
// writes; when the writer could not search for them, none of the pass's files is written.
void Vaultize::PostPassWrites() {
    std::vector<FileOp> ops = std::move(*writeBehind_);
    writeBehind_.reset();
    std::shared_ptr<const OwnFilesFound> before = std::exchange(ownFilesBefore_, nullptr);
    std::vector<std::string> written = std::exchange(writtenFiles_, {});
    if (ops.empty() && !before) return;
    std::vector<std::string> paths;
    for (const FileOp& op : ops) paths.push_back(op.path);
    auto gone = std::make_shared<std::vector<std::string>>();
    auto work = [files = files_, ops = std::move(ops), before, written = std::move(written), gone] {
        if (before && before->error) std::rethrow_exception(before->error);
        for (const FileOp& op : ops)
            if (op.bytes)
                files->WriteAllText(op.path, *op.bytes);
            else
                files->DeleteFile(op.path);
        if (!before) return;
        for (const std::string& path : before->paths)
            if (std::find(written.begin(), written.end(), path) == written.end()) {
                files->DeleteFile(path);
                gone->push_back(path);
            }
    };
    auto done = [self = self_, paths = std::move(paths), gone](std::exception_ptr error) {
        Vaultize* vault = *self;
        if (!vault) return;
        {
            // What a later pass compares with is what is on disk now.
            std::lock_guard lock(vault->fileCacheMutex_);
            for (const std::string& path : *gone) vault->lastWritten_.erase(path);
            if (error)
                for (const std::string& path : paths) vault->lastWritten_.erase(path);
        }
        if (!error) {
            vault->Log(fmt::format("Save written to disk ({} files).", paths.size()));
            return;
        }
        vault->LogError("Writing the save files failed: " + ErrorText(error));
    };
    Writer()->Post(std::move(work), std::move(done));
}

void Vaultize::FindOwnFilesOnTheWriter(VaultizationType type) {
    auto found = std::make_shared<OwnFilesFound>();
    Writer()->Post([files = files_, search = OwnFilesSearchFor(type), found] {
        try {
            found->paths = FindOwnFiles(*files, search);
        } catch (...) {
            found->error = std::current_exception();
        }
    });
    ownFilesBefore_ = std::move(found);
}

bool Vaultize::ShouldBeSerialized(const IVaultizable* object) const {
    if (!object) return false;
    return (currentGroupID_ == -1 || object->GroupID() == currentGroupID_) && object->IsOn() &&
           object->AsComponent().enabled;
}

// The scene lists its persistent components (Scene::Indexed); a save takes those to be saved,
// under the level's parent for a level, in the order of a depth-first walk of the hierarchy.
template <class T>
std::vector<T*> Vaultize::PersistentInScene(VaultizationType type) const {
    std::vector<std::pair<std::vector<int>, T*>> placed;
    for (T* c : scene_.Indexed<T>()) {
        if (!ShouldBeSerialized(c) || (type == VaultizationType::Level && !IsUnder(c->node(), *currentParent_))) continue;
        placed.emplace_back(HierarchyPlace(*c), c);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> found;
    for (auto& [place, c] : placed) found.push_back(c);
    return found;
}

std::vector<PersistentBehaviour*> Vaultize::GetPersistentBehavioursInScene(VaultizationType type) const {
    return PersistentInScene<PersistentBehaviour>(type);
}

std::vector<PersistentSceneNode*> Vaultize::GetPersistentSceneNodesInScene(VaultizationType type) const {
    return PersistentInScene<PersistentSceneNode>(type);
}

Task<> Vaultize::SaveInternal(VaultizationType type) {
    const bool wholeSave = currentGroupID_ == -1;
    const auto start = std::chrono::steady_clock::now();
    const long long startFrame = scene_.time.frameCount;
    const std::vector<int> groups = GetIDListFromGroupID(currentGroupID_);
    const int requested = currentGroupID_;
    idMap_.assign(settings_.saveGroups.size(), IdTable{});
    writtenFiles_.clear();
    if (wholeSave && writeBehind_) FindOwnFilesOnTheWriter(type);

    for (int group : groups) {
        if (requested != -1 && group != requested) continue;
        currentGroupID_ = group;
        std::vector<PersistentBehaviour*> behaviours = GetPersistentBehavioursInScene(type);
        std::vector<PersistentSceneNode*> nodes = GetPersistentSceneNodesInScene(type);
        std::vector<IVaultizable*> objects(nodes.begin(), nodes.end());
        objects.insert(objects.end(), behaviours.begin(), behaviours.end());

        co_await UpdateIDMap(objects);
        for (IVaultizable* o : objects) {
            o->OnPreSave();
            o->SetIsSaving(true);
        }
        const std::string groupName = SaveGroupIDToName(group);
        LogWarning(type == VaultizationType::Scene ? "Saving " + groupName
                                                   : "Saving " + currentLevelName_ + "/" + groupName);
        engineComponentAssemblies_.clear();
        engineComponentNamespaces_.clear();
        co_await SavePersistentSceneNodes(nodes);
        co_await SavePersistentBehaviours(behaviours);
        co_await SerializeData(type);
        for (IVaultizable* o : objects) {
            o->SetIsSaving(false);
            o->OnPostSave();
        }
        LogFileSize(type);
    }
    // A whole save replaces the folder's saved state, but only once every new file is in place.
    if (wholeSave) RemoveFilesNotWritten(type);

    Log(fmt::format("Serialization ended in: {} seconds or {} frames.", static_cast<float>(SecondsSince(start)),
                    static_cast<float>(scene_.time.frameCount - startFrame)));
    jsonToSave_.clear();
    currentGroupID_ = -1;
    currentLevelName_.clear();
    currentParent_ = nullptr;
    idMap_.clear();
}

// Only what earlier passes wrote goes, never a file of someone else (see OwnFilesIn). With the
// writer, the pass's writes delete them (PostPassWrites).
void Vaultize::RemoveFilesNotWritten(VaultizationType type) {
    if (ownFilesBefore_) return;
    for (const std::string& path : OwnFilesIn(type))
        if (std::find(writtenFiles_.begin(), writtenFiles_.end(), path) == writtenFiles_.end()) DeletePassFile(path);
    writtenFiles_.clear();
}

Task<> Vaultize::SavePersistentSceneNodes(const std::vector<PersistentSceneNode*>& nodes) {
    const bool advanced = settings_.advancedSerialization;
    std::function<std::vector<const TypeInfo*>()> work = [&nodes, advanced] {
        std::vector<const TypeInfo*> found;
        for (auto* n : nodes)
            for (const auto& e : n->serializedComponents) {
                if (advanced && e.persistenceType != PersistentType::Everything) continue;
                const TypeInfo* t = TypeCatalog::ByQualifiedName(e.typeFullName);
                if (t && std::find(found.begin(), found.end(), t) == found.end()) found.push_back(t);
            }
        return found;
    };
    std::vector<const TypeInfo*> types = co_await RunTaskFor(std::move(work));
    types.insert(types.begin(), &PersistentSceneNodeType());
    for (const TypeInfo* type : types) {
        std::vector<engine::Component*> components;
        const TypeInfo* recordType = nullptr;
        if (type->kind == TypeKind::PersistentSceneNode) {
            components.assign(nodes.begin(), nodes.end());
            recordType = &PersistentSceneNodeVaultizer::Type();
        } else {
            for (auto* n : nodes)
                for (const auto& e : n->serializedComponents)
                    if ((!advanced || e.persistenceType == PersistentType::Everything) && e.typeFullName == type->QualifiedName() &&
                        scene_.IsAlive(e.component))
                        components.push_back(e.component);
            recordType = TypeCatalog::ByFullName("Vaultizer." + type->name + TypeNames::kRecordSuffix, TypeNames::kCoreModule);
        }
        co_await SerializeComponents(components, recordType);
    }
}

Task<> Vaultize::SavePersistentBehaviours(const std::vector<PersistentBehaviour*>& behaviours) {
    std::vector<std::pair<std::type_index, std::vector<engine::Component*>>> byType;
    for (auto* b : behaviours) {
        std::type_index t(typeid(*b));
        auto it = std::find_if(byType.begin(), byType.end(), [&](auto& p) { return p.first == t; });
        if (it == byType.end()) {
            byType.emplace_back(t, std::vector<engine::Component*>{});
            it = byType.end() - 1;
        }
        it->second.push_back(b);
    }
    for (auto& [type, list] : byType) {
        const TypeInfo* info = TypeCatalog::ByCppType(type);
        const TypeInfo* recordType =
            info ? TypeCatalog::ByFullName(info->FullName() + TypeNames::kRecordSuffix, info->module) : nullptr;
        co_await SerializeComponents(list, recordType);
    }
}

Task<> Vaultize::SerializeComponents(const std::vector<engine::Component*>& components, const TypeInfo* recordType) {
    if (!recordType || recordType->kind != TypeKind::Record) {
        std::string typeName = components.empty() ? "?" : TextForm(components.front());
        if (!components.empty())
            if (const TypeInfo* t = TypeCatalog::Of(*components.front())) typeName = t->FullName();
        LogError(fmt::format("No Vaultizer found for {0}, this may be caused by a <color=cyan>{0}</color> not having a "
                             "<color=cyan>Vaultizer.</color>",
                             typeName));
        co_return;
    }
    std::vector<std::unique_ptr<Vaultizer>> records = co_await CreateArrayOfVaultizers(components, *recordType);
    if (recordType == &PersistentSceneNodeVaultizer::Type()) {
        // Parents before children: by depth, then by place among the siblings.
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            auto& da = static_cast<const PersistentSceneNodeVaultizer&>(*a).sceneNodeData;
            auto& db = static_cast<const PersistentSceneNodeVaultizer&>(*b).sceneNodeData;
            return std::pair(da.loadingOrderX, da.loadingOrderY) < std::pair(db.loadingOrderX, db.loadingOrderY);
        });
    }
    if (!records.empty()) {
        const TypeInfo* componentType = TypeCatalog::Of(*components.front());
        if (componentType) {
            engineComponentAssemblies_.push_back(componentType->ModuleIdentity());
            if (!componentType->nameSpace.empty()) engineComponentNamespaces_.push_back(componentType->nameSpace);
        }
    }
    const size_t before = jsonToSave_.size();
    CompileJson(*recordType, records);
    Log(fmt::format("Serializing: {} {}", recordType->FullName(),
                    std::string_view(jsonToSave_).substr(before, jsonToSave_.size() - before - 1)),
        DebugMode::Informational);
    if (AsyncMode()) co_await NextFrame();
}

Task<std::vector<std::unique_ptr<Vaultizer>>> Vaultize::CreateArrayOfVaultizers(
    const std::vector<engine::Component*>& components, const TypeInfo& recordType) {
    std::vector<std::unique_ptr<Vaultizer>> records;
    records.reserve(components.size());
    int count = 0;
    for (engine::Component* c : components) {
        try {
            records.push_back(recordType.snapshot(*this, GetVUID(c).value_or(""), GetVUID(&c->node()).value_or("")));
        } catch (...) {
            LogError(fmt::format("An exception was thrown when trying to create a {} for {}.", recordType.name, TextForm(c)));
            throw;
        }
        if (BatchFull(count)) co_await NextFrame();
    }
    co_return records;
}

Task<> Vaultize::SerializeData(VaultizationType type) {
    const bool scene = type == VaultizationType::Scene;
    const std::string componentsFile = scene ? "components.vsave" : currentLevelName_ + ".vsave";
    const std::string assembliesFile = scene ? "assemblies.vsave" : "assemblies-" + currentLevelName_ + ".vsave";
    // A load finds a group by its components file and fails without the assemblies file, so the
    // components file goes last: a crash between the two writes never leaves components without
    // their assemblies (the group's first save) nor sets the group aside.
    std::string components = std::exchange(jsonToSave_, {});
    std::vector<std::string> assemblies, namespaces;
    for (const auto& a : engineComponentAssemblies_) AddUnique(assemblies, a);
    for (const auto& n : engineComponentNamespaces_) AddUnique(namespaces, n);
    CompileTextLine(assemblies);
    CompileTextLine(namespaces);
    co_await WriteToFile(assembliesFile);
    jsonToSave_ = std::move(components);
    co_await WriteToFile(componentsFile);
}

Task<> Vaultize::WriteToFile(const std::string& fileName) {
    auto table = std::make_shared<const std::unordered_map<std::string, std::string>>(BuildReferenceTable());
    auto json = std::make_shared<const std::string>(std::exchange(jsonToSave_, {}));
    std::string path = GetFilePath(fileName);
    std::function<void()> work = [this, path, table, json] { WriteFileBytes(path, ReplaceInstanceIDs(*json, *table)); };
    co_await RunTask(std::move(work));
    writtenFiles_.push_back(path);
}

// The size of the bytes this pass wrote, or handed to the writer, which may not have written
// them yet: the disk can still hold the previous file.
void Vaultize::LogFileSize(VaultizationType type) {
    if (static_cast<int>(settings_.debugMode) < static_cast<int>(DebugMode::Informational)) return;
    std::string path = GetFilePath(type == VaultizationType::Scene ? "components.vsave" : currentLevelName_ + ".vsave");
    std::size_t size = 0;
    {
        std::lock_guard lock(fileCacheMutex_);
        if (auto it = lastWritten_.find(path); it != lastWritten_.end()) size = it->second.size();
    }
    Log(fmt::format("{}: {} KB", SaveGroupIDToName(currentGroupID_), static_cast<float>(size) * 0.001f),
        DebugMode::Informational);
}

}  // namespace persistence
