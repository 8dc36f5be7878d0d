// The scene (and level) load pass: register the live objects, read the group's files, prune
// nodes the save does not hold, re-create what is missing and restore every saved value.
// A file that does not read as a save is set aside, so no later save overwrites it; files whose
// bytes cannot be read at all stay where they are and are never saved over.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "persistence/node_record.hpp"
#include "persistence/persistent_behaviour.hpp"
#include "persistence/record_json.hpp"
#include "persistence/save_files.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

// Loads saves one group at a time: LoadInternal picks the groups and LoadGroup takes each through
// registering, reading, pruning, creating and restoring. Lines land in tempTuples_, and
// ReadRecords turns them into records for two passes: LoadComponents makes missing objects, then
// LoadReferences writes the values, once references have something to point to. currentGroupID_
// and currentLevelName_ say what is being loaded and must be set before these steps. An error in
// LoadGroup ends that group only; its files are dealt with, the other groups go on, and the first
// error is rethrown at the end.
std::string Without(std::string s, std::string_view part) {
    for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, part.size());
    return s;
}

// Keeps the first record of each VUID (seen holds those of the lines before); returns the VUIDs
// of the records dropped.
std::vector<std::string> DropRepeatedVUIDs(std::vector<std::unique_ptr<Vaultizer>>& records, std::set<std::string>& seen) {
    std::vector<std::string> repeated;
    std::erase_if(records, [&](const std::unique_ptr<Vaultizer>& r) {
        if (seen.insert(r->VUID).second) return false;
        repeated.push_back(r->VUID);
        return true;
    });
    return repeated;
}

}  // namespace

std::string Vaultize::ReadFileText(const std::string& path) const {
    // The size is checked before any content is read, so an oversized file is refused without
    // being taken into memory.
    if (files_->FileSize(path) > engine::kMaxRecordFileBytes) throw SerializationError(path + " is too large to be a save file");
    // Cipher bytes are read raw: a text read would take a leading byte-order mark away.
    std::string text = settings_.encryptData ? DecryptStringFromBytes(engine::ToText(files_->ReadAllBytes(path)))
                                             : files_->ReadAllText(path);
    // We write none, but a byte-order mark in front is accepted, as by every other reader.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void Vaultize::GetSaveFiles(VaultizationType type) {
    // A list found earlier is reused until it is cleared, as SetAside does after moving a file.
    // LoadInternal pairs these paths with its group ids by position, so their order matters.
    if (!saveFiles_.empty()) return;
    saveFiles_ = files_->FindFiles(GetGlobalFilePath(), type == VaultizationType::Scene ? "components.vsave" : currentLevelName_ + ".vsave");
}

// None means that the file is missing, which is only a warning here. An empty file gives an empty
// list of lines instead, and damage or a failed read throws.
std::optional<std::vector<LineTuple>> Vaultize::ReadFromFile(const std::string& fileName) const {
    std::string path = GetFilePath(fileName);
    if (!files_->FileExists(path)) {
        const_cast<Vaultize*>(this)->EngineLog(
            LogKind::Warning, "You attempted to load a file that didn't exist (" + path +
                                  "), this may be caused by trying to load a save file without having it saved first");
        return std::nullopt;
    }
    std::string text = ReadFileText(path);
    // Every line the package writes ends with a line feed; a file that stops short was cut off.
    if (!text.empty() && text.back() != '\n') throw SerializationError("the file ends in the middle of a line");
    return GetTypesAndJsonFromString(text);
}

Task<> Vaultize::FillTemporaryJsonTuples(VaultizationType type) {
    // The vector must have its slots before the work starts, because the work writes to
    // tempTuples_[g] by index. With three save groups an empty vector grows to slots 0 to 2.
    if (tempTuples_.size() < settings_.saveGroups.size()) tempTuples_.resize(settings_.saveGroups.size());
    const size_t g = static_cast<size_t>(currentGroupID_);
    std::string file = type == VaultizationType::Scene ? "components.vsave" : currentLevelName_ + ".vsave";
    std::function<void()> work = [this, g, file] { tempTuples_[g] = ReadFromFile(file); };
    co_await RunTask(std::move(work));
}

std::vector<std::string> Vaultize::ReadAssemblyLine(const std::vector<LineTuple>& lines, size_t index) const {
    if (lines.size() <= index) throw SerializationError("the assemblies file has fewer than two lines");
    std::vector<std::string> out;
    for (const Json& item : ParseItems(lines[index].json)) {
        if (!item.is_string()) throw SerializationError("the assemblies file holds something other than texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

Task<> Vaultize::LoadInternal(VaultizationType type) {
    GetSaveFiles(type);
    // Remembered here because LoadGroup overwrites currentGroupID_ for each group. The value -1
    // asks for all groups; with 2, the loop below skips every id but 2.
    const int requested = currentGroupID_;
    const std::vector<int> ids = requested == -1 ? GetIDList() : GetIDListFromGroupID(0);
    // Each load starts with empty tables, one per save group, so no entry of an earlier load can
    // be matched by chance.
    idMap_.assign(settings_.saveGroups.size(), IdTable{});

    std::exception_ptr firstError;
    for (size_t position = 0; position < ids.size(); ++position) {
        int g = ids[position];
        if (requested != -1 && requested != g) continue;
        if (g < 0) {
            LogError("Save file " + saveFiles_.at(position) + " lies in a folder that is no save group; it was left alone");
            continue;
        }
        std::exception_ptr error;
        try {
            co_await LoadGroup(type, g);
        } catch (...) {
            // The error is only stored here and handled after the try block, so that the loop can
            // carry on with the next group.
            error = std::current_exception();
        }
        if (!error) continue;
        // LoadGroup switches the loading flags off in its last step, which a throw never reaches.
        // Without these two loops the objects would go on counting as loading.
        for (auto* b : GetPersistentBehavioursInScene(type)) b->SetIsLoading(false);
        for (auto* n : GetPersistentSceneNodesInScene(type)) n->SetIsLoading(false);
        // A failed read says nothing about the content, so those files stay in place. Any other
        // error means that the content could not be used, and the components file is moved away.
        if (IsReadFailure(error))
            KeepUnread(type, g, error);
        else
            SetAside(type, g, error);
        if (!firstError) firstError = error;
    }
    // Cleared only after the loop, because SetAside and KeepUnread still need the level name. The
    // rethrow comes last, so that a failed load leaves the same reset state as a good one.
    currentLevelName_.clear();
    currentParent_ = nullptr;
    currentGroupID_ = -1;
    idMap_.clear();
    if (firstError) std::rethrow_exception(firstError);
}

std::vector<std::string> Vaultize::GroupFiles(VaultizationType type, int group) {
    // Set before the paths are built, so that they belong to the group asked for rather than the
    // one loaded last. The group stays selected after the return.
    currentGroupID_ = group;
    std::vector<std::string> paths;
    for (const std::string& name : OwnFileNames(type == VaultizationType::Scene ? std::string() : currentLevelName_)) {
        std::string path = GetFilePath(name);
        if (files_->FileExists(path)) paths.push_back(std::move(path));
    }
    return paths;
}

// Only the components file: the assemblies file beside it was read whole (or set aside itself).
void Vaultize::SetAside(VaultizationType type, int group, const std::exception_ptr& error) {
    currentGroupID_ = group;
    const std::string level = type == VaultizationType::Scene ? std::string() : currentLevelName_;
    const std::string path = GetFilePath(OwnFileNames(level)[kComponentsFile]);
    // A missing components file also ends up here, since Prune throws for it, and then there is
    // nothing to move.
    if (files_->FileExists(path)) {
        std::string aside = files_->MoveAside(path);
        LogError(fmt::format("{} could not be loaded ({}); it was moved to {} and the game goes on without it", path,
                             ErrorText(error), aside));
    }
    saveFiles_.clear();  // the next load looks again
}

// The assemblies file only helps to find record types saved under other names: without it (it
// is missing, or damaged and set aside alone) the components are read all the same, and fail in
// turn if they need it.
void Vaultize::ReadAssemblies(const std::string& fileName) {
    // Emptied first, so that the names of the group loaded before are not used for this one. If
    // the file is missing both lists stay empty, and GetTypeFromVaultizerType has only its direct
    // lookup.
    engineComponentAssemblies_.clear();
    engineComponentNamespaces_.clear();
    try {
        auto assemblies = ReadFromFile(fileName);
        if (!assemblies) return;  // the missing-file warning is given
        engineComponentAssemblies_ = ReadAssemblyLine(*assemblies, 0);
        engineComponentNamespaces_ = ReadAssemblyLine(*assemblies, 1);
    } catch (const engine::FileError&) {
        throw;  // unreadable, not damaged: the group stays as it is
    } catch (const std::exception& e) {
        // The first list may be filled already when the second one fails. Names are looked up as
        // pairs from both lists, so neither is kept alone.
        engineComponentAssemblies_.clear();
        engineComponentNamespaces_.clear();
        const std::string path = GetFilePath(fileName);
        const std::string aside = files_->MoveAside(path);
        LogError(fmt::format("{} could not be loaded ({}); it was moved to {} and the group is read without it", path,
                             e.what(), aside));
    }
}

// Both files of the group stay as they are, so that they still belong together.
void Vaultize::KeepUnread(VaultizationType type, int group, const std::exception_ptr& error) {
    std::string unread;
    // Rethrowing is the way to get at the type of a stored exception. Only a FileError knows its
    // path; for another type the name stays empty.
    try {
        std::rethrow_exception(error);
    } catch (const engine::FileError& e) {
        unread = e.path();
    }
    for (const std::string& path : GroupFiles(type, group)) {
        std::lock_guard lock(fileCacheMutex_);
        unreadFiles_.insert(path);
    }
    files_->NoteUnreadable(unread);
    LogError(fmt::format("{} could not be read ({}); the files of group {} stay where they are and nothing is saved over them",
                         unread, ErrorText(error), SaveGroupIDToName(group)));
}

Task<> Vaultize::LoadGroup(VaultizationType type, int g) {
    currentGroupID_ = g;
    const std::string groupName = SaveGroupIDToName(g);
    LogWarning(type == VaultizationType::Scene ? "Loading Group: " + groupName
                                               : "Loading Level: " + currentLevelName_ + "/" + groupName);
    auto select = [&] {
        std::vector<IVaultizable*> list;
        for (auto* b : GetPersistentBehavioursInScene(type)) list.push_back(b);
        for (auto* n : GetPersistentSceneNodesInScene(type)) list.push_back(n);
        return list;
    };
    std::vector<IVaultizable*> objects = select();
    // The id table has to be filled before anything is read, as Prune and both passes find the
    // live objects through it. An object missing from the table would be made a second time.
    co_await UpdateIDMap(objects);
    for (IVaultizable* o : objects) {
        o->OnPreLoad();
        o->SetIsLoading(true);
    }
    const auto start = std::chrono::steady_clock::now();
    const long long startFrame = scene_.time.frameCount;

    // Read ahead of the components, because LoadComponents may need these names to find a record's
    // component type.
    ReadAssemblies(OwnFileNames(type == VaultizationType::Scene ? std::string() : currentLevelName_)[kAssembliesFile]);

    co_await FillTemporaryJsonTuples(type);
    // Pruning comes before creation: it empties the table entries of the nodes it destroys, and
    // LoadComponents then makes anew those that the save does hold.
    Prune(g);
    co_await LoadComponents();
    co_await LoadReferences();
    // Reached only when both passes succeeded. If one of them throws, the error handling in
    // LoadInternal decides what happens to the file instead.
    if (!repeatedVUIDs_.empty()) KeepCopyOfRepeats(type);

    Log(fmt::format("Deserialization of group \"{}\" ended in: {} seconds or {} frames", groupName,
                    std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(),
                    static_cast<float>(scene_.time.frameCount - startFrame)));
    // Selected afresh, since the first list may hold destroyed objects and lacks those the load
    // created. A created object therefore gets OnPostLoad without having had OnPreLoad.
    for (IVaultizable* o : select()) {
        o->SetIsLoading(false);
        o->OnPostLoad();
    }
}

std::vector<std::unique_ptr<Vaultizer>> Vaultize::ReadRecords(const LineTuple& line) {
    if (!line.type) throw SerializationError("the save file names an unknown record type \"" + line.header + "\"");
    if (line.type->kind != TypeKind::Record) throw SerializationError("the save file holds a text line among its records");
    try {
        // References are resolved before parsing, against the table as it is now. One to an object
        // not yet made becomes none, which is why LoadReferences reads such lines again.
        return line.type->fromJson(*this, ReplaceVUIDs(line.json));
    } catch (const nlohmann::json::exception& e) {
        throw SerializationError(std::string("a record does not read: ") + e.what());
    }
}

void Vaultize::Prune(int g) {
    const auto& lines = tempTuples_.at(static_cast<size_t>(g));
    if (!lines) throw SerializationError("the components file of group " + SaveGroupIDToName(g) + " is missing");
    auto nodeLine = std::find_if(lines->begin(), lines->end(),
                                 [](const LineTuple& t) { return t.type == &PersistentSceneNodeVaultizer::Type(); });
    if (nodeLine == lines->end()) throw SerializationError("the components file has no scene-node line");
    std::vector<std::string> savedNodes;
    // The records are read here just for their node ids and then dropped; LoadComponents reads the
    // line again after the pruning.
    for (const auto& r : ReadRecords(*nodeLine)) savedNodes.push_back(r->GOVUID);

    IdTable& table = CurrentIdTable();
    std::vector<std::string> removal;
    std::vector<engine::Node*> doomed;
    for (const auto& [key, entry] : table.entries()) {
        auto* node = dynamic_cast<engine::Node*>(Live(scene_, &entry));
        if (!node) continue;
        bool saved = std::find(savedNodes.begin(), savedNodes.end(), key) != savedNodes.end();
        // A saved node stays unless its key starts with 'R'. Saved as a1 it is kept; saved as R1
        // it is destroyed and made anew from its record.
        if (saved && key.front() != 'R') continue;
        // Only a scene-node record can bring a node back, so nodes without this component are not
        // pruned.
        if (!node->GetComponent<PersistentSceneNode>()) continue;
        for (auto* c : node->GetComponents<engine::Component>()) {
            auto* v = dynamic_cast<IVaultizable*>(c);
            if (!v || v->GroupID() != g) continue;
            removal.push_back(v->GOVUID());
            // The ids of everything on the node are collected along with its own, or the table
            // would go on naming components that are destroyed with it.
            removal.push_back(v->VUID());
            if (auto* psn = dynamic_cast<PersistentSceneNode*>(c))
                for (const auto& e : psn->serializedComponents) removal.push_back(e.vuid);
            doomed.push_back(node);
        }
    }
    // A node is listed once for each matching component, so one with three of them appears three
    // times. The test keeps it from being destroyed again.
    for (auto* node : doomed)
        if (!node->destroyed()) scene_.Destroy(*node);
    // Done after the walk, because Set may append to the very vector being walked. The entries
    // stay in the table but read as none, which makes LoadComponents create the objects again.
    for (const auto& id : removal) table.Set(id, nullptr);
}

const TypeInfo& Vaultize::GetTypeFromVaultizerType(const TypeInfo& recordType) const {
    if (&recordType == &PersistentSceneNodeVaultizer::Type()) return PersistentSceneNodeType();
    // A record or text type found under the shortened name must not be taken for the component it
    // describes.
    auto isComponentType = [](const TypeInfo* t) { return t && t->kind != TypeKind::Record && t->kind != TypeKind::Text; };
    // The usual case: the component has the record's full name without the suffix and lives in the
    // same module. The saved lists are tried only when this fails.
    const TypeInfo* found = TypeCatalog::ByFullName(Without(recordType.FullName(), TypeNames::kRecordSuffix), recordType.module);
    if (isComponentType(found)) return *found;
    const std::string shortName = Without(recordType.name, TypeNames::kRecordSuffix);
    for (const auto& assembly : engineComponentAssemblies_) {
        // Only the part before the first comma names the module: "Game, Extra" gives "Game", and a
        // text without a comma is used whole. Two assemblies and three namespaces make at most six
        // lookups, and the first match wins.
        std::string module = assembly.substr(0, assembly.find(','));
        for (const auto& ns : engineComponentNamespaces_) {
            found = TypeCatalog::ByFullName(ns + "." + shortName, module);
            if (isComponentType(found)) return *found;
        }
    }
    throw SerializationError("Could not find real type for " + recordType.name);
}

void Vaultize::LoadObjectsDynamically(const TypeInfo& componentType, const Vaultizer& record) {
    IdTable& table = CurrentIdTable();
    engine::Object* componentObject = Live(scene_, table.Find(record.VUID));
    engine::Object* nodeObject = Live(scene_, table.Find(record.GOVUID));
    auto* component = dynamic_cast<engine::Component*>(componentObject);
    auto* node = dynamic_cast<engine::Node*>(nodeObject);
    if (!nodeObject) {
        // Only a scene-node record may create a missing node. Records are handled in file order,
        // so the scene-node record must come before those of other components on that node.
        if (componentType.kind != TypeKind::PersistentSceneNode) {
            EngineLog(LogKind::Warning, "SceneNode holding " + componentType.FullName() +
                                            " was destroyed, add the Persistent SceneNode component to said SceneNode "
                                            "if persistence was intended");
            return;
        }
        node = &scene_.CreateNode("New Node");
        table.Set(record.GOVUID, node);
    }
    // Engine components are not created from their own records; the serializedComponents list of
    // the node record brings them back further down.
    const bool persistentKind =
        componentType.kind == TypeKind::PersistentBehaviour || componentType.kind == TypeKind::PersistentSceneNode;
    if (!component && persistentKind) {
        if (!node) throw SerializationError("the object saved as node " + record.GOVUID + " is not a scene node");
        if (!componentType.addTo) throw SerializationError("cannot create a " + componentType.FullName());
        component = &componentType.addTo(*node);
        table.Set(record.VUID, component);
        // A type registered as one of these two kinds must implement IVaultizable. The new object
        // takes over the saved ids, so that later lookups find it under them.
        auto* v = dynamic_cast<IVaultizable*>(component);
        v->SetVUID(record.VUID);
        v->SetGOVUID(record.GOVUID);
    }
    if (auto* nodeRecord = dynamic_cast<const PersistentSceneNodeVaultizer*>(&record)) {
        auto* psn = dynamic_cast<PersistentSceneNode*>(component);
        if (!psn) throw SerializationError("the object saved as " + record.VUID + " is not a PersistentSceneNode");
        for (const SerializedComponent& e : nodeRecord->serializedComponents) {
            // The reference was resolved when the record was read, so a live component means that
            // there is nothing to add.
            if (scene_.IsAlive(e.component)) continue;
            // With advancedSerialization on, an entry of type None is not re-created; with it off,
            // the type makes no difference here.
            if (e.persistenceType == PersistentType::None && settings_.advancedSerialization) continue;
            const TypeInfo* type = TypeCatalog::ByQualifiedName(e.typeFullName);
            if (!type || type->kind != TypeKind::EngineComponent || !type->addTo)
                throw SerializationError("a saved scene node names an unknown component type \"" + e.typeFullName + "\"");
            engine::Component& c = type->addTo(psn->node());
            // The live list and the id table both get the saved VUID, so the component's own
            // record and references from other records lead to this new object.
            psn->serializedComponents.emplace_back(&c, e.vuid, e.persistenceType);
            table.Set(e.vuid, &c);
        }
    }
    // This applies to behaviours that were already in the scene as well as to those just added.
    if (auto* behaviour = dynamic_cast<PersistentBehaviour*>(component)) RecordAccess::isOn(*behaviour) = true;
}

// Two records under one VUID are damage: the first is the one restored, and a copy of the file
// is kept as it was, since the next save writes it anew without the others.
void Vaultize::KeepCopyOfRepeats(VaultizationType type) {
    const std::string level = type == VaultizationType::Scene ? std::string() : currentLevelName_;
    const std::string path = GetFilePath(OwnFileNames(level)[kComponentsFile]);
    std::string list;
    for (const std::string& vuid : repeatedVUIDs_) list += (list.empty() ? "" : ", ") + vuid;
    repeatedVUIDs_.clear();
    const std::string copy = files_->CopyAside(path);
    LogError(fmt::format("{} holds more than one record under the VUID {}; the first of each was restored and the file "
                         "was kept as {}",
                         path, list, copy));
}

Task<> Vaultize::LoadComponents() {
    const auto& lines = *tempTuples_.at(static_cast<size_t>(currentGroupID_));
    readLines_.clear();
    repeatedVUIDs_.clear();
    std::set<std::string> seen;
    for (const LineTuple& line : lines) {
        // A line is read only after the lines before it have created their objects, so its
        // references can already resolve to those.
        readLines_.push_back(ReadRecords(line));
        // Repeats are dropped before creation, so that a second record under the same VUID cannot
        // add anything to the scene.
        for (std::string& vuid : DropRepeatedVUIDs(readLines_.back(), seen)) repeatedVUIDs_.push_back(std::move(vuid));
        const std::vector<std::unique_ptr<Vaultizer>>& records = readLines_.back();
        const TypeInfo& realType = GetTypeFromVaultizerType(*line.type);
        Log("Deserializing " + realType.name + "s", DebugMode::Informational);
        int count = 0;
        for (const auto& r : records) {
            LoadObjectsDynamically(realType, *r);
            // Long lines are spread over several frames. The count starts again at zero with each
            // line.
            if (BatchFull(count)) co_await NextFrame();
        }
    }
}

Task<> Vaultize::LoadReferences() {
    const auto& lines = tempTuples_.at(static_cast<size_t>(currentGroupID_));
    if (!lines) throw SerializationError("the components file of group " + SaveGroupIDToName(currentGroupID_) + " is missing");
    // Lines with references are read again, so that they find the objects made since; the
    // others read the same as before. Every line is read before any value is written.
    std::vector<std::vector<std::unique_ptr<Vaultizer>>> all = std::move(readLines_);
    readLines_.clear();
    for (size_t i = 0; i < lines->size(); ++i)
        if (i >= all.size() || (*lines)[i].json.find("\"vuid\":") != std::string::npos) {
            all.resize(std::max(all.size(), i + 1));
            all[i] = ReadRecords((*lines)[i]);
        }
    // Reading a line again brings its repeats back. The same order of lines with a fresh set drops
    // the same ones as before.
    std::set<std::string> seen;
    for (auto& records : all) DropRepeatedVUIDs(records, seen);
    IdTable& table = CurrentIdTable();
    for (auto& records : all) {
        int count = 0;
        for (const auto& r : records) {
            const IdEntry* entry = table.Find(r->VUID);
            // An id that was never registered and an object that was registered but is gone are
            // told apart, to give each its own message.
            if (!entry) throw SerializationError("no object is known under the saved VUID " + r->VUID);
            auto* component = dynamic_cast<engine::Component*>(Live(scene_, entry));
            if (!component) throw SerializationError("the object saved as " + r->VUID + " no longer exists");
            r->RestoreValues(component);
            // The cast is tested first, so only scene nodes count towards a batch; a line of other
            // components is restored without a pause between its records.
            if (dynamic_cast<PersistentSceneNode*>(component) && BatchFull(count)) co_await NextFrame();
        }
    }
}

}  // namespace persistence
